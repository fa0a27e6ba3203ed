// Random input on a fresh save: taps, drags, back keys, pauses, restarts and jumps of the date.
#pragma once

#include <cstdint>
#include <set>
#include <string>

struct MonkeyFigures {
    int actions = 0;
    /// Different screens that it has seen.
    int screens = 0;
    /// The pages that it has seen shown, by name.
    std::set<std::string> pages;
};

/// Throws a Failure on a logged error, a negative balance, or a screen that it can't leave. With `cleared` above 0 the
/// save starts past the tutorial with so many levels cleared.
MonkeyFigures PlayMonkey(std::uint64_t seed, float minutes, int cleared = 0);
