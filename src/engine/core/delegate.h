// A callback with an owner: it falls silent when the owner is destroyed.
#pragma once

#include "engine/core/handle.h"

#include <array>
#include <cstring>
#include <functional>
#include <utility>

/// Made from an owner and one of its methods, or from an owner and any function. Either may leave out the arguments.
///     Delegate<int> onGold{this, &Counter::Refresh};
///     Delegate<> done{this, [this] { ++finished; }};
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <std::derived_from<Tracked> Owner, class Function>
    Delegate(Owner* target, Function function) : owner(target) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof method);
            std::memcpy(method.data(), &function, sizeof function);
            Bind(std::bind_front(function, target));
        } else {
            Bind(std::move(function));
        }
    }

    explicit operator bool() const { return bool(owner); }

    /// Does nothing when empty. The callback may replace or destroy this delegate.
    void operator()(Args... args) const {
        if (owner)
            std::function{call}(args...);
    }

    /// Empties this delegate, then runs what it held.
    void RunOnce(Args... args) { std::exchange(*this, {}).RunInPlace(args...); }

    /// Spares the copy, for a caller that keeps this delegate unchanged until it returns.
    void RunInPlace(Args... args) const {
        if (owner)
            call(args...);
    }

    bool OwnedBy(const Tracked* candidate) const { return owner.Get() == candidate; }

    /// True for the same method of the same owner. Other functions have no identity and match nothing.
    bool SameAs(const Delegate& other) const {
        return method != Method{} && method == other.method && owner && owner == other.owner;
    }

private:
    using Method = std::array<std::uintptr_t, 2>;

    template <class Function>
    void Bind(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            call = std::move(function);
        else
            call = [function = std::move(function)](Args...) mutable { function(); };
    }

    Handle<const Tracked> owner;
    Method method{};
    std::function<void(Args...)> call;
};
