// The flight paths and formations that levels share and refer to by name.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/core/archive.h"

#include <memory>

struct PathLibrary {
    struct Entry {
        std::string Name;
        std::vector<Vec2> Points;
        void Fields(Archive& archive);
    };

    std::vector<Entry> Paths;

    static std::shared_ptr<const PathLibrary> Instance();
    /// -1 when no path has this name.
    int IndexOf(std::string_view name) const;
    void Fields(Archive& archive) { archive("Paths", Paths); }
};

/// Some paths of the library, written as a list of their names.
struct PathIndexes {
    std::vector<int> Indexes;
};
void Transfer(Archive& archive, PathIndexes& paths);

/// The grid drawn as text, top row first. A letter puts its cell in the group of that letter, and a dot leaves it
/// empty.
struct Formation {
    std::vector<std::string> Rows;

    /// In reading order.
    std::vector<Cell> CellsOf(char group) const;
};

/// Written as its rows, or as the name of one in the library.
void Transfer(Archive& archive, Formation& formation);
