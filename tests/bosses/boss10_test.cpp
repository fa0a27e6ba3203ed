// The missile fortress: its swinging fan by its formula, its turning cross, and its missiles in pairs.
#include "battle/bullet_pools.h"
#include "battle/bullets/patterns.h"
#include "bosses/boss10.h"
#include "bosses/frame/boss_fixture.h"

namespace {

// Places the boss with chosen attack settings and runs one attack on its own, so that the recorded
// shots all come from that attack.
class Boss10Test : public BossTest {
protected:
    Boss10Test() { aircraft.SetPosition({0, -3}); }

    Boss10& Running(const Boss10Attacks& attacks, int attack) {
        const auto tune = [&](Boss10& boss) {
            Boss10Data record;
            // Only the attack part of the record is overwritten; its other fields keep their
            // defaults.
            static_cast<Boss10Attacks&>(record) = attacks;
            boss.AssignBossData(record);
        };
        Boss10& boss = Place<Boss10>(10, ModePlay::Endless, tune);
        // The attack is started by hand, by its number.
        boss.StartRoutine(boss.RunAttack(attack));
        return boss;
    }
};

TEST_F(Boss10Test, SwingsAFanWhoseBulletsLieStepTimesHalfTheCountDownToItsCentre) {
    struct Case {
        int bullets;
        std::vector<float> offsets;
    };
    // A fan of 60 degrees: 5 bullets 12 apart, 4 bullets 15 apart.
    for (const Case& c : {Case{5, {24, 12, 0, -12, -24}}, Case{4, {30, 15, 0, -15}}}) {
        Boss10Attacks attacks;
        // Twenty-six volleys 0.1 apart take about 2.6 seconds, which fits into the 3 played below.
        attacks.Type2 = {{{3}, 0.1f}, c.bullets, 26, 60, 1.2f};
        Boss10& boss = Running(attacks, 2);
        Play(3);
        const std::vector<Shot> shots = TakeShots();
        ASSERT_EQ(shots.size(), std::size_t(26 * c.bullets));
        // The step divides by the number of bullets, not by the spaces between them, so five
        // bullets span 48 degrees and not 60. The drift is 1.2 * 60 / 12 = 6 degrees a volley.
        const float step = 60 / float(c.bullets), drift = 1.2f * 60 / 12;
        std::vector<float> centres;
        for (int volley = 0; volley < 26; ++volley) {
            // Index 2 is half the count, rounded down, for both 5 and 4 bullets. With 4 the fan is
            // lopsided, with two bullets on one side of it and one on the other.
            const float centre = AngleOf(shots[volley * c.bullets + 2].direction);
            for (int j = 0; j < c.bullets; ++j)
                EXPECT_NEAR(AngleOf(shots[volley * c.bullets + j].direction), centre + c.offsets[j], 1e-3f)
                    << c.bullets << " bullets, volley " << volley << ", bullet " << j;
            centres.push_back(centre);
        }
        // A draw of 1 starts right of straight down and drifts clockwise first; a draw of 2 the other way.
        const bool right = centres[0] > Down;
        // With 5 bullets the swing starts 1.5 * 12 = 18 degrees to either side. With 4 it starts
        // 0.7 * 15 = 10.5 to the right or 1.5 * 15 = 22.5 to the left.
        const float factor = right ? (c.bullets % 2 != 0 ? 1.5f : 0.7f) : -1.5f;
        EXPECT_NEAR(centres[0], factor * step + Down, 1e-3f);
        const float first = right ? -drift : drift;
        // Twelve steps of 6 degrees carry the centre 72 degrees away and twelve more bring it
        // back, so volley 24 has the centre of volley 0.
        for (int volley = 1; volley < 26; ++volley) {
            // It turns back before volleys 12 and 24.
            const float turn = (volley - 1) / 12 % 2 == 0 ? first : -first;
            EXPECT_NEAR(centres[volley] - centres[volley - 1], turn, 1e-3f) << "volley " << volley;
        }
        // The boss is removed before the next case places its own, so that their shots don't mix.
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss10Test, TurnsItsCrossAnticlockwiseThenBackFromWhereItStopped) {
    Boss10Attacks attacks;
    attacks.Type3 = {{{2}, 0.25f}, 1, 1};
    Running(attacks, 3);
    Play(2.5f);
    const std::vector<Shot> shots = TakeShots();
    ASSERT_EQ(shots.size(), 32u) << "four bursts each way";
    // The way back starts from 40 without firing there again, so its first burst is at 30 and its
    // last at 0.
    const float turns[] = {10, 20, 30, 40, 30, 20, 10, 0};
    for (int burst = 0; burst < 8; ++burst)
        for (int arm = 0; arm < 4; ++arm) {
            // The four arms are 90 degrees apart: the first burst goes out at 10, 100, 190 and
            // 280. Comparing directions rather than angles avoids trouble where angles wrap round.
            const Vec2 expected = DirectionOf(turns[burst] + 90 * float(arm));
            const Shot& shot = shots[burst * 4 + arm];
            EXPECT_NEAR(shot.direction.x, expected.x, 1e-3f) << "burst " << burst << ", arm " << arm;
            EXPECT_NEAR(shot.direction.y, expected.y, 1e-3f) << "burst " << burst << ", arm " << arm;
            EXPECT_EQ(shot.speed, 2);
        }
}

TEST_F(Boss10Test, LaunchesMissilesInPairsFromBothSilosThatFlyAtTheirSpeedSquared) {
    Boss10Attacks attacks;
    attacks.Type1 = {{{1.5f}, 0.2f}, 3};
    Running(attacks, 1);
    Play(1.3f);
    const std::vector<Shot> shots = TakeShots();
    ASSERT_EQ(shots.size(), 6u);
    for (int pair = 0; pair < 3; ++pair) {
        const Shot& one = shots[pair * 2];
        const Shot& other = shots[pair * 2 + 1];
        // A negative product means that the two x values have opposite signs.
        EXPECT_LT(one.from.x * other.from.x, 0) << "pair " << pair << " comes from both sides";
        // The two missiles of a pair don't leave together but one interval of 0.2 apart.
        EXPECT_NEAR(other.time - one.time, 0.2f, 0.02f);
    }
    // The last one, a tenth of a second on.
    std::vector<PoolBehaviour*> live;
    EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(live);
    ASSERT_FALSE(live.empty());
    SceneObject& missile = live.back()->Object();
    const Vec2 before = missile.Position();
    Play(0.1f);
    // A speed of 1.5 squared is 2.25, so 0.1 seconds cover 0.225. The plain speed would give 0.15,
    // well outside the tolerance.
    EXPECT_NEAR(Distance(missile.Position(), before), 1.5f * 1.5f * 0.1f, 0.02f);
}

} // namespace
