// The Halloween event: which pumpkins drop, what they buy, and how the enemies grow with each lap of its levels.
#pragma once

#include "data/kinds.h"
#include "data/table.h"
#include "data/tables/item_tables.h"

struct HalloweenItemRate {
    /// The last wave to which the row applies. The last row applies to all later waves.
    int fromWave = 0;
    /// Chances in percent.
    float common = 0, rare = 0, epic = 0, heroic = 0, legendary = 0;

    std::array<float, HalloweenItemTypeCount> ToArray() const { return {common, rare, epic, heroic, legendary}; }

    void Fields(Archive& archive);
};

struct HalloweenItemNeeded {
    HalloweenItemType type = HalloweenItemType::Common;
    int number = 0;

    void Fields(Archive& archive);
};

/// An offer of the pumpkin exchange.
struct HalloweenRewardInfor {
    AllRewardType Type = AllRewardType::Coin;
    int ExtendId = 0;
    int number = 0;
    SpritePath icon;
    HalloweenItemNeeded needed;

    void Fields(Archive& archive);
};

struct HalloweenBuyPack {
    int number = 0;
    int price = 0;

    void Fields(Archive& archive);
};

struct HalloweenEnemyStats {
    float boss = 0, enemy = 0;

    void Fields(Archive& archive);
};

struct HalloweenEnemyPow {
    HalloweenEnemyStats HpScale;
    /// Seconds taken off the time between shots, and off the time between dives.
    HalloweenEnemyStats fireRate, atkTime;

    void Fields(Archive& archive);
};

struct HalloweenData : Table<HalloweenData> {
    static constexpr const char* Path = "HalloweenData";
    static constexpr int WaveBands = 5, Laps = 5;

    /// By `HalloweenItemType`.
    std::vector<ItemData> itemInfor;
    std::vector<HalloweenItemRate> rate;
    /// The event's ship comes last, where the hangar scrolls to.
    std::vector<HalloweenRewardInfor> rewardInfor;
    std::vector<HalloweenBuyPack> buyPack;
    /// By lap.
    std::vector<HalloweenEnemyPow> enemyPow;

    std::array<float, HalloweenItemTypeCount> Rate(int wave) const;
    /// Draws the rarity of a pumpkin, as the number of a `HalloweenItemType`.
    int GetItem(int wave) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
