/*
 * Builds tweens over the properties of widgets. Rectangles are driven through getters and setters,
 * so each write takes the same path as a direct call, while tints, alphas and fill amounts are
 * handed over as fields. Typed text is the exception: it counts characters from zero and passes
 * the count to a callback.
 */
#include "engine/widgets/widget_tweens.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace {

Tween AnchorPosAlong(int axis, RectTransform& rect, float to, float seconds) {
    // The other coordinate is read anew at each write, so a tween of x and one of y can run on the
    // same rectangle without undoing each other.
    const auto set = [&rect, axis](float value) {
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    const auto get = [&rect, axis] { return rect.AnchoredPosition()[axis]; };
    return Tween::To(rect.Object(), get, set, to, seconds);
}

} // namespace

Tween WidgetTween::AnchorPos(RectTransform& rect, Vec2 to, float seconds) {
    return Tween::To(rect.Object(), std::bind_front(&RectTransform::AnchoredPosition, &rect),
                     std::bind_front(&RectTransform::SetAnchoredPosition, &rect), to, seconds);
}

Tween WidgetTween::AnchorPosX(RectTransform& rect, float to, float seconds) {
    return AnchorPosAlong(0, rect, to, seconds);
}

Tween WidgetTween::AnchorPosY(RectTransform& rect, float to, float seconds) {
    return AnchorPosAlong(1, rect, to, seconds);
}

Tween WidgetTween::SizeDelta(RectTransform& rect, Vec2 to, float seconds) {
    return Tween::To(rect.Object(), std::bind_front(&RectTransform::SizeDelta, &rect),
                     std::bind_front(&RectTransform::SetSizeDelta, &rect), to, seconds);
}

Tween WidgetTween::Fade(Graphic& graphic, float alpha, float seconds) {
    return Tween::To(graphic, graphic.Tint.a, alpha, seconds);
}

Tween WidgetTween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Tween::To(group, group.Alpha, alpha, seconds);
}

Tween WidgetTween::Tint(Graphic& graphic, Color to, float seconds) {
    return Tween::To(graphic, graphic.Tint, to, seconds);
}

Tween WidgetTween::FillAmount(Image& image, float to, float seconds) {
    return Tween::To(image, image.FillAmount, to, seconds);
}

Tween WidgetTween::Type(Label& label, std::string text, float seconds) {
    // The text must be in place before `CharacterCount` is read below, or the count would belong
    // to the old text.
    label.SetText(std::move(text));
    label.SetVisibleCharacters(0);
    // The count arrives as a fraction: 9.6 shows ten characters and 9.4 shows nine.
    const auto reveal = [&label](float count) { label.SetVisibleCharacters(int(std::lround(count))); };
    return Tween::Value(label, 0, float(label.Layout().CharacterCount()), seconds, reveal).Ease(Ease::Linear);
}
