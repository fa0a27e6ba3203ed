/*
 * Turns a pointer's place along the track into a value, and the value into anchors for the two
 * parts. A press, a drag or a new range ends in `SetValue`, which clamps, moves the parts and only
 * then raises the signal.
 */
#include "engine/widgets/slider.h"

namespace {

void SpanAnchors(RectTransform* part, float from, float to) {
    if (part)
        part->SetAnchors({from, part->GetPlace().anchorMin.y}, {to, part->GetPlace().anchorMax.y});
}

} // namespace

void Slider::SetParts(RectTransform* fill, RectTransform* knob) {
    fillPart = fill;
    knobPart = knob;
    PlaceParts();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, std::clamp(newValue, minValue, maxValue));
    PlaceParts();
    if (value != before)
        OnValueChanged.Raise(value);
}

void Slider::Follow(const PointerEvent& event) {
    const Rect track = RectTrans().LocalRect();
    if (Interactable && track.Size().x > 0)
        SetValue(Lerp(minValue, maxValue, (event.PositionIn(Object()).x - track.min.x) / track.Size().x));
}

void Slider::PlaceParts() const {
    // In a range of 10 to 30, a value of 15 gives 0.25. An empty range gives 0 instead of dividing
    // by zero.
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    SpanAnchors(fillPart.Get(), 0, share);
    SpanAnchors(knobPart.Get(), share, share);
}
