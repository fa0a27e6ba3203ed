/*
 * Lays out one cell per pumpkin type, each with an icon above a count, and fills the cells from a
 * list of counts in the same order.
 */
#include "modes/halloween/pumpkin_row.h"

#include "data/modes/halloween/halloween_data.h"
#include "ui/theme.h"

std::vector<Pumpkin> AddPumpkinRow(SceneObject& parent, float cellWidth, float iconSize) {
    std::vector<Pumpkin> row;
    for (int i = 0; i < HalloweenItemTypeCount; ++i) {
        // Centres the row on the parent: four cells 100 wide would sit at -150, -50, 50 and 150.
        const float x = (float(i) - float(HalloweenItemTypeCount - 1) / 2) * cellWidth;
        SceneObject& cell =
            AddRect(parent, fmt::format("Pumpkin{}", i), Place::Centered({cellWidth, iconSize + 56}, {x, 0})).Object();
        Image& icon = AddPicture(cell, "icon", Place::At(Anchor::Top, Vec2(iconSize)));
        Label& number = AddText(cell, "txtNumber", Place::AlongBottom(52), "0", Theme::Headline(42));
        row.push_back({number, icon});
    }
    return row;
}

void ShowPumpkins(const std::vector<Pumpkin>& row, const std::vector<int>& counts) {
    const auto table = HalloweenData::Instance();
    for (std::size_t i = 0; i < row.size(); ++i) {
        // `at` throws when `counts` is shorter than the row, so callers pass a count for each
        // cell.
        row[i].txtNum->SetText(std::to_string(counts.at(i)));
        row[i].icon->Sprite = Theme::Picture(table->itemInfor.at(i).Icon);
    }
}
