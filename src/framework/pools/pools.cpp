/*
 * Maps each template to one container and forwards requests to it. Spawning and capacity calls all
 * go through `GetPoolContainer`, so the first of them for a template creates its container.
 * Despawning one object goes the other way, through the object's own `PoolBehaviour`, and needs no
 * lookup here. `containers` owns the pools and keeps their order, while `byTemplate` only points
 * into it; both are filled together and nothing here removes an entry.
 */
#include "framework/pools/pools.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"

#include <stdexcept>

namespace Brantle::Common {

Pools& Pools::Default() {
    // `constinit` has the static initialised at compile time, so it does not depend on the order
    // in which other statics are set up.
    static constinit PerRun<Pools> pools;
    return *pools;
}

PoolContainer& Pools::DefaultContainer(const TemplateRef& prefab, SceneObject* root) {
    return Default().GetPoolContainer(prefab, root);
}

// `root` counts only when the container is created. After a first `Spawn(prefab, a)`, a
// `Spawn(prefab, b)` gets the same container, whose root is still `a`, and hands it `b` as the
// parent of that one object.
PoolContainer& Pools::GetPoolContainer(const TemplateRef& prefab, SceneObject* root) {
    if (const auto found = byTemplate.find(prefab.get()); found != byTemplate.end())
        return *found->second;
    auto container = PoolContainer::CreatePool(prefab, root ? root : defaulRootTransform.Get());
    if (!container)
        throw std::invalid_argument("There is no pool without a template");
    // The plain pointer stays valid when the `unique_ptr` moves into the list, since the container
    // itself does not move.
    byTemplate[prefab.get()] = container.get();
    return *containers.emplace_back(std::move(container));
}

void Pools::EnsureCapacity(const TemplateRef& prefab, SceneObject* root, int minCapacity) {
    GetPoolContainer(prefab, root).EnsureCapacity(minCapacity);
}

void Pools::ReduceCapacity(const TemplateRef& prefab, SceneObject* root, int minCapacity) {
    GetPoolContainer(prefab, root).ReduceCapacity(minCapacity);
}

PoolBehaviour& Pools::Spawn(const TemplateRef& prefab, SceneObject* parent) {
    return GetPoolContainer(prefab, parent).Spawn(parent);
}

PoolBehaviour& Pools::Spawn(const TemplateRef& prefab, Vec2 position, SceneObject* root) {
    return GetPoolContainer(prefab, root).Spawn(position, root);
}

PoolBehaviour& Pools::Spawn(const TemplateRef& prefab, float rotation, SceneObject* root) {
    return GetPoolContainer(prefab, root).Spawn(rotation, root);
}

PoolBehaviour& Pools::Spawn(const TemplateRef& prefab, Vec2 position, float rotation, SceneObject* root) {
    return GetPoolContainer(prefab, root).Spawn(position, rotation, root);
}

// `root` is not passed on to the container's `Spawn`; it matters only if this call creates the
// container. A model whose `Origin()` is null makes `GetPoolContainer` throw.
PoolBehaviour& Pools::Spawn(const SceneObject& model, SceneObject* root) {
    return GetPoolContainer(model.Origin(), root).Spawn();
}

// Works for objects of any registry, because the component knows its container. One that has the
// component but was never spawned is left as it is without a message; only a missing component is
// logged.
void Pools::Despawn(SceneObject& object) {
    if (auto* pooled = object.Find<PoolBehaviour>())
        pooled->Despawn();
    else
        Log::Error("Game object do not link any pool container ({})", object.Path());
}

void Pools::DespawnAll() {
    // A container that is added during the walk goes to the end of the list, so the walk reaches
    // it too.
    for (const auto& container : containers)
        container->DespawnAll();
}

void Pools::Destroy() {
    for (const auto& container : containers)
        container->Destroy();
}

// Looks the template up without `GetPoolContainer`, so that asking never creates a container. A
// null template gives the empty view, as none is ever registered.
SpawnedView Pools::GetSpawnedEnumerable(const TemplateRef& prefab) const {
    const auto found = byTemplate.find(prefab.get());
    return found != byTemplate.end() ? SpawnedView(found->second) : emptyPoolBehaviours;
}

std::vector<PoolBehaviour*>& Pools::GetSpawnedAsList(const TemplateRef& prefab,
                                                     std::vector<PoolBehaviour*>& list) const {
    // Clearing keeps the vector's capacity, so a list that is passed in again and again soon stops
    // allocating. The result is a snapshot: unlike the view, it does not follow later spawns and
    // despawns.
    list.clear();
    for (PoolBehaviour& spawned : GetSpawnedEnumerable(prefab))
        list.push_back(&spawned);
    return list;
}

// Ordered by the creation of the containers, and by spawn within each.
std::vector<PoolBehaviour*>& Pools::GetAllSpawnedAsList(std::vector<PoolBehaviour*>& list) const {
    list.clear();
    for (const auto& container : containers)
        for (PoolBehaviour& spawned : container->GetSpawnedEnumerable())
            list.push_back(&spawned);
    return list;
}

} // namespace Brantle::Common
