/*
 * Times and aims the shots of the drones. SetAttackData() gives the numbers and StartAttack()
 * opens fire; from there the base Update() calls Attack() whenever a shot is due. The beam drones
 * replace Update(), so StartAttack() calls their Attack() itself: it turns on a steady beam, or
 * starts a routine that strikes again and again.
 */
#include "player/drones/drone_attack.h"

#include "battle/bullet_pools.h"
#include "battle/enemies/life/damage.h"
#include "battle/layers.h"
#include "data/game_data.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/casts.h"
#include "player/drones/drone_bullet.h"
#include "player/weapons/gunnery.h"

namespace {
constexpr float BeamReach = 15;
}

void DroneSetup::Fields(Archive& archive) {
    archive("Drone", Drone)("Bullet", Bullet)("DeltaRange", DeltaRange);
    archive("Beam", Beam)("BeamWidth", BeamWidth)("BeamEnd", BeamEnd);
    // The two bools differ when just one of Beam and BeamEnd is given; both or neither will pass.
    if (!Drone || bool(Beam) != bool(BeamEnd))
        archive.Fail("a drone needs its Drone, and a Beam its BeamEnd");
}

void DroneAttack::OnAttach() {
    _droneAni = Depths::Drone.Place(Object().Add<Skeleton>(setup.Drone, "Idle_1"));
}

void DroneAttack::SetSkin() {
    // The row is found by the place among the siblings, so the drones must stay in table order.
    // Rank 3 wears Skin_Lv2.
    const int rank = GameData::Instance().CurrentAircraftData.Drones.at(Object().SiblingIndex()).Rank;
    _droneAni->SetSkin(fmt::format("Skin_Lv{}", rank - 1));
}

void DroneAttack::SetAttackData(float fireRate, float damage) {
    FireRate = fireRate;
    Damage = damage;
}

void DroneAttack::StartAttack() {
    Object().SetActive(true);
    IsAttacking = true;
}

void DroneAttack::Hide() {
    StopAttack();
    Object().SetActive(false);
}

void DroneAttack::Update() {
    if (IsAttacking && Due(AttackTime, FireRate))
        Attack();
}

SceneObject& DroneAttack::Shoot(Vec2 offset, float rotation) {
    SceneObject& bullet = DroneBulletPool::Instance()->Pool.Spawn(setup.Bullet, Position() + offset, rotation).Object();
    // A pooled bullet still carries the damage of its last flight.
    bullet.Get<DroneBullet>().Dam = Damage;
    return bullet;
}

void Drone3Attack::Attack() {
    // Only now that the rocket is where it starts from.
    Shoot({}, 90).Get<DroneRocketBullet>().FindTarget();
}

void Drone6Attack::Attack() {
    // Turned before the shot, so the first one comes from the left, at -DeltaRange.
    side = -side;
    Shoot({side * setup.DeltaRange, 0});
}

void BeamDroneAttack::OnAttach() {
    DroneAttack::OnAttach();
    _line = Depths::PlayerShot.Place(Object().Add<LineRenderer>(setup.Beam, setup.BeamWidth));
    _line->Additive = true;
    _effect = Object().AddChild("BeamEnd");
    Depths::Effect.Place(_effect->Add<ParticleSystem>(setup.BeamEnd));
    ShowBeam(false);
}

void BeamDroneAttack::StartAttack() {
    // Comes first, because the loop in Strike() runs only while IsAttacking is set.
    DroneAttack::StartAttack();
    Attack();
}

void BeamDroneAttack::ShowBeam(bool shown) {
    _line->SetEnabled(shown);
    _effect->SetActive(shown);
}

void BeamDroneAttack::DrawBeam(Vec2 offset) {
    _line->Points[1] = offset;
    _effect->SetLocalPosition(offset);
}

void Drone2Attack::Update() {
    if (!IsAttacking)
        return;
    const CastHit hit = RayCast(Position(), {0, 1}, BeamReach, BattleLayer::Targets);
    DrawBeam({0, hit ? hit.distance : BeamReach});
    // Unlike a ship's beam, this one is too weak for a boss's body.
    if (hit && Due(AttackTime, FireRate))
        Hurt(hit.collider->Object(), Damage, Through::Owner);
}

void Drone5Attack::Update() {
    DrawBeam(_position ? _position->Position() - Position() : Vec2{0, BeamReach});
}

void Drone5Attack::Attack() {
    // A second StartAttack() would otherwise leave two loops striking, and it may find a bolt
    // still drawn.
    StopAllRoutines();
    ShowBeam(false);
    StartRoutine(Strike());
}

Routine Drone5Attack::Strike() {
    while (IsAttacking) {
        co_await Seconds(FireRate);
        // With nothing found, the last target is kept, but it is hurt only if it is still active.
        if (const Target nearest = FindTarget(Position()); nearest.body) {
            _target = nearest.body;
            _position = nearest.aimPoint;
        }
        ShowBeam(true);
        // Sets the end point at once, or the bolt could first show where the last one struck.
        Update();
        if (_target && _target->ActiveInHierarchy())
            HurtWithBeam(*_target, Damage, Through::Owner);
        co_await Seconds(0.1f);
        ShowBeam(false);
    }
}
