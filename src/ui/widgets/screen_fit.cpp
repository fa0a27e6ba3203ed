/*
 * Compares the screen's width over height with fixed limits: above 0.625 the canvas matches
 * height, and above 9:16 the object shrinks.
 */
#include "ui/widgets/screen_fit.h"

#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"

void CanvasSetting::SetMathch() {
    auto& canvas = Object().Get<Canvas>();
    if (const auto match = Screen::Aspect() > 0.625f ? Canvas::Match::Height : Canvas::Match::Width;
        match != canvas.GetMatch())
        canvas.SetMatch(match);
}

void ScaleForSize1016::OnEnable() {
    if (Screen::Aspect() > _currentSize)
        Object().SetLocalScale(0.9f);
}
