// The pool of everything hostile: enemies, bosses, rocks and gift boxes.
#pragma once

#include "battle/enemies/spawning/loaders.h"
#include "framework/pools/base_pool.h"

class EnemyPool : public BasePool<EnemyPool> {
public:
    using RockType = RockResouceLoader::Type;

    SceneObject& SpawnEnemy(int id) { return Pool.Spawn(EnemyResouceLoader::Instance().GetById(id)).Object(); }
    SceneObject& SpawnBoss(int id) { return Pool.Spawn(BossResouceLoader::Instance().GetById(id)).Object(); }
    SceneObject& SpawnGiftBox() { return Pool.Spawn(giftBoxTemplate, rockSpawnPosition.Get()).Object(); }
    SceneObject& SpawnRandomRock(RockType rockType);

    /// The first of the nearest that `accept` lets through; null when there is none.
    PoolBehaviour* FindClosest(Vec2 position, const std::function<bool(const PoolBehaviour&)>& accept = {}) const;

private:
    void OnAwake() override;

    TemplateRef giftBoxTemplate;
    /// Where gift boxes fall from: the pool's own object.
    Handle<SceneObject> rockSpawnPosition;
};
