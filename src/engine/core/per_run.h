// Static state that lasts for one run of the game. Tests and tools start the game many times in one process, and each
// start must find what a new process would: every mutable static is therefore a `PerRun`.
#pragma once

#include <optional>
#include <type_traits>

class PerRunBase {
public:
    PerRunBase(const PerRunBase&) = delete;

    /// Destroys every value, the last made first. Called when a run ends.
    static void ResetAll();

protected:
    constexpr PerRunBase() = default;
    ~PerRunBase() = default;

    void Enlist();

private:
    virtual void Reset() = 0;

    PerRunBase* older = nullptr;
};

/// Made on first use. Reads like a pointer, and a plain value also like itself:
///     static inline PerRun<int> MoveMode{1};
template <class T>
class PerRun final : public PerRunBase {
public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(T initial) requires std::is_scalar_v<T> : initial(initial) {}

    T& operator*() {
        if (!value) [[unlikely]]
            Make();
        return *value;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }

    template <class U>
    PerRun& operator=(U&& other) {
        **this = std::forward<U>(other);
        return *this;
    }

private:
    void Make() {
        if constexpr (std::is_scalar_v<T>)
            value.emplace(initial);
        else
            value.emplace();
        Enlist();
    }
    void Reset() override { value.reset(); }

    std::optional<T> value;
    std::conditional_t<std::is_scalar_v<T>, T, bool> initial{};
};
