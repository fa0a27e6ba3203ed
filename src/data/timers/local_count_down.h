// A countdown in real seconds that goes on while the game is closed. Its object's name makes its keys in the save.
#pragma once

#include "engine/core/calendar.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class LocalCountDown : public Component {
public:
    /// Loads, and so resumes, whenever it is enabled.
    bool IsAutoLoad = true;
    /// While the game is closed, one period follows another.
    bool IsContinue = false;
    bool IsDebug = false;
    /// One period, in seconds.
    int MaxTime = 0;

    /// The time left.
    TimeSpan TimeCount;
    /// The periods that the last restore found to have ended while the game was closed.
    int NumberTimeCount = 0;

    /// Whenever `Done` is written.
    Signal<> OnStateChanged;
    Signal<> OnComplete;
    Signal<> OnTick;
    Signal<int> OnLoadDataComplete;

    explicit LocalCountDown(int maxTime = 0, bool isContinue = false) : IsContinue(isContinue), MaxTime(maxTime) {}

    /// Also true for one that was never started.
    bool Done() const;
    void SetDone(bool done);

    /// The first second is taken off at once.
    void StartCountDown(bool fromStart);
    /// Without `OnComplete`.
    void StopImmediately();

    /// Returns `NumberTimeCount` and stores that those periods are settled: no later restore finds them again.
    int TakeCompletedPeriods();

    /// "mm:ss", or as `GetTimeFull` from an hour up.
    std::string GetTime() const;
    /// "hh:mm:ss", with the days among the hours.
    std::string GetTimeFull() const;

    void LoadKeyPP();
    /// Restores the time left, and counts on when some is.
    void LoadData();
    void RestoreCountDown();
    void SaveCountDown();
    /// Now, when none can be read.
    DateTime GetTimeSaved() const;

    void RemoveAllAction();

private:
    void Wake() override { LoadKeyPP(); }
    void OnEnable() override;
    void OnDisable() override { Suspend(); }
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    std::string Key(char suffix) const;
    void StartTicking();
    void StopTicking();
    Routine Tick(int run);
    void Suspend();
    void Complete();

    std::string keyStem;
    bool ticking = false;
    /// Counts the stops, so that a tick routine can tell that one of its own listeners has ended or replaced it.
    int currentRun = 0;
};
