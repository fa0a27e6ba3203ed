// The foundry titan: fans down from both fists, fans aimed from both fists, and the slag bomb that bursts four times.
#include "battle/bullets/patterns.h"
#include "bosses/boss5.h"
#include "bosses/frame/boss_fixture.h"
#include "bosses/frame/volleys.h"
#include "data/check.h"
#include "engine/core/random.h"

#include <set>

namespace {

// Checks two fan attacks and a bomb by spawning the boss with small numbers and comparing the
// angles, origins and times of its shots with values worked out by hand. A Tuning goes through
// Retune() into the boss's attack table, and Tuned() either lets the boss choose its attacks or
// runs a named one and keeps its handle in `running`. FromSide() and Bursts() then sort the shots
// by where they were fired from, fists to the sides and bomb in the middle, and ExpectAngles()
// compares them one by one in firing order.
struct Tuning {
    int fans1 = 1, bullets1 = 6;
    int fans2 = 1, bullets2 = 3;
    int directions = 4, bullets3 = 3;
    float rate1 = 0.3f, rate2 = 0.4f, rest = 0.5f, shortenedBy = 0;
};

class Boss5Test : public BossTest {
protected:
    /// The titan with `tuning`, from the ladder when `shortenedBy` is set, attacking unless `attack` names one to run.
    Boss5& Tuned(const Tuning& tuning, int attack = 0) {
        // The tuning is captured by value, so the callable doesn't depend on the caller's
        // temporary staying alive.
        const auto tune = [tuning](Boss5& boss) { Retune(boss, tuning); };
        // With no attack named the boss runs its own cycle, and `running` is left as it was.
        if (attack == 0)
            return Spawn<Boss5>(5, ModePlay::Endless, tune);
        // Placed and not spawned, the boss doesn't start its own cycle, so the routine started
        // here is the one source of shots.
        Boss5& boss = Place<Boss5>(5, ModePlay::Endless, tune);
        running = boss.StartRoutine(boss.RunAttack(attack));
        return boss;
    }

    // Kept apart from Tuned() so that a test can change the table of a boss already in play, as
    // the one for the reused bomb does.
    static void Retune(Boss5& boss, const Tuning& tuning) {
        Boss5Attacks attacks;
        attacks.Type1 = {{{2.5f}, tuning.rate1}, tuning.fans1, tuning.bullets1};
        attacks.Type2 = {{{3}, tuning.rate2}, tuning.fans2, tuning.bullets2};
        attacks.Type3 = {{3}, tuning.directions, tuning.bullets3};
        // As a float can't be absent, zero means that nothing is taken off the rest.
        Assign(boss, attacks, tuning.rest, tuning.shortenedBy == 0 ? std::nullopt : std::optional(tuning.shortenedBy));
    }

    /// The shots of one step, from one side of the field.
    static std::vector<Shot> FromSide(const std::vector<Shot>& shots, float side) {
        // The sign of `side` picks the half: -1 for left, 1 for right. A shot from exactly x = 0
        // belongs to neither. Firing order is kept, which ExpectAngles() needs.
        std::vector<Shot> picked;
        for (const Shot& shot : shots)
            if (shot.from.x * side > 0)
                picked.push_back(shot);
        return picked;
    }

    /// The bomb's bursts: the volleys from the middle of the field, where the fists are not.
    static std::vector<Volley> Bursts(const std::vector<Shot>& shots) {
        std::vector<Shot> fromBomb;
        // The bomb itself is recorded as a shot of speed 0 from the middle, so it has to be left
        // out or it would count as a burst.
        std::ranges::copy_if(shots, std::back_inserter(fromBomb),
                             [](const Shot& shot) { return shot.speed != 0 && std::abs(shot.from.x) < 0.5f; });
        return Volleys(fromBomb);
    }

    // Goes by DeltaAngle(), so whole turns don't matter and callers may write 450 for 90. A wrong
    // count ends this helper before it can index past the end, but the calling test carries on.
    static void ExpectAngles(const std::vector<Shot>& shots, const std::vector<float>& expected, const char* what) {
        ASSERT_EQ(shots.size(), expected.size()) << what;
        for (std::size_t i = 0; i < shots.size(); ++i)
            EXPECT_NEAR(DeltaAngle(expected[i], AngleOf(shots[i].direction)), 0, 0.01f) << what << " " << i;
    }

