// The beetle queen: three rounds of aimed twin shots, then a spiral of 108.
#include "battle/bullets/patterns.h"
#include "bosses/boss1.h"
#include "bosses/frame/boss_fixture.h"
#include "data/bosses/boss_info_data.h"

namespace {

class Boss1Test : public BossTest {
protected:
    Boss1Test() { aircraft.SetPosition({1, -3}); }

    /// The first boss with numbers that are easy to count by, attacking unless `attack` names one to run alone.
    Boss1& Tuned(int shots, float fireRate, float rest, float shortenedBy = 0, int attack = 0) {
        Boss1Attacks attacks;
        attacks.Type1 = {{{3}, 0.5f}, shots};
        attacks.Type2 = {{2}, fireRate};
        return SpawnTuned<Boss1>(1, attacks, rest, shortenedBy == 0 ? std::nullopt : std::optional(shortenedBy),
                                 attack);
    }
};

TEST_F(Boss1Test, SpiralsThreeTimesRoundFromStraightDownClockwise) {
    Tuned(0, 0.05f, 1, 0, 2);
    Play(0.95f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it winds up for a second";
    Play(9);
    const std::vector<Shot> spiral = TakeShots();
    ASSERT_EQ(spiral.size(), 108u);
    for (std::size_t i = 0; i < spiral.size(); ++i) {
        const Vec2 expected = Bearing(180 + 10 * float(i));
        ASSERT_NEAR(spiral[i].direction.x, expected.x, 1e-4f) << i;
        ASSERT_NEAR(spiral[i].direction.y, expected.y, 1e-4f) << i;
        ASSERT_EQ(spiral[i].speed, 2);
    }
    // Down, then left: clockwise on the screen.
    EXPECT_LT(spiral[9].direction.x, -0.99f);
}

TEST_F(Boss1Test, AimsBothMandiblesAtTheAircraftThreeTimesBeforeItSpirals) {
    Boss1& boss = Tuned(4, 0.05f, 1);
    Play(1.6f);
    const std::vector<Shot> first = TakeShots();
    ASSERT_EQ(first.size(), 8u);
    for (const Shot& shot : first)
        EXPECT_NEAR(AngleOf(shot.direction), AngleOf(aircraft.Position() - shot.from), 2) << "aimed";
    EXPECT_LT(first[0].from.x, 0);
    EXPECT_GT(first[1].from.x, 0);

    // Two more rounds, each 4 × 0.5 s of shots and a second's rest, then the spiral.
    Play(3 * 3 - 1.6f + 0.5f);
    EXPECT_EQ(TakeShots().size(), 16u);
    // The rest of a second's wind-up, 108 shots three steps apart, and most of the rest.
    Play(6.6f);
    EXPECT_EQ(TakeShots().size(), 108u);
    EXPECT_TRUE(boss.Object().ActiveSelf());
}

TEST_F(Boss1Test, ReadsWhereTheAircraftIsAtEachShotSoBothMandiblesFollowItShotByShot) {
    Tuned(4, 0.05f, 1, 0, 1);
    // Each pair leaves half a second after the last; the aircraft moves between them.
    Play(0.25f);
    ASSERT_EQ(TakeShots().size(), 2u);
    for (const Vec2& at : {Vec2{-2, -4}, Vec2{2.5f, -1}, Vec2{0, -4.5f}}) {
        aircraft.SetPosition(at);
        Play(0.5f);
        const std::vector<Shot> pair = TakeShots();
        ASSERT_EQ(pair.size(), 2u) << at.x;
        EXPECT_LT(pair[0].from.x, pair[1].from.x) << "left, then right";
        for (const Shot& shot : pair)
            EXPECT_NEAR(DeltaAngle(AngleOf(shot.direction), AngleOf(at - shot.from)), 0, 0.5f) << at.x;
    }
}

TEST_F(Boss1Test, RestsAFrameWhenTheLadderTakesOffTheWholeRest) {
    // A round is one shot and half a second, then the rest.
    struct Case {
        float shortenedBy, round;
    };
    for (const Case& test : {Case{0, 1.5f}, Case{0.5f, 1}, Case{1, 0.5f}, Case{2, 0.5f}}) {
        Boss1& boss = Tuned(1, 0.05f, 1, test.shortenedBy);
        TakeShots();
        Play(2);
        const std::vector<Shot> shots = TakeShots();
        ASSERT_GE(shots.size(), 4u);
        EXPECT_NEAR(shots[2].time - shots[0].time, test.round, 0.02f) << test.shortenedBy;
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss1Test, ANoShotRoundIsABarePause) {
    Tuned(0, 0.05f, 1);
    Play(2.9f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty());
    Play(1.5f);
    EXPECT_THAT(TakeShots(), testing::Not(testing::IsEmpty())) << "then the spiral";
}

} // namespace
