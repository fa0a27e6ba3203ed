// A rectangle that slides in from where it is placed, as its object wakes or is shown again.
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// Slides its rectangle in.
class DoMoveUIAnimation : public Component {
public:
    struct Move {
        Vec2 originAnchorPos, targetAnchorPos;
        float duration = 1;
        Ease kindOfEasing = Ease::Linear;
        bool playOnAwake = true, playOnEnable = true;
    };

    explicit DoMoveUIAnimation(const Move& move) : move(move) {}

    Delegate<> OnStartAnim, OnFinishAnim;

    void DoMove();

private:
    void Wake() override;
    void OnEnable() override;
    void FinishedAnim();

    Move move;
};
