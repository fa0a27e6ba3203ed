/*
 * Plays whole battles in the Boss, Normal, Endless and Halloween modes and checks them mostly
 * through the journal, which notes events such as waves, drops and popups with their times. A test
 * provides its levels, begins a battle, and runs until an event has been noted a given number of
 * times. Then it compares the journal, the battle state or the saved data. EndlessMode and
 * HalloweenMode add helpers that supply their own tables and levels, which has to happen before
 * the battle begins.
 */
#include "battle/bullet_pools.h"
#include "battle/camera_service.h"
#include "battle/effects/effect_pool.h"
#include "battle/flow/endless_mode_controler.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/flow/normal_mode_controler.h"
#include "battle/flow_fixture.h"
#include "data/levels/level_service.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/quests/quest_controller.h"
#include "data/tables/endless_data.h"
#include "data/tables/enemies_data.h"
#include "engine/render/camera.h"
#include "support/near.h"

namespace Flow {
namespace {

using namespace testing;

using Battle = FlowTest;

TEST_F(Battle, EachModeStartsWithItsCraftAndAttacksAfterAMoment) {
    // Three different numbers, so that a mix-up between them would show in the journal's start
    // entry.
    State().ItemUse = 1;
    State().ShipIndex = 2;
    State().DroneIndex = 3;
    State().BombCount = 4;
    Begin(ModePlay::Boss);
    EXPECT_EQ(State().BombCount, 0);
    EXPECT_FALSE(State().IsStarting);
    Run(2);
    EXPECT_TRUE(State().IsStarting);
    EXPECT_THAT(journal->Times("ladder").at(0) - journal->Times("start 1 2 3").at(0), About(1.5f));

    Begin(ModePlay::Halloween);
    // Halloween brings its own craft: the choice made above is not used.
    EXPECT_EQ(journal->Count("start -2 6 -1"), 1);
}

TEST_F(Battle, ARevivalRestartsTheAttackButNotTheMode) {
    Begin(ModePlay::Boss);
    Run(2);
    const float revived = Time::Now();
    EventDispatcher::Dispatch<GameEvent::OnRevive>();
    Run(2);
    // The first attack is the battle's own; the second comes the usual 1.5 s after the revival.
    // The ladder and the fire stay at one each, so the mode was not begun again.
    EXPECT_THAT(journal->Times("attack"), ElementsAre(_, About(revived + 1.5f)));
    EXPECT_EQ(journal->Count("ladder"), 1);
    EXPECT_EQ(journal->Count("fire"), 1);
}

TEST_F(Battle, AfterAStopAtAnyMomentNothingMoreHappensAndTheNextBattleIsClean) {
    WaveData team = Team(3, Armed);
    team.FireRate = 0.3f;
    team.NumEnemyAttack = 1;
    team.LoopTimeAttack = 0.5f;
    team.Paths[0].DelayTime = 0.5f;
    WaveData rocks = WaveOf(WaveType::Rock);
    rocks.Rock = {.StartPosition = {0, 7}, .NumSmall = 10};
    for (const WaveData& wave : {team, rocks, WaveOf(WaveType::Boss)}) {
        Assets::Provide("Levels/Level Tutorial", LevelOf({wave}));
        TutorialState::InTutorialLvl = true;
        // The moments are spread over the opening, the waves and the fighting. With three kinds of
        // wave this makes 18 battles, each stopped with something different still pending.
        for (const float moment : {0.5f, 2.0f, 3.0f, 4.0f, 5.5f, 8.0f}) {
            SCOPED_TRACE(fmt::format("{} at {} s", EnumName(wave.WaveType), moment));
            Begin();
            Run(moment);
            GameController::Instance->StopGame();
            // Clearing the pickups is the last thing a stop does. Whatever is noted after it comes
            // from something that is still running.
            EXPECT_EQ(journal->entries.back().what, "clear pickups");
            const size_t noted = journal->entries.size();
            // A revival normally starts the attack again after 1.5 s. In a stopped battle it must
            // do nothing, and the 8 s leave time for that and for delayed waves to show.
            EventDispatcher::Dispatch<GameEvent::OnRevive>();
            Run(8);
            EXPECT_EQ(journal->entries.size(), noted);
            EXPECT_THAT(Hostiles(), IsEmpty());
        }
    }
    // The flag chooses the tutorial level, so it has to be off for the ordinary battle below. One
    // wave noted there means that none came from the 18 stopped ones.
    TutorialState::InTutorialLvl = false;
    BeginWaves({team});
    FightUntil("win popup");
    EXPECT_EQ(journal->Count("wave"), 1);
}

TEST_F(Battle, AShakeThatASceneChangeCutShortDoesNotBlockTheNext) {
    Begin(ModePlay::Boss);
    // Thirty seconds long, so it is far from over when the next battle replaces the scene 0.2 s
    // later.
    CameraService::Instance().ShakeCamera(1, 30);
    Run(0.2f);
    Begin(ModePlay::Boss);
    CameraService::Instance().ShakeCamera(1, 0.5f);
    Run(0.1f);
    // Off the centre means that the second shake was accepted. By 0.6 s it is over and the camera
    // has to be back exactly where it was.
    EXPECT_THAT(Camera::Main().Position(), Not(Near(0, 0)));
    Run(0.5f);
    EXPECT_THAT(Camera::Main().Position(), Near(0, 0));
}

using NormalMode = FlowTest;

TEST_F(NormalMode, ALevelKeepsItsTimeline) {
    WaveData warned = Team(1);
    warned.UseWarning = true;
    warned.WarningPositions = {{-3, 1}, {3, 1}, {3, 2}};
    ProvideLevel(0, LevelOf({warned, Team(1)}, 700));
    Begin();
    // The markers are looked up at this moment because they belong to the warning before the first
    // wave.
    RunUntil([] { return journal->Count("attack") == 1; });
    std::vector<PoolBehaviour*> markers;
    EffectPool::Instance()->Pool.GetSpawnedAsList(Assets::Get<Template>("Prefabs/Effects/WaveWarning"), markers);
    EXPECT_THAT(markers, SizeIs(3));
    // A plain bullet put into the pool to see when the pool is cleared: it survives the end of the
    // first wave and goes with the last.
    SceneObject& bullet = EnemyBulletPool::Instance()->Pool.Spawn(Template::Make("Shot", [](SceneObject&) {})).Object();
    FightUntil("wave over");
    EXPECT_TRUE(bullet.ActiveSelf());
    FightUntil("wave over", 2);
    EXPECT_FALSE(bullet.ActiveSelf());
    FightUntil("win popup");

    const std::vector<float> starts = journal->Times("wave"), ends = journal->Times("wave over");
    // A wave starts 0.8 s after it is due, with or without a warning. Between two waves there are
    // 1.8 s more, so the second starts 2.6 s after the end of the first.
    EXPECT_THAT(starts, ElementsAre(About(journal->Times("attack")[0] + 0.8f), About(ends[0] + 1.8f + 0.8f)));
    EXPECT_THAT(ends[0] - starts[0], About(1.5f));
    EXPECT_THAT(journal->Times("fly off"), ElementsAre(About(ends[1] + 1.8f + 2)));
    // The aircraft flies off 3.8 s after the last wave ends, and the popup follows 1.5 s later,
    // 5.3 s in all.
    EXPECT_THAT(journal->Times("win popup"), ElementsAre(About(ends[1] + 1.8f + 2 + 1.5f)));
    // FieldsAre goes by the order of the event's fields: the wave's index, the number of waves,
    // the level's power, the mode and the wave's type.
    EXPECT_THAT(journal->waves, ElementsAre(FieldsAre(0, 2, 700, ModePlay::Normal, WaveType::Enemy),
                                            FieldsAre(1, 2, 700, ModePlay::Normal, WaveType::Enemy)));
}

TEST_F(NormalMode, OnlyTheFirstClearPaysInFullAndOpensTheNextLevel) {
    ProvideLevel(0, {.CoinReward = 1000,
                     .ReFightCoinReward = 200,
                     .EvolveShipNum = 4,
                     .EvolveShipId = 1,
                     .EvolveDroneNum = 3,
                     .EvolveDroneId = 2,
                     .Waves = {Team(2)}});
    // A bonus of 15 per cent on the level's coins: 1000 become 1150, and for the second clear 200
    // become 230.
    EquipCoinCard(15);
    Player().UnlockModeData().isUnlocDailyMode = true;
    Data().DailyChallengeSaver.DailyInfor.at(0) = {.Lvl = 1};
    // The parts are ship id and number, then drone id and number. The second clear keeps the ids,
    // but both numbers are 0.
    for (const auto& [coins, parts] : {std::pair{1150, std::vector{1, 4, 2, 3}}, {230, {1, 0, 2, 0}}}) {
        Begin();
        FightUntil("win popup");
        EXPECT_EQ(State().InGameCoin, coins);
        EXPECT_EQ(State().AircraftPart, parts);
        // The same score both times, so the count starts afresh with each battle.
        EXPECT_EQ(State().InGameScore, 2 * EnemiesData::Instance()->Datas[Unarmed].Score);
        // The first clear opens level 1; the second must not push the progress any further.
        EXPECT_EQ(Player().CurrentLevel(), 1);
    }
    // Unlike the reward, the quest and the ship's wins count both clears.
    EXPECT_THAT(QuestController::Instance().NewMissionProgress,
                Contains(AllOf(Field(&QuestProgress::Type, QuestType::ClearLvl), Field(&QuestProgress::Num, 2))));
    EXPECT_TRUE(Data().DailyChallengeSaver.DailyInfor[0].IsDone);
    EXPECT_EQ(Aircraft().GetAircraftInfor(true, Player().IndexShip())->Win, 2);
    // After a new launch the level has to come from the save, not from memory.
    KillAndLaunch();
    EXPECT_EQ(Player().CurrentLevel(), 1);
}

TEST_F(NormalMode, EnemiesAreTougherAgainstAWeakerPlayer) {
    const auto power = int(Data().GetPlayerCp());
    // The scale follows the level's power against the player's: double the player's gives four
    // times the health, an equal one 1.5 times, and half of it 0.75.
    for (const auto& [levelPower, scale] : {std::pair{power * 2, 4.0f}, {power, 1.5f}, {power / 2, 0.75f}}) {
        Assets::Provide("Levels/Level Tutorial", LevelOf({Team(1)}, levelPower));
        TutorialState::InTutorialLvl = true;
        // The list is empty because the tutorial flag makes the battle play the level provided
        // above.
        BeginWaves({});
        EXPECT_NEAR(Hostiles()[0]->Get<EnemyBase>().Hp, EnemiesData::Instance()->Datas[Unarmed].Hp * scale, 0.01f);
    }
}

TEST_F(NormalMode, ATryOutEndsInTheHangarAndCountsForNothing) {
    State().TryShip();
    BeginWaves({Team(1)});
    // A hit that ends the try-out: the popup comes at once, and the battle still runs on until the
    // try-out is left.
    Aircraft::Current().onPlayerHitBullet.Raise();
    EXPECT_EQ(journal->Count("over popup"), 1);
    FightUntil("leave try-out");
    EXPECT_EQ(journal->Count("win popup"), 0);
    EXPECT_EQ(Player().CurrentLevel(), 0);
}

TEST_F(NormalMode, TheTutorialLevelShowsItsStepsInOrder) {
    WaveData first = Team(1);
    first.Items.List = {{ItemType::LevelUp, 1}};
    Assets::Provide("Levels/Level Tutorial", LevelOf({first, Team(1)}));
    TutorialState::InTutorialLvl = true;
    Begin();
    FightUntil("EndTutorialLvl");
    std::vector<std::string> order;
    for (const Journal::Entry& entry : journal->entries)
        order.push_back(entry.what);
    // The list has to match the whole journal, so an extra entry fails too. The wildcard is the
    // entry for the start. No win popup appears: the tutorial ends with its own event.
    EXPECT_THAT(order, ElementsAre(_, "fire", "ShipCore", "attack", "wave", "UpPower", "wave over", "wave", "ShowBomb",
                                   "wave over", "fly off", "EndTutorialLvl"));
    EXPECT_EQ(Player().CurrentLevel(), 0);
}

TEST_F(NormalMode, TheLoadersJumpsSkipReplayAndGoBackWithoutScoringWhileTheLevelManagersDoNothing) {
    BeginWaves({Team(2), Team(2), Team(2)});
    RunUntil([] { return Hostiles().size() == 2; });
    const std::vector<SceneObject*> first = Hostiles();
    // The same three method names exist on LevelManager and on WaveLoader. On the first they must
    // leave the very same enemies standing.
    for (const auto jump :
         {&LevelManager::KillAllEnemies, &LevelManager::ReplayCurentWave, &LevelManager::PlayerPreviousWave}) {
        (*LevelManager::Instance().*jump)();
        Step();
        EXPECT_EQ(Hostiles(), first);
    }
    EXPECT_EQ(journal->waves.size(), 1);

    for (const auto jump : {&WaveLoader::KillAllEnemies, &WaveLoader::ReplayCurentWave, &WaveLoader::PlayerPreviousWave,
                            &WaveLoader::PlayerPreviousWave}) {
        (*NormalModeControler::Instance().*jump)();
        EXPECT_THAT(Hostiles(), IsEmpty());
        RunUntil([] { return !Hostiles().empty(); });
    }
    std::vector<int> played;
    for (const GameEvent::OnStartWave& wave : journal->waves)
        played.push_back(wave.currentWave);
    // The start gives 0, the skip 1, the replay 1 again and the step back 0. The second step back
    // stays at 0, as there is nothing before it.
    EXPECT_THAT(played, ElementsAre(0, 1, 1, 0, 0));
    // The jumps removed three pairs of enemies or more, and none of them counts as a kill.
    EXPECT_EQ(State().InGameScore, 0);
}

class EndlessMode : public FlowTest {
protected:
    EndlessMode() {
        // A copy of the table, since only the rewards are to change; the changed copy is then
        // provided in place of the asset.
        EndlessData table = *EndlessData::Instance();
        const auto gems = [](int round, int number) {
            return EndlessRoundReward{round, {{EndlessRewardType::Gem, {}, number}}};
        };
        // Round 2 pays 100 coins, round 3 one gem and round 5 ten gems. The tests below count on
        // these sums.
        table.RoundRewards = {{2, {{EndlessRewardType::Coin, {}, 100}}}, gems(3, 1), gems(5, 10)};
        Assets::Provide(EndlessData::Path, table);
    }

