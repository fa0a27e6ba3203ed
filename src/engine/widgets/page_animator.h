// A page's named animations, in real time. One plays at a time:
//
//     animator.Add("Show", [this](Sequence show) {
//         panel->SetLocalScale(0.8f);
//         show.Append(Tween::Scale(*panel, 1, 0.25f).Ease(Ease::OutBack));
//     });
//     animator.OnEnd("Show").Add(this, &PageBase::FinishAnim);
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <map>

class PageAnimator final : public Component {
public:
    /// Runs each time its state starts. It sets the values to start from, because an animation that was cut short
    /// leaves things where they were, and fills the sequence.
    using Build = std::function<void(Sequence)>;

    /// Takes the place of the state's earlier animation, if it had one.
    void Add(const std::string& state, Build build);
    /// Raised when the state has played to its end: not when it was replaced, stopped or hidden first.
    Signal<>& OnEnd(const std::string& state) { return states[state].onEnd; }

    /// From its beginning; on an inactive object, as soon as that is shown. Throws for a state that was not added.
    void Play(const std::string& state);
    void Stop();
    /// Also while it waits for the object to be shown.
    bool Playing() const { return waiting || sequence.Active(); }

private:
    struct State {
        Build build;
        Signal<> onEnd;
    };

    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }

    std::map<std::string, State> states;
    State* waiting = nullptr;
    Tween sequence;
};
