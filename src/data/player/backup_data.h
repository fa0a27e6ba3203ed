// Gains that have not reached the player's record yet, kept so that closing the game does not lose them: the
// currencies of an opened chest, and the endless run in progress.
#pragma once

#include "data/kinds.h"

#include <vector>

class Archive;

class BackupData {
public:
    /// Coins, gems, fuel.
    std::vector<int> BackupCurrency = std::vector<int>(CurrencyCount);
    /// By `EndlessRewardType`.
    std::vector<int> EndlessReward = std::vector<int>(EndlessRewardTypeCount);
    int EndlessScore = 0;
    int EndlessRound = 0;
    bool EndlessIsQuitApp = false;

    /// Puts an amount aside. The caller saves.
    void GetCurrency(int index, int number);
    /// Pays what was put aside.
    void AddCurrency();
    void ClearCurrency();

    /// Puts a reward aside. The caller saves.
    void GetEndlessReward(int index, int number);
    /// Pays what was put aside.
    void EarnEndlessReward();
    bool IsHasReward() const;
    void SeeReward() const;
    /// Forgets the run, but not its rewards.
    void ClearEndless();
    void OnEndlessPause(bool isQuitApp);

    void LoadData();
    void SaveData() const;
    void Fields(Archive& archive);

private:
    static constexpr int CurrencyCount = 3;
};
