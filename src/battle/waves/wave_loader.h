// Turns a wave record into things on the battlefield, keeps them firing and diving, and knows when all of them are
// gone. Each mode controller is one of these, with a loop of its own over the waves.
#pragma once

#include "battle/enemies/spawning/loaders.h"
#include "data/levels/wave_data.h"
#include "framework/events/game_event.h"
#include "framework/services/singleton.h"

class EnemyBase;
class WaveBoss;

namespace Brantle {

class WaveLoader : public Component {
public:
    /// No two volleys or turns of divers come closer together than this.
    static constexpr float MinTimeFireRate = 0.15f, MinTimeEnemyAttack = 0.15f;

    /// Ends once the wave has come in: its enemies have arrived, its shower has had its time, or its boss has appeared.
    /// The record is copied at once.
    Routine LoadWave(float hpScale, const WaveData& record);
    /// What is left of the wave.
    const std::vector<Handle<SceneObject>>& InGameEnemies() const { return inGameEnemies; }

    /// What counts of a wave's escalation: nothing against a player who is as strong as the level. A flag is on against
    /// a weaker one, whatever it says.
    static float GetCombatDiff(float baseData);
    static int GetCombatDiff(int baseData);
    static bool GetCombatDiff(bool baseData);

    // For trying levels out.
    void KillAllEnemies();
    void ReplayCurentWave() { GoBack(1); }
    void PlayerPreviousWave() { GoBack(2); }

protected:
    void ListenForStop();

    /// Shows the wave's warnings, and announces it a moment later.
    Routine AnnounceWave(const WaveData& record, GameEvent::OnStartWave announcement);
    /// Brings the wave in, and ends it when nothing is left.
    Routine FightWave(float hpScale, const WaveData& record);

    /// The boss has come in.
    virtual void SetBoss(SceneObject& boss, const WaveData& record);
    virtual void OnDropItem(ItemType item, const EnemyBase& enemyBase);

    int waveIndex = 0;

private:
    // Coming in (wave_entry.cpp)
    Routine LoadEnemyWave(float hpScale);
    Routine LoadPath(float hpScale, PathInfor path);
    void SpawnEnemy(const TemplateRef& recipe, float hpScale, const PathInfor& path, Cell cell, int place,
                    Delegate<> arrived);
    void CalculateItemDrop(int number);
    void OnEnemyKilled(const EnemyBase& enemy);
    Routine SpawnRocks(float hpScale, RockResouceLoader::Type rockType, int number);
    Routine SpawnGiftBox();
    Routine EnterBoss();
    /// The boss takes its tuning from the tables.
    static void AssignVariableBoss(WaveBoss& boss);
    /// Keeps the wave open until the delegate is called.
    Delegate<> Track(SceneObject& object);

    // Pressing on (wave_pressure.cpp)
    Routine EnemiesFireBullet();
    Routine EnemiesMoveAttack();
    Routine EnemyTurnAttack();

    /// Stops the fire and the dives.
    void StopWaveCorountine();
    /// Stops whatever is still coming in.
    void StopRoutines();
    void GoBack(int waves);

    WaveData wave;
    std::vector<Handle<SceneObject>> inGameEnemies;
    /// What the first, second, … enemy to die drops.
    std::vector<std::optional<ItemType>> dropItems;
    int curEnemiesDie = 0;
    std::vector<RoutineHandle> waveRoutines;
    RoutineHandle enemiesFireBulletRoutine, enemiesMoveAttackRoutineWave;
    /// The turns of divers that the scheduler has started.
    std::vector<RoutineHandle> enemiesMoveAttackRoutines;
};

template <class T>
class BaseLoadWaveControler : public Singleton<T, WaveLoader> {
protected:
    void OnAwake() override { this->ListenForStop(); }
    // In place of the singleton's hook: a duplicate controller that goes leaves the first registered.
    void OnDestroy() override { WaveLoader::OnDestroy(); }
};

} // namespace Brantle
