// The rosters of ships and drones. A row's index is the craft's id in every save.
#pragma once

#include "data/kinds.h"
#include "data/table.h"

#include <algorithm>

inline constexpr int AircraftLevelCount = 150;
inline constexpr int AircraftRankCount = 5;
/// The ship that the Halloween mode is flown with.
inline constexpr int HalloweenShipIndex = 6;

enum class EvolveInforType { ChangeBullet, ChangeSuper, UpSuperDur, UpDam, UpSpeed, UpMaxLvl = 99, UpStar = 100 };

/// One benefit of an evolution.
struct AircraftEvolveInfor {
    EvolveInforType Type = EvolveInforType::ChangeBullet;
};

/// One rank: its level cap, and what it costs and brings to evolve out of it.
struct AircraftEvolveData {
    int MaxLvl = 0;
    int ItemNum = 0;
    int GemNum = 0;
    std::vector<AircraftEvolveInfor> EvolveInfor;

    AircraftEvolveData() = default;
    explicit AircraftEvolveData(int maxLvl, int itemNum = 0, int gemNum = 0);
    /// With the benefits of a craft's evolution number `count`, from 0.
    AircraftEvolveData(int maxLvl, int itemNum, int gemNum, int count, bool isShip);

    void Fields(Archive& archive);
};

/// Row L - 1 has the power of level L, and row L prices the step from level L.
struct ShipLevelData {
    int CombatPower = 0;
    int Coin = 0;
    int Gem = 0;

    void Fields(Archive& archive);
};

struct DroneLevelData : ShipLevelData {
    /// Seconds between shots.
    float FireRate = 0;
    float Dam = 0;
    float BulletSpeed = 0;

    void Fields(Archive& archive);
};

/// What the rows of ships and of drones have in common, apart from their levels.
struct AircraftDetails {
    int Id = 0;
    SpritePath Icon;
    /// One for each rank.
    std::vector<SpritePath> Icons;
    SpritePath ClassIcon;
    SpritePath EvolveItemIcon;
    std::string Name;
    std::string Description;
    std::string BuyDescription;
    float BulletDame = 0;
    ::Region Region = ::Region::All;
    SpecialEvent Event = SpecialEvent::Halloween;
    int GemPrice = 0;
    int CoinPrice = 0;
    /// Videos for a free level. The hangar sells only a craft that has some.
    int VideoCount = 0;
    /// The power before the first level.
    int CombatPower = 0;
    /// The campaign progress at which the craft is given; -1 for never.
    int LevelUnlock = 0;
    std::vector<AircraftEvolveData> EvolveDatas;

    bool IsUnlockedAt(int currentLevel) const { return LevelUnlock != -1 && currentLevel >= LevelUnlock; }
};

template <class Level>
struct AircraftRow : AircraftDetails {
    std::vector<Level> Levels;
    /// The levels of earlier versions, for bringing their saves over.
    std::vector<Level> OldLevels;

    int LevelCount() const { return int(Levels.size()); }

    /// The base power below level 1, and the last row's past the top.
    int PowerAt(int level) const {
        return level <= 0 || Levels.empty() ? CombatPower : Levels[std::min(level, LevelCount()) - 1].CombatPower;
    }
    std::string GetBase(int level) const { return std::to_string(PowerAt(level)); }
};

class AircraftDataShow;

struct ShipUpgradeData : AircraftRow<ShipLevelData> {
    int Star = 1;

    ShipUpgradeData();

    /// Unlike `GetBase`, the first row's power below level 1.
    std::string GetCombatPower(int level) const { return GetBase(std::max(level, 1)); }
    std::string ToString(int level) const;
    AircraftDataShow ToShipData() const;

    void Fields(Archive& archive);
};

struct DroneUpgradeData : AircraftRow<DroneLevelData> {
    int NumberStar = 0;

    std::string ToString(int level) const;
    AircraftDataShow ToShipData() const;

    void Fields(Archive& archive);
};

struct ShipsUpgradeData : Table<ShipsUpgradeData> {
    static constexpr const char* Path = "ShipsUpgradeData";

    std::vector<ShipUpgradeData> Ships;

    /// The first row of that name, or -1.
    int GetIndex(std::string_view name) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

struct DronesUpgradeData : Table<DronesUpgradeData> {
    static constexpr const char* Path = "DronesUpgradeData";

    std::vector<DroneUpgradeData> Drones;

    /// The first row of that name, or -1.
    int GetIndex(std::string_view name) const;

    void Fields(Archive& archive);
    void Check(TableCheck& check) const;
};

/// Calls `use` with the rows of the ships or of the drones, for a rule that holds for both.
template <class Function>
auto WithRoster(bool isShip, Function use) {
    return isShip ? use(ShipsUpgradeData::Instance()->Ships) : use(DronesUpgradeData::Instance()->Drones);
}
