// Flies an enemy: into its formation, round a path or along it once, and in a dive at the aircraft.
#pragma once

#include "battle/enemies/life/enemy_base.h"

class EnemyMove : public Component {
public:
    explicit EnemyMove(bool canDive = true) : _isMoveAttack(canDive) {}

    /// A dive is under way. Whoever starts one sets this.
    bool IsAttacking = false;

    // Each calls `moveFinished` once: on arriving, or on dying before that.

    /// The last point is its cell. It can be hurt once it is there.
    void MoveAppear(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished);
    /// For the rest of its life. That counts as arrived at once.
    void MoveLoop(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished);
    void MoveAndDestroyOnFinish(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished);
    void SetMoveDone() { _moveOnFinish.RunOnce(); }

    /// Only its view dives, to where the aircraft is now and back to wherever the formation has moved.
    void MoveAttackPlayer(Ease ease);

private:
    void Wake() override { _enemyBase = Object().Get<EnemyBase>(); }
    void OnEnable() override;
    void OnEnemyDie();
    Tween Fly(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished);
    void Arrive();

    bool _isMoveAttack;
    Delegate<> _moveOnFinish;
    Handle<EnemyBase> _enemyBase;
};
