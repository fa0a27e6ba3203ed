// The hive mothership: turning streams, narrowing fans and a cone of spray, always in that order, each framed by the
// same wind-up, firing loop and wind-down.
#include "battle/bullets/patterns.h"
#include "bosses/boss4.h"
#include "bosses/frame/boss_fixture.h"
#include "bosses/frame/volleys.h"
#include "data/bosses/boss_info_data.h"
#include "data/check.h"
#include "engine/core/time.h"

namespace {

// Plays the boss through simulated seconds and judges it by the shots it fires and the clips on
// its animation. Small() gives tunings whose volleys can be counted by hand, Tuned() spawns the
// boss with them, Play() moves the clock on, and TakeShots() hands over what was recorded since
// its last call, so an early call decides what a later one sees. Volleys() and Sizes() then group
// those shots by their moment of firing. Loops that spawn a boss for each case kill it before the
// next one.
class Boss4Test : public BossTest {
protected:
    Boss4Test() { aircraft.SetPosition({0, -3}); }

    /// Tuned by a record, wave play's unless the ladder takes some of the rest off; attacking, or running `attack`
    /// alone when it names one.
    Boss4& Tuned(const Boss4Attacks& attacks, float rest, float shortenedBy = 0, int attack = 0) {
        // Zero stands for no shortening: the optional stays empty and the rest is wave play's. A
        // ladder shortening of exactly zero can't be asked for through this helper.
        return SpawnTuned<Boss4>(4, attacks, rest, shortenedBy == 0 ? std::nullopt : std::optional(shortenedBy),
                                 attack);
    }

