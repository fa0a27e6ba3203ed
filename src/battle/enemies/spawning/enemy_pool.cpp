/*
 * Spawns rocks and searches what is spawned, for the pool that all hostile objects share. A rock's
 * size selects one of the loader's lists, and chance selects the template from it.
 */
#include "battle/enemies/spawning/enemy_pool.h"

#include "engine/core/random.h"

void EnemyPool::OnAwake() {
    BasePool::OnAwake();
    giftBoxTemplate = Assets::Get<Template>("Prefabs/GiftBox");
    rockSpawnPosition = &Object();
    // Now, and not when the first rock falls.
    RockResouceLoader::Instance();
}

SceneObject& EnemyPool::SpawnRandomRock(RockType rockType) {
    const RockResouceLoader& rocks = RockResouceLoader::Instance();
    const auto& ofSize = rockType == RockType::Small ? rocks.SmallRock
                         : rockType == RockType::Big ? rocks.BigRock
                                                     : rocks.NormalRock;
    return Pool.Spawn(Random::Pick(ofSize)).Object();
}

// The distance is compared before accept is asked, so accept runs only for an object nearer than
// the best so far. At equal distances the one met first stays.
PoolBehaviour* EnemyPool::FindClosest(Vec2 position, const std::function<bool(const PoolBehaviour&)>& accept) const {
    PoolBehaviour* best = nullptr;
    float bestDistance = 0;
    for (const auto& container : Pool.GetContainer()) {
        for (PoolBehaviour& spawned : container->GetSpawnedEnumerable()) {
            const float distance = Distance(position, spawned.Position());
            if ((!best || distance < bestDistance) && (!accept || accept(spawned))) {
                best = &spawned;
                bestDistance = distance;
            }
        }
    }
    return best;
}
