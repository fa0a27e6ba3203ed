// Finds the colliders that overlap and tells their objects, once in every step in which game time passes.
//
// The enabled components of both objects hear `OnTriggerEnter` in the first step of an overlap and `OnTriggerStay` in
// each later one. Contacts come in the order in which their colliders were enabled, and the older side hears first.
// A collider that is disabled has no further contact in that step, even if it is enabled again; only the contact under
// way still reaches its other side, so that a target hears of a bullet that vanishes on touching it.
#pragma once

namespace Contacts {

void Step();

} // namespace Contacts
