#include "economy/spin/spin_btn.h"

#include "engine/core/time.h"

void SpinBtn::Update() {
    if (_notifi && _icon && _notifi->ActiveSelf())
        _icon->Rotate(-TurnSpeed * Time::RealDelta);
}

// Upright again when next seen, in case the badge has gone out meanwhile.
void SpinBtn::OnDisable() {
    if (_icon && !(_notifi && _notifi->ActiveSelf()))
        _icon->SetLocalRotation(0);
}
