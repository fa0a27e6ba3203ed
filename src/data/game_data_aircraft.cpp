// The hub's rules for ships and drones: their power, their prices and what unlocking them brings.
#include "data/aircraft/aircraft_data_show.h"
#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/saturate.h"

#include <cmath>

namespace {

constexpr int UnlockRewardParts = 50;

// The lambda is generic because ships and drones have rows of different types. The -1 for a
// missing row also counts as a top level that a craft at -1 has already reached.
int TopLevel(bool isShip, int order) {
    const int top =
        WithRoster(isShip, [&](const auto& rows) { return HasIndex(rows, order) ? rows[order].LevelCount() : -1; });
    if (top < 0)
        Log::Error("out of order {}: level limid to -1", isShip ? "ship" : "drone");
    return top;
}

// The index must exist in both the record and the table, or at() throws. GetIndexStrongestShip
// also asks for ships that are not owned, so PowerAt has to cope with a level below 0.
int PowerOf(const AircraftData& owned, bool isShip, int index) {
    const int level = owned.List(isShip).at(index).Level;
    return WithRoster(isShip, [&](const auto& rows) { return rows.at(index).PowerAt(level); });
}

/// Of the step from `level`, which for a craft that is not owned is buying it.
template <class Row>
int PriceOf(const Row& row, int level, bool isCoin) {
    // An owned craft at level 3 pays what Levels[3] lists. Buying has no entry there, and its
    // price is in the row itself.
    if (level < 0)
        return isCoin ? row.CoinPrice : row.GemPrice;
    return isCoin ? row.Levels.at(level).Coin : row.Levels.at(level).Gem;
}

/// Null for a card, and for a craft that there is not or that is at its top level.
ShipDataInfor* FindUpgradable(AircraftData& owned, EquipmentType type, int order) {
    const bool isShip = type == EquipmentType::Ship;
    // Without the test for Drone, a card's order would be looked up among the drones.
    ShipDataInfor* craft = isShip || type == EquipmentType::Drone ? owned.GetAircraftInfor(isShip, order) : nullptr;
    // The null test comes first, so an unknown craft does not reach TopLevel and its error in the
    // log.
    return craft && craft->Level < TopLevel(isShip, order) ? craft : nullptr;
}

} // namespace

float GameData::GetPlayerCp() const {
    int power = PowerOf(CurrentAircraftData, true, PlayerInfo.IndexShip());
    // A card of another type, or none, counts as 0 here. A value of 12.2 adds 13.
    Accumulate(power, Saturate(std::ceil(GetNumeralCard(CardType::CombatPower, 0))));
    // Without a drone the index is -1, for which PowerOf would throw.
    if (PlayerInfo.IndexDrone() >= 0)
        Accumulate(power, PowerOf(CurrentAircraftData, false, PlayerInfo.IndexDrone()));
    return float(power);
}

float GameData::CalculateHpScale(float levelCp) const {
    const float power = GetPlayerCp();
    // For a level of 1000, a power of 800 gives 1000 / 800 * 2 = 2.5, a power of 1000 gives 1.5
    // and a power of 2000 gives 0.75. The division needs a power above 0.
    return levelCp / power * (power < levelCp ? 2 : 1.5f);
}

int GameData::GetLevelShip(int order) {
    return TopLevel(true, order);
}

int GameData::GetLevelDrone(int order) {
    return TopLevel(false, order);
}

bool GameData::Upgrade(EquipmentType type, int order, bool isCoin) {
    // Points into the saved list, not to a copy, so it shows the new level once the craft has been
    // bought or raised.
    const ShipDataInfor* craft = FindUpgradable(CurrentAircraftData, type, order);
    if (!craft)
        return false;
    const bool isShip = type == EquipmentType::Ship;
    const int price = WithRoster(isShip, [&](const auto& rows) { return PriceOf(rows[order], craft->Level, isCoin); });
    const auto area = isShip ? ChangeCurrencyArea::UpgradeShip : ChangeCurrencyArea::UpgradeDrone;
    // Paying is the last step that can refuse. It comes after the search for the craft, so a craft
    // at its top costs nothing, and before the change of level, so a refused payment leaves the
    // craft as it was.
    if (!(isCoin ? PlayerInfo.UseGold(price, area, true) : PlayerInfo.UseGem(price, area, true)))
        return false;
    if (craft->Level < 0)
        CurrentAircraftData.Buy(isShip, order, true);
    else
        CurrentAircraftData.Upgrade(isShip, order, TopLevel(isShip, order), true);
    // Raised after the change, so listeners get the level that was reached, not the one that was
    // paid from.
    DataSignals::OnLogAircraft->Raise(order, isShip, craft->Level);
    return true;
}

