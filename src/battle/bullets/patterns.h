// The words in which enemies' and bosses' attacks are written:
//
//     for (float angle : Fan(Down, 5, 24))
//         Fire(bullet, muzzle, angle);
#pragma once

#include "battle/bullets/enemy_bullet.h"
#include "engine/scene/template.h"

inline constexpr float Down = -90;

EnemyBulletMove& Fire(const TemplateRef& bullet, Vec2 from, float angle);
/// At `speed` in place of the template's, along `direction`, which need not be a unit.
EnemyBulletMove& Fire(const TemplateRef& bullet, Vec2 from, Vec2 direction, float speed);
EnemyBulletMove& Fire(const TemplateRef& bullet, Vec2 from, float angle, float speed);

/// The angle from a point to the aircraft, as it is now.
float Aimed(Vec2 from);
/// The unit vector from a point to the aircraft, as it is now.
Vec2 TowardsAircraft(Vec2 from);
/// The direction at a bearing: degrees clockwise from straight up.
inline Vec2 Bearing(float degrees) {
    return {std::sin(degrees * RadiansPerDegree), std::cos(degrees * RadiansPerDegree)};
}

/// `count` angles, `step` apart, from `first` on.
std::vector<float> Sweep(float first, int count, float step);
/// The same, centred on `middle`.
std::vector<float> Fan(float middle, int count, float step);
/// All the way round.
std::vector<float> Ring(int count, float first = Down);
