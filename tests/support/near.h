// Compares points that are the result of arithmetic.
#pragma once

#include "engine/core/math.h"

#include <gmock/gmock.h>

MATCHER_P2(Near, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 2e-3f;
}
