/*
 * Plays whole battle waves in simulated time and checks when and where enemies appear, move,
 * shoot, dive, drop items and leave. Most tests build a WaveData with Team or WaveOf, start it
 * through BeginWaves or BeginNext, advance the clock with Run, Step, RunUntil or FightUntil, then
 * read the results from the journal and the Hostiles() list. The idle motion tests begin in Boss
 * mode instead, spawn enemies from EnemyPool and hand them straight to EnemyMoveHandler. The
 * Loaders tests play no battle and query the preloader and the loaders directly.
 */
#include "battle/enemies/gift_box.h"
#include "battle/flow_fixture.h"
#include "battle/waves/enemy_move_handler.h"
#include "battle/waves/path_manager.h"
#include "data/quests/quest_controller.h"
#include "data/tables/enemies_data.h"
#include "engine/render/screen.h"
#include "support/near.h"

#include <set>

namespace Flow {
namespace {

using namespace testing;

// Measures the rhythm of shots and dives for the tests below and starts several battles within one
// test.
class Waves : public FlowTest {
protected:
    /// The seconds from each shot to the next.
    std::vector<float> ShotGaps(int count) {
        // One shot more than the gaps asked for is needed, as each gap lies between two shots;
        // otherwise times[i + 1] would run past the end.
        RunUntil([&] { return journal->Count("shot") > count; });
        std::vector<float> gaps;
        gaps.reserve(std::size_t(count));
        const std::vector<float> times = journal->Times("shot");
        for (int i = 0; i < count; ++i)
            gaps.push_back(times[i + 1] - times[i]);
        return gaps;
    }

    /// The same for dives, each of which is ended at once so that no pick is wasted.
    std::vector<float> DiveGaps(int count) {
        std::vector<float> gaps;
        // Zero in last means that no dive has been seen yet, so the first dive only sets the
        // starting point and count gaps take count + 1 dives.
        for (float last = 0; std::ssize(gaps) < count; last = Time::Now()) {
            // The exchange reads the flag and clears it at once, so the run stops on the frame of
            // the dive and the same dive is not counted twice. There must already be an enemy in
            // the list.
            RunUntil([] { return std::exchange(Hostiles()[0]->Get<EnemyMove>().IsAttacking, false); });
            if (last > 0)
                gaps.push_back(Time::Now() - last);
        }
        return gaps;
    }

    /// As a level of its own, because a level that has been played stays cached.
    void BeginNext(const WaveData& wave, int combatPower = 1000) {
        // The number is raised before the level is provided, so Begin plays the wave just given
        // and not the one of an earlier round.
        ProvideLevel(++State().CurrentLevelSelect, LevelOf({wave}, combatPower));
        Begin();
    }

