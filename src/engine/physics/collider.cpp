/*
 * Keeps the roster of enabled colliders and works out each shape's world outline at the moment of
 * the call, so that it follows the object's present placement.
 */
#include "engine/physics/collider.h"

#include "engine/core/per_run.h"

namespace {

PerRun<Roster<Collider>> enabledColliders;
PerRun<std::uint64_t> lives;

} // namespace

const Roster<Collider>& Collider::AllEnabled() {
    return *enabledColliders;
}

void Collider::OnEnable() {
    life = ++*lives;
    enabledColliders->Add(*this);
}

void Collider::OnDisable() {
    enabledColliders->Remove(*this);
}

Outline CircleCollider::WorldOutline() const {
    const Affine& toWorld = Object().ToWorld();
    // Compares squared lengths so that one root is enough: scales of 2 and 3 give 3.
    const float scale = std::sqrt(std::max(Dot(toWorld.x, toWorld.x), Dot(toWorld.y, toWorld.y)));
    return Outline::Circle(toWorld.Point(Offset), std::max(Radius, 0.0f) * scale);
}

Outline BoxCollider::WorldOutline() const {
    return Outline::Box(Object().ToWorld(), Offset, Size);
}
