// What is saved of the boss ladders: how far the player has come, and a completion gift that waits to be claimed.
// Neither is kept in memory: each is loaded, changed and saved within one call.
#pragma once

#include "engine/core/archive.h"
#include "engine/core/per_run.h"

enum class BossBattleMode { Easy, Medium, Hard };
inline constexpr std::array BossBattleModes = {BossBattleMode::Easy, BossBattleMode::Medium, BossBattleMode::Hard};

/// The ladders write a chest as a gift kind: its `TreasureType` + 1.
constexpr bool IsGiftKind(int kind) {
    return kind >= 1 && kind <= 3;
}

struct ModeUnlockedBB {
    static constexpr const char* UnlockedBBKey = "UnlockedBBKey";

    /// Bosses beaten in the current run.
    int EasyUnlockedIndex = 0, MediumUnlockedIndex = 0, HardUnlockedIndex = 0;
    /// The most that a run has beaten since the ladder was last completed.
    int EasyUnlockedUiIndex = 0, MediumUnlockedUiIndex = 0, HardUnlockedUiIndex = 0;

    /// Saves the defaults when nothing sound is stored.
    static ModeUnlockedBB Load();
    void Save() const;

    // These throw for a value that is no difficulty.
    int& RunStage(BossBattleMode mode);
    int& FurthestStage(BossBattleMode mode);

    void Fields(Archive& archive);
};

struct GiftWonModeInfo {
    static constexpr const char* IsWonModeKey = "IsWonMode";

    /// A gift is waiting.
    bool isWon = false;
    int kindOfGift = 0;
    int giftCount = 0;

    static GiftWonModeInfo Load();
    /// Leaves a gift to be claimed. One that is still waiting is granted first.
    static void Award(int kindOfGift, int giftCount);
    /// Grants the waiting gift, if there is one, and clears it.
    static void Claim();
    /// Adds `giftCount` chests of the kind (1 to 3) and saves the inventory; nothing for no chests.
    static void Grant(int kindOfGift, int giftCount);
    /// Leaves no gift waiting.
    static void Clear();

    void Fields(Archive& archive);
};

struct BossBattlePlayInfo {
    /// The fights since the ladder was last left or lost. Only the first of them spends its start item.
    static inline PerRun<int> PlayTime;
};
