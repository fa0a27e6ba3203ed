// What the shop's three tabs sell.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

/// A Gold row is charged in gems like a Gem row. A Free row grants without limit.
enum class ShopCoinBuyType { Gold, Gem, Free, Ads };

enum class CoinShopType { Coin, Gem, Fuel };

struct ShopCoinInfor {
    AllRewardType EarnType = AllRewardType::Coin;
    SpritePath Icon;
    std::string Content;
    int Value = 0;
    /// Whole gems; 0 for a video row.
    float Price = 0;
    ShopCoinBuyType BuyType = ShopCoinBuyType::Gold;

    void Fields(Archive& archive);
};

struct SpecialCoinShop {
    SpritePath Icon;
    std::string Content;
    int Value = 0;
    float OldPrice = 0;
    /// Such as "20%".
    std::string Sale;
    float Price = 0;
    CoinShopType TypeShop = CoinShopType::Coin;
    ShopCoinBuyType BuyType = ShopCoinBuyType::Gold;

    void Fields(Archive& archive);
};

struct ShopCoinData : Table<ShopCoinData> {
    static constexpr const char* Path = "ShopCoinData";
    /// The player's record has this many first-buy bonuses for each tab.
    static constexpr int MaxRows = 5;

    std::vector<ShopCoinInfor> Coins, Gem, Fule;
    /// The special packs of coins, gems and fuel.
    SpecialCoinShop C, G, F;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