    /// Every level has one wave of each type, with the level's index as its `Hp`.
    static void ProvideCampaign(int levels, int withEnemies = 99) {
        GameConfig::Instance().NumLevelOfGame = levels;
        for (int index = 0; index < levels; ++index) {
            std::vector waves{WaveOf(WaveType::Rock), WaveOf(WaveType::GiftBox), WaveOf(WaveType::Boss)};
            if (index < withEnemies)
                waves.push_back(Team(1));
            // The health serves as a label: it survives the drawing of a block, so a test can tell
            // which level each wave came from.
            for (WaveData& wave : waves)
                wave.Hp = float(index);
            ProvideLevel(index, LevelOf(waves));
        }
    }

    /// A block drawn at the wave of this number, which a skip item worth 500 points leads to.
    std::vector<WaveData> BlockAt(int wave) {
        EndlessData table = *EndlessData::Instance();
        table.SkipItems = {{wave, 500}};
        Assets::Provide(EndlessData::Path, table);
        // Selects the single entry of the table just provided. It has to be set before the battle
        // begins, which uses it up and puts it back to -1.
        State().EndlessSkipItemId = 0;
        Begin(ModePlay::Endless);
        RunUntil([] { return State().IsStarting; });
        std::vector<WaveData> block;
        // Fills a list of the test's own. The battle keeps running, so a test can fight on
        // afterwards.
        EndlessModeControler::Instance()->LoadWaveForEndless(block);
        return block;
    }

