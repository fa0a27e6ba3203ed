// Decides when the fixed steps are due, whatever the display's refresh rate.
#pragma once

#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

class Pacer {
public:
    using Moment = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::nanoseconds Step{1'000'000'000 / Time::StepsPerSecond};
    /// After a longer stall the game slows down, rather than leap ahead of the player.
    static constexpr int MostStepsAtOnce = 4;

    explicit Pacer(Moment start) : next(start) {}

    Moment NextDue() const { return next; }

    /// How many steps to run now.
    int Take(Moment now) {
        if (now < next)
            return 0;
        const std::int64_t due = 1 + (now - next) / Step;
        next += due * Step;
        return int(std::min<std::int64_t>(due, MostStepsAtOnce));
    }

private:
    Moment next;
};
