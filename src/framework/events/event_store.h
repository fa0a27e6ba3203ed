// The stores behind `EventDispatcher`: one keyed by the payload's type, one by a string and one by a number.
#pragma once

#include "framework/events/listener_table.h"
#include "framework/services/service.h"

#include <any>
#include <map>
#include <typeindex>

namespace Brantle::Common {

/// How a store signs its log lines.
struct EventLogStyle {
    const char* changeTag = "";
    const char* missTag = "";
    bool logsEveryRegistration = false;
};

/// A dispatched value as the log shows it: text and numbers as they are, anything else by its type.
std::string EventText(const std::any& value);

/// Each key has one type of payload.
template <class Key>
class EventStore {
protected:
    explicit EventStore(EventLogStyle style) : style(style) {}

    template <class Payload>
    void Add(const Key& key, Delegate<Payload> listener, bool showDebugLog) {
        if (showDebugLog || style.logsEveryRegistration)
            Log::Info("[{}] Register Key: {}", style.changeTag, KeyText<Payload>(key));
        if (!observerDictionary.contains(key))
            observerDictionary[key] = std::make_shared<ListenerTable<Payload>>();
        Table<Payload>(key)->Add(std::move(listener));
    }

    // The key of a listener is the listener itself, its function and its target, so two never stand for each other.
    template <class Payload>
    void RemoveByHashCode(const Key& key, const Delegate<Payload>& listener, bool showDebugLog) {
        if (showDebugLog)
            Log::Info("[{}] UnRegister Key: {}", style.changeTag, KeyText<Payload>(key));
        if (const auto table = Table<Payload>(key))
            table->Remove(listener);
    }

    template <class Payload>
    void Send(const Key& key, const Payload& payload, bool showDebugLog) {
        if (const auto table = Table<Payload>(key))
            table->Dispatch(payload);
        else if (showDebugLog)
            Log::Info("[{}] No dispatch to send: (key:{}, action:{})", style.missTag,
                      KeyText<Payload>(key, FullTypeName), EventText(payload));
    }

private:
    // Shared, because a listener may dispose of the store.
    template <class Payload>
    std::shared_ptr<ListenerTable<Payload>> Table(const Key& key) const {
        const auto found = observerDictionary.find(key);
        if (found == observerDictionary.end())
            return nullptr;
        return std::static_pointer_cast<ListenerTable<Payload>>(found->second);
    }

    template <class Payload>
    static std::string KeyText(const Key& key, std::string (*nameOf)(const std::type_info&) = TypeName) {
        if constexpr (std::is_same_v<Key, std::type_index>)
            return nameOf(typeid(Payload));
        else
            return EventText(key);
    }

    EventLogStyle style;
    std::map<Key, std::shared_ptr<void>> observerDictionary;
};

class GenericEventObject : public Service<GenericEventObject>, EventStore<std::type_index> {
public:
    void OnAwake() override {}

    template <class T>
    void AddListener(Delegate<T> listener, bool showDebugLog) {
        Add(typeid(T), std::move(listener), showDebugLog);
    }
    template <class T>
    void RemoveListener(const Delegate<T>& listener, bool showDebugLog) {
        RemoveByHashCode(typeid(T), listener, showDebugLog);
    }
    template <class T>
    void Dispatch(const T& payload, bool showDebugLog) {
        Send(typeid(T), payload, showDebugLog);
    }

private:
    friend ServiceCreator;
    GenericEventObject() : EventStore({"EVENT-BUS", "EVENT-BUST"}) {}
};

/// A store whose events carry any value, or none.
template <class Key>
class KeyedEventStore : public EventStore<Key> {
public:
    void AddListener(const Key& key, Delegate<std::any> listener, bool showDebugLog) {
        this->Add(key, std::move(listener), showDebugLog);
    }
    void RemoveListener(const Key& key, const Delegate<std::any>& listener, bool showDebugLog) {
        this->RemoveByHashCode(key, listener, showDebugLog);
    }
    void Dispatch(const Key& key, const std::any& value, bool showDebugLog) { this->Send(key, value, showDebugLog); }

protected:
    using EventStore<Key>::EventStore;
};

class StringEventObject : public Service<StringEventObject>, public KeyedEventStore<std::string> {
public:
    void OnAwake() override {}

private:
    friend ServiceCreator;
    StringEventObject() : KeyedEventStore({"EVENT-BUST-STRING", "EVENT-BUST-STRING", true}) {}
};

class IntEventObject : public Service<IntEventObject>, public KeyedEventStore<int> {
public:
    void OnAwake() override {}

private:
    friend ServiceCreator;
    IntEventObject() : KeyedEventStore({"EVENT-BUS-INT", "EVENT-BUST-INT"}) {}
};

} // namespace Brantle::Common
