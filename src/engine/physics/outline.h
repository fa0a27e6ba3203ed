// A convex shape placed in the world, and the geometry that contacts and casts are made of.
#pragma once

#include "engine/core/math.h"

#include <array>
#include <optional>

/// One point or four corners, grown by a radius.
struct Outline {
    std::array<Vec2, 4> points;
    int count = 1;
    float radius = 0;

    static Outline Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Outline Box(const Affine& toWorld, Vec2 center, Vec2 size);

    Rect Bounds() const {
        Vec2 low = points[0], high = points[0];
        for (int i = 1; i < count; ++i) {
            low = {std::min(low.x, points[i].x), std::min(low.y, points[i].y)};
            high = {std::max(high.x, points[i].x), std::max(high.y, points[i].y)};
        }
        return {low - radius, high + radius};
    }

    bool Overlaps(const Outline& other) const;

    struct Touch {
        /// How much of the way was covered, from 0 to 1.
        float fraction = 0;
        Vec2 point;
    };

    /// Where this first touches `target` when it is moved by `travel`. Nothing is said about shapes that start within
    /// `Skin` of each other.
    std::optional<Touch> Sweep(Vec2 travel, const Outline& target) const;
    /// 0 when they overlap.
    float GapTo(const Outline& other) const;

    /// How exact a sweep is.
    static constexpr float Skin = 0.015f;
};
