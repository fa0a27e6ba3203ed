/*
 * Turns pointer events into presses and clicks; a click counts only if the button was not locked
 * during the press and is interactable when the click arrives.
 */
#include "engine/widgets/button.h"

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value)
        return;
    // Must come before Release, which clears pressed.
    spoiled |= pressed;
    Release();
    OnInteractableChanged();
}

void Button::OnPointerDown(const PointerEvent&) {
    spoiled = !interactable;
    if (interactable && !std::exchange(pressed, true))
        OnPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    Release();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!std::exchange(spoiled, false) && interactable)
        OnClick.Raise();
}

void Button::Release() {
    if (std::exchange(pressed, false))
        OnRelease();
}
