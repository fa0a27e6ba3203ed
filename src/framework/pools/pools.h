// A registry of pools, one for each template.
#pragma once

#include "framework/pools/pool_container.h"

#include <list>
#include <unordered_map>

namespace Brantle::Common {

/// A `root` or `parent` also becomes the home of the template's free objects, if this is the template's first use.
class Pools {
public:
    /// In the order of their creation. One may be added during a walk.
    using Containers = std::list<std::unique_ptr<PoolContainer>>;

    explicit Pools(SceneObject* defaultRoot = nullptr) : defaulRootTransform(defaultRoot) {}
    void SetDefaultRoot(SceneObject& root) { defaulRootTransform = root; }

    /// A registry without a root, for the whole run.
    static Pools& Default();
    static PoolContainer& DefaultContainer(const TemplateRef& prefab, SceneObject* root = nullptr);

    /// Throws without a template.
    PoolContainer& GetPoolContainer(const TemplateRef& prefab, SceneObject* root = nullptr);
    const Containers& GetContainer() const { return containers; }

    void EnsureCapacity(const TemplateRef& prefab, SceneObject* root, int minCapacity);
    void ReduceCapacity(const TemplateRef& prefab, SceneObject* root, int minCapacity);

    PoolBehaviour& Spawn(const TemplateRef& prefab, SceneObject* parent = nullptr);
    PoolBehaviour& Spawn(const TemplateRef& prefab, Vec2 position, SceneObject* root = nullptr);
    PoolBehaviour& Spawn(const TemplateRef& prefab, float rotation, SceneObject* root = nullptr);
    PoolBehaviour& Spawn(const TemplateRef& prefab, Vec2 position, float rotation, SceneObject* root = nullptr);
    /// Another object from the template that built `model`. It stays under its container's root.
    PoolBehaviour& Spawn(const SceneObject& model, SceneObject* root = nullptr);

    /// Returns an object to whichever pool it came from.
    static void Despawn(SceneObject& object);
    void DespawnAll();
    /// Empties every container; they stay registered.
    void Destroy();

    /// Of a template without a container.
    static constexpr SpawnedView emptyPoolBehaviours{};
    /// The live view of the template's container, or `emptyPoolBehaviours`.
    SpawnedView GetSpawnedEnumerable(const TemplateRef& prefab) const;
    /// These two replace the content of `list`, and return it.
    std::vector<PoolBehaviour*>& GetSpawnedAsList(const TemplateRef& prefab, std::vector<PoolBehaviour*>& list) const;
    std::vector<PoolBehaviour*>& GetAllSpawnedAsList(std::vector<PoolBehaviour*>& list) const;

private:
    Containers containers;
    std::unordered_map<const Template*, PoolContainer*> byTemplate;
    Handle<SceneObject> defaulRootTransform;
};

} // namespace Brantle::Common
