// The fixture of the battle's flow: the real battlefield, with levels that the test writes, and with stand-ins for the
// floors above that only note what they are asked.
#pragma once

#include "battle/battlefield.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_attack.h"
#include "battle/enemies/enemy_move.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/game_controller.h"
#include "battle/game_config.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/boss_ladder.h"
#include "battle/seams/pickups.h"
#include "battle/seams/wave_boss.h"
#include "data/cards/card_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_data.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "platform/sound/sound_controller.h"
#include "support/game_data_test.h"

namespace Flow {

/// What has happened in a battle, and when.
struct Journal {
    // The text is also the key by which Times and Count find an entry. They compare the whole
    // string, so a note with values in it, such as "endless popup true", must be asked for with
    // those values.
    struct Entry {
        std::string what;
        float time = 0;
    };

    std::vector<Entry> entries;
    // The events are kept whole beside the entries, so a test can read their fields as well as
    // their times. The drops carry no time and no note.
    std::vector<GameEvent::OnStartWave> waves;
    std::vector<ItemType> drops;

    void Note(std::string what) { entries.push_back({std::move(what), Time::Now()}); }
    std::vector<float> Times(std::string_view what) const {
        std::vector<float> times;
        for (const Entry& entry : entries)
            if (entry.what == what)
                times.push_back(entry.time);
        return times;
    }
    int Count(std::string_view what) const { return int(Times(what).size()); }
};

inline PerRun<Journal> journal;

// Hits on this aircraft do nothing and leave no note, so a battle here cannot be lost by enemy
// fire.
class NotingAircraft : public Aircraft {
    void StartAttack() override { journal->Note("fire"); }
    void HitPlayer() override {}
    void SetPlayerWin() override { journal->Note("fly off"); }
};

// One component stands in for three neighbours of the battle. It offers itself to them when
// attached and starts to listen for game events when it wakes. The calls that are left empty leave
// no trace in the journal, so a test cannot conclude from silence that they were not made.
class UpperFloors : public Component, public BattleScreens, public Pickups, public BossLadder {
    void OnAttach() override {
        BattleScreens::Offer(this);
        Pickups::Offer(this);
        BossLadder::Offer(this);
    }
    void Wake() override {
        EventDispatcher::AddListener<GameEvent::OnStartGame>(this, [](const GameEvent::OnStartGame& start) {
            journal->Note(fmt::format("start {} {} {}", start.itemId, start.shipId, start.droneId));
        });
        EventDispatcher::AddListener<GameEvent::OnStartWave>(this, [](const GameEvent::OnStartWave& wave) {
            journal->Note("wave");
            journal->waves.push_back(wave);
        });
        EventDispatcher::AddListener<GameEvent::OnStartAttack>(this, [] { journal->Note("attack"); });
        EventDispatcher::AddListener<GameEvent::OnEndWave>(this, [] { journal->Note("wave over"); });
    }

    void ShowBulletLevel(int) override {}
    void InitHpBar(float hp, int bars) override { journal->Note(fmt::format("hp bar {} {}", hp, bars)); }
    void UpdateHp(float) override {}
    void CheckShowOver() override { journal->Note("over popup"); }
    void ShowEndlessPopup(bool isGameOver) override { journal->Note(fmt::format("endless popup {}", isGameOver)); }
    void ShowHalloweenPopup() override { journal->Note("halloween popup"); }
    void ShowGameWinPopup() override { journal->Note("win popup"); }
    void CheckShowWin() override {}
    void LeaveTryOut() override { journal->Note("leave try-out"); }
    void ShowTutorialStep(TutorialKey key, SceneObject*) override { journal->Note(std::string(EnumName(key))); }

    SceneObject& DropItem(ItemType type, Vec2) override {
        journal->drops.push_back(type);
        // The caller expects an object for the item, so it gets this component's own. Whatever it
        // does to the item is done to this object.
        return Object();
    }
    void ThrowCoin(Vec2, Vec2) override {}
    void ClearPickups() override { journal->Note("clear pickups"); }

