// The life of a boss. Beside the life that every enemy has, a boss may have hit parts: colliders under its view that
// pass their damage on to it, that homing weapons aim at, and that it makes whole again when it dies.
#pragma once

#include "battle/enemies/life/enemy_base.h"

class BossBase : public EnemyBase {
public:
    /// Its hit parts, and where each sits under the view, by the same index.
    std::vector<Handle<EnemyTriggerDam>> Part;
    std::vector<Vec2> PositionPart;

    /// The nearest part that homing weapons may aim at; the body when there is none.
    SceneObject& GetClosestTran(Vec2 from) override;
    /// Takes the parts and their places from the children of the view.
    void FindPart();

protected:
    void OnEnable() override;
    void CountForQuest() override;

private:
    /// Back under the view, at its place.
    void ReturnPart(std::size_t index);
};