    static auto FromLevels(int first, int last) {
        // A block has 15 waves, and the label of each has to lie between the two level indices,
        // both included.
        return AllOf(SizeIs(15), Each(Field(&WaveData::Hp, AllOf(Ge(first), Le(last)))));
    }
    // A reference into the saved data, so that a test can set the sum as well as read it.
    static int& Pending(EndlessRewardType type) { return Data().BackupData.EndlessReward[int(type)]; }
};

TEST_F(EndlessMode, ABlockComesFromItsSectorWithAtMostOneShowerAndABossLast) {
    // Sectors hold six levels, so 20 levels leave a short one, 18 and 19. Past the end, waves come
    // from the last six, 14 to 19.
    ProvideCampaign(20);
    for (const auto& [wave, first, last] :
         {std::tuple{1, 0, 5}, {15, 6, 11}, {30, 12, 17}, {45, 18, 19}, {60, 14, 19}}) {
        SCOPED_TRACE(wave);
        const std::vector<WaveData> block = BlockAt(wave);
        ASSERT_THAT(block, FromLevels(first, last));
        EXPECT_EQ(block.back().WaveType, WaveType::Boss);
        const auto showers = std::ranges::count(block, WaveType::Rock, &WaveData::WaveType);
        EXPECT_LE(showers, 1);
        // Of 15 waves one is the boss. The other 14 are enemies apart from a possible shower,
        // which leaves no room for a gift box.
        EXPECT_EQ(std::ranges::count(block, WaveType::Enemy, &WaveData::WaveType), 14 - showers);
    }
}

TEST_F(EndlessMode, ACampaignShorterThanASectorServesEveryBlock) {
    ProvideCampaign(2);
    EXPECT_THAT(BlockAt(30), FromLevels(0, 1));
}

TEST_F(EndlessMode, ASectorWithoutEnemyWavesGivesWayToTheOneBefore) {
    // Levels 12 to 17 exist but have no enemy waves, so the sector of wave 30 can't serve and the
    // one before it does. The report counts levels from 1, so index 12 appears as 13.
    ProvideCampaign(18, 12);
    EXPECT_THAT(BlockAt(30), FromLevels(6, 11));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("from 13 on")));
    // The battle has to be playable in spite of the report.
    FightUntil("wave over");
}

