// A list of listeners, called in the order in which they were added. Each ends with its owner.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/log.h"

#include <memory>
#include <vector>

/// Names one listener, for removing a function that has no identity of its own.
enum class ListenerId : std::uint64_t { None };

/// Listeners may do anything while the signal is raised: one that is added waits for the next time, one that is removed
/// is not called, and one that throws is logged and does not keep the others from hearing.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(Signal&&) noexcept = default;
    ~Signal() { Clear(); }

    /// Adding the same method of the same owner again changes nothing.
    ListenerId Add(Delegate<Args...> delegate) {
        if (!state)
            state = std::make_shared<State>();
        state->Sweep();
        for (const auto& listener : state->listeners)
            if (!listener->removed && listener->delegate.SameAs(delegate))
                return listener->id;
        const auto id = ListenerId(++state->lastId);
        state->listeners.push_back(std::make_unique<Listener>(Listener{std::move(delegate), id}));
        return id;
    }

    template <class Owner, class Function>
    ListenerId Add(Owner* owner, Function function) {
        return Add({owner, std::move(function)});
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        const Delegate<Args...> delegate(owner, method);
        RemoveIf([&](const Listener& listener) { return listener.delegate.SameAs(delegate); });
    }

    void Remove(ListenerId id) {
        RemoveIf([&](const Listener& listener) { return listener.id == id; });
    }

    void RemoveAll(const Tracked* owner) {
        RemoveIf([&](const Listener& listener) { return listener.delegate.OwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool Empty() const {
        if (state)
            for (const auto& listener : state->listeners)
                if (listener->Listening())
                    return false;
        return true;
    }

    void Raise(Args... args) { Dispatch(false, args...); }

    /// Raises the signal and removes each listener as it is called.
    void RaiseAndClear(Args... args) { Dispatch(true, args...); }

private:
    struct Listener {
        Delegate<Args...> delegate;
        ListenerId id = ListenerId::None;
        bool removed = false;

        bool Listening() const { return !removed && delegate; }
    };

    struct State {
        std::vector<std::unique_ptr<Listener>> listeners;
        std::uint64_t lastId = 0;
        int dispatches = 0;

        void Sweep() {
            if (dispatches == 0)
                std::erase_if(listeners, [](const auto& listener) { return !listener->Listening(); });
        }
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!state)
            return;
        for (const auto& listener : state->listeners)
            listener->removed |= matches(*listener);
        state->Sweep();
    }

    void Dispatch(bool once, Args&... args) {
        // Held here, because a listener may destroy the signal.
        const std::shared_ptr<State> held = state;
        if (!held)
            return;
        ++held->dispatches;
        for (std::size_t i = 0, count = held->listeners.size(); i < count; ++i) {
            Listener& listener = *held->listeners[i];
            if (listener.removed)
                continue;
            listener.removed = once;
            Guarded("A listener", [&] { listener.delegate.RunInPlace(args...); });
        }
        --held->dispatches;
        held->Sweep();
    }

    std::shared_ptr<State> state;
};
