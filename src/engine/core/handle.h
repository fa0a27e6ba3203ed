// References that may outlive what they refer to. Whatever is kept across frames is kept as a `Handle`.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

/// The base of everything that a handle can refer to, and so of everything that can own a listener or a tween.
/// A copy is a new identity. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

    bool Alive() const { return generation != nullptr; }

protected:
    ~Tracked() { Expire(); }

    /// Empties every handle now, ahead of the destructor.
    void Expire();

private:
    template <class>
    friend class Handle;

    // Counters are recycled but never freed, so a handle can always ask its counter whether it has moved on.
    std::uint64_t* generation = nullptr;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// Reads as empty once its target is destroyed. Using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* pointer) {
        if (pointer && pointer->Alive()) {
            target = pointer;
            counter = static_cast<const Tracked*>(pointer)->generation;
            generation = *counter;
        }
    }

    template <std::derived_from<T> U>
    Handle(U& object) : Handle(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
            : target(other.Get()), counter(other.counter), generation(other.generation) {}

        /// Null when empty.
        T* Get() const {
            return counter && *counter == generation ? target : nullptr;
        }
        explicit operator bool() const {
            return Get() != nullptr;
        }

        T* operator->() const {
            if (T* pointer = Get())
                return pointer;
            ThrowEmptyHandle(typeid(T*));
        }
        T& operator*() const {
            return *operator->();
        }

        bool operator==(const Handle& other) const {
            return Get() == other.Get();
        }

    private:
        template <class>
        friend class Handle;

        T* target = nullptr;
        const std::uint64_t* counter = nullptr;
        std::uint64_t generation = 0;
};

template <class T>
Handle(T*) -> Handle<T>;
