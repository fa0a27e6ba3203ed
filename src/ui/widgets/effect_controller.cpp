/*
 * Measures movement from the last noted position, not the last frame, so slow drift also switches
 * the effects off.
 */
#include "ui/widgets/effect_controller.h"

void EffectController::Update() {
    if (turnoffWhenMove && Distance(Position(), oldPosition) > 0.1f) {
        oldPosition = Position();
        OffEffect();
    }
}

void EffectController::Switch(bool on) const {
    for (const Handle<SceneObject>& effect : effects)
        effect->SetActive(on);
}
