/*
 * Reads paths and formations, and turns the names that levels use into indexes or rows. A
 * formation drawn in place and one from the library both pass through `Drawing`, so the grid's
 * shape is checked in one spot. Paths are referred to by position, so reordering the library
 * changes their indexes.
 */
#include "data/levels/libraries.h"

#include "engine/assets/assets.h"

#include <fmt/core.h>

namespace {

struct Drawing {
    std::vector<std::string> Rows;
};

void Transfer(Archive& archive, Drawing& drawing) {
    ::Transfer(archive, drawing.Rows);
    // Each row needs the full width because `CellsOf` reads `GridSize` characters of it. There may
    // be fewer rows than that.
    const auto misshapen = [](const std::string& row) { return row.size() != GridSize; };
    if (drawing.Rows.size() > GridSize || std::any_of(drawing.Rows.begin(), drawing.Rows.end(), misshapen))
        archive.Fail(fmt::format("a formation has at most {0} rows, each of {0} characters", GridSize));
}

struct FormationLibrary {
    std::map<std::string, Drawing> Formations;
    void Fields(Archive& archive) { archive("Formations", Formations); }
};

} // namespace

void PathLibrary::Entry::Fields(Archive& archive) {
    archive("Name", Name)("Points", Points);
    if (Points.size() < 2)
        archive.Fail("Points", "a path needs at least two points");
}

std::shared_ptr<const PathLibrary> PathLibrary::Instance() {
    return Assets::Get<PathLibrary>("Paths");
}

// The first match wins if two paths share a name.
int PathLibrary::IndexOf(std::string_view name) const {
    const auto found = std::find_if(Paths.begin(), Paths.end(), [&](const Entry& path) { return path.Name == name; });
    return found == Paths.end() ? -1 : int(found - Paths.begin());
}

void Transfer(Archive& archive, PathIndexes& paths) {
    std::vector<std::string> names;
    Transfer(archive, names);
    // Keeps the order of the names, and a name listed twice gives its index twice.
    for (const std::string& name : names)
        if (paths.Indexes.emplace_back(PathLibrary::Instance()->IndexOf(name)) < 0)
            archive.Fail(fmt::format("there is no path \"{}\"", name));
}

std::vector<Cell> Formation::CellsOf(char group) const {
    std::vector<Cell> cells;
    // Rows "......." and "..AA..." give group A the cells (1, 2) and (1, 3).
    for (int row = 0; row < std::ssize(Rows); ++row)
        for (int coll = 0; coll < GridSize; ++coll)
            if (Rows[row][coll] == group)
                cells.push_back({row, coll});
    return cells;
}

void Transfer(Archive& archive, Formation& formation) {
    if (!archive.IsText()) {
        Drawing drawing;
        Transfer(archive, drawing);
        formation.Rows = std::move(drawing.Rows);
        return;
    }
    std::string name;
    archive.Value(name);
    const auto library = Assets::Get<FormationLibrary>("Formations");
    const auto found = library->Formations.find(name);
    if (found == library->Formations.end())
        archive.Fail(fmt::format("there is no formation \"{}\"", name));
    // A copy, as the library is shared and const.
    formation.Rows = found->second.Rows;
}
