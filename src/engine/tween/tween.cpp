/*
 * Sets options on a running tween and controls it through a handle that may be empty, which is
 * checked before the tween is touched. The option methods change the shared tween and not the
 * handle, so they can be const and return a copy that continues the chain.
 */
#include "engine/tween/tween.h"

#include "engine/tween/running_tween.h"

#include <limits>

namespace {

template <class T>
void Set(const Handle<RunningTween>& tween, T RunningTween::*option, T value) {
    if (tween)
        (*tween).*option = value;
}

// Takes the tween by value, so that the waiting routine has its own handle when the caller's is
// gone.
Routine UntilEnded(Tween tween) {
    while (tween.Active())
        co_await NextFrame();
}

} // namespace

Tween::Tween(RunningTween& tween) : running(tween) {}

Tween Tween::Pause(const Tracked& target, float seconds) {
    return Tween(RunningTween::Create(target, seconds, std::make_unique<TweenMotion>()));
}

Tween Tween::Ease(::Ease ease) const {
    Set(running, &RunningTween::ease, ease);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Set(running, &RunningTween::delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    // A negative count means for ever and 0 is raised to 1: -5 becomes Forever, and 0 plays once.
    Set(running, &RunningTween::loops, count < 0 ? Forever : std::max(count, 1));
    Set(running, &RunningTween::loopType, loop);
    return *this;
}

Tween Tween::Relative() const {
    Set(running, &RunningTween::relative, true);
    return *this;
}

Tween Tween::SpeedBased() const {
    Set(running, &RunningTween::speedBased, true);
    return *this;
}

Tween Tween::RealTime() const {
    Set(running, &RunningTween::realTime, true);
    return *this;
}

Tween Tween::LookAhead(float share) const {
    Set(running, &RunningTween::lookAhead, share);
    return *this;
}

Tween Tween::On(Moment moment, Delegate<> callback) const {
    // There is one place per moment, so a second callback replaces the first.
    if (running)
        running->callbacks[std::size_t(moment)] = std::move(callback);
    return *this;
}

bool Tween::Active() const {
    return running && running->Active();
}

void Tween::Kill() const {
    if (running)
        running->Kill();
}

void Tween::Complete() const {
    // Infinity lies past every finite end, so delay and loops need not be added up here.
    if (running && running->loops != Forever)
        running->PlayTo(std::numeric_limits<double>::infinity());
}

Routine Tween::Finished() const {
    return UntilEnded(*this);
}
