// The offer packs and the VIP offer.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

enum class AllRewardVipType { SafeOff, Fuel, Gem, Coin, Bomd, NoADS, ShipPart };

namespace GetAllRewardType {

/// None for a benefit that is not a thing to be granted.
AllRewardType ConverToAllRewardType(AllRewardVipType vipType);

} // namespace GetAllRewardType

struct RewardVip {
    AllRewardVipType RewardType = AllRewardVipType::SafeOff;
    /// Also part of the daily claim.
    bool PerDay = false;
    int ExtendId = 0;
    /// A percentage for SafeOff; otherwise an amount, granted without its fraction.
    float Number = 0;
    SpritePath Icon;
    std::string Description;

    void Fields(Archive& archive);
};

struct VipPack {
    int Days = 0;
    /// Percent off the prices that allow it.
    float Discount = 0;
    std::vector<RewardVip> RewardVips;

    void Fields(Archive& archive);
};

enum class PackType { Pack100Videos, Pack200Videos, StarterPack4, StarterPack5 };

struct RewardInfor {
    /// A label for whoever edits the table.
    std::string name;
    AllRewardType RewardType = AllRewardType::Coin;
    int ExtendId = 0;
    int Number = 0;
    SpritePath Icon, CategoryIcon;

    void Fields(Archive& archive);
};

struct PackInfor {
    /// What the player's record keeps of a pack that is owned.
    std::string Key;
    std::string OldKey;
    bool Consumable = false;
    ::PackType PackType = ::PackType::Pack100Videos;
    float SafeOff = 0;
    float Price = 0;
    float OldPrice = 0;
    std::vector<RewardInfor> RewardInfors;

    void Fields(Archive& archive);
};

struct PackData : Table<PackData> {
    static constexpr const char* Path = "PackData";

    ::VipPack VipPack;
    std::vector<::PackInfor> PackInfor;

    /// The first row of that type, or null.
    const ::PackInfor* Find(PackType type) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
