// The curves by which a tween speeds up and slows down.
#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Exactly 0 up to a `t` of 0 and exactly 1 from a `t` of 1. In between, the back and elastic curves overshoot.
float Eased(Ease ease, float t);
