// The abyssal ray: aimed fans every other attack, and between them a slowing stream or the scissors.
#include "battle/bullets/patterns.h"
#include "bosses/boss6.h"
#include "bosses/frame/boss_fixture.h"
#include "bosses/frame/volleys.h"
#include "data/check.h"

namespace {

// Checks the boss's three attacks and the order it runs them in, from its shots and from the names
// of its attack clips. The fixture first replaces the angles in the boss's own file with round
// ones, which has to happen before a boss is spawned. Tuned() then turns a Tuning into an attack
// table and starts either the whole cycle or one attack. PlayNotingAttacks() records when the
// attack clips begin, and some tests match those starts with the volleys from TakeShots().
struct Tuning {
    float time1 = 3, rate1 = 0.5f;
    int fan = 5;
    float time2 = 1, rate2 = 0.3f;
    float time3 = 1, rate3 = 0.125f;
    float rest = 1, shortenedBy = 0;
};

class Boss6Test : public BossTest {
protected:
    Boss6Test() {
        // The angles of the worked examples, in place of the ray's own.
        using File = BossFile<Boss6::Setup>;
        // Dereferencing makes a copy, so the asset that was loaded isn't changed in place. Values
        // not named below keep what the file gives them.
        File file = *Assets::Get<File>(BossFilePath(6));
        file.Setup = {.AngleBullet2 = 10, .AngleBullet3 = 30, .AnglePerChangeBullet3 = 10};
        Assets::Provide(BossFilePath(6), file);
        // Off to one side, so that a shot aimed at the aircraft can't be mistaken for one fired
        // straight down.
        aircraft.SetPosition({1.5f, -3});
    }

    Boss6& Tuned(const Tuning& tuning, int attack = 0) {
        const auto tune = [tuning](Boss6& boss) {
            Boss6Attacks attacks;
            attacks.Type1 = {{{6}, tuning.rate1}, tuning.time1};
            attacks.Type2 = {{{3}, tuning.rate2}, tuning.fan, tuning.time2};
            attacks.Type3 = {{{4}, tuning.rate3}, tuning.time3};
            Assign(boss, attacks, tuning.rest,
                   tuning.shortenedBy == 0 ? std::nullopt : std::optional(tuning.shortenedBy));
        };
        // With attack 0 the boss follows its own order; any other number runs that attack alone.
        return SpawnFor<Boss6>(6, tune, attack);
    }

    // Matches shots to angles by position, so the expected list has to follow firing order. Angles
    // a whole turn apart count as equal.
    static void ExpectAngles(const std::vector<Shot>& shots, const std::vector<float>& expected, const char* what) {
        ASSERT_EQ(shots.size(), expected.size()) << what;
        for (std::size_t i = 0; i < shots.size(); ++i)
            EXPECT_NEAR(DeltaAngle(expected[i], AngleOf(shots[i].direction)), 0, 0.01f) << what << " " << i;
    }

    /// Plays, noting each attack as its animation begins.
    struct Start {
        int attack;
        float time;
    };
    // Samples the clip after each step, so a start is known to within a sixtieth of a second. An
    // attack shows as a change of clip.
    std::vector<Start> PlayNotingAttacks(Boss6& boss, float seconds) {
        std::vector<Start> starts;
        // Starts empty on each call, so an attack already under way when the call begins is noted
        // again, with the time of the first step.
        std::string_view was;
        for (int step = 0; step < int(seconds * 60); ++step) {
            Play(1.f / 60);
            const std::string_view now = boss.Anim->Current(1);
            // Other clips also update `was`, but they are not attacks and are not noted.
            if (now != was && now.starts_with("Attack"))
                starts.push_back({now.back() - '0', Time::Now()});
            was = now;
        }
        return starts;
    }
};

TEST_F(Boss6Test, OpensWithTheFansAndPutsTheStreamOrTheScissorsBetweenThemAtEvenOdds) {
    // Short attacks and a short rest fit more than 80 of them into 200 seconds, enough to judge
    // the odds.
    Boss6& boss = Tuned({.time1 = 1, .time2 = 0.6f, .time3 = 0.5f, .rest = 0.2f});
    const std::vector<Start> starts = PlayNotingAttacks(boss, 200);
    ASSERT_GT(starts.size(), 80u);
    EXPECT_EQ(starts[0].attack, 2);
    int streams = 0, scissors = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // The fans hold the even places, counted from 0, and the odd ones go to the stream or the
        // scissors.
        if (i % 2 == 0) {
            EXPECT_EQ(starts[i].attack, 2) << i;
        } else {
            EXPECT_NE(starts[i].attack, 2) << i;
            (starts[i].attack == 1 ? streams : scissors) += 1;
        }
    }
    // Of some 40 odd places each kind should get about half. Asking for more than 15 leaves room
    // for chance, yet a strong lean would fail.
    EXPECT_GT(streams, 15);
    EXPECT_GT(scissors, 15);
}

