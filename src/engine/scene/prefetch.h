// Thousands of components lie scattered over more memory than the processor's cache holds. A pass over them is faster
// when it asks for each a little before it gets there.
#pragma once

#include "engine/scene/component.h"

/// Call at each `index` of a walk over a list of pointers to components, which may have gaps.
template <class List>
[[gnu::always_inline]] inline void PrefetchAhead(const List& components, std::size_t index) {
    constexpr std::size_t Lead = 8, CacheLine = 64;
    if (index + 2 * Lead >= components.size())
        return;
    // The component first, because only it knows where its object is.
    if (const auto* far = reinterpret_cast<const char*>(components[index + 2 * Lead]))
        for (std::size_t offset = 0; offset < sizeof(Component) + CacheLine; offset += CacheLine)
            __builtin_prefetch(far + offset);
    if (const Component* near = components[index + Lead])
        for (std::size_t offset = CacheLine; offset < sizeof(SceneObject); offset += CacheLine)
            __builtin_prefetch(reinterpret_cast<const char*>(&near->Object()) + offset);
}
