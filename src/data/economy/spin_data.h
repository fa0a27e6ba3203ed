// The slots of the lucky wheel, clockwise from the top.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

struct SpinItemData {
    SpritePath Icon;
    AllRewardType Type = AllRewardType::Coin;
    int ExtendId = 1;
    /// Before the multiplier.
    int Number = 1;
    /// The slot's chance in percent.
    int Rate = 0;
    /// The picture's width.
    int IconSize = 60;

    void Fields(Archive& archive);
};

struct SpinData : Table<SpinData> {
    static constexpr const char* Path = "SpinData";

    std::vector<SpinItemData> Items;

    std::vector<int> Rates() const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
