/*
 * Recycles scene objects built from one prefab. Spawn takes a free object from poolStorage or
 * builds one, and appends it to spawnedEntries; Despawn empties that entry, deactivates the object
 * and puts it back in storage. Each spawned object remembers its entry's index in node, so an
 * emptied entry stays as a gap until CloseGaps renumbers the rest. Entries stay in order of spawn
 * number, which lets a loop over them go on while objects come and go.
 */
#include "framework/pools/pool_container.h"

#include "engine/core/log.h"

#include <stdexcept>

namespace Brantle::Common {

void PoolBehaviour::SetPoolContainer(PoolContainer* value) {
    container = value;
}

void PoolBehaviour::Despawn() {
    if (container)
        container->Despawn(this);
}

PoolBehaviour& PoolBehaviour::ParentTransform(SceneObject& parent) {
    Object().SetParent(&parent);
    return *this;
}

PoolBehaviour& PoolBehaviour::LocalPosition(Vec2 position) {
    Object().SetLocalPosition(position);
    return *this;
}

SpawnedView::Iterator::Iterator(const PoolContainer* container) : container(container) {
    if (!container)
        return;
    lastSpawn = container->totalSpawnCall;
    ++*this;
}

// Visits live entries by rising spawn number and ends at lastSpawn, so objects spawned during the
// loop are left out. Say 3 was visited and next is 3 in the entries 1, 2, 3, 4, where 1 and 2 are
// gaps: once these are closed, next is cut to 2, then steps back to 1, which holds 4.
SpawnedView::Iterator& SpawnedView::Iterator::operator++() {
    const auto& entries = container->spawnedEntries;
    // A spawn may have closed the gaps since the last step, which moves entries towards the front.
    next = std::min(next, entries.size());
    while (next > 0 && entries[next - 1].spawn > visitedSpawn)
        --next;
    for (current = nullptr; !current && next < entries.size() && entries[next].spawn <= lastSpawn; ++next) {
        current = entries[next].object.Get();
        visitedSpawn = entries[next].spawn;
    }
    return *this;
}

std::unique_ptr<PoolContainer> PoolContainer::CreatePool(TemplateRef prefab, SceneObject* itemsRoot) {
    if (!prefab) {
        Log::Error("Prefab must be not null");
        return nullptr;
    }
    return std::unique_ptr<PoolContainer>(new PoolContainer(std::move(prefab), itemsRoot));
}

PoolBehaviour& PoolContainer::Spawn(SceneObject* parent) {
    PoolBehaviour* spawned = TakeFree();
    if (!spawned) {
        ++totalInstantiateCall;
        spawned = &Instantiate();
    }
    spawned->container = this;
    spawned->recycled = false;
    // Listed first: a new object is active already, so a new parent can set off its hooks.
    Enlist(*spawned);

    SceneObject& object = spawned->Object();
    if (parent)
        object.SetParent(parent);
    object.SetLocalScale(cachedLocalScale);
    // A hook set off by the new parent may have despawned the object already; activating it then
    // would wake one that lies in storage.
    if (!spawned->recycled)
        object.SetActive(true);
    return *spawned;
}

PoolBehaviour& PoolContainer::Spawn(Vec2 position, SceneObject* parent) {
    PoolBehaviour& spawned = Spawn(parent);
    spawned.SetPosition(position);
    return spawned;
}

PoolBehaviour& PoolContainer::Spawn(float rotation, SceneObject* parent) {
    PoolBehaviour& spawned = Spawn(parent);
    spawned.Object().SetRotation(rotation);
    return spawned;
}

PoolBehaviour& PoolContainer::Spawn(Vec2 position, float rotation, SceneObject* parent) {
    PoolBehaviour& spawned = Spawn(rotation, parent);
    spawned.SetPosition(position);
    return spawned;
}

bool PoolContainer::Despawn(PoolBehaviour* obj) {
    // Nothing is left to hand back, which counts as success.
    if (!obj || !obj->Alive())
        return true;
    SceneObject& object = obj->Object();
    if (obj->recycled) {
        Log::Error("Object already was recycled ({})", object.Path());
        return false;
    }
    // The index alone proves nothing, as an object of another pool may carry the same one.
    if (obj->node >= spawnedEntries.size() || spawnedEntries[obj->node].object.Get() != obj)
        throw std::logic_error(fmt::format("\"{}\" is not from the pool of {}", object.Path(), prefab->Name()));

    // Marked before the hooks run, so that a second Despawn from one of them is refused.
    obj->recycled = true;
    spawnedEntries[obj->node].object = nullptr;
    object.SetActive(false);
    if (rootTransform)
        object.SetParent(rootTransform.Get());
    // Only now, so that a spawn from one of its disable hooks gets another object.
    poolStorage.emplace_back(obj);
    return true;
}

void PoolContainer::DespawnAll() {
    for (PoolBehaviour& spawned : GetSpawnedEnumerable())
        Despawn(&spawned);
}

void PoolContainer::EnsureCapacity(int minCapacity) {
    // Counts active objects too: for 10, with 3 free and 4 active, 3 are built.
    for (int missing = minCapacity - RecycleCount() - ActiveCount(); missing > 0; --missing) {
        PoolBehaviour& spare = Instantiate();
        spare.recycled = true;
        spare.Object().SetActive(false);
        if (rootTransform)
            spare.Object().SetParent(rootTransform.Get(), SceneObject::Keep::LocalPlacement);
        spare.Object().SetLocalScale(cachedLocalScale);
        poolStorage.emplace_back(spare);
    }
}

void PoolContainer::ReduceCapacity(int minCapacity) {
    constexpr float Grace = 0.5f;
    for (int surplus = RecycleCount() - std::max(minCapacity, 0); surplus > 0; --surplus) {
        // Not null here: the surplus counts live free objects, and TakeFree skips the dead ones.
        TakeFree()->Object().Destroy(Grace);
        --population;
    }
}

void PoolContainer::Destroy() {
    // First, because ReduceCapacity reaches just the free objects.
    DespawnAll();
    ReduceCapacity(0);
}

int PoolContainer::RecycleCount() const {
    return int(std::ranges::count_if(poolStorage, [](const auto& object) { return bool(object); }));
}

int PoolContainer::ActiveCount() const {
    return int(std::ranges::count_if(spawnedEntries, [](const Entry& entry) { return bool(entry.object); }));
}

PoolBehaviour& PoolContainer::Instantiate() {
    SceneObject& object = prefab->Build(rootTransform.Get());
    cachedLocalScale = object.LocalScale();
    auto& behaviour = object.GetOrAdd<PoolBehaviour>();

    // Room for every object to be free, and for as many gaps as objects: the lists then never grow in play.
    if (++population > poolStorage.capacity()) {
        // Object 1 asks for room for 2 and 4; if that is all it gets, object 3 asks for 6 and 12.
        poolStorage.reserve(2 * population);
        spawnedEntries.reserve(4 * population);
    }
    object.SetActive(true);
    return behaviour;
}

PoolBehaviour* PoolContainer::TakeFree() {
    while (!poolStorage.empty()) {
        PoolBehaviour* top = poolStorage.back().Get();
        poolStorage.pop_back();
        if (top)
            return top;
        --population;
    }
    return nullptr;
}

void PoolContainer::Enlist(PoolBehaviour& spawned) {
    // At least half of the entries are gaps by then, since the object being listed is itself one
    // of the population.
    if (spawnedEntries.size() >= 2 * population)
        CloseGaps();
    spawned.node = spawnedEntries.size();
    spawnedEntries.push_back({spawned, ++totalSpawnCall});
}

void PoolContainer::CloseGaps() {
    std::erase_if(spawnedEntries, [](const Entry& entry) { return !entry.object; });
    // Despawn looks an object up by node, so each index must follow its entry.
    for (std::size_t i = 0; i < spawnedEntries.size(); ++i)
        spawnedEntries[i].object->node = i;
}

} // namespace Brantle::Common
