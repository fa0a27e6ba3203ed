// The home page's way to the wheel. Its wheel turns while a spin waits, and stands still otherwise.
#pragma once

#include "engine/scene/component.h"

class SpinBtn : public Component {
public:
    /// Degrees a second at speed 1.
    static constexpr float TurnSpeed = 90;

    /// The badge that says a spin waits, and the picture that turns.
    SpinBtn(SceneObject& notifi, SceneObject& icon) : _notifi(&notifi), _icon(&icon) {}

private:
    void Update() override;
    void OnDisable() override;

    Handle<SceneObject> _notifi, _icon;
};
