/*
 * Reads the wheel's slots from their table and checks that they divide the circle evenly, that
 * their chances make up 100 percent, and that each has a picture and a valid reward.
 */
#include "data/economy/spin_data.h"

#include "data/economy/weights.h"

void SpinItemData::Fields(Archive& archive) {
    archive("Icon", Icon)("Type", Type)("ExtendId", ExtendId)("Number", Number)("Rate", Rate)("IconSize", IconSize);
}

std::vector<int> SpinData::Rates() const {
    std::vector<int> rates;
    for (const SpinItemData& item : Items)
        rates.push_back(item.Rate);
    return rates;
}

void SpinData::Fields(Archive& archive) {
    archive("Items", Items);
}

void SpinData::Check(TableCheck& check) const {
    // An empty list must be ruled out before the remainder, which is undefined for 0. 12 slots
    // pass with 30 degrees each.
    check.Expect(!Items.empty() && 360 % Items.size() == 0, "{} slots do not divide 360 degrees", Items.size());
    ExpectPercentages(check, "Items", Rates());
    for (int i = 0; const SpinItemData& item : Items) {
        check.ExpectSprite(item.Icon);
        check.ExpectReward(fmt::format("Items[{}]", i++), item.Type, item.ExtendId, item.Number);
    }
}
