#include "economy/spin/spin_btn.h"

#include "engine/core/time.h"

#include <cmath>
#include <numbers>

void SpinBtn::Update() {
    if (!_notifi || !_icon)
        return;
    const bool playing = _notifi->ActiveSelf();
    if (playing)
        clock = std::fmod(clock + Time::RealDelta, Period);
    // Back to upright, so that it does not stop askew.
    const float swing = playing ? Swing * std::sin(2 * std::numbers::pi_v<float> * clock / Period) : 0;
    _icon->SetLocalRotation(swing);
    if (!playing)
        clock = 0;
}
