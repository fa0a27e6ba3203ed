// A value chosen by pressing or dragging along a rectangle, from its left edge to its right one.
#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

class Slider : public HitArea, public PressHandler, public DragHandler {
public:
    /// By the player or by `SetValue`.
    Signal<float> OnValueChanged;
    bool Interactable = true;

    /// The slider sets their horizontal anchors: `fill` reaches from the left up to the value, and `knob` sits on it.
    /// Either may be null.
    void SetParts(RectTransform* fill, RectTransform* knob);

    void SetRange(float min, float max);
    float Value() const { return value; }
    /// Clamped to the range.
    void SetValue(float newValue);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    bool AcceptsDrag(Vec2) const override { return Interactable; }

private:
    void Follow(const PointerEvent& event);
    void PlaceParts() const;

    Handle<RectTransform> fillPart, knobPart;
    float minValue = 0, maxValue = 1, value = 0;
};
