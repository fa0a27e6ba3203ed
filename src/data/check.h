// Checks the authored tables against the limits that the game relies on, and against each other.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

#include <fmt/core.h>

struct TableFault {
    /// Such as "assets/data/CardData.json".
    std::string File;
    std::string Message;
};

/// Loads every table and returns all that is wrong with them.
std::vector<TableFault> CheckTables();

/// What a table's `Check` reports to.
class TableCheck {
public:
    /// Loads the table and runs its `Check`. One that does not load is a fault too.
    template <class T>
    void Run() {
        RunOn(T::Path, [this] { T::Instance()->Check(*this); });
    }
    /// The same for any other data file.
    void RunOn(std::string_view path, const std::function<void()>& check);

    /// Returns `holds`, so that checks which depend on this one can be left out.
    template <class... Args>
    bool Expect(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds)
            faults.push_back({file, fmt::format(fault, std::forward<Args>(args)...)});
        return holds;
    }

    template <class List>
    bool ExpectRows(std::string_view name, const List& list, int rows) {
        return Expect(int(list.size()) == rows, "{} has {} rows, not {}", name, list.size(), rows);
    }

    /// The picture exists, unless the path is empty.
    void ExpectSprite(const SpritePath& path);
    /// Granting this gives the player something: the kind grants, `extendId` names one of it, `number` is above 0.
    void ExpectReward(std::string_view where, AllRewardType type, int extendId, int number);

    const std::vector<TableFault>& Faults() const { return faults; }

private:
    std::string file;
    std::vector<TableFault> faults;
};
