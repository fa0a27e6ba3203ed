#include "ui/widgets/do_move_ui_animation.h"

#include "engine/core/log.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_tweens.h"

// Both callbacks lead to the same slide, which places the rectangle at its origin before the tween
// starts.
void DoMoveUIAnimation::Wake() {
    if (move.playOnAwake)
        DoMove();
}

void DoMoveUIAnimation::OnEnable() {
    if (move.playOnEnable)
        DoMove();
}

void DoMoveUIAnimation::DoMove() {
    OnStartAnim();
    auto* rect = Object().Find<RectTransform>();
    if (!rect)
        return Log::Error("Null RectTransform");
    rect->SetAnchoredPosition(move.originAnchorPos);
    WidgetTween::AnchorPos(*rect, move.targetAnchorPos, move.duration)
        .Ease(move.kindOfEasing)
        .OnComplete(this, &DoMoveUIAnimation::FinishedAnim);
}

void DoMoveUIAnimation::FinishedAnim() {
    // An unset handler schedules nothing. A set one is read again after the 0.1 seconds, so one
    // assigned meanwhile is the one that runs.
    if (OnFinishAnim)
        Tween::DelayedCall(this, 0.1f, [this] { OnFinishAnim(); }).RealTime();
}
