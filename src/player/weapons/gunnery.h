// What the weapons of ships and drones have in common: their timers, and finding and turning to a target.
#pragma once

#include "engine/scene/scene_object.h"

/// True, once, when more than `interval` seconds have passed since `lastTime`, which is then set to now.
bool Due(float& lastTime, float interval);

struct Target {
    /// What to hurt, and what to aim at: a diver's body stays in the formation, and a boss has parts.
    SceneObject* body = nullptr;
    SceneObject* aimPoint = nullptr;
};

/// The hostile object nearest to `from`; none when the field is empty.
Target FindTarget(Vec2 from);
inline SceneObject* FindAimPoint(Vec2 from) {
    return FindTarget(from).aimPoint;
}

/// Turns the object the shorter way, by at most `maxDegrees`.
void TurnTowards(SceneObject& object, float degrees, float maxDegrees);
