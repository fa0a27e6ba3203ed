// The listeners of one event on the bus.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/log.h"

#include <vector>

namespace Brantle::Common {

/// Listeners are called in the order of their slots, and a new one takes the slot that was vacated last. During a
/// dispatch, one that is added waits for the next, one that is removed is not called, and one that throws is logged.
template <class Payload>
class ListenerTable {
public:
    using Listener = Delegate<Payload>;

    /// Adding the same method of the same owner again changes nothing.
    void Add(Listener listener) {
        for (const Slot& slot : slots)
            if (slot.listener.SameAs(listener))
                return;
        VacateIf([](const Listener& held) { return !held; });
        Slot filled{std::move(listener), ++additions};
        if (vacant.empty()) {
            slots.push_back(std::move(filled));
        } else {
            slots[vacant.back()] = std::move(filled);
            vacant.pop_back();
        }
    }

    void Remove(const Listener& listener) {
        VacateIf([&](const Listener& held) { return held.SameAs(listener); });
    }

    void Dispatch(const Payload& payload) {
        const std::uint64_t newest = additions;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].addition <= newest)
                Guarded("A listener", [&] { slots[i].listener(payload); });
    }

private:
    struct Slot {
        Listener listener;
        /// Which addition filled it, counting from 1; 0 while it is vacant.
        std::uint64_t addition = 0;
    };

    template <class Predicate>
    void VacateIf(Predicate matches) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].addition != 0 && matches(slots[i].listener)) {
                slots[i] = {};
                vacant.push_back(i);
            }
        }
    }

    std::vector<Slot> slots;
    std::vector<std::size_t> vacant;
    std::uint64_t additions = 0;
};

} // namespace Brantle::Common
