/*
 * Gives each live object a counter to itself. Expiring raises the counter, so handles that
 * remember the old number read as empty, and then frees it for a later object.
 */
#include "engine/core/handle.h"

#include "engine/core/names.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct Counters {
    // A deque, because growing at its end leaves the addresses of existing counters valid.
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

// Never destroyed, because objects with static storage still use it while the process exits.
Counters& TheCounters() {
    static Counters& counters = *new Counters;
    return counters;
}

} // namespace

Tracked::Tracked() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) {
        generation = &counters.all.emplace_back(0);
    } else {
        // Keeps its number: starting again from 0 could revive handles to an earlier owner.
        generation = counters.unused.back();
        counters.unused.pop_back();
    }
}

void Tracked::Expire() {
    if (!generation)
        return;
    ++*generation;
    TheCounters().unused.push_back(std::exchange(generation, nullptr));
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty handle: " + FullTypeName(pointerType));
}
