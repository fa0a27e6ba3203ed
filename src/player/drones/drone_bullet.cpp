/*
 * Moves the drones' bullets and ends them on a hit. DroneBullet hurts what it touches and then
 * either despawns or raises OnDie, which the rocket listens to so that it can go dark and linger
 * before it returns to the pool. Bullets are reused, so the delayed bullet and the rocket reset
 * themselves in OnEnable().
 */
#include "player/drones/drone_bullet.h"

#include "battle/effects/effect_pool.h"
#include "battle/enemies/life/damage.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "player/weapons/gunnery.h"

void DroneBullet::OnTriggerEnter(Collider& other) {
    Hurt(other.Object(), Dam, Through::Owner);
    EffectPool::Instance()->Pool.Spawn(HitEnemyEffect, Position());
    // A bullet that meets two colliders at once can get here twice, but must go back to the pool
    // only once.
    if (!OnDie.Empty())
        OnDie.Raise();
    else if (Object().ActiveSelf())
        Pools::Despawn(Object());
}

void DroneBulletMoveDirectWithDelay::OnEnable() {
    _isMoving = false;
    _startTime = Time::Now();
    Color& tint = Object().FindInChildren<SpriteRenderer>()->Tint;
    tint.a = 0;
    // The fade takes 1 second whatever the delay: after a delay of 0.5 the bullet sets off half
    // visible.
    Tween::To(Object(), tint.a, 1, 1).Ease(Ease::Linear);
}

void DroneBulletMoveDirectWithDelay::Update() {
    if (_isMoving)
        DroneBulletMoveDirect::Update();
    else
        _isMoving = Time::Now() - _startTime >= _delayTime;
}

void DroneRocketBullet::Wake() {
    Render = Object().FindInChildren<SpriteRenderer>();
    Collider2D = Object().Get<Collider>();
    Object().Get<DroneBullet>().OnDie.Add(this, &DroneRocketBullet::OnDie);
}

void DroneRocketBullet::FindTarget() {
    if (SceneObject* nearest = FindAimPoint(Position())) {
        Target = nearest;
        lastSeen = nearest->Position();
    }
}

// A pooled target that has gone is let go at once, so that the rocket does not follow its object into the next enemy
// that it becomes: the rocket turns on towards where the target was last seen.
void DroneRocketBullet::FollowTarget() {
    if (Target && Target->ActiveInHierarchy())
        lastSeen = Target->Position();
    else
        Target = {};
}

void DroneRocketBullet::Update() {
    constexpr float DegreesPerSecond = 90, Linger = 0.2f;
    if (!IsLive) {
        _countTime += Time::Delta();
        if (_countTime >= Linger)
            Pools::Despawn(Object());
        return;
    }
    FollowTarget();
    // A rocket that has never had a target flies straight on. At 60 frames a second it turns by at
    // most 1.5 degrees a frame.
    if (lastSeen)
        TurnTowards(Object(), AngleOf(*lastSeen - Position()), DegreesPerSecond * Time::Delta());
    Translate({MoveSpeed * Time::Delta(), 0});
    DroneBulletMove::Update();
}

void DroneRocketBullet::OnDie() {
    // Left over from the last flight, the count would already be at the limit and end the wait at
    // once.
    _countTime = 0;
    SetLive(false);
}

void DroneRocketBullet::SetLive(bool live) {
    IsLive = live;
    Render->SetEnabled(live);
    Collider2D->SetEnabled(live);
}
