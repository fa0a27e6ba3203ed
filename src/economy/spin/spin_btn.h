// The home page's way to the wheel. Its picture swings while a spin waits, and stands still otherwise.
#pragma once

#include "engine/scene/component.h"

class SpinBtn : public Component {
public:
    /// How far to each side, in degrees, and how long one swing there and back takes.
    static constexpr float Swing = 14, Period = 1.4f;

    /// The badge that says a spin waits, and the picture that swings.
    SpinBtn(SceneObject& notifi, SceneObject& icon) : _notifi(&notifi), _icon(&icon) {}

private:
    void Update() override;

    Handle<SceneObject> _notifi, _icon;
    /// Stands still, and so keeps its place in the swing, while the badge is out.
    float clock = 0;
};
