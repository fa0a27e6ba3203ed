// The Crown Guardian: four attacks never run twice in a row, each with its own close and no animation, and a second
// skin that flashes where the figure has no flash of its own.
#include "battle/game_config.h"
#include "bosses/boss7.h"
#include "bosses/frame/boss_fixture.h"
#include "data/check.h"
#include "engine/core/time.h"

namespace {

/// Counts that are easy to follow: a volley of rakes, raindrops from 3, three pairs, and two volleys of two-bullet
/// fans. The speeds tell the attacks apart.
Boss7Attacks Simple() {
    Boss7Attacks attacks;
    // The speed equals the number of the attack. In Type3 the pairs start at 0, 0.1 and 0.2 s, so
    // 0.25 s gives three.
    attacks.Type1 = {{{1}, 0.1f}, 1};
    attacks.Type2 = {{2}, 3};
    attacks.Type3 = {{{3}, 0.1f}, 0.25f};
    attacks.Type4 = {{{{4}, 0.1f}, 0}, 2, 1};
    return attacks;
}

// Supplies the attack tables' spawning and the grouping of shots by time. The boss plays no attack
// clip, so these tests know an attack by its shots, or by the fixture's `started` and `ended` when
// one is run alone.
class Boss7Test : public BossTest {
protected:
    Boss7Test() { aircraft.SetPosition({0.5f, -4}); }

    /// With the table's `rest`, or the ladder's when it shortens it; attacking, unless `attack` names one to run alone.
    Boss7& Tuned(const Boss7Attacks& attacks, float rest, float shortenedBy = -1, int attack = 0) {
        // A negative number means no shortening, so zero is a real ladder value here. With an
        // attack named, the fixture also notes when it started and ended.
        return SpawnTimed<Boss7>(7, attacks, rest, shortenedBy < 0 ? std::nullopt : std::optional(shortenedBy), attack);
    }

    /// Consecutive shots that were fired within `gap` seconds of each other.
    static std::vector<std::vector<Shot>> Bursts(const std::vector<Shot>& shots, float gap) {
        std::vector<std::vector<Shot>> bursts;
        for (const Shot& shot : shots) {
            // The gap is measured from the shot before and not from the burst's first, so a burst
            // may last longer than `gap`. The shots have to be in order of time.
            if (bursts.empty() || shot.time - bursts.back().back().time > gap)
                bursts.emplace_back();
            bursts.back().push_back(shot);
        }
        return bursts;
    }
};

TEST_F(Boss7Test, NeverRunsOneAttackTwiceInARowAndFollowsEachWithEveryOther) {
    Tuned(Simple(), 0.2f);
    Play(90);
    const float rainHeight = GameConfig::Instance().BulletMoveRangY - 0.5f;
    // Rain is known by the height it falls from, half a unit below the top of the field, and the
    // other attacks by their speed.
    const auto attackOf = [&](const Shot& shot) {
        return std::abs(shot.from.y - rainHeight) < 0.01f ? 2
               : int(std::lround(shot.speed)) == 1        ? 1
                                                          : int(std::lround(shot.speed));
    };
    // Runs of shots of one attack, each of which must be one attack's worth.
    std::vector<std::pair<int, std::vector<Shot>>> runs;
    // If an attack ran twice in a row its shots would join one run, and the counts below would
    // fail: 20 shots for the rakes, say, in place of 10.
    for (const Shot& shot : TakeShots()) {
        if (runs.empty() || runs.back().first != attackOf(shot))
            runs.push_back({attackOf(shot), {}});
        runs.back().second.push_back(shot);
    }
    ASSERT_GT(runs.size(), 60u);
    std::set<std::pair<int, int>> followed;
    // The last run is skipped, as play may have stopped in the middle of it and nothing follows
    // it.
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        const auto& [attack, shots] = runs[i];
        switch (attack) {
        case 1:
            EXPECT_EQ(shots.size(), 10u) << "a volley of two rakes of five, run " << i;
            break;
        case 2:
            EXPECT_EQ(Bursts(shots, 0.6f).size(), 2u) << "two showers, run " << i;
            break;
        case 3:
            EXPECT_EQ(shots.size(), 6u) << "three pairs, run " << i;
            break;
        default:
            EXPECT_EQ(shots.size(), 8u) << "two volleys of two fans of two, run " << i;
        }
        // Ordered pairs: four attacks with three possible successors make twelve.
        followed.insert({attack, runs[i + 1].first});
    }
    EXPECT_EQ(followed.size(), 12u) << "every attack has come after every other";
}

