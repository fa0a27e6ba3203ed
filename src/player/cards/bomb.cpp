/*
 * Sets off the bomb's effect and shake, damages what the enemy pool has spawned, then clears the
 * enemies' bullets. PlayerController::Instance must exist by then.
 */
#include "player/cards/bomb.h"

#include "battle/bullet_pools.h"
#include "battle/camera_service.h"
#include "battle/enemies/gift_box.h"
#include "battle/enemies/life/enemy_base.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "player/aircraft/player_controller.h"

namespace {

constexpr float BombDamage = 100;

void Blast(SceneObject& target, BombReach reach) {
    if (auto* box = target.Find<GiftBox>())
        box->OnHitBullet(BombDamage);
    auto* body = target.Find<EnemyBase>();
    if (!body)
        return;
    body->TakeDamage(BombDamage, true);
    // The search also returns the body itself, which must not be hurt twice.
    if (reach == BombReach::BodiesAndParts)
        for (EnemyBase* part : target.FindAllInChildren<EnemyBase>(SceneObject::Among::Active))
            if (part != body)
                part->TakeDamage(BombDamage, false);
}

} // namespace

void DetonateBomb(BombReach reach) {
    PlayerController::Instance->ShowBombEffect();
    CameraService::Instance().ShakeCamera(1, 1);
    std::vector<PoolBehaviour*> targets;
    // The loop runs over a list of its own, and the check skips a target that an earlier blast has
    // already switched off.
    for (const PoolBehaviour* target : EnemyPool::Instance()->Pool.GetAllSpawnedAsList(targets))
        if (target->Object().ActiveSelf())
            Blast(target->Object(), reach);
    EnemyBulletPool::Instance()->DespawnAll();
}
