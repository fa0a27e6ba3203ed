// The daily challenges, and the shop in which their tickets are spent.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

struct DailyChallenge {
    /// The day's level is drawn from these level numbers, which count from 1.
    int MinLvl = 0, MaxLvl = 0;
    /// In tickets.
    int Reward = 0;

    void Fields(Archive& archive);
};

struct DailyChallengeReward {
    AllRewardType Type = AllRewardType::Coin;
    int ExtendId = 0;
    int Number = 0;
    SpritePath Icon;
    /// The price in tickets.
    int Needed = 0;

    void Fields(Archive& archive);
};

struct DailyChallengeData : Table<DailyChallengeData> {
    static constexpr const char* Path = "DailyChallengeData";

    std::vector<DailyChallenge> LsChallenge;
    /// The event's ship comes last, where the hangar scrolls to.
    std::vector<DailyChallengeReward> Rewards;

    int RandomLvl(int index) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
