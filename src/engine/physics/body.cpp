/*
 * Moves the enabled bodies once a step, changing each velocity before the position that follows
 * from it.
 */
#include "engine/physics/body.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

static PerRun<Roster<Body>> enabledBodies;

void Body::SetKinematic(bool value) {
    kinematic = value;
    if (kinematic)
        Stop();
}

void Body::StepAll() {
    for (Body* body : *enabledBodies)
        body->Step();
}

void Body::OnEnable() {
    enabledBodies->Add(*this);
}

void Body::OnDisable() {
    enabledBodies->Remove(*this);
    Stop();
    destination.reset();
}

void Body::Step() {
    if (!kinematic) {
        // A whole step's worth, so that a push throws as far in slow motion.
        Velocity += force * Time::RealDelta;
        Velocity.y -= Gravity * GravityScale * Time::Delta();
    }
    force = {};
    // `std::exchange` empties the destination as it is read, so it replaces the motion of one step
    // only. `Velocity` is kept, with this step's gravity in it, and moves the body again in the
    // next.
    if (destination)
        SetPosition(*std::exchange(destination, std::nullopt));
    else if (Velocity != Vec2())
        Object().Move(Velocity * Time::Delta());
}

void Body::Stop() {
    Velocity = force = {};
}
