// The Twin Gun Fortress: three attacks never run twice in a row, each ending in the same rest; sprays on a fixed
// budget, fans about the aircraft's bearing folded into the lower half, and rings that turn a third of a step.
#include "bosses/boss8.h"
#include "bosses/frame/boss_fixture.h"
#include "data/check.h"
#include "engine/core/time.h"

namespace {

/// Three pairs of sprays, two fans of three, and two rings of two. The speeds tell the attacks apart.
Boss8Attacks Simple() {
    Boss8Attacks attacks;
    attacks.Type1 = {{{1}, 0.1f}, 0.25f};
    attacks.Type2 = {{2}, 2, 3};
    attacks.Type3 = {{{3}, 0.2f}, 0.4f};
    return attacks;
}

/// As `AngleOf` gives it, rounded to a tenth of a degree.
float Normal(float degrees) {
    degrees = std::fmod(degrees, 360.f);
    if (degrees <= -180)
        degrees += 360;
    if (degrees > 180)
        degrees -= 360;
    return std::round(degrees * 10) / 10;
}

class Boss8Test : public BossTest {
protected:
    Boss8Test() { aircraft.SetPosition({0.5f, -4}); }

    Boss8& Tuned(const Boss8Attacks& attacks, float rest, float shortenedBy = -1, int attack = 0) {
        return SpawnTimed<Boss8>(8, attacks, rest, shortenedBy < 0 ? std::nullopt : std::optional(shortenedBy), attack);
    }

    /// Each muzzle's angles, rounded, by the frame in which they left.
    static std::vector<std::map<bool, std::multiset<float>>> Volleys(std::vector<Shot> shots) {
        std::ranges::stable_sort(shots, {}, &Shot::time);
        std::vector<std::map<bool, std::multiset<float>>> volleys;
        float last = -1;
        for (const Shot& shot : shots) {
            if (volleys.empty() || shot.time != last)
                volleys.emplace_back();
            last = shot.time;
            volleys.back()[shot.from.x > 0].insert(Normal(AngleOf(shot.direction)));
        }
        return volleys;
    }
};

TEST_F(Boss8Test, NeverRunsOneAttackTwiceInARowAndFollowsEachWithEveryOther) {
    Tuned(Simple(), 0.2f);
    Play(60);
    std::vector<std::pair<int, std::size_t>> runs;
    for (const Shot& shot : TakeShots()) {
        const int attack = int(std::lround(shot.speed));
        if (runs.empty() || runs.back().first != attack)
            runs.push_back({attack, 0});
        ++runs.back().second;
    }
    ASSERT_GT(runs.size(), 40u);
    std::set<std::pair<int, int>> followed;
    const std::map<int, std::size_t> worth{{1, 6}, {2, 12}, {3, 8}};
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        EXPECT_EQ(runs[i].second, worth.at(runs[i].first)) << "one attack's worth, run " << i;
        followed.insert({runs[i].first, runs[i + 1].first});
    }
    EXPECT_EQ(followed.size(), 6u);
}

