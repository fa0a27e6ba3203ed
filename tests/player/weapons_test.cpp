/*
 * Checks the weapons of the ships and drones by what they put into the pools and what damage their
 * targets take. A test picks a ship and rank with Choose and a drone through State(), then loads a
 * battle, or changes ship or drone in flight. Fly leaves the ship's weapon firing, while
 * FlyHoldingFire silences it, so that a drone or a single shot from Shoot can be measured alone.
 * Targets have Tough health, so damage is read as health lost. Times are counted in steps of a
 * sixtieth of a second.
 */
#include "battle/effects/effect_pool.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "data/aircraft/aircraft_tables.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/utilities/game_define.h"
#include "player/drones/drone_attack.h"
#include "player/drones/drone_bullet.h"
#include "player/drones/drone_controller.h"
#include "player/flight_test.h"
#include "player/weapons/bullets/bullet_move.h"
#include "player/weapons/bullets/patterns.h"
#include "player/weapons/bullets/player_bullet.h"
#include "player/weapons/laser_weapons.h"

#include <set>

namespace {

using testing::IsEmpty;

// The values serve as indexes into the player's ships, and the last one is their number, so the
// order must stay that of the data.
enum Ship { Falcon, Manta, Trident, Bastion, Prism, Seraph, Lantern, Tempest, ShipCount };
// Indexes of the drones, kept in the order of the data as well. DroneCount is also used as an
// index that no drone has.
enum Drone { Gun, Ray, Rockets, Unarmed, Strike, TwinGuns, DroneCount };

class Weapons : public FlightTest {
protected:
    // Sets the ship for the next battle together with its rank. Calling it twice prepares two
    // ranks, and the last call decides which ship starts.
    static void Choose(int ship, int rank) {
        State().ShipIndex = ship;
        Aircraft().Ships.at(ship).Rank = rank;
    }

    /// What a row of enemies across the field takes in that time.
    float DamageIn(float seconds) {
        std::vector<EnemyBase*> row;
        // Eleven enemies half a unit apart, so that narrow and wide patterns both find something
        // to hit.
        for (float x = -2.5f; x <= 2.5f; x += 0.5f)
            row.push_back(&PlaceEnemy({x, -1}));
        Run(seconds);
        float total = 0;
        for (const EnemyBase* enemy : row)
            total += DamageTo(*enemy);
        // Cleared so that the next measurement starts with a fresh row and not behind the old one.
        EnemyPool::Instance()->DespawnAll();
        return total;
    }

    /// One of our shots, flying up.
    static PlayerBullet& Shoot(const std::string& name, Vec2 from, float damage) {
        auto& shot = BulletPool::Instance()->Pool.Spawn(Assets::Get<Template>("Prefabs/Shots/" + name), from, 0.0f);
        shot.Get<PlayerBullet>().InitBullet(damage, 0);
        shot.Get<BulletMove>().Launch(10);
        return shot.Get<PlayerBullet>();
    }

    /// Something to hit that has nothing but its tag.
    static SceneObject& PlaceBare(std::string_view tag, Vec2 position) {
        SceneObject& object = Scene::Root().AddChild("Bare", position);
        object.Tag = tag;
        // Makes it count as a target for our shots, although it has no EnemyBase and no children.
        object.Layer = BattleLayer::Hostile;
        object.Add<CircleCollider>(1.0f);
        return object;
    }

