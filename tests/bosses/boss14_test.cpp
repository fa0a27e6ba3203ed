// The Void Sovereign: spike series driven by its skeleton, the crush, the claws, and the summons of its wraiths.
#include "battle/waves/path_manager.h"
#include "bosses/boss14.h"
#include "bosses/frame/boss_fixture.h"

namespace {

using Side = Boss14Arm::Side;
using Status = Boss14::Status;

class Boss14Test : public BossTest {
protected:
    Boss14Test() {
        Add<PathManager>();
        aircraft.SetPosition({1.2f, -3});
    }

    /// As the waves bring it: in place after its first update, and attacking unless told not to.
    Boss14& Bring(bool attack = true) {
        GamePlayState::Instance().ModePlay = ModePlay::Endless;
        SceneObject& object = EnemyPool::Instance()->Pool.Spawn(Assets::Get<Template>(BossTemplatePath(14))).Object();
        object.SetPosition({0, 3.43f});
        auto& boss = object.Get<Boss14>();
        boss.TakeWaveTuning();
        Step();
        if (attack)
            boss.StartAttack();
        return boss;
    }

    static BossBase& Life(Boss14& boss) { return *boss.EnemyBase; }
    static float ViewY(Boss14& boss) { return Life(boss).ViewObj->LocalPosition().y; }
    static bool Shielded(Boss14& boss) { return Life(boss).ShieldProtected; }
    static std::string_view Skin(Boss14& boss) { return boss.Anim->Skin(); }
    static bool TailOn(Boss14& boss) { return Life(boss).ViewObj->FindChild("Tail")->Get<BoxCollider>().Enabled(); }

    static void ShootOff(Boss14& boss, Side side) { boss.Arm(side).TakeDamage(1000, false); }

    /// Kills each wraith as it comes, until the summon is over.
    void KillWraiths(Boss14& boss, int expected) {
        int killed = 0;
        for (int step = 0; step < 60 * 6 && killed < expected; ++step) {
            Play(1 / 60.f);
            for (const Handle<SceneObject>& minion : std::vector(boss.AliveMinions())) {
                minion->Get<EnemyBoss14Minion>().TakeDamage(1000, false);
                ++killed;
            }
        }
        ASSERT_EQ(killed, expected);
    }

    /// Plays until it has risen out of reach behind its ward, and then until all its wraiths are out.
    void PlayUntilSummoned(Boss14& boss, float within) {
        for (int step = 0; step < int(within * 60) && !Shielded(boss); ++step)
            Play(1 / 60.f);
        ASSERT_TRUE(Shielded(boss));
        Play(0.76f);
        ASSERT_NEAR(ViewY(boss), 8.05f, 0.01f);
    }

