/*
 * Checks what enemies fire and how it behaves in flight, on the HostilesTest fixture. Attacks
 * replaces the bullet with one that notes its launch, so that times, muzzles and angles can be
 * compared with a table. Bullets fires single bullets and blasts and follows their movement,
 * lifetime and reuse from the pool. Lasers moves the aircraft about and counts its hits to find
 * out where and when a beam hurts. Many tests run the same object through two lives, since a
 * pooled object must not carry state over.
 */
#include "battle/bullets/patterns.h"
#include "battle/bullets/zone_bullets.h"
#include "battle/enemies/enemy_attack.h"
#include "battle/game_config.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "hostiles_fixture.h"

#include <set>

namespace {

using enum AttackKind;
using testing::ElementsAre;

// One launch as NotingBullet saw it: the time in seconds, the angle in degrees and the place where
// the bullet stood when it was given its direction.
struct Shot {
    float time = 0, angle = 0;
    Vec2 from;
    Handle<EnemyBulletMove> bullet;
};

// Shared by the bullets, which append to it, and the tests, which read it in firing order. Armed
// empties it, so the indices start at 0 for each pattern.
PerRun<std::vector<Shot>> shots;

class NotingBullet : public EnemyBulletMove {
    using EnemyBulletMove::SetDirect;
    // The base version is not called, so the launch is noted and the bullet itself is not turned.
    // The using-declaration above keeps the base's other overloads visible, which this override
    // would hide.
    void SetDirect(float angle) override { shots->push_back({Time::Now(), angle, Position(), this}); }
};

class Attacks : public HostilesTest {
protected:
    /// Nose down at (0, 3), so that its muzzles are at (-1, 3) and (1, 3).
    EnemyAttack& Armed(AttackSetup setup) {
        shots->clear();
        setup.BaseBulletTemplate = bullet;
        // Muzzles are relative to the enemy: the turn of -90 degrees takes (0, -1) to (-1, 0),
        // which from (0, 3) gives (-1, 3).
        setup.Muzzles = {{0, -1}, {0, 1}};
        SceneObject& enemy = Scene::Root().AddChild("Enemy", {0, 3});
        enemy.SetRotation(-90);
        return EnemyAttack::AddTo(enemy, enemy, setup);
    }

