/*
 * Takes a wave from its announcement to its last death. `FightWave` awaits `LoadWave`, which
 * brings the wave in by type, and then waits until `inGameEnemies` is empty. `Track` adds an
 * object to that list and returns the callback that removes it, so whatever is tracked must report
 * its end or the wave stays open.
 */
#include "battle/waves/wave_loader.h"

#include "battle/effects/effect_pool.h"
#include "battle/enemies/life/enemy_base.h"
#include "battle/waves/enemy_move_handler.h"

namespace Brantle {
namespace {

void StopEach(std::vector<RoutineHandle>& routines) {
    for (const RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

} // namespace

void WaveLoader::ListenForStop() {
    // The mode's own loop too: nothing may spawn into the emptied pools, or write rewards that have been paid.
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, [this] {
        StopAllRoutines();
        inGameEnemies.clear();
    });
}

Routine WaveLoader::AnnounceWave(const WaveData& record, GameEvent::OnStartWave announcement) {
    announcement.waveType = record.WaveType;
    if (record.UseWarning)
        for (const Vec2& position : record.WarningPositions)
            EffectPool::Instance()->ShowWarningWave(position);
    co_await Seconds(0.8f);
    EventDispatcher::Dispatch(announcement);
}

// `record` is a reference read after a wait, so the caller must keep it alive until then.
Routine WaveLoader::FightWave(float hpScale, const WaveData& record) {
    co_await Seconds(1.5f);
    co_await LoadWave(hpScale, record);
    while (!inGameEnemies.empty())
        co_await NextFrame();
    EventDispatcher::Dispatch<GameEvent::OnEndWave>();
    EnemyMoveHandler::Instance().Stop();
    StopWaveCorountine();
}

Routine WaveLoader::LoadWave(float hpScale, const WaveData& record) {
    using Size = RockResouceLoader::Type;
    // The old spawners read `wave`, so they have to end before it is replaced.
    StopRoutines();
    wave = record;
    inGameEnemies.clear();
    switch (wave.WaveType) {
    case WaveType::Enemy:
        // Awaited directly and not put into `waveRoutines`: it waits until none of those is
        // running, and would wait for itself.
        co_await LoadEnemyWave(hpScale);
        break;
    case WaveType::Rock:
        waveRoutines.push_back(StartRoutine(SpawnRocks(hpScale, Size::Small, wave.Rock.NumSmall)));
        waveRoutines.push_back(StartRoutine(SpawnRocks(hpScale, Size::Normal, wave.Rock.NumNormal)));
        waveRoutines.push_back(StartRoutine(SpawnRocks(hpScale, Size::Big, wave.Rock.NumBig)));
        // Holds the wave open between rocks, when the list may be empty for a moment.
        co_await Seconds(wave.Rock.Duration);
        break;
    case WaveType::GiftBox:
        waveRoutines.push_back(StartRoutine(SpawnGiftBox()));
        co_await Seconds(wave.GiftBox.Duration);
        break;
    case WaveType::Boss:
        co_await Seconds(1);
        waveRoutines.push_back(StartRoutine(EnterBoss()));
        break;
    }
}

Delegate<> WaveLoader::Track(SceneObject& object) {
    // A copy, because a reference into the vector would dangle once it grows.
    const Handle<SceneObject> tracked = inGameEnemies.emplace_back(object);
    return {this, [this, tracked] { std::erase(inGameEnemies, tracked); }};
}

void WaveLoader::StopWaveCorountine() {
    std::exchange(enemiesFireBulletRoutine, {}).Stop();
    std::exchange(enemiesMoveAttackRoutineWave, {}).Stop();
    StopEach(enemiesMoveAttackRoutines);
}

void WaveLoader::StopRoutines() {
    StopEach(waveRoutines);
}

void WaveLoader::KillAllEnemies() {
    StopRoutines();
    // The list is emptied first, since `Die` can run the callbacks from `Track`, which erase from
    // it and would upset this loop.
    for (const Handle<SceneObject>& object : std::exchange(inGameEnemies, {}))
        if (auto* enemy = object->Find<EnemyBase>())
            enemy->Die(false, true);
}

void WaveLoader::GoBack(int waves) {
    // Stops at -1: going back 3 from 1 gives -1.
    waveIndex = std::max(waveIndex - waves, -1);
    KillAllEnemies();
}

} // namespace Brantle
