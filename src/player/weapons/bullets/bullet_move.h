// How the aircraft's projectiles fly. They are drawn pointing up, and fly along their own axes.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"

/// Moves nothing: it returns a bullet that has left the field.
class BulletMove : public Component {
public:
    float MoveSpeed = 5;

    /// Sends the bullet the way that it points.
    virtual void Launch(float speed) { MoveSpeed = speed; }

protected:
    void Update() override;
    /// Tweens of a bullet end with its flight.
    void OnDisable() override { Tween::KillAll(Object()); }
    /// By a distance along its own axes.
    void Translate(Vec2 by) { Object().Move(Object().Right() * by.x + Object().Up() * by.y); }
};

class BulletMoveDirect : public BulletMove {
public:
    void SetDirect(Vec2 direct, float speed);
    void Launch(float speed) override { SetDirect({0, 1}, speed); }

protected:
    void Update() override;

private:
    Vec2 _moveDirect{0, 5};
};

/// Flies straight for a moment, then turns towards the nearest target.
class PlayerRocket final : public BulletMoveDirect {
public:
    bool IsLive = false;

    void Launch(float speed) override {
        _moveSpeed = speed;
        BulletMoveDirect::Launch(speed);
    }
    /// Of the homing flight.
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    /// It picks the nearest target again.
    void ResetTarget() { _target = nullptr; }
    void OnDie() { IsLive = false; }

private:
    void OnEnable() override;
    void Update() override;
    void Steer();

    float _moveSpeed = 5;
    Handle<SceneObject> _target;
    float _chaseDelay = 0;
};

/// A bat. It sways as it flies, unless it is a red one, which is carried along a path.
class HalloweenBulletMove final : public BulletMove {
public:
    void Launch(float speed) override { SetBullet(speed, false); }
    void SetBullet(float speed, bool isSummoned);
    /// Red bats play their own flight.
    void SetAni();
    Skeleton& Ani() const { return *_ani; }

private:
    void Wake() override { _ani = Object().FindInChildren<Skeleton>(); }
    void OnEnable() override;
    void Update() override;
    void SinMove();

    Handle<Skeleton> _ani;
    float speedUpDown = 0, distanceUpDown = 0;
    float period = 0, direct = 1;
    bool _isSummoned = false;
};