    const TemplateRef bullet = Template::Make("Bullet", [](SceneObject& object) { object.Add<NotingBullet>(); });
};

TEST_F(Attacks, EachPatternHasItsTimesMuzzlesAndAngles) {
    // The shots expected are every combination of times, muzzles and angles. The second row, for
    // example, means 3 times, 2 muzzles and 3 angles, so 18 shots.
    const struct {
        AttackSetup setup;
        std::vector<float> times, muzzleXs, angles;
        /// 0 for one that may overlap itself.
        float busyFor;
    } cases[] = {
        {{.Kind = Enemy3Attack}, {0.8f}, {-1, 1}, {-90, -105, -75}, 0},
        {{.Kind = Enemy4Attack}, {0.8f, 0.9f, 1}, {-1, 1}, {-90, -67.08f, -112.92f}, 0},
        {{.Kind = Enemy10Attack}, {0.8f, 1, 1.2f}, {-1.3f, -0.7f}, {-90}, 1.4f},
        {{.Kind = Enemy17Attack}, {0.8f}, {-1, 1}, {-138, -114, -90, -66, -42}, 2.8f},
        {{.Kind = Enemy17Attack, .Bullets = 4}, {0.8f}, {-1, 1}, {-165, -135, -105, -75}, 2.8f},
        {{.Kind = Enemy38Attack, .Volleys = 2}, {0.8f, 1}, {-1, 1}, {-90}, 1.2f},
        {{.Kind = Enemy38Attack, .Volleys = 2, .FireRate = 0.5f}, {0.8f, 1.3f}, {-1, 1}, {-90}, 1.8f},
        {{.Kind = Enemy40Attack, .AnglePerBullet = 90}, {0.8f}, {-1}, {-90, 0, 90, 180}, 0.8f},
        {{.Kind = Enemy46Attack, .Volleys = 2, .Bullets = 4}, {0.8f, 0.9f}, {-1, 1}, {-135, -105, -75, -45}, 3},
    };
    for (const auto& pattern : cases) {
        SCOPED_TRACE(EnumName(pattern.setup.Kind));
        EnemyAttack& attack = Armed(pattern.setup);
        const float start = Time::Now();
        attack.Attack();
        // Attack is called again on each step while the enemy is busy, and these calls must add no
        // shots, or the count below would be too high. A pattern that may overlap itself is not
        // busy after the first call and skips the loop. The ten seconds keep a pattern that never
        // ends from hanging the test.
        while (attack.IsAttacking && Time::Now() < start + 10) {
            attack.Attack();
            Step();
        }
        EXPECT_NEAR(Time::Now() - start, pattern.busyFor, 0.07f);
        // Patterns with a busyFor of 0 have not fired yet at this point; their shots come from 0.8
        // s on.
        Run(2);

        ASSERT_EQ(shots->size(), pattern.times.size() * pattern.muzzleXs.size() * pattern.angles.size());
        auto shot = shots->begin();
        // The nesting is the firing order: all angles of one muzzle, then the next muzzle, then
        // the next volley. Another order with the same shots fails.
        for (const float time : pattern.times) {
            for (const float x : pattern.muzzleXs) {
                for (const float angle : pattern.angles) {
                    EXPECT_NEAR(shot->time - start, time, 0.05f);
                    EXPECT_THAT(shot->from, Near(x, 3));
                    // The remainder drops whole turns, so -180 matches an expected 180: the
                    // difference of -360 becomes 0.
                    EXPECT_NEAR(std::remainder(shot->angle - angle, 360.0f), 0, 0.01f);
                    ++shot;
                }
            }
        }
    }
}

TEST_F(Attacks, SingleShotsTakeTheMuzzlesInTurnAndMayOverlap) {
    EnemyAttack& attack = Armed({.Kind = Enemy2Attack});
    attack.Attack();
    attack.Attack();
    // The two calls run side by side. By 0.85 s there are two shots, the latest from the left
    // muzzle; by 1.7 s four, the latest from the right one. The last round shows that nothing
    // follows.
    for (const auto& [count, x] : {std::pair{2, -1}, {4, 1}, {4, 1}}) {
        Run(0.85f);
        ASSERT_EQ(shots->size(), count);
        EXPECT_THAT(shots->back().from, Near(x, 3));
        EXPECT_EQ(shots->back().angle, Down);
    }
}

TEST_F(Attacks, AimedShotsGoToWhereTheAircraftIsAsEachIsFired) {
    Armed({.Kind = Enemy6Attack, .Volleys = 2}).Attack();
    // The aircraft moves shortly before each volley, so aiming when the attack starts would give
    // other angles. With the target at (-1, 1), the muzzle at (-1, 3) fires straight down at -90
    // and the one at (1, 3) at -135; the second target mirrors this.
    for (const Vec2& target : {Vec2{-1, 1}, Vec2{1, 1}}) {
        Run(0.7f);
        aircraft.SetPosition(target);
        Run(0.15f);
    }
    Run(2);
    ASSERT_EQ(shots->size(), 4);
    for (int i = 0; const float angle : {-90, -135, -45, -90})
        EXPECT_NEAR((*shots)[i++].angle, angle, 0.01f);
}

TEST_F(Attacks, ASprayComesAtOnceAndQuickensWithinEachMuzzle) {
    EnemyAttack& attack = Armed({.Kind = Enemy55Attack, .Bullets = 3, .StartSpeed = 2, .SpeedGrow = 0.5f});
    for (int i = 0; i < 150; ++i)
        attack.Attack();
    // 150 attacks of 3 bullets from 2 muzzles. No step runs in between, so a shot that waited
    // would be missing here.
    ASSERT_EQ(shots->size(), 900);
    std::set<float> angles;
    for (int i = 0; const Shot& shot : *shots) {
        // The index modulo 3 is the bullet's place within its muzzle's group, which gives speeds
        // of 2, 2.5 and 3 and then 2 again for the next muzzle.
        ASSERT_EQ(shot.bullet->MoveSpeed, 2 + 0.5f * float(i++ % 3));
        angles.insert(shot.angle);
    }
    // The ends are compared exactly, which relies on the many shots above to make both extremes
    // turn up.
    EXPECT_EQ(*angles.begin(), -120);
    EXPECT_EQ(*angles.rbegin(), -61);
}

TEST_F(Attacks, EveryEnemyKilledInMidAttackComesBackIdleAndAttacksAgain) {
    // Beams are not pooled bullets, so they are counted by their active lines and added to the
    // bullets in use. An enemy may attack with either.
    const auto beams = [](const Enemy& enemy) {
        return int(enemy.Object().FindAllInChildren<LineRenderer>(SceneObject::Among::Active).size());
    };
    for (int number = 1; number <= EnemiesData::WaveEnemyCount; ++number) {
        SCOPED_TRACE(number);
        Enemy& enemy = Spawn(number);
        auto* attack = enemy.Object().Find<EnemyAttack>();
        if (attack)
            attack->Attack();
        Run(0.5f);
        // Spawn gives 10 health, so this kills the enemy half a second into its attack, possibly
        // before its first shot.
        enemy.TakeDamage(10, false);
        EnemyBulletPool::Instance()->DespawnAll();
        if (!attack)
            continue;

        // The pool must hand out the same object again; otherwise the rest would test a new enemy,
        // and the attack pointer would belong to another one.
        ASSERT_EQ(&Spawn(number), &enemy);
        Run(1);
        // A second of idling reveals an attack left over from the first life: it would fire here
        // without having been asked.
        EXPECT_EQ(InUse<EnemyBulletPool>() + beams(enemy), 0);
        attack->Attack();
        Run(1);
        EXPECT_GT(InUse<EnemyBulletPool>() + beams(enemy), 0);

        // No bullet may circle or hover in the field for ever.
        Run(12);
        EXPECT_EQ(InUse<EnemyBulletPool>() + beams(enemy), 0);
        enemy.EnemyDIe();
    }
}

class Bullets : public HostilesTest {
protected:
    template <class Mover, class... Args>
    static TemplateRef Flying(float speed, Args... args) {
        // The arguments are captured by value and go to the mover's constructor each time the
        // template builds a bullet. The speed is set afterwards, on the finished mover.
        return Template::Make("Bullet", [=](SceneObject& object) { object.Add<Mover>(args...).MoveSpeed = speed; });
    }
    static TemplateRef Named(const std::string& name) { return Assets::Get<Template>("Prefabs/Bullets/" + name); }

