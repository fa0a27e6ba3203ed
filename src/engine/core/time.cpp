/*
 * Counts every step, but moves game time on only by the scale, which a hold turns into 0.
 */
#include "engine/core/time.h"

Time::State Time::state;

void Time::Advance() {
    ++state.frame;
    const float scale = state.held ? 0 : state.scale;
    state.delta = RealDelta * scale;
    state.now += double(scale) / StepsPerSecond;
}
