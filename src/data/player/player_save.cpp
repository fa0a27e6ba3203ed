// Storing, loading and repairing the player's record.
#include "data/aircraft/aircraft_tables.h"
#include "data/player/player_info.h"
#include "data/quests/quest_data.h"
#include "data/saturate.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"

namespace {

constexpr const char* Key = "_playerData";

template <class Rows>
void FitIndex(int& index, const Rows& rows, int fallback) {
    // With 3 rows, index 2 stays, while 3 or -1 becomes the fallback.
    if (!HasIndex(rows, index))
        index = fallback;
}

} // namespace

void EndlessInfor::Fields(Archive& archive) {
    archive("TotalScore", TotalScore)("BestWave", BestWave)("CurRank", CurRank)("SkipItemNumber", SkipItemNumber);
}

void PlayerProfile::Fields(Archive& archive) {
    archive("IsVip", IsVip)("Name", Name)("AvatarID", AvatarID)("FavoriteShipID", FavoriteShipID);
}

void UnlockModeData::Fields(Archive& archive) {
    archive("isUnlockEndlessMode", isUnlockEndlessMode)("hasPlayEndlessMode", hasPlayEndlessMode);
    archive("isUnlocDailyMode", isUnlocDailyMode)("hasPlayDailyMode", hasPlayDailyMode);
    archive("isUnlockHalloweenMode", isUnlockHalloweenMode)("hasPlayHalloweenMode", hasPlayHalloweenMode);
    archive("isUnlockBossBattleMode", isUnlockBossBattleMode)("hasPlayBossBattleMode", hasPlayBossBattleMode);
}

// The texts are the keys of the stored record, and many differ from the member names, as
// `_playerEndlessInfor` does for `endless`. A member can be renamed freely, but a changed text no
// longer finds the value stored under the old one.
void PlayerInfo::Fields(Archive& archive) {
    archive("DebugTest", DebugTest)("BoughtIapPacks", BoughtIapPacks)("_gold", gold)("_gem", gem)("_fuel", fuel);
    archive("_indexShip", indexShip)("_indexDrone", indexDrone)("_currentLevel", currentLevel);
    archive("_isPlayedCurrentLevel", isPlayedCurrentLevel)("_numberItem", numberItem)("_highestScore", highestScore);
    archive("_halloweenBestWave", _halloweenBestWave)("_halloweenLastWave", _halloweenLastWave);
    archive("_bonusBuyCoin", bonusBuyCoin)("_bonusBuyGem", bonusBuyGem)("_openDay", openDay);
    archive("_adsWatchedPerDay", adsWatchedPerDay)("_card", card)("_playerEndlessInfor", endless);
    archive("_playerProfile", profile)("_unlockModeData", unlockModes);
}

void PlayerInfo::SaveData() const {
    Saved::Write(Key, *this);
}

void PlayerInfo::LoadData() {
    Log::Info("{}", Saved::ReadText(Key));
    // Where nothing can be read, a new player's record takes the same path through `SetData`.
    SetData(Saved::Read<PlayerInfo>(Key).value_or(PlayerInfo()));
    // On a first start the listeners still find `openDay` empty, as it is filled in only
    // afterwards.
    AfterLoadData->Raise();
    if (openDay.empty())
        openDay = Calendar::Today().ToShortDateString();
    SaveData();
}

