// A component of which the scene holds exactly one, placed there by the scene's recipe.
#pragma once

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/scene/scene.h"
#include "framework/namespaces.h"

namespace Brantle::Common {

template <class T, class Base = Component>
class Singleton : public Base {
public:
    /// Logs an error and is empty when the scene has none.
    static Handle<T> Instance() {
        if (!instance)
            instance = Scene::Find<T>();
        if (!instance)
            Log::Error("Class {} must be add to scene before run!", FullTypeName(typeid(T)));
        return instance;
    }

    virtual void Preload() {}

protected:
    virtual void OnAwake() = 0;

    // A singleton that was found before it woke is registered already, but still has to set itself up.
    void Wake() override {
        if (!instance || instance.Get() == this) {
            instance = static_cast<T*>(this);
            OnAwake();
        } else {
            Log::Info("Duplicate instance of object");
            this->Object().Destroy();
        }
    }

    // Whichever component of the type goes, even a duplicate, the next access looks the scene over again.
    void OnDestroy() override {
        instance = nullptr;
        Base::OnDestroy();
    }

private:
    // A handle empties itself with its scene, and so needs no reset between runs.
    static inline Handle<T> instance;
};

} // namespace Brantle::Common