    // Measures by running one step, so each call also moves the whole scene on by that step.
    float SpeedOf(const EnemyBulletMove& bullet) {
        const Vec2 before = bullet.Position();
        Step();
        return Distance(before, bullet.Position()) * Time::StepsPerSecond;
    }
};

TEST_F(Bullets, OneKillsTheAircraftButIsOnlyAbsorbedByAShield) {
    aircraft.SetPosition({0, -2});
    SceneObject& shield = Scene::Root().AddChild("Shield", {2, -2});
    shield.Layer = BattleLayer::CardShield;
    shield.Add<CircleCollider>(0.5f);
    Spawn(1, {-2, -1});
    for (const float x : {-2.0f, 0.0f, 2.0f})
        Fire(Named("Orb"), {x, 0}, Down);
    Run(1);
    EXPECT_EQ(aircraft.hits, 1);
    // The aircraft and the shield each use up their bullet. The one left is at x = -2: it passed
    // through the enemy in its way.
    EXPECT_EQ(InUse<EnemyBulletPool>(), 1);
}

TEST_F(Bullets, OneStaysOnTheEdgeLeavesBeyondItAndComesBackAtItsOwnSpeed) {
    const TemplateRef straight = Flying<EnemyBulletMoveDirect>(2);
    const GameConfig& field = GameConfig::Instance();
    const float x = field.BulletMoveRangX, y = field.BulletMoveRangY;
    // Each bullet flies outwards from a point exactly on the border. At speed 0 it must stay, so
    // the border belongs to the field; at speed 3 one step takes it outside. The next round
    // expects speed 2 again, not the 3 set on the one before.
    for (const Vec2& edge : {Vec2{x, 0}, Vec2{-x, 0}, Vec2{0, y}, Vec2{0, -y}}) {
        EnemyBulletMove& bullet = Fire(straight, edge, AngleOf(edge));
        EXPECT_EQ(bullet.MoveSpeed, 2);
        bullet.SetSpeed(0);
        Step();
        EXPECT_EQ(InUse<EnemyBulletPool>(), 1);
        bullet.SetSpeed(3);
        Step();
        EXPECT_EQ(InUse<EnemyBulletPool>(), 0);
    }
}

TEST_F(Bullets, TheFieldReachesPastTheViewOfEveryScreenShape) {
    // The authored field is smaller than the tall and the wide views: bullets would go in sight of the player.
    GameConfig& field = GameConfig::Instance();
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        field.FitFieldToView();
        const Vec2 corner = Screen::View().max;
        EXPECT_FALSE(field.OutsideField(corner));
        EXPECT_FALSE(field.OutsideField(-corner));
        // Fitting may enlarge the field but never takes it below 3.4 by 6.
        EXPECT_GE(field.BulletMoveRangX, 3.4f);
        EXPECT_GE(field.BulletMoveRangY, 6);
    }
    Screen::Resize(Screen::DefaultWidth, Screen::DefaultHeight);
    field.FitFieldToView();
    // Back at the default screen the exact first size returns, so fitting starts from that size
    // each time and does not build on the last result.
    EXPECT_EQ(field.BulletMoveRangX, 3.4f);
    EXPECT_EQ(field.BulletMoveRangY, 6);
}

