// The shape of a battle's pools: a scene singleton that keeps its objects under its own.
//
//     class BulletPool : public BasePool<BulletPool> {};
//     BulletPool::Instance()->Pool.Spawn(bullet, muzzle->Position()).Get<BulletMove>().Aim(angle);
#pragma once

#include "framework/pools/pools.h"
#include "framework/services/singleton.h"

namespace Vexmoor {

template <class T>
class BasePool : public Singleton<T> {
public:
    Pools Pool;

    void Despawn(SceneObject& object) { Pools::Despawn(object); }
    void DespawnAll() { Pool.DespawnAll(); }

protected:
    void OnAwake() override { Pool.SetDefaultRoot(this->Object()); }
    // In place of the singleton's hook: a duplicate pool that goes leaves the first registered.
    void OnDestroy() override { Pool.Destroy(); }
};

} // namespace Vexmoor
