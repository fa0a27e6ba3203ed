// A run up a boss ladder: which boss is next, what it pays, and how far the player has come. It outlasts the scenes,
// since each boss is a battle of its own.
#pragma once

#include "data/modes/ladder/boss_battle_data.h"
#include "framework/services/service.h"

#include <span>

struct BossBattleEditData;

/// For a value that is no difficulty, questions about the ladder have neutral answers and changes do nothing. Whatever
/// needs the current boss throws when that is not in the current ladder.
class BossBattleLoader : public Service<BossBattleLoader> {
public:
    using BossBattleMode = ::BossBattleMode;
    /// From a boss's key to its place in the ladder, counted from 1.
    using BossesKey = std::map<int, int>;

    struct Currency {
        int Gem = 0, Coin = 0;
        bool operator==(const Currency&) const = default;
    };
    struct GiftsCount {
        int Bad = 0, Normal = 0, Good = 0;
        bool operator==(const GiftsCount&) const = default;
    };

    /// Empty until `SetBossBattleData`.
    std::shared_ptr<const ::BossBattleData> BossBattleData;
    /// Handed over by the page when a run starts.
    std::shared_ptr<const ::BossBattleEditData> BossBattleEditData;
    /// Installed by the ladder page's views at each showing; empty until then.
    BossesKey BossesEasyKey, BossesMediumKey, BossesHardKey;

    /// The boss of the coming or running fight.
    int CurrentBossKey = 0;
    /// The fight that was won was the ladder's last.
    bool IsCompletedMode = false;
    /// The player was hit in the running fight.
    bool IsOverMode = false;

    /// Takes the ladders, fits the saved progress to them, and selects the first boss of the current difficulty.
    void SetBossBattleData(std::shared_ptr<const ::BossBattleData> data);
    BossBattleMode CurrentMode() const { return currentMode; }
    void SetCurrentMode(BossBattleMode mode) { currentMode = mode; }
    /// Starts that difficulty afresh.
    void SetMode(BossBattleMode mode);
    void SetDefaultKeyInAMode(BossBattleMode mode);

    // The current ladder.
    const std::vector<BossBattleInfo>* GetCurrentBossesInfo() const;
    const BossesKey* GetCurrentBossesKey() const;
    const BossBattleInfo& GetCurrentBossInfomation() const;
    int StagesCleared() const;
    int TotalStages() const;
    int GetFuelNeed() const;

    // What the current boss pays.
    Currency GetCurrencyInABoss() const;
    /// Refills the one list of the current boss's chests.
    void SetGiftsInABoss() { _giftsInABoss = GetCurrentBossInfomation().Gifts; }
    /// The same list each time, refilled first.
    const std::vector<int>& GetGiftsInABoss() {
        SetGiftsInABoss();
        return _giftsInABoss;
    }
    GiftsCount GetGiftsCount() const;

    // What the run has paid: the bosses before the current one, and that one too when it is the last.
    Currency GetCurrencyAllBoss() const;
    std::vector<int> GetAllGiftInMode() const;

    /// The completion gift, as one gift kind for each chest.
    std::vector<int> GetGiftsInWinMode() const;
    /// Leaves the completion gift, if the ladder has one, to be claimed on the page.
    void AwardGiftsInWinMode() const;

    // The run's stage: how many bosses it has beaten.
    int GetLevelUnlocked() const;
    bool IsUnlockLevelMode(int newValue) const;
    void SaveLevelUnlockedMode(int value);
    void ResetAllLevelOfDifficult();

    // The furthest stage of any run.
    /// Unless `realLevelCount` is -1, first lowers it to that.
    int GetLevelUnlockedUI(BossBattleMode mode, int realLevelCount);
    void CheckOutOfLevelUnlockedUI(BossBattleMode mode, int realLevelCount);
    /// Only raises it.
    void SetAndSaveUnlockedLevelUI(int value);
    void ResetAllLevelUI();

    /// After a won fight, with the run's stage + 1: moves on to the next boss. Returns whether the stage grew.
    bool UnlockLevel(int value);
    void SetNextBossKey();
    /// A boss that an earlier run got past may be skipped, but never the last.
    bool AllowSkipThisBoss() const;

    void OnAwake() override {}

private:
    friend class Brantle::Common::ServiceCreator;
    BossBattleLoader() = default;

    bool HasLadder(BossBattleMode mode) const;
    int CurrentIndex() const;
    std::span<const BossBattleInfo> PaidBosses() const;

    BossBattleMode currentMode = BossBattleMode::Easy;
    std::vector<int> _giftsInABoss;
};
