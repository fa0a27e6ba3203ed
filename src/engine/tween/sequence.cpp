/*
 * Plays many tweens as one: a sequence is an ordinary running tween whose motion turns progress
 * into a time and hands that to its parts. Adding a part sorts it in by start and sets the outer
 * tween's duration to the new length, since progress is measured against both. Playing then walks
 * the parts forwards, or backwards when the time has fallen.
 */
#include "engine/tween/running_tween.h"

#include <stdexcept>

namespace {

class Timeline final : public TweenMotion {
public:
    void Insert(float start, RunningTween& tween) {
        const Part part{start, start + tween.Span(), tween};
        // upper_bound puts a part behind those with the same start, so equal starts play in the
        // order of insertion.
        parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), part);
        length = std::max(length, part.end);
    }

    void Apply(float progress) override {
        const float time = Clamp01(progress) * length;
        if (time >= std::exchange(shown, time))
            PlayTo(time);
        else
            RewindTo(time);
    }

    float length = 0;
    float lastAppended = 0;

private:
    struct Part {
        float start = 0, end = 0;
        Handle<RunningTween> tween;
    };

    void PlayTo(float time) {
        // Goes by index and on a copy of the part, because a callback may add to the list or end
        // the tween meanwhile.
        for (std::size_t i = 0; i < parts.size() && parts[i].start <= time + RunningTween::Allowance; ++i)
            if (const Part part = parts[i]; part.tween)
                part.tween->PlayTo(time >= part.end ? part.tween->Span() : time - part.start);
    }

    // The last part first, so that the earliest has the last word on a value that they share.
    void RewindTo(float time) {
        // The last test catches a part of no length that lies exactly at the time.
        for (std::size_t i = parts.size(); i-- > 0;)
            if (const Part part = parts[i]; part.tween && part.tween->begun && (time < part.end || time <= part.start))
                part.tween->RewindTo(time - part.start);
    }

    std::vector<Part> parts;
    float shown = 0;
};

Timeline& TimelineOf(RunningTween& sequence) {
    return static_cast<Timeline&>(*sequence.motion);
}

} // namespace

Sequence::Sequence(const Tracked& target) : Tween(RunningTween::Create(target, 0, std::make_unique<Timeline>())) {
    Ease(Ease::Linear);
}

Sequence Sequence::Append(Tween tween) const {
    // After an Append of 2 s and a Join of 3 s, the length is 3 and the next Append starts there.
    if (running)
        TimelineOf(*running).lastAppended = TimelineOf(*running).length;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return Insert(running ? TimelineOf(*running).lastAppended : 0, tween);
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
    if (!tween.Active())
        return *this;
    RunningTween& part = *tween.running;
    if (part.speedBased || part.loops == Forever)
        throw std::logic_error("A tween in a sequence must have a known length");
    part.nested = true;
    part.sequence = running;
    if (running) {
        // The part's delay goes into its start: with a delay of 0.5, a part inserted at 2 starts
        // at 2.5.
        TimelineOf(*running).Insert(seconds + part.delay, part);
        running->seconds = TimelineOf(*running).length;
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Active() ? Append(Pause(*running->target, seconds)) : *this;
}