TEST_F(EndlessMode, ACampaignWithoutEnemyWavesIsReported) {
    ProvideCampaign(2, 0);
    // There is no earlier sector to turn to, so the block stays empty instead of searching for
    // ever.
    EXPECT_THAT(BlockAt(1), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("from 1 on")));
}

TEST_F(EndlessMode, RoundsRaiseThePowerLeaveLevelUpsAndEarnTheirRewards) {
    WaveData wave = Team(1);
    wave.Items.List = {{ItemType::Power, 1}};
    GameConfig::Instance().NumLevelOfGame = 1;
    ProvideLevel(0, LevelOf({wave}));
    Begin(ModePlay::Endless);
    // Each row holds totals so far. The gems rise at rounds 3 and 5 and again at 20, past the end
    // of the table. The second level-up comes with the sixth wave, which is round 7.
    for (const auto& [round, gems, levelUps] :
         {std::tuple{2, 0, 1}, {3, 1, 1}, {4, 1, 1}, {5, 11, 1}, {6, 11, 1}, {7, 11, 2}, {19, 11, 4}, {20, 21, 4}}) {
        SCOPED_TRACE(round);
        // The round saved is one ahead of the waves beaten: after the first wave it is round 2.
        FightUntil("wave over", round - 1);
        EXPECT_EQ(Data().BackupData.EndlessRound, round);
        EXPECT_EQ(Pending(EndlessRewardType::Gem), gems);
        // The wave carries a Power item, but only level-ups may be among the drops.
        EXPECT_EQ(journal->drops, std::vector(levelUps, ItemType::LevelUp));
    }
    // The eleventh wave has a power of 1650, up from the 1400 of a run's first wave.
    EXPECT_THAT(journal->waves[10], FieldsAre(10, 0, 1650, ModePlay::Endless, WaveType::Enemy));
    EXPECT_EQ(Data().BackupData.EndlessScore, 19 * EnemiesData::Instance()->Datas[Unarmed].Score);

    // Points scored since the last wave ended are not saved yet; the end of the run has to save
    // them too.
    State().AddInGameScore(7);
    Aircraft::Current().onPlayerHitBullet.Raise();
    EXPECT_EQ(journal->Count("endless popup true"), 1);
    EXPECT_EQ(Data().BackupData.EndlessScore, State().InGameScore);
}

