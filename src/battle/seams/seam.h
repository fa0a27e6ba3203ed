// The battle can't include the floors above it. It declares what it needs of them as a few interfaces, and whichever
// component implements one offers itself here for as long as it lives.
#pragma once

#include "engine/scene/component.h"

template <class Interface>
class Seam {
public:
    /// Throws when the scene has none.
    static Interface& Current() {
        if (!Exists())
            ThrowEmptyHandle(typeid(Interface*));
        return *implementation;
    }
    static bool Exists() { return bool(provider); }

protected:
    ~Seam() = default;

    /// To be called from `OnAttach`, so that it is there before anything in the scene wakes.
    template <class Self>
    static void Offer(Self* self) {
        provider = self;
        implementation = self;
    }

private:
    static inline Handle<Component> provider;
    static inline Interface* implementation = nullptr;
};
