// Hurts whatever a collider belongs to. An object that lacks the component for its tag takes no damage.
#pragma once

class SceneObject;

/// As bullets and blasts do, by its tag. A boss's body stops them unhurt.
void Hurt(const SceneObject& touched, float damage);

/// As beams do, by whatever it carries that can be hurt.
void HurtWithBeam(const SceneObject& touched, float damage);
