// How each kind of wave comes in, and what its enemies drop.
#include "battle/enemies/enemy_move.h"
#include "battle/enemies/gift_box.h"
#include "battle/enemies/rock.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/game_config.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/pickups.h"
#include "battle/seams/wave_boss.h"
#include "battle/waves/enemy_move_handler.h"
#include "battle/waves/path_manager.h"
#include "battle/waves/wave_loader.h"
#include "data/game_play_state.h"
#include "data/quests/quest_controller.h"
#include "data/tables/enemies_data.h"
#include "engine/core/random.h"

namespace Brantle {
namespace {

/// Null, with an error in the log, for an enemy that there is not.
TemplateRef EnemyTemplate(int id) {
    if (!HasIndex(EnemiesData::Instance()->Datas, id)) {
        Log::Error("A path has a cell without an enemy, or with the unknown id {}", id);
        return nullptr;
    }
    // Only a normal battle looks among the preloaded enemies first; an id that isn't there falls
    // through to the loader.
    const bool normal = GamePlayState::Instance().ModePlay == ModePlay::Normal;
    const TemplateRef preloaded = normal ? EnemiesPreloader::Instance().GetEnemyById(id) : nullptr;
    return preloaded ? preloaded : EnemyResouceLoader::Instance().GetById(id);
}

} // namespace

Routine WaveLoader::LoadEnemyWave(float hpScale) {
    // The death count and the drop list belong together, as one indexes the other, so both are
    // renewed before any enemy can spawn.
    curEnemiesDie = 0;
    CalculateItemDrop(wave.CellCount());
    for (const PathInfor& path : wave.Paths)
        waveRoutines.push_back(StartRoutine(LoadPath(hpScale, path)));
    // Idle motion starts from where the enemies are, so the formation must be complete first.
    // `StopRoutines` empties this list, which ends the wait as well.
    while (std::ranges::any_of(waveRoutines, &RoutineHandle::Running))
        co_await NextFrame();

    if (wave.IsTeam)
        EnemyMoveHandler::Instance().SetMoveEnd(inGameEnemies, wave);
    if (wave.IsTeam && wave.NumEnemyAttack > 0)
        enemiesMoveAttackRoutineWave = StartRoutine(EnemiesMoveAttack());
    if (wave.FireRate > 0)
        enemiesFireBulletRoutine = StartRoutine(EnemiesFireBullet());
}

// Ends when every enemy of the path has arrived or died.
Routine WaveLoader::LoadPath(float hpScale, PathInfor path) {
    // A bad path spawns nothing and ends at once, so the wave's other paths still come in.
    if (!HasIndex(PathManager::Instance()->Paths, path.Index) || path.MoveSpeed <= 0) {
        Log::Error("A wave has the unknown path {}, or no speed on it", path.Index);
        co_return;
    }
    co_await Seconds(path.DelayTime);

    // Tracked, so that an enemy which arrives after this routine was stopped reports to nobody.
    struct Arrivals : Tracked {
        int count = 0;
    } arrivals;
    int spawned = 0;
    for (const Cell cell : path.Cells) {
        const TemplateRef recipe = EnemyTemplate(wave.EnemyAt(cell));
        // A skipped cell takes no place in the line and is not waited for. If the second of three
        // cells is unknown, the others get places 0 and 1, and the routine waits for two arrivals.
        if (!recipe)
            continue;
        SpawnEnemy(recipe, hpScale, path, cell, spawned++, {&arrivals, [&arrivals] { ++arrivals.count; }});
        co_await FrameEnd();
    }
    while (arrivals.count < spawned)
        co_await NextFrame();
}

void WaveLoader::SpawnEnemy(const TemplateRef& recipe, float hpScale, const PathInfor& path, Cell cell, int place,
                            Delegate<> arrived) {
    SceneObject& object = EnemyPool::Instance()->Pool.Spawn(recipe).Object();
    auto& enemy = object.Get<EnemyBase>();
    // One that loops for ever would keep its protection, and the wave open.
    enemy.NoDam = wave.NoDam && (wave.IsTeam || wave.DestroyOnFinish);

    std::vector<Vec2> points = PathManager::Instance()->Shifted(path.Index, path.FlipX, path.Offset);
    // Strings the line out, although its enemies spawn in quick succession: with a Distance of
    // 0.3, the third enemy has place 2 and a delay of 0.6.
    const float delay = path.Distance * float(place);
    auto& move = object.Get<EnemyMove>();
    if (wave.IsTeam) {
        // The cell's place in the grid becomes the last point, so the path itself leads the enemy
        // into formation.
        points.push_back(GameConfig::Instance().GetRowCollPosition(cell));
        move.MoveAppear(points, path.MoveSpeed, delay, std::move(arrived));
    } else if (wave.DestroyOnFinish) {
        move.MoveAndDestroyOnFinish(points, path.MoveSpeed, delay, std::move(arrived));
    } else {
        move.MoveLoop(points, path.MoveSpeed, delay, std::move(arrived));
    }

    enemy.InitHp(EnemiesData::Instance()->Datas[wave.EnemyAt(cell)], hpScale);
    // Its death takes it out of `inGameEnemies`, the list that `FightWave` waits on. The score and
    // the item hang on the kill listener instead.
    enemy.AddOnDieListener(Track(object));
    enemy.AddOnDieListener({this, [this] { ++curEnemiesDie; }});
    enemy.AddOnKilledListener({this, [this, &enemy] { OnEnemyKilled(enemy); }});
}

void WaveLoader::CalculateItemDrop(int number) {
    const int among = wave.Items.NumEnemiesCanHaveItem;
    // One slot for each death that may drop something. With 12 enemies and a limit of 5, only five
    // slots exist, and later deaths drop nothing. A limit of zero or less gives every enemy a
    // slot.
    dropItems.assign(among > 0 ? std::min(among, number) : number, std::nullopt);
    int freeSlots = int(dropItems.size());
    for (const ItemWaveData& item : wave.Items.List) {
        for (int i = 0; i < item.Num; ++i) {
            // Checked before a slot is drawn, because the search below would never end once all
            // are taken. With three slots and four items, three are placed and the fourth is
            // reported.
            if (freeSlots-- == 0) {
                Log::Error("A wave has more items than enemies to drop them");
                return;
            }
            auto* slot = &Random::Pick(dropItems);
            while (*slot)
                slot = &Random::Pick(dropItems);
            *slot = item.Type;
        }
    }
}

// Every death uses up its place in the order, so an enemy that flies off takes its item with it.
void WaveLoader::OnEnemyKilled(const EnemyBase& enemy) {
    GamePlayState& state = GamePlayState::Instance();
    // An endless battle drops none of these items, but the score below is added in every mode.
    if (HasIndex(dropItems, curEnemiesDie) && dropItems[curEnemiesDie] && state.ModePlay != ModePlay::Endless)
        OnDropItem(*dropItems[curEnemiesDie], enemy);
    state.AddInGameScore(EnemiesData::Instance()->Datas.at(enemy.Index).Score);
}

void WaveLoader::OnDropItem(ItemType item, const EnemyBase& enemyBase) {
    SceneObject& dropped = Pickups::Current().DropItem(item, enemyBase.ViewObj->Position());
    if (TutorialState::InTutorialLvl)
        BattleScreens::Current().ShowTutorialStep(TutorialKey::UpPower, &dropped);
}

Routine WaveLoader::SpawnRocks(float hpScale, RockResouceLoader::Type rockType, int number) {
    const RockData shower = wave.Rock;
    // Nothing is spawned if the end is not lower than the start. With a `number` of zero the
    // routine passes silently, and the division by it further down is not reached.
    if (number > 0 && (shower.EndPosition.y >= shower.StartPosition.y || shower.Speed <= 0)) {
        Log::Error("A rock shower does not head down");
        co_return;
    }
    const float range = std::abs(shower.Range);
    for (int i = 0; i < number; ++i) {
        SceneObject& object = EnemyPool::Instance()->SpawnRandomRock(rockType);
        // A direction straight down is -90, which leaves the rock unturned.
        object.SetRotation(AngleOf(shower.EndPosition - shower.StartPosition) + 90);
        object.SetPosition(shower.StartPosition + Vec2{Random::Range(-range, range), 0});
        auto& rock = object.Get<Rock>();
        rock.MoveSpeed = shower.Speed;
        rock.InitRockHp(hpScale);
        rock.AddOnDieListener(Track(object));
        // Spreads the rocks over the whole duration: three in 6 seconds come 2 seconds apart. Each
        // size runs its own routine, so the sizes overlap.
        co_await Seconds(shower.Duration / float(number));
    }
}

Routine WaveLoader::SpawnGiftBox() {
    const GiftBoxWaveData boxes = wave.GiftBox;
    // They would hang above the field, out of reach, and keep the wave open.
    if (boxes.NumGiftBox > 0 && boxes.Speed <= 0) {
        Log::Error("A wave's gift boxes do not fall");
        co_return;
    }
    for (int i = 0; i < boxes.NumGiftBox; ++i) {
        SceneObject& object = EnemyPool::Instance()->SpawnGiftBox();
        // Starts one unit above the top edge of the field.
        object.SetPosition({Random::Range(-3, 3), GameConfig::Instance().BulletMoveRangY + 1});
        auto& box = object.Get<GiftBox>();
        box.Init(boxes.Speed, wave.Hp);
        // A box leaves the wave's list when it disappears, whatever the cause.
        box.onDisappear.Add(Track(object));
        co_await Seconds(boxes.Duration / float(boxes.NumGiftBox));
    }
}

Routine WaveLoader::EnterBoss() {
    constexpr float Descent = 4, DescentTime = 2;
    // Waves count bosses from 1, the templates from 0.
    const int index = wave.Boss.BossIndex - 1;
    if (!HasIndex(BossResouceLoader::Instance().BossTemplates, index)) {
        Log::Error("A wave has the unknown boss {}", wave.Boss.BossIndex);
        co_return;
    }
    SceneObject& boss = EnemyPool::Instance()->SpawnBoss(index);
    // Comes before the health bar is set up below, which reads the boss's health.
    AssignVariableBoss(boss.Get<WaveBoss>());
    // The boss itself stands at its resting place from the start. Only its view objects are raised
    // by 4 and slide down over 2 seconds.
    boss.SetPosition(WaveBossRest());
    for (SceneObject* view : boss.Children()) {
        if (view->Name.find("ViewObj") == std::string::npos)
            continue;
        const Vec2 home = view->LocalPosition();
        view->SetLocalPosition(home + Vec2{0, Descent});
        Tween::LocalMoveY(*view, home.y, DescentTime).Ease(Ease::Linear);
    }

    auto& life = boss.Get<EnemyBase>();
    // Takes `index` by value, since the listener can outlive this routine.
    const auto reportKill = [index] {
        QuestController::Instance().AddAchievementProgress(QuestType::KillBoss, index, 1, true);
        QuestController::Instance().AddMissionProgress(QuestType::KillBoss, -1, 1, true);
    };
    // `FightWave` closes the wave once the list is empty, so the boss has to be in it before this
    // routine first waits.
    life.AddOnDieListener(Track(boss));
    life.AddOnDieListener({this, reportKill});
    BattleScreens::Current().InitHpBar(life.CurHp, life.NumberBar);

    co_await Seconds(DescentTime);
    // A bomb can kill it on its way in.
    if (!life.IsLive)
        co_return;
    SetBoss(boss, wave);
    EnemyMoveHandler::Instance().SetMoveEnd(inGameEnemies, wave);
}

void WaveLoader::AssignVariableBoss(WaveBoss& boss) {
    boss.TakeWaveTuning();
}

void WaveLoader::SetBoss(SceneObject& boss, const WaveData& record) {
    auto& fighter = boss.Get<WaveBoss>();
    fighter.StartAttack();
    // Set only after `StartAttack` has returned, so that call can't count on this record yet.
    fighter.BossWave = record;
}

} // namespace Brantle