    /// The numbers of its file.
    const Boss14::Setup tuning = Assets::Get<BossFile<Boss14::Setup>>(BossFilePath(14))->Setup;
    const int wraiths = tuning.MinionNum;
    /// After its rise: the rest of the summoning, and a wraith every quarter of a second.
    const float AllWraithsOut = 1.2f + float(wraiths) * 0.25f;
    /// Three spikes to a loop of 0.9 s, and a series never ends inside a loop.
    const float Series = std::ceil(float(tuning.SpikeNum) / 3) * 0.9f;
};

// A second of waiting, the wind-up of 0.9 s, then loops of 0.9 s with a spike 0.08, 0.38 and 0.68 s into each.
TEST_F(Boss14Test, FiresItsSpikesOnTheEventsOfItsLoopAtTheAircraftThenCrushesAndReturns) {
    Boss14& boss = Bring();
    Play(1.9f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it waits, then winds up";
    Play(Series + 0.05f);
    const std::vector<Shot> series = TakeShots();
    ASSERT_EQ(tuning.SpikeNum % 3, 0) << "the series below fills its loops";
    ASSERT_EQ(series.size(), std::size_t(tuning.SpikeNum));
    for (std::size_t i = 0; i < series.size(); ++i) {
        const std::size_t loopIndex = i / 3;
        const float loop = float(loopIndex) * 0.9f, beat = std::array{0.08f, 0.38f, 0.68f}[i % 3];
        EXPECT_NEAR(series[i].time - series[0].time, loop + beat - 0.08f, 0.02f) << i;
        EXPECT_NEAR(AngleOf(series[i].direction), AngleOf(aircraft.Position() - series[i].from), 0.5f) << i;
        EXPECT_EQ(series[i].speed, tuning.SpikeSpeed);
        EXPECT_LT(series[i].from.y, 2.4f) << "from the stinger, under the body";
    }

    // The series ends with its last loop: a quarter of a second still, then the dive, with the tail tucked in.
    EXPECT_NEAR(ViewY(boss), 0, 0.01f);
    Play(0.75f);
    EXPECT_NEAR(ViewY(boss), -8.05f, 0.05f);
    EXPECT_FALSE(TailOn(boss));
    EXPECT_THAT(TakeShots(), testing::IsEmpty());
    // The crush lasts 0.8 s, the way home 0.75 s; then the next series winds up.
    Play(1.2f);
    for (int step = 0; step < 30 && !TailOn(boss); ++step)
        Play(1 / 60.f);
    EXPECT_NEAR(ViewY(boss), 0, 1e-3f);
    EXPECT_TRUE(TailOn(boss));
    const float home = Time::Now();
    Play(1.2f);
    const std::vector<Shot> next = TakeShots();
    ASSERT_FALSE(next.empty());
    EXPECT_NEAR(next[0].time - home, 0.9f + 0.08f, 0.03f) << "the first spike of the next series";
}

// What the autopilot reads: the dive is too fast to dodge, so the warning comes with the last spikes of the series.
TEST_F(Boss14Test, TellsOfItsCrushFromTheLastSpikesOfASeriesUntilItIsHome) {
    Boss14& boss = Bring();
    std::size_t spikes = 0;
    float warned = -1, dived = -1, cleared = -1;
    for (int step = 0; step < 60 * 9 && cleared < 0; ++step) {
        Play(1 / 60.f);
        spikes += TakeShots().size();
        const bool crushing = boss.Crushing();
        if (crushing && warned < 0) {
            warned = Time::Now();
            EXPECT_EQ(spikes, std::size_t(tuning.SpikeNum - 1)) << "from the last but one spike";
        }
        if (ViewY(boss) < -0.01f && dived < 0) {
            dived = Time::Now();
            EXPECT_TRUE(crushing) << "it dives only after it has told";
        }
        if (warned >= 0 && !crushing) {
            cleared = Time::Now();
            EXPECT_NEAR(ViewY(boss), 0, 1e-3f) << "it tells until it is home";
        }
    }
    ASSERT_GT(dived, 0);
    ASSERT_GT(cleared, 0);
    EXPECT_GT(dived - warned, 0.6f) << "time to leave its column";
    EXPECT_NEAR(cleared - dived, 0.25f + 0.8f + 0.75f, 0.05f) << "the dive, the slam and the way home";
}

TEST_F(Boss14Test, ItsSkinShowsTheClawsThatRemainAndTheSecondLostClawMakesASummonDue) {
    struct Case {
        Side first;
        Status after;
        std::string_view skin;
    };
    for (const Case& test : {Case{Side::Left, Status::R, "Skin_R"}, Case{Side::Right, Status::L, "Skin_L"}}) {
        Boss14& boss = Bring();
        ShootOff(boss, test.first);
        EXPECT_EQ(boss.ArmStatus(), test.after);
        EXPECT_EQ(Skin(boss), test.skin);
        EXPECT_FALSE(boss.Arm(test.first).Object().ActiveSelf()) << "switched off, not pooled";
        EXPECT_FALSE(boss.IsSummon);
        ShootOff(boss, test.first == Side::Left ? Side::Right : Side::Left);
        EXPECT_EQ(boss.ArmStatus(), Status::None);
        EXPECT_EQ(Skin(boss), "Skin");
        EXPECT_TRUE(boss.IsSummon);
        Life(boss).Die(false, true);
    }
}

TEST_F(Boss14Test, EachClawsBarHangsUnderItAsItRaisesItsClawsAndRisesToSummon) {
    Boss14& boss = Bring(false);
    boss.StartRoutine(boss.RunAttack(3));
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        for (const auto& [side, part] : {std::pair{Side::Right, "hit_arm_right"}, {Side::Left, "hit_arm_left"}}) {
            const Vec2 claw = boss.Anim->PartPosition(part);
            const Vec2 bar = boss.Arm(side).Object().FindChild("HpBar")->Position();
            EXPECT_NEAR(bar.x, claw.x, 0.01f) << part << " at frame " << frame;
            EXPECT_NEAR(bar.y, claw.y - 0.78f, 0.01f) << part << " at frame " << frame;
        }
    }
    EXPECT_GT(boss.Anim->PartPosition("hit_arm_right").y, 5) << "out of sight at last";
}

TEST_F(Boss14Test, ASummonForItsClawsComesOnceAndBringsThemBackWhole) {
    Boss14& boss = Bring();
    ShootOff(boss, Side::Left);
    ShootOff(boss, Side::Right);
    // The running series ends first; then it rises, warded, and its wraiths come a quarter of a second apart.
    PlayUntilSummoned(boss, 5.5f);
    const float hp = Life(boss).CurHp;
    Life(boss).TakeDamage(50, true);
    EXPECT_EQ(Life(boss).CurHp, hp) << "the ward stops even a bomb";
    Play(AllWraithsOut);
    ASSERT_EQ(std::ssize(boss.AliveMinions()), wraiths);
    for (const Handle<SceneObject>& minion : boss.AliveMinions()) {
        EXPECT_FALSE(minion->Get<EnemyBoss14Minion>().NoDam);
        EXPECT_EQ(minion->Get<EnemyBoss14Minion>().Hp, tuning.MinionHp);
    }

    KillWraiths(boss, wraiths);
    EXPECT_FALSE(Shielded(boss));
    EXPECT_FALSE(boss.IsSummon) << "a summon for the claws is not repeated";
    EXPECT_EQ(Skin(boss), "Skin_All");
    for (const Side side : {Side::Right, Side::Left}) {
        Boss14Arm& arm = boss.Arm(side);
        EXPECT_TRUE(arm.Object().ActiveSelf());
        EXPECT_EQ(arm.CurHp, tuning.ArmHp);
        arm.TakeDamage(10, false);
        EXPECT_EQ(arm.CurHp, tuning.ArmHp - 10) << "open to harm again";
    }
    Play(0.8f);
    EXPECT_NEAR(ViewY(boss), 0, 0.01f) << "home again";
    // It takes both claws again to bring the next summon.
    ShootOff(boss, Side::Right);
    EXPECT_FALSE(boss.IsSummon);
}

TEST_F(Boss14Test, ASummonForItsHpComesTwiceAndEachThresholdCountsOnItsOwnHit) {
    Boss14& boss = Bring();
    Play(0.1f);
    // One hit past both of its thresholds counts only the first.
    ASSERT_EQ(tuning.HpRateToSummon.size(), 2u);
    Life(boss).TakeDamage(Life(boss).Hp * (1.01f - tuning.HpRateToSummon[1]), false);
    EXPECT_TRUE(boss.IsSummon);
    PlayUntilSummoned(boss, 5.5f);
    KillWraiths(boss, wraiths);
    EXPECT_TRUE(boss.IsSummon) << "the return leads straight into the second";
    PlayUntilSummoned(boss, 2.5f);
    KillWraiths(boss, wraiths);
    EXPECT_FALSE(boss.IsSummon);

    // The second threshold still waits for a hit of its own.
    Play(1);
    Life(boss).TakeDamage(1, false);
    EXPECT_TRUE(boss.IsSummon);
}

TEST_F(Boss14Test, ASummonEndsOnlyOnceAllItsWraithsHaveComeAndDied) {
    Boss14& boss = Bring();
    ShootOff(boss, Side::Left);
    ShootOff(boss, Side::Right);
    PlayUntilSummoned(boss, 5.5f);
    // The first wraith dies before the second comes, and so on: the ward holds until the last is dead.
    KillWraiths(boss, wraiths - 1);
    EXPECT_TRUE(Shielded(boss));
    EXPECT_NEAR(ViewY(boss), 8.05f, 0.01f);
    KillWraiths(boss, 1);
    EXPECT_FALSE(Shielded(boss));
    // It comes home once, and the spikes follow without a second return.
    TakeShots();
    Play(0.75f + 0.9f + 0.1f);
    EXPECT_NEAR(ViewY(boss), 0, 0.01f);
    EXPECT_EQ(TakeShots().size(), 1u);
}

TEST_F(Boss14Test, EachWraithStartsOnItsPathOrItsMirrorAndLoopsIt) {
    Boss14& boss = Bring(false);
    boss.StartRoutine(boss.RunAttack(3));
    Play(1.2f + 1 / 60.f);
    ASSERT_EQ(boss.AliveMinions().size(), 1u);
    const SceneObject& minion = *boss.AliveMinions()[0];
    const auto& paths = PathManager::Instance()->Paths;
    bool onAStart = false;
    for (const int index : tuning.ArrPathIndex) {
        const PathManager::Points& path = paths.at(index);
        for (const std::vector<Vec2>* points : {&path.Positions, &path.FlipXPositions})
            onAStart = onAStart || Distance(minion.Position(), points->front()) < 0.1f;
    }
    EXPECT_TRUE(onAStart);
    // Slow as it is, in a minute it has flown each of those paths more than once, and is still out.
    Play(60);
    EXPECT_TRUE(minion.ActiveInHierarchy());
    EXPECT_LT(std::abs(minion.Position().x), 8.f);
}

// Endless and Halloween bring the pooled boss back: it must start whole, whatever state its last life ended in.
TEST_F(Boss14Test, ABossBeatenTwiceComesBackWhole) {
    Boss14& first = Bring();
    Life(first).TakeDamage(Life(first).Hp * (1.01f - tuning.HpRateToSummon[0]), false);
    ShootOff(first, Side::Left);
    ShootOff(first, Side::Right);
    // Ended by the ladder's skip while it hides behind its ward, its claws gone, its wraiths out.
    PlayUntilSummoned(first, 5.5f);
    Play(AllWraithsOut);
    const std::vector<Handle<SceneObject>> old = first.AliveMinions();
    ASSERT_EQ(std::ssize(old), wraiths);
    Life(first).Die(true, true);
    // Past the slow motion of its death.
    Play(3);

    Boss14& again = Bring();
    ASSERT_EQ(&again, &first) << "the pool gives the same boss back";
    const auto whole = [&](Boss14& boss) {
        EXPECT_NEAR(ViewY(boss), 0, 1e-4f);
        EXPECT_FALSE(boss.IsSummon);
        EXPECT_FALSE(Shielded(boss));
        EXPECT_TRUE(TailOn(boss));
        EXPECT_EQ(boss.ArmStatus(), Status::All);
        EXPECT_EQ(Skin(boss), "Skin_All");
        EXPECT_EQ(boss.ArmDown, 0);
        EXPECT_THAT(boss.AliveMinions(), testing::IsEmpty());
        for (const Side side : {Side::Right, Side::Left}) {
            EXPECT_TRUE(boss.Arm(side).Object().ActiveSelf());
            EXPECT_EQ(boss.Arm(side).CurHp, tuning.ArmHp);
            EXPECT_FALSE(boss.Arm(side).NoDam);
        }
    };
    whole(again);
    TakeShots();
    // The wraiths of its last life live on, and their deaths end nothing of this one.
    for (const Handle<SceneObject>& wraith : old)
        wraith->Get<EnemyBoss14Minion>().TakeDamage(1000, false);
    EXPECT_FALSE(Shielded(again));
    Play(1.9f + 0.1f);
    EXPECT_EQ(TakeShots().size(), 1u) << "it fights from the start";

    // Killed in the middle of its dive, it comes back home.
    Play(Series + 0.5f);
    ASSERT_LT(ViewY(again), -1);
    Life(again).Die(true, true);
    Play(3);
    Boss14& third = Bring();
    whole(third);
    // Its first threshold counts again, and only the claws shot off in this life count.
    Life(third).TakeDamage(Life(third).Hp * (1.01f - tuning.HpRateToSummon[0]), false);
    EXPECT_TRUE(third.IsSummon);
    ShootOff(third, Side::Left);
    EXPECT_EQ(third.ArmDown, 1);
}

TEST_F(Boss14Test, ItsFileRefusesWhatWouldHoldTheFightForEver) {
    const std::string good = R"("TimePerAtk": 1, "SpikeSpeed": 5, "ArmHp": 70, "Minion": "Prefabs/Minions/Boss14Minion",
                                "MinionHp": 9)";
    const auto read = [&](const std::string& rest) {
        return FromJson<Boss14::Setup>("{" + good + ", " + rest + "}", JsonKind::Authored);
    };
    EXPECT_EQ(
        read(R"("SpikeNum": 3, "MinionNum": 2, "ArrPathIndex": ["Arc"], "HpRateToSummon": [0.5], "MinionSpeed": 2)")
            .MinionNum,
        2);
    for (
        const char* bad : {
            R"("SpikeNum": 0, "MinionNum": 2, "ArrPathIndex": ["Arc"], "MinionSpeed": 2)",
            R"("SpikeNum": 3, "MinionNum": 0, "ArrPathIndex": ["Arc"], "MinionSpeed": 2)",
            R"("SpikeNum": 3, "MinionNum": 2, "ArrPathIndex": [], "MinionSpeed": 2)",
            R"("SpikeNum": 3, "MinionNum": 2, "ArrPathIndex": ["Nowhere"], "MinionSpeed": 2)",
            R"("SpikeNum": 3, "MinionNum": 2, "ArrPathIndex": ["Arc"], "HpRateToSummon": [0.4, 0.7], "MinionSpeed": 2)",
            R"("SpikeNum": 3, "MinionNum": 2, "ArrPathIndex": ["Arc"], "MinionSpeed": 0)",
        })
        EXPECT_THROW(read(bad), ArchiveError) << bad;
}

} // namespace