TEST_F(Bullets, CirclingAndTurningOnesKeepTheirCurves) {
    // One whole circle a second, with a radius of a half.
    const auto& circling = Fire(Flying<EnemyBulletRotate>(2, 360.0f, 360 / std::numbers::pi_v<float>), {}, Down);
    Run(0.5f);
    // After half a turn it is one diameter, 2 * 0.5 = 1, to the side. A full turn brings it back
    // to x = 0, three units further down.
    EXPECT_NEAR(circling.Position().x, 1, 0.02f);
    Run(0.5f);
    EXPECT_THAT(circling.Position(), Near(0, -3));

    const auto& turning = Fire(Flying<EnemyHorizonBullet>(6, 60.0f), {}, 45);
    Step();
    // A step lasts a sixtieth of a second, so a speed of 6 gives 0.1 along x, and 60 degrees a
    // second turn it from 45 to 46. Scaling by 60 compares speeds instead of tiny distances.
    EXPECT_THAT(turning.Position() * 60.0f, Near(6, 1));
    EXPECT_NEAR(turning.Object().Rotation(), 46, 1e-3f);
}

TEST_F(Bullets, AHomingOneFliesAtItsSpeedSquaredAndGivesUpInEachLife) {
    const TemplateRef homing = Flying<EnemyHomeMissing>(1.5f, 0.5f);
    for (int life = 0; life < 2; ++life) {
        // This lies 50 away in the direction (0.6, 0.8), and a bullet on its way there keeps that
        // direction.
        aircraft.SetPosition({30, 40});
        const EnemyBulletMove& bullet = Fire(homing, {}, Down);
        // Homing lasts 0.5 s, which is 30 steps. The aircraft leaves after 31, so the path must
        // stay straight for the other 29. In that one second the bullet covers 1.5 * 1.5 = 2.25. A
        // second life that did not home again would go on downwards.
        Step(31);
        aircraft.SetPosition(Away);
        Step(29);
        EXPECT_THAT(bullet.Position(), Near(0.6f * 2.25f, 0.8f * 2.25f));
        EnemyBulletPool::Instance()->DespawnAll();
    }
}

