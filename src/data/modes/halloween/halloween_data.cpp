/*
 * Loads and checks the Halloween tables, and draws pumpkins from them. A draw finds the row of
 * `rate` for the wave, turns it into an array of chances, and picks an index by weight. The lists
 * that are indexed by type or by lap have no key of their own, so the check holds them to a row
 * count.
 */
#include "data/modes/halloween/halloween_data.h"

#include "data/economy/weights.h"
#include "data/modes/event_ship.h"
#include "engine/core/random.h"

void HalloweenItemRate::Fields(Archive& archive) {
    archive("fromWave", fromWave)("common", common)("rare", rare)("epic", epic)("heroic", heroic);
    archive("legendary", legendary);
}

void HalloweenItemNeeded::Fields(Archive& archive) {
    archive("type", type)("number", number);
}

void HalloweenRewardInfor::Fields(Archive& archive) {
    archive("Type", Type)("ExtendId", ExtendId)("number", number)("icon", icon)("needed", needed);
}

void HalloweenBuyPack::Fields(Archive& archive) {
    archive("number", number)("price", price);
}

void HalloweenEnemyStats::Fields(Archive& archive) {
    archive("boss", boss)("enemy", enemy);
}

void HalloweenEnemyPow::Fields(Archive& archive) {
    archive("HpScale", HpScale)("fireRate", fireRate)("atkTime", atkTime);
}

// Walks up the rows until one reaches the wave. With `fromWave` 5, 10, 15 and so on, wave 5 stays
// in row 0 and wave 6 moves to row 1. The walk stops at the last row however high the wave is; an
// empty table makes `at` throw.
std::array<float, HalloweenItemTypeCount> HalloweenData::Rate(int wave) const {
    int band = 0;
    while (HasIndex(rate, band + 1) && wave > rate[band].fromWave)
        ++band;
    return rate.at(band).ToArray();
}

int HalloweenData::GetItem(int wave) const {
    // The drawn index is used as a `HalloweenItemType`, so `ToArray` must keep to the order of
    // that enum.
    return WeightedIndex(Rate(wave), Random::Range(0.f, 99.f));
}

void HalloweenData::Fields(Archive& archive) {
    archive("itemInfor", itemInfor)("rate", rate)("rewardInfor", rewardInfor)("buyPack", buyPack)("enemyPow", enemyPow);
}

void HalloweenData::Check(TableCheck& check) const {
    check.ExpectRows("itemInfor", itemInfor, HalloweenItemTypeCount);
    for (const ItemData& pumpkin : itemInfor)
        check.ExpectSprite(pumpkin.Icon);

    check.ExpectRows("rate", rate, WaveBands);
    for (int i = 0; HasIndex(rate, i); ++i) {
        ExpectPercentages(check, fmt::format("rate[{}]", i), rate[i].ToArray());
        // The last row is left out because `Rate` never reads its `fromWave`; of five rows, 1 to 3
        // are compared with the row before.
        if (i > 0 && HasIndex(rate, i + 1))
            check.Expect(rate[i].fromWave > rate[i - 1].fromWave, "rate[{}]: fromWave does not rise", i);
    }

    for (int i = 0; const HalloweenRewardInfor& offer : rewardInfor) {
        const std::string where = fmt::format("rewardInfor[{}]", i++);
        check.ExpectSprite(offer.icon);
        check.ExpectReward(where, offer.Type, offer.ExtendId, offer.number);
        // The type of pumpkin asked for is also its row in `itemInfor`, so one outside that list
        // counts as no price.
        check.Expect(HasIndex(itemInfor, int(offer.needed.type)) && offer.needed.number > 0, "{} has no price", where);
    }
    if (check.Expect(!rewardInfor.empty(), "rewardInfor is empty"))
        ExpectEventShip(check, SpecialEvent::Halloween, rewardInfor.back().Type, rewardInfor.back().ExtendId);

    // Extra rows are allowed, unlike in the lists above.
    check.Expect(enemyPow.size() >= Laps, "enemyPow has fewer than {} rows", Laps);
    for (const HalloweenEnemyPow& lap : enemyPow)
        check.Expect(lap.HpScale.boss > 0 && lap.HpScale.enemy > 0, "enemyPow: an HpScale is not above 0");
}
