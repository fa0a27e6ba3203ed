// The event bus. It lasts for the whole run, across scenes; a listener stays until it is removed or its owner ends.
//
//     EventDispatcher::AddListener<GameEvent::OnRevive>(this, &Aircraft::Revive);
//     EventDispatcher::Dispatch<GameEvent::OnRevive>();
//     EventDispatcher::Dispatch(GameEvent::OnStartGame{item, ship, drone});
//
// A listener takes the payload or nothing. Only a method can be removed: other functions have no identity.
#pragma once

#include "framework/events/event_store.h"

namespace Brantle::Common {

class EventDispatcher {
public:
    template <class T, class Owner, class Function>
    static void AddListener(Owner* owner, Function function, bool showDebugLog = false) {
        GenericEventObject::Instance().AddListener<T>({owner, std::move(function)}, showDebugLog);
    }

    template <class T, class Owner, class Method>
    static void RemoveListener(Owner* owner, Method method, bool showDebugLog = false) {
        static_assert(std::is_member_function_pointer_v<Method>);
        GenericEventObject::Instance().RemoveListener<T>({owner, method}, showDebugLog);
    }

    template <class T>
    static std::enable_if_t<std::is_aggregate_v<T> && std::is_class_v<T>> Dispatch(const T& payload = {},
                                                                                   bool showDebugLog = false) {
        GenericEventObject::Instance().Dispatch(payload, showDebugLog);
    }

    // Events that are named by a string or by a number.

    static void AddListener(const std::string& key, Delegate<std::any> listener, bool showDebugLog = false) {
        StringEventObject::Instance().AddListener(key, std::move(listener), showDebugLog);
    }
    static void RemoveListener(const std::string& key, const Delegate<std::any>& listener, bool showDebugLog = false) {
        StringEventObject::Instance().RemoveListener(key, listener, showDebugLog);
    }
    static void Dispatch(const std::string& key, const std::any& value = {}, bool showDebugLog = false) {
        StringEventObject::Instance().Dispatch(key, value, showDebugLog);
    }

    static void AddListener(int key, Delegate<std::any> listener, bool showDebugLog = false) {
        IntEventObject::Instance().AddListener(key, std::move(listener), showDebugLog);
    }
    static void RemoveListener(int key, const Delegate<std::any>& listener, bool showDebugLog = false) {
        IntEventObject::Instance().RemoveListener(key, listener, showDebugLog);
    }
    static void Dispatch(int key, const std::any& value = {}, bool showDebugLog = false) {
        IntEventObject::Instance().Dispatch(key, value, showDebugLog);
    }
};

} // namespace Brantle::Common
