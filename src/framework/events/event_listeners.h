// Components that tie one subscription on the bus to the state of their object.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/event_dispatcher.h"

namespace Brantle::Common {

class EventListenerBase : public Component {
public:
    /// Subscribes at once. An earlier subscription stays on the bus, but is no longer switched from here.
    template <class T, class Owner, class Method>
    void SetListener(Owner* owner, Method method) {
        subscribeCaller = Delegate<bool>(owner, [owner, method](bool subscribe) {
            if (subscribe)
                EventDispatcher::AddListener<T>(owner, method);
            else
                EventDispatcher::RemoveListener<T>(owner, method);
        });
        subscribeCaller(true);
    }

protected:
    Delegate<bool> subscribeCaller;
};

class EvenDisableListener : public EventListenerBase {
protected:
    void OnEnable() override { subscribeCaller(true); }
    void OnDisable() override { subscribeCaller(false); }
};

class EventDestroyListener : public EventListenerBase {
public:
    /// Ends the subscription ahead of its owner.
    void Destroy() { subscribeCaller(false); }

protected:
    void Wake() override { subscribeCaller(true); }
};

class ComponentExtension {
public:
    template <class T, std::derived_from<Component> Owner, class Method>
    static void BindUntilDisable(Owner* component, Method method) {
        GetOrAddComponent<EvenDisableListener>(*component).template SetListener<T>(component, method);
    }

    template <class T, std::derived_from<Component> Owner, class Method>
    static void BindUntilDestroy(Owner* component, Method method) {
        GetOrAddComponent<EventDestroyListener>(*component).template SetListener<T>(component, method);
    }

    template <class Listener>
    static Listener& GetOrAddComponent(const Component& beside) {
        return beside.Object().GetOrAdd<Listener>();
    }
};

} // namespace Brantle::Common
