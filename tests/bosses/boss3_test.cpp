// The crystal colossus: aimed shots, rings and a picture of bullets, always in that order, all from its core.
#include "battle/bullets/patterns.h"
#include "bosses/boss3.h"
#include "bosses/frame/boss_fixture.h"
#include "bosses/frame/volleys.h"
#include "data/bosses/boss_info_data.h"
#include "data/check.h"
#include "engine/core/time.h"

namespace {

/// The picture's rows from the bottom up, as they leave: how many bullets each has.
const std::vector<int> PictureRows{1, 2, 7, 4, 2, 4, 7, 2, 1};

class Boss3Test : public BossTest {
protected:
    /// Straight below the core.
    Boss3Test() { aircraft.SetPosition({0, -3}); }

    /// Tuned by a record, wave play's unless the ladder takes some of the rest off; attacking, or running `attack`
    /// alone when it names one.
    Boss3& Tuned(const Boss3Attacks& attacks, float rest, float shortenedBy = 0, int attack = 0) {
        return SpawnTuned<Boss3>(3, attacks, rest, shortenedBy == 0 ? std::nullopt : std::optional(shortenedBy),
                                 attack);
    }

    /// Two aimed shots a quarter second apart, a ring of `ringBullets`, and one picture.
    static Boss3Attacks Small(int ringBullets = 8, int rings = 1) {
        Boss3Attacks attacks;
        attacks.Type1 = {{{3}, 0.25f}, 2};
        attacks.Type2 = {{{2}, 0.3f}, rings, ringBullets};
        attacks.Type3 = {{{4}, 0.2f}, 1};
        return attacks;
    }
};

TEST_F(Boss3Test, CyclesAimedShotsRingsAndPictureFromAttackOneOnWithTheSameRestInWaveAndLadder) {
    // Both rest half a second: the ladder's by taking 0.3 off 0.8.
    struct Case {
        float rest, shortenedBy;
    };
    for (const Case& test : {Case{0.5f, 0}, Case{0.8f, 0.3f}}) {
        Boss3& boss = Tuned(Small(), test.rest, test.shortenedBy);
        const float start = Time::Now();
        Play(4.2f);
        const std::vector<Volley> volleys = Volleys(TakeShots());
        std::vector<int> expected{1, 1, 8};
        expected.insert(expected.end(), PictureRows.begin(), PictureRows.end());
        expected.push_back(1);
        ASSERT_EQ(Sizes(volleys), expected) << test.rest;

        // Attack 1 fires as it starts and rests from its last shot's pause; attack 2 gathers for a second before its
        // ring, attack 3 for a tenth before its picture, whose rows leave 0.05 s apart.
        const std::vector<float> times{0, 0.25f, 2, 2.9f, 2.95f, 3, 3.05f, 3.1f, 3.15f, 3.2f, 3.25f, 3.3f, 4.05f};
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(volleys[i].time - start, times[i], 0.04f) << i;
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss3Test, AimsEachShotAtWhereTheAircraftIsAtThatMoment) {
    const std::vector<Vec2> places{{0, -3}, {2, -2}, {-2.5f, -4}};
    Boss3Attacks attacks = Small();
    attacks.Type1.NumOfBullet = int(places.size());
    // The first shot leaves at once, at the first place; the aircraft moves on between shots.
    Tuned(attacks, 1, 0, 1);
    Play(0.15f);
    for (std::size_t i = 1; i < places.size(); ++i) {
        aircraft.SetPosition(places[i]);
        Play(0.25f);
    }
    const std::vector<Shot> shots = TakeShots();
    ASSERT_EQ(shots.size(), places.size());
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(AngleOf(shots[i].direction), AngleOf(places[i] - shots[i].from), 1) << i;
        EXPECT_EQ(shots[i].speed, 3);
    }
}

TEST_F(Boss3Test, FiresEveryRingOnTheSameBearingsFromStraightDownClockwise) {
    struct Case {
        int bullets;
        std::vector<float> bearings;
    };
    const std::vector<Case> cases{
        {8, {180, 225, 270, 315, 0, 45, 90, 135}},
        {5, {180, 252, 324, 36, 108}},
        {1, {180}},
        {0, {}},
    };
    for (const Case& test : cases) {
        Boss3& boss = Tuned(Small(test.bullets, 3), 1, 0, 2);
        Play(0.95f);
        EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it gathers for a second";
        Play(1);
        const std::vector<Volley> rings = Volleys(TakeShots());
        ASSERT_EQ(rings.size(), test.bullets == 0 ? 0u : 3u) << test.bullets;
        for (const Volley& ring : rings) {
            EXPECT_NEAR(ring.time - rings[0].time, 0.3f * float(&ring - rings.data()), 0.02f);
            ASSERT_EQ(ring.shots.size(), test.bullets);
            for (std::size_t i = 0; i < ring.shots.size(); ++i) {
                const float off = Clockwise(test.bearings[i], BearingOf(ring.shots[i].direction));
                EXPECT_NEAR(off, 0, 0.01f) << test.bullets << ' ' << i;
                EXPECT_EQ(ring.shots[i].speed, 2);
            }
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss3Test, DrawsThePictureRowByRowAsAFanAimedOnceAtTheAircraft) {
    Boss3& boss = Tuned(Small(), 1, 0, 3);
    Play(0.08f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it gathers for a tenth of a second";
    Play(0.05f);
    // Moving away once the picture has begun bends none of it.
    aircraft.SetPosition({2.5f, -1});
    Play(0.5f);
    const std::vector<Volley> rows = Volleys(TakeShots());
    ASSERT_EQ(Sizes(rows), PictureRows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_NEAR(rows[row].time - rows[0].time, 0.05f * float(row), 0.02f);
        // The bottom row leaves first; its columns are 3 degrees apart from 19.5 clockwise of the aim.
        const auto& cells = Boss3::imgBullet[Boss3::Rows - 1 - row];
        std::vector<float> expected;
        for (int column = 0; column < Boss3::Columns; ++column)
            if (cells[column])
                expected.push_back(-109.5f + 3 * float(column));
        ASSERT_EQ(Angles(rows[row].shots).size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(Angles(rows[row].shots)[i], expected[i], 0.01f) << row << ' ' << i;
        for (const Shot& shot : rows[row].shots)
            EXPECT_EQ(shot.speed, 4);
    }
    // The whole picture: 30 bullets, the first column at -109.5 and the last at -73.5.
    EXPECT_NEAR(Angles(rows[2].shots).front(), -109.5f, 0.01f);
    EXPECT_NEAR(Angles(rows[2].shots).back(), -73.5f, 0.01f);
    EXPECT_TRUE(boss.Object().ActiveSelf());
}

TEST_F(Boss3Test, ComesBackForASecondFightFromItsFirstAttack) {
    Boss3& boss = Tuned(Small(), 0.5f);
    // Killed in the middle of its rings, with their animation on.
    Play(1.5f);
    ASSERT_EQ(boss.Anim->Current(1), boss.Attack2Anim);
    boss.EnemyBase->TakeDamage(1e6f, false);
    ASSERT_FALSE(boss.Object().ActiveSelf());
    Play(8);
    ASSERT_EQ(Time::Scale(), 1) << "the slow motion is over";
    TakeShots();

    Boss3& again = Tuned(Small(), 0.5f);
    ASSERT_EQ(&again, &boss) << "the pool gives the same boss";
    EXPECT_EQ(again.Anim->Current(0), again.IdleAnim) << "it idles as it did the first time";
    EXPECT_EQ(again.Anim->Current(1), again.Attack1Anim);
    Play(2.1f);
    EXPECT_EQ(Sizes(Volleys(TakeShots())), (std::vector<int>{1, 1, 8})) << "aimed shots first, then a whole ring";
}

TEST_F(Boss3Test, ItsChecksRefuseCountsBelowZeroAndBulletsThatStandStill) {
    struct Case {
        std::function<void(Boss3Attacks&)> spoil;
        const char* fault;
    };
    const std::vector<Case> cases{
        {[](Boss3Attacks&) {}, nullptr},
        {[](Boss3Attacks& a) { a.Type2.NumOfBulletInACircle = 0; }, nullptr},
        {[](Boss3Attacks& a) { a.Type1.NumOfBullet = -1; }, "Type1.NumOfBullet"},
        {[](Boss3Attacks& a) { a.Type2.NumOfCircle = -2; }, "Type2.NumOfCircle"},
        {[](Boss3Attacks& a) { a.Type2.NumOfBulletInACircle = -8; }, "Type2.NumOfBulletInACircle"},
        {[](Boss3Attacks& a) { a.Type3.NumOfBullet = -1; }, "Type3.NumOfBullet"},
        {[](Boss3Attacks& a) { a.Type1.SpeedOfBullet = 0; }, "Type1.SpeedOfBullet"},
        {[](Boss3Attacks& a) { a.Type2.SpeedOfBullet = -1; }, "Type2.SpeedOfBullet"},
        {[](Boss3Attacks& a) { a.Type3.SpeedOfBullet = 0; }, "Type3.SpeedOfBullet"},
    };
    for (const Case& test : cases) {
        Boss3Attacks attacks = Small();
        test.spoil(attacks);
        TableCheck check;
        attacks.Check(check);
        if (!test.fault) {
            EXPECT_THAT(check.Faults(), testing::IsEmpty());
            continue;
        }
        ASSERT_EQ(check.Faults().size(), 1u) << test.fault;
        EXPECT_THAT(check.Faults()[0].Message, testing::HasSubstr(test.fault));
    }
    // And the tables as authored pass.
    TableCheck tables;
    tables.Run<BossInfoData>();
    tables.Run<BossBattleEditData>();
    EXPECT_THAT(tables.Faults(), testing::IsEmpty());
}

} // namespace