TEST_F(Boss8Test, RestsTheShortenedRateAfterEachAttack) {
    // The ladder's rest of 2 less half a second, after a first wait and three pairs, two fans, or two rings.
    for (const auto& [attack, length] :
         std::vector<std::pair<int, float>>{{1, 4 * 0.1f + 1.5f}, {2, 2 * 0.15f + 1.5f}, {3, 2 * 0.2f + 1.5f}}) {
        Boss8& boss = Tuned(Simple(), 2, 0.5f, attack);
        Play(3);
        EXPECT_NEAR(ended - started, length, 0.04f) << "attack " << attack;
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss8Test, SpraysPairsWithinFortyFiveDegreesOfDownATenthOfItsBudgetEach) {
    struct Case {
        float budget, rate;
        std::size_t pairs;
    };
    // The tenths add up in single precision, and a budget of 0 still fires once.
    for (const Case& test : {Case{1, 0.05f, 10}, Case{2, 0.05f, 20}, Case{0, 0.05f, 1}, Case{1, 0.5f, 10}}) {
        Boss8Attacks attacks = Simple();
        attacks.Type1 = {{{1}, test.rate}, test.budget};
        Boss8& boss = Tuned(attacks, 0.2f, -1, 1);
        Play(test.rate - 0.02f);
        EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it waits once before the first pair";
        Play(12);
        const std::vector<Shot> shots = TakeShots();
        EXPECT_EQ(shots.size(), 2 * test.pairs) << test.budget << " at " << test.rate;
        for (const Shot& shot : shots) {
            EXPECT_GE(AngleOf(shot.direction), -135.01f);
            EXPECT_LE(AngleOf(shot.direction), -44.99f);
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss8Test, FansAboutTheAircraftsBearingFoldedDownInWholeDegreeSteps) {
    struct Case {
        int bullets;
        Vec2 aircraftFromBoss;
        std::vector<float> angles;
    };
    // 90 / 4 is 22 and 90 / 7 is 12; an even fan starts half its count of steps before the bearing.
    for (const Case& test : {Case{5, {0, 2}, {-126, -108, -90, -72, -54}}, Case{4, {0, -6}, {-134, -112, -90, -68}},
                             Case{7, {3, -3}, {-81, -69, -57, -45, -33, -21, -9}}, Case{3, {2, 2}, {-75, -45, -15}},
                             Case{1, {-1, -3}, {-108.4f}}}) {
        Boss8Attacks attacks = Simple();
        attacks.Type2 = {{2}, 2, test.bullets};
        Boss8& boss = Place<Boss8>(8, ModePlay::Endless, [&](Boss8& one) {
            Boss8Data record;
            static_cast<Boss8Attacks&>(record) = attacks;
            one.AssignBossData(record);
        });
        aircraft.SetPosition(boss.Position() + test.aircraftFromBoss);
        TakeShots();
        boss.StartRoutine(boss.RunAttack(2));
        Play(1);
        const auto volleys = Volleys(TakeShots());
        ASSERT_EQ(volleys.size(), 2u) << "two fans";
        const std::multiset<float> expected(test.angles.begin(), test.angles.end());
        for (const auto& volley : volleys) {
            EXPECT_EQ(volley.at(false), expected) << test.bullets << " left";
            EXPECT_EQ(volley.at(true), expected) << test.bullets << " right";
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss8Test, FiresAsManyRingsAsEachHasBulletsEachTurnedAThirdOfAStep) {
    // Two seconds at a quarter: 8 rings of 8 from each cannon, 45 degrees apart and 15 further round each time, with
    // the first bullet of each a third of a step behind the rest.
    Boss8Attacks attacks = Simple();
    attacks.Type3 = {{{3}, 0.25f}, 2};
    Tuned(attacks, 0.2f, -1, 3);
    Play(3);
    const auto rings = Volleys(TakeShots());
    ASSERT_EQ(rings.size(), 8u);
    for (int ring = 1; ring <= 8; ++ring) {
        std::multiset<float> expected{Normal(float(ring - 1) * 15)};
        for (int k = 1; k < 8; ++k)
            expected.insert(Normal(float(ring) * 15 + float(k) * 45));
        EXPECT_EQ(rings[ring - 1].at(false), expected) << "ring " << ring;
        EXPECT_EQ(rings[ring - 1].at(true), expected) << "ring " << ring;
    }
}

TEST_F(Boss8Test, ComesBackIdleAndFightsAgainAfterADeathInMidAttack) {
    Boss8& first = Tuned(Simple(), 0.2f, -1, 2);
    ASSERT_EQ(first.Anim->Current(1), "Attack2");
    first.EnemyBase->TakeDamage(1e9f, true);
    Time::SetScale(1);

    Boss8& again = Place<Boss8>(8);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Anim->Current(1), "");
    EXPECT_EQ(again.Anim->Current(0), "Appear");
    EXPECT_EQ(again.EnemyBase->CurHp, again.EnemyBase->Hp);
    again.StartAttack();
    EXPECT_EQ(again.Anim->Current(0), "Idle") << "its attack loop opens with the idle";
    Play(3);
    EXPECT_FALSE(TakeShots().empty());
}

TEST(Boss8Tuning, RefusesFansOfNoBulletsAndRingsThatNeverEnd) {
    struct Case {
        std::function<void(Boss8Attacks&)> change;
        std::size_t faults;
    };
    for (const Case& test :
         {Case{[](Boss8Attacks&) {}, 0}, Case{[](Boss8Attacks& a) { a.Type2.NumOfBulletInALine = 0; }, 1},
          Case{[](Boss8Attacks& a) { a.Type3.FireOfRate = 0; }, 1},
          Case{[](Boss8Attacks& a) { a.Type1.SpeedOfBullet = 0; }, 1},
          // A spray of no budget still fires one pair, and rings of no time fire none.
          Case{[](Boss8Attacks& a) { a.Type1.TimeOfFire = a.Type3.TimeOfFire = 0; }, 0}}) {
        Boss8Attacks attacks = Simple();
        test.change(attacks);
        TableCheck check;
        attacks.Check(check);
        EXPECT_EQ(check.Faults().size(), test.faults);
    }
}

} // namespace
