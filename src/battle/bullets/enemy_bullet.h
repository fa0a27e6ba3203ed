// The bullets of enemies and bosses: what they do on contact, and the ways in which they fly.
#pragma once

#include "engine/effects/line_renderer.h"

/// Kills the aircraft, and is gone on any contact.
class EnemyBullet : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Moves nothing: it returns a bullet that has left the field.
class EnemyBulletMove : public Component {
public:
    /// Back to its template's value whenever it is reused.
    float MoveSpeed = 5;

    virtual void SetDirect(Vec2 direction, bool isNormalize);
    virtual void SetDirect(float angle);
    virtual void SetSpeed(float newSpeed) { MoveSpeed = newSpeed; }
    void ResetMoveSpeed() { MoveSpeed = _baseSpeed; }

protected:
    void Wake() override { _baseSpeed = MoveSpeed; }
    void OnEnable() override { ResetMoveSpeed(); }
    void Update() override { DespawnOutsideField(); }
    /// Every kind of flight ends once it has left the field.
    void DespawnOutsideField();

private:
    float _baseSpeed = 0;
};

class EnemyBulletMoveDirect : public EnemyBulletMove {
public:
    Vec2 MoveDirect{0, 1};
    /// Its picture has a nose, which is kept pointing the way that it flies.
    bool Pointed = false;

    void SetDirect(Vec2 direction, bool isNormalize) override;
    void SetDirect(float angle) override { SetDirect(DirectionOf(angle), false); }

protected:
    void Update() override;
};

/// Runs in circles as it goes, and goes one unit a second faster than its speed.
class EnemyBulletRotate : public EnemyBulletMoveDirect {
public:
    /// The circles have a radius of 180 / (π × `rotateMass`).
    explicit EnemyBulletRotate(float speedRotate, float rotateMass = 3)
        : _speedRotate(speedRotate), _rotateMass(rotateMass) {}

private:
    void Update() override;

    float _speedRotate, _rotateMass;
};

/// Heads for the aircraft at first, at the square of its speed.
class EnemyHomeMissing : public EnemyBulletMoveDirect {
public:
    explicit EnemyHomeMissing(float secondsOfHoming) : _timerFollowPlayer(secondsOfHoming) {}

    void FollowPlayer();

private:
    void OnEnable() override;
    void Update() override;

    float _timerFollowPlayer;
    float _timer = 0;
};

/// Turns as it flies, and so curves away.
class EnemyHorizonBullet : public EnemyBulletMove {
public:
    explicit EnemyHorizonBullet(float speedRotate = 30) : _speedRotate(speedRotate) {}

    void SetDirect(Vec2 direction, bool /*isNormalize*/) override { SetDirect(AngleOf(direction) - 90); }
    void SetDirect(float angle) override { Object().SetRotation(angle); }

private:
    void Update() override;

    float _speedRotate;
};

/// After a while its speed changes a little with every step, up or down to a limit.
class BulletChangeSpeed : public EnemyBulletMoveDirect {
public:
    enum class ChangeType { Slow = -1, Fast = 1 };

    struct Change {
        /// After `_changeTime`, the speed moves by `_changeSpeed` a step towards `_limit`.
        float _changeTime = 0, _changeSpeed = 0, _limit = 0;
        ChangeType _changeType = ChangeType::Slow;
    };

    explicit BulletChangeSpeed(Change change) : change(change) { MoveDirect = {0, -1}; }

    using EnemyBulletMoveDirect::SetDirect;
    /// Starts the change over, from `MoveSpeed`.
    void SetDirect(Vec2 direction, bool isNormalize) override;
    /// From a quarter of a second on, it then slows to 2.
    void SetSpeed(float newSpeed) override;

private:
    void OnEnable() override;
    void Update() override;

    Change change;
    float _currentSpeed = 0, timer = 0;
};

/// Draws a line out behind it. Only the bullet itself kills.
class EnemyLaserBullet : public EnemyBulletMoveDirect {
public:
    EnemyLaserBullet(LineRenderer& line, float distance) : _line(line), _distance(distance) {}

private:
    /// Unlike the others, it keeps the speed of its last flight.
    void OnEnable() override { _line->Points[1] = {}; }
    void Update() override;

    Handle<LineRenderer> _line;
    float _distance;
};

/// Makes the files of Prefabs/Bullets/ load as templates.
void RegisterBulletTemplates();
