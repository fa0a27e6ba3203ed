/*
 * Spawns pooled bullets and works out the angles to fire them at. Fan and Ring only choose a start
 * and a step for Sweep, and each angle is then passed to Fire.
 */
#include "battle/bullets/patterns.h"

#include "battle/bullet_pools.h"
#include "battle/seams/aircraft.h"

EnemyBulletMove& Fire(const TemplateRef& bullet, Vec2 from, float angle) {
    auto& mover = EnemyBulletPool::Instance()->Pool.Spawn(bullet, from).Get<EnemyBulletMove>();
    mover.SetDirect(angle);
    return mover;
}

EnemyBulletMove& Fire(const TemplateRef& bullet, Vec2 from, Vec2 direction, float speed) {
    auto& mover = EnemyBulletPool::Instance()->Pool.Spawn(bullet, from).Get<EnemyBulletMove>();
    mover.ResetMoveSpeed();
    mover.MoveSpeed = speed;
    // Comes after the speed is set, because BulletChangeSpeed copies MoveSpeed when it gets its
    // direction.
    mover.SetDirect(direction, true);
    return mover;
}

EnemyBulletMove& Fire(const TemplateRef& bullet, Vec2 from, float angle, float speed) {
    return Fire(bullet, from, DirectionOf(angle), speed);
}

Vec2 TowardsAircraft(Vec2 from) {
    return Normalized(Aircraft::Current().Position() - from);
}

float Aimed(Vec2 from) {
    return AngleOf(Aircraft::Current().Position() - from);
}

std::vector<float> Sweep(float first, int count, float step) {
    std::vector<float> angles(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        angles[i] = first + float(i) * step;
    return angles;
}

std::vector<float> Fan(float middle, int count, float step) {
    // Fan(-90, 5, 24) starts at -90 - 48 = -138 and ends at -42.
    return Sweep(middle - float(count - 1) * step / 2, count, step);
}

std::vector<float> Ring(int count, float first) {
    // Ring(4) gives -90, 0, 90 and 180. The max avoids a division by zero; a count of 0 yields an
    // empty list.
    return Sweep(first, count, 360 / float(std::max(count, 1)));
}
