// The endless mode's ranks, the rewards of its rounds, and the items that skip its first waves.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

struct EndlessRewardInfor {
    EndlessRewardType Type = EndlessRewardType::Coin;
    /// Where the file gives none, that of its type.
    SpritePath Icon;
    int Number = 0;

    void Fields(Archive& archive);
};

struct EndlessRankInfor {
    EndlessRank Title = EndlessRank::Rookie;
    SpritePath RankIcon;
    /// The sum of all runs' scores that reaches this rank.
    int NeededScore = 0;
    std::vector<EndlessRewardInfor> Rewards;

    /// Empty for a rank that there is not.
    static std::string GetRankName(int rank);

    void Fields(Archive& archive);
};

struct EndlessRoundReward {
    int InRound = 0;
    std::vector<EndlessRewardInfor> Infor;

    void Fields(Archive& archive);
};

/// Starts a run at this wave, with this score.
struct EndlessSkipItem {
    int Wave = 0;
    int Score = 0;

    void Fields(Archive& archive);
};

struct EndlessData : Table<EndlessData> {
    static constexpr const char* Path = "EndlessData";

    std::vector<EndlessRankInfor> RankInfor;
    std::vector<EndlessRoundReward> RoundRewards;
    /// Indexed by `EndlessRewardType`.
    std::vector<SpritePath> RewardIcons;
    std::vector<EndlessSkipItem> SkipItems;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
