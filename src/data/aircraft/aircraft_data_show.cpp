/*
 * Turns the table rows of ships and drones into one common form for display, and works out the
 * texts, icon and evolution state from the rank and level set on it.
 */
#include "data/aircraft/aircraft_data_show.h"

#include "data/game_data.h"

AircraftDataShow ShipUpgradeData::ToShipData() const {
    AircraftDataShow show;
    // Copies the row's part only; the order, level and rank keep their defaults until the caller
    // sets them.
    static_cast<ShipUpgradeData&>(show) = *this;
    return show;
}

AircraftDataShow DroneUpgradeData::ToShipData() const {
    AircraftDataShow show;
    static_cast<AircraftDetails&>(show) = *this;
    show.IsShip = false;
    show.Star = NumberStar;
    // Each row is cut down to its power and prices, so fire rate, damage and bullet speed are not
    // carried over.
    show.Levels.assign(Levels.begin(), Levels.end());
    return show;
}

SpritePath AircraftDataShow::IconShow() const {
    // A rank without a picture of its own shows the craft's.
    return HasIndex(Icons, Rank - 1) && !Icons[Rank - 1].empty() ? Icons[Rank - 1] : Icon;
}

std::string AircraftDataShow::LevelShow() const {
    if (EvolveDatas.empty())
        return "Dont have data";
    // At rank 2 with a cap of 60, level 35 reads "35 / 60".
    const int cap = Rank == AircraftRankCount ? AircraftLevelCount : GetEvolveData(0).MaxLvl;
    return fmt::format("{} / {}", std::max(CurrentLevel, 0), cap);
}

bool AircraftDataShow::IsEquip() const {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    // Ships and drones number their rows separately, so `IsShip` decides which equipped index
    // counts.
    return Order == (IsShip ? player.IndexShip() : player.IndexDrone());
}

AircraftEvolveData AircraftDataShow::GetEvolveData(int rankDelta) const {
    const int index = Rank + rankDelta - 1;
    return HasIndex(EvolveDatas, index) ? EvolveDatas[index] : AircraftEvolveData(LevelCount());
}

bool AircraftDataShow::CheckCanEvolve() const {
    return CurrentLevel > 0 && HasIndex(EvolveDatas, Rank - 1) && CurrentLevel == GetEvolveData(0).MaxLvl;
}