TEST_F(EndlessMode, TheCoinBonusCompoundsUpToTheLargestSum) {
    GameConfig::Instance().NumLevelOfGame = 1;
    ProvideLevel(0, LevelOf({Team(1)}));
    EquipCoinCard(10);
    Begin(ModePlay::Endless);
    FightUntil("wave over");
    // 100 coins and 10 per cent. The next round pays no coins, but the bonus applies to the whole
    // sum again: 110 become 121.
    EXPECT_EQ(Pending(EndlessRewardType::Coin), 110);
    FightUntil("wave over", 2);
    EXPECT_EQ(Pending(EndlessRewardType::Coin), 121);
    // With the bonus this would be 2.2 billion, more than an int holds, so the sum has to stop at
    // the largest int.
    Pending(EndlessRewardType::Coin) = 2'000'000'000;
    FightUntil("wave over", 3);
    EXPECT_EQ(Pending(EndlessRewardType::Coin), std::numeric_limits<int>::max());
}

TEST_F(EndlessMode, ASkipGrantsTheRoundsThatItPassesButStartsAtTheFirstPower) {
    ProvideCampaign(1);
    // Skipping to wave 4 passes rounds 2 and 3, hence the 100 coins and the one gem. The ten gems
    // of round 5 are still to be earned.
    BlockAt(4);
    EXPECT_EQ(State().EndlessSkipItemId, -1);
    EXPECT_EQ(State().InGameScore, 500);
    EXPECT_EQ(Pending(EndlessRewardType::Coin), 100);
    EXPECT_EQ(Pending(EndlessRewardType::Gem), 1);
    FightUntil("wave");
    // The wave's index is 3, but its power is that of a first wave: the power grows with the waves
    // played, not with the wave's number.
    EXPECT_THAT(journal->waves[0], FieldsAre(3, 0, 1400, ModePlay::Endless, _));
}

