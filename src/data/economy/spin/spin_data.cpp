/*
 * Holds the wheel's table and the prize that is drawn but not yet paid. Draw packs slot and
 * multiplier into one saved number; Pay unpacks it, clears it and grants the reward through
 * GameData, so a prize outlasts the run that drew it.
 */
#include "data/economy/spin/spin_data.h"

#include "data/economy/weights.h"
#include "data/game_data.h"
#include "data/saved_record.h"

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
    // The test for an empty list comes first, because a remainder by 0 is undefined. 8 slots of 45
    // degrees pass, 7 do not.
    check.Expect(!Items.empty() && 360 % Items.size() == 0, "{} slots do not divide 360 degrees", Items.size());
    ExpectPercentages(check, "Items", Rates());
    for (int i = 0; const SpinItemData& item : Items) {
        check.ExpectSprite(item.Icon);
        check.ExpectReward(fmt::format("Items[{}]", i++), item.Type, item.ExtendId, item.Number);
    }
}

namespace {

constexpr const char* PrizeKey = "SpinPrize";
constexpr int Multipliers = 3;

} // namespace

void SpinPrize::Draw(int slot, int multiplier) {
    // The multiplier counts from 0 and must stay below 3, or it would be read as part of the slot.
    // Slot 4 with multiplier 2 is saved as 14, which Pay splits into slot 4 and three times the
    // row's Number.
    Saved::WriteInt(PrizeKey, slot * Multipliers + multiplier);
}

std::optional<std::pair<int, int>> SpinPrize::Pay() {
    const int drawn = Saved::ReadInt(PrizeKey, -1);
    if (drawn < 0)
        return std::nullopt;
    // Cleared before the grant, so a second call finds nothing to pay.
    Saved::WriteInt(PrizeKey, -1);
    const auto table = SpinData::Instance();
    const int slot = drawn / Multipliers;
    if (slot >= int(table->Items.size()))
        return std::nullopt;
    const SpinItemData& row = table->Items.at(std::size_t(slot));
    const int number = row.Number * (drawn % Multipliers + 1);
    GameData::Instance().PlayerInfo.GetAllRewardType(row.Type, row.ExtendId, number, ChangeCurrencyArea::LuckySpin);
    return std::pair{slot, number};
}
