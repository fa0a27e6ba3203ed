/*
 * Runs the spinning balls and the blasts they can leave. A ball flagged IsAoe uses up its
 * AliveTime as it flies, then spawns its BlowEffect and despawns; the blast grows its collider and
 * scales its picture to match.
 */
#include "battle/bullets/zone_bullets.h"

#include "battle/bullet_pools.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

void BossZone12Bullet::SetLook(SpriteRef look) {
    Object().Get<SpriteRenderer>().Picture = std::move(look);
}

void BossZone12Bullet::Update() {
    EnemyBulletMoveDirect::Update();
    // The parent's Update may just have despawned it outside the field; going on could set off a
    // blast there and despawn it twice.
    if (!Object().ActiveSelf())
        return;
    Object().Rotate(-RotateSpeed * Time::Delta());
    CheckBlow();
}

void BossZone12Bullet::CheckBlow() {
    if (!IsAoe)
        return;
    // Time times speed makes this a distance: 10 units at a MoveSpeed of 5 last two seconds.
    AliveTime -= Time::Delta() * MoveSpeed;
    if (AliveTime >= 0)
        return;
    if (BlowEffect)
        EnemyBulletPool::Instance()->Pool.Spawn(BlowEffect, Position());
    Pools::Despawn(Object());
}

void BossZone12Bullet::OnDisable() {
    EnemyBulletMoveDirect::OnDisable();
    AliveTime = 0;
    IsAoe = false;
}

float BossZone12Explosion::Radius() const {
    return _cirColl->Radius;
}

void BossZone12Explosion::OnAttach() {
    _cirColl = Object().Get<CircleCollider>();
    view = Object().FindChild("View");
}

void BossZone12Explosion::OnEnable() {
    // Also after a bomb took it away early, so that it lives its whole two seconds each time.
    _count = 0;
    _cirColl->Radius = 0;
    _cirColl->SetEnabled(true);
    Show();
}

void BossZone12Explosion::Grow() {
    _cirColl->Radius += _growSpeed * Time::Delta();
    _count += Time::Delta();
    if (_cirColl->Radius >= _maxRadius) {
        _cirColl->Radius = _maxRadius;
        _cirColl->SetEnabled(false);
    }
    Show();
    if (_count >= 2) {
        _count = 0;
        Pools::Despawn(Object());
    }
}

void BossZone12Explosion::Show() {
    if (!view)
        return;
    view->SetLocalScale(_cirColl->Radius);
    // Once it has done its harm it fades for the rest of its two seconds.
    const float reach = _maxRadius / _growSpeed;
    // With a reach of 0.5 seconds, a count of 1.25 gives 0.75 / 1.5 = 0.5. Capping the reach at
    // 1.9 keeps the divisor from falling to zero for slow blasts.
    const float fade = _count <= reach ? 1 : std::max(0.0f, (2 - _count) / (2 - std::min(reach, 1.9f)));
    if (auto* picture = view->Find<SpriteRenderer>())
        picture->Tint.a = fade;
}
