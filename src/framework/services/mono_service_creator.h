// Find-or-create for component services that do not derive from `MonoService`.
#pragma once

#include "engine/scene/scene.h"
#include "framework/services/service.h"

#include <span>

namespace Brantle::Common {

/// A service says where its object lives with a static member `ServicePath` of this type.
struct MonoServicePath {
    std::string PathInHierarchy;
};

class MonoServiceCreator {
public:
    /// While set, nothing is kept across scenes, and disposal destroys at once.
    static inline PerRun<bool> IsUnitTestMode;

    template <class T>
    static T& CreateMonoServiceSingleton() {
        T* service = Scene::Find<T>();
        if (service)
            return *service;
        if constexpr (requires { T::ServicePath; })
            service = &CreateComponentOnSceneObject<T>(T::ServicePath.PathInHierarchy, true);
        else
            service = &CreateHost(TypeName(typeid(T)), true).template Add<T>();
        static_cast<IService*>(service)->OnAwake();
        return *service;
    }

    template <class T>
    static T& CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
        SceneObject* host = FindSceneObject(path, true, dontDestroy);
        return (host ? *host : CreateHost("Singleton of " + TypeName(typeid(T)), dontDestroy)).template Add<T>();
    }

    /// Follows a path of names such as "A/B". With `build` it creates the objects that are missing.
    static SceneObject* FindSceneObject(std::string_view path, bool build, bool dontDestroy);
    static SceneObject* FindSceneObject(SceneObject* root, std::span<const std::string> subPath, int index, bool build,
                                        bool dontDestroy);

private:
    static SceneObject& CreateHost(std::string name, bool dontDestroy);
};

template <class T>
class MonoServiceProperty {
public:
    static T& Instance() {
        if (!mInstance)
            mInstance = MonoServiceCreator::CreateMonoServiceSingleton<T>();
        return *mInstance;
    }

    static void Dispose() {
        const Handle<T> service = std::exchange(mInstance, nullptr);
        if (service && MonoServiceCreator::IsUnitTestMode)
            service->Object().DestroyImmediate();
        else if (service)
            service->Object().Destroy();
    }

private:
    static inline Handle<T> mInstance;
};

} // namespace Brantle::Common
