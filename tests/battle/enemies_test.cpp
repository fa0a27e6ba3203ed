/*
 * Puts spawned enemies, gift boxes and rocks through hits, flights and deaths, and checks both
 * their state and the order in which they tell others about it. Listeners made by Note write a
 * word into one shared list, and TakeHeard hands the list over and empties it, so each check sees
 * only what came since the last. Pool counts show whether an object has gone back and whether an
 * effect or a score has come out. Many cases rely on a pool handing the same object out again,
 * which exposes listeners, timers and tints left over from an earlier life.
 */
#include "battle/enemies/enemy_move.h"
#include "battle/enemies/gift_box.h"
#include "battle/enemies/life/damage.h"
#include "battle/enemies/life/event_in_game.h"
#include "battle/enemies/rock.h"
#include "battle/game_config.h"
#include "data/game_play_state.h"
#include "data/quests/quest_controller.h"
#include "hostiles_fixture.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Enemies : public HostilesTest {
protected:
    Delegate<> Note(const std::string& what) {
        // The aircraft is given as the owner of the delegate, while the note itself goes to the
        // fixture's list.
        return {&aircraft, [this, what] { heard.push_back(what); }};
    }
    void Listen(EnemyBase& enemy) {
        enemy.AddOnKilledListener(Note("killed"));
        enemy.AddOnDieListener(Note("died"));
    }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static int KillsCounted() {
        const auto& quests = QuestController::Instance().AchievementProgress;
        // The search result is used without a check, so the achievements must contain a quest of
        // type KillEnemy.
        return std::ranges::find(quests, QuestType::KillEnemy, &QuestProgress::Type)->Num;
    }
    static EnemyMove& MoveOf(Enemy& enemy) { return enemy.Object().Get<EnemyMove>(); }
    static GiftBox& SpawnBox(Vec2 position, float speed, float hpScale) {
        auto& box = EnemyPool::Instance()->SpawnGiftBox().Get<GiftBox>();
        box.SetPosition(position);
        box.Init(speed, hpScale);
        return box;
    }
    static Rock& SpawnRock(Vec2 position) {
        auto& rock = EnemyPool::Instance()->SpawnRandomRock(EnemyPool::RockType::Normal).Get<Rock>();
        rock.SetPosition(position);
        rock.InitRockHp(0.5f);
        return rock;
    }

    /// Two seconds at a speed of 2.
    const std::vector<Vec2> path{{-2, 3}, {0, 3}, {2, 3}};

private:
    std::vector<std::string> heard;
};

TEST_F(Enemies, HpIsScaledDownToItsLeast) {
    Enemy& enemy = Spawn(1);
    // A scale of 2 gives 10 * 2 = 20, which is lifted to the least of 30, while a scale of 4 gives
    // 40 and stands.
    for (const auto& [scale, hp] : {std::pair{2.0f, 30.0f}, {4.0f, 40.0f}}) {
        enemy.InitHp({.Hp = 10, .MinHp = 30}, scale);
        EXPECT_EQ(enemy.Hp, hp);
        EXPECT_EQ(enemy.CurHp, hp);
    }
    enemy.TakeDamage(7, false);
    // Extra health raises the maximum from 40 to 45 and fills the enemy up as well: after 7 damage
    // it goes from 33 to 45, not to 38.
    enemy.AddHealthExtraBossBattleMode(5);
    EXPECT_EQ(enemy.Hp, 45);
    EXPECT_EQ(enemy.CurHp, 45);
}

TEST_F(Enemies, EveryHitWobblesButOnlyOneThatLandsHurtsAndFlashes) {
    const struct {
        bool noDam, shielded, forced, lands;
    } cases[] = {{false, false, false, true},
                 {true, false, false, false},
                 {true, false, true, true},
                 {false, true, true, false}};
    // A forced hit gets through NoDam but not through a shield. The flash is read over four steps,
    // starting right after the hit, and stays at zero for a hit that does not land. The wobble
    // comes in each case and must be over 0.2 seconds later.
    for (const auto& hit : cases) {
        SCOPED_TRACE(&hit - cases);
        Enemy& enemy = Spawn(1);
        enemy.NoDam = hit.noDam;
        enemy.ShieldProtected = hit.shielded;
        enemy.TakeDamage(3, hit.forced);
        EXPECT_EQ(enemy.CurHp, hit.lands ? 7 : 10);
        for (const float flash : {0.54f, 0.62f, 0.38f, 0.0f}) {
            EXPECT_NEAR(enemy.Render->Flash, hit.lands ? flash : 0, 1e-4f);
            Step();
        }
        EXPECT_GT(enemy.RenderTran->Position().y, 3.02f);
        Run(0.2f);
        EXPECT_THAT(enemy.RenderTran->Position(), Near(0, 3));
    }
}

