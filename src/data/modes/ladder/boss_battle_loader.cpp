/*
 * Tracks a run in two places: the current boss in memory, by its key, and the stages in a saved
 * `ModeUnlockedBB` that is loaded afresh for each question or change. `SetBossBattleData` has to
 * come first, and the key maps must be installed before anything asks for the current boss, since
 * `CurrentIndex` needs both and the other methods build on it. After a won fight `UnlockLevel`
 * moves the boss and the stages on together.
 */
#include "data/modes/ladder/boss_battle_loader.h"

#include "data/saturate.h"

#include <algorithm>

namespace {

bool IsDifficulty(BossBattleMode mode) {
    return HasIndex(BossBattleModes, int(mode));
}

/// Loads the progress, lets `change` at one difficulty's two stages, and saves it.
template <class Change>
void ChangeStages(BossBattleMode mode, Change change) {
    if (!IsDifficulty(mode))
        return;
    ModeUnlockedBB progress = ModeUnlockedBB::Load();
    // `change` gets references into the local `progress`, so what it writes is what the next line
    // saves. It must not keep them.
    change(progress.RunStage(mode), progress.FurthestStage(mode));
    progress.Save();
}

} // namespace

void BossBattleLoader::SetBossBattleData(std::shared_ptr<const ::BossBattleData> data) {
    BossBattleData = std::move(data);
    for (const BossBattleMode mode : BossBattleModes) {
        const int bosses = int(BossBattleData->Ladder(mode).size());
        ChangeStages(mode, [bosses](int& run, int& furthest) {
            // With 8 bosses the run's stage is held to 0 to 7, as it names a boss still to fight,
            // and the furthest to 0 to 8. The inner `max` matters for an empty ladder:
            // `std::clamp` is undefined when its upper bound is below its lower.
            run = std::clamp(run, 0, std::max(bosses - 1, 0));
            furthest = std::clamp(furthest, 0, bosses);
        });
    }
    SetDefaultKeyInAMode(currentMode);
}

// Resets only what is in memory. The saved stages stay as they are.
void BossBattleLoader::SetMode(BossBattleMode mode) {
    currentMode = mode;
    IsCompletedMode = false;
    IsOverMode = false;
    SetDefaultKeyInAMode(mode);
}

void BossBattleLoader::SetDefaultKeyInAMode(BossBattleMode mode) {
    if (HasLadder(mode))
        CurrentBossKey = BossBattleData->Ladder(mode).at(0).BossKey;
}

bool BossBattleLoader::HasLadder(BossBattleMode mode) const {
    return BossBattleData && IsDifficulty(mode);
}

const std::vector<BossBattleInfo>* BossBattleLoader::GetCurrentBossesInfo() const {
    return HasLadder(currentMode) ? &BossBattleData->Ladder(currentMode) : nullptr;
}

const BossBattleLoader::BossesKey* BossBattleLoader::GetCurrentBossesKey() const {
    const std::array keys = {&BossesEasyKey, &BossesMediumKey, &BossesHardKey};
    return IsDifficulty(currentMode) ? keys[int(currentMode)] : nullptr;
}

int BossBattleLoader::CurrentIndex() const {
    // `HasLadder` also vouches for the difficulty, so the key map's pointer is not null when it is
    // followed.
    if (!HasLadder(currentMode) || !GetCurrentBossesKey()->contains(CurrentBossKey))
        throw std::out_of_range(fmt::format("Boss {} is not in the ladder {}", CurrentBossKey, EnumName(currentMode)));
    // Places count from 1 and the ladder from 0: a boss at place 3 has index 2. The map must
    // therefore agree with the order of the table.
    return GetCurrentBossesKey()->at(CurrentBossKey) - 1;
}

const BossBattleInfo& BossBattleLoader::GetCurrentBossInfomation() const {
    const int index = CurrentIndex();
    return GetCurrentBossesInfo()->at(index);
}

int BossBattleLoader::StagesCleared() const {
    return IsDifficulty(currentMode) ? CurrentIndex() : 0;
}

// Counts the installed key map and not the table, so it is 0 until the page has shown the ladder.
int BossBattleLoader::TotalStages() const {
    return IsDifficulty(currentMode) ? int(GetCurrentBossesKey()->size()) : 0;
}

int BossBattleLoader::GetFuelNeed() const {
    return HasLadder(currentMode) ? BossBattleData->Terms(currentMode).FuelNeed : 0;
}

BossBattleLoader::Currency BossBattleLoader::GetCurrencyInABoss() const {
    const BossBattleInfo& boss = GetCurrentBossInfomation();
    return {boss.Gem, boss.Coin};
}

BossBattleLoader::GiftsCount BossBattleLoader::GetGiftsCount() const {
    const auto count = [&](int kind) { return int(std::ranges::count(GetCurrentBossInfomation().Gifts, kind)); };
    // Kinds 1, 2 and 3 fill `Bad`, `Normal` and `Good` in that order; other kinds are not counted.
    return {count(1), count(2), count(3)};
}