// The record is whole before anyone hears of it, because a listener may save it.
void PlayerInfo::SetData(const PlayerInfo& old) {
    // These two belong to the running session. Copying the whole record would replace them with
    // stored values, so they are set aside and put back.
    const std::pair unsaved{DebugTest, isPlayedCurrentLevel};
    *this = old;
    std::tie(DebugTest, isPlayedCurrentLevel) = unsaved;
    FitToTables();

    LocalCountDown& fuelTimer = *CountDownController::Instance().CountDownFuel;
    const int periods = fuelTimer.TakeCompletedPeriods();
    // Must be decided before `SetFuel`, because the timer below depends on what the fuel was
    // before the refill.
    const bool refilling = fuel < MaximumFuel;
    // Copying the record raised no signals, so each balance is set to its own value to raise them.
    SetGold(gold);
    SetGem(gem);
    // Fuel of 18 with 5 finished periods stops at 20, while 25 gained from rewards stays 25
    // instead of being cut.
    SetFuel(refilling ? std::min(SaturatingAdd(fuel, periods), MaximumFuel) : fuel);
    if (refilling)
        fuelTimer.StartCountDown(false);
}

// Repairs the record in place without saving or raising balance signals. `LoadData` and
// `RestoreOnline` save afterwards.
void PlayerInfo::FitToTables() {
    for (int* count : {&gold, &gem, &fuel, &_halloweenBestWave, &_halloweenLastWave, &adsWatchedPerDay,
                       &endless.TotalScore, &endless.BestWave})
        *count = std::max(*count, 0);
    // The count itself is allowed, since the level is also the number of levels cleared. The rank
    // below is purely an index and stops one short of its count.
    currentLevel = std::clamp(currentLevel, 0, CampaignLevelCount);
    endless.CurRank = std::clamp(endless.CurRank, 0, EndlessRankCount - 1);

    FitIndex(indexShip, ShipsUpgradeData::Instance()->Ships, 0);
    // The fallback is also the value for no drone, so a player without one keeps -1.
    FitIndex(indexDrone, DronesUpgradeData::Instance()->Drones, -1);
    FitIndex(profile.FavoriteShipID, ShipsUpgradeData::Instance()->Ships, 0);
    FitIndex(profile.AvatarID, AvatarData::Instance()->AvatarInfor, 0);
    if (!card.FitToCatalogue())
        card = PlayerCard();

    if (numberItem.empty())
        numberItem = PlayerInfo().numberItem;
    FitCounts(numberItem, StartItemCount);
    FitCounts(endless.SkipItemNumber, SkipItemCount);
    // The length is capped but never raised, because the list reaches only as far as levels were
    // finished: 3 entries stay 3.
    FitCounts(highestScore, std::min(int(highestScore.size()), CampaignLevelCount));
    // Rows that are missing start as offered, and those already there keep their state.
    bonusBuyCoin.resize(BonusRows, BonusOffered);
    bonusBuyGem.resize(BonusRows, BonusOffered);
}

// Takes over only the ship and the three balances. The rest of the record in memory stays as it
// is, and nothing is saved.
void PlayerInfo::LoadDataForEditor() {
    const PlayerInfo stored = Saved::Read<PlayerInfo>(Key).value_or(PlayerInfo());
    indexShip = stored.indexShip;
    SetFuel(stored.fuel);
    SetGold(stored.gold);
    SetGem(stored.gem);
}

// Fuel is not part of the backup, and the `Ships` and `Drones` lists are left as the caller passed
// them.
void PlayerInfo::BackupOnline(PlayerServerInfo& backup) const {
    backup.Gold = gold;
    backup.Gem = gem;
    backup.IndexShip = indexShip;
    backup.IndexDrone = indexDrone;
    backup.CurrentLevel = currentLevel;
    backup.NumberItem = numberItem;
    backup.HighestScore = highestScore;
}

void PlayerInfo::RestoreOnline(const PlayerServerInfo& backup) {
    // Limited to 0 at once, because the setter raises its signal before `FitToTables` runs.
    SetGold(std::max(backup.Gold, 0));
    SetGem(std::max(backup.Gem, 0));
    indexShip = backup.IndexShip;
    indexDrone = backup.IndexDrone;
    currentLevel = backup.CurrentLevel;
    numberItem = backup.NumberItem;
    highestScore = backup.HighestScore;
    // The indexes, the level and the lists were copied unchecked, so they must be repaired before
    // the save.
    FitToTables();
    SaveData();
}