TEST_F(Enemies, AKillIsToldInOrderAndOnceHoweverManyHitsFollow) {
    Enemy& enemy = Spawn(1);
    enemy.OnEnemyHitDam.Add(Note("hit"));
    EventInGame::OnEnemiesDie = Note("card");
    Listen(enemy);
    enemy.TakeDamage(9, false);
    EXPECT_THAT(TakeHeard(), ElementsAre("hit"));

    // This listener strikes again from inside the kill. The extra hit is heard between "killed"
    // and "died", yet it starts no second death, and neither does the hit that comes after it.
    // Only the hit listener still answers.
    enemy.AddOnKilledListener({&aircraft, [&] { enemy.TakeDamage(100, true); }});
    enemy.TakeDamage(1, false);
    enemy.TakeDamage(1, false);
    EXPECT_THAT(TakeHeard(), ElementsAre("hit", "card", "killed", "hit", "died", "hit"));
    EXPECT_EQ(InUse<EnemyPool>(), 0);
    EXPECT_EQ(InUse<EffectPool>(), 1);
    EXPECT_EQ(InUse<ScoreJumpPool>(), 1);
    EXPECT_EQ(KillsCounted(), 1);

    GamePlayState::Instance().ModePlay = ModePlay::Endless;
    // The pool must return the same enemy for the next check to mean anything. "hit" and "card"
    // are still heard, while "killed" and "died" ended with the first life. In endless mode a
    // score pops up, but the kill is not added to the quest.
    ASSERT_EQ(&Spawn(1), &enemy);
    enemy.TakeDamage(10, false);
    EXPECT_THAT(TakeHeard(), ElementsAre("hit", "card"));
    EXPECT_EQ(InUse<ScoreJumpPool>(), 2);
    EXPECT_EQ(KillsCounted(), 1);
}

TEST_F(Enemies, ARemovalIsAKillOnlyOnTheLadderAndListenersEndWithTheLife) {
    Enemy& enemy = Spawn(1);
    Listen(enemy);
    enemy.Die(false, true);
    EXPECT_THAT(TakeHeard(), ElementsAre("died"));

    Listen(Spawn(1));
    EnemyPool::Instance()->DespawnAll();
    EXPECT_THAT(TakeHeard(), IsEmpty());

    // The pool hands out the same object again, so `enemy` still names the one being listened to.
    // The listeners of the life ended by DespawnAll must be gone, or the words would be heard
    // twice.
    Listen(Spawn(1));
    enemy.Die(true, false);
    // A second death changes nothing. The enemy stays switched off but counted as in use, because
    // the first call passed false and this one comes too late to send it back.
    enemy.Die(true, true);
    EXPECT_THAT(TakeHeard(), ElementsAre("killed", "died"));
    EXPECT_FALSE(enemy.Object().ActiveSelf());
    EXPECT_EQ(InUse<EnemyPool>(), 1);
    EXPECT_EQ(InUse<ScoreJumpPool>(), 0);
    EXPECT_EQ(KillsCounted(), 0);
}

TEST_F(Enemies, APartsBarShowsItsShareOfHp) {
    Enemy& enemy = Spawn(1);
    SceneObject& bar = enemy.Object().AddChild("HpBar");
    const SceneObject& progress = bar.AddChild("Progress");
    enemy.HpBar = bar.Add<EnemyHpBar>();
    enemy.TakeDamage(5, false);
    // A full bar has a scale of 0.98, so half the HP gives 0.49. HP below zero must give an empty
    // bar, not a mirrored one.
    EXPECT_THAT(progress.LocalScale(), Near(0.49f, 1));
    enemy.CurHp = -1;
    enemy.HpBar->SetHpProgress();
    EXPECT_THAT(progress.LocalScale(), Near(0, 1));
    enemy.HpBar->ResetProgress();
    EXPECT_THAT(progress.LocalScale(), Near(0.98f, 1));
}

TEST_F(Enemies, ShotsHurtByTagAndBeamsWhateverHasALife) {
    const struct {
        std::string_view tag;
        float afterShot;
    } cases[] = {{GameTag::EnemyTag, 9}, {GameTag::Rock, 9}, {GameTag::Shield, 9}, {GameTag::BossTag, 10}};
    // A shot goes by the tag, so it passes over BossTag even though a life is there. A beam takes
    // its 2 points whatever the tag. The right tag on a child without a life is not enough.
    for (const auto& [tag, afterShot] : cases) {
        SCOPED_TRACE(tag);
        Enemy& enemy = Spawn(1);
        enemy.ViewObj->Tag = tag;
        Hurt(*enemy.ViewObj, 1);
        EXPECT_EQ(enemy.CurHp, afterShot);
        HurtWithBeam(*enemy.ViewObj, 2);
        EXPECT_EQ(enemy.CurHp, afterShot - 2);

        enemy.RenderTran->Tag = tag;
        Hurt(*enemy.RenderTran, 1);
        EXPECT_EQ(enemy.CurHp, afterShot - 2) << "a child that carries nothing";
    }
}

