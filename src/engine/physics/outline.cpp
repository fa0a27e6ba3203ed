/*
 * Measures the gap between two outlines, and finds where a moving one first touches another,
 * mostly by handing them to Box2D. Points are already in world space, so both shapes get the
 * identity transform.
 */
#include "engine/physics/outline.h"

#include <box2d/b2_distance.h>

namespace {

/// An outline in the form that Box2D reads.
class Hull {
public:
    explicit Hull(const Outline& outline) {
        for (int i = 0; i < outline.count; ++i)
            vertices[i].Set(outline.points[i].x, outline.points[i].y);
        proxy.Set(vertices.data(), outline.count, outline.radius);
    }
    // The proxy keeps a pointer to `vertices`, so a copy's proxy would still point into the
    // original.
    Hull(const Hull&) = delete;

    const b2DistanceProxy& Proxy() const { return proxy; }

private:
    std::array<b2Vec2, 4> vertices;
    b2DistanceProxy proxy{};
};

b2Transform InPlace() {
    b2Transform transform;
    transform.SetIdentity();
    return transform;
}

} // namespace

Outline Outline::Box(const Affine& toWorld, Vec2 center, Vec2 size) {
    // Half the size along each world axis. An unturned box of 2 by 4 at the origin gets the
    // corners (-1, -2), (1, -2), (1, 2) and (-1, 2).
    const Vec2 middle = toWorld.Point(center), x = toWorld.x * (size.x / 2), y = toWorld.y * (size.y / 2);
    return {{middle - x - y, middle + x - y, middle + x + y, middle - x + y}, 4};
}

bool Outline::Overlaps(const Outline& other) const {
    constexpr float Rounding = 1e-5f;
    return GapTo(other) < Rounding;
}

float Outline::GapTo(const Outline& other) const {
    // Two circles need no search: centres 5 apart with radii of 2 and 2 leave a gap of 1.
    if (count == 1 && other.count == 1)
        return std::max(Distance(points[0], other.points[0]) - radius - other.radius, 0.0f);
    const Hull own(*this), others(other);
    // The last value makes Box2D take both radii off the distance.
    const b2DistanceInput input{own.Proxy(), others.Proxy(), InPlace(), InPlace(), true};
    // Has to be zeroed, since Box2D reads its count to see whether there is an earlier result to
    // start from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance;
}

std::optional<Outline::Touch> Outline::Sweep(Vec2 travel, const Outline& target) const {
    const Hull moving(*this), still(target);
    // Box2D moves the second shape, so the target goes first.
    const b2ShapeCastInput input{still.Proxy(), moving.Proxy(), InPlace(), InPlace(), {travel.x, travel.y}};
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input))
        return std::nullopt;
    return Touch{output.lambda, {output.point.x, output.point.y}};
}
