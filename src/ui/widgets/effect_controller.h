// A group of effects that is switched on and off together, and may go out by itself once its object moves.
#pragma once

#include "engine/scene/component.h"

/// Switches a group of effects, and if asked switches them off when its object is moved.
class EffectController : public Component {
public:
    std::vector<Handle<SceneObject>> effects;
    bool turnoffWhenMove = false;

    void OnEffect() { Switch(true); }
    void OffEffect() { Switch(false); }

private:
    void Wake() override { oldPosition = Position(); }
    void Update() override;
    void Switch(bool on) const;

    Vec2 oldPosition;
};
