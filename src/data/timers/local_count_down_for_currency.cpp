/*
 * Runs a series of rewarded videos from two timers and a saved count of those seen. The count
 * picks the amount on offer, counterSub blocks the next video until its pause is over, and the end
 * of counter sets the count back to 0. SetAction links the timers to the caller, and Start reads
 * the count before it checks for a new day.
 */
#include "data/timers/local_count_down_for_currency.h"

#include "data/saturate.h"
#include "data/saved_record.h"
#include "data/table.h"

bool LocalCountDownForCurrency::CanWatch() const {
    // With three amounts, counts 0 to 2 allow a video and 3 does not.
    return counterSub->Done() && numberSeen < int(NumberItem.size());
}

int LocalCountDownForCurrency::GetCurrent() const {
    return HasIndex(NumberItem, numberSeen) ? NumberItem[numberSeen] : 0;
}

void LocalCountDownForCurrency::WatchVideo() {
    if (CanWatch())
        counterSub->StartCountDown(true);
}

void LocalCountDownForCurrency::StartCount() {
    Accumulate(numberSeen, 1);
    // Only a finished timer starts: later videos do not extend a series under way, nor a pause
    // that WatchVideo has begun.
    for (const auto& timer : {counter, counterSub})
        if (timer->Done())
            timer->StartCountDown(true);
}

void LocalCountDownForCurrency::Cancel() {
    numberSeen = std::max(numberSeen - 1, 0);
    SaveSeen();
    counterSub->StopImmediately();
    if (numberSeen == 1)
        counter->StopImmediately();
}

void LocalCountDownForCurrency::CheckResetWatch() {
    if (Saved::ReadText("CurrentDateMission") != Calendar::Today().ToShortDateString()) {
        // Cancel takes this 1 down to 0, saves it and ends the pause.
        numberSeen = 1;
        Cancel();
    }
}

void LocalCountDownForCurrency::LoadData() {
    counterSub->LoadData();
    counter->LoadData();
}

void LocalCountDownForCurrency::SetAction(const Delegate<bool, int>& whenSubFinish, const Delegate<int>& setNewValue,
                                          const Delegate<std::string>& onTick) {
    counter->OnStateChanged.Add(this, [this, setNewValue] {
        if (counter->Done()) {
            setNewValue(NumberItem.at(0));
            numberSeen = 0;
        }
    });
    // A series that ended before this call would otherwise go unheard.
    if (counter->Done())
        counter->OnStateChanged.Raise();
    counterSub->OnStateChanged.Add(this, [this, whenSubFinish] { whenSubFinish(counterSub->Done(), GetCurrent()); });
    counterSub->OnTick.Add(this, [this, onTick] { onTick("下一次视频 " + counterSub->GetTime()); });
}

void LocalCountDownForCurrency::OnAttach() {
    counter = Object().Get<LocalCountDown>();
    counterSub = Object().Child(0).Get<LocalCountDown>();
}

void LocalCountDownForCurrency::Start() {
    // Set before the day check, whose Cancel would otherwise save nothing.
    started = true;
    LoadSeen();
    CheckResetWatch();
}

void LocalCountDownForCurrency::OnDestroy() {
    SaveSeen();
}

void LocalCountDownForCurrency::OnApplicationPause(bool paused) {
    if (paused)
        SaveSeen();
    else
        LoadSeen();
}

void LocalCountDownForCurrency::LoadSeen() {
    numberSeen = std::max(Saved::ReadInt(Key()), 0);
}

void LocalCountDownForCurrency::SaveSeen() const {
    // Before the start the count has not been read, and would overwrite the stored one.
    if (started)
        Saved::WriteInt(Key(), numberSeen);
}