TEST_F(Bullets, AChangeOfSpeedWaitsStopsAtItsLimitAndStartsOverWithANewDirection) {
    using Change = BulletChangeSpeed::Change;
    const TemplateRef rising =
        Flying<BulletChangeSpeed>(1, Change{0.5f, 0.25f, 3, BulletChangeSpeed::ChangeType::Fast});
    EnemyBulletMove& bullet = Fire(rising, {0, 5}, Down);
    Run(0.45f);
    // The wait of 0.5 s is not over yet, so the bullet still has its first speed.
    EXPECT_NEAR(SpeedOf(bullet), 1, 0.01f);
    Run(0.5f);
    EXPECT_NEAR(SpeedOf(bullet), 3, 0.01f);
    // The direction is the same as before; setting it is enough to bring back speed 1.
    bullet.SetDirect(Down);
    EXPECT_NEAR(SpeedOf(bullet), 1, 0.01f);

    bullet.SetSpeed(4);
    Run(0.3f);
    const float slowing = SpeedOf(bullet);
    Time::SetScale(0);
    Run(1);
    Time::SetScale(1);
    // The two readings are one step apart in game time, so they differ by the 0.1 of that one
    // step, however long the pause was.
    EXPECT_NEAR(SpeedOf(bullet), slowing - 0.1f, 0.01f) << "a pause changes nothing";
    Run(0.5f);
    EXPECT_NEAR(SpeedOf(bullet), 1.95f, 0.06f);
}

TEST_F(Bullets, ALancesTrailGrowsBehindItToItsLengthInEachLife) {
    for (int life = 0; life < 2; ++life) {
        const EnemyBulletMove& lance = Fire(Named("Lance"), {0, 4}, Down);
        const auto& trail = *lance.Object().FindInChildren<LineRenderer>();
        // The second point of the trail in world space, relative to the lance, so that the lance's
        // own movement drops out.
        const auto end = [&] { return trail.Object().ToWorld().Point(trail.Points[1]) - lance.Position(); };
        Step(3);
        EXPECT_THAT(end(), Near(0, 0.5f));
        Run(1);
        // The trail grows by 0.5 / 3 = 1/6 a step and may pass 1.2 by up to one such step, hence a
        // range from 1.2 to about 1.37. In the second life it must again be only 0.5 long after
        // three steps.
        EXPECT_NEAR(end().y, 1.2f + 1.0f / 12, 1.0f / 12);
        EnemyBulletPool::Instance()->DespawnAll();
    }
}

class Lasers : public HostilesTest {
protected:
    // Asks by trying: it moves the aircraft there, resets its hits and runs one step. The aircraft
    // stays at that place afterwards.
    bool Burns(Vec2 position) {
        aircraft.SetPosition(position);
        aircraft.hits = 0;
        Step();
        return aircraft.hits > 0;
    }
    static int Shown(const SceneObject& object) {
        return int(object.FindAllInChildren<LineRenderer>(SceneObject::Among::Active).size());
    }
    LaserScript& Lens(bool canRotate) {
        return lens.Add<LaserScript>(
            LaserScript::Timing{.WarningTime = 0.5f, .StopChaseTime = 0.3f, .Duration = 1, .CanRotate = canRotate});
    }

    SceneObject& lens = Scene::Root().AddChild("Lens", {0, 3});
};