bool GameData::WatchVideo(EquipmentType type, int order) {
    ShipDataInfor* craft = FindUpgradable(CurrentAircraftData, type, order);
    if (!craft)
        return false;
    const bool isShip = type == EquipmentType::Ship;
    Accumulate(craft->VideoSeen, 1);
    if (isShip) {
        CurrentAircraftData.SaveShip();
        Log::Error("Seen ++ = {}", craft->VideoSeen);
    }
    // With a VideoCount of 3, the first two videos return false here and the third goes on to the
    // upgrade.
    if (craft->VideoSeen < WithRoster(
                               isShip, [&](const auto& rows) { return rows[order].VideoCount; }))
        return false;
    return CurrentAircraftData.Upgrade(isShip, order, TopLevel(isShip, order), true);
}

bool GameData::CheckHaveUnlockShip(int id) const {
    // IsShip guards the index. Level 0 gives false here, although GetIndexStrongestShip counts
    // such a ship as owned.
    return CurrentAircraftData.IsShip(id) && CurrentAircraftData.Ships[id].Level > 0;
}

bool GameData::CheckHaveUnlockDrone(int id) const {
    return CurrentAircraftData.IsDrone(id) && CurrentAircraftData.Drones[id].Level > 0;
}

std::vector<UnlockedAircraft> GameData::CheckShipUnlock() {
    return CurrentAircraftData.CheckShipUnlock(PlayerInfo.CurrentLevel());
}

std::vector<UnlockedAircraft> GameData::CheckDroneUnlock() {
    return CurrentAircraftData.CheckDroneUnlock(PlayerInfo.CurrentLevel());
}

void GameData::GrantUnlockRewards(bool isShip) {
    WithRoster(isShip, [&](const auto& rows) {
        for (int index = 0; const AircraftDetails& row : rows) {
            // Rows and craft are matched by position, so the index has to move on before the
            // continue below can skip a row.
            ShipDataInfor& craft = CurrentAircraftData.List(isShip).at(index++);
            if (!row.IsUnlockedAt(PlayerInfo.CurrentLevel()) || craft.Level <= 0 || craft.IsGetRewardUnlock)
                continue;
            // Marks the craft as served, so a later call passes it over. The mark is stored by the
            // one save after the loop.
            craft.IsGetRewardUnlock = true;
            PlayerInfo.GetAllRewardType(isShip ? AllRewardType::ShipPart : AllRewardType::DronePart, row.Id,
                                        UnlockRewardParts, ChangeCurrencyArea::Endgame);
            DataSignals::OnUnlockReward->Raise(
                {"恭喜你,获得新的进化碎片", row.Icon, UnlockRewardParts, row.EvolveItemIcon});
        }
    });
    CurrentAircraftData.Save(isShip);
}

void GameData::CheckHaveNewAircraft() {
    for (const bool isShip : {true, false}) {
        // Nothing is granted here: the mark makes GrantUnlockRewards skip the craft from now on. A
        // mark that is already set stays, and a craft at level 0 or below does not gain one.
        for (ShipDataInfor& craft : CurrentAircraftData.List(isShip))
            craft.IsGetRewardUnlock |= craft.Level > 0;
        CurrentAircraftData.Save(isShip);
    }
}

std::shared_ptr<const ShipUpgradeData> GameData::GetStrongestAircraft() const {
    const auto table = ShipsUpgradeData();
    // The row lives inside the table, so ShareRow is given both.
    return ShareRow(table, table->Ships.at(GetIndexStrongestShip()));
}

int GameData::GetIndexStrongestShip() const {
    // If no ship is owned the answer stays 0, the first ship. Since best also starts at 0 and a
    // tie counts, an owned ship without any power can still be chosen.
    int strongest = 0, best = 0;
    for (int index = 0; CurrentAircraftData.IsShip(index); ++index) {
        const int power = PowerOf(CurrentAircraftData, true, index);
        if (CurrentAircraftData.Ships[index].Level >= 0 && power >= best) {
            strongest = index;
            best = power;
        }
    }
    return strongest;
}

ItemShowList GameData::ListAircraft(bool isShip) const {
    ItemShowList items;
    WithRoster(isShip, [&](const auto& rows) {
        for (const auto& row : rows) {
            // One item is added for each row, so the size so far is the position of the current
            // row. It must be read before push_back, here and for Order.
            const ShipDataInfor& craft = CurrentAircraftData.List(isShip).at(items.size());
            // A new object on each call. Level, videos and rank are copied into it, so a list made
            // earlier does not follow a later upgrade.
            const auto show = std::make_shared<AircraftDataShow>(row.ToShipData());
            show->Order = int(items.size());
            show->CurrentLevel = craft.Level;
            show->VideoSeen = craft.VideoSeen;
            show->Rank = craft.Rank;
            items.push_back(show);
        }
    });
    return items;
}
