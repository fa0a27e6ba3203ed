// Tweens of things that the engine's tweens don't know.
#pragma once

#include "engine/tween/tween.h"

namespace TweenExtensions {

/// A path tween that moves the target's `Body` in place of setting its position. Throws when it has no body. Like any
/// path, it turns the target only when given `LookAhead`.
Tween TweenPathBody(SceneObject& target, std::vector<Vec2> path, float duration, PathType pathType = PathType::Linear,
                    int resolution = 10);

} // namespace TweenExtensions
