// The pool of one template's objects. Once it is warm, spawning and despawning allocate nothing, and take constant time
// for an object that stays under the pool's root.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/namespaces.h"

#include <iterator>

namespace Brantle::Common {

class PoolContainer;

/// On every pooled object, so that anyone can return it without knowing where it came from.
class PoolBehaviour final : public Component {
public:
    /// Null until the first spawn.
    PoolContainer* GetPoolContainer() const { return container.Get(); }
    void SetPoolContainer(PoolContainer* value);

    /// Does nothing without a container.
    void Despawn();

    /// Keeps the placement in the world.
    PoolBehaviour& ParentTransform(SceneObject& parent);
    PoolBehaviour& LocalPosition(Vec2 position);

    /// Short for the same on `Object()`.
    template <class T>
    T& Get() const {
        return Object().Get<T>();
    }

private:
    friend class PoolContainer;

    Handle<PoolContainer> container;
    bool recycled = false;
    /// Its place among the container's active objects, while it is one.
    std::size_t node = 0;
};

/// A live view of a container's active objects, in spawn order. A walk may spawn and despawn freely: it skips what has
/// left, and ends before what was spawned after it began.
class SpawnedView {
public:
    class Iterator {
    public:
        explicit Iterator(const PoolContainer* container);

        PoolBehaviour& operator*() const { return *current; }
        Iterator& operator++();
        bool operator==(std::default_sentinel_t) const { return !current; }

    private:
        const PoolContainer* container = nullptr;
        PoolBehaviour* current = nullptr;
        std::size_t next = 0;
        std::int64_t visitedSpawn = 0, lastSpawn = 0;
    };

    /// Empty without a container.
    constexpr explicit SpawnedView(const PoolContainer* container = nullptr) : container(container) {}

    Iterator begin() const { return Iterator(container); }
    std::default_sentinel_t end() const { return {}; }

private:
    const PoolContainer* container = nullptr;
};

class PoolContainer : public Tracked {
public:
    /// Logs an error and returns null without a template.
    static std::unique_ptr<PoolContainer> CreatePool(TemplateRef prefab, SceneObject* itemsRoot = nullptr);

    PoolContainer(const PoolContainer&) = delete;

    /// Reuses the object that was despawned last. Only its scale is reset, and a position or rotation is set after it
    /// has been enabled.
    PoolBehaviour& Spawn(SceneObject* parent = nullptr);
    PoolBehaviour& Spawn(Vec2 position, SceneObject* parent = nullptr);
    PoolBehaviour& Spawn(float rotation, SceneObject* parent = nullptr);
    PoolBehaviour& Spawn(Vec2 position, float rotation, SceneObject* parent = nullptr);

    /// Logs an error and returns false for an object that is free already. Throws for one of another pool.
    bool Despawn(PoolBehaviour* obj);
    void DespawnAll();

    /// Builds objects in advance, until there are this many, free or active.
    void EnsureCapacity(int minCapacity);
    /// Lets go of free objects until this many are left. They are destroyed half a second later.
    void ReduceCapacity(int minCapacity);
    void Destroy();

    /// These two count one by one, because an object can be destroyed behind the pool's back.
    int RecycleCount() const;
    int ActiveCount() const;
    int GetTotalSpawnCall() const { return int(totalSpawnCall); }
    /// Not counting the objects that were built in advance.
    int GetTotalInstantiateCall() const { return totalInstantiateCall; }
    SpawnedView GetSpawnedEnumerable() const { return SpawnedView(this); }

private:
    friend class SpawnedView::Iterator;

    struct Entry {
        /// Empty once the object has left.
        Handle<PoolBehaviour> object;
        /// Which spawn this was, counting from 1.
        std::int64_t spawn = 0;
    };

    PoolContainer(TemplateRef prefab, SceneObject* root) : prefab(std::move(prefab)), rootTransform(root) {}

    PoolBehaviour& Instantiate();
    PoolBehaviour* TakeFree();
    void Enlist(PoolBehaviour& spawned);
    void CloseGaps();

    TemplateRef prefab;
    Handle<SceneObject> rootTransform;
    Vec2 cachedLocalScale{1, 1};
    std::vector<Handle<PoolBehaviour>> poolStorage;
    std::vector<Entry> spawnedEntries;
    std::size_t population = 0;
    std::int64_t totalSpawnCall = 0;
    int totalInstantiateCall = 0;
};

} // namespace Brantle::Common
