/*
 * Reacts to the engine's callbacks to style and place the things on a page. A tab builds its
 * picture and title on attaching, then repaints them whenever it is chosen or left. The slide runs
 * on waking or enabling and reports its end later, while the screen fitters compare the aspect
 * with a limit.
 */
#include "ui/widgets/behaviours.h"

#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/parts.h"

void TabScript::OnAttach() {
    Widget::OnAttach();
    _bg = Object().Add<Image>();
    _txtTitle = AddText(Object(), "Text", {}, title, Theme::Heading);
    SetDeselected();
}

void TabScript::SetSelected() {
    _bg->Sprite = Theme::Skin("tab_selected");
    _txtTitle->Tint = DataConfig::Instance().SelectedTxtColor;
    Object().SetAsLastSibling();
}

void TabScript::SetDeselected() {
    _bg->Sprite = Theme::Skin("tab");
    _txtTitle->Tint = DataConfig::Instance().DeselectedTxtColor;
}

void TurnStateScroll::SetOnOffScroll() {
    auto& scroll = Object().Get<ScrollView>();
    const auto& group = *Object().FindInChildren<VerticalLayout>();
    // Each row adds a spacing, so starting one short leaves only the gaps between: three rows of
    // 100 spaced by 10 give -10 + 330 = 320.
    float height = -group.Spacing();
    for (const SceneObject* row : group.Object().Children())
        height += row->Get<RectTransform>().Size().y + group.Spacing();
    if (const bool overflows = scroll.RectTrans().Size().y < height; overflows != scroll.Enabled())
        After(Seconds(0.05f), [&scroll, overflows] { scroll.SetEnabled(overflows); });
}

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
    // Put back first, so that a replay does not start where the last slide ended.
    rect->SetAnchoredPosition(move.originAnchorPos);
    WidgetTween::AnchorPos(*rect, move.targetAnchorPos, move.duration)
        .Ease(move.kindOfEasing)
        .OnComplete(this, &DoMoveUIAnimation::FinishedAnim);
}

void DoMoveUIAnimation::FinishedAnim() {
    if (OnFinishAnim)
        Tween::DelayedCall(this, 0.1f, [this] { OnFinishAnim(); }).RealTime();
}

void CanvasSetting::SetMathch() {
    auto& canvas = Object().Get<Canvas>();
    // The limit is 10:16: a 3:4 screen (0.75) matches height, a 9:16 one (0.5625) width. This runs
    // every frame, so the canvas is set only on a change.
    if (const auto match = Screen::Aspect() > 0.625f ? Canvas::Match::Height : Canvas::Match::Width;
        match != canvas.GetMatch())
        canvas.SetMatch(match);
}

void ScaleForSize1016::OnEnable() {
    if (Screen::Aspect() > 9.0f / 16)
        Object().SetLocalScale(0.9f);
}

void EffectController::Update() {
    if (turnoffWhenMove && Distance(Position(), oldPosition) > 0.1f) {
        // Noted only here, so slow drift adds up: steps of 0.04 one way trigger at the third.
        oldPosition = Position();
        OffEffect();
    }
}

void EffectController::Switch(bool on) const {
    for (const Handle<SceneObject>& effect : effects)
        effect->SetActive(on);
}
