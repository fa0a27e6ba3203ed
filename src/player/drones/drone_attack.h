// The drones' weapons. Each drone is a child of the `DroneController`, and its place there is its row in the tables.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_effect.h"
#include "engine/scene/template.h"

/// What a drone's template states. Each weapon reads the part that it needs.
struct DroneSetup {
    SkeletonRef Drone;
    TemplateRef Bullet;
    /// How far to either side the alternating shots appear.
    float DeltaRange = 0;
    SpriteRef Beam;
    float BeamWidth = 0.2f;
    ParticleEffectRef BeamEnd;

    void Fields(Archive& archive);
};

/// By itself, the drone that only flies along.
class DroneAttack : public Component {
public:
    explicit DroneAttack(DroneSetup setup) : setup(std::move(setup)) {}

    bool IsAttacking = false;
    float FireRate = 0;
    float Damage = 0.5f;

    void SetAttackData(float fireRate, float damage);
    virtual void StartAttack();
    virtual void StopAttack() { IsAttacking = false; }
    void Hide();

protected:
    void OnAttach() override;
    void Wake() override { SetSkin(); }
    void Update() override;
    virtual void Attack() {}

    SceneObject& Shoot(Vec2 offset = {}, float rotation = 0);

    const DroneSetup setup;
    float AttackTime = 0;

private:
    void SetSkin();

    Handle<Skeleton> _droneAni;
};

/// One bullet, straight up.
class Drone1Attack : public DroneAttack {
public:
    using DroneAttack::DroneAttack;

private:
    void Attack() override { Shoot(); }
};

/// A homing rocket.
class Drone3Attack : public DroneAttack {
public:
    using DroneAttack::DroneAttack;

private:
    void Attack() override;
};

using Drone4Attack = DroneAttack;

/// One bullet, from each side in turn.
class Drone6Attack : public DroneAttack {
public:
    using DroneAttack::DroneAttack;

private:
    void Attack() override;

    float side = 1;
};

/// The two drones that draw a line to what they hurt.
class BeamDroneAttack : public DroneAttack {
public:
    using DroneAttack::DroneAttack;

    void StartAttack() override;

protected:
    void OnAttach() override;
    void OnDisable() override { ShowBeam(false); }
    void ShowBeam(bool shown);
    /// To a point, from the drone.
    void DrawBeam(Vec2 offset);

private:
    Handle<LineRenderer> _line;
    Handle<SceneObject> _effect;
};

/// A steady beam, straight up.
class Drone2Attack : public BeamDroneAttack {
public:
    using BeamDroneAttack::BeamDroneAttack;

private:
    void Update() override;
    void Attack() override { ShowBeam(true); }
};

/// A bolt to the nearest target, every so often.
class Drone5Attack : public BeamDroneAttack {
public:
    using BeamDroneAttack::BeamDroneAttack;

private:
    void Update() override;
    void Attack() override;
    Routine Strike();

    Handle<SceneObject> _target, _position;
};