TEST_F(EndlessMode, NothingIsWrittenAfterTheRunHasBeenPaidAndStopped) {
    GameConfig::Instance().NumLevelOfGame = 1;
    ProvideLevel(0, LevelOf({Team(1)}));
    Begin(ModePlay::Endless);
    RunUntil([] { return !Hostiles().empty(); });
    Run(2);
    Aircraft::Current().onPlayerHitBullet.Raise();
    // Clears the save while the battle still exists. Anything that writes its progress afterwards
    // would bring the round or a reward back within the 20 s.
    Data().BackupData.ClearEndless();
    GameController::Instance->StopGame();
    Run(20);
    EXPECT_EQ(Data().BackupData.EndlessRound, 0);
    EXPECT_FALSE(Data().BackupData.IsHasReward());
}

TEST_F(EndlessMode, AJumpBackBetweenTwoWavesStopsAtTheFirst) {
    GameConfig::Instance().NumLevelOfGame = 1;
    ProvideLevel(0, LevelOf({Team(1)}));
    Begin(ModePlay::Endless);
    FightUntil("wave over");
    // Called in the pause after wave 0, where a step back could lead to -1.
    EndlessModeControler::Instance()->PlayerPreviousWave();
    FightUntil("wave", 2);
    EXPECT_EQ(journal->waves.back().currentWave, 0);
}

class HalloweenMode : public FlowTest {
protected:
    void BeginLevels(const std::vector<std::vector<WaveData>>& levels) {
        // The folder's own levels are replaced, so it doesn't matter whether it has any.
        std::vector<LevelRef>& played = EndlessLevelService::Instance().Levels;
        // Comes after the first use of the service above, so that errors noted up to here are
        // taken out before the battle.
        TakeErrors();
        played.clear();
        for (const std::vector<WaveData>& waves : levels)
            played.push_back(std::make_shared<const LevelData>(LevelOf(waves)));
        Begin(ModePlay::Halloween);
    }
    // Waits for the next wave if none is there. The caller has to kill the enemy before asking
    // again, or it gets the same one.
    SceneObject& NextHostile() {
        RunUntil([] { return !Hostiles().empty(); });
        return *Hostiles()[0];
    }