    // Combat powers for a level, one far above the player's and one far below, so the outcome
    // doesn't hang on the player's exact power.
    static constexpr int Overwhelming = 1'000'000, Harmless = 1;
};

TEST_F(Waves, ATeamFliesItsPathIntoItsCellsAndIsProtectedUntilThen) {
    WaveData wave = Team(3);
    wave.NoDam = true;
    // The right-hand side is built in full before it is assigned, so the cells that Team chose are
    // carried over. Path fields not named here go back to their defaults.
    wave.Paths[0] = {.DelayTime = 1, .Index = 1, .Offset = {0.5f, 0}, .FlipX = true, .Cells = wave.Paths[0].Cells};
    BeginWaves({wave});
    const float appeared = Time::Now();
    // Of these 2.5 seconds, the 1 is the path's DelayTime.
    EXPECT_THAT(appeared - journal->Times("wave")[0], About(1.5f + 1));
    EXPECT_THAT(Hostiles(), SizeIs(1));
    Step(3);
    ASSERT_THAT(Hostiles(), SizeIs(3));
    const Vec2 start = PathManager::Instance()->Paths[1].Positions[0];
    // The path is mirrored first and shifted afterwards: a start at x = 2 would give 0.5 - 2 =
    // -1.5. Shifting first would give -2.5.
    EXPECT_THAT(Hostiles()[2]->Position(), Near(0.5f - start.x, start.y));
    EXPECT_TRUE(Hostiles()[2]->Get<EnemyBase>().NoDam);

    // One a frame, and each sets off the path's `Distance` after the one before it.
    const Vec2 spawn = Hostiles()[2]->Position();
    std::vector<float> departures;
    // The number of departures so far is also the index of the next enemy to watch. The size check
    // comes first in the loop, so a fourth enemy is never looked up.
    RunUntil([&] {
        while (departures.size() < 3 && Distance(Hostiles()[departures.size()]->Position(), spawn) > 0.001f)
            departures.push_back(Time::Now());
        return departures.size() == 3;
    });
    EXPECT_THAT(departures, ElementsAre(About(appeared), About(appeared + 0.3f), About(appeared + 0.6f)));

    Run(8);
    for (int column = 0; column < 3; ++column) {
        const Vec2 cell = GameConfig::Instance().GetRowCollPosition({0, column});
        EXPECT_THAT(Hostiles()[column]->Position(), Near(cell.x, cell.y));
        // The protection that was on at the spawn point must be gone once the enemy sits in its
        // cell.
        EXPECT_FALSE(Hostiles()[column]->Get<EnemyBase>().NoDam);
    }
}

TEST_F(Waves, ItemsDropFromTheFirstDeathsAndFlyOffWithAnEnemyThatLeaves) {
    WaveData wave = Team(6);
    // Two LevelUps and one Power make three items, and the 3 after them limits the drops to the
    // first three deaths. Each of the three kills below therefore yields one item, in no set
    // order.
    wave.Items = {{{ItemType::LevelUp, 2}, {ItemType::Power, 1}}, 3};
    WaveData passing = wave;
    passing.IsTeam = false;
    // These enemies are removed at the end of their path. The spacing and speed set below let them
    // go one after another, so the test can step in while some are left.
    passing.DestroyOnFinish = true;
    passing.Paths[0].Distance = 1;
    passing.Paths[0].MoveSpeed = 3;
    BeginWaves({wave, passing});
    Run(1);
    for (int kills = 0; kills < 3; ++kills)
        Kill(*Hostiles()[0]);
    EXPECT_THAT(journal->drops, UnorderedElementsAre(ItemType::LevelUp, ItemType::LevelUp, ItemType::Power));
    FightUntil("wave", 2);
    EXPECT_THAT(journal->drops, SizeIs(3));

    // All six must be there first. Enemies come in one by one, so waiting for four alone would
    // stop on the way up, before any had left.
    RunUntil([] { return Hostiles().size() == 6; });
    RunUntil([] { return Hostiles().size() == 4; });
    FightUntil("wave over", 2);
    // The two enemies that left took two of the second wave's three items with them, so only one
    // more drops: 3 + 1 = 4.
    EXPECT_THAT(journal->drops, SizeIs(4));
    // Enemies that leave give no score: six kills in the first wave and four in the second make
    // ten.
    EXPECT_EQ(State().InGameScore, 10 * EnemiesData::Instance()->Datas[Unarmed].Score);
}

TEST_F(Waves, WithoutALimitAnItemMayComeFromAnyDeath) {
    WaveData wave = Team(10);
    // A limit of 0 means no limit, so the single item may be held by any of the ten enemies.
    wave.Items = {{{ItemType::Power, 1}}, 0};
    std::set<int> ranks;
    for (int battle = 0; battle < 30; ++battle) {
        BeginNext(wave);
        // Killing starts only when all ten are present, so that the rank of a death runs from 0 to
        // 9 over the whole team.
        RunUntil([] { return Hostiles().size() == 10; });
        for (int death = 0; death < 10; ++death) {
            // A drop count that grows across the kill ties the item to this very death.
            const std::size_t before = journal->drops.size();
            Kill(*Hostiles()[0]);
            if (journal->drops.size() > before)
                ranks.insert(death);
        }
        ASSERT_THAT(journal->drops, ElementsAre(ItemType::Power));
    }
    // If all ten deaths were equally likely, thirty battles would give five or fewer different
    // ranks less than once in a million runs. The next check rules out that late deaths are passed
    // over.
    EXPECT_GT(ranks.size(), 5);
    EXPECT_GT(*ranks.rbegin(), 5);
}

TEST_F(Waves, ALoopingWaveFiresAtOnceNeverLeavesAndCanAlwaysBeHurt) {
    WaveData wave = Team(2, Armed);
    wave.IsTeam = false;
    wave.NoDam = true;
    wave.FireRate = 0.5f;
    wave.Paths[0].Distance = 3;
    BeginWaves({wave});
    const float appeared = Time::Now();
    Run(10);
    // The first shot comes one FireRate after the enemy appears, with no wait for the path to be
    // finished. Using at() makes a battle without shots throw instead of reading past the end.
    EXPECT_THAT(journal->Times("shot").at(0) - appeared, About(0.5f));
    ASSERT_THAT(Hostiles(), SizeIs(2));
    // The wave asks for NoDam, but its enemies have no cell to reach that would end the
    // protection, so it must not stay on.
    EXPECT_FALSE(Hostiles()[0]->Get<EnemyBase>().NoDam);
}

TEST_F(Waves, FireQuickensAndSpreadsOnlyAgainstAWeakerPlayer) {
    WaveData wave = Team(2, Armed);
    wave.FireRate = 2;
    wave.CombatDiff = {.TimeFireRate = 3, .FireRateDecrease = 0.5f, .TimeIncreaseNumberFire = 2};
    BeginNext(wave, Overwhelming);
    // A gap is the current interval plus 0.15: 2 + 0.15 at first, then 1.5 + 0.15 and 1 + 0.15 as
    // FireRateDecrease takes off 0.5 at a time. The lone 0.15 lies between the two shots of one
    // volley, once the volley has grown.
    EXPECT_THAT(ShotGaps(6),
                ElementsAre(About(2.15f), About(1.65f), About(1.65f), About(1.15f), About(0.15f), About(1.15f)));
    BeginNext(wave, Harmless);
    // Against a stronger player neither change sets in, so the interval stays at 2 + 0.15
    // throughout.
    EXPECT_THAT(ShotGaps(6), Each(About(2.15f)));
}

TEST_F(Waves, AVolleyHasNoMoreShotsThanArmedEnemiesAndKeepsItsLeastInterval) {
    WaveData wave = Team(3);
    // Only one of the three enemies is armed, so a volley can't grow beyond one shot and no short
    // gap within a volley may show up.
    wave.Enemies[0].Rows[1].EnemyId = Armed;
    wave.FireRate = 1;
    // Taking 5 from an interval of 1 would go below zero, so the gaps show the lower limit at
    // work.
    wave.CombatDiff.FireRateDecrease = 5;
    BeginNext(wave, Overwhelming);
    EXPECT_THAT(ShotGaps(5), Each(FloatNear(0.3f, 0.04f)));
}

TEST_F(Waves, DivesQuickenOnlyAgainstAWeakerPlayerUnderThePowerRule) {
    WaveData wave = Team(1);
    wave.NumEnemyAttack = 2;
    wave.DistanceTimeAttack = 0.5f;
    wave.LoopTimeAttack = 3;
    wave.CombatDiff = {.TimeEnemyAttack = 5, .EnemyAttackDecease = 1};
    for (const auto& [power, otherRule, later] :
         {std::tuple{Overwhelming, false, 1.5f}, {Overwhelming, true, 2.5f}, {Harmless, false, 2.5f}}) {
        BeginNext(wave, power);
        // The rule is switched after the battle has begun. Under the other rule even the
        // overwhelming level must keep its slow rhythm.
        if (otherRule)
            GameController::ChangeTypeGame();
        // DiveGaps reads the first enemy straight away, which would fail on an empty list.
        RunUntil([] { return !Hostiles().empty(); });
        // Dives come in pairs 0.5 apart and a new pair starts every 3 seconds, at 0, 0.5, 3 and
        // 3.5. The next is due at 6, a gap of 2.5, or at 5 when EnemyAttackDecease has cut the
        // loop to 2, a gap of 1.5.
        EXPECT_THAT(DiveGaps(4), ElementsAre(About(0.5f), About(2.5f), About(0.5f), About(later)));
    }
}

TEST_F(Waves, EachIdleMotionPassesThroughItsPoints) {
    using enum IdleType;
    struct Case {
        IdleType type;
        /// Of an enemy that starts at (1, 2), second in the list, after each second.
        std::vector<Vec2> points;
    };
    // The points also fix the period. MoveXY goes one unit out on both axes, home, as far the
    // other way and home again, so its fifth point repeats the first after a cycle of four
    // seconds.
    const Case cases[] = {
        {NotMove, {{1, 2}}},
        {StayAndJump, {{1, 1.5f}, {1, 2}, {1, 1.5f}}},
        {TwoPartX, {{1.5f, 2}, {1, 2}}},
        {TwoPartY, {{1, 2.5f}, {1, 2}}},
        {WaveJump, {{1, 1.6f}, {1, 1.9f}}},
        {Around, {{1, 2}, {-1, 2}, {-1, 2.52f}, {1, 2.52f}, {1, 2}, {1, 2.52f}}},
        {MoveX, {{1.5f, 2}, {0.75f, 2}, {0.5f, 2}}},
        {MoveXY, {{2, 3}, {1, 2}, {0, 1}, {1, 2}, {2, 3}}},
    };
    for (const auto& [type, points] : cases) {
        SCOPED_TRACE(EnumName(type));
        Begin(ModePlay::Boss);
        SceneObject& enemy = EnemyPool::Instance()->SpawnEnemy(Unarmed);
        enemy.SetPosition({1, 2});
        // The empty handle in front gives the enemy index 1, on which some motions depend, and
        // also checks that a missing enemy in the list is skipped.
        EnemyMoveHandler::Instance().SetMoveEnd({{}, enemy}, {.IdleType = type});
        for (const Vec2& point : points) {
            Run(1);
            EXPECT_LT(Distance(enemy.Position(), point), 0.04f) << enemy.Position().x << ", " << enemy.Position().y;
        }
        EnemyMoveHandler::Instance().Stop();
        const Vec2 stopped = enemy.Position();
        Run(0.3f);
        // Stop freezes Around and the types declared after it, while the earlier ones, apart from
        // NotMove, go on moving. The check leans on the order of the enum, so a new type has to go
        // on the right side of Around.
        EXPECT_EQ(enemy.Position() == stopped, type == NotMove || type >= Around);
    }
}

TEST_F(Waves, SwitchingEnemiesReachEachOthersPlaces) {
    Begin(ModePlay::Boss);
    std::vector<Handle<SceneObject>> enemies;
    for (const float x : {-2.0f, 0.0f, 2.0f})
        enemies.emplace_back(EnemyPool::Instance()->SpawnEnemy(Unarmed))->SetPosition({x, 1});
    EnemyMoveHandler::Instance().SetMoveEnd(enemies, {.IdleType = IdleType::Switch});
    const float start = Time::Now();
    // Enemy 0 starts at x = -2, so passing 1.9 means it has all but reached the place of enemy 2,
    // while the middle one must still be at home.
    RunUntil([&] { return enemies[0]->Position().x > 1.9f; });
    EXPECT_THAT(Time::Now() - start, AllOf(Gt(0.9f), Lt(2.1f)));
    EXPECT_THAT(enemies[1]->Position(), Near(0, 1));
}

TEST_F(Waves, ARandomIdleStaysNearHomeAndWithinTheScenesBounds) {
    Begin(ModePlay::Boss);
    // Sideways the bounds reach past the view (the half height over the aspect of a portrait view), so an enemy at the
    // side may swing out by as much as a step; at the bottom they are the view's edge.
    const Rect view = Screen::View();
    const Vec2 bounds = EnemyMoveHandler::Instance().smallSceneSize;
    EXPECT_THAT(bounds, Near(view.max.y * view.max.y / view.max.x, view.max.y));
    // The first home tries the right edge at mid height, the second the left edge and the bottom
    // limit together.
    for (const Vec2& home : {Vec2{view.max.x, 0}, Vec2{-view.max.x, view.min.y}}) {
        std::vector<Handle<SceneObject>> enemies;
        for (int i = 0; i < 10; ++i)
            enemies.emplace_back(EnemyPool::Instance()->SpawnEnemy(Unarmed))->SetPosition(home);
        EnemyMoveHandler::Instance().SetMoveEnd(enemies, {.IdleType = IdleType::Random});
        float furthestOut = 0;
        for (int step = 0; step < 8; ++step) {
            Run(0.25f);
            for (const Handle<SceneObject>& enemy : enemies) {
                const Vec2 away = enemy->Position() - home;
                // The distance is taken from home and not from the last position, so steps that
                // pile up would fail here. The small extra allows for rounding.
                EXPECT_THAT((std::array{std::abs(away.x), std::abs(away.y)}), Each(Le(1 + 1e-4f)));
                EXPECT_GE(enemy->Position().y, -bounds.y - 1e-4f);
                furthestOut = std::max(furthestOut, std::abs(enemy->Position().x) - view.max.x);
            }
        }
        // Without this, a motion that was wrongly kept inside the view would pass all the checks
        // above.
        EXPECT_GT(furthestOut, 0.1f) << "held within the view";
    }
}

// A formation's top corners lie just below the score and the pause button: an enemy idling from there goes no higher,
// where the pause button would hide it.
TEST_F(Waves, ARandomIdleKeepsBelowTheTopBar) {
    Begin(ModePlay::Boss);
    const Rect view = Screen::View();
    // The scene's own bounds reach up to the top edge, under the score and the pause button.
    EXPECT_THAT(EnemyMoveHandler::Instance().smallSceneSize.y, testing::FloatEq(view.max.y));
    // The corner lies 1 below the top edge and the limit checked below is 0.9, so an enemy may
    // rise by just 0.1. Half of them start at the right corner and half at the mirrored left one.
    const Vec2 corner = view.max - Vec2{0.9f, 1};
    std::vector<Handle<SceneObject>> enemies;
    for (int i = 0; i < 10; ++i)
        enemies.emplace_back(EnemyPool::Instance()->SpawnEnemy(Unarmed))
            ->SetPosition(i % 2 ? corner : Vec2{-corner.x, corner.y});
    EnemyMoveHandler::Instance().SetMoveEnd(enemies, {.IdleType = IdleType::Random});
    for (int step = 0; step < 8; ++step) {
        Run(0.5f);
        for (const Handle<SceneObject>& enemy : enemies)
            EXPECT_LE(enemy->Position().y, view.max.y - 0.9f + 1e-4f);
    }
}

// The idle motion's own destroy hook takes the place of its service's: a duplicate that goes leaves the first
// registered, so the next access neither looks the scene over nor warns that it found one placed there.
TEST_F(Waves, ADuplicateIdleMotionThatGoesLeavesTheFirstRegistered) {
    Begin(ModePlay::Boss);
    // Asking for the instance before the duplicate is added makes sure that the first one is the
    // registered one.
    EnemyMoveHandler& first = EnemyMoveHandler::Instance();
    Scene::Root().AddChild("Duplicate").Add<EnemyMoveHandler>();
    // The duplicate needs a step to go, and it must take its whole object with it.
    Step();
    EXPECT_FALSE(Scene::FindObject("Duplicate"));
    EXPECT_EQ(&EnemyMoveHandler::Instance(), &first);
    EXPECT_EQ(TimesLogged("Should not attach mono service EnemyMoveHandler on scene"), 0);
}

TEST_F(Waves, RocksAndGiftBoxesComeEvenlyAndEndTheirWaveByLeaving) {
    WaveData rocks = WaveOf(WaveType::Rock), boxes = WaveOf(WaveType::GiftBox);
    // Five rocks in 4 seconds come 0.8 apart. Flying from (0, 6) to (6, 0) is 45 degrees away from
    // straight down, which is the rotation expected below.
    rocks.Rock = {.StartPosition = {0, 6}, .EndPosition = {6, 0}, .Speed = 1, .NumSmall = 5, .Duration = 4};
    boxes.GiftBox = {.NumGiftBox = 40, .Duration = 4, .Speed = 0.3f};
    BeginWaves({rocks, boxes});
    EXPECT_NEAR(Hostiles()[0]->Rotation(), 45, 0.01f);
    // After 1.7 seconds the rocks of 0, 0.8 and 1.6 are out, and the next is not due before 2.4.
    Run(0.8f * 2 + 0.1f);
    EXPECT_THAT(Hostiles(), SizeIs(3));

    std::set<float> columns;
    // The condition also does the collecting, because boxes are gone by the time both waves are
    // over. Only boxes still near the top count, each under its x rounded to a whole column.
    RunUntil([&] {
        for (const SceneObject* object : Hostiles())
            if (object->Find<GiftBox>() && object->Position().y > GameConfig::Instance().BulletMoveRangY + 0.98f)
                columns.insert(std::round(object->Position().x));
        return journal->Count("wave over") == 2;
    });
    // Column 3 is never used: the range of columns leaves out its upper end.
    EXPECT_THAT(columns, ElementsAre(-3, -2, -1, 0, 1, 2));
}

TEST_F(Waves, ABossSlidesInBeforeItAttacksAndItsDeathCountsForQuests) {
    WaveData wave = WaveOf(WaveType::Boss);
    wave.Boss.Hps = {{50, 2}};
    BeginWaves({wave});
    SceneObject& boss = *Hostiles()[0];
    const float appeared = Time::Now();
    EXPECT_THAT(appeared - journal->Times("wave")[0], About(1.5f + 1));
    // The boss object stands at its resting place from the start. Only its child ViewObj slides
    // in, still 2 above after one second and at 0 in the end.
    EXPECT_THAT(boss.Position(), Near(0, 3.43f));
    EXPECT_EQ(journal->Count("hp bar 100 1"), 1);
    Run(1);
    EXPECT_THAT(boss.FindChild("ViewObj")->LocalPosition().y, About(2));
    Run(5);
    EXPECT_THAT(boss.FindChild("ViewObj")->LocalPosition(), Near(0, 0));
    // The attack begins once, two seconds after the boss appears.
    EXPECT_THAT(journal->Times("boss attacks"), ElementsAre(About(appeared + 2)));
    EXPECT_THAT(boss.Get<WaveBoss>().BossWave.value().Boss.Hps, ElementsAre(FieldsAre(50, 2)));
    EXPECT_EQ(journal->Count("wave over"), 0);

    FightUntil("wave over");
    for (const QuestProgress& quest : QuestController::Instance().AchievementProgress)
        if (quest.Type == QuestType::KillBoss && quest.ExtendId >= 0) {
            // Only quests for boss 0 may count this kill; those for other bosses stay at 0.
            EXPECT_EQ(quest.Num, quest.ExtendId == 0 ? 1 : 0);
        }
}

TEST_F(Waves, ABossRestsAsFarBelowTheTopOfAShorterScreen) {
    // A taller screen leaves the resting place as it is, while the relatively wider 720 by 960
    // lowers it by a third of a unit.
    for (const auto& [width, height, rest] :
         {std::tuple{540, 960, 3.43f}, {540, 1260, 3.43f}, {720, 960, 3.43f - 1.0f / 3}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::Resize(width, height);
        BeginWaves({WaveOf(WaveType::Boss)});
        EXPECT_THAT(Hostiles()[0]->Position(), Near(0, rest));
        FightUntil("win popup");
    }
}

TEST_F(Waves, ABossKilledOnItsWayInNeverAttacks) {
    BeginWaves({WaveOf(WaveType::Boss)});
    // The fight starts at once, so the boss dies during the two seconds of its slide, and the
    // attack due at their end must be dropped.
    FightUntil("win popup");
    EXPECT_EQ(journal->Count("boss attacks"), 0);
}

TEST_F(Waves, ABadRecordIsReportedAndItsWaveStillEnds) {
    // Each entry pairs a piece of the expected error with a change that spoils an otherwise sound
    // wave of two enemies. The last three replace the whole wave with one of another type.
    const std::pair<const char*, void (*)(WaveData&)> faults[] = {
        {"more items",
         [](WaveData& wave) {
             // Three items are more than the two enemies can carry.
             wave.Items = {{{ItemType::Power, 3}}, 9};
         }},
        {"without an enemy",
         [](WaveData& wave) {
             // This cell is on the grid but holds no enemy; the next entry points off the grid
             // altogether and must give the same report.
             wave.Paths[0].Cells.push_back({5, 5});
         }},
        {"without an enemy",
         [](WaveData& wave) {
             wave.Paths[0].Cells.push_back({-1, 9});
         }},
        {"unknown id 999", [](WaveData& wave) { wave.Enemies[0].Rows[0].EnemyId = 999; }},
        {"unknown path 999", [](WaveData& wave) { wave.Paths[0].Index = 999; }},
        {"no speed", [](WaveData& wave) { wave.Paths[0].MoveSpeed = 0; }},
        {"does not head down", [](WaveData& wave) { (wave = WaveOf(WaveType::Rock)).Rock.NumBig = 1; }},
        {"do not fall", [](WaveData& wave) { (wave = WaveOf(WaveType::GiftBox)).GiftBox.NumGiftBox = 1; }},
        {"unknown boss 99", [](WaveData& wave) { (wave = WaveOf(WaveType::Boss)).Boss.BossIndex = 99; }},
    };
    for (const auto& [report, spoil] : faults) {
        SCOPED_TRACE(report);
        WaveData wave = Team(2);
        spoil(wave);
        BeginNext(wave);
        FightUntil("wave over");
        // Exactly one error per fault: a second report of the same fault, or one left from the
        // round before, fails the match.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(report)));
    }
}

using Loaders = FlowTest;

TEST_F(Loaders, ThePreloaderHoldsOnlyWhatFliesInTheSelectedLevel) {
    WaveData wave = Team(2, Armed);
    // This enemy stands in the grid, but no path names its cell, so it never flies and must not be
    // loaded.
    wave.Enemies[6].Rows[6].EnemyId = Unarmed;
    ProvideLevel(0, LevelOf({wave, wave}));
    EnemiesPreloader::Instance().GetAllEnemies();
    EXPECT_EQ(EnemiesPreloader::Instance().GetEnemyById(Armed)->Name(), "Prefabs/Enemies/Enemy2");
    EXPECT_EQ(EnemiesPreloader::Instance().GetEnemyById(Unarmed), nullptr);
    // Two waves with two such enemies each still load the prefab only once.
    EXPECT_EQ(TimesLogged("Prefabs/Enemies/Enemy2"), 1);
}

TEST_F(Loaders, AMissingEnemyIsLookedForOnlyOnce) {
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(EnemyResouceLoader::Instance().GetById(998), nullptr);
    // Ids count from 0 and prefab names from 1, so id 998 looks for Enemy999. A single error for
    // two calls shows that the failure is remembered.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Enemy999")));
}

TEST_F(Loaders, BossFiguresAreFoundByKeyOrIndexAndAMissingOneStaysMissing) {
    BossAnimationLoader& figures = BossAnimationLoader::Instance();
    // Key 98 is asked for before its figure is registered, so the miss is remembered and the later
    // call still finds nothing. Key 99 is first asked for afterwards and is found.
    EXPECT_EQ(figures.LoadAnimationBossByKey(98), nullptr);
    for (const char* number : {"01", "98", "99", "0-1"})
        Template::Register(fmt::format("Prefabs/AnimationBosses/Animation{}", number), [](SceneObject&) {});
    EXPECT_EQ(figures.LoadAnimationBossByIndex(0)->Name(), "Prefabs/AnimationBosses/Animation01");
    EXPECT_EQ(figures.LoadAnimationBossByKey(99)->Name(), "Prefabs/AnimationBosses/Animation99");
    EXPECT_EQ(figures.LoadAnimationBossByKey(98), nullptr);
    // Keys below 10 have a 0 in front, even a negative one.
    const TemplateRef negative = figures.LoadAnimationBossByIndex(-2);
    // An index is one less than its key: 0 leads to 01, and -2 to -1, written 0-1.
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->Name(), "Prefabs/AnimationBosses/Animation0-1");
}

} // namespace
} // namespace Flow
