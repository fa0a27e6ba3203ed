// Bullets grouped by the step in which they left, for bosses that fire in volleys, rings and fans.
#pragma once

#include "bosses/frame/boss_fixture.h"

/// The bullets that left in one step.
struct Volley {
    float time = 0;
    std::vector<Shot> shots;
};

inline std::vector<Volley> Volleys(const std::vector<Shot>& shots) {
    std::vector<Volley> volleys;
    for (const Shot& shot : shots) {
        if (volleys.empty() || volleys.back().time != shot.time)
            volleys.push_back({shot.time, {}});
        volleys.back().shots.push_back(shot);
    }
    return volleys;
}

/// How many bullets each volley had.
inline std::vector<int> Sizes(const std::vector<Volley>& volleys) {
    std::vector<int> sizes;
    sizes.reserve(volleys.size());
    for (const Volley& volley : volleys)
        sizes.push_back(int(volley.shots.size()));
    return sizes;
}

/// Degrees clockwise from straight up.
inline float BearingOf(Vec2 direction) {
    return std::atan2(direction.x, direction.y) / RadiansPerDegree;
}

/// How far `bearing` lies clockwise of `from`, between -180 and 180.
inline float Clockwise(float from, float bearing) {
    return std::remainder(bearing - from, 360.f);
}