TEST_F(Boss7Test, RestsAfterItsFirstTwoAttacksOnlyAndTheFullRestAfterTheRain) {
    // The ladder's rest of 2 is shortened by half a second, but not after the rain.
    struct Case {
        int attack;
        float length;
    };
    // The rakes take two pauses of 0.25 s and the shortened 1.5 s, 2 s in all. The rain's close is
    // 0.25 + 1 s and then the full 2 s. The bolts take three steps of 0.1 s and the fans two
    // volleys of 0.15 s, with no rest after either.
    for (const Case& test :
         {Case{1, 2 * 0.25f + 1.5f}, Case{2, 0.25f + 1 + 2}, Case{3, 3 * 0.1f}, Case{4, 2 * (0.05f + 0.1f)}}) {
        Boss7Attacks attacks = Simple();
        attacks.Type1 = {{{1}, 0.25f}, 2};
        Boss7& boss = Tuned(attacks, 2, 0.5f, test.attack);
        Play(5);
        ASSERT_GT(ended, 0) << test.attack;
        const std::vector<Shot> shots = TakeShots();
        ASSERT_FALSE(shots.empty());
        // The rain's length follows its drawn counts; what comes after its last drop does not.
        const float from = test.attack == 2 ? shots.back().time : started;
        EXPECT_NEAR(ended - from, test.length, 0.04f) << "attack " << test.attack;
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss7Test, RakesFiveAbreastATwentiethOfTheWayToTheAircraftApart) {
    struct Case {
        float distance, spacing;
    };
    // A twentieth of 10 is 0.5 and of 4 is 0.2, so the rake closes up as the aircraft comes
    // nearer.
    for (const Case& test : {Case{10, 0.5f}, Case{4, 0.2f}}) {
        // Placed without attacking, so that the aircraft can be put under the muzzle before
        // anything is fired. The attack table is the boss's own here.
        Boss7& boss = Place<Boss7>(7);
        const Vec2 muzzle = boss.Anim->PartPosition("muzzle_left");
        aircraft.SetPosition(muzzle - Vec2{0, test.distance});
        TakeShots();
        boss.StartRoutine(boss.RunAttack(1));
        // Short enough to catch the first volley and not a later one.
        Play(0.05f);
        // The left rake flies straight down, at the aircraft below it; the right one slants across.
        std::vector<Shot> left;
        for (const Shot& shot : TakeShots())
            if (std::abs(shot.direction.x) < 0.001f)
                left.push_back(shot);
        ASSERT_EQ(left.size(), 5u);
        // Firing order needn't run from left to right, and the spacing is taken between
        // neighbours.
        std::ranges::sort(left, {}, [](const Shot& shot) { return shot.from.x; });
        for (std::size_t i = 0; i < left.size(); ++i) {
            EXPECT_NEAR(left[i].direction.y, -1, 0.001f) << "parallel";
            EXPECT_EQ(left[i].from.y, left[0].from.y) << "abreast";
            if (i > 0) {
                EXPECT_NEAR(left[i].from.x - left[i - 1].from.x, test.spacing, 0.01f) << test.distance;
            }
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss7Test, RainsTwoShowersInGroupsOfThreeThatSkipEveryFourthDrop) {
    // From 5 to 9 drawn, of which 4 to 7 fall: 5 falls 3 + 1, 6 falls 3 + 2, 7 and 8 fall 3 + 3, and 9 falls 3 + 3 + 1.
    const std::set<std::vector<std::size_t>> possible{{3, 1}, {3, 2}, {3, 3}, {3, 3, 1}};
    Boss7Attacks attacks = Simple();
    // Five is the least that can be drawn. Of nine drops the fourth and eighth are left out, which
    // gives 3 + 3 + 1; of eight the last is left out, so it looks the same as seven.
    attacks.Type2 = {{2.5f}, 5};
    const GameConfig& field = GameConfig::Instance();
    std::set<std::vector<std::size_t>> seen;
    // Twelve runs of two showers give 24 draws, enough for all four patterns to turn up in the
    // check at the end.
    for (int run = 0; run < 12; ++run) {
        Boss7& boss = Tuned(attacks, 0.2f, -1, 2);
        Play(3);
        const std::vector<Shot> shots = TakeShots();
        // Two spacings are told apart by the gap: 0.6 s parts the showers here, and 0.1 s parts
        // the groups within one shower below.
        const auto showers = Bursts(shots, 0.6f);
        ASSERT_EQ(showers.size(), 2u);
        for (const auto& shower : showers) {
            std::vector<std::size_t> groups;
            for (const auto& group : Bursts(shower, 0.1f))
                groups.push_back(group.size());
            EXPECT_TRUE(possible.contains(groups)) << testing::PrintToString(groups);
            seen.insert(groups);
        }
        for (const Shot& drop : shots) {
            // Seen after its first step of at most 2.5 × 1.5 units a second.
            EXPECT_NEAR(drop.from.y, field.BulletMoveRangY - 0.5f, 0.07f) << "from the top";
            EXPECT_LE(std::abs(drop.from.x), field.BulletMoveRangX - 0.5f);
            EXPECT_EQ(drop.direction.x, 0);
            // The drop's own pace is in the length of its direction, which isn't a unit vector
            // here, while its speed stays the table's 2.5.
            EXPECT_GE(-drop.direction.y, 0.5f) << "at half to one and a half times its speed";
            EXPECT_LE(-drop.direction.y, 1.5f);
            EXPECT_EQ(drop.speed, 2.5f);
        }
        boss.EnemyBase->Die(false, true);
    }
    EXPECT_EQ(seen, possible);
}

TEST_F(Boss7Test, AimsAPairOfBoltsAtEachStepThatBeginsWithinItsTime) {
    struct Case {
        float time, rate;
        std::size_t pairs;
    };
    // A pair at each step that begins within the time, and none at its very end.
    for (const Case& test : {Case{1, 0.25f, 4}, Case{0.3f, 0.1f, 3}, Case{0.25f, 0.1f, 3}, Case{0, 0.1f, 0}}) {
        Boss7Attacks attacks = Simple();
        attacks.Type3 = {{{3}, test.rate}, test.time};
        Boss7& boss = Tuned(attacks, 0.2f, -1, 3);
        Play(1.5f);
        const std::vector<Shot> shots = TakeShots();
        // One bolt from each side at every step, hence two shots a pair.
        EXPECT_EQ(shots.size(), 2 * test.pairs) << test.time << " at " << test.rate;
        for (const Shot& shot : shots)
            EXPECT_NEAR(AngleOf(shot.direction), AngleOf(aircraft.Position() - shot.from), 1) << "aimed";
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss7Test, FansAsManyVolleysAsEachFanHasBulletsFifteenDegreesApartAboutStraightDown) {
    struct Case {
        int bullets, fans;
        std::vector<float> angles;
    };
    // The outermost bullet lies (bullets - 1) / 2 steps of 15 degrees from down: 22.5 for four, so
    // that fan runs from -112.5 to -67.5 and has no bullet straight down.
    for (const Case& test : {Case{3, 1, {-105, -90, -75}}, Case{4, 1, {-112.5f, -97.5f, -82.5f, -67.5f}},
                             Case{5, 2, {-120, -105, -90, -75, -60}}, Case{0, 2, {}}}) {
        Boss7Attacks attacks = Simple();
        // Half a second between volleys, so that the gap of 0.3 s below parts them.
        attacks.Type4 = {{{{4}, 0.5f}, 0}, test.bullets, test.fans};
        Boss7& boss = Tuned(attacks, 0.2f, -1, 4);
        Play(4);
        const std::vector<Shot> shots = TakeShots();
        const auto volleys = Bursts(shots, 0.3f);
        ASSERT_EQ(volleys.size(), std::size_t(test.bullets)) << test.bullets;
        for (const auto& volley : volleys) {
            ASSERT_EQ(volley.size(), std::size_t(2 * test.fans * test.bullets));
            // Rounded to a tenth of a degree, so that computed angles compare equal to the written
            // ones. A multiset keeps repeats, which count: two fans of five put each angle in
            // twice a side.
            std::map<bool, std::multiset<float>> bySide;
            for (const Shot& shot : volley)
                bySide[shot.from.x > 0].insert(std::round(AngleOf(shot.direction) * 10) / 10);
            for (const bool right : {false, true}) {
                std::multiset<float> expected;
                for (int fan = 0; fan < test.fans; ++fan)
                    expected.insert(test.angles.begin(), test.angles.end());
                EXPECT_EQ(bySide[right], expected) << test.bullets << (right ? " right" : " left");
            }
        }
        // With no bullets there are no volleys, so the loop above has checked nothing and the
        // length of the attack is what is left to judge.
        if (test.bullets == 0) {
            EXPECT_NEAR(ended, started, 0.02f) << "nothing to fire, so it is over at once";
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss7Test, PlaysNoAnimationForItsAttacks) {
    for (int attack = 1; attack <= 4; ++attack) {
        Boss7& boss = Tuned(Simple(), 0.5f, -1, attack);
        // Looked at after each of 120 steps, so that even a clip shown for a moment would be seen.
        // Track 1 stays empty on both skeletons, and the crown's track 0 stays on the clip it
        // appeared with.
        for (int step = 0; step < 120; ++step) {
            Play(1.0f / 60);
            ASSERT_EQ(boss.SubAnim->Current(1), "") << "attack " << attack;
            ASSERT_EQ(boss.Anim->Current(1), "") << "attack " << attack;
            ASSERT_EQ(boss.SubAnim->Current(0), "Appear") << "attack " << attack;
        }
        boss.EnemyBase->Die(false, true);
    }
}

TEST_F(Boss7Test, FlashesItsCrownOnlyOnAHitWhereTheFigureStartsNoFlash) {
    Boss7& boss = Spawn<Boss7>(7);
    boss.EnemyBase->TakeDamage(1, false);
    EXPECT_GT(boss.Anim->Flash, 0);
    EXPECT_EQ(boss.SubAnim->Flash, 0) << "the figure's flash counts as running";
    // The flash has to fade first, or the next hit would come while one is still running.
    Play(0.3f);
    EXPECT_EQ(boss.Anim->Flash, 0);

    // Without this material the figure starts no flash on a hit, and the crown flashes in its
    // place.
    boss.MaterialSkin = {};
    boss.EnemyBase->TakeDamage(1, false);
    EXPECT_GT(boss.SubAnim->Flash, 0);
    Play(0.3f);
    EXPECT_EQ(boss.SubAnim->Flash, 0);
}

TEST_F(Boss7Test, ComesBackUnlitAndAppearingAfterADeathMidAttackAndMidFlash) {
    Boss7Attacks attacks = Simple();
    // A pause of half a second keeps the attack running at 0.05 s, when the boss is killed.
    attacks.Type1 = {{{1}, 0.5f}, 1};
    Boss7& first = Tuned(attacks, 0.2f, -1, 1);
    first.MaterialSkin = {};
    Play(0.05f);
    // Placed to run one attack, it is not yet open to harm.
    first.EnemyBase->TakeDamage(1, true);
    ASSERT_GT(first.SubAnim->Flash, 0);
    first.EnemyBase->TakeDamage(1e9f, true);
    // Puts back the time scale that the death slowed down, so that the seconds played below are
    // full ones.
    Time::SetScale(1);

    Boss7& again = Spawn<Boss7>(7);
    // The checks for leftovers mean something only if it is the same object.
    EXPECT_EQ(&again, &first) << "the pool brings it back";
    EXPECT_EQ(again.SubAnim->Flash, 0);
    EXPECT_EQ(again.SubAnim->Current(0), "Appear");
    EXPECT_EQ(again.SubAnim->Current(1), "");
    EXPECT_EQ(again.EnemyBase->CurHp, again.EnemyBase->Hp);
    Play(3);
    EXPECT_FALSE(TakeShots().empty()) << "and fights again";
}

TEST_F(Boss7Test, WearsItsCrownInTheLaddersListToo) {
    // Built straight from the figure's template with no boss spawned, so the crown has to be part
    // of the figure itself.
    SceneObject& figure = Template::Load(BossFigurePath(7))->Build();
    const SceneObject* crown = figure.FindChild("SubAnim");
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(crown->Get<Skeleton>().Current(0), "Appear");
    EXPECT_GT(crown->Get<Skeleton>().Order(), figure.Get<Skeleton>().Order()) << "over the figure";
}

// Needs no fixture, because the check reads the table alone and no boss is spawned.
TEST(Boss7Tuning, RefusesAimedPairsThatNeverEndAndShotsThatStandStill) {
    struct Case {
        std::function<void(Boss7Attacks&)> change;
        // The exact number of faults, so that a table spoiled in one place mustn't be reported
        // twice.
        std::size_t faults;
    };
    for (const Case& test : {Case{[](Boss7Attacks&) {}, 0}, Case{[](Boss7Attacks& a) { a.Type3.FireOfRate = 0; }, 1},
                             Case{[](Boss7Attacks& a) { a.Type2.SpeedOfBullet = 0; }, 1},
                             // These fire nothing, which is allowed.
                             Case{[](Boss7Attacks& a) { a.Type1.NumOfBullet = a.Type4.NumOfLine = 0; }, 0}}) {
        Boss7Attacks attacks = Simple();
        test.change(attacks);
        TableCheck check;
        attacks.Check(check);
        EXPECT_EQ(check.Faults().size(), test.faults);
    }
}

} // namespace
