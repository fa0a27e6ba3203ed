/*
 * Changes the owned ships and drones, and keeps the quest counters and battle statistics in step
 * with them. A flag picks the list, and `GetAircraftInfor` turns an index into a record or null,
 * which the other methods test before they touch anything. Buying and upgrading store the list
 * only when the caller asks; evolving and changing parts store it themselves, and finished battles
 * are only counted in memory.
 */
#include "data/aircraft/aircraft_data.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "data/saturate.h"

namespace {

void CountNewCraft(bool isShip) {
    QuestController::Instance().AddAchievementProgress(isShip ? QuestType::CountShip : QuestType::CountDrone, -1, 1,
                                                       true);
}

} // namespace

// The pointer leads into the vector itself, so it must not be kept across a load, which replaces
// the list.
ShipDataInfor* AircraftData::GetAircraftInfor(bool isShip, int index) {
    return HasIndex(List(isShip), index) ? &List(isShip)[index] : nullptr;
}

bool AircraftData::Buy(bool isShip, int index, bool isSave) {
    ShipDataInfor* craft = GetAircraftInfor(isShip, index);
    if (!craft)
        return false;
    if (craft->Level < 0) {
        // Counted first: quests that load only now start from the craft already owned.
        CountNewCraft(isShip);
        craft->Level = 1;
    }
    if (isSave)
        Save(isShip);
    return true;
}

bool AircraftData::Upgrade(bool isShip, int index, int limitLevel, bool isSave) {
    ShipDataInfor* craft = GetAircraftInfor(isShip, index);
    if (!craft)
        return false;
    if (craft->Level < 0)
        CountNewCraft(isShip);
    if (craft->Level < limitLevel) {
        const QuestType quest = isShip ? QuestType::UpgradeShip : QuestType::UpgradeDrone;
        if (craft->Level >= 0)
            QuestController::Instance().AddMissionProgress(quest, -1, 1, true);
        ++craft->Level;
        // The mission counts one step, while the achievement is given the level just reached:
        // going from 7 to 8 passes 1 to the first and 8 to the second.
        QuestController::Instance().AddAchievementProgress(quest, -1, craft->Level, false);
    }
    if (isSave)
        Save(isShip);
    return true;
}

// Tests only the rank, not the level cap or the parts held: rank 4 becomes 5, and 5 is refused.
bool AircraftData::EvolveAircraft(bool isShip, int index) {
    ShipDataInfor* craft = GetAircraftInfor(isShip, index);
    if (!craft || craft->Rank >= AircraftRankCount)
        return false;
    ++craft->Rank;
    Save(isShip);
    return true;
}

void AircraftData::UseEvolveItem(bool isShip, int index, int number) {
    if (ShipDataInfor* craft = GetAircraftInfor(isShip, index)) {
        craft->EvolveItemNum = SaturatingSubtract(craft->EvolveItemNum, number);
        Save(isShip);
    }
}

void AircraftData::AddAircraftPart(bool isShip, int index, int number) {
    ShipDataInfor* craft = GetAircraftInfor(isShip, index);
    if (!craft || number <= 0)
        return;
    Accumulate(craft->EvolveItemNum, number);
    Save(isShip);
    // The new count is already stored when the notice goes out.
    CheckNotifiAircraft(isShip ? AllRewardType::ShipPart : AllRewardType::DronePart, index);
}

void AircraftData::CheckNotifiAircraft(AllRewardType type, int index) {
    DataSignals::NotifyStorage(type, index);
}

std::vector<UnlockedAircraft> AircraftData::CheckUnlock(bool isShip, int currentLevel) {
    std::vector<UnlockedAircraft> unlocked;
    WithRoster(isShip, [&](const auto& rows) {
        for (int index = 0; const AircraftDetails& row : rows) {
            // Relies on the list having a record for each row, as `Load` leaves it; `at` throws on
            // a shorter one.
            ShipDataInfor& craft = List(isShip).at(index++);
            // Level 0 counts as not yet given, just like -1. The craft then gets level 1, so a
            // second call with the same progress returns nothing.
            if (row.IsUnlockedAt(currentLevel) && craft.Level <= 0) {
                unlocked.push_back({row.Name, row.Icon});
                craft.Level = 1;
                craft.IsGetRewardUnlock = true;
            }
        }
    });
    if (!unlocked.empty())
        Save(isShip);
    return unlocked;
}

void AircraftData::FinishGame(bool isWin) {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    FinishGame(player.IndexShip(), player.IndexDrone(), isWin);
}

void AircraftData::FinishGame(int shipUse, int droneUse, bool isWin) {
    // Either pointer may be null, and the other craft still has its battle counted.
    for (ShipDataInfor* craft : {GetAircraftInfor(true, shipUse), GetAircraftInfor(false, droneUse)}) {
        if (craft) {
            Accumulate(craft->Win, isWin ? 1 : 0);
            Accumulate(craft->Fight, 1);
        }
    }
}

float AircraftData::WinRateShip(int index) const {
    // Three wins in four fights give 0.75. The casts keep the division from being done in whole
    // numbers, and the test on `Fight` keeps it from dividing by zero.
    return IsShip(index) && Ships[index].Fight > 0 ? float(Ships[index].Win) / float(Ships[index].Fight) : 0;
}
