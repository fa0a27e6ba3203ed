// A player who only shops: on a save that outlasts it, it goes from the home page to a shop, the market, the chests,
// the spin, the calendar, the quests or the hangar, and taps there at random, again and again. A journal of the save
// beside it has a line for each commit, written before the commit reaches the disk.
#pragma once

#include <cstdint>
#include <string>

struct ShopperOptions {
    /// The data folder, which keeps the save from one run to the next. A new one starts rich.
    std::string folder;
    /// Where the lines of `Ledger` are added: the first is what the game loaded, then one for each commit.
    std::string journal;
    std::uint64_t seed = 1;
    /// The calendar's ticks at the start; 0 for a fixed Wednesday.
    std::int64_t ticks = 0;
    float minutes = 10;
};

/// Throws a Failure on a logged error. Returns the number of taps.
int PlayShopper(const ShopperOptions& options);
