/*
 * Owns all tweens and moves them forward. Step advances each clock and calls PlayTo, which begins
 * the motion on first use; Play then turns the time into loops and progress, Show applies it and
 * Tell runs the callbacks. A tween that ends is only marked, and Sweep destroys it after the whole
 * step, so pointers to it hold while callbacks run.
 */
#include "engine/tween/running_tween.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

#include <unordered_map>

namespace {

struct AllTweens {
    /// In the order of their making, so that the newer of two on one value wins.
    std::vector<std::unique_ptr<RunningTween>> list;
    std::unordered_map<const Tracked*, std::vector<RunningTween*>> byTarget;

    void Sweep() {
        std::erase_if(list, [this](const auto& tween) {
            if (tween->Active())
                return false;
            // `indexedAs` is a plain key that is never followed, so the entry is found even when
            // the target is gone.
            const auto entry = byTarget.find(tween->indexedAs);
            std::erase(entry->second, tween.get());
            if (entry->second.empty())
                byTarget.erase(entry);
            return true;
        });
    }
};

PerRun<AllTweens> tweens;

} // namespace

RunningTween& RunningTween::Create(const Tracked& target, float seconds, std::unique_ptr<TweenMotion> motion) {
    // Each tween has its own allocation, so this reference stays good while the list grows.
    RunningTween& tween = *tweens->list.emplace_back(std::make_unique<RunningTween>());
    tween.target = tween.indexedAs = &target;
    tween.seconds = std::max(seconds, 0.0f);
    tween.motion = std::move(motion);
    tweens->byTarget[&target].push_back(&tween);
    return tween;
}

void RunningTween::PlayTo(double time) {
    try {
        if (!begun && Active())
            Begin();
        Play(time);
    } catch (const std::exception& error) {
        ended = true;
        Log::Error("A tween failed: {}", error.what());
    }
}

void RunningTween::Begin() {
    // Set first, so that a call from within the motion or a callback can't begin it twice.
    begun = true;
    const float length = motion->Begin(*this);
    if (speedBased && length > 0)
        seconds = length / seconds; // At a speed of 0 it never arrives.
    else if (speedBased)
        seconds = 0;
    // An endless tween of no duration would never leave the loop in Play.
    if (loops == Forever)
        seconds = std::max(seconds, Time::RealDelta);
    Tell(Moment::Start);
}

// Every call out may end this tween, or complete it from within.
void RunningTween::Play(double time) {
    const auto playing = [this] { return Active() && !AtEnd(); };
    // One long step may pass several loops. With loops of 1 second, a time of 2.5 completes two
    // and then shows the third at 0.5.
    while (playing() && time + Allowance >= double(seconds) * (loopsDone + 1)) {
        if (loopsDone + 1 == loops)
            return Finish();
        Show(loopsDone++, 1);
        if (Active())
            Tell(Moment::Step);
        // Shows the start of the next loop, which for a yoyo is the same end just reached.
        Show(loopsDone, 0);
    }
    if (playing())
        Show(loopsDone, time / seconds - loopsDone);
    if (playing())
        Tell(Moment::Update);
}

void RunningTween::Finish() {
    // Counting this loop makes AtEnd true, so a callback that plays the tween again does nothing.
    Show(loopsDone++, 1);
    for (const Moment moment : {Moment::Update, Moment::Step})
        if (Active())
            Tell(moment);
    if (!Active())
        return;
    // Marked before the callbacks, so a Kill from within them finds it inactive and doesn't tell
    // Kill twice.
    ended = !nested;
    Tell(Moment::Complete);
    if (!nested)
        Tell(Moment::Kill);
}

void RunningTween::RewindTo(double time) {
    // A time of 0 never divides, which matters when `seconds` is 0.
    const double position = time > 0 ? time / seconds : 0;
    // Rewinding to the exact end of 3 loops gives loop 2 at a share of 1, not a fourth loop.
    loopsDone = std::min(int(position), loops - 1);
    Show(loopsDone, position - loopsDone);
}

void RunningTween::Kill() {
    if (!Active())
        return;
    ended = true;
    Tell(Moment::Kill);
}

void RunningTween::Show(int loop, double share) {
    const bool returning = loopType == Loop::Yoyo && loop % 2 == 1;
    // The share is turned around before the ease, so the way back retraces the same curve in
    // reverse.
    if (Active())
        motion->Apply(Eased(ease, float(returning ? 1 - share : share)));
}

void RunningTween::Tell(Moment moment) const {
    Guarded("A tween's callback", callbacks[std::size_t(moment)]);
}

void Tween::KillAll(const Tracked& target) {
    const auto entry = tweens->byTarget.find(&target);
    if (entry == tweens->byTarget.end())
        return;
    // By index, because a callback may add to the list; what it adds is spared.
    const auto& list = entry->second;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        list[i]->Kill();
}

void Tweens::Step() {
    // By index, as above: a tween that ends may start another.
    for (std::size_t i = 0, count = tweens->list.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        RunningTween& tween = *tweens->list[i];
        const float delta = tween.realTime ? Time::RealDelta : Time::Delta();
        // A nested tween is left to its sequence. Without time passing nothing is played, so no
        // Update is told either.
        if (tween.nested || delta == 0)
            continue;
        tween.elapsed += delta;
        // The time passed on may be below 0 by as much as the allowance.
        if (tween.elapsed + RunningTween::Allowance >= tween.delay)
            tween.PlayTo(tween.elapsed - tween.delay);
    }
    tweens->Sweep();
}
