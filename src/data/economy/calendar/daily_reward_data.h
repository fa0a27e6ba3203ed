// The rewards of the login calendar. A new player walks `Rookies` once; `AfterRookies` then repeats.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

struct DailyRewardInfor {
    SpritePath Icon, CategoryIcon;
    int Quantity = 1;
    AllRewardType RewardType = AllRewardType::Coin;
    int ExtendId = 0;
    /// Drawn to stand out.
    bool IsSpecial = false;

    void Fields(Archive& archive);
};

struct DailyRewardData : Table<DailyRewardData> {
    static constexpr const char* Path = "DailyRewardData";

    /// Belongs to neither calendar.
    std::vector<DailyRewardInfor> Items;
    std::vector<DailyRewardInfor> Rookies, AfterRookies;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
