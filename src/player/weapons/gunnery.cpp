/*
 * Gives weapons a shared timer, a search for the nearest enemy and a limited turn.
 */
#include "player/weapons/gunnery.h"

#include "battle/enemies/life/enemy_base.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "engine/core/time.h"
#include "framework/utilities/game_define.h"

bool Due(float& lastTime, float interval) {
    if (Time::Now() - lastTime <= interval)
        return false;
    // Restarts from now, so time beyond the interval is not carried over to the next shot.
    lastTime = Time::Now();
    return true;
}

Target FindTarget(Vec2 from) {
    const auto active = [](const PoolBehaviour& spawned) { return spawned.Object().ActiveInHierarchy(); };
    const PoolBehaviour* nearest = EnemyPool::Instance()->FindClosest(from, active);
    if (!nearest)
        return {};
    SceneObject& object = nearest->Object();
    auto* enemy = object.Find<EnemyBase>();
    SceneObject& aimPoint = enemy ? enemy->GetClosestTran(from) : object;
    // For a boss both pointers are the chosen part; for others the body is the spawned object
    // itself.
    return {object.Tag == GameTag::BossTag ? &aimPoint : &object, &aimPoint};
}

void TurnTowards(SceneObject& object, float degrees, float maxDegrees) {
    // With a difference of 20 degrees and a limit of 5, it turns by 5.
    object.Rotate(std::clamp(DeltaAngle(object.Rotation(), degrees), -maxDegrees, maxDegrees));
}
