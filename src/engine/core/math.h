// Vectors, colours, rectangles and the arithmetic on them. Angles are degrees, counter-clockwise from +x.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

using Vec2 = glm::vec2;

inline constexpr float Pi = 3.14159265f;
inline constexpr float RadiansPerDegree = 0.017453292f;
inline constexpr float DegreesPerRadian = 57.29578f;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// A zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{};
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * DegreesPerRadian;
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = DirectionOf(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

/// The shortest turn between two angles, within ±180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Rises from 0 to `length` as `t` does, falls back, and so on.
inline float PingPong(float t, float length) {
    return std::abs(std::remainder(t, 2 * length));
}

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};

struct Rect {
    Vec2 min, max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Maps one plane into another: where its axes and its origin land.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = DirectionOf(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A map that was scaled to nothing has no way back: every point then returns to the origin.
    Vec2 InversePoint(Vec2 p) const {
        const float determinant = Determinant();
        p -= origin;
        return determinant == 0 ? Vec2{} : Vec2{p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y} / determinant;
    }

    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};
