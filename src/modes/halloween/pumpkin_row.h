// A row of pumpkins, one of each rarity with its count, as the event page, the exchange and the battle's end show them.
#pragma once

#include "ui/parts.h"

#include <vector>

struct Pumpkin {
    Handle<Label> txtNum;
    Handle<Image> icon;
};

/// Centred in `parent`, a cell of `cellWidth` for each rarity.
std::vector<Pumpkin> AddPumpkinRow(SceneObject& parent, float cellWidth, float iconSize);
/// Shows `counts` in `row`, with each rarity's picture.
void ShowPumpkins(const std::vector<Pumpkin>& row, const std::vector<int>& counts);
