/*
 * Moves the aircraft's projectiles frame by frame and returns them to the pool once they leave the
 * field. The movers shift the bullet first and call BulletMove::Update last, since that call may
 * despawn it. The red bat is the exception: its path moves it, and its Update does nothing.
 */
#include "player/weapons/bullets/bullet_move.h"

#include "battle/game_config.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/pools/pools.h"
#include "player/weapons/gunnery.h"

void BulletMove::Update() {
    if (GameConfig::Instance().OutsideField(Position()))
        Pools::Despawn(Object());
}

void BulletMoveDirect::SetDirect(Vec2 direct, float speed) {
    MoveSpeed = speed;
    // Normalized, so only the direction counts: {0, 2} at speed 14 still flies 14 units a second.
    _moveDirect = Normalized(direct) * speed;
}

void BulletMoveDirect::Update() {
    Translate(_moveDirect * Time::Delta());
    BulletMove::Update();
}

void PlayerRocket::OnEnable() {
    IsLive = true;
    _chaseDelay = 0.2f;
    _target = nullptr;
}

void PlayerRocket::Update() {
    _chaseDelay -= Time::Delta();
    // For the first 0.2 s the launch velocity holds; after that only _moveSpeed and the rocket's
    // heading count.
    if (_chaseDelay >= 0) {
        BulletMoveDirect::Update();
        return;
    }
    Steer();
    Translate({0, _moveSpeed * Time::Delta()});
    BulletMove::Update();
}

void PlayerRocket::Steer() {
    constexpr float DegreesPerSecond = 80;
    if (!_target)
        _target = FindAimPoint(Position());
    // Angles start at the x axis but rockets point up, hence the 90: a target straight above gives
    // 90 - 90 = 0. A target that went inactive is dropped, and another is sought on the next
    // frame.
    if (_target && _target->ActiveInHierarchy())
        TurnTowards(Object(), AngleOf(_target->Position() - Position()) - 90, DegreesPerSecond * Time::Delta());
    else
        _target = nullptr;
}

void HalloweenBulletMove::SetBullet(float speed, bool isSummoned) {
    MoveSpeed = speed;
    _isSummoned = isSummoned;
    SetAni();
}

void HalloweenBulletMove::SetAni() {
    _ani->PlayLoop(0, _isSummoned ? "RedFly" : "Fly");
}

void HalloweenBulletMove::OnEnable() {
    if (_isSummoned)
        return;
    distanceUpDown = Random::Range(0.15f, 0.275f);
    MoveSpeed = Random::Range(7.5f, 8.5f);
    speedUpDown = Random::Range(10.0f, 15.0f);
    period = 0;
    direct = Random::Range(0.0f, 1.0f) > 0.5f ? 1 : -1;
}

void HalloweenBulletMove::Update() {
    if (_isSummoned)
        return;
    SinMove();
    BulletMove::Update();
}

void HalloweenBulletMove::SinMove() {
    period += Time::Delta() * direct;
    Translate(Vec2{std::sin(speedUpDown * period) * distanceUpDown, 1} * MoveSpeed * Time::Delta());
}
