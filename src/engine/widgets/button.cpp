#include "engine/widgets/button.h"

void Button::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value)
        return;
    Release();
    OnInteractableChanged();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (interactable && !std::exchange(pressed, true))
        OnPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    Release();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable)
        OnClick.Raise();
}

void Button::Release() {
    if (std::exchange(pressed, false))
        OnRelease();
}
