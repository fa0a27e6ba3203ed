/*
 * Turns content records into ships, drones and shots, and assembles the aircraft in a battle
 * scene. A record reads itself in Fields, which fails when something its builder relies on is
 * absent. The builder then picks components by the sections or the kind that the record holds.
 * RegisterPlayerTemplates ties each builder to a prefab folder, while BuildAircraft adds its
 * objects directly, with no record.
 */
#include "player/templates.h"

#include "battle/effects/sprite_behaviours.h"
#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "player/aircraft/player_controller.h"
#include "player/aircraft/player_movement.h"
#include "player/cards/card_effect_controller.h"
#include "player/drones/drone_attack.h"
#include "player/drones/drone_bullet.h"
#include "player/drones/drone_controller.h"
#include "player/pickups/item_pool.h"
#include "player/weapons/bullets/player_bullet.h"
#include "player/weapons/halloween_weapon.h"
#include "player/weapons/laser_weapons.h"
#include "player/weapons/projectile_weapons.h"

namespace {

/// A ship has the plain weapon, unless its file has the section of another.
struct ShipRecord : WeaponSetup {
    std::optional<Player1Attack::Setup> superBeam;
    bool rockets = false;
    std::optional<Player5Attack::Setup> beams;
    std::optional<Player6Attack::Setup> staggered;
    std::optional<HalloweenPlayerAttack::Setup> bats;
    std::optional<Player8Attack::Setup> disc;

    void Fields(Archive& archive) {
        WeaponSetup::Fields(archive);
        archive("SuperBeam", superBeam)("Rockets", rockets)("Beams", beams)("Staggered", staggered);
        archive("Bats", bats)("Disc", disc);
        // Beams are the only weapon that may do without a Bullet.
        if (!Bullet && !beams)
            archive.Fail("a ship needs a Bullet or Beams");
        // The Second section is optional when patterns are read, so its absence has to be caught
        // here, where it is known that the ship throws a disc.
        if (disc && Patterns->BulletLvlByRank2Type.empty())
            archive.Fail("Disc", "its patterns need a Second");
    }
};

// Adds exactly one weapon. The first match in this order wins: a record with both SuperBeam and
// Bats gets Player1Attack, and its Bats go unused.
void BuildShip(SceneObject& ship, const ShipRecord& record) {
    if (record.superBeam)
        ship.Add<Player1Attack>(record, *record.superBeam);
    else if (record.rockets)
        ship.Add<Player4Attack>(record);
    else if (record.beams)
        ship.Add<Player5Attack>(record, *record.beams);
    else if (record.staggered)
        ship.Add<Player6Attack>(record, *record.staggered);
    else if (record.bats)
        ship.Add<HalloweenPlayerAttack>(record, *record.bats);
    else if (record.disc)
        ship.Add<Player8Attack>(record, *record.disc);
    else
        ship.Add<PlayerAttack>(record);
}

enum class DroneWeapon { Unarmed, Gun, Beam, Rockets, Strike, TwinGuns };

struct DroneRecord : DroneSetup {
    DroneWeapon weapon = DroneWeapon::Unarmed;

    void Fields(Archive& archive) {
        DroneSetup::Fields(archive);
        archive("Weapon", weapon);
        // Beam and Strike need a Beam; Gun, Rockets and TwinGuns need a Bullet; Unarmed needs
        // neither.
        const bool beamed = weapon == DroneWeapon::Beam || weapon == DroneWeapon::Strike;
        if (weapon != DroneWeapon::Unarmed && (beamed ? !Beam : !Bullet))
            archive.Fail("Weapon", "it lacks its Beam or its Bullet");
    }
};

// The numbers in the class names do not follow the order of the enum. An unarmed drone gets a
// component too, Drone4Attack.
void BuildDrone(SceneObject& drone, const DroneRecord& record) {
    switch (record.weapon) {
    case DroneWeapon::Gun:
        drone.Add<Drone1Attack>(record);
        break;
    case DroneWeapon::Beam:
        drone.Add<Drone2Attack>(record);
        break;
    case DroneWeapon::Rockets:
        drone.Add<Drone3Attack>(record);
        break;
    case DroneWeapon::Unarmed:
        drone.Add<Drone4Attack>(record);
        break;
    case DroneWeapon::Strike:
        drone.Add<Drone5Attack>(record);
        break;
    case DroneWeapon::TwinGuns:
        drone.Add<Drone6Attack>(record);
        break;
    }
}

// The order matters: Drone and whatever follows it count as drones' shots, in ShotRecord::Fields
// and in BuildShot. A new kind for ships belongs before Drone.
enum class ShotKind { Plain, Piercing, Rocket, Disc, Bat, RedBat, Drone, DelayedDrone, DroneRocket };

struct ShotRecord {
    ShotKind kind = ShotKind::Plain;
    SpriteRef picture, glow;
    float radius = 0.1f;
    /// A drone's shot has its own. A ship's gets them from its weapon.
    float speed = 10, delay = 0;
    TemplateRef hitEffect;