    static std::vector<Beam*> Beams() { return Plane().Object().FindAllInChildren<Beam>(SceneObject::Among::Active); }
    static DroneAttack* Escort() { return Plane().DroneController->GetCurrentDroneAttack(); }
};

TEST_F(Weapons, EveryShipHurtsMoreWithItsRankItsBulletLevelAndSuperMode) {
    for (int ship = 0; ship < ShipCount; ++ship) {
        float atLowerRank = 0;
        for (const int rank : {1, 5}) {
            SCOPED_TRACE(fmt::format("ship {} at rank {}", ship, rank));
            Choose(ship, rank);
            Fly();
            EXPECT_EQ(Plane().CurPlayer->ShipAni().Skin(), fmt::format("Skin_Lv{}", rank - 1));
            const float first = DamageIn(4);
            Plane().SetPlayerBulletLevel(10);
            const float tenth = DamageIn(4);
            // Back to the first level before super mode starts, so that the gain can't come from
            // level 10.
            Plane().SetPlayerBulletLevel(1);
            Plane().SetSuper();
            const float super = DamageIn(4);
            // Compares with the lower rank and stores the new value in one go. For rank 1 the
            // comparison is with 0, so it only asks for some damage.
            EXPECT_GT(first, std::exchange(atLowerRank, first));
            EXPECT_GT(tenth, 2 * first);
            EXPECT_GT(super, tenth);
        }
    }
}

TEST_F(Weapons, ThePatternsKeepWhatTheEvolutionsPromise) {
    const auto all = Assets::LoadAll<BulletLevelsPosition2TypeData>("Patterns");
    ASSERT_EQ(std::ssize(all), ShipCount);
    for (const auto& patterns : all) {
        const auto& ranks = patterns->BulletLvlByRank;
        ASSERT_EQ(std::ssize(ranks), AircraftRankCount);
        for (int index = 0; index < AircraftRankCount; ++index) {
            EXPECT_EQ(ranks[index].LvlPosInfors.size(), 11u);
            // The index is the rank less one: new bullets come from rank 3, a new super mode from
            // rank 4, and only rank 5 has more super time than rank 1.
            EXPECT_EQ(ranks[index].IsChangeBulletStyle, index >= 2);
            EXPECT_EQ(ranks[index].IsChangeSuper, index >= 3);
            EXPECT_EQ(ranks[index].SuperTime > ranks[0].SuperTime, index == 4);
        }
    }
}

TEST_F(Weapons, TheEvolutionsThatPromiseNewBulletsOrANewSuperModeShowThem) {
    // The pictures and the bats' skins that are in the air, and how many shots and beams.
    const auto look = [this](int ship, int rank, bool super) {
        Choose(ship, rank);
        Fly();
        Plane().SetPlayerBulletLevel(10);
        if (super)
            Plane().SetSuper();
        Run(2);
        // Holds addresses, which are only compared. Pictures and skins are shared by the shots
        // that use them, so the same look gives the same set in another battle.
        std::set<const void*> pictures;
        for (const PoolBehaviour* shot : Spawned<BulletPool>()) {
            if (const auto* bat = shot->Object().FindInChildren<Skeleton>())
                pictures.insert(bat->Skin().data());
            else
                pictures.insert(shot->Object().FindInChildren<SpriteRenderer>()->Picture.get());
        }
        // The number of shots counts only in super mode. Otherwise it is 0, so that a mere
        // difference in number doesn't pass for new bullets.
        return std::tuple(pictures, Beams().size(), super ? Spawned<BulletPool>().size() : 0);
    };
    for (int ship = 0; ship < ShipCount; ++ship) {
        // Ranks 1 and 2 must look alike, rank 3 must change the ordinary fire, and rank 4 must
        // change super mode.
        EXPECT_EQ(look(ship, 1, false), look(ship, 2, false)) << "ship " << ship;
        EXPECT_NE(look(ship, 2, false), look(ship, 3, false)) << "ship " << ship;
        EXPECT_NE(look(ship, 3, true), look(ship, 4, true)) << "ship " << ship;
    }
}

TEST_F(Weapons, TheTutorialLendsTheLastRankAndNoDrone) {
    TutorialState::InTutorialLvl = true;
    State().DroneIndex = Gun;
    Fly();
    Plane().SetSuper();
    // The skin's number is one less than the rank, so this is rank 5, although the test never sets
    // one.
    EXPECT_EQ(Plane().CurPlayer->ShipAni().Skin(), "Skin_Lv4");
    EXPECT_EQ(Beams().size(), 1u);
    // A drone was chosen above, and the tutorial still gives none.
    EXPECT_EQ(Escort(), nullptr);
}

TEST_F(Weapons, SuperModeRunsOutAndASecondPickupStartsItsTimeButNotItsEffectOver) {
    Choose(Falcon, 4);
    Fly();
    const float first = Plane().CurPlayer->GetSuperTime();
    Plane().SetSuper();
    // Leaves one second of the first super mode, so that a restart of its time can be told from a
    // mere continuation.
    Run(first - 1);
    // The next rank's super mode lasts longer.
    Aircraft().Ships.at(Falcon).Rank = 5;
    const float seconds = Plane().CurPlayer->GetSuperTime();
    ASSERT_GT(seconds, first);
    Plane().SetSuper();
    const SceneObject& effect = *Plane().CurPlayer->Object().FindChild("EfxMaxPow");
    for (const ParticleSystem* played : effect.FindAllInChildren<ParticleSystem>())
        EXPECT_TRUE(played->Duration == first || played->StartLifetime() == first - 1);
    // Just short of the full new time the beam is still there, and a tenth of a second past it
    // everything has ended. Without a restart it would have ended long before.
    Run(seconds - 0.1f);
    EXPECT_EQ(Beams().size(), 1u);
    Run(0.2f);
    EXPECT_FALSE(Plane().IsSuper);
    EXPECT_THAT(Beams(), IsEmpty());
}

TEST_F(Weapons, AWeaponWithoutPatternsHasFiftySecondsOfSuperMode) {
    Fly();
    // The null pointer stands where a ship's patterns would be, so the weapon can't read its super
    // time from them.
    const WeaponSetup setup{Assets::Get<SkeletonData>("Skeletons/Ships/Ship1"), {}, nullptr, {}};
    PlayerAttack& weapon = Scene::Root().AddChild("Ships").AddChild("Bare").Add<PlayerAttack>(setup);
    EXPECT_EQ(weapon.GetSuperTime(), 50);
}

TEST_F(Weapons, AChangeOfShipEndsTheOldSuperBeamAndStartsTheNewSuperModeOnTheTimeLeft) {
    // The first call is only there for the rank that Prism will have after the change; the battle
    // starts with Falcon.
    Choose(Prism, 5);
    Choose(Falcon, 5);
    Fly();
    Plane().SetSuper();
    const float seconds = Plane().CurPlayer->GetSuperTime();
    // Leaves two seconds of super mode for the changes of ship that follow.
    Run(seconds - 2);
    Plane().ChangePlayer(Prism);
    EXPECT_EQ(Beams().size(), 5u);
    // Back on a ship whose super mode fires a beam: the beam that hurts is drawn.
    Plane().ChangePlayer(Falcon);
    EXPECT_EQ(Beams().size(), 1u);
    const EnemyBase& enemy = PlaceEnemy({0, -1});
    Run(0.5f);
    // The beam must still work after the ship has been left and taken again, and there must be
    // only one, not an old one beside a new one.
    EXPECT_GT(DamageTo(enemy), 0);
    EXPECT_EQ(Beams().size(), 1u);
    EnemyPool::Instance()->DespawnAll();
    Plane().ChangePlayer(Prism);
    // The changes don't start the time again.
    Run(1.6f);
    // Of the two seconds left, 0.5 and then 1.6 have passed, which is just too many. A restart at
    // any change would have kept super mode going.
    EXPECT_FALSE(Plane().IsSuper);
    // Prism has two beams outside super mode too, while Falcon has none, so the count tells which
    // kind is left.
    EXPECT_EQ(Beams().size(), 2u);
    Plane().ChangePlayer(Falcon);
    EXPECT_THAT(Beams(), IsEmpty());
}

TEST_F(Weapons, ABeamEndsAtTheFirstTargetAndMakesNoSparksDuringAPause) {
    for (const int ship : {Falcon, Prism}) {
        // Falcon needs super mode for a beam, and Prism has one from its first rank, so both kinds
        // are covered.
        Choose(ship, ship == Falcon ? 5 : 1);
        Fly();
        Plane().SetSuper();
        Step();
        const Beam& beam = *Beams().at(0);
        // With nothing in the way the beam has its full length of 15.
        EXPECT_EQ(beam.Length(), 15);
        const EnemyBase &near = PlaceEnemy({0, -1}), &far = PlaceEnemy({0, 0});
        Run(0.3f);
        // The beam's top is at the lower side of the nearer enemy, 0.3 below its centre at -1, so
        // the farther one behind it stays unhurt.
        EXPECT_NEAR(beam.Position().y + beam.Length(), -1.3f, 0.05f);
        EXPECT_GT(DamageTo(near), 0);
        EXPECT_EQ(DamageTo(far), 0);

        Time::SetScale(0);
        // Two steps let the pause take hold before the effects are counted. During the second that
        // follows the number must not grow.
        Step(2);
        const auto effects = Spawned<EffectPool>().size();
        Run(1);
        EXPECT_EQ(Spawned<EffectPool>().size(), effects);
        Time::SetScale(1);
    }
}

TEST_F(Weapons, EachBeamHurtsOnItsOwnTimerAndAWideSetSweepsAlongItsAngles) {
    const auto hurtIn = [this](Vec2 at) {
        const EnemyBase& enemy = PlaceEnemy(at);
        Run(3);
        const float damage = DamageTo(enemy);
        EnemyPool::Instance()->DespawnAll();
        return damage;
    };
    // The evolved pair of beams, both on an enemy in the middle, and one on an enemy to the right.
    Choose(Prism, 3);
    Fly();
    const float both = hurtIn({0, 0}), one = hurtIn({0.5f, 0});
    EXPECT_GT(one, 0);
    // The enemy in the middle takes both beams, so it must lose twice as much. A tenth is allowed
    // because the two timers needn't strike equally often within three seconds.
    EXPECT_NEAR(both, 2 * one, 0.1f * one);

    // The outermost of five super beams leans right, and reaches what no straight beam could.
    Choose(Prism, 5);
    Fly();
    Plane().SetSuper();
    // The aircraft is at (0, -4), so this enemy is 6 units up and 1.6 to the right, about 15
    // degrees off straight ahead.
    EXPECT_GT(hurtIn({1.6f, 2}), 0);
}

TEST_F(Weapons, ABulletStopsAtItsFirstTargetAndTheDiscCutsOnEverWeaker) {
    // The disc keeps nine tenths of its damage after each target: 100, 90, then 81. The ordinary
    // bullet is spent on the first.
    const std::pair<const char*, std::array<float, 3>> cases[] = {{"Falcon", {100, 0, 0}}, {"Disc", {100, 90, 81}}};
    for (const auto& [shot, expected] : cases) {
        FlyHoldingFire();
        const std::array column{&PlaceEnemy({2, 0}), &PlaceEnemy({2, 1}), &PlaceEnemy({2, 2})};
        Shoot(shot, {2, -3}, 100);
        Run(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(DamageTo(*column[i]), expected[i], 0.01f) << shot;
        // A second at 10 units takes the disc from y = -3 to 7, past the field, so both shots must
        // be back in their pool.
        EXPECT_THAT(Spawned<BulletPool>(), IsEmpty());
    }
}

TEST_F(Weapons, ABulletFliesTheWayItIsTurnedUntilItLeavesTheField) {
    FlyHoldingFire();
    const float edge = GameConfig::Instance().BulletMoveRangX, step = 10.0f / 60;
    // A positive turn is to the left, which is why 30 degrees goes with a negative x.
    for (const auto& [turn, across] : {std::pair{30.0f, -1.0f}, {-30.0f, 1.0f}}) {
        auto& shot =
            BulletPool::Instance()->Pool.Spawn(Assets::Get<Template>("Prefabs/Shots/Falcon"), Vec2{0, -2}, turn);
        shot.Get<BulletMove>().Launch(10);
        Run(0.5f);
        // Half a second at speed 10 is 5 units: at 30 degrees that is 2.5 to the side and about
        // 4.33 up, from y = -2.
        EXPECT_LT(Distance(shot.Position(), {2.5f * across, -2 + 5 * std::sqrt(3.0f) / 2}), 0.05f) << turn;
        Vec2 last = shot.Position();
        while (shot.Object().ActiveSelf()) {
            // Keeps the position from before each step, so that at the end it is the last one the
            // bullet had inside the field.
            last = shot.Position();
            Step();
        }
        EXPECT_LE(std::abs(last.x), edge) << turn;
        // The last position may lie at most one step, about 0.17, short of the edge, so the bullet
        // wasn't removed early.
        EXPECT_GT(std::abs(last.x), edge - step) << turn;
    }
}

TEST_F(Weapons, TheStaggeredVolleyFiresOneThenOneMoreThenTheRestATenthOfASecondApart) {
    const auto patterns = Assets::Get<BulletLevelsPosition2TypeData>("Patterns/Seraph");
    Choose(Seraph, 1);
    for (const int level : {1, 10}) {
        SCOPED_TRACE(fmt::format("level {}", level));
        FlyHoldingFire();
        // Gives a volley that was already under way time to finish, so that its late bullets don't
        // join the count.
        Run(1);
        BulletPool::Instance()->DespawnAll();
        Plane().SetPlayerBulletLevel(level);
        const auto bullets = patterns->BulletLvlByRank[0].LvlPosInfors[level - 1].Infors.size();
        // With fewer than three bullets the counts 1, 2 and all wouldn't show three separate
        // stages.
        ASSERT_GE(bullets, 3u);

        Plane().CurPlayer->StartAttack();
        Step();
        // Stopped after one step, so just one volley begins. The counts below show that its later
        // bullets come all the same.
        Plane().CurPlayer->StopAttack();
        std::vector<std::size_t> flying;
        // The waits add up to 0, 0.1, 0.2 and 0.4 seconds. The last one checks that nothing more
        // follows.
        for (const float wait : {0.0f, 0.1f, 0.1f, 0.2f}) {
            Run(wait);
            flying.push_back(Spawned<BulletPool>().size());
        }
        EXPECT_THAT(flying, testing::ElementsAre(1, 2, bullets, bullets));
    }
}

TEST_F(Weapons, TheDiscTakesItsOtherColourFromTheFourthRank) {
    const auto tint = [this](int rank) {
        Choose(Tempest, rank);
        Fly();
        Run(1.5f);
        for (const PoolBehaviour* shot : Spawned<BulletPool>())
            if (shot->Object().Find<Player8SpecialBullet>())
                return shot->Object().FindChild("Blade")->Get<SpriteRenderer>().Tint;
        // The lambda returns a value, so it can't use a fatal assertion. It notes the failure and
        // returns an empty colour.
        ADD_FAILURE() << "no disc at rank " << rank;
        return Color{};
    };
    const Color first = tint(1);
    for (const int rank : {2, 3})
        EXPECT_EQ(tint(rank), first) << rank;
    const Color changed = tint(4);
    EXPECT_NE(changed, first);
    EXPECT_EQ(tint(5), changed);
}

TEST_F(Weapons, ABossShieldStopsEvenTheDisc) {
    FlyHoldingFire();
    const EnemyBase &shield = PlaceEnemy({2, 0}), &behind = PlaceEnemy({2, 2});
    // The tag goes on the view object, which is where it marks this enemy as a shield.
    shield.ViewObj->Tag = GameTag::Shield;
    Shoot("Disc", {2, -3}, 100);
    Run(1);
    EXPECT_EQ(DamageTo(shield), 100);
    // Without the shield the disc would have gone on and taken 90 from the second enemy.
    EXPECT_EQ(DamageTo(behind), 0);
}

TEST_F(Weapons, AReusedBulletGoesBackToItsTemplatesPicture) {
    FlyHoldingFire();
    PlayerBullet& bullet = Shoot("Falcon", {}, 1);
    const SpriteRef own = bullet.Render->Picture;
    // Gives the bullet another picture for this one flight, which must not last into the next.
    bullet.InitBullet(1, 0, Assets::Get<Sprite>("battle/shots/falcon/super"));
    BulletPool::Instance()->DespawnAll();
    // The check below means something only if the pool has returned the very same object.
    ASSERT_EQ(&Shoot("Falcon", {}, 1), &bullet);
    EXPECT_EQ(bullet.Render->Picture, own);
}

TEST_F(Weapons, ARocketFliesStraightThenTurnsAtALimitedRate) {
    FlyHoldingFire();
    PlaceEnemy({3, -2});
    const SceneObject& rocket = Shoot("Bastion", {-2, -4}, 1).Object();
    Step(11);
    // For the first 11 steps the rocket goes straight up, although its target is far to the right.
    EXPECT_EQ(rocket.Rotation(), 0);
    Step(16);
    // The target is much farther round than 20 degrees, so the small angle shows the limited rate.
    // Negative is to the right.
    EXPECT_NEAR(rocket.Rotation(), -20, 1.5f);
}

TEST_F(Weapons, RedBatsFlyOnlyInSuperModeAndNeverInTheHalloweenMode) {
    const auto redBats = [] {
        return std::ranges::count_if(Spawned<BulletPool>(), [](const PoolBehaviour* shot) {
            return shot->Object().Find<PiercingPlayerBullet>();
        });
    };
    Choose(Lantern, 5);
    Fly();
    Plane().SetSuper();
    Run(6.9f);
    EXPECT_EQ(redBats(), 4);
    Run(6);
    EXPECT_EQ(redBats(), 0);

    State().ModePlay = ModePlay::Halloween;
    Enter();
    Plane().SetSuper();
    EXPECT_EQ(redBats(), 0);
    // The ship still has rank 5, but the Halloween mode shows the skin of the first rank.
    EXPECT_EQ(Plane().CurPlayer->ShipAni().Skin(), "Skin_Lv0");
}

TEST_F(Weapons, EveryDroneButTheFourthHurtsAndGoesOnAfterARevival) {
    for (int drone = 0; drone < DroneCount; ++drone) {
        SCOPED_TRACE(fmt::format("drone {}", drone));
        State().DroneIndex = drone;
        FlyHoldingFire();
        // The ship is silent, so all damage is the drone's. The comparison also demands that the
        // unarmed drone does none.
        EXPECT_EQ(DamageIn(4) > 0, drone != Unarmed);

        Plane().HitPlayer();
        Plane().RevivePlayer();
        Run(2);
        // The revived ship fires again, so it is stopped and its shots removed before the drone is
        // measured a second time.
        Plane().CurPlayer->StopAttack();
        BulletPool::Instance()->DespawnAll();
        EXPECT_EQ(DamageIn(4) > 0, drone != Unarmed);
    }
}

TEST_F(Weapons, ADroneTakesItsStrengthFromItsLevel) {
    const DroneUpgradeData row = DronesUpgradeData::Instance()->Drones[Gun];
    Fly();
    // Level 0 uses the drone's base damage, level 7 the entry at index 6, and a level past the end
    // of the table the last entry.
    for (const auto& [level, damage] :
         {std::pair{0, row.BulletDame}, {7, row.Levels[6].Dam}, {999, row.Levels.back().Dam}}) {
        Aircraft().Drones[Gun].Level = level;
        GameEvent::ChangeDrone(Gun);
        EXPECT_EQ(Escort()->Damage, damage);
    }
    const DroneAttack& last = *Escort();
    // No drone has this index, so the old one must be put away and none take its place.
    GameEvent::ChangeDrone(DroneCount);
    EXPECT_EQ(Escort(), nullptr);
    EXPECT_FALSE(last.Object().ActiveSelf());
}

TEST_F(Weapons, ADroneFiresAtOnceThenAtItsRateAndTheTwinGunsTakeTurns) {
    FlyHoldingFire();
    GameEvent::ChangeDrone(TwinGuns);
    const DroneAttack& drone = *Escort();
    // Measured from the drone, so that its own place beside the aircraft doesn't matter.
    const auto offsets = [&drone] {
        std::vector<float> all;
        for (const PoolBehaviour* shot : Spawned<DroneBulletPool>())
            all.push_back(shot->Position().x - drone.Position().x);
        return all;
    };
    Step();
    ASSERT_EQ(offsets().size(), 1u) << "on its first frame";
    EXPECT_NEAR(offsets()[0], -0.11f, 0.01f);
    int frames = 0;
    // Counts the steps from the first shot to the second, and gives up after 600, or ten seconds.
    while (offsets().size() < 2 && frames < 600) {
        Step();
        ++frames;
    }
    // The pause between shots may miss the drone's rate by one frame, as shots come only on whole
    // steps.
    EXPECT_NEAR(float(frames) / 60, drone.FireRate, 1.0f / 60);
    EXPECT_NEAR(offsets()[1], 0.11f, 0.01f);
}

TEST_F(Weapons, ADroneRocketLingersUnseenAFifthOfASecondAfterItsHit) {
    State().DroneIndex = Rockets;
    FlyHoldingFire();
    // Placed straight above the drone, where the rocket is sure to meet it.
    const EnemyBase& target = PlaceEnemy({Escort()->Position().x, 1});
    for (int step = 0; step < 300 && DamageTo(target) == 0; ++step)
        Step();
    const PoolBehaviour* hit = nullptr;
    // A rocket that has hit is no longer live but still in the pool, which tells it from those
    // still flying.
    for (const PoolBehaviour* shot : Spawned<DroneBulletPool>())
        if (!shot->Get<DroneRocketBullet>().IsLive)
            hit = shot;
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->Object().FindInChildren<SpriteRenderer>()->Enabled());
    const Vec2 where = hit->Position();
    Run(0.15f);
    EXPECT_TRUE(hit->Object().ActiveSelf());
    // After 0.15 seconds it still exists, unmoved, and at 0.25 it must be gone.
    EXPECT_THAT(hit->Position(), Near(where.x, where.y));
    Run(0.1f);
    EXPECT_FALSE(hit->Object().ActiveSelf());
}

TEST_F(Weapons, ADroneRocketWhoseTargetDiesFliesOnToWhereItWasAndNotAfterWhatItsObjectBecomes) {
    FlyHoldingFire();
    EnemyBase& target = PlaceEnemy({-2, 3});
    const SceneObject& rocket =
        DroneBulletPool::Instance()->Pool.Spawn(Assets::Get<Template>("Prefabs/Shots/Hornet"), {0, -2}, 90.0f).Object();
    rocket.Get<DroneRocketBullet>().FindTarget();
    Step(3);
    // Twice its full health, so that one blow kills it while the rocket is on its way.
    target.TakeDamage(2 * Tough, false);
    Step();
    ASSERT_FALSE(target.Object().ActiveSelf());
    // The pool brings the same object back as an enemy on the other side.
    ASSERT_EQ(&PlaceEnemy({3, 3}), &target);
    Step(20);
    // Seen from the rocket's start, where 90 is straight up, the old place lies at about 112
    // degrees and the new enemy at about 59. Following the reused object would turn it the other
    // way.
    EXPECT_GT(rocket.Rotation(), 95) << "still turning left, towards where its target died";
}

TEST_F(Weapons, ADelayedDroneBulletFadesInAndWaitsEvenOutsideTheField) {
    FlyHoldingFire();
    const TemplateRef delayed = Template::Make("Delayed", [](SceneObject& shot) {
        shot.Add<SpriteRenderer>();
        shot.Add<DroneBulletMoveDirectWithDelay>(10.0f, 0.5f);
    });
    // Starts below the field, where an ordinary bullet would be removed at once.
    const SceneObject& shot = DroneBulletPool::Instance()->Pool.Spawn(delayed, Vec2{0, -6.1f}).Object();
    Run(0.4f);
    EXPECT_THAT(shot.Position(), Near(0, -6.1f));
    // After 0.4 seconds it is 0.4 opaque, so the fading goes on past the delay of 0.5 seconds.
    EXPECT_NEAR(shot.Get<SpriteRenderer>().Tint.a, 0.4f, 0.02f);
    Run(0.6f);
    // Half of the second was spent waiting. The other half at speed 10 is 5 units, from -6.1 to
    // -1.1.
    EXPECT_NEAR(shot.Position().y, -1.1f, 0.2f);
}

TEST_F(Weapons, TheDroneSwingsOutAgainstTheAircraftsMotionOnALeash) {
    State().DroneIndex = Unarmed;
    Fly();
    Press({0, 0});
    Drag({-1.5f, 0});
    Run(0.3f);
    const Vec2 offset = Escort()->Position() - Plane().Position();
    // The aircraft went left, so the drone must hang to its right, and no farther off than the
    // leash of 1.28.
    EXPECT_GT(offset.x, 1);
    EXPECT_NEAR(Distance(offset, {}), 1.28f, 0.01f);
}

TEST_F(Weapons, ABossesBodyStopsBulletsAndTheDronesRayUnhurt) {
    State().DroneIndex = Ray;
    Fly();
    // The circle has a radius of 1 and reaches from -1.4 to 0.6, which covers the aircraft's line
    // of fire.
    auto& boss = PlaceBare(GameTag::BossTag, {-0.4f, 0}).Add<EnemyBase>();
    boss.CurHp = boss.Hp = Tough;
    const EnemyBase& behind = PlaceEnemy({0, 4});
    // Shots fired before the boss was placed might already be past it and hurt the enemy behind.
    BulletPool::Instance()->DespawnAll();
    Run(2);
    EXPECT_EQ(DamageTo(boss), 0);
    EXPECT_EQ(DamageTo(behind), 0);
}

// An exception would be logged, and so fail the test.
TEST_F(Weapons, ATargetThatLacksItsComponentsOrChildrenIsHitHarmlessly) {
    const TemplateRef hollow = Template::Make("Hollow", [](SceneObject&) {});
    for (const auto& [ship, drone] : {std::pair{Bastion, Strike}, {Tempest, Rockets}, {Prism, Ray}}) {
        Choose(ship, 1);
        State().DroneIndex = drone;
        Fly();
        // This one is in the enemies' pool and tagged as a boss, but has neither a collider nor an
        // EnemyBase. It stays there until the bomb is thrown.
        EnemyPool::Instance()->Pool.Spawn(hollow, Vec2{0, -1}).Object().Tag = GameTag::BossTag;
        for (const auto tag : {GameTag::EnemyTag, GameTag::Rock, GameTag::GiftBoxTag, GameTag::Shield}) {
            SceneObject& bare = PlaceBare(tag, {-0.4f, -1});
            Run(1.5f);
            // Removed at once, so that it doesn't shield the next target from the shots.
            bare.DestroyImmediate();
        }
        Player().AddItem(3, 1);
        Plane().ThrowBomb();
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

} // namespace