std::span<const BossBattleInfo> BossBattleLoader::PaidBosses() const {
    if (!IsDifficulty(currentMode))
        return {};
    const std::size_t index = CurrentIndex();
    const std::span ladder = *GetCurrentBossesInfo();
    // In a ladder of 8, index 3 gives the first three bosses, index 0 none, and index 7 all eight.
    return index + 1 == ladder.size() ? ladder : ladder.first(index);
}

BossBattleLoader::Currency BossBattleLoader::GetCurrencyAllBoss() const {
    Currency sum;
    for (const BossBattleInfo& boss : PaidBosses()) {
        Accumulate(sum.Gem, boss.Gem);
        Accumulate(sum.Coin, boss.Coin);
    }
    return sum;
}

std::vector<int> BossBattleLoader::GetAllGiftInMode() const {
    std::vector<int> gifts;
    for (const BossBattleInfo& boss : PaidBosses())
        gifts.insert(gifts.end(), boss.Gifts.begin(), boss.Gifts.end());
    return gifts;
}

std::vector<int> BossBattleLoader::GetGiftsInWinMode() const {
    std::vector<int> gifts;
    if (HasLadder(currentMode)) {
        const BossInforBase& terms = BossBattleData->Terms(currentMode);
        // A negative number would become a huge size, so it is raised to 0. Three gifts of kind 2
        // give {2, 2, 2}.
        gifts.assign(std::max(terms.NumOfGift, 0), terms.KindOfGift);
    }
    return gifts;
}

void BossBattleLoader::AwardGiftsInWinMode() const {
    // All entries are the same kind, so the first one and the count say everything.
    if (const std::vector<int> gifts = GetGiftsInWinMode(); !gifts.empty())
        GiftWonModeInfo::Award(gifts.front(), int(gifts.size()));
}

int BossBattleLoader::GetLevelUnlocked() const {
    return IsDifficulty(currentMode) ? ModeUnlockedBB::Load().RunStage(currentMode) : 1;
}

bool BossBattleLoader::IsUnlockLevelMode(int newValue) const {
    // The difficulty is tested separately because `GetLevelUnlocked` answers 1 without one, which
    // would pass for a `newValue` of 1.
    return IsDifficulty(currentMode) && GetLevelUnlocked() >= newValue;
}

void BossBattleLoader::SaveLevelUnlockedMode(int value) {
    // Stores the value as it is, lower or higher, with no check against the ladder.
    ChangeStages(currentMode, [value](int& run, int&) { run = value; });
}

void BossBattleLoader::ResetAllLevelOfDifficult() {
    for (const BossBattleMode mode : BossBattleModes)
        ChangeStages(mode, [](int& run, int&) { run = 0; });
}

int BossBattleLoader::GetLevelUnlockedUI(BossBattleMode mode, int realLevelCount) {
    if (realLevelCount != -1)
        CheckOutOfLevelUnlockedUI(mode, realLevelCount);
    return IsDifficulty(mode) ? ModeUnlockedBB::Load().FurthestStage(mode) : 1;
}

void BossBattleLoader::CheckOutOfLevelUnlockedUI(BossBattleMode mode, int realLevelCount) {
    // The lower number is saved, so it stays even if the ladder grows again: 6 with a count of 4
    // becomes 4, while 3 stays 3.
    ChangeStages(mode, [realLevelCount](int&, int& furthest) { furthest = std::min(furthest, realLevelCount); });
}

void BossBattleLoader::SetAndSaveUnlockedLevelUI(int value) {
    ChangeStages(currentMode, [value](int&, int& furthest) { furthest = std::max(furthest, value); });
}

void BossBattleLoader::ResetAllLevelUI() {
    ChangeStages(currentMode, [](int&, int& furthest) { furthest = 0; });
}

// On a ladder of 8 with the run at stage 2, a win passes 3: the next boss is selected, the
// furthest stage becomes at least 3, the run's stage 3, and the answer is true. The last win
// passes 8, which sets `IsCompletedMode` and leaves both stages alone. Call it once for each win,
// because the boss moves on even when the stage does not.
bool BossBattleLoader::UnlockLevel(int value) {
    SetNextBossKey();
    if (value >= TotalStages())
        return false;
    SetAndSaveUnlockedLevelUI(value);
    if (IsUnlockLevelMode(value))
        return false;
    SaveLevelUnlockedMode(value);
    return true;
}

void BossBattleLoader::SetNextBossKey() {
    const int next = CurrentIndex() + 1;
    if (next < TotalStages())
        CurrentBossKey = GetCurrentBossesInfo()->at(next).BossKey;
    else
        IsCompletedMode = true;
}

bool BossBattleLoader::AllowSkipThisBoss() const {
    const int stage = GetLevelUnlocked();
    // On a ladder of 8 with a furthest stage of 5, stages 0 to 4 can be skipped. Without a
    // difficulty the first test is 1 < -1, so `FurthestStage` is not asked about an invalid mode.
    return stage < TotalStages() - 1 && stage < ModeUnlockedBB::Load().FurthestStage(currentMode);
}
