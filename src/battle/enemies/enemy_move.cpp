/*
 * Flies an enemy's object along tweened paths and reports the end of a flight through one stored
 * delegate. The three path moves go through `Fly`, which stores it; arrival, death or, for a loop,
 * the start itself then runs it. A dive moves just the view, so the object keeps its place in the
 * formation.
 */
#include "battle/enemies/enemy_move.h"

#include "battle/seams/aircraft.h"
#include "battle/waves/path_manager.h"

void EnemyMove::OnEnable() {
    IsAttacking = false;
    _moveOnFinish = {};
    // Added on each enabling, because `EnemyBase::OnDisable` clears the die listeners.
    _enemyBase->AddOnDieListener({this, &EnemyMove::OnEnemyDie});
}

void EnemyMove::OnEnemyDie() {
    SetMoveDone();
    Tween::KillAll(Object());
}

Tween EnemyMove::Fly(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished) {
    _moveOnFinish = std::move(moveFinished);
    return FlyPath(Object(), movePath, speed).Delay(delay);
}

void EnemyMove::MoveAppear(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished) {
    IsAttacking = false;
    Fly(movePath, speed, delay, std::move(moveFinished)).OnComplete(this, &EnemyMove::Arrive);
}

void EnemyMove::Arrive() {
    Tween::Rotate(Object(), -90, 0.5f);
    SetMoveDone();
    _enemyBase->NoDam = false;
}

void EnemyMove::MoveLoop(const std::vector<Vec2>& movePath, float speed, float delay, Delegate<> moveFinished) {
    Fly(movePath, speed, delay, std::move(moveFinished)).Loops(Forever);
    SetMoveDone();
}

void EnemyMove::MoveAndDestroyOnFinish(const std::vector<Vec2>& movePath, float speed, float delay,
                                       Delegate<> moveFinished) {
    // `moveFinished` runs by way of the die listener: `EnemyDIe` raises it, and `OnEnemyDie` calls
    // `SetMoveDone`.
    Fly(movePath, speed, delay, std::move(moveFinished)).OnComplete(_enemyBase.Get(), &EnemyBase::EnemyDIe);
}

void EnemyMove::MoveAttackPlayer(Ease ease) {
    constexpr float DiveSpeed = 5;
    if (!_isMoveAttack)
        return;
    SceneObject& view = *_enemyBase->ViewObj;
    const Vec2 start = Position(), target = Aircraft::Current().Position();
    // From (0, 4) to a target at (2, -4) this is (0.5, 4.5), a short climb before the dive.
    const Vec2 rearUp{Lerp(start.x, target.x, 0.25f), start.y + 0.5f};
    const auto comeBack = [this, &view, ease] {
        Tween::LocalMove(view, {}, DiveSpeed).SpeedBased().Ease(ease).OnComplete(this, [this] { IsAttacking = false; });
    };
    Tween::Path(view, {start, rearUp, target}, DiveSpeed).SpeedBased().Ease(ease).OnComplete(this, comeBack);
}
