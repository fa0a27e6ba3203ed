// What is behind a `Tween`: a clock with loops and callbacks, and the motion that it drives. Private to this folder.
#pragma once

#include "engine/tween/tween.h"

#include <memory>

/// What a tween changes.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// Reads the start value, and returns the length of the change.
    virtual float Begin(const RunningTween& /*tween*/) { return 0; }
    /// 0 is the start and 1 the end; an ease may overshoot them.
    virtual void Apply(float /*progress*/) {}
};

struct RunningTween : Tracked {
    using Moment = Tween::Moment;

    /// Steps of 1/60 don't add up exactly; without the allowance a tween of a second could take 61 of them.
    static constexpr double Allowance = 1e-4;

    static RunningTween& Create(const Tracked& target, float seconds, std::unique_ptr<TweenMotion> motion);

    bool Active() const { return !ended && target && (!nested || (sequence && sequence->Active())); }
    /// With all loops, without the delay.
    float Span() const { return seconds * float(loops); }

    /// Goes forwards to a time after the delay, with callbacks. A fault in the motion ends the tween.
    void PlayTo(double time);
    /// Goes backwards without any.
    void RewindTo(double time);
    void Kill();

    Handle<const Tracked> target;
    std::unique_ptr<TweenMotion> motion;
    std::array<Delegate<>, std::size_t(Moment::Count)> callbacks;

    /// Of one loop. For a speed-based tween that has not begun, the speed.
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loopType = Loop::Restart;
    bool relative = false, speedBased = false, realTime = false;
    float lookAhead = 0;

    /// A nested tween is played by its sequence, and outlives its own end because the sequence may come back.
    bool nested = false;
    Handle<RunningTween> sequence;

    double elapsed = 0;
    int loopsDone = 0;
    bool begun = false, ended = false;
    const Tracked* indexedAs = nullptr;

    bool AtEnd() const { return loopsDone == loops; }

private:
    void Begin();
    void Play(double time);
    void Finish();
    void Show(int loop, double share);
    void Tell(Moment moment) const;
};