    void StartGame() override { journal->Note("ladder"); }
};

class NotingAttack : public EnemyAttack {
public:
    NotingAttack() : EnemyAttack({}) {}

private:
    Routine Pattern() override {
        // One note for each run of the pattern, which then ends at once. The co_return is needed
        // even with nothing to wait for, since it is what makes the function a coroutine.
        journal->Note("shot");
        co_return;
    }
};

/// Takes 100 HP for itself, as a real boss takes its own.
class NotingBoss : public WaveBoss {
public:
    // Holds the last request only; a second call replaces the value and does not add to it.
    float shortenedBy = 0;

private:
    // The HP is written to the EnemyBase on the same object, so a boss template must add both
    // components.
    void TakeWaveTuning() override { Object().Get<EnemyBase>().Hp = Object().Get<EnemyBase>().CurHp = 100; }
    void StartAttack() override { journal->Note("boss attacks"); }
    void ShortenAttackInterval(float seconds) override { shortenedBy = seconds; }
};

/// Rows of the enemy table. The second has a `NotingAttack`.
constexpr int Unarmed = 0, Armed = 1;

/// A team in the top rows, which flies in quickly and then holds its fire.
inline WaveData Team(int count, int enemyId = Unarmed) {
    WaveData wave;
    // With no fire rate, shots seen in a test come from what the test itself sets up.
    wave.FireRate = 0;
    PathInfor& path = wave.Paths.emplace_back();
    path.Distance = 0;
    path.MoveSpeed = 30;
    for (int i = 0; i < count; ++i) {
        // The path's cells and the enemy table must name the same places. Row by row, i / GridSize
        // is the row and i % GridSize the column, so enemy number GridSize opens the second row.
        // The count must not go beyond the rows the table has.
        path.Cells.push_back({i / GridSize, i % GridSize});
        wave.Enemies[i / GridSize].Rows[i % GridSize].EnemyId = enemyId;
    }
    return wave;
}

inline WaveData WaveOf(WaveType type) {
    WaveData wave;
    wave.WaveType = type;
    return wave;
}

inline LevelData LevelOf(std::vector<WaveData> waves, int combatPower = 1000) {
    LevelData level;
    level.CombatPower = combatPower;
    level.Waves = std::move(waves);
    return level;
}

/// Waits are whole steps, so a chain of them runs a little late.
inline auto About(float seconds) {
    return testing::FloatNear(seconds, 0.1f);
}

class FlowTest : public GameDataTest {
protected:
    FlowTest() {
        // It hangs on the persistent root, not in the battle scene, so it is there for each scene
        // that Begin loads.
        Scene::PersistentRoot().AddChild("SoundController").Add<SoundController>();
        RegisterBattleTemplates();
        // Template names count from one and table rows from zero, so Enemy2 belongs to row Armed,
        // which is 1.
        Template::Register("Prefabs/Enemies/Enemy2", [](SceneObject& object) {
            object.Add<Enemy>().Index = Armed;
            object.Add<EnemyMove>();
            object.Add<NotingAttack>();
            object.AddChild("ViewObj").AddChild("EnemyRender");
        });
        // Its name puts it before any real boss.
        Template::Register("Prefabs/Bosses/0", [](SceneObject& object) {
            object.Add<EnemyBase>().ViewObj = object.AddChild("ViewObj");
            object.Add<NotingBoss>();
        });
        Scene::Register("Battle", [](SceneObject& root) {
            root.AddChild("UpperFloors").Add<UpperFloors>();
            root.AddChild("Aircraft").Add<NotingAircraft>().SetPosition({0, -4});
            BuildBattlefield(root);
        });
    }

    static GamePlayState& State() { return GamePlayState::Instance(); }

    static void ProvideLevel(int index, LevelData level) {
        // Levels count from zero in code and from one in their names, with two digits: index 0
        // provides "Levels/Level 01".
        Assets::Provide(fmt::format("Levels/Level {:02}", index + 1), std::move(level));
    }
    static void EquipCoinCard(float percent) {
        Player().SetCard({CardData::Instance()->CardIndex(CardType::CoinBonus, StarType::Epic), 0, 0, {percent}});
    }

    /// In a new scene, with an empty journal.
    void Begin(ModePlay mode = ModePlay::Normal) {
        // The mode is set and the journal emptied before the load, so notes made while the scene
        // comes up belong to the new battle. Only the mode is set here; the rest of the play state
        // stays as the test left it.
        State().ModePlay = mode;
        *journal = {};
        Scene::Load("Battle");
        Step();
    }
    /// As the first level, up to the first sight of an enemy.
    void BeginWaves(std::vector<WaveData> waves, int combatPower = 1000) {
        // The level has to be in place before the scene is loaded. Only the first one is provided,
        // so a test that goes on to another must provide that itself.
        ProvideLevel(0, LevelOf(std::move(waves), combatPower));
        Begin();
        RunUntil([] { return !Hostiles().empty(); });
    }

    /// Throws when a simulated ten minutes were not enough.
    void RunUntil(const std::function<bool()>& condition) {
        // The condition is asked before each step, so one that already holds costs no time. The
        // limit turns a battle that hangs into a failed test instead of an endless run.
        for (int steps = 0; !condition(); ++steps) {
            if (steps > 600 * Time::StepsPerSecond)
                throw std::runtime_error("Waited in vain");
            Step();
        }
    }
    /// Kills everything on sight until `what` has happened so many times.
    void FightUntil(std::string_view what, int times = 1) {
        // The killing is part of the condition, so it happens before the first step and again
        // after each one. The count runs from Begin, not from this call: to wait for a second
        // "wave over", ask for 2.
        RunUntil([&] {
            KillAll();
            return journal->Count(what) >= times;
        });
    }

    static std::vector<SceneObject*> Hostiles() {
        std::vector<SceneObject*> objects;
        std::vector<PoolBehaviour*> spawned;
        // The result is a copy of the pool's list. KillAll can therefore go through it while
        // deaths send objects back, and whatever a death brings in waits for the next call.
        for (PoolBehaviour* each : EnemyPool::Instance()->Pool.GetAllSpawnedAsList(spawned))
            objects.push_back(&each->Object());
        return objects;
    }
    // The hit is forced so that it also lands during an entrance, when NoDam is on; a shield would
    // still stop it. The object must carry an EnemyBase.
    static void Kill(SceneObject& object) { object.Get<EnemyBase>().TakeDamage(1e9f, true); }
    static void KillAll() {
        for (SceneObject* object : Hostiles())
            Kill(*object);
    }
};

} // namespace Flow
