// The waits of timed routines. They are plain values, so asking for one allocates nothing.
#pragma once

#include "engine/scene/routine.h"

namespace Yielders {

/// Game time: a time scale of 0 holds the routine.
constexpr Wait Get(float seconds) {
    return Seconds(seconds);
}

inline constexpr Wait EndOfFrame = FrameEnd();
inline constexpr Wait FixedUpdate = PhysicsStep();

} // namespace Yielders