    /// Two volleys of streams, three fans of five, and five shots of spray a tenth of a second apart.
    static Boss4Attacks Small() {
        Boss4Attacks attacks;
        attacks.Type1 = {{{3}, 0.25f}, 0.5f};
        attacks.Type2 = {{{2}, 0.2f}, 5, 3};
        attacks.Type3 = {{{4}, 0.1f}, 0.25f};
        return attacks;
    }
};

TEST_F(Boss4Test, CyclesStreamsFansAndSprayEachWoundUpFor133SecondsWithTheSameRestInWaveAndLadder) {
    struct Case {
        float rest, shortenedBy;
    };
    // The second case rests 0.8 - 0.3 = 0.5 s, as long as the first, so one table of times serves
    // both.
    for (const Case& test : {Case{0.5f, 0}, Case{0.8f, 0.3f}}) {
        Boss4& boss = Tuned(Small(), test.rest, test.shortenedBy);
        const float start = Time::Now();
        EXPECT_EQ(boss.Anim->Current(1), "Start");
        Play(1.3f);
        EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it winds up first";
        // At 1.4 s the wind-up of about 1.33 s is over and the firing loop has taken its place.
        Play(0.1f);
        EXPECT_EQ(boss.Anim->Current(1), boss.Attack2Anim);
        // At 2 s the second volley, fired at 1.58 s, has had its pause of 0.25 s, so the wind-down
        // is playing.
        Play(0.6f);
        EXPECT_EQ(boss.Anim->Current(1), "End");
        // Two seconds are already played, so this stops at 8.6 s: past the first volley of the
        // second round at 8.42 s, and short of the next one, due at 8.67 s.
        Play(8.6f - 2);

        const std::vector<Volley> volleys = Volleys(TakeShots());
        ASSERT_EQ(Sizes(volleys), (std::vector<int>{4, 4, 5, 5, 5, 1, 1, 1, 1, 1, 4})) << test.rest;
        // Each attack is its wind-up, its volleys, and its rest after the last pause.
        const std::vector<float> times{1.33f, 1.58f, 3.66f, 3.86f, 4.06f, 6.09f, 6.19f, 6.29f, 6.39f, 6.49f, 8.42f};
        // The fans start at 1.58 + 0.25 + 0.5 + 1.33 = 3.66 s, which is last volley, pause, rest
        // and wind-up. The spray follows in the same way at 4.06 + 0.2 + 0.5 + 1.33 = 6.09 s.
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(volleys[i].time - start, times[i], 0.05f) << i;
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss4Test, TurnsItsFourStreamsClockwiseFiveDegreesAVolleyEachBulletWithinFifteenOfItsStream) {
    // Two seconds at half a second: four volleys, whose streams end 15 degrees on from where they began.
    Boss4Attacks attacks = Small();
    attacks.Type1 = {{{3}, 0.5f}, 2};
    Tuned(attacks, 1, 0, 1);
    // The fourth volley comes at about 1.33 + 3 × 0.5 = 2.83 s, so a wrong fifth one at 3.33 s
    // would still be caught.
    Play(4);
    const std::vector<Volley> volleys = Volleys(TakeShots());
    ASSERT_EQ(Sizes(volleys), (std::vector<int>{4, 4, 4, 4}));
    float wandered = 0;
    for (std::size_t volley = 0; volley < volleys.size(); ++volley) {
        EXPECT_NEAR(volleys[volley].time - volleys[0].time, 0.5f * float(volley), 0.02f);
        for (int stream = 0; stream < 4; ++stream) {
            const Shot& shot = volleys[volley].shots[stream];
            // Indexing by stream relies on the boss firing its four streams in clockwise order
            // from bearing 0. Stream 2 of volley 3, for example, is measured against 90 × 2 + 5 ×
            // 3 = 195 degrees.
            const float off = Clockwise(90 * float(stream) + 5 * float(volley), BearingOf(shot.direction));
            EXPECT_LE(std::abs(off), 15.001f) << volley << ' ' << stream;
            wandered = std::max(wandered, std::abs(off));
            EXPECT_EQ(shot.speed, 3);
        }
    }
    // The bound above would also hold for bullets flying dead along their streams, so this asks
    // that at least one strays by more than a degree.
    EXPECT_GT(wandered, 1) << "they wander";
}

TEST_F(Boss4Test, NarrowsAndQuickensItsFansFromVolleyToVolley) {
    // Five lines, three volleys: a step of 22 degrees, then 22 / 1.05 and 22 / 1.05², from 2.5 steps right of down.
    Tuned(Small(), 1, 0, 2);
    Play(1.32f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty());
    Play(1);
    const std::vector<Volley> fans = Volleys(TakeShots());
    ASSERT_EQ(Sizes(fans), (std::vector<int>{5, 5, 5}));
    struct Fan {
        std::vector<float> fromDown;
        float speed;
    };
    // The step shrinks by 1.05 a volley while the speed grows by 1.05²: 2, then 2.205, then 2.431.
    // The first line of the second fan lies 2.5 × 22 / 1.05 = 52.381 degrees from down. Five lines
    // from 2.5 steps out end at -1.5 steps, so the fan leans to the right.
    const std::vector<Fan> expected{
        {{55, 33, 11, -11, -33}, 2},
        {{52.381f, 31.429f, 10.476f, -10.476f, -31.429f}, 2.205f},
        {{49.887f, 29.932f, 9.977f, -9.977f, -29.932f}, 2.431f},
    };
    for (std::size_t volley = 0; volley < fans.size(); ++volley) {
        EXPECT_NEAR(fans[volley].time - fans[0].time, 0.2f * float(volley), 0.02f);
        const std::vector<float> angles = Angles(fans[volley].shots);
        for (std::size_t line = 0; line < angles.size(); ++line) {
            EXPECT_NEAR(angles[line] - Down, expected[volley].fromDown[line], 0.01f) << volley << ' ' << line;
            EXPECT_NEAR(fans[volley].shots[line].speed, expected[volley].speed, 0.001f);
        }
    }
}

TEST_F(Boss4Test, SpraysAsManyShotsAsItsBudgetHoldsTwentiethsWhateverThePauseAndNoneWideOfTheCone) {
    struct Case {
        float budget, pause;
        int shots;
    };
    // A shot costs 0.05 of the budget whatever the pause, so 1 buys 20 shots and 0.25 buys 5. The
    // pause alters how long the spray lasts and not how much is fired.
    for (const Case& test : {Case{1, 0.1f, 20}, Case{1, 0.05f, 20}, Case{1, 0.2f, 20}, Case{0.25f, 0.1f, 5}}) {
        Boss4Attacks attacks = Small();
        attacks.Type3 = {{{4}, test.pause}, test.budget};
        Boss4& boss = Tuned(attacks, 1, 0, 3);
        // Wind-up, all the expected shots, and half a second more, in which a shot too many would
        // show up.
        Play(1.3f + float(test.shots) * test.pause + 0.5f);
        const std::vector<Shot> shots = TakeShots();
        ASSERT_EQ(int(shots.size()), test.shots) << test.budget << ' ' << test.pause;
        // Twenty shots have nineteen pauses between them, so at 0.2 s they span 3.8 s.
        EXPECT_NEAR(shots.back().time - shots.front().time, float(test.shots - 1) * test.pause, 0.03f);
        for (const Shot& shot : shots) {
            EXPECT_LE(std::abs(Clockwise(180, BearingOf(shot.direction))), 40.001f);
            EXPECT_EQ(shot.speed, 4);
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss4Test, ComesBackForASecondFightWithItsJawsShutAndItsFansAtTheirFirstSpeed) {
    Boss4& boss = Tuned(Small(), 0.5f);
    // Killed in its third fan, at its quickest, with the firing loop on.
    Play(4.1f);
    ASSERT_EQ(boss.Anim->Current(1), boss.Attack2Anim);
    boss.EnemyBase->TakeDamage(1e6f, false);
    ASSERT_FALSE(boss.Object().ActiveSelf());
    // Death slows time down, and the timings below hold only at normal scale, so the slow motion
    // has to run out first.
    Play(8);
    ASSERT_EQ(Time::Scale(), 1) << "the slow motion is over";
    TakeShots();

    Boss4& again = Tuned(Small(), 0.5f, 0, 2);
    // Unless the same object comes back, the expectations below say nothing about state left over
    // from the first fight.
    ASSERT_EQ(&again, &boss) << "the pool gives the same boss";
    EXPECT_EQ(again.Anim->Current(0), again.IdleAnim) << "it idles as it did the first time";
    EXPECT_EQ(again.Anim->Current(1), "Start");
    // Long enough for the first fan at 1.33 s and too short for the second at 1.53 s.
    Play(1.4f);
    const std::vector<Shot> fan = TakeShots();
    ASSERT_EQ(fan.size(), 5u);
    // A speed kept from the fight before would be above 2, since the fans had quickened twice by
    // then.
    EXPECT_EQ(fan[0].speed, 2);
}

TEST_F(Boss4Test, ItsChecksRefuseRatesAndCountsThatWouldNeverEndOrDivideByZero) {
    // A null fault marks a table that has to pass. A zero pause for the spray is one of these,
    // because its shots are counted from the budget and still come to an end.
    struct Case {
        std::function<void(Boss4Attacks&)> spoil;
        const char* fault;
    };
    const std::vector<Case> cases{
        {[](Boss4Attacks&) {}, nullptr},
        {[](Boss4Attacks& a) { a.Type3.FireOfRate = 0; }, nullptr},
        {[](Boss4Attacks& a) { a.Type1.FireOfRate = 0; }, "Type1.FireOfRate"},
        {[](Boss4Attacks& a) { a.Type2.NumOfLine = 0; }, "Type2.NumOfLine"},
        {[](Boss4Attacks& a) { a.Type2.NumOfBulletInALine = -1; }, "Type2.NumOfBulletInALine"},
        {[](Boss4Attacks& a) { a.Type1.SpeedOfBullet = 0; }, "Type1.SpeedOfBullet"},
        {[](Boss4Attacks& a) { a.Type2.SpeedOfBullet = 0; }, "Type2.SpeedOfBullet"},
        {[](Boss4Attacks& a) { a.Type3.SpeedOfBullet = -2; }, "Type3.SpeedOfBullet"},
    };
    for (const Case& test : cases) {
        Boss4Attacks attacks = Small();
        test.spoil(attacks);
        TableCheck check;
        attacks.Check(check);
        if (!test.fault) {
            EXPECT_THAT(check.Faults(), testing::IsEmpty());
            continue;
        }
        // Exactly one fault shows both that the spoiled field was caught and that the rest of the
        // table drew no complaint.
        ASSERT_EQ(check.Faults().size(), 1u) << test.fault;
        EXPECT_THAT(check.Faults()[0].Message, testing::HasSubstr(test.fault));
    }
}

} // namespace
