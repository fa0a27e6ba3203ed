/*
 * Runs the endless mode as one routine that plays waves from a growing list and appends a block of
 * 15 whenever waveIndex runs past its end. Each wave is announced, fought and paid for, then
 * waveIndex moves on and progress is saved. waveIndex counts from 0 and rounds from 1, so the
 * round is waveIndex + 1 throughout. The combat power rises with each wave played, and the
 * enemies' HP scale is worked out from it.
 */
#include "battle/flow/endless_mode_controler.h"

#include "battle/game_config.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/pickups.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/tables/endless_data.h"
#include "engine/core/random.h"

namespace Brantle {
namespace {

constexpr int _baseCP = 1400, _cpPerIncrease = 25;
/// Waves between two level-ups.
constexpr int _levelPerItem = 5;
/// Rounds between two grants of the last reward.
constexpr int LastRewardPeriod = 15;

bool IsRocks(const WaveData& wave) {
    return wave.WaveType == WaveType::Rock;
}

/// The enemy and rock waves of a sector's worth of levels, and the first boss wave of each.
std::pair<std::vector<WaveData>, std::vector<WaveData>> WavesOfSector(int first, int levelCount) {
    std::vector<WaveData> ordinary, bosses;
    // Stops at levelCount, so a sector that reaches past the last level is simply shorter.
    for (int id = first; id < std::min(first + LevelsPerSector, levelCount); ++id) {
        const LevelRef level = LevelService::Instance().GetById(id);
        std::ranges::copy_if(level->Waves, std::back_inserter(ordinary), [](const WaveData& candidate) {
            return candidate.WaveType != WaveType::Boss && candidate.WaveType != WaveType::GiftBox;
        });
        if (const auto boss = std::ranges::find(level->Waves, WaveType::Boss, &WaveData::WaveType);
            boss != level->Waves.end())
            bosses.push_back(*boss);
    }
    return {std::move(ordinary), std::move(bosses)};
}

void Grant(const EndlessRoundReward& reward) {
    for (const EndlessRewardInfor& item : reward.Infor)
        GameData::Instance().BackupData.GetEndlessReward(int(item.Type), item.Number);
}

/// The coin card multiplies all the coins so far, so its bonus compounds from wave to wave.
void AddCoinBonusAndSave() {
    GameData& data = GameData::Instance();
    int& coins = data.BackupData.EndlessReward.at(int(EndlessRewardType::Coin));
    coins = data.WithCoinBonus(coins);
    data.BackupData.SaveData();
}

} // namespace

void EndlessModeControler::StartGame() {
    // The score and the round are noted before the popup opens, so that the backup record is up to
    // date by then.
    const auto endRun = [this] {
        NoteProgress();
        BattleScreens::Current().ShowEndlessPopup(true);
    };
    if (Aircraft::Exists())
        Aircraft::Current().onPlayerHitBullet.Add(this, endRun);
    StartRoutine(LoadEndless());
}

Routine EndlessModeControler::LoadEndless() {
    GamePlayState& state = GamePlayState::Instance();
    _currentCP = _baseCP;
    waveIndex = 0;
    state.SetInGameScore(0);
    // The exchange puts -1 back, so the item is used for this run only and not again by the next.
    if (state.EndlessSkipItemId >= 0)
        UseSkipItem(std::exchange(state.EndlessSkipItemId, -1));

    for (std::vector<WaveData> waves;;) {
        // Going back a wave during the pause between two can overshoot the first.
        waveIndex = std::max(waveIndex, 0);
        // Repeats until the list reaches waveIndex. After a skip to waveIndex 39 the empty list
        // takes three blocks, 45 waves, all from sector 40 / 15 = 2.
        while (waveIndex >= std::ssize(waves))
            if (!LoadWaveForEndless(waves))
                co_return;
        // The wave is passed by reference into the list. That holds because the list grows only
        // between two waves, never while one is being played.
        co_await LoadEndlessWave(waves[waveIndex]);
    }
}

// Wave 20 of the item becomes waveIndex 19. The index has to be set before the rewards are handed
// out, as they are counted up to it.
void EndlessModeControler::UseSkipItem(int id) {
    const EndlessSkipItem item = EndlessData::Instance()->SkipItems.at(id);
    GameData::Instance().PlayerInfo.UseEndlessSkipItem(id, 1);
    GamePlayState::Instance().SetInGameScore(item.Score);
    waveIndex = std::max(item.Wave - 1, 0);
    CheckRoundRewardWhenSkip();
}

Routine EndlessModeControler::LoadEndlessWave(const WaveData& record) {
    const auto power = float(_currentCP);
    const float hpScale = GameData::Instance().CalculateHpScale(power);
    co_await AnnounceWave(record, {waveIndex, 0, power, ModePlay::Endless});
    co_await FightWave(hpScale, record);

    _currentCP += _cpPerIncrease;
    // Tested before waveIndex moves on, so the level-ups come after the waves with index 0, 5, 10
    // and so on.
    if (waveIndex % _levelPerItem == 0)
        Pickups::Current().DropItem(ItemType::LevelUp,
                                    {Random::Range(-2.0f, 2.0f), GameConfig::Instance().BulletMoveRangY - 1});
    ++waveIndex;
    // Comes after the increment, so the reward belongs to the round just reached: finishing the
    // first wave pays for round 2.
    CheckRoundReward();
    co_await Seconds(1.8f);
}

bool EndlessModeControler::LoadWaveForEndless(std::vector<WaveData>& currentWaves) const {
    return AppendBlock(currentWaves, (waveIndex + 1) / _numberWavePerBoss);
}

bool EndlessModeControler::AppendBlock(std::vector<WaveData>& currentWaves, int sector) {
    const int levelCount = GameConfig::Instance().NumLevelOfGame;
    int first = sector * LevelsPerSector;
    // With 100 levels and six to a sector, sector 17 would start at 102, so it starts at 94
    // instead.
    if (first >= levelCount)
        first = std::max(levelCount - LevelsPerSector, 0);

    auto [open, bosses] = WavesOfSector(first, levelCount);
    // True for an empty list as well, so a sector without usable waves also falls back by one
    // sector. After the loop at least one wave is not a rock wave.
    while (std::ranges::all_of(open, IsRocks)) {
        Log::Error("The levels from {} on have no enemy waves for the endless mode", first + 1);
        if (first == 0)
            return false;
        first = std::max(first - LevelsPerSector, 0);
        std::tie(open, bosses) = WavesOfSector(first, levelCount);
    }
    for (int slot = 1; slot <= _numberWavePerBoss; ++slot) {
        currentWaves.push_back(Random::Pick(slot == _numberWavePerBoss && !bosses.empty() ? bosses : open));
        // One rock wave drawn removes all the others, so a block has at most one. The list can't
        // run empty, because the loop above made sure of another kind.
        if (IsRocks(currentWaves.back()))
            std::erase_if(open, IsRocks);
    }
    return true;
}

void EndlessModeControler::NoteProgress() const {
    BackupData& backup = GameData::Instance().BackupData;
    backup.EndlessScore = GamePlayState::Instance().InGameScore;
    backup.EndlessRound = waveIndex + 1;
}

void EndlessModeControler::CheckRoundReward() const {
    NoteProgress();
    const auto table = EndlessData::Instance();
    const int round = waveIndex + 1;
    // From the last row's round on, only that row counts. If it stands at round 30, it is granted
    // at 30, 45, 60 and so on.
    const EndlessRoundReward& last = table->RoundRewards.at(table->RoundRewards.size() - 1);
    if (round >= last.InRound) {
        if ((round - last.InRound) % LastRewardPeriod == 0)
            Grant(last);
    } else if (const auto due = std::ranges::find(table->RoundRewards, round, &EndlessRoundReward::InRound);
               due != table->RoundRewards.end()) {
        Grant(*due);
    }
    AddCoinBonusAndSave();
}

// Grants the rewards of all the rounds skipped, the one reached included. The break relies on the
// table being in rising order of InRound.
void EndlessModeControler::CheckRoundRewardWhenSkip() const {
    const auto table = EndlessData::Instance();
    for (const EndlessRoundReward& reward : table->RoundRewards) {
        if (reward.InRound > waveIndex + 1)
            break;
        Grant(reward);
    }
    AddCoinBonusAndSave();
}

} // namespace Brantle
