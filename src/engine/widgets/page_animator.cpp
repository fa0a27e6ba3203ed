/*
 * Runs one named sequence at a time: Play stops the last and leaves its state in `waiting`, from
 * where OnEnable takes it, at once or when the object is shown.
 */
#include "engine/widgets/page_animator.h"

#include <stdexcept>

void PageAnimator::Add(const std::string& state, Build build) {
    states[state].build = std::move(build);
}

void PageAnimator::Play(const std::string& state) {
    const auto found = states.find(state);
    // OnEnd also creates entries, so a state can be found and yet have no build.
    if (found == states.end() || !found->second.build)
        throw std::logic_error(fmt::format("\"{}\" has no animation \"{}\"", Object().Path(), state));
    Stop();
    // Stays valid through later calls of Add, as std::map does not move its entries.
    waiting = &found->second;
    if (ActiveAndEnabled())
        OnEnable();
}

void PageAnimator::Stop() {
    waiting = nullptr;
    sequence.Kill();
}

void PageAnimator::OnEnable() {
    State* state = std::exchange(waiting, nullptr);
    if (!state)
        return;
    const Sequence fresh(*this);
    sequence = fresh.RealTime().OnComplete(this, [state] { state->onEnd.Raise(); });
    state->build(fresh);
}
