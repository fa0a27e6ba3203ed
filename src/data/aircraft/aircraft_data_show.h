// A ship or drone as the hangar lists it: its row together with what the player has of it.
#pragma once

#include "data/aircraft/aircraft_tables.h"
#include "data/item_showable.h"

class AircraftDataShow : public ShipUpgradeData, public IItemShowable {
public:
    bool IsShip = true;
    /// The row's index.
    int Order = 0;
    /// -1 when it is not owned.
    int CurrentLevel = 0;
    int VideoSeen = 0;
    bool IsUnlock = false;
    int Rank = 1;

    int OrderInList() const override { return Order; }
    SpritePath IconShow() const override;
    std::string NameShow() const override { return Name; }
    std::string DescriptionShow() const override { return Description; }
    int NumberStarShow() const override { return Rank; }
    std::string LevelShow() const override;
    std::string Info() const override { return "null_data"; }
    std::string GetBonusLevel() const override { return "null_data"; }
    std::string GetShortInfo() const override { return GetCp(0); }
    ::CardType CardType() const override { return ::CardType::None; }
    bool IsEquip() const override;
    int BorderShow() const override { return Star; }

    const SpritePath& ClassIconShow() const { return ClassIcon; }
    const std::string& BuyDescriptionShow() const { return BuyDescription; }

    std::string GetCp(int lvlDelta) const { return GetCombatPower(CurrentLevel + lvlDelta); }
    /// The last rank has no row: it is capped by the number of levels, and costs nothing.
    AircraftEvolveData GetEvolveData(int rankDelta) const;
    /// It has reached the cap of its rank, and there is a further rank.
    bool CheckCanEvolve() const;
};
