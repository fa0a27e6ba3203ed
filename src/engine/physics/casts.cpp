/*
 * Finds the enabled colliders that a point or a box meets on a straight path. Each cast builds an
 * outline and a travel vector for `ForEachHit`, which tests the colliders one by one; the casts
 * differ in whether they keep the nearest hit or sort them all.
 */
#include "engine/physics/casts.h"

namespace {

// Of two hits that are equally far, the collider that was enabled first.
bool Nearer(const CastHit& a, const CastHit& b) {
    return std::pair(a.distance, a.collider->Life()) < std::pair(b.distance, b.collider->Life());
}

// No tree helps here: anything may have moved since the last step, and a step has only a few casts.
template <class Visit>
void ForEachHit(const Outline& shape, Vec2 travel, LayerMask mask, Visit visit) {
    const Rect start = shape.Bounds();
    // Stretches the bounds towards the travel only: a box from (0, 0) to (1, 1) that travels (-3,
    // 2) sweeps (-3, 0) to (1, 3). This spares far colliders the exact tests.
    const Rect swept{start.min + Vec2(std::min(travel.x, 0.0f), std::min(travel.y, 0.0f)),
                     start.max + Vec2(std::max(travel.x, 0.0f), std::max(travel.y, 0.0f))};
    for (Collider* collider : Collider::AllEnabled()) {
        if (!mask.Has(collider->Object().Layer))
            continue;
        const Outline target = collider->WorldOutline();
        if (!target.Bounds().Overlaps(swept))
            continue;
        // What touches at the start is a hit at distance 0, with the centre of the shape's bounds
        // as its point.
        if (shape.GapTo(target) < Outline::Skin)
            visit(CastHit{collider, start.Center(), 0});
        else if (const auto touch = shape.Sweep(travel, target))
            visit(CastHit{collider, touch->point, touch->fraction * Length(travel)});
    }
}

CastHit NearestHit(const Outline& shape, Vec2 travel, LayerMask mask) {
    CastHit nearest;
    ForEachHit(shape, travel, mask, [&](const CastHit& hit) {
        // The check for an empty `nearest` comes first because `Nearer` reads the colliders of
        // both hits.
        if (!nearest || Nearer(hit, nearest))
            nearest = hit;
    });
    return nearest;
}

} // namespace

CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return NearestHit(Outline::Circle(origin, 0), Normalized(direction) * distance, mask);
}

CastHit LineCast(Vec2 from, Vec2 to, LayerMask mask) {
    return NearestHit(Outline::Circle(from, 0), to - from, mask);
}

CastHit BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask mask) {
    const Outline box = Outline::Box(Affine::Of(origin, degrees, {1, 1}), {}, size);
    return NearestHit(box, Normalized(direction) * distance, mask);
}

std::vector<CastHit> LineCastAll(Vec2 from, Vec2 to, LayerMask mask) {
    std::vector<CastHit> hits;
    ForEachHit(Outline::Circle(from, 0), to - from, mask, [&](const CastHit& hit) { hits.push_back(hit); });
    // Hits arrive in the order of the colliders, not along the line.
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}
