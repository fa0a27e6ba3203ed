// A rectangle that can be clicked. It has no looks of its own: put an image beside it, and derive to answer a press.
#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget.h"

class Button : public HitArea, public PressHandler {
public:
    Signal<> OnClick;

    /// One that is not still stops pointers.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool Pressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// Every press has its release, with or without a click.
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void OnInteractableChanged() {}

    void OnDisable() override { Release(); }

private:
    void Release();

    bool interactable = true;
    bool pressed = false;
    /// The button was locked at some time during this press.
    bool spoiled = false;
};
