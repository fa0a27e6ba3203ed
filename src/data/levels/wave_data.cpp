/*
 * Keeps a path's cells as an ordered list: adding skips a cell already there, and removing closes
 * the gap without reordering the rest, or does nothing for a cell not listed.
 */
#include "data/levels/wave_data.h"

void PathInfor::AddCell(Cell cell) {
    if (!HasCell(cell.Row, cell.Coll))
        Cells.push_back(cell);
}

void PathInfor::RemoveCell(int row, int coll) {
    if (const int index = GetIndex(row, coll); index >= 0)
        Cells.erase(Cells.begin() + index);
}

int PathInfor::GetIndex(int row, int coll) const {
    const auto found = std::find(Cells.begin(), Cells.end(), Cell{row, coll});
    return found == Cells.end() ? -1 : int(found - Cells.begin());
}

int WaveData::CellCount() const {
    int count = 0;
    for (const PathInfor& path : Paths)
        count += int(path.Cells.size());
    return count;
}
