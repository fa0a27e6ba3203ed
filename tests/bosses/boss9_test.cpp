// The storm battleship's three attacks; and, for it and the missile fortress, the choice of attack and a second fight;
// and the tunings that bosses 9 to 11 refuse.
#include "battle/bullets/patterns.h"
#include "bosses/boss9.h"
#include "bosses/frame/boss_fixture.h"
#include "data/bosses/boss_info_data.h"
#include "data/check.h"

#include <set>

namespace {

// Drives boss 9, and for some tests boss 10, frame by frame and compares the shots the fixture
// noted with worked-out angles, counts and times. The tests of a single attack fill in a tuning
// record, run that attack alone through Tuned, Play some seconds and take the shots. The tests of
// the whole loop watch the boss's animation tracks as well. TakeShots empties the note, so each
// check sees just what was fired since the last call. The last test needs no boss: it spoils
// copies of the tuning records and counts the faults reported.
class Boss9Test : public BossTest {
protected:
    // To the right of the boss, which is placed at x 0, so a shot aimed from the left turret is
    // not straight down.
    Boss9Test() { aircraft.SetPosition({1, -3}); }

    /// Boss 9 running one attack alone, or its whole loop when `attack` is 0.
    Boss9& Tuned(const Boss9Attacks& attacks, int attack, float rest = 1) {
        // With no shortening given, the fixture hands the attacks over in a wave play record, with
        // `rest` as its FireRate.
        return SpawnTuned<Boss9>(9, attacks, rest, std::nullopt, attack);
    }