TEST_F(Lasers, AWarnedOneKillsOnlyForItsDuration) {
    LaserScript& laser = Lens(false);
    for (const float duration : {1.0f, 0.5f}) {
        laser.Duration = duration;
        laser.StartRoutine(laser.ShowLaser());
        // The beam fires at 0.5 + 0.3 = 0.8 s. Up to then only the warning line shows, and it does
        // no harm.
        Run(0.75f);
        EXPECT_FALSE(Burns({0, -3}));
        EXPECT_EQ(Shown(lens), 1);
        Run(0.1f);
        EXPECT_TRUE(Burns({0, -3}));
        EXPECT_FALSE(Burns({0.3f, -3}));
        // The three Burns calls so far took a step each, so this ends just before the beam's last
        // moment, and the next 0.1 s crosses it.
        Run(duration - 0.15f);
        EXPECT_TRUE(Burns({0, -3}));
        Run(0.1f);
        EXPECT_FALSE(Burns({0, -3}));
        // The lines outlast the harm: both still show once the beam has stopped hurting, and are
        // gone 0.2 s later.
        EXPECT_EQ(Shown(lens), 2);
        Run(0.2f);
        EXPECT_EQ(Shown(lens), 0);
    }
}

TEST_F(Lasers, ATurningOneStopsChasingBeforeItFiresAndIsStraightAndHarmlessWhenReused) {
    LaserScript& laser = Lens(true);
    aircraft.SetPosition({2, -3});
    laser.StartRoutine(laser.ShowLaser());
    Run(0.55f);
    // The warning ended at 0.5 s and the chase with it, so the beam that fires at 0.8 s still
    // points at the old place, not at the aircraft.
    aircraft.SetPosition({-2, -3});
    Run(0.5f);
    EXPECT_EQ(aircraft.hits, 0);
    EXPECT_TRUE(Burns({2, -3}));

    // Switching the lens off in mid-beam stands for its return to a pool. It must come back
    // without a beam and without its turn.
    lens.SetActive(false);
    lens.SetActive(true);
    EXPECT_FALSE(Burns({0, -3}));
    EXPECT_EQ(Shown(lens), 0);
    EXPECT_THAT(lens.Up(), Near(0, 1));
}

TEST_F(Lasers, AGrowingOneKillsAsFarAsItHasGrownUntilItIsHidden) {
    Enemy& crossfire = Spawn(12);
    auto& attack = crossfire.Object().Get<EnemyAttack>();
    // A point on the beam's line, which starts beside the enemy at (0.24, 2.76) and runs down to
    // the right. along(3.5) is about (2.71, 0.29).
    const auto along = [](float distance) { return Vec2{0.24f, 2.76f} + DirectionOf(-45) * distance; };
    for (int round = 0; round < 2; ++round) {
        attack.Attack();
        Run(0.5f);
        // After half a second the beam is about 4 long, and by 2.8 s about 15. Each pair of points
        // brackets the tip.
        EXPECT_TRUE(Burns(along(3.5f)));
        EXPECT_FALSE(Burns(along(4.5f)));
        Run(2.3f);
        EXPECT_TRUE(Burns(along(14.5f)));
        EXPECT_FALSE(Burns(along(15.5f)));
        Run(0.2f);
        EXPECT_FALSE(Burns(along(1)));
        EXPECT_TRUE(attack.IsAttacking);
        // The attack goes on after its beam is hidden, so it has to finish before the next round
        // can start a new one.
        Run(2);
    }
}

TEST_F(Lasers, ABeamsFramesEndOnTheFirstAndCanBeShared) {
    std::vector<SpriteRef> frames;
    frames.reserve(4);
    for (int i = 0; i < 4; ++i)
        frames.push_back(Assets::Get<Sprite>(fmt::format("battle/hostile_fire/beam_{}", i)));
    auto& line = lens.Add<LineRenderer>();
    auto& animation = lens.Add<LayerSprites>(line, frames);
    auto& idleLine = lens.Add<LineRenderer>();
    lens.Add<LayerSprites>(idleLine, frames).SetEnabled(false);

    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        Step(2);
        shown.push_back(int(std::ranges::find(frames, line.Picture) - frames.begin()));
    }
    // One frame lasts two steps. The run ends on frame 0, which therefore shows twice before the
    // cycle goes on with 1.
    EXPECT_THAT(shown, ElementsAre(1, 2, 3, 0, 0, 1));
    EXPECT_EQ(idleLine.Picture, nullptr);

    Step();
    // Called on the running animation, but checked on the line of the disabled one, which had no
    // picture until now. This is the fourteenth tick, so the frame after 1 is due.
    animation.UpdateLaserAnim2();
    EXPECT_EQ(idleLine.Picture, frames[2]);
}

} // namespace

