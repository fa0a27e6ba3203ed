// Random input on a fresh save, or on one that has cleared some levels: taps, drags, back keys, pauses, restarts and
// jumps of the date.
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

/// Throws a Failure on a logged error, a negative balance, or a screen that it can't leave.
/// With `cleared` above 0 the tutorial is behind the player and the campaign cleared so far, which opens the side
/// modes. With `human` its autopilot, when it turns it on, flies as a person does.
MonkeyFigures PlayMonkey(std::uint64_t seed, float minutes, int cleared = 0, bool human = false);