    void Fields(Archive& archive) {
        archive("Kind", kind)("Picture", picture)("Glow", glow)("Radius", radius);
        archive("Speed", speed)("Delay", delay)("HitEffect", hitEffect);
        // DroneBullet is handed this effect when it is built. A ship's bullet looks its effect up
        // by PlayerId instead, so it can do without one here.
        if (kind >= ShotKind::Drone && !hitEffect)
            archive.Fail("a drone's shot needs a HitEffect");
    }
};

void AddPicture(SceneObject& object, const SpriteRef& picture) {
    Depths::PlayerShot.Place(object.Add<SpriteRenderer>(picture));
}

void BuildDisc(SceneObject& shot, const ShotRecord& record) {
    AddPicture(shot.AddChild("Glow"), record.glow);
    // Child(0) is the glow only because it was added before the blade.
    shot.Child(0).Get<SpriteRenderer>().Additive = true;
    SceneObject& blade = shot.AddChild("Blade");
    AddPicture(blade, record.picture);
    // Only the blade spins. BulletMoveDirect flies along the axes of the root, so a spin there
    // would bend the flight.
    blade.Add<AutoRotate>(-720);
    shot.Add<Player8SpecialBullet>();
    shot.Add<BulletMoveDirect>();
}

// The skeleton sits on a child, so the body can be turned without turning the shot itself.
void BuildBat(SceneObject& shot, bool red) {
    SceneObject& body = shot.AddChild("Body");
    auto& bat = Depths::PlayerShot.Place(body.Add<Skeleton>("Skeletons/Shots/Bat"));
    if (red) {
        // A path turns the x axis ahead.
        body.SetLocalRotation(-90);
        bat.SetSkin("Red");
    }
    // The red bat is built with no loss per hit, so it keeps its full damage through everything it
    // pierces. Both classes can be fetched as PlayerBullet, which is how the weapon sets them up.
    red ? shot.Add<PiercingPlayerBullet>() : shot.Add<PlayerBullet>();
    shot.Add<HalloweenBulletMove>();
}

// Speed goes to whichever mover is chosen, but Delay is used by DelayedDrone alone. The rocket's
// quarter turn is applied to the picture's child and leaves the shot's own rotation as it was.
void BuildDroneShot(SceneObject& shot, const ShotRecord& record) {
    SceneObject& body = shot.AddChild("Body");
    AddPicture(body, record.picture);
    shot.Add<DroneBullet>(record.hitEffect);
    if (record.kind == ShotKind::DroneRocket) {
        body.SetLocalRotation(-90);
        shot.Add<DroneRocketBullet>(record.speed);
    } else if (record.kind == ShotKind::DelayedDrone) {
        shot.Add<DroneBulletMoveDirectWithDelay>(record.speed, record.delay);
    } else {
        shot.Add<DroneBulletMoveDirect>(record.speed);
    }
}

// Layer and collider are common to all kinds, so they come before the branches. Plain, Piercing
// and Rocket reach the end, where one choice settles what a touch does and the other how the shot
// flies: a Rocket hits like a Plain shot but homes.
void BuildShot(SceneObject& shot, const ShotRecord& record) {
    shot.Layer = BattleLayer::PlayerShot;
    shot.Add<CircleCollider>(record.radius);
    if (record.kind >= ShotKind::Drone)
        return BuildDroneShot(shot, record);
    if (record.kind == ShotKind::Disc)
        return BuildDisc(shot, record);
    if (record.kind == ShotKind::Bat || record.kind == ShotKind::RedBat)
        return BuildBat(shot, record.kind == ShotKind::RedBat);
    AddPicture(shot, record.picture);
    record.kind == ShotKind::Piercing ? shot.Add<PiercingPlayerBullet>() : shot.Add<PlayerBullet>();
    record.kind == ShotKind::Rocket ? shot.Add<PlayerRocket>() : shot.Add<BulletMoveDirect>();
}

} // namespace

// Each builder's second parameter is the record that files in its folder are read into.
void RegisterPlayerTemplates() {
    Template::RegisterFolder("Prefabs/Ships", BuildShip);
    Template::RegisterFolder("Prefabs/Drones", BuildDrone);
    Template::RegisterFolder("Prefabs/Shots", BuildShot);
}

// ItemPool offers itself as the battle's Pickups when it is attached, and here that happens before
// the aircraft exists.
void BuildAircraft(SceneObject& root) {
    root.AddChild("ItemPool").Add<ItemPool>();
    root.AddChild("CardEffects").Add<CardEffectController>();

    SceneObject& object = root.AddChild("Aircraft", {0, -10});
    auto& aircraft = object.Add<PlayerController>();
    object.Add<ItemCheckRegion>();

    SceneObject& anchor = object.AddChild("DronePosition", {-0.9f, -0.3f});
    // Nothing here adds PlayerMovement, so this relies on PlayerController having brought it. The
    // anchor then moves whenever DroneMovement is raised.
    object.Get<PlayerMovement>().DroneMovement.Add(&anchor.Add<DronePositionMovement>(),
                                                   &DronePositionMovement::MoveFollowTarget);
    SceneObject& holder = object.AddChild("Drones");
    // The drones' holder follows the anchor, which therefore has to be made first.
    holder.Add<DroneMovement>(anchor);
    aircraft.DroneController = holder.Add<DroneController>();
}
