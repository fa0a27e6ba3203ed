/*
 * Reads the packs and the VIP offer from their table and checks them. VIP benefits have an enum of
 * their own, so Check translates them with ConverToAllRewardType before they go through the same
 * reward check as the contents of a pack.
 */
#include "data/economy/packs/pack_data.h"

#include "data/check.h"
#include "data/saturate.h"

#include <algorithm>

AllRewardType GetAllRewardType::ConverToAllRewardType(AllRewardVipType vipType) {
    switch (vipType) {
    case AllRewardVipType::Fuel:
        return AllRewardType::Fuel;
    case AllRewardVipType::Gem:
        return AllRewardType::Gem;
    case AllRewardVipType::Coin:
        return AllRewardType::Coin;
    case AllRewardVipType::Bomd:
        // The result says just that this is an in-game item; which one is left to the row's
        // ExtendId.
        return AllRewardType::IngameItem;
    case AllRewardVipType::ShipPart:
        return AllRewardType::ShipPart;
    default:
        // SafeOff and NoADS end here.
        return AllRewardType::None;
    }
}

void RewardVip::Fields(Archive& archive) {
    archive("RewardType", RewardType)("PerDay", PerDay)("ExtendId", ExtendId)("Number", Number)("Icon", Icon);
    archive("Description", Description);
}

void VipPack::Fields(Archive& archive) {
    archive("Days", Days)("Discount", Discount)("RewardVips", RewardVips);
}

void RewardInfor::Fields(Archive& archive) {
    archive("name", name)("RewardType", RewardType)("ExtendId", ExtendId)("Number", Number);
    archive("Icon", Icon)("CategoryIcon", CategoryIcon);
}

void PackInfor::Fields(Archive& archive) {
    archive("Key", Key)("OldKey", OldKey)("Consumable", Consumable)("PackType", PackType);
    archive("SafeOff", SafeOff)("Price", Price)("OldPrice", OldPrice)("RewardInfors", RewardInfors);
}

const PackInfor* PackData::Find(PackType type) const {
    // Inside PackData the plain name PackInfor means the list, so the row type needs its leading
    // colons. The pointer returned leads into that list and is good for as long as the table is.
    const auto row = std::ranges::find(PackInfor, type, &::PackInfor::PackType);
    return row == PackInfor.end() ? nullptr : &*row;
}

void PackData::Fields(Archive& archive) {
    archive("VipPack", VipPack)("PackInfor", PackInfor);
}

void PackData::Check(TableCheck& check) const {
    // At 100 a discounted price would come to nothing, so 99.5 passes and 100 does not.
    check.Expect(VipPack.Discount >= 0 && VipPack.Discount < 100, "VipPack: Discount is not a percentage below 100");
    for (int i = 0; const RewardVip& reward : VipPack.RewardVips) {
        const std::string where = fmt::format("RewardVips[{}]", i++);
        const AllRewardType type = GetAllRewardType::ConverToAllRewardType(reward.RewardType);
        check.ExpectSprite(reward.Icon);
        // A benefit without a reward type has nothing to grant, so its ExtendId and Number are not
        // looked at as a reward.
        if (type != AllRewardType::None)
            check.ExpectReward(where, type, reward.ExtendId, Saturate(reward.Number));
        // The percentage stands in the table twice, once for show and once for the prices, and the
        // two must be equal.
        if (reward.RewardType == AllRewardVipType::SafeOff)
            check.Expect(reward.Number == VipPack.Discount, "{} does not show the Discount", where);
    }

    // These two must have a row; the video packs may be left out.
    for (const PackType type : {PackType::StarterPack4, PackType::StarterPack5})
        check.Expect(Find(type) != nullptr, "PackInfor has no {}", EnumName(type));
    for (const ::PackInfor& pack : PackInfor)
        for (const RewardInfor& reward : pack.RewardInfors) {
            check.ExpectSprite(reward.Icon);
            check.ExpectSprite(reward.CategoryIcon);
            check.ExpectReward(EnumName(pack.PackType), reward.RewardType, reward.ExtendId, reward.Number);
        }
}
