// The raider flagship: a budgeted random spray, an aimed laser, and laser carriers, chosen at random but never the same
// twice in a row.
#include "bosses/boss2.h"
#include "bosses/frame/boss_fixture.h"
#include "data/bosses/boss_info_data.h"
#include "data/check.h"

#include <set>

namespace {

// The defaults are the smallest fight that still attacks: a zero budget fires one shot, so a test
// names only the values it is about. Unless shortenedBy is given, the boss rests for the whole of
// rest.
struct Tuning {
    float budget = 0, rate = 0.5f, speed = 3;
    /// Seconds for which the boss's laser and the carriers' lasers kill.
    float laser = 0.5f, carrierLaser = 1;
    float rest = 1;
    /// Given, it tunes the boss as the ladder does.
    std::optional<float> shortenedBy;
};

class Boss2Test : public BossTest {
protected:
    Boss2Test() { aircraft.SetPosition({1, -3}); }

    // Builds the record alone, so that the tuning checks can use it without a boss.
    static Boss2Attacks Attacks(const Tuning& tuning) {
        Boss2Attacks attacks;
        attacks.Type1 = {{{tuning.speed}, tuning.rate}, tuning.budget};
        attacks.Type2TimeLifeLazer = tuning.laser;
        attacks.Type3TimeLifeLazer = tuning.carrierLaser;
        return attacks;
    }

    // Hides the base's Assign, which is why the call inside has to name BossTest.
    static void Assign(Boss2& boss, const Tuning& tuning) {
        BossTest::Assign(boss, Attacks(tuning), tuning.rest, tuning.shortenedBy);
    }

    /// Attacking in its own order, or running only attack `attack` once.
    Boss2& Tuned(const Tuning& tuning, int attack = 0) {
        // It borrows the tuning, often a temporary of the caller's, so it may be used only until
        // this call returns.
        const auto tune = [&](Boss2& boss) { Assign(boss, tuning); };
        if (attack == 0)
            return Spawn<Boss2>(2, ModePlay::Endless, tune);
        Boss2& boss = Place<Boss2>(2, ModePlay::Endless, tune);
        boss.StartRoutine(Timed(boss, attack));
        return boss;
    }

    /// When the last attack run alone came to its end, rest included.
    float attackEnded = -1;

    // The time is written only once the attack has run to its end. Until then attackEnded keeps an
    // older value, so an attack that outlasts the test's Play gives a negative duration and fails
    // the comparison.
    Routine Timed(Boss2& boss, int attack) {
        co_await boss.RunAttack(attack);
        attackEnded = Time::Now();
    }

    static Vec2 Muzzle(const Boss& boss, std::string_view part) { return boss.Anim->PartPosition(part); }

    static LaserScript& BossLaser(const Boss& boss) {
        return boss.Anim->Object().FindChild("LaserBoss")->Get<LaserScript>();
    }
    static bool Warns(const LaserScript& laser) { return laser.Object().FindChild("Warning")->ActiveSelf(); }

