// The hub of the player's saved state. It loads every record on first use, saves on a pause and reloads on a resume.
// Loading is in place: a reference to a record is good for the whole run.
#pragma once

#include "data/aircraft/aircraft_data.h"
#include "data/economy/calendar/user_daily_reward_infor.h"
#include "data/economy/giveaway/give_away_saver.h"
#include "data/economy/market/black_market_slot_data.h"
#include "data/economy/vip/vip_controller.h"
#include "data/game_tables.h"
#include "data/modes/daily/daily_challenge_saver.h"
#include "data/player/backup_data.h"
#include "data/player/inventory.h"
#include "data/player/player_info.h"
#include "framework/services/mono_service.h"

struct ShipUpgradeData;

class GameData : public MonoService<GameData>, public GameTables {
public:
    AircraftData CurrentAircraftData;
    ::PlayerInfo PlayerInfo;
    ::Inventory Inventory;
    UserDailyRewardInfor DailyRewardInfor;
    ::BackupData BackupData;
    ::GiveAwaySaver GiveAwaySaver;
    ::DailyChallengeSaver DailyChallengeSaver;
    ::VipController VipController;
    ::BlackMarketSlotData BlackMarketSlotData;

    /// A chest has arrived. The chest page clears this.
    bool isAddTreasure = false;

    /// "None" until the remote switches say otherwise.
    static std::string Region();
    static void SetRegion(std::string name);
    /// Known once the hub has loaded. Setting it saves it.
    static bool IsRemoveAds();
    static void SetIsRemoveAds(bool value);
    static void LoadAds(const std::function<void()>& afterLoad) { afterLoad(); }
    static void DontLoadAds() {}

    // The save (game_data.cpp).

    void OnAwake() override;
    void LoadData();
    /// Reloads what the passing of time changes.
    void CurrentLoad();
    /// A new version rolls the cards' values again.
    void CheckVersion();
    /// With the ships and drones.
    void SavePlayerInfo() const;
    void SaveInventory() const { Inventory.SaveData(); }
    void LoadInventory() { Inventory.LoadData(); }
    void BackupDataOnline(PlayerServerInfo& backup) const;
    void RestoreDataOnline(const PlayerServerInfo& backup);

    void UseFuels() { PlayerInfo.UseFuel(1); }
    /// Coins and gems are not granted here. For a ship, `number` is its index.
    void AddnewItem(TypeReward type, int number, bool isSave);

    // Cards (game_data_cards.cpp).

    bool IsHaveCard() const { return PlayerInfo.Card().Index >= 0; }
    bool CheckCardType(CardType type) const;
    /// A value of the equipped card if it is of this type, or else 0. `index` is clamped to the values that it has.
    float GetNumeralCard(CardType type, int index) const;
    /// The same for a percentage, as a factor: 25 gives 1.25.
    float GetPercentCard(CardType type, int index) const { return 1 + GetNumeralCard(type, index) / 100; }
    /// Raised by an equipped coin card, and rounded up.
    int WithCoinBonus(int coins) const;
    /// The equipped card's row of the catalogue; null when there is none.
    std::shared_ptr<CardInfo> GetInformationCard() const;
    /// The caller saves.
    void ResetCardData();
    // For trying out the hangar; none of these saves.
    void AddMoreInventory();
    void AddRandomRangeToInventory();
    void LoadInventoryItem() const { Inventory.GetAllCard(-1, -1); }

    // Ships and drones (game_data_aircraft.cpp).

    /// Of the equipped ship, drone and card together.
    float GetPlayerCp() const;
    /// What enemies' HP is multiplied by. It jumps up for a player who is below the level's power.
    float CalculateHpScale(float levelCp) const;

    /// The top level of a craft; -1, and an error in the log, for one that there is not.
    static int GetLevelShip(int order);
    static int GetLevelDrone(int order);
    /// Buys the craft, or its next level. False, with nothing charged, when it can't be paid or is at the top.
    bool Upgrade(EquipmentType type, int order, bool isCoin);
    /// Counts a video towards a free level. True when that was earned.
    bool WatchVideo(EquipmentType type, int order);
    static bool UpgradeAircraftByCoin(int /*number*/) { return true; }
    static bool UpgradeShipByGem(int /*number*/) { return true; }

    bool CheckHaveUnlockShip(int id) const;
    bool CheckHaveUnlockDrone(int id) const;
    /// Gives the craft that the campaign has unlocked, and returns those that are new.
    std::vector<UnlockedAircraft> CheckShipUnlock();
    std::vector<UnlockedAircraft> CheckDroneUnlock();
    /// A craft that was owned before the campaign unlocked it brings evolution parts instead, once.
    void GetShipRewardIfUnlocked() { GrantUnlockRewards(true); }
    void GetDroneRewardIfUnlocked() { GrantUnlockRewards(false); }
    /// Counts every owned craft as having brought those parts.
    void CheckHaveNewAircraft();

    /// Of the owned ships. The later wins a tie.
    std::shared_ptr<const ShipUpgradeData> GetStrongestAircraft() const;
    int GetIndexStrongestShip() const;

    /// An `AircraftDataShow` for each row.
    ItemShowList GetDataShip() const { return ListAircraft(true); }
    ItemShowList GetDataDrone() const { return ListAircraft(false); }

private:
    void OnApplicationPause(bool paused) override;

    void UnequipWhatIsNotOwned();
    void GrantUnlockRewards(bool isShip);
    ItemShowList ListAircraft(bool isShip) const;

    bool isSaved = false;
};
