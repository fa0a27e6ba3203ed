// Services that are components, found or created on first use.
#pragma once

#include "engine/scene/scene.h"
#include "framework/services/service.h"

namespace Brantle::Common {

enum class ServiceLife { Run, Scene };

template <class T, ServiceLife Life>
class ComponentService : public Component, public IService {
public:
    static T& Instance() {
        if (!instance) {
            instance = Scene::Find<T>();
            if (instance)
                Log::Warning("Should not attach mono service {} on scene", TypeName(typeid(T)));
            else
                instance = Home().AddChild(TypeName(typeid(T))).template Add<T>();
        }
        return *instance;
    }

    virtual void Preload() {}

protected:
    // A service that was found before it woke is registered already, but still has to set itself up.
    void Wake() override {
        if (instance && instance.Get() != this) {
            Object().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        if (Life == ServiceLife::Run)
            Object().KeepAcrossScenes();
        Log::Info("[{}] OnAwake service name {}", Life == ServiceLife::Run ? "MonoService" : "MonoServiceDestroyOnLoad",
                  FullTypeName(typeid(T)));
        OnAwake();
    }

    // Whichever component of the type goes, even a duplicate, the next access looks the scene over again.
    void OnDestroy() override { instance = nullptr; }

private:
    // Not by way of the scene, where nothing wakes while it is being built.
    static SceneObject& Home() { return Life == ServiceLife::Run ? Scene::PersistentRoot() : Scene::Root(); }

    static inline Handle<T> instance;
};

/// Kept across scenes.
template <class T>
using MonoService = ComponentService<T, ServiceLife::Run>;

/// Ends with its scene.
template <class T>
using MonoServiceDestroyOnLoad = ComponentService<T, ServiceLife::Scene>;

} // namespace Brantle::Common