    static HalloweenModeController& Mode() { return *HalloweenModeController::Instance(); }
    // Laps count from 0, and a lap beyond the table throws.
    static HalloweenEnemyPow Pow(int lap) { return HalloweenData::Instance()->enemyPow.at(lap); }
};

TEST_F(HalloweenMode, EachLapOfTheLevelsIsTougherUpToTheFifth) {
    // The empty level in the middle is passed over, so a lap has 2 + 1 = 3 waves, and 18 waves are
    // six laps.
    BeginLevels({{Team(1), Team(1)}, {}, {Team(1)}});
    for (int wave = 0; wave < 3 * 6; ++wave) {
        SCOPED_TRACE(wave);
        SceneObject& enemy = NextHostile();
        // Wave 7 is in lap 7 / 3 = 2. Wave 17 would be in lap 5, but uses 4, the last one that
        // gets tougher.
        EXPECT_FLOAT_EQ(enemy.Get<EnemyBase>().Hp,
                        EnemiesData::Instance()->Datas[Unarmed].Hp * Pow(std::min(wave / 3, 4)).HpScale.enemy);
        // This mode counts its waves from 1, unlike the others.
        EXPECT_THAT(journal->waves.back(), FieldsAre(wave + 1, 0, 0, ModePlay::Halloween, WaveType::Enemy));
        Kill(enemy);
    }
    Aircraft::Current().onPlayerHitBullet.Raise();
    EXPECT_EQ(journal->Count("halloween popup"), 1);
}

TEST_F(HalloweenMode, AWaveCountsOnlyOnceItIsAnnounced) {
    BeginLevels({{Team(1)}});
    // The condition runs again and again and kills whatever is there, even enemies of a wave not
    // yet announced. The mode's own count has to match the announcements throughout.
    RunUntil([] {
        KillAll();
        EXPECT_EQ(Mode().waves, journal->Count("wave"));
        return Mode().waves == 2;
    });
}

TEST_F(HalloweenMode, FireQuickensToAFloorAndOnlyForThisBattle) {
    WaveData wave = Team(1, Armed);
    wave.FireRate = 0.5f;
    BeginLevels({{wave}});
    // One level with one wave makes each wave a lap, so the seventh is fought well past the lap
    // where the toughening stops.
    FightUntil("wave over", 6);
    RunUntil([] { return journal->Count("shot") == 2; });
    EXPECT_NEAR(journal->Times("shot")[1] - journal->Times("shot")[0], 0.15f + 0.15f, 0.04f);
    // The quicker fire must be applied to a copy: the level is shared, and a change to it would
    // last into the next battle.
    EXPECT_EQ(EndlessLevelService::Instance().GetById(0)->Waves[0].FireRate, 0.5f);
}

TEST_F(HalloweenMode, BossesGrowAndTheTenthWavesBurstsIntoPumpkins) {
    // Ten bosses make a lap, so the eleventh and twelfth fall into the second.
    BeginLevels({std::vector(10, WaveOf(WaveType::Boss))});
    int count = 0;
    for (const float scale : {1.0f, 1.5f, 3.0f, 4.5f, 6.0f, 7.5f, 9.0f, 10.5f, 12.0f, 13.5f, 15.0f, 15.0f}) {
        // The trace also moves the counter on, and the lines below rely on it: the first boss is
        // number 1.
        SCOPED_TRACE(++count);
        RunUntil([&] { return journal->Count("boss attacks") == count; });
        SceneObject& boss = NextHostile();
        EXPECT_FLOAT_EQ(boss.Get<EnemyBase>().Hp, EnemiesData::Instance()->Datas[0].Hp * scale);
        // The comparison gives the lap as 0 or 1: bosses 1 to 10 use the first entry, the last two
        // the second.
        EXPECT_EQ(boss.Get<NotingBoss>().shortenedBy, Pow(count > 10).fireRate.boss);
        Mode().KilledBoss(boss.Get<EnemyBase>());
        // The journal keeps all drops, so the five of the tenth boss stay in the list, and the
        // same five later show that bosses 11 and 12 add none.
        EXPECT_EQ(journal->drops, std::vector(count < 10 ? 0 : 5, ItemType::Halloween));
        Kill(boss);
    }
}

} // namespace
} // namespace Flow
