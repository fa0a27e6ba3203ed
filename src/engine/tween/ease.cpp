/*
 * Turns a share of time into a share of progress. Eased answers the two ends itself, then picks
 * one ease-in curve and uses it as it is, or through Out or InOut, which mirror it.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace {

// Each curve is written as it eases in; the other forms are its reflections.
using Curve = float(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
// Below 0 until `t` is about 0.63: at 0.5 it gives 0.25 * (0.5 - 0.85), about -0.09.
float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * (t + TenPercentOvershoot * (t - 1));
}
// At 0 this gives about -0.0005 rather than 0, which the test of the ends in Eased hides.
float Elastic(float t) {
    constexpr float Period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}
float Bounce(float t) {
    // Parabolas, each twice as wide as the last; the fourth has its top at the end.
    float time = t * 11, halfWidth = 0.5f;
    // The widths are 1, 2, 4 and half of 8, together 11. For a `t` of 0.5 the time 5.5 loses 1 and
    // 2, and 2.5 * (4 - 2.5) / 16 gives 0.23.
    for (; time > 2 * halfWidth; halfWidth *= 2)
        time -= 2 * halfWidth;
    return time * (2 * halfWidth - time) / 16;
}

float Out(Curve curve, float t) {
    return 1 - curve(1 - t);
}
// Each half runs the curve at double speed and half height: Quad at 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    // The curves may miss 0 and 1 by rounding, and callers rely on the exact ends.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InQuart:
        return Quart(t);
    case Ease::OutQuart:
        return Out(Quart, t);
    case Ease::InOutQuart:
        return InOut(Quart, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::InOutBack:
        return InOut(Back, t);
    case Ease::OutElastic:
        return Out(Elastic, t);
    case Ease::OutBounce:
        return Out(Bounce, t);
    }
    return t;
}