TEST_F(Boss6Test, FiresAFrameOfWindUpLateAndRestsOnlyAfterTheStream) {
    // The ladder's rest of 2 s, less its half second.
    Boss6& boss = Tuned({.time1 = 1,
                         .rate1 = 0.25f,
                         .time2 = 0.5f,
                         .rate2 = 0.25f,
                         .time3 = 0.5f,
                         .rate3 = 0.25f,
                         .rest = 2,
                         .shortenedBy = 0.5f});
    const std::vector<Start> starts = PlayNotingAttacks(boss, 60);
    const std::vector<Volley> volleys = Volleys(TakeShots());
    ASSERT_GT(starts.size(), 10u);
    std::size_t volley = 0;
    // The last start is left out: it has no successor to measure to, and its volleys may be cut
    // off by the end of play.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        const Start &start = starts[i], &next = starts[i + 1];
        // Its shots: two volleys of fans or of scissors, four of the stream, the first after the wind-up.
        const std::size_t count = start.attack == 1 ? 4 : 2;
        // Stops the test before the indexing below can run past the volleys, should an attack have
        // fired too few.
        ASSERT_LE(volley + count, volleys.size());
        EXPECT_NEAR(volleys[volley].time - start.time, 0.625f, 0.02f) << "attack " << start.attack;
        const float last = volleys[volley + count - 1].time;
        volley += count;
        // The rest is 2 - 0.5 = 1.5 s, so 1.75 s pass from the stream's last shot to the next
        // attack, and 0.25 s after the other two.
        const float rest = start.attack == 1 ? 1.5f : 0;
        EXPECT_NEAR(next.time - last, 0.25f + rest, 0.02f) << start.attack << " then " << next.attack;
    }
}

