// What the save says the player holds, read from the save itself: a journal of these, one for each commit, shows
// whether a payment was saved without its goods, or goods without their payment.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct Ledger {
    std::int64_t step = 0;
    /// The calendar's ticks when it was written.
    std::int64_t ticks = 0;
    std::string scene;
    /// The saved entries that this commit writes, by their plain names.
    std::set<std::string> changed;
    /// Balances with what a chest has put aside for them, start items, chests, candy, the levels, ranks and parts of
    /// each craft, and so on, by name.
    std::map<std::string, std::int64_t> counts;
    /// Each owned card, the equipped one too, as "row.level.experience".
    std::multiset<std::string> cards;

    std::string Line() const;
    static Ledger Parse(const std::string& line);
};

/// From the entries of the save as they stand in the running game, which a commit is about to write.
Ledger ReadLedger(const std::set<std::string, std::less<>>& changedKeys = {});

/// How one commit changed what the player holds.
struct LedgerChange {
    /// "gold -100", "chest1 +1", "card 3.0.0 +1" …
    std::vector<std::string> paid, gained;
    bool Empty() const { return paid.empty() && gained.empty(); }
    std::string Describe() const;
};

LedgerChange Compare(const Ledger& before, const Ledger& after);
