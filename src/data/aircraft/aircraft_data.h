// What the player owns of the ships and the drones: one saved record for each row of the two rosters.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

struct PlayerServerInfo;

struct ShipDataInfor {
    /// The parts that come with a craft that the campaign unlocks were granted.
    bool IsGetRewardUnlock = false;
    /// -1 when it is not owned.
    int Level = -1;
    int VideoSeen = 0;
    int Win = 0;
    int Fight = 0;
    /// From 1.
    int Rank = 1;
    /// The evolution parts held.
    int EvolveItemNum = 0;

    void Fields(Archive& archive);
};

struct UnlockedAircraft {
    std::string Name;
    SpritePath Icon;
};

/// An index outside a list changes nothing, and gives false, 0 or null.
class AircraftData {
public:
    std::vector<ShipDataInfor> Ships;
    std::vector<ShipDataInfor> Drones;

    AircraftData() = default;
    AircraftData(int ships, int drones) : Ships(ships), Drones(drones) {}

    std::vector<ShipDataInfor>& List(bool isShip) { return isShip ? Ships : Drones; }
    const std::vector<ShipDataInfor>& List(bool isShip) const { return isShip ? Ships : Drones; }
    ShipDataInfor* GetAircraftInfor(bool isShip, int index);
    bool IsShip(int index) const { return IsAircraft(index, Ships); }
    bool IsDrone(int index) const { return IsAircraft(index, Drones); }
    static bool IsAircraft(int index, const std::vector<ShipDataInfor>& list) { return HasIndex(list, index); }

    // Owning and growing. Nothing here is paid for: see `GameData::Upgrade`.

    /// Also true for a craft that was owned already.
    bool BuyShip(int shipIndex, bool isSave) { return Buy(true, shipIndex, isSave); }
    bool BuyDrone(int droneIndex) { return Buy(false, droneIndex, true); }
    bool Buy(bool isShip, int index, bool isSave);

    /// Also true at `limitLevel`, where the level stays.
    bool UpgradeShip(int index, int limitLevel, bool isSave) { return Upgrade(true, index, limitLevel, isSave); }
    bool UpgradeDrone(int index, int limitLevel, bool isSave) { return Upgrade(false, index, limitLevel, isSave); }
    bool Upgrade(bool isShip, int index, int limitLevel, bool isSave);

    /// False at the last rank.
    bool EvolveAircraft(bool isShip, int index);
    void UseEvolveItem(bool isShip, int index, int number);
    void AddAircraftPart(bool isShip, int index, int number);
    void CheckNotifiAircraft(AllRewardType type, int index);

    /// Gives the craft that this much progress has earned, and returns those that are new.
    std::vector<UnlockedAircraft> CheckShipUnlock(int currentLevel) { return CheckUnlock(true, currentLevel); }
    std::vector<UnlockedAircraft> CheckDroneUnlock(int currentLevel) { return CheckUnlock(false, currentLevel); }

    /// Counts a battle for the equipped ship and drone. The caller saves.
    void FinishGame(bool isWin);
    void FinishGame(int shipUse, int droneUse, bool isWin);
    /// 0 for a ship that has never fought.
    float WinRateShip(int index) const;

    // The save.

    void LoadShips() { Load(true); }
    void LoadDrone() { Load(false); }
    void LoadDataForEditor();
    void SaveShip() const { Save(true); }
    void SaveDrone() const { Save(false); }
    void Save(bool isShip) const;

    void BackupDataOnline(PlayerServerInfo& backup) const;
    void RestoreOnline(const std::vector<ShipDataInfor>& ships, const std::vector<ShipDataInfor>& drones);

    // Saves from before evolution are brought over once: levels are matched by their power, and the levels already
    // cleared pay their parts.

    void ChangeShipLvl() { ChangeLvl(true); }
    void ChangeDroneLvl() { ChangeLvl(false); }
    void ChangeAircraftPart();
    /// Marks that as done.
    void SaveChangeLvl();

private:
    std::vector<UnlockedAircraft> CheckUnlock(bool isShip, int currentLevel);
    void Load(bool isShip);
    void FitToTable(bool isShip);
    void ChangeLvl(bool isShip);
};
