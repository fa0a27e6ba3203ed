/*
 * Lays text out lazily: callers go through Fitted, which keeps one layout and redoes it when the
 * text was replaced or the style, box, Wrap or ShrinkTo differ from the conditions it was made
 * under.
 */
#include "engine/widgets/label.h"

namespace {

/// One line is never too high: its height is mostly the room between lines.
bool Exceeds(const TextLayout& layout, Vec2 box) {
    constexpr float Tolerance = 0.5f;
    return layout.Size().x > box.x + Tolerance || (layout.LineCount() > 1 && layout.Size().y > box.y + Tolerance);
}

} // namespace

void Label::SetText(std::string value) {
    // Before the comparison, so that setting the same text again also ends a partial reveal.
    visibleCharacters = TextLayout::AllCharacters;
    if (value == text)
        return;
    text = std::move(value);
    fit.conditions.reset();
}

bool Label::Overflows() const {
    return Exceeds(Layout(), RectTrans().Size());
}

const Label::Fit& Label::Fitted() const {
    const Conditions now{Style, RectTrans().Size(), Wrap, ShrinkTo};
    if (fit.conditions == now)
        return fit;
    fit.conditions = now;

    fit.layout.Set(text, Style);
    fit.preferredSize.x = fit.layout.Size().x;
    // Zero, for no wrapping, when Wrap is off or the text's one-pass width already fits the box.
    const float wrapWidth = Wrap && fit.preferredSize.x > now.box.x ? now.box.x : 0;
    fit.layout.Set(text, Style, wrapWidth);
    fit.preferredSize.y = fit.layout.Size().y;

    // From size 30 with ShrinkTo 25 it tries 28, 26 and 25, and stops at the first that fits. The
    // preferred size was taken before, so it stays that of the full style.
    for (TextStyle smaller = Style; ShrinkTo > 0 && smaller.size > ShrinkTo && Exceeds(fit.layout, now.box);) {
        smaller.size = std::max(smaller.size - 2, ShrinkTo);
        fit.layout.Set(text, smaller, wrapWidth);
    }
    return fit;
}

void Label::Draw(DrawList& list, const Paint& paint) const {
    const Rect box = RectTrans().LocalRect();
    // However it is aligned, the text stays within its own size of the box.
    const Rect reach{box.min - Layout().Size(), box.max + Layout().Size()};
    if (list.Shows(BoundsOf(reach, Object().ToWorld())))
        Layout().Draw(list, box, Object().ToWorld(), paint, visibleCharacters);
}

void PrewarmLabels(const SceneObject& root) {
    for (const Label* label : root.FindAllInChildren<Label>())
        TextLayout::Prewarm(label->Text(), label->Style);
}
