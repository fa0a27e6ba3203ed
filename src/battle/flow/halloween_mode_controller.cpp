/*
 * Plays the event's levels in an endless loop on private copies of their waves. Before each wave
 * GrowPow shortens its intervals in the copy, so the cuts add up from lap to lap. reloadTime picks
 * the row of difficulty and stops at the last one, while bossCount raises the bosses' HP on its
 * own scale.
 */
#include "battle/flow/halloween_mode_controller.h"

#include "battle/enemies/life/enemy_base.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/pickups.h"
#include "battle/seams/wave_boss.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/tables/enemies_data.h"

namespace Brantle {
namespace {

/// An interval that is below the floor already, such as the 0 of a wave that never fires, stays as it is.
void Shorten(float& interval, float by, float floor) {
    // With an interval of 2, a cut of 0.5 and a floor of 1 the result is 1.5, and from 1.2 it is
    // the floor, 1.
    interval = std::min(interval, std::max(interval - by, floor));
}

} // namespace

void HalloweenModeController::StartGame() {
    if (Aircraft::Exists())
        Aircraft::Current().onPlayerHitBullet.Add(this, [] { BattleScreens::Current().ShowHalloweenPopup(); });
    StartRoutine(LoadHalloween());
}

Routine HalloweenModeController::LoadHalloween() {
    // Copies, because this battle makes them harder.
    std::vector<LevelData> levels;
    // Levels without waves are left out. If none were left, the loop below would spin forever
    // without once reaching a co_await, hence the early return.
    for (const LevelRef& level : EndlessLevelService::Instance().Levels)
        if (!level->Waves.empty())
            levels.push_back(*level);
    GamePlayState::Instance().SetInGameScore(0);
    if (levels.empty()) {
        Log::Error("The Halloween levels have no waves");
        co_return;
    }

    // Capped at Laps - 1, because reloadTime indexes enemyPow through at(), which throws past the
    // end.
    for (;; reloadTime = std::min(reloadTime + 1, HalloweenData::Laps - 1)) {
        for (LevelData& level : levels) {
            for (waveIndex = 0; waveIndex < std::ssize(level.Waves); ++waveIndex) {
                WaveData& record = level.Waves[waveIndex];
                const float hpScale = GrowPow(record);
                // waves still counts the waves started before this one, so the number announced is
                // one higher.
                co_await AnnounceWave(record, {waves + 1, 0, 0, ModePlay::Halloween});
                ++waves;
                co_await FightWave(hpScale, record);
                co_await Seconds(1.8f);
            }
        }
    }
}

float HalloweenModeController::GrowPow(WaveData& record) const {
    const HalloweenEnemyPow pow = HalloweenData::Instance()->enemyPow.at(reloadTime);
    Shorten(record.FireRate, pow.fireRate.enemy, MinTimeFireRate);
    Shorten(record.DistanceTimeAttack, pow.atkTime.enemy, MinTimeEnemyAttack);
    return pow.HpScale.enemy;
}

void HalloweenModeController::SetBoss(SceneObject& boss, const WaveData& record) {
    constexpr int LastStep = 11;
    WaveLoader::SetBoss(boss, record);
    // The first boss has scale 1, the second 1.5 and the third 3. From the eleventh on it stays at
    // 10 * 1.5 = 15.
    bossCount = std::min(bossCount + 1, LastStep);
    auto& life = boss.Get<EnemyBase>();
    // Follows the base call, so that this HP is the one that stands and not anything set there.
    life.InitHp(EnemiesData::Instance()->Datas.at(life.Index), bossCount < 2 ? 1 : float(bossCount - 1) * 1.5f);
    boss.Get<WaveBoss>().ShortenAttackInterval(HalloweenData::Instance()->enemyPow.at(reloadTime).fireRate.boss);
}

void HalloweenModeController::KilledBoss(const EnemyBase& boss) const {
    // waveIndex counts from 0, so these are the tenth, twentieth and thirtieth waves of a level,
    // worth 5, 7 and 10 pumpkins. A boss killed in another wave drops none.
    for (const auto& [index, pumpkins] : {std::pair{9, 5}, {19, 7}, {29, 10}})
        if (waveIndex == index)
            SpawnHalloweenItem(pumpkins, boss);
}

void HalloweenModeController::SpawnHalloweenItem(int number, const EnemyBase& enemyBase) {
    for (int i = 0; i < number; ++i)
        Pickups::Current().DropItem(ItemType::Halloween, enemyBase.ViewObj->Position());
}

} // namespace Brantle