    // Set when Tuned() is given an attack, so that a test can ask whether that attack has
    // finished.
    RoutineHandle running;
};

TEST_F(Boss5Test, FansDownFromBothFistsInEqualStepsFromRightOfDownToOneStepShortOfLeft) {
    struct Case {
        int bullets;
        std::vector<float> angles;
    };
    // The fan covers 120 degrees from -150 in as many steps as it has bullets: six give steps of
    // 20 and end at -50, four give steps of 30 and end at -60. A single bullet stays at the
    // starting edge.
    const Case cases[] = {
        {6, {-150, -130, -110, -90, -70, -50}},
        {4, {-150, -120, -90, -60}},
        {1, {-150}},
    };
    for (const Case& test : cases) {
        Boss5& boss = Tuned({.fans1 = 2, .bullets1 = test.bullets}, 1);
        // Drops whatever the case before left recorded, so that the check on the wind-up sees this
        // boss alone.
        TakeShots();
        Play(0.8f);
        EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "the fists heat first";
        // The wind-up lasts about 0.818 s, so the first fan falls between 0.8 s and 0.85 s.
        Play(0.05f);
        const std::vector<Shot> fan = TakeShots();
        // The two fists fire in the same step, so one fan's worth of angles comes twice.
        ASSERT_EQ(fan.size(), 2 * test.angles.size());
        ExpectAngles(FromSide(fan, -1), test.angles, "left");
        ExpectAngles(FromSide(fan, 1), test.angles, "right");
        EXPECT_EQ(fan[0].speed, 2.5f);
        // The second fan heats again after the first's pause.
        Play(0.3f + 0.8f);
        EXPECT_THAT(TakeShots(), testing::IsEmpty());
        Play(0.05f);
        EXPECT_EQ(TakeShots().size(), fan.size());
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss5Test, AimsEachFistsFanFromFifteenDegreesClockwiseOfItsLineToTheAircraftAndTurnsItsArms) {
    // Straight below the boss, and off to one side; each fist aims along its own line.
    for (const Vec2& at : {Vec2{0, -3}, Vec2{2.5f, -1}}) {
        aircraft.SetPosition(at);
        Boss5& boss = Tuned({.fans2 = 1, .bullets2 = 3}, 2);
        // Read before the first step, while the arm is still at rest, to compare with where the
        // fist fires from later.
        const Vec2 resting = boss.Anim->Object().FindChild("RightAttack")->Position();
        // The attack needs a step to point the arms before their target can be read.
        Step();
        EXPECT_EQ(boss.ArmTarget(), at) << "its arms follow the aircraft while it aims";
        TakeShots();
        Play(0.85f);
        const std::vector<Shot> fans = TakeShots();
        ASSERT_EQ(fans.size(), 6u);
        for (const float side : {-1.f, 1.f}) {
            const std::vector<Shot> fan = FromSide(fans, side);
            ASSERT_EQ(fan.size(), 3u);
            // Aimed from where the shot was fired. The fists stand apart and swing with their
            // arms, so one shared angle would be wrong for both.
            const float aimed = AngleOf(at - fan[0].from);
            // Three bullets share 30 degrees in steps of 10, from 15 below the aim. They stop at
            // +5, one step short of the far edge, so no bullet flies exactly at the aircraft.
            ExpectAngles(fan, {aimed - 15, aimed - 5, aimed + 5}, side < 0 ? "left" : "right");
        }
        // With the aircraft straight below, the arms may hardly turn, so the swing is asked for in
        // the case off to the side.
        if (at.x > 0) {
            EXPECT_GT(Distance(resting, FromSide(fans, 1)[0].from), 0.05f) << "the fist rode its arm round";
        }
        // The pause of 0.4 s after the fan, with time to spare for the attack to wind down.
        Play(0.4f + 0.9f);
        EXPECT_EQ(boss.ArmTarget(), Vec2(0, -10)) << "parked once the attack is over";
        EXPECT_EQ(boss.EyeTarget(), at) << "its eye never leaves the aircraft";
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss5Test, BombSinksThenBurstsFourTimesEachTurnedHalfAStepAndLeaves) {
    Boss5& boss = Tuned({.directions = 4, .bullets3 = 3, .rest = 2, .shortenedBy = 0.5f}, 3);
    // The bomb is let go after about 1.007 s, just past this second.
    Play(1);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "the furnace opens first";
    Play(0.05f);
    const std::vector<Shot> released = TakeShots();
    ASSERT_EQ(released.size(), 1u);
    EXPECT_NEAR(released[0].from.x, boss.Anim->Object().FindChild("MiddleAttack")->Position().x, 1e-4f);

    // It rests the ladder's 2 s, plus 1, less the half second off, after the release.
    Play(2.45f);
    EXPECT_TRUE(running.Running());
    // Released at about 1.007 s and resting 2.5 s, the attack ends near 3.507 s: still running at
    // 3.5 s, finished by 3.6 s.
    Play(0.1f);
    EXPECT_FALSE(running.Running());

    // Leaves time for the bomb to sink, burst four times a second apart and go, and for the last
    // bullets to fly off.
    Play(8);
    const std::vector<Volley> bursts = Bursts(TakeShots());
    ASSERT_EQ(bursts.size(), 4u);
    // A fan of three round each of four directions: from 30° before each to one step short of 30° after.
    std::vector<float> first;
    // Four directions are 90 degrees apart, and three bullets split the 60 degrees round each into
    // steps of 20. The direction 90 therefore gives 60, 80 and 100.
    for (const float direction : {90.f, 180.f, 270.f, 360.f})
        for (const float offset : {-30.f, -10.f, 10.f})
            first.push_back(direction + offset);
    for (std::size_t burst = 0; burst < bursts.size(); ++burst) {
        std::vector<float> turned;
        turned.reserve(first.size());
        // Half of the 90 degree step is 45, so the bursts are turned by 0, 45, 90 and 135 degrees.
        for (const float angle : first)
            turned.push_back(angle + 45 * float(burst));
        ExpectAngles(bursts[burst].shots, turned, "burst");
        if (burst > 0) {
            EXPECT_NEAR(bursts[burst].time - bursts[burst - 1].time, 1, 0.05f) << "a second apart";
        }
    }
    EXPECT_LT(bursts[0].shots[0].from.y, released[0].from.y - 1) << "it sank first";
    EXPECT_EQ(InUse<EnemyBulletPool>(), 0) << "it left a second after its last burst, and the burst has flown off";
}

TEST_F(Boss5Test, AReusedBombKeepsTheSpacingOfItsFirstFlight) {
    // One bullet to a fan leaves just the starting edge, 30 degrees before its direction, which
    // makes the spacing between directions easy to read.
    Boss5& boss = Tuned({.directions = 4, .bullets3 = 1}, 3);
    // Long enough for the first bomb to burst, leave and go back to the pool, so that the second
    // attack can pick it up again.
    Play(12);
    TakeShots();
    // Six directions would be 60 degrees apart on a new bomb. At the kept 90 the fifth and sixth
    // fall on the first two, as 420 is 60 and 510 is 150.
    Retune(boss, {.directions = 6, .bullets3 = 1});
    running = boss.StartRoutine(boss.RunAttack(3));
    Play(8);
    const std::vector<Volley> bursts = Bursts(TakeShots());
    ASSERT_FALSE(bursts.empty());
    // Six directions now, but still a quarter turn apart as the first time.
    ExpectAngles(bursts[0].shots, {60, 150, 240, 330, 420, 510}, "first burst");
}

// Each attack is one fan or one bomb here, so the shots tell which ran, and when.
TEST_F(Boss5Test, NeverRepeatsAnAttackAndRestsAfterAllButTheAimedFans) {
    Boss5& boss =
        Tuned({.fans1 = 1, .bullets1 = 6, .fans2 = 1, .bullets2 = 3, .rate1 = 0.3f, .rate2 = 0.4f, .rest = 0.5f});
    aircraft.SetPosition({0, -3});
    struct Start {
        int attack;
        float time;
    };
    std::vector<Start> starts;
    // Two minutes taken a step at a time, so that the shots of one call belong to a single moment
    // and can be counted.
    for (int step = 0; step < 120 * 60; ++step) {
        Play(1.f / 60);
        const std::vector<Shot> shots = TakeShots();
        const auto fromFists =
            int(std::ranges::count_if(shots, [](const Shot& s) { return std::abs(s.from.x) > 0.5f; }));
        const bool bomb = std::ranges::any_of(shots, [](const Shot& s) { return s.speed == 0; });
        // Two fists of six make 12 and two fists of three make 6. The bullet counts have to
        // differ, or the two fan attacks couldn't be told apart.
        if (fromFists == 12)
            starts.push_back({1, Time::Now()});
        else if (fromFists == 6)
            starts.push_back({2, Time::Now()});
        else if (bomb)
            starts.push_back({3, Time::Now()});
        // A bomb's bursts would only muddle the fists' fans.
        EnemyBulletPool::Instance()->DespawnAll();
    }
    ASSERT_GT(starts.size(), 30u);
    // Indexed by the attack's number, so slot 0 stays empty.
    std::array<int, 4> seen{};
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const Start &last = starts[i - 1], &next = starts[i];
        ++seen[next.attack];
        EXPECT_NE(next.attack, last.attack) << i;
        // From one attack's shot to the next's: its own pause and rest, then the next one's wind-up.
        const float after[] = {0, 0.3f + 0.5f, 0.4f, 0.5f + 1};
        const float windUp = next.attack == 3 ? 1.00662f : 0.8181818f;
        EXPECT_NEAR(next.time - last.time, after[last.attack] + windUp, 0.05f)
            << last.attack << " then " << next.attack;
    }
    EXPECT_GT(seen[1], 5);
    EXPECT_GT(seen[2], 5);
    EXPECT_GT(seen[3], 5);
    boss.EnemyBase->Die(false, true);
}

TEST_F(Boss5Test, OpensWithAnyOfItsThreeAttacks) {
    aircraft.SetPosition({0, -3});
    std::set<int> openings;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        // Seeded before the boss is spawned, since its first attack is drawn after that. Fixed
        // seeds make the test come out the same on each run.
        Random::Seed(seed);
        Boss5& boss = Tuned({});
        TakeShots();
        // Past the longest wind-up, about 1.007 s, and well before a second attack could fire, so
        // the shots belong to the opening alone.
        Play(1.1f);
        const std::vector<Shot> shots = TakeShots();
        ASSERT_FALSE(shots.empty());
        // A shot that stands still is the bomb. Otherwise 12 shots are the downward fans at their
        // default of six a fist, and what remains is the aimed ones.
        openings.insert(shots[0].speed == 0 ? 3 : shots.size() == 12 ? 1 : 2);
        boss.EnemyBase->Die(false, true);
    }
    EXPECT_EQ(openings, (std::set<int>{1, 2, 3}));
}

TEST_F(Boss5Test, ComesBackWithItsArmsParkedAfterDyingWhileItAimed) {
    Boss5& boss = Tuned({.fans2 = 3}, 2);
    // Half a second is inside the wind-up of about 0.818 s, so the boss dies while its arms are on
    // the aircraft.
    Play(0.5f);
    ASSERT_EQ(boss.ArmTarget(), aircraft.Position());
    boss.EnemyBase->Die(false, true);
    Boss5& again = Spawn<Boss5>(5);
    ASSERT_EQ(&again, &boss) << "the pool brings the same titan back";
    EXPECT_EQ(again.ArmTarget(), Vec2(0, -10));
    // A routine left over from before the death would have pointed the arms at the aircraft again
    // by now.
    Play(0.5f);
    EXPECT_EQ(again.ArmTarget(), Vec2(0, -10)) << "it is not aiming any more";
}

TEST_F(Boss5Test, RefusesCountsThatItWouldDivideByAndShotsThatStandStill) {
    // A table that passes, from which the cases below are made by spoiling one value at a time.
    const Boss5Attacks sound = []() {
        Boss5Attacks attacks;
        attacks.Type1 = {{{2.5f}, 0.3f}, 3, 6};
        attacks.Type2 = {{{3}, 0.4f}, 3, 5};
        attacks.Type3 = {{3}, 5, 3};
        return attacks;
    }();
    struct Case {
        const char* name;
        std::function<void(Boss5Attacks&)> spoil;
    };
    const Case cases[] = {
        {"sound", [](Boss5Attacks&) {}},
        {"no bullets in a fan", [](Boss5Attacks& a) { a.Type1.NumOfBulletInALine = 0; }},
        {"no aimed fans", [](Boss5Attacks& a) { a.Type2.NumOfLine = 0; }},
        {"no bullets in an aimed fan", [](Boss5Attacks& a) { a.Type2.NumOfBulletInALine = 0; }},
        {"a burst of no directions", [](Boss5Attacks& a) { a.Type3.NumOfLine = 0; }},
        {"a burst of empty fans", [](Boss5Attacks& a) { a.Type3.NumOfBulletInALine = 0; }},
        {"fans that stand still", [](Boss5Attacks& a) { a.Type1.SpeedOfBullet = 0; }},
        {"a negative pause", [](Boss5Attacks& a) { a.Type2.FireOfRate = -1; }},
    };
    for (const Case& test : cases) {
        Boss5Attacks attacks = sound;
        test.spoil(attacks);
        TableCheck check;
        attacks.Check(check);
        // Compared as a string_view, because == on two char pointers would compare addresses. All
        // the cases but the sound one need at least one fault, whichever it is.
        EXPECT_EQ(check.Faults().empty(), std::string_view(test.name) == "sound") << test.name;
    }
}

} // namespace
