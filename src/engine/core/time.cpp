#include "engine/core/time.h"

Time::State Time::state;

void Time::Advance() {
    ++state.frame;
    state.delta = RealDelta * state.scale;
    state.now += double(state.scale) / StepsPerSecond;
}
