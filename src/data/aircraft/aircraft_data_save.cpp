// Loading, repairing and storing the lists of ships and drones.
#include "data/aircraft/aircraft_data.h"
#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/levels/level_service.h"
#include "data/saturate.h"
#include "data/saved_record.h"
#include "framework/utilities/json_helper.h"

namespace {

constexpr const char* ChangeLvlKey = "IsChangeLvlKey";

const char* ListKey(bool isShip) {
    return isShip ? "shipData" : "droneData";
}

// True while the stored mark is 0. Levels of ships, levels of drones and parts all wait on this
// one mark, so `SaveChangeLvl` has to come after all three are converted.
bool NeedsChangeLvl() {
    return Saved::ReadInt(ChangeLvlKey) == 0;
}

// A save from before the unlock rewards: what it owns counts as rewarded, but for two ships that are still owed theirs.
void MarkRewarded(std::vector<ShipDataInfor>& list, bool isShip) {
    for (int index = 0; ShipDataInfor & craft : list) {
        const bool owed = isShip && (index == 3 || index == 4);
        craft.IsGetRewardUnlock = craft.Level > 0 && !owed;
        ++index;
    }
}

// Gives the craft the first new level that is at least as strong as its old one, then the rank
// that such a level needs. If old level 30 had power 2000 and row 41 is the first new row to reach
// it, the level becomes 42. With caps of 30 and 60, only the first lies below 42, so the rank
// becomes 2. A craft that is not owned, has no old row or finds no match stays as it is.
template <class Level>
void MatchOldPower(ShipDataInfor& craft, const AircraftRow<Level>& row) {
    // Levels 0 and 1 both read the first old row.
    const int oldRow = std::max(craft.Level, 1) - 1;
    if (craft.Level < 0 || !HasIndex(row.OldLevels, oldRow))
        return;
    const int power = row.OldLevels[oldRow].CombatPower;
    const auto match = std::ranges::find_if(row.Levels, [&](const Level& level) { return level.CombatPower >= power; });
    if (match == row.Levels.end())
        return;
    craft.Level = int(match - row.Levels.begin()) + 1;
    // A level equal to a cap has not passed it, so the rank stays until the level is above the
    // cap.
    for (int passed = 0; HasIndex(row.EvolveDatas, passed) && row.EvolveDatas[passed].MaxLvl < craft.Level; ++passed)
        craft.Rank = passed + 2;
}

} // namespace

// `Load` searches the stored text for the first of these names, so renaming it here means renaming
// it there too.
void ShipDataInfor::Fields(Archive& archive) {
    archive("IsGetRewardUnlock", IsGetRewardUnlock)("Level", Level)("VideoSeen", VideoSeen)("Win", Win);
    archive("Fight", Fight)("Rank", Rank)("EvolveItemNum", EvolveItemNum);
}

// The order matters: the list first gets its full size, then old levels are converted, and only
// then are the values clamped, so that converted levels are clamped as well.
void AircraftData::Load(bool isShip) {
    std::vector<ShipDataInfor> stored;
    Saved::Parse(ListKey(isShip), [&](const std::string& text) {
        stored = JsonHelper::FromJson<ShipDataInfor>(text);
        // The raw text is searched because a parsed record holds false both when the field was
        // absent and when it was stored as false.
        if (text.find("IsGetRewardUnlock") == std::string::npos)
            MarkRewarded(stored, isShip);
    });
    // Records past the end of the roster are dropped, and new rows start as craft that are not
    // owned.
    stored.resize(WithRoster(isShip, [](const auto& rows) { return rows.size(); }));
    List(isShip) = stored;
    if (NeedsChangeLvl())
        ChangeLvl(isShip);
    FitToTable(isShip);
}

// Brings each record into the range that its row allows: with 150 levels, a stored 200 becomes
// 150, and anything below -1 becomes -1. Needs a list of the roster's full size.
void AircraftData::FitToTable(bool isShip) {
    WithRoster(isShip, [&](const auto& rows) {
        for (int index = 0; const auto& row : rows) {
            ShipDataInfor& craft = List(isShip).at(index);
            // The first ship and the first drone are always owned.
            craft.Level = std::min(std::max(craft.Level, index == 0 ? 1 : -1), row.LevelCount());
            craft.Rank = std::clamp(craft.Rank, 1, AircraftRankCount);
            for (int* count : {&craft.VideoSeen, &craft.Win, &craft.Fight, &craft.EvolveItemNum})
                *count = std::max(*count, 0);
            ++index;
        }
    });
}

void AircraftData::LoadDataForEditor() {
    Saved::Parse(ListKey(true), [&](const std::string& text) { Ships = JsonHelper::FromJson<ShipDataInfor>(text); });
}

void AircraftData::Save(bool isShip) const {
    Saved::WriteList(ListKey(isShip), List(isShip));
}

void AircraftData::BackupDataOnline(PlayerServerInfo& backup) const {
    backup.Ships = Ships;
    backup.Drones = Drones;
}

// Takes over only the level, wins and fights; rank, parts and videos seen keep their local values.
// Records beyond the local list are skipped, and the result is clamped before it is stored.
void AircraftData::RestoreOnline(const std::vector<ShipDataInfor>& ships, const std::vector<ShipDataInfor>& drones) {
    for (const bool isShip : {false, true}) {
        for (int index = 0; const ShipDataInfor& given : isShip ? ships : drones) {
            if (ShipDataInfor* craft = GetAircraftInfor(isShip, index++)) {
                craft->Level = given.Level;
                craft->Win = given.Win;
                craft->Fight = given.Fight;
            }
        }
        FitToTable(isShip);
        Save(isShip);
    }
}

void AircraftData::ChangeLvl(bool isShip) {
    WithRoster(isShip, [&](const auto& rows) {
        for (int index = 0; const auto& row : rows)
            MatchOldPower(List(isShip).at(index++), row);
    });
    Save(isShip);
}

// Pays again on every call while the mark is 0, so `SaveChangeLvl` must follow it.
void AircraftData::ChangeAircraftPart() {
    if (!NeedsChangeLvl())
        return;
    const auto grant = [this](bool isShip, int index, int number) {
        if (ShipDataInfor* craft = GetAircraftInfor(isShip, index); craft && number > 0)
            Accumulate(craft->EvolveItemNum, number);
    };
    // The current level itself is not paid: progress 3 pays levels 0, 1 and 2.
    for (int id = 0; id < GameData::Instance().PlayerInfo.CurrentLevel(); ++id) {
        if (const auto level = LevelService::Instance().GetLvlById(id)) {
            grant(true, level->EvolveShipId, level->EvolveShipNum);
            grant(false, level->EvolveDroneId, level->EvolveDroneNum);
        }
    }
    SaveShip();
    SaveDrone();
}

void AircraftData::SaveChangeLvl() {
    if (NeedsChangeLvl())
        Saved::WriteInt(ChangeLvlKey, 1);
}
