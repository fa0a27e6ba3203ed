/*
 * Flies enemy bullets and returns them to the pool on contact or once outside the field. A
 * direction is set first; each Update then moves by it, scaled with frame time, and has the field
 * checked, usually through the parent's Update. BulletChangeSpeed makes that check itself, since
 * its parent's Update would move it a second time.
 */
#include "battle/bullets/enemy_bullet.h"

#include "battle/game_config.h"
#include "battle/seams/aircraft.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/pools/pools.h"
#include "framework/utilities/game_define.h"

void EnemyBullet::OnTriggerEnter(Collider& other) {
    if (!Object().ActiveInHierarchy())
        return;
    if (other.Tag() == GameTag::PlayerTag)
        Aircraft::Current().HitPlayer();
    // Read again after the hit, so that a bullet hidden in the course of it is not despawned
    // twice.
    if (Object().ActiveSelf())
        Pools::Despawn(Object());
}

void EnemyBulletMove::SetDirect(Vec2 /*direction*/, bool /*isNormalize*/) {
    SetDirect(0.0f);
}

void EnemyBulletMove::SetDirect(float /*angle*/) {
    Log::Error("Havent override yet");
}

void EnemyBulletMove::DespawnOutsideField() {
    if (GameConfig::Instance().OutsideField(Position()))
        Pools::Despawn(Object());
}

// Without isNormalize the length of the direction counts as well: {0, -2} at a MoveSpeed of 5
// flies 10 units a second.
void EnemyBulletMoveDirect::SetDirect(Vec2 direction, bool isNormalize) {
    // One that was aimed from the very spot of its target would hang there for ever.
    MoveDirect = direction == Vec2{} ? Vec2{0, -1} : isNormalize ? Normalized(direction) : direction;
    if (Pointed)
        Object().SetRotation(AngleOf(MoveDirect));
}

void EnemyBulletMoveDirect::Update() {
    Object().Move(MoveDirect * (Time::Delta() * MoveSpeed));
    EnemyBulletMove::Update();
}

void EnemyBulletRotate::Update() {
    Object().Move((Object().Up() * (_speedRotate / _rotateMass) + MoveDirect) * Time::Delta());
    Object().Rotate(-_speedRotate * Time::Delta());
    EnemyBulletMoveDirect::Update();
}

void EnemyHomeMissing::OnEnable() {
    EnemyBulletMoveDirect::OnEnable();
    _timer = 0;
}

void EnemyHomeMissing::FollowPlayer() {
    // MoveSpeed becomes the length of MoveDirect, and the parent's Update multiplies by it again,
    // so 5 gives 25 units a second. When homing ends, the last direction and this speed stay.
    SetDirect(Normalized(Aircraft::Current().Position() - Position()) * MoveSpeed, false);
}

void EnemyHomeMissing::Update() {
    _timer += Time::Delta();
    if (_timer < _timerFollowPlayer)
        FollowPlayer();
    EnemyBulletMoveDirect::Update();
}

void EnemyHorizonBullet::Update() {
    // Taken from its axes and then applied in its own frame, so that the rotation counts twice.
    const Vec2 velocity = Object().Right() - Object().Up() * MoveSpeed;
    Object().Move(Rotated(velocity, Object().Rotation()) * Time::Delta());
    Object().Rotate(_speedRotate * Time::Delta());
    EnemyBulletMove::Update();
}

void BulletChangeSpeed::SetDirect(Vec2 direction, bool /*isNormalize*/) {
    EnemyBulletMoveDirect::SetDirect(direction, true);
    _currentSpeed = MoveSpeed;
    timer = 0;
}

void BulletChangeSpeed::SetSpeed(float newSpeed) {
    MoveSpeed = _currentSpeed = newSpeed;
    change = {._changeTime = 0.25f, ._changeSpeed = 0.1f, ._limit = 2, ._changeType = ChangeType::Slow};
}

void BulletChangeSpeed::OnEnable() {
    EnemyBulletMoveDirect::OnEnable();
    // Must follow the parent's OnEnable, which restores MoveSpeed; SetDirect copies that into
    // _currentSpeed and restarts the timer.
    SetDirect(MoveDirect, true);
}

void BulletChangeSpeed::Update() {
    Object().Move(MoveDirect * (Time::Delta() * _currentSpeed));
    DespawnOutsideField();
    timer += Time::Delta();
    const auto sign = float(change._changeType);
    // The sign lets one test serve both ways: slowing from 5 to 2 gives (2 - 5) * -1 = 3, so it
    // goes on. Steps are per frame, not per second, and the last may pass the limit by less than
    // one step. A frame without time changes nothing.
    if (Time::Delta() > 0 && timer > change._changeTime && (change._limit - _currentSpeed) * sign > 0)
        _currentSpeed += change._changeSpeed * sign;
}

void EnemyLaserBullet::Update() {
    EnemyBulletMoveDirect::Update();
    if (Vec2& end = _line->Points[1]; Length(end) < _distance)
        end.y += 10 * Dot(MoveDirect, MoveDirect) * Time::Delta();
}
