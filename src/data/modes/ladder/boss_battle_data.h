// The boss ladders: for each difficulty, the bosses in the order in which they are fought, and what they pay.
#pragma once

#include "data/modes/ladder/boss_battle_records.h"
#include "data/table.h"

struct BossBattleInfo {
    /// The boss's number, from 1.
    int BossKey = 0;
    /// One gift kind for each chest.
    std::vector<int> Gifts;
    int Gem = 0;
    int Coin = 0;
    /// With 0 the boss is skipped for a video.
    int GemSkipPrice = 0;

    void Fields(Archive& archive);
};

struct BossInforBase {
    /// The gift for completing the ladder.
    int KindOfGift = 0, NumOfGift = 0;
    /// For a whole run.
    int FuelNeed = 0;

    void Fields(Archive& archive);
};

struct BossInfoEasyMode : BossInforBase {
    std::vector<BossBattleInfo> BossesInfoEasyMode;

    void Fields(Archive& archive);
};

struct BossInfoMediumMode : BossInforBase {
    std::vector<BossBattleInfo> BossesInfoMediumMode;

    void Fields(Archive& archive);
};

struct BossInfoHardMode : BossInforBase {
    std::vector<BossBattleInfo> BossesInfoHardMode;

    void Fields(Archive& archive);
};

struct BossBattleData : Table<BossBattleData> {
    static constexpr const char* Path = "BossBattleData";

    BossInfoEasyMode BossesInfoEasyMode;
    BossInfoMediumMode BossesInfoMediumMode;
    BossInfoHardMode BossesInfoHardMode;

    /// The player's progress, as it is stored now.
    static ModeUnlockedBB ModeUnlockedBb() { return ModeUnlockedBB::Load(); }

    // These throw for a value that is no difficulty.
    const BossInforBase& Terms(BossBattleMode mode) const;
    const std::vector<BossBattleInfo>& Ladder(BossBattleMode mode) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};