TEST_F(Enemies, EachMoveReportsOnceThatItIsDone) {
    Enemy& entering = Spawn(1);
    entering.NoDam = true;
    // The enemy waits one second at the start of the path and then flies for two, so it arrives at
    // 3. Until then NoDam stays on; afterwards it is off and the nose points down. The list is
    // read only after the death, to show that dying adds no second report.
    MoveOf(entering).MoveAppear(path, 2, 1, Note("arrived"));
    Run(1);
    EXPECT_THAT(entering.Position(), Near(-2, 3));
    Run(1.9f);
    EXPECT_TRUE(entering.NoDam);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Run(0.7f);
    EXPECT_FALSE(entering.NoDam);
    EXPECT_THAT(entering.Position(), Near(2, 3));
    EXPECT_THAT(entering.Object().Right(), Near(0, -1));
    entering.EnemyDIe();
    EXPECT_THAT(TakeHeard(), ElementsAre("arrived"));

    Enemy& shotDown = Spawn(1);
    MoveOf(shotDown).MoveAppear(path, 2, 0, Note("arrived"));
    Run(1);
    // Death on the way counts as arriving, so the report comes exactly once here too.
    shotDown.TakeDamage(10, false);
    EXPECT_THAT(TakeHeard(), ElementsAre("arrived"));

    Enemy& passing = Spawn(1);
    Listen(passing);
    MoveOf(passing).MoveAndDestroyOnFinish(path, 2, 0, Note("passed"));
    Run(1.9f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Run(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre("passed", "died"));

    Enemy& circling = Spawn(1);
    MoveOf(circling).MoveLoop(path, 2, 1, Note("looping"));
    EXPECT_THAT(TakeHeard(), ElementsAre("looping"));
    // After the wait of one second, five seconds at a speed of 2 make 10 units. That is two and a
    // half lengths of the path, which ends in its middle.
    Run(6);
    EXPECT_NEAR(circling.Position().x, 0, 0.1f);
    circling.EnemyDIe();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Enemies, ADiveReachesWhereTheAircraftWasAndReturnsToTheMovedFormation) {
    Enemy& enemy = Spawn(1);
    const Vec2 target{2, -3};
    aircraft.SetPosition(target);
    MoveOf(enemy).IsAttacking = true;
    MoveOf(enemy).MoveAttackPlayer(Ease::OutQuad);
    // The aircraft leaves as soon as the dive has begun, so coming close to the target shows that
    // its place was taken at the start.
    aircraft.SetPosition(Away);

    float nearest = 100, highest = 0;
    for (int step = 0; step < 240 && MoveOf(enemy).IsAttacking; ++step) {
        Step();
        // The formation drifts while only the view object dives. The dive must therefore end at
        // local zero, on the parent's new place, and not where it began.
        enemy.Object().Move({-0.002f, 0});
        nearest = std::min(nearest, Distance(enemy.ViewObj->Position(), target));
        highest = std::max(highest, enemy.ViewObj->Position().y);
    }
    EXPECT_LT(nearest, 0.02f);
    EXPECT_GT(highest, 3.4f);
    EXPECT_FALSE(MoveOf(enemy).IsAttacking);
    EXPECT_THAT(enemy.ViewObj->LocalPosition(), Near(0, 0));
}

TEST_F(Enemies, OneKilledInADiveComesBackWhole) {
    aircraft.SetPosition({2, -3});
    // The two times catch the dive at different stages. The first hit starts a flash and a wobble,
    // and the second kills two steps later, while they are still running. After reuse, none of
    // these may go on moving or tinting the enemy.
    for (const float killedAt : {0.7f, 1.8f}) {
        Enemy& enemy = Spawn(1);
        MoveOf(enemy).IsAttacking = true;
        MoveOf(enemy).MoveAttackPlayer(Ease::OutQuad);
        Run(killedAt);
        enemy.TakeDamage(5, false);
        Step(2);
        enemy.TakeDamage(5, false);

        ASSERT_EQ(&EnemyPool::Instance()->SpawnEnemy(0), &enemy.Object());
        Step(3);
        EXPECT_THAT(enemy.RenderTran->Position(), Near(0, 3));
        EXPECT_EQ(enemy.Render->Flash, 0);
        EXPECT_FALSE(MoveOf(enemy).IsAttacking);
        EXPECT_TRUE(enemy.NoDam);
        EXPECT_EQ(enemy.CurHp, 10);
        enemy.EnemyDIe();
    }
}

TEST_F(Enemies, AStalkerKeepsItsNoseOnTheAircraft) {
    const Enemy& stalker = Spawn(6, {0, 3});
    aircraft.SetPosition({3, -1});
    Step();
    // From (0, 3) to (3, -1) is (3, -4), which has a length of 5, so the direction is (0.6, -0.8).
    EXPECT_THAT(stalker.RenderTran->Right(), Near(0.6f, -0.8f));
}

TEST_F(Enemies, TheClosestIsTheFirstOfTheNearestThatIsAccepted) {
    const EnemyPool& pool = *EnemyPool::Instance();
    EXPECT_EQ(pool.FindClosest({}), nullptr);
    const SceneObject& far = Spawn(1, {0, 3}).Object();
    const SceneObject& left = Spawn(1, {-1, 0}).Object();
    // This one is as far from the origin as the one on the left, so the earlier spawned must win.
    // The next stands on the origin itself but is dead, and must not be found.
    Spawn(5, {1, 0});
    Spawn(8, {}).EnemyDIe();
    EXPECT_EQ(&pool.FindClosest({})->Object(), &left);
    EXPECT_EQ(&pool.FindClosest({}, [](const PoolBehaviour& each) { return each.Position().y > 1; })->Object(), &far);
    EXPECT_EQ(pool.FindClosest({}, [](const PoolBehaviour&) { return false; }), nullptr);
}

TEST_F(Enemies, ABoxBurstsOnceIntoFiveToTenCoinsOfFive) {
    std::set<int> coinCounts;
    // The box holds out against 9 points and bursts at the tenth. A later hit must not pay again.
    // Coins and throws are cleared in each life so that they can be compared, and 80 lives give
    // each count from 5 to 10 a chance to appear.
    for (int life = 0; life < 80; ++life) {
        GamePlayState::Instance().InGameCoin = 0;
        aircraft.coinThrows.clear();
        GiftBox& box = SpawnBox({}, 1, 2);
        box.onDisappear.Add(Note("gone"));
        Hurt(box.Object(), 9);
        ASSERT_THAT(TakeHeard(), IsEmpty());
        Hurt(box.Object(), 1);
        box.OnHitBullet(100);
        ASSERT_THAT(TakeHeard(), ElementsAre("gone"));
        ASSERT_EQ(GamePlayState::Instance().InGameCoin, 5 * std::ssize(aircraft.coinThrows));
        coinCounts.insert(int(aircraft.coinThrows.size()));
    }
    EXPECT_THAT(coinCounts, ElementsAre(5, 6, 7, 8, 9, 10));
}

TEST_F(Enemies, ABoxFallsAlongItsTiltAndLeavesByTheSidesOrBottomWithoutCoins) {
    const float top = GameConfig::Instance().BulletMoveRangY + 1;
    // The box starts one unit above BulletMoveRangY, and being up there must not count as having
    // left. At a speed of 4 the tilted boxes are more than 4 units to the side after 1.5 seconds,
    // while the straight one needs up to 3.5 seconds to reach the bottom.
    for (const float tilt : {-45.0f, 0.0f, 44.0f}) {
        GiftBox& box = SpawnBox({0, top}, 4, 1);
        box.Object().SetRotation(tilt);
        box.onDisappear.Add(Note("gone"));
        Run(1);
        const Vec2 expected = Vec2{0, top} + DirectionOf(tilt - 90) * 4.0f;
        EXPECT_THAT(box.Position(), Near(expected.x, expected.y));
        Run(tilt == 0 ? 2.5f : 0.5f);
        EXPECT_THAT(TakeHeard(), ElementsAre("gone"));
    }
    EXPECT_EQ(InUse<EnemyPool>(), 0);
    EXPECT_THAT(aircraft.coinThrows, IsEmpty());
}

TEST_F(Enemies, ARockIsKilledWithoutScoreOrLeavesByTheBottom) {
    Rock& shot = SpawnRock({});
    Listen(shot);
    Hurt(shot.Object(), shot.Hp / 2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Hurt(shot.Object(), shot.Hp / 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("killed", "died"));
    EXPECT_EQ(InUse<EffectPool>(), 1);
    EXPECT_EQ(InUse<ScoreJumpPool>(), 0);

    Rock& passing = SpawnRock({-5, 8});
    Listen(passing);
    passing.MoveSpeed = 10;
    passing.Object().SetRotation(30);
    Run(1.5f);
    // Turned by 30 degrees, the rock moves sideways by half of its 15 units, from -5 to 2.5, and
    // falls about 13, from 8 to -5. The next 0.2 seconds take it out at the bottom.
    EXPECT_NEAR(passing.Position().x, 2.5f, 0.01f);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Run(0.2f);
    EXPECT_THAT(TakeHeard(), ElementsAre("died"));
    // The one kill is the rock that was shot; the one that flew past adds none.
    EXPECT_EQ(KillsCounted(), 1);
}

} // namespace
