/*
 * Holds gains in a saved record of their own until they are paid. Amounts pile up by index in two
 * lists, and paying moves them to `PlayerInfo` and `Inventory`, zeroes them here and saves. The
 * lists are addressed with `at`, so an index beyond their end throws.
 */
#include "data/player/backup_data.h"

#include "data/game_data.h"
#include "data/saturate.h"
#include "data/saved_record.h"

namespace {

constexpr const char* Key = "BackupData";

} // namespace

void BackupData::GetCurrency(int index, int number) {
    Accumulate(BackupCurrency.at(index), number);
}

void BackupData::AddCurrency() {
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    player.AddGold(BackupCurrency.at(0), ChangeCurrencyArea::BackupData);
    player.AddGem(BackupCurrency.at(1), ChangeCurrencyArea::BackupData);
    player.AddFuel(BackupCurrency.at(2));
    // Without this the next call would pay the same amounts again. It also saves the emptied list.
    ClearCurrency();
}

void BackupData::ClearCurrency() {
    BackupCurrency.assign(CurrencyCount, 0);
    SaveData();
}

void BackupData::GetEndlessReward(int index, int number) {
    Accumulate(EndlessReward.at(index), number);
}

void BackupData::EarnEndlessReward() {
    // Subtracting the first type of a group gives the index within that group, so `BadBox` itself
    // becomes treasure 0. For coins and gems the difference means nothing, and `AddEndlessReward`
    // does not look at it.
    constexpr int FirstItem = int(EndlessRewardType::LvlUp3), FirstChest = int(EndlessRewardType::BadBox);
    GameData& data = GameData::Instance();
    for (int type = 0; type < EndlessRewardTypeCount; ++type) {
        // Reading and zeroing in one step leaves nothing to pay twice. A number below 0 is dropped
        // as well.
        const int number = std::exchange(EndlessReward.at(type), 0);
        if (number <= 0)
            continue;
        if (type < FirstChest)
            data.PlayerInfo.AddEndlessReward(EndlessRewardType(type), number, type - FirstItem);
        else
            data.Inventory.AddTreasure(type - FirstChest, number);
    }
    // Neither `AddEndlessReward` nor `AddTreasure` saves, so each record is saved once, after the
    // loop.
    data.PlayerInfo.SaveData();
    data.Inventory.SaveData();
    SaveData();
}

bool BackupData::IsHasReward() const {
    return std::ranges::any_of(EndlessReward, [](int number) { return number > 0; });
}

void BackupData::SeeReward() const {
    for (const int number : EndlessReward)
        Log::Info("{}", number);
}

void BackupData::ClearEndless() {
    EndlessScore = 0;
    EndlessRound = 0;
    EndlessIsQuitApp = false;
    SaveData();
}

void BackupData::OnEndlessPause(bool isQuitApp) {
    EndlessIsQuitApp = isQuitApp;
    SaveData();
}

void BackupData::LoadData() {
    Saved::Load(Key, *this);
    FitCounts(BackupCurrency, CurrencyCount);
    FitCounts(EndlessReward, EndlessRewardTypeCount);
    EndlessScore = std::max(EndlessScore, 0);
    EndlessRound = std::max(EndlessRound, 0);
}

void BackupData::SaveData() const {
    Saved::Write(Key, *this);
}

void BackupData::Fields(Archive& archive) {
    archive("BackupCurrency", BackupCurrency)("EndlessReward", EndlessReward)("EndlessScore", EndlessScore);
    archive("EndlessRound", EndlessRound)("EndlessIsQuitApp", EndlessIsQuitApp);
}
