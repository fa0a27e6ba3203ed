// The player's record: balances, equipment, progress and profile. A setter only stores; every other operation that
// changes the record also saves it, unless it says otherwise.
#pragma once

#include "data/cards/player_card.h"
#include "data/player/player_records.h"
#include "engine/core/per_run.h"
#include "engine/core/signal.h"

class CardInfo;
class SceneObject;
struct CurrencyReward;

class PlayerInfo {
public:
    /// Fuel comes back by itself up to here. Rewards may take it higher.
    static constexpr int MaximumFuel = 20;
    /// The states of a shop row's first-purchase bonus.
    static constexpr int BonusOffered = 2, BonusTaken = 1;

    static inline PerRun<Signal<>> AfterLoadData;

    /// While set, what the player cannot afford is free. It does not outlast the run.
    bool DebugTest = false;
    std::vector<std::string> BoughtIapPacks;

    // Balances (player_wallet.cpp). The setters raise the signals of `GameEvent`.

    int Gold() const { return gold; }
    int Gem() const { return gem; }
    int Fuel() const { return fuel; }
    void SetGold(int value);
    void SetGem(int value);
    void SetFuel(int value);

    /// The price after a VIP's discount, which is then at least 1.
    int CalculateNeeded(int needed, bool canDiscount) const;
    bool UseGold(int needed, ChangeCurrencyArea area, bool canDiscount, const std::string& detail = "");
    bool UseGem(int needed, ChangeCurrencyArea area, bool canDiscount, const std::string& detail = "");
    bool UseFuel(int needed);
    bool AddGold(int number, ChangeCurrencyArea area, const std::string& detail = "");
    bool AddGem(int number, ChangeCurrencyArea area, const std::string& detail = "");
    bool AddFuel(int number);
    /// Without any discount.
    bool CheckGold(double needed) const { return gold >= needed || DebugTest; }
    bool CheckGem(double needed) const { return gem >= needed || DebugTest; }
    bool CheckFuel(int needed) const { return fuel >= needed || DebugTest; }
    /// A period of the fuel timer has ended.
    void FuelRecovery();

    // Items and rewards (player_rewards.cpp).

    std::vector<int>& NumberItem() { return numberItem; }
    /// -1 for an item that there is not.
    int GetNumberItem(int index) const;
    bool CanUseItem(int index) const { return GetNumberItem(index) > 0 || DebugTest; }
    /// A recycled item is had for nothing.
    bool UseItem(int index, bool isRecycleInBB);
    void AddItem(int index, int number);
    /// The caller saves.
    void AddEndlessReward(EndlessRewardType type, int number, int itemIndex);
    void AddEndlessSkipItem(int itemId, int number);
    void UseEndlessSkipItem(int itemId, int number);
    void GetReward(const CurrencyReward&) {}
    /// Grants any reward. `extendId` says which chest, item, craft or pumpkin.
    void GetAllRewardType(AllRewardType type, int extendId, int number, ChangeCurrencyArea area);

    // Equipment.

    int IndexShip() const { return indexShip; }
    void SetIndexShip(int index) { indexShip = index; }
    /// -1 for none.
    int IndexDrone() const { return indexDrone; }
    void SetIndexDrone(int index) { indexDrone = index; }
    PlayerCard& Card() { return card; }
    const PlayerCard& Card() const { return card; }
    /// Tells `DataSignals::OnCardsChanged`.
    void SetCard(const PlayerCard& value);
    /// Null when no card is equipped.
    std::shared_ptr<CardInfo> GetCardInfo() const;

    // Progress (player_progress.cpp).

    /// The index of the newest level that is open, which is also the number of levels cleared.
    int CurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(int level) { currentLevel = level; }
    bool IsPlayedCurrentLevel() const { return isPlayedCurrentLevel; }
    void SetIsPlayedCurrentLevel(bool played) { isPlayedCurrentLevel = played; }
    /// By level index, as far as levels have been finished.
    std::vector<int>& HighestScore() { return highestScore; }
    int halloweenBestWave() const { return _halloweenBestWave; }
    int halloweenLastPlay() const { return _halloweenLastWave; }
    EndlessInfor& PLayerEndlessInfor() { return endless; }
    const EndlessInfor& PLayerEndlessInfor() const { return endless; }
    void SetPLayerEndlessInfor(const EndlessInfor& value);
    ::UnlockModeData& UnlockModeData() { return unlockModes; }
    const ::UnlockModeData& UnlockModeData() const { return unlockModes; }

    void FinishLevel();
    /// The caller saves.
    void EndlessCheckBestRound();
    void FinishEndless();
    void FinishHalloween(int wave);

    // Profile, shop and videos (player_profile.cpp).

    ::PlayerProfile& PlayerProfile() { return profile; }
    const ::PlayerProfile& PlayerProfile() const { return profile; }
    void ChangeName(const std::string& name);
    void ChangeFavoriteShip(int id);
    void ChangeAvatar(int id);
    void SetVip(bool isVip);

    std::vector<int>& BonusBuyCoin() { return bonusBuyCoin; }
    std::vector<int>& BonusBuyGem() { return bonusBuyGem; }
    /// Shows the mark unless the bonus of row `id` was taken.
    static void GetFirstTimeBonus(int id, const std::vector<int>& flags, SceneObject* mark);
    /// Takes the bonus of row `id` if it is still offered, and then hides its mark.
    void CheckBonusBuy(int id, std::vector<int>& flags, SceneObject* mark);
    void CheckBonusBuy(int id, std::vector<int>& flags, const std::function<void(bool)>& showMark);
    bool CheckBoughtIap(std::string_view key) const;

    /// The day of the first start.
    const std::string& OpenDay() const { return openDay; }
    void SetOpenDay(std::string day) { openDay = std::move(day); }
    int AdsWatchedPerDay() const { return adsWatchedPerDay; }
    void SetAdsWatchedPerDay(int count) { adsWatchedPerDay = count; }
    void AddWatchedAds();
    /// Reports how many videos were watched, and counts afresh.
    void SetAdsProperty();

    // The save (player_save.cpp).

    void SaveData() const;
    void LoadData();
    /// Takes over a loaded record, with the fuel that came back meanwhile.
    void SetData(const PlayerInfo& old);
    void LoadDataForEditor();
    void BackupOnline(PlayerServerInfo& backup) const;
    void RestoreOnline(const PlayerServerInfo& backup);

    void Fields(Archive& archive);

private:
    static constexpr int BonusRows = 5;

    /// Changes and reports a balance, without saving it.
    void Credit(CurrencyType currency, int amount, ChangeCurrencyArea area, const std::string& detail);
    bool Earn(CurrencyType currency, int number, ChangeCurrencyArea area, const std::string& detail);
    void FitToTables();

    int gold = 1000;
    int gem = 0;
    int fuel = MaximumFuel;
    int indexShip = 0;
    int indexDrone = -1;
    int currentLevel = 0;
    bool isPlayedCurrentLevel = false;
    std::vector<int> numberItem{0, 0, 0, 1};
    std::vector<int> highestScore;
    int _halloweenBestWave = 0;
    int _halloweenLastWave = 0;
    std::vector<int> bonusBuyCoin = std::vector<int>(BonusRows, BonusOffered);
    std::vector<int> bonusBuyGem = std::vector<int>(BonusRows, BonusOffered);
    std::string openDay;
    int adsWatchedPerDay = 0;
    PlayerCard card;
    EndlessInfor endless;
    ::PlayerProfile profile;
    ::UnlockModeData unlockModes;
};
