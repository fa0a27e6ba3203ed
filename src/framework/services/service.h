// Plain services: objects that are made on first use and last for the whole run.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/core/per_run.h"
#include "framework/namespaces.h"

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Brantle::Common {

class IService {
public:
    virtual ~IService() = default;
    virtual void OnAwake() = 0;
};

class ServiceCreator {
public:
    /// A service keeps its constructor from everyone else, and names this class as its friend.
    template <class T>
    static std::unique_ptr<T> CreateService() {
        if constexpr (std::is_default_constructible_v<T> || !requires { new T; }) {
            throw std::logic_error("Non-Public Constructor() not found! in " + FullTypeName(typeid(T)));
        } else {
            std::unique_ptr<T> service(new T);
            Log::Info("[Service] OnAwake service name {}", FullTypeName(typeid(T)));
            static_cast<IService&>(*service).OnAwake();
            return service;
        }
    }
};

/// The one T, for a class that does not derive from `Service`.
template <class T>
class ServiceProperty {
public:
    /// T's own `OnAwake` must not ask for it: the instance is only registered afterwards.
    static T& Instance() {
        const std::scoped_lock lock(mLock);
        if (!*mInstance)
            mInstance = ServiceCreator::CreateService<T>();
        return **mInstance;
    }

    /// Destroys the instance. The next use makes a new one.
    static void Dispose() { mInstance->reset(); }

private:
    static inline PerRun<std::unique_ptr<T>> mInstance;
    static inline std::recursive_mutex mLock;
};

template <class T>
class Service : public IService, public Tracked {
public:
    static T& Instance() { return ServiceProperty<T>::Instance(); }

    virtual void Dispose() { ServiceProperty<T>::Dispose(); }
    virtual void Preload() {}
};

} // namespace Brantle::Common
