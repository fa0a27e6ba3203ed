// The spinning balls that the pumpkin lord and the frost golem throw, and the blasts that some of them leave.
#pragma once

#include "battle/bullets/enemy_bullet.h"
#include "engine/scene/template.h"

class CircleCollider;
class SpriteRenderer;

/// Flies straight while it spins. One that blows up does so once it has gone its `AliveTime` in distance.
class BossZone12Bullet : public EnemyBulletMoveDirect {
public:
    /// Degrees a second, clockwise on the screen.
    float RotateSpeed = 0;
    bool IsAoe = false;
    /// Of its life, in units of distance still to go.
    float AliveTime = 0;
    /// A `BossZone12Explosion`.
    TemplateRef BlowEffect;

    /// For a thrower that gives one template several looks.
    void SetLook(SpriteRef look);

protected:
    void Update() override;
    /// A reused ball is a plain one until its thrower says otherwise.
    void OnDisable() override;

private:
    void CheckBlow();
};

/// A ring that grows and is deadly until it reaches its reach, and is gone two seconds after it appeared.
class BossZone12Explosion : public Component {
public:
    BossZone12Explosion(float maxRadius, float growSpeed) : _maxRadius(maxRadius), _growSpeed(growSpeed) {}

    float Radius() const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void Update() override { Grow(); }
    void Grow();
    void Show();

    float _maxRadius, _growSpeed;
    Handle<CircleCollider> _cirColl;
    /// Its picture is drawn for a radius of one, and follows the collider.
    Handle<SceneObject> view;
    float _count = 0;
};
