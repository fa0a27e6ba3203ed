// What lies along a line. A cast sees the enabled colliders of the layers in its mask, where they are at this moment,
// whatever the layer matrix says.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

/// A collider that overlaps the start is hit at distance 0, at the cast's origin.
struct CastHit {
    Handle<Collider> collider;
    Vec2 point;
    /// How far the ray or the box had travelled.
    float distance = 0;

    /// False for a miss, and once the collider is destroyed.
    explicit operator bool() const { return bool(collider); }
};

/// The nearest hit. A direction may have any length.
CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
CastHit LineCast(Vec2 from, Vec2 to, LayerMask mask);
CastHit BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float distance, LayerMask mask);

/// Every hit, the nearest first.
std::vector<CastHit> LineCastAll(Vec2 from, Vec2 to, LayerMask mask);
