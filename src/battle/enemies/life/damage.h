// Hurts whatever a collider belongs to. An object that lacks the component for its tag takes no damage.
#pragma once

class SceneObject;

/// Who takes a hit on a boss's part: the part, which may break off under it, or straight its owner, as drones' fire
/// does, which so wears no armour down.
enum class Through { Part, Owner };

/// As bullets and blasts do, by its tag. A boss's body stops them unhurt.
void Hurt(const SceneObject& touched, float damage, Through through = Through::Part);

/// As beams do, by whatever it carries that can be hurt.
void HurtWithBeam(const SceneObject& touched, float damage, Through through = Through::Part);
