// A way through waypoints that is travelled at constant speed.
#pragma once

#include "engine/core/math.h"

#include <vector>

enum class PathType { Linear, CatmullRom };

class PathCurve {
public:
    /// Needs one waypoint or more. A curved path is measured in `resolution` pieces between each two of them.
    PathCurve(std::vector<Vec2> waypoints, PathType type, int resolution = 10);

    float Length() const { return distances.back(); }
    /// The point after this share of the length, which is clamped to the ends.
    Vec2 At(float share) const;

private:
    /// By a parameter that grows by 1 from each waypoint to the next.
    Vec2 Point(float parameter) const;

    std::vector<Vec2> waypoints;
    PathType type = PathType::Linear;
    int resolution = 1;
    /// From the start to the end of each piece.
    std::vector<float> distances{0};
};
