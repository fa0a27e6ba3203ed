// A limited series of rewarded videos. The main timer, on the same object, ends the series; the timer on the first
// child is the pause between two videos. Add both timers before this.
#pragma once

#include "data/timers/local_count_down.h"

class LocalCountDownForCurrency : public Component {
public:
    /// The amount on offer at each step.
    std::vector<int> NumberItem;

    bool IsFinish() const { return counter->Done(); }
    bool CanWatch() const;
    /// The amount on offer now; 0 after the last.
    int GetCurrent() const;

    void WatchVideo();
    /// Counts a video as seen.
    void StartCount();
    /// Takes the last one back.
    void Cancel();
    /// Starts the series over on a new day.
    void CheckResetWatch();

    void LoadData();

    /// `whenSubFinish` hears whether the pause is over and what is on offer, `setNewValue` the first amount of a new
    /// series, and `onTick` the text of the wait.
    void SetAction(const Delegate<bool, int>& whenSubFinish, const Delegate<int>& setNewValue,
                   const Delegate<std::string>& onTick = {});

private:
    void OnAttach() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    std::string Key() const { return "Current" + Object().Name; }
    void LoadSeen();
    void SaveSeen() const;

    Handle<LocalCountDown> counter, counterSub;
    int numberSeen = 0;
    bool started = false;
};