TEST_F(Boss6Test, AimsEachFanAtTheAircraftWithTheOddBulletClockwise) {
    struct Case {
        int bullets;
        std::vector<float> offsets;
    };
    // Half the count, rounded down, flies on the clockwise side: four bullets start two steps of
    // 10 below the aim and end one step above it.
    const Case cases[] = {{5, {-20, -10, 0, 10, 20}}, {4, {-20, -10, 0, 10}}, {1, {0}}};
    for (const Case& test : cases) {
        Boss6& boss = Tuned({.fan = test.bullets, .time2 = 1, .rate2 = 0.3f}, 2);
        TakeShots();
        Play(3);
        const std::vector<Volley> volleys = Volleys(TakeShots());
        ASSERT_EQ(volleys.size(), 3u) << "a second at 0.3 s a volley";
        for (const auto& [time, volley] : volleys) {
            // The middle bullet flies at the aircraft, as it stood at the volley.
            const std::size_t middle = test.bullets / 2;
            ASSERT_EQ(volley.size(), test.offsets.size());
            // The aim is read from the middle bullet itself and checked loosely against the
            // aircraft, so the rest of the fan can be held to a hundredth of a degree.
            const float aimed = AngleOf(volley[middle].direction);
            EXPECT_NEAR(DeltaAngle(aimed, AngleOf(aircraft.Position() - volley[middle].from)), 0, 0.3f);
            std::vector<float> angles;
            for (const float offset : test.offsets)
                angles.push_back(aimed + offset);
            ExpectAngles(volley, angles, "fan");
            EXPECT_EQ(volley[0].speed, 3);
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss6Test, OpensAndClosesTheScissorsWithOneBulletStraightDownWhereTheyMeet) {
    Tuned({.time3 = 1, .rate3 = 0.125f}, 3);
    Play(2);
    const std::vector<Volley> shots = Volleys(TakeShots());
    // The half angle starts at 30 and moves by 10 a volley, turning round at 0 and again at 30.
    // One second at 0.125 s gives eight volleys, the last of them on its way back in.
    const float halves[] = {30, 20, 10, 0, 10, 20, 30, 20};
    ASSERT_EQ(shots.size(), std::size(halves));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const float half = halves[i];
        // At zero the two bullets would lie on top of each other, and one is fired in their place.
        if (half == 0) {
            ExpectAngles(shots[i].shots, {Down}, "single");
        } else {
            ExpectAngles(shots[i].shots, {Down + half, Down - half}, "pair");
        }
        EXPECT_EQ(shots[i].shots[0].speed, 4);
    }
}

TEST_F(Boss6Test, StreamsAimedShotsThatSlowToTwoAQuarterOfASecondOut) {
    Tuned({.time1 = 3, .rate1 = 0.5f}, 1);
    Play(0.6f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it winds up first";
    // The wind-up is 0.625 s, so the first shot falls between 0.6 s and 0.65 s.
    Play(0.05f);
    ASSERT_EQ(TakeShots().size(), 1u);
    std::vector<PoolBehaviour*> live;
    // Just one bullet has been fired, so the first in the pool's list is the one to follow.
    SceneObject& first = EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(live).at(0)->Object();
    // Measures by taking a step, so each call also moves the game on by a sixtieth; the factor 60
    // makes units a second of it.
    const auto speed = [&] {
        const Vec2 before = first.Position();
        Step();
        return Distance(before, first.Position()) * 60;
    };
    EXPECT_NEAR(speed(), 6, 0.01f);
    Play(1);
    // The two bounds are read from two successive steps, both long after the slowing is over.
    EXPECT_GE(speed(), 1.9f);
    EXPECT_LE(speed(), 2.f);

    // Moved while the stream is still firing. Shots already fired went for the old position, so
    // only the last one is held against the new.
    aircraft.SetPosition({-2, -2});
    Play(3);
    const std::vector<Shot> rest = TakeShots();
    ASSERT_EQ(rest.size(), 5u) << "a budget of 3 s at 0.5 s fires six";
    EXPECT_NEAR(AngleOf(rest.back().direction), AngleOf(aircraft.Position() - rest.back().from), 0.5f) << "aimed anew";
}

TEST_F(Boss6Test, ComesBackToOpenWithItsFansAfterDyingInTheMiddleOfTheScissors) {
    // The scissors last 3 s here, which leaves plenty of them to die in.
    Boss6& boss = Tuned({.time2 = 0.3f, .time3 = 3});
    std::vector<Start> starts = PlayNotingAttacks(boss, 3);
    // A new attack may begin after the scissors within one call, so it is the last noted start
    // that has to be theirs.
    while (starts.empty() || starts.back().attack != 3) {
        // The scissors are drawn by chance; the limit turns an endless wait into a failure.
        ASSERT_LT(Time::Now(), 300) << "the scissors never came";
        const std::vector<Start> more = PlayNotingAttacks(boss, 1);
        starts.insert(starts.end(), more.begin(), more.end());
    }
    // Past the wind-up of 0.625 s, so the scissors are moving when the boss dies.
    Play(0.8f);
    boss.EnemyBase->Die(false, true);
    // Spawned without a tuning, since the order of attacks is all that matters now.
    Boss6& again = Spawn<Boss6>(6);
    ASSERT_EQ(&again, &boss);
    EXPECT_EQ(again.Anim->Current(1), "Attack2") << "its first attack again, with nothing left of the scissors";
}

TEST_F(Boss6Test, RefusesRatesThatNeverLetAShotThroughOrNeverStop) {
    // The cases each spoil one value of a copy of this table, so a fault can be put down to that
    // value.
    const Boss6Attacks sound = [] {
        Boss6Attacks attacks;
        attacks.Type1 = {{{6}, 0.5f}, 3};
        attacks.Type2 = {{{3}, 0.3f}, 5, 1};
        attacks.Type3 = {{{4}, 0.1f}, 3};
        return attacks;
    }();
    struct Case {
        const char* name;
        std::function<void(Boss6Attacks&)> spoil;
    };
    const Case cases[] = {
        {"sound", [](Boss6Attacks&) {}},
        {"an endless stream", [](Boss6Attacks& a) { a.Type1.FireOfRate = 0; }},
        {"fans without a rate", [](Boss6Attacks& a) { a.Type2.FireOfRate = 0; }},
        {"empty fans", [](Boss6Attacks& a) { a.Type2.NumOfLine = 0; }},
        {"scissors without a rate", [](Boss6Attacks& a) { a.Type3.FireOfRate = 0; }},
        {"scissors that stand still", [](Boss6Attacks& a) { a.Type3.SpeedOfBullet = 0; }},
        {"a stream of negative time", [](Boss6Attacks& a) { a.Type1.TimeOfFire = -1; }},
    };
    for (const Case& test : cases) {
        Boss6Attacks attacks = sound;
        test.spoil(attacks);
        TableCheck check;
        attacks.Check(check);
        // The sound table must give no fault and each of the others at least one; which fault it
        // is isn't looked at.
        EXPECT_EQ(check.Faults().empty(), std::string_view(test.name) == "sound") << test.name;
    }
}

} // namespace