    // Comparing vectors rather than degrees lets angles a full turn apart agree, as 180 - (-120) =
    // 300 does with -60.
    static void ExpectDirection(const Shot& shot, float angle, const std::string& what) {
        const Vec2 expected = DirectionOf(angle);
        EXPECT_NEAR(shot.direction.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(shot.direction.y, expected.y, 1e-3f) << what;
    }
};

TEST_F(Boss9Test, SweepsMirroredFansThatCrossAndStartFurtherOutEachTime) {
    Boss9Attacks attacks;
    attacks.Type2 = {{{3}, 0}, 2, 5};
    Tuned(attacks, 2);
    Play(0.75f);
    EXPECT_THAT(TakeShots(), testing::IsEmpty()) << "it winds up for 0.8 s";
    Play(1);
    const std::vector<Shot> shots = TakeShots();
    ASSERT_EQ(shots.size(), 20u);
    // Fan by fan, bullet by bullet: left at θ, right at 180 − θ.
    const float starts[] = {-120, -135};
    for (int fan = 0; fan < 2; ++fan)
        for (int k = 0; k < 5; ++k) {
            // The first fan runs -120, -100, -80, -60, -40 on the left, and the second -135 to
            // -55.
            const float angle = starts[fan] + 20 * float(k);
            // Ten shots make a fan, left and right in turn, so bullet 2 of the second fan is shots
            // 14 and 15.
            const Shot& left = shots[fan * 10 + k * 2];
            const Shot& right = shots[fan * 10 + k * 2 + 1];
            ExpectDirection(left, angle, fmt::format("left, fan {} bullet {}", fan, k));
            ExpectDirection(right, 180 - angle, fmt::format("right, fan {} bullet {}", fan, k));
            EXPECT_LT(left.from.x, 0);
            EXPECT_GT(right.from.x, 0);
            EXPECT_EQ(left.speed, 3);
        }
    // Each fan spans 80 degrees, and the fans come 0.8 s / 2 apart.
    EXPECT_NEAR(shots[10].time - shots[0].time, 0.4f, 0.02f);
}

TEST_F(Boss9Test, SpraysFromBothTurretsOnOneBudgetDownwardsAtRandom) {
    struct Case {
        float budget, rate;
        // Both turrets together: 11 is the left one's first shot, then the ten that 0.95 pays for
        // at 0.1 each, the tenth starting with 0.05 left.
        std::size_t shots;
    };
    // The right stream resets the budget after the left one's first shot; a budget of 0 still gives each one shot.
    for (const Case& c : {Case{-0.1f, 0.1f, 0}, Case{0, 0.1f, 2}, Case{0.95f, 0.1f, 11}}) {
        Boss9Attacks attacks;
        attacks.Type1 = {{{2.5f}, c.rate}, c.budget};
        Boss9& boss = Tuned(attacks, 1);
        Play(2);
        const std::vector<Shot> shots = TakeShots();
        EXPECT_EQ(shots.size(), c.shots) << "budget " << c.budget;
        for (const Shot& shot : shots) {
            EXPECT_NEAR(Length(shot.direction), 1, 1e-4f);
            EXPECT_LT(shot.direction.y, 0) << "always downwards";
            EXPECT_EQ(shot.speed, 2.5f);
        }
        // Ends this boss before the next case places its own, so that the next count holds one
        // boss's shots.
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss9Test, AimsItsDoubleFansOnceWhereTheAircraftWas) {
    Boss9Attacks attacks;
    attacks.Type3 = {{{4}, 0.2f}, 3, 3};
    Boss9& boss = Tuned(attacks, 3);
    const Vec2 left = boss.EnemyBase->ViewObj->FindChild("Render")->FindChild("LeftAttack")->Position();
    // Taken while the aircraft is still at its first place; the expected angles below all rest on
    // this bearing.
    const float aimed = Aimed(left);
    // The attack takes its aim within this step. Moving the aircraft afterwards would turn the
    // volleys away from `aimed` if they aimed again.
    Step();
    aircraft.SetPosition({-2, -4});
    Play(1.5f);
    const std::vector<Shot> shots = TakeShots();
    ASSERT_EQ(shots.size(), 18u) << "three volleys of two fans of three";
    for (int volley = 0; volley < 3; ++volley)
        for (int k = 0; k < 3; ++k) {
            // Six shots make a volley and the even ones are the left turret's, so bullet 2 of the
            // second volley is shot 10.
            const Shot& shot = shots[volley * 6 + k * 2];
            // Three bullets leave at 15 and 5 degrees below the bearing and 5 above it.
            ExpectDirection(shot, aimed - 15 + 10 * float(k), fmt::format("volley {} bullet {}", volley, k));
        }
    EXPECT_NEAR(shots[12].time - shots[6].time, 0.4f, 0.02f) << "volleys twice the rate apart";
}

TEST_F(Boss9Test, OnlyWindsUpAndRestsWhenItsCountsAreZero) {
    Boss9Attacks attacks;
    // Only the spray is filled in; the other two attacks keep the record's default counts.
    attacks.Type1 = {{{2}, 0.1f}, 0.2f};
    Boss9& boss = Tuned(attacks, 0, 0.3f);
    Play(20);
    for (const Shot& shot : TakeShots())
        EXPECT_LT(shot.direction.y, 0) << "only the spray fires";
    // Twenty seconds of the loop, empty attacks included, must leave the boss in play.
    EXPECT_TRUE(boss.Object().ActiveSelf());
}

TEST_F(Boss9Test, NeverRunTheSameAttackTwiceRunningAndRunEveryOne) {
    for (const int number : {9, 10}) {
        Boss& boss = Spawn(number);
        // The attack animations in the order played; a rest between two of the same would show as a repeat.
        std::vector<std::string> played;
        // Starts true so that the first animation is noted without reading back() of an empty
        // list.
        bool rested = true;
        // Ninety seconds at 60 steps each.
        for (int step = 0; step < 90 * 60; ++step) {
            Step();
            const std::string now(boss.Anim->Current(1));
            if (now.empty()) {
                rested = true;
            } else if (rested || now != played.back()) {
                played.push_back(now);
                rested = false;
            }
        }
        ASSERT_GE(played.size(), 6u) << "boss " << number;
        for (std::size_t i = 1; i < played.size(); ++i)
            EXPECT_NE(played[i], played[i - 1]) << "boss " << number << ", attack " << i;
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 3u) << "boss " << number;
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss9Test, FightAgainWholeWhenTheyAreBeatenTwiceInOneBattle) {
    for (const int number : {9, 10}) {
        for (int fight = 0; fight < 2; ++fight) {
            Boss& boss = Spawn(number);
            BossBase& life = *boss.EnemyBase;
            EXPECT_EQ(life.CurHp, life.Hp) << "boss " << number << ", fight " << fight;
            // Beaten in the middle of an attack, turrets turned and track 1 playing.
            Play(fight == 0 ? 2.5f : 6);
            EXPECT_THAT(TakeShots(), testing::Not(testing::IsEmpty())) << "boss " << number << ", fight " << fight;
            // One more than the life left, so the blow kills however much the boss has.
            life.TakeDamage(life.CurHp + 1, false);
            // Puts time back to full speed, so that the steps after the death and the next fight
            // keep their usual length.
            Time::SetScale(1);
            ASSERT_FALSE(boss.Object().ActiveSelf());
            EXPECT_EQ(boss.Anim->Current(1), "");
            Play(0.5f);
            // Drops what was noted since the death, or the next fight's check for shots could pass
            // on this one's.
            TakeShots();
        }
    }
}

TEST_F(Boss9Test, RefuseRatesThatWouldNeverEndAnAttackAndBulletsThatStandStill) {
    struct Case {
        // Takes all three records, so that one list of cases can spoil any boss's.
        std::function<void(Boss9Attacks&, Boss10Attacks&, Boss11Attacks&)> spoil;
        std::string fault;
    };
    const std::vector<Case> cases{
        {[](auto& nine, auto&, auto&) { nine.Type1.FireOfRate = 0; }, "Boss9: Type1.FireOfRate"},
        {[](auto& nine, auto&, auto&) { nine.Type3.NumOfLine = -1; }, "Boss9: Type3's counts"},
        {[](auto& nine, auto&, auto&) { nine.Type2.SpeedOfBullet = 0; }, "Boss9: Type2.SpeedOfBullet"},
        {[](auto&, auto& ten, auto&) { ten.Type3.FireOfRate = 0; }, "Boss10: Type3.FireOfRate"},
        {[](auto&, auto& ten, auto&) { ten.Type2.NumOfLine = -5; }, "Boss10: Type2's counts"},
        {[](auto&, auto& ten, auto&) { ten.Type1.SpeedOfBullet = -1; }, "Boss10: Type1.SpeedOfBullet"},
        {[](auto&, auto&, auto& eleven) { eleven.Type1.NumOfBullet = -1; }, "Boss11: Type1.NumOfBullet"},
        {[](auto&, auto&, auto& eleven) { eleven.Type1.SpeedOfBullet = 0; }, "Boss11: Type1.SpeedOfBullet"},
    };
    const BossInfoData& table = *BossInfoData::Instance();
    for (const Case& c : cases) {
        // Copies, so that spoiling one leaves the shared table whole for the next case.
        Boss9Attacks nine = table.Boss9Data;
        Boss10Attacks ten = table.Boss10Data;
        Boss11Attacks eleven = table.Boss11Data;
        c.spoil(nine, ten, eleven);
        TableCheck check;
        nine.Check(check);
        ten.Check(check);
        eleven.Check(check);
        // Exactly one fault over all three records also shows that the two unspoilt ones pass.
        ASSERT_EQ(check.Faults().size(), 1u) << c.fault;
        EXPECT_THAT(check.Faults()[0].Message, testing::HasSubstr(c.fault));
    }
    // Counts of 0 only leave the wind-ups and the rests, and pass.
    Boss9Attacks nine = table.Boss9Data;
    // One attack loses its lines and the other the bullets in each line, so both kinds of count
    // are tried at 0.
    nine.Type2.NumOfLine = nine.Type3.NumOfBulletInALine = 0;
    TableCheck check;
    nine.Check(check);
    EXPECT_THAT(check.Faults(), testing::IsEmpty());
}

} // namespace