    // Goes through the live enemy bullets in the pool and keeps those whose object holds a
    // Boss2Bullet2; ordinary bullets yield null and are skipped. The order is the pool's, so a
    // test that needs left and right has to sort.
    static std::vector<Boss2Bullet2*> Carriers() {
        std::vector<PoolBehaviour*> live;
        std::vector<Boss2Bullet2*> carriers;
        for (PoolBehaviour* each : EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(live))
            if (auto* carrier = each->Object().Find<Boss2Bullet2>())
                carriers.push_back(carrier);
        return carriers;
    }
};

TEST_F(Boss2Test, SpraysOneShotMoreThanItsBudgetHoldsWholeRatesOnRandomHeadingsFromItsTurret) {
    struct Case {
        float budget, rate;
        std::size_t shots;
    };
    // The count is the whole rates in the budget plus one: 3 / 0.5 gives 6 + 1 = 7, and 1 / 0.3
    // gives 3 + 1 = 4. What is left over, 0.1 s in that case, buys no further shot.
    for (const Case& test : {Case{3, 0.5f, 7}, Case{0, 0.5f, 1}, Case{1, 0.3f, 4}, Case{0.45f, 0.1f, 5}}) {
        Boss2& boss = Tuned({.budget = test.budget, .rate = test.rate, .speed = 2.5f}, 1);
        const Vec2 turret = Muzzle(boss, "muzzle_center");
        // Plays past the moment when one shot too many would leave. With 1 s at 0.3 the last is
        // due at 0.9 and a surplus one at 1.2, inside the 1.5 s played.
        Play(test.budget + test.rate + 0.2f);
        const std::vector<Shot> spray = TakeShots();
        ASSERT_EQ(spray.size(), test.shots) << test.budget << " s at " << test.rate;
        for (std::size_t i = 0; i < spray.size(); ++i) {
            EXPECT_NEAR(spray[i].time - spray[0].time, float(i) * test.rate, 0.02f);
            EXPECT_LT(Distance(spray[i].from, turret), 0.1f);
            EXPECT_NEAR(Length(spray[i].direction), 1, 1e-4f) << "a unit heading";
            EXPECT_EQ(spray[i].speed, 2.5f);
        }
        boss.EnemyBase->Die(false, true);
    }

    // Headings drawn from a square go every way round, about half of them down the field.
    Tuned({.budget = 20, .rate = 0.05f}, 1);
    Play(20);
    std::set<int> quarters;
    int down = 0;
    const std::vector<float> headings = Angles(TakeShots());
    for (const float angle : headings) {
        // Rounding has to go down: a plain cast would put -45 and 45 degrees both in quarter 0,
        // where floor gives -1 and 0.
        quarters.insert(int(std::floor(angle / 90)));
        // Angles count from the right, with -90 straight down, so a negative one heads down the
        // field.
        down += angle < 0 ? 1 : 0;
    }
    EXPECT_EQ(quarters.size(), 4u);
    // About 400 shots are drawn, for which the share strays by some 0.025 as a rule; 0.1 leaves
    // room for chance but still catches a lopsided spray.
    EXPECT_NEAR(float(down) / float(headings.size()), 0.5f, 0.1f);
}

TEST_F(Boss2Test, RestsAfterEachAttackForItsFireRateLessWhatTheLadderTakesOffButTheCarriersRestForTheWholeRate) {
    // Attack 1 spends its one shot's half second before it rests. Each case is a boss of its own, which fixes its rest
    // as it starts, a pooled one at each spawn.
    struct Case {
        std::optional<float> shortenedBy;
        float afterSpray, afterLaser, afterCarriers;
    };
    // With a rest of 2 s, taking off 0.5 leaves 1.5, which the spray's half second brings to 2.
    // Taking off 3 would go below zero, and the rest becomes a single frame, 1/60 s. The carriers'
    // column stays at 2 throughout.
    for (const Case& test : {Case{{}, 2.5f, 2, 2}, Case{0.5f, 2, 1.5f, 2}, Case{3, 0.5f + 1 / 60.f, 1 / 60.f, 2}}) {
        const std::array rests{test.afterSpray, test.afterLaser, test.afterCarriers};
        for (int attack = 1; attack <= 3; ++attack) {
            // Earlier bosses stay in play, but the longest run lasts 2.5 s of the 3 played, so
            // each has written attackEnded before the next one starts.
            Tuned({.rest = 2, .shortenedBy = test.shortenedBy}, attack);
            const float start = Time::Now();
            Play(3);
            EXPECT_NEAR(attackEnded - start, rests[attack - 1], 0.02f)
                << "attack " << attack << " less " << test.shortenedBy.value_or(0);
        }
    }
}

TEST_F(Boss2Test, KeepsTheRestOfItsStartWhenItIsRetunedButTheCarriersFollowTheNewRate) {
    Boss2& boss = Place<Boss2>(2, ModePlay::Endless, [](Boss2& placed) { Assign(placed, {.rest = 2}); });
    Assign(boss, {.rest = 1});
    // Attack 1 takes its half second plus the old rest of 2, attack 2 the old rest alone, and
    // attack 3 the new rate of 1.
    const std::array rests{2.5f, 2.f, 1.f};
    for (int attack = 1; attack <= 3; ++attack) {
        boss.StartRoutine(Timed(boss, attack));
        const float start = Time::Now();
        Play(3);
        EXPECT_NEAR(attackEnded - start, rests[attack - 1], 0.02f) << attack;
    }
    // Spawned again from the pool, it fixes its rest anew from its new record.
    boss.EnemyBase->Die(false, true);
    // 1.5 differs from both earlier rests, so either of them surviving the pool would show.
    Boss2& again = Tuned({.rest = 1.5f}, 2);
    ASSERT_EQ(&again, &boss);
    const float start = Time::Now();
    Play(3);
    EXPECT_NEAR(attackEnded - start, 1.5f, 0.02f);
}

TEST_F(Boss2Test, FiresItsLaserAtTheAircraftAndMovesOnBeforeTheBeamIsOver) {
    aircraft.SetPosition({-2, -3});
    // The beam outlasts the rest on purpose: the attack should end at 1 s, before the beam even
    // starts to kill at 1.2 s and long before it stops at 2.7 s.
    Boss2& boss = Tuned({.laser = 1.5f, .rest = 1}, 2);
    LaserScript& laser = BossLaser(boss);
    const float start = Time::Now();
    float lethalFrom = -1, lethalUntil = -1;
    while (Time::Now() - start < 4) {
        Step();
        if (laser.Lethal()) {
            lethalUntil = Time::Now();
            if (lethalFrom < 0)
                lethalFrom = Time::Now();
        }
    }
    // It warns for 0.8 s as it turns and 0.4 s more, then kills for as long as the record says.
    EXPECT_NEAR(lethalFrom - start, 1.2f, 0.03f);
    EXPECT_NEAR(lethalUntil - lethalFrom, 1.5f, 0.03f);
    EXPECT_NEAR(attackEnded - start, 1, 0.02f) << "the rest doesn't wait for the beam";
    EXPECT_GT(aircraft.hits, 0) << "it aimed where the aircraft stayed";
}

TEST_F(Boss2Test, LaunchesACarrierFromEachPodThatDriftsTowardsBelowTheMiddleThenFiresAndGoes) {
    Boss2& boss = Tuned({.carrierLaser = 1}, 3);
    std::vector<Boss2Bullet2*> carriers = Carriers();
    // No frame has been played yet, so the carriers must be out as soon as the attack starts, and
    // still at their muzzles.
    ASSERT_EQ(carriers.size(), 2u);
    std::ranges::sort(carriers, {}, [](const Boss2Bullet2* each) { return each->Object().Position().x; });
    EXPECT_LT(Distance(carriers[0]->Object().Position(), Muzzle(boss, "muzzle_left")), 0.1f);
    EXPECT_LT(Distance(carriers[1]->Object().Position(), Muzzle(boss, "muzzle_right")), 0.1f);
    EXPECT_NE(carriers[0]->Object().Rotation(), carriers[1]->Object().Rotation()) << "each its own way";
    EXPECT_EQ(carriers[0]->Duration, 1);

    // Where it stops, when, and when its lasers kill.
    const Vec2 target{0, -2};
    const Vec2 from = carriers[0]->Object().Position();
    Handle<SceneObject> carrier = carriers[0]->Object();
    const LaserScript& lens = carrier->Children().front()->Get<LaserScript>();
    const float start = Time::Now();
    float stopped = -1, lethalFrom = -1, lethalUntil = -1, gone = -1;
    Vec2 last = from;
    // Seven seconds cover the longest life expected, 0.7 s of drift and 5 s standing. If the
    // carrier never goes, gone stays at -1 and the last check fails.
    while (Time::Now() - start < 7 && gone < 0) {
        Step();
        if (!carrier->ActiveSelf()) {
            gone = Time::Now();
            break;
        }
        // Each move renews the time, so stopped ends up as the last frame in which the carrier
        // moved.
        if (carrier->Position() != last)
            stopped = Time::Now();
        last = carrier->Position();
        if (lens.Lethal()) {
            lethalUntil = Time::Now();
            if (lethalFrom < 0)
                lethalFrom = Time::Now();
        }
    }
    const float drift = Distance(from, last);
    EXPECT_GE(stopped - start, 0.5f - 0.02f);
    EXPECT_LE(stopped - start, 0.7f + 0.02f);
    EXPECT_NEAR(drift, 2 * (stopped - start), 0.04f) << "two units a second";
    // The distance to the point shrinks by the full length of the drift only if the path leads
    // straight to it; a bent or skewed path would gain less.
    EXPECT_NEAR(Distance(from, target) - Distance(last, target), drift, 1e-3f) << "straight at the point";
    // Lasers 0.5 s after it stops, warned for a second; gone 5 s after it stops.
    EXPECT_NEAR(lethalFrom - stopped, 1.5f, 0.03f);
    EXPECT_NEAR(lethalUntil - lethalFrom, 1, 0.03f);
    EXPECT_NEAR(gone - stopped, 5, 0.03f);
}

TEST_F(Boss2Test, CarriersStopAtThePointTheyDriftToAndNeverPassIt) {
    Tuned({}, 3);
    Step();
    SceneObject& carrier = Carriers().front()->Object();
    // This is about 0.32 from the point, or 0.16 s at two units a second, while the shortest drift
    // lasts 0.5 s. Without a stop at the point the carrier would overshoot it.
    carrier.SetPosition({-0.3f, -1.9f});
    Play(1);
    EXPECT_EQ(carrier.Position(), Vec2(0, -2));
}

TEST_F(Boss2Test, NeverRunsTheSameAttackTwiceInARowAndStartsWithAnyAfterEachSpawn) {
    // Each attack shows at its start: a shot from the turret, two carriers, or the laser's warning.
    const Tuning quick{.budget = 0, .rate = 0.1f, .laser = 0.1f, .rest = 1.6f};
    Boss2& boss = Tuned(quick);
    boss.StopAttack();
    const LaserScript& laser = BossLaser(boss);
    std::vector<int> order;
    bool warned = false;
    while (order.size() < 60) {
        Play(1 / 60.f);
        const std::vector<Shot> fired = TakeShots();
        if (std::ranges::any_of(fired, [](const Shot& shot) { return shot.speed > 0; }))
            order.push_back(1);
        // Carriers are recorded as shots of speed 0, which tells them from the spray. The pair
        // counts as one attack because it appears in the same frame.
        if (std::ranges::any_of(fired, [](const Shot& shot) { return shot.speed == 0; }))
            order.push_back(3);
        const bool warns = Warns(laser);
        // The warning stays up for many frames, so only its appearance counts as an attack.
        if (warns && !warned)
            order.push_back(2);
        warned = warns;
    }
    std::map<int, int> runs;
    for (std::size_t i = 0; i < order.size(); ++i) {
        ++runs[order[i]];
        ASSERT_TRUE(i == 0 || order[i] != order[i - 1]) << "attack " << order[i] << " twice, at " << i;
    }
    for (int attack = 1; attack <= 3; ++attack)
        EXPECT_GE(runs[attack], 10) << attack;

    // The pooled boss forgets its last attack each time it comes back, so that it may open with that one again.
    std::set<int> firsts;
    int repeats = 0;
    for (int spawn = 0; spawn < 30; ++spawn) {
        // Read before the boss dies, since the same object comes back and draws anew.
        const int last = boss.LastAttack();
        boss.EnemyBase->Die(false, true);
        Boss2& again = Tuned(quick);
        ASSERT_EQ(&again, &boss);
        firsts.insert(again.LastAttack());
        repeats += again.LastAttack() == last ? 1 : 0;
    }
    EXPECT_EQ(firsts, (std::set<int>{0, 1, 2}));
    // A boss that remembered its last attack would never repeat it here. With three equally likely
    // openings, 30 spawns give about ten repeats.
    EXPECT_GT(repeats, 0);
}

TEST_F(Boss2Test, ComesBackWholeAfterDyingWithItsLaserAndCarriersOut) {
    aircraft.SetPosition({0, -3});
    Boss2& boss = Tuned({.laser = 2}, 3);
    Play(0.5f);
    // Started by hand over the carriers' attack, so that both are out at once. At 2 s the beam,
    // lethal from 1.7 to 3.7 s, is on, and the carriers have over three seconds left.
    boss.StartRoutine(boss.RunAttack(2));
    Play(1.5f);
    ASSERT_TRUE(BossLaser(boss).Lethal());
    ASSERT_EQ(Carriers().size(), 2u);
    // It runs its attacks alone here, so nothing else has opened it to damage.
    boss.EnemyBase->NoDam = false;
    boss.EnemyBase->TakeDamage(1e6f, false);
    ASSERT_FALSE(boss.EnemyBase->IsLive);
    // Death slows time down; normal speed is restored here so that the second fight runs at its
    // usual pace.
    Time::SetScale(1);
    EXPECT_THAT(Carriers(), testing::IsEmpty()) << "its death clears the carriers with the bullets";

    Boss2& again = Tuned({.budget = 1, .rate = 0.1f});
    ASSERT_EQ(&again, &boss);
    EXPECT_FALSE(Warns(BossLaser(again)));
    EXPECT_FALSE(BossLaser(again).Lethal());
    TakeShots();
    // The laser leaves no shots but can't run twice in a row, so even if it opens, a spray or
    // carriers follow after its rest of 1 s.
    Play(6);
    EXPECT_THAT(TakeShots(), testing::Not(testing::IsEmpty())) << "and fights again";
}

TEST_F(Boss2Test, TakesOnlyItsOwnRecordsAndKeepsItsTuningWhenGivenAnother) {
    Boss2& boss = Tuned({.budget = 1, .rate = 0.25f}, 1);
    EXPECT_THROW(boss.AssignBossData(Boss1Data{}), std::bad_cast);
    Boss1EditData other;
    other.IncsHealthPoint = 50;
    // Taken before the refused call, because the extra HP is added before the record's type is
    // found to be wrong and stays although the call throws.
    const float hp = boss.EnemyBase->Hp;
    EXPECT_THROW(boss.AssignVariableInBossBattle(other), std::bad_cast);
    EXPECT_EQ(boss.EnemyBase->Hp, hp + 50) << "the extra HP comes first";
    // A budget of 1 s at 0.25 gives 4 + 1 shots, the last at 1 s; neither refused record may
    // change that.
    Play(1.2f);
    EXPECT_EQ(TakeShots().size(), 5u) << "as tuned before";
}

TEST_F(Boss2Test, RefusesTuningThatItsAttacksCannotRunWith) {
    struct Case {
        Tuning tuning;
        bool refused;
    };
    // A rate of 0 has no whole number of shots in a budget, and a bullet of speed 0 would never
    // leave the turret. The first case shows that sound tuning passes.
    for (const Case& test :
         {Case{{.budget = 2, .rate = 0.1f}, false}, Case{{.budget = 2, .rate = 0}, true},
          Case{{.rate = 0.1f, .speed = 0}, true}, Case{{.budget = -1}, true}, Case{{.laser = -1}, true}}) {
        TableCheck check;
        Attacks(test.tuning).Check(check);
        EXPECT_EQ(check.Faults().empty(), !test.refused) << test.tuning.rate << " " << test.tuning.speed;
    }
}

} // namespace
