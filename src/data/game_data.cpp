/*
 * Loads the player's records at the start, saves them on a pause and reloads some of them on a
 * resume. OnAwake sets the order: the aircraft lists get their sizes from the tables, the records
 * are loaded, and what was left waiting is paid before the version is compared.
 */
#include "data/game_data.h"

#include "data/aircraft/aircraft_tables.h"
#include "data/app_version.h"
#include "data/economy/spin/spin_data.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"

namespace {

constexpr const char* PreviousVersionKey = "PreviousVersion";
constexpr const char* RemoveAdsKey = "IsRemoveAds";

PerRun<std::optional<std::string>> region;
PerRun<bool> isRemoveAds;

} // namespace

std::string GameData::Region() {
    return region->value_or("None");
}

void GameData::SetRegion(std::string name) {
    region = std::move(name);
}

bool GameData::IsRemoveAds() {
    return isRemoveAds;
}

void GameData::SetIsRemoveAds(bool value) {
    // exchange hands back the old value, so setting the same value again writes nothing.
    if (std::exchange(*isRemoveAds, value) != value)
        Saved::WriteInt(RemoveAdsKey, value ? 1 : 0);
}

void GameData::OnAwake() {
    CurrentAircraftData = {int(ShipsUpgradeData()->Ships.size()), int(DronesUpgradeData()->Drones.size())};
    LoadData();
    // This and the steps below work on the loaded records, so they must stay behind LoadData.
    BackupData.AddCurrency();
    // A spin that the game ended in the middle of.
    SpinPrize::Pay();
    CheckVersion();
}

void GameData::LoadData() {
    Log::Info("Start load data");
    // First, because the player's record takes the fuel that came back meanwhile.
    CountDownController::Instance().CountDownFuel->LoadData();
    CurrentAircraftData.LoadDrone();
    CurrentAircraftData.LoadShips();
    PlayerInfo.LoadData();
    // Compares the player's record with the craft lists, so both must be loaded by now.
    UnequipWhatIsNotOwned();
    CurrentAircraftData.ChangeAircraftPart();
    CurrentAircraftData.SaveChangeLvl();
    DailyRewardInfor.LoadData1();
    // Assigned directly, because SetIsRemoveAds would write back what has just been read.
    isRemoveAds = Saved::ReadInt(RemoveAdsKey) == 1;
    Inventory.LoadData();
    BackupData.LoadData();
    VipController.LoadData();
    GiveAwaySaver.LoadData();
    DailyChallengeSaver.LoadData();
    BlackMarketSlotData.LoadData();
}

// The player's record may have outlived a damaged list of ships or drones.
void GameData::UnequipWhatIsNotOwned() {
    // A level below 0 means not owned. The ship falls back to the first one, while a drone falls
    // back to -1, which is none.
    if (CurrentAircraftData.Ships.at(PlayerInfo.IndexShip()).Level < 0)
        PlayerInfo.SetIndexShip(0);
    if (PlayerInfo.IndexDrone() >= 0 && CurrentAircraftData.Drones.at(PlayerInfo.IndexDrone()).Level < 0)
        PlayerInfo.SetIndexDrone(-1);
    PlayerInfo.SaveData();
}

void GameData::CurrentLoad() {
    DailyRewardInfor.LoadData1();
    // Before the player's record, for the same reason as in LoadData.
    CountDownController::Instance().LoadData();
    PlayerInfo.LoadData();
    Inventory.LoadData();
}

void GameData::CheckVersion() {
    if (Saved::ReadText(PreviousVersionKey) == AppVersion())
        return;
    // Noted at once, so the next start with this version returns above and the cards keep their
    // values. ResetCardData does not save, hence the two saves that follow.
    Saved::WriteText(PreviousVersionKey, AppVersion());
    ResetCardData();
    PlayerInfo.SaveData();
    SaveInventory();
}

void GameData::SavePlayerInfo() const {
    CurrentAircraftData.SaveDrone();
    CurrentAircraftData.SaveShip();
    PlayerInfo.SaveData();
}

void GameData::OnApplicationPause(bool paused) {
    // isSaved starts as false, so a resume that comes before any pause saves instead of reloading,
    // which would drop changes that are not yet stored.
    if (paused || !isSaved) {
        SavePlayerInfo();
        SaveInventory();
        isSaved = true;
    } else {
        CurrentLoad();
    }
}

void GameData::BackupDataOnline(PlayerServerInfo& backup) const {
    PlayerInfo.BackupOnline(backup);
    CurrentAircraftData.BackupDataOnline(backup);
}

void GameData::RestoreDataOnline(const PlayerServerInfo& backup) {
    PlayerInfo.RestoreOnline(backup);
    CurrentAircraftData.RestoreOnline(backup.Ships, backup.Drones);
}

void GameData::AddnewItem(TypeReward type, int number, bool isSave) {
    // The types from Item3 to Bomb must stay next to each other in the enum, since the distance
    // from Item3 is the item's index: Item3 gives 0, the type after it 1. A type that is not
    // handled here adds nothing.
    if (type == TypeReward::Fuel)
        PlayerInfo.AddFuel(number);
    else if (type >= TypeReward::Item3 && type <= TypeReward::Bomb)
        PlayerInfo.AddItem(int(type) - int(TypeReward::Item3), number);
    else if (type == TypeReward::Ship)
        CurrentAircraftData.BuyShip(number, false);
    if (isSave)
        PlayerInfo.SaveData();
}
