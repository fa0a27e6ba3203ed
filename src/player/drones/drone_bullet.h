// What drones fire.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "player/weapons/bullets/bullet_move.h"

#include <optional>

class DroneBullet : public Component {
public:
    explicit DroneBullet(TemplateRef hitEffect) : HitEnemyEffect(std::move(hitEffect)) {}

    float Dam = 0;
    /// With a listener, a hit leaves it to that to end the bullet.
    Signal<> OnDie;

    void OnTriggerEnter(Collider& other) override;

private:
    TemplateRef HitEnemyEffect;
};

using DroneBulletMove = BulletMove;

class DroneBulletMoveDirect : public BulletMoveDirect {
public:
    explicit DroneBulletMoveDirect(float speed) { BulletMoveDirect::SetDirect({0, 1}, speed); }

    void SetDirect(Vec2 direct) { BulletMoveDirect::SetDirect(direct, MoveSpeed); }
};

/// Fades in where it was fired, and waits there before it flies.
class DroneBulletMoveDirectWithDelay final : public DroneBulletMoveDirect {
public:
    DroneBulletMoveDirectWithDelay(float speed, float delay) : DroneBulletMoveDirect(speed), _delayTime(delay) {}

private:
    void OnEnable() override;
    void Update() override;

    float _delayTime = 0, _startTime = 0;
    bool _isMoving = false;
};

/// Flies along its x axis, turning towards the target that was nearest when it was fired.
class DroneRocketBullet final : public DroneBulletMove {
public:
    explicit DroneRocketBullet(float speed) { MoveSpeed = speed; }

    bool IsLive = false;

    /// Keeps the target of its last flight when there is no other.
    void FindTarget();

private:
    void Wake() override;
    void OnEnable() override { SetLive(true); }
    void Update() override;
    void FollowTarget();
    void OnDie();
    void SetLive(bool live);

    Handle<SceneObject> Target;
    /// Where the target was when it was last seen alive.
    std::optional<Vec2> lastSeen;
    Handle<SpriteRenderer> Render;
    Handle<Collider> Collider2D;
    float _countTime = 0;
};