TEST_F(Bullets, ABallThatBlowsUpGoesItsLifeInDistanceAndIsPlainWhenReused) {
    // The plain ball comes between two that blow up. IsAoe is not cleared here, so the reuse
    // itself has to do it.
    for (const bool aoe : {true, false, true}) {
        SCOPED_TRACE(aoe);
        auto& ball = dynamic_cast<BossZone12Bullet&>(Fire(Named("FrostBall"), {0, 4}, Down));
        ball.RotateSpeed = 90;
        ball.SetSpeed(2);
        if (aoe) {
            ball.IsAoe = true;
            // AliveTime counts distance: 5 units at speed 2 last 2.5 s, between the two checks,
            // and lead from (0, 4) to (0, -1), where the blast is looked for.
            ball.AliveTime = 5;
        }
        const float turn = ball.Object().Rotation();
        Run(2.45f);
        EXPECT_NEAR(std::remainder(ball.Object().Rotation() - turn + 90 * 2.45f, 360.0f), 0, 1);
        EXPECT_TRUE(ball.Object().ActiveSelf());
        Run(0.1f);
        EXPECT_EQ(ball.Object().ActiveSelf(), !aoe);
        std::vector<PoolBehaviour*> spawned;
        EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(spawned);
        const bool blew = std::ranges::any_of(spawned, [](PoolBehaviour* object) {
            return object->Object().Find<BossZone12Explosion>() && Distance(object->Position(), {0, -1}) < 0.05f;
        });
        EXPECT_EQ(blew, aoe);
        EnemyBulletPool::Instance()->DespawnAll();
    }
}

TEST_F(Bullets, ABlastHurtsWhileItGrowsAndLivesTwoSecondsEachTimeEvenAfterABomb) {
    const TemplateRef blast = Named("FrostBlast");
    // Outside the blast at first, but within its final radius of 0.75, so the hit can only come
    // from its growth.
    aircraft.SetPosition({0.7f, 0});
    EnemyBulletPool::Instance()->Pool.Spawn(blast, Vec2{});
    Run(0.5f);
    EXPECT_EQ(aircraft.hits, 1) << "it reached the aircraft as it grew";
    aircraft.SetPosition(Away);
    // The first round clears the pool one second into the blast's life, the second lets it live
    // out its two seconds. An end still pending from the first life would cut the second one
    // short, before the check at 1.95 s.
    for (const float bombedAfter : {1.0f, 0.0f}) {
        auto& explosion = EnemyBulletPool::Instance()->Pool.Spawn(blast, Vec2{}).Object().Get<BossZone12Explosion>();
        const auto& collider = explosion.Object().Get<CircleCollider>();
        EXPECT_TRUE(collider.Enabled());
        EXPECT_EQ(explosion.Radius(), 0);
        Run(0.45f);
        EXPECT_TRUE(collider.Enabled());
        Run(0.1f);
        EXPECT_FALSE(collider.Enabled());
        EXPECT_FLOAT_EQ(explosion.Radius(), 0.75f);
        if (bombedAfter > 0) {
            Run(bombedAfter - 0.55f);
            EnemyBulletPool::Instance()->DespawnAll();
            continue;
        }
        Run(1.4f);
        EXPECT_TRUE(explosion.Object().ActiveSelf());
        Run(0.1f);
        EXPECT_FALSE(explosion.Object().ActiveSelf());
    }
}
