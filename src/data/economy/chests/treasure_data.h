// The three chests: what they cost, and the chances behind each of the five things that one holds.
#pragma once

#include "data/cards/card_data.h"
#include "data/kinds.h"
#include "data/table.h"

enum class TreasureReward { CommonCard, RareCard, MythicalCard, HeroicCard, LegendCard, Coin, Gem, Fuel, None };
inline constexpr int TreasureCardGrades = 5;

/// Chances in percent.
struct Rate {
    float Common = 0, Rare = 0, Mythical = 0, Heroic = 0, Legend = 0;
    float Coin = 0, Gem = 0, Fuel = 0;

    /// Indexed by `TreasureReward`.
    std::array<float, 8> ToArray() const { return {Common, Rare, Mythical, Heroic, Legend, Coin, Gem, Fuel}; }

    void Fields(Archive& archive);
};

struct TreasureInfor {
    std::string name;
    /// The card that is certain to come within `timeToGetTarget` openings.
    TreasureReward target = TreasureReward::CommonCard;
    /// In gems.
    int price = 0;
    int timeToGetTarget = 0;
    /// The least and the most of each currency.
    std::array<int, 2> coinEarned{}, gemEarned{}, fuelEarned{};
    /// For the rest of an opening that has given the target.
    Rate earnedTargetRate;
    /// By the number of openings since the target last came.
    std::vector<Rate> lsRate;

    // Each of these is a new draw, with both ends included.
    int CoinEarned() const { return ItemEarned(coinEarned[0], coinEarned[1]); }
    int GemEarned() const { return ItemEarned(gemEarned[0], gemEarned[1]); }
    int FuelEarned() const { return ItemEarned(fuelEarned[0], fuelEarned[1]); }
    static int ItemEarned(int min, int max);

    /// The grades of card that a first opening can give.
    std::vector<StarType> lsTreasureReward() const;

    void Fields(Archive& archive);
};

struct TreasureTypeActive {
    std::string name;
    std::array<bool, TreasureCardGrades> arrActive{};

    void Fields(Archive& archive);
};

struct TreasureData : Table<TreasureData> {
    static constexpr const char* Path = "TreasureData";

    /// By `TreasureType`.
    std::vector<TreasureInfor> lsTreasureInfor;
    /// By grade, from one star: the chances of each kind of card.
    std::vector<CardRate> lsCardRate;
    std::vector<TreasureTypeActive> lsCardActive;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
