/*
 * Counts seconds down and keeps three values in the save: when the count was stored, the seconds
 * left then, and whether the timer is done. Starting and suspending store the count, and loading
 * subtracts the real time passed since. A routine takes off one second at a time until zero, where
 * Complete stops it, writes the flag and tells the listeners. Each stop raises currentRun, which
 * makes the routine of an earlier run end by itself.
 */
#include "data/timers/local_count_down.h"

#include "data/saturate.h"
#include "data/saved_record.h"

#include <algorithm>

namespace {

// The ends of the three keys.
constexpr char LastTime = 'l', CountTime = 'c', DoneFlag = 'd';

constexpr TimeSpan OneSecond = TimeSpan::FromSeconds(1);

} // namespace

void LocalCountDown::LoadKeyPP() {
    keyStem = Object().Name;
}

std::string LocalCountDown::Key(char suffix) const {
    return (keyStem.empty() ? Object().Name : keyStem) + suffix;
}

bool LocalCountDown::Done() const {
    return Saved::ReadInt(Key(DoneFlag), 1) == 1;
}

void LocalCountDown::SetDone(bool done) {
    Saved::WriteInt(Key(DoneFlag), done ? 1 : 0);
    OnStateChanged.Raise();
}

void LocalCountDown::StartCountDown(bool fromStart) {
    SetDone(false);
    if (fromStart)
        TimeCount = TimeSpan::FromSeconds(MaxTime);
    // Stored now, because the game may be killed without a pause.
    SaveCountDown();
    StartTicking();
}

void LocalCountDown::StopImmediately() {
    // Writing the flag tells the listeners, and they are told once more when the ticking has stopped.
    SetDone(true);
    StopTicking();
    OnStateChanged.Raise();
}

int LocalCountDown::TakeCompletedPeriods() {
    // Moving the stored time to now is what settles the periods.
    if (NumberTimeCount > 0)
        SaveCountDown();
    return std::exchange(NumberTimeCount, 0);
}

std::string LocalCountDown::GetTime() const {
    return TimeCount.TotalHours() < 1 ? fmt::format("{:02}:{:02}", TimeCount.Minutes(), TimeCount.Seconds())
                                      : GetTimeFull();
}

// A day and two hours show as 26:00:00.
std::string LocalCountDown::GetTimeFull() const {
    return fmt::format("{:02}:{:02}:{:02}", int(TimeCount.TotalHours()), TimeCount.Minutes(), TimeCount.Seconds());
}

// Stores no time, so that loading twice finds the same completed periods.
void LocalCountDown::LoadData() {
    if (!Done() || IsContinue)
        RestoreCountDown();
    if (!Done()) {
        SetDone(false);
        StartTicking();
    }
}

void LocalCountDown::RestoreCountDown() {
    const DateTime saved = GetTimeSaved();
    if (IsDebug)
        Log::Info("Time save: {}", saved.ToString());
    // A device clock that was set back gives a negative span, which counts as no time passed.
    const TimeSpan elapsed = std::max(Calendar::Now() - saved, TimeSpan());
    const TimeSpan period = TimeSpan::FromSeconds(MaxTime);
    const int storedSeconds = Saved::ReadInt(Key(CountTime));
    const TimeSpan remaining = storedSeconds > 0 ? TimeSpan::FromSeconds(storedSeconds) : period;

    NumberTimeCount = 0;
    if (elapsed <= remaining) {
        // The cap matters when the period has become shorter: 600 seconds stored against a period
        // of 300 leave 300.
        TimeCount = std::min(remaining - elapsed, period);
        SetDone(false);
    } else if (IsContinue && MaxTime > 0) {
        // With a period of 60, 20 left and 150 elapsed, the overrun is 130: 130 / 60 + 1 = 3
        // periods have ended, and 60 - 10 = 50 seconds remain.
        const std::int64_t overrun = (elapsed - remaining).Ticks;
        NumberTimeCount = Saturate(overrun / period.Ticks + 1);
        TimeCount = {period.Ticks - overrun % period.Ticks};
    } else {
        TimeCount = {};
        Complete();
    }
}

void LocalCountDown::SaveCountDown() {
    Saved::WriteText(Key(LastTime), Calendar::Now().ToString());
    // A stored 0 would read back as a full period.
    Saved::WriteInt(Key(CountTime), std::max(Saturate(TimeCount.TotalSeconds()), 1));
}

DateTime LocalCountDown::GetTimeSaved() const {
    return DateTime::Parse(Saved::ReadText(Key(LastTime))).value_or(Calendar::Now());
}

void LocalCountDown::RemoveAllAction() {
    OnStateChanged.Clear();
    OnComplete.Clear();
    OnTick.Clear();
    OnLoadDataComplete.Clear();
}

void LocalCountDown::OnEnable() {
    if (IsAutoLoad)
        LoadData();
}

void LocalCountDown::OnDestroy() {
    Suspend();
    RemoveAllAction();
}

void LocalCountDown::OnApplicationPause(bool paused) {
    if (paused)
        Suspend();
}

void LocalCountDown::StartTicking() {
    // A restart while ticking keeps the running routine, which goes on from the new TimeCount.
    if (ticking || !Object().ActiveInHierarchy())
        return;
    // Set before the routine starts, because its first step may complete the timer and clear this
    // again.
    ticking = true;
    StartRoutine(Tick(currentRun));
}

void LocalCountDown::StopTicking() {
    ticking = false;
    ++currentRun;
}

Routine LocalCountDown::Tick(int run) {
    while (run == currentRun) {
        TimeCount = std::max(TimeCount - OneSecond, TimeSpan());
        OnTick.Raise();
        // An OnTick listener may have stopped or restarted the timer, so the run is compared again
        // before completing.
        if (run == currentRun && TimeCount == TimeSpan())
            Complete();
        else
            co_await RealSeconds(1);
    }
}

// Only a ticking timer knows its time. Storing that of a suspended one would undo the time since it was suspended.
void LocalCountDown::Suspend() {
    if (ticking)
        SaveCountDown();
    StopTicking();
}

void LocalCountDown::Complete() {
    // Stopped before the listeners are told, so that one of them can start the next countdown at
    // once.
    StopTicking();
    SetDone(true);
    OnComplete.Raise();
}
