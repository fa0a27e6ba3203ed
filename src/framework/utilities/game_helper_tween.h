// The layout routines of `GameHelper`, spread over time.
#pragma once

#include "engine/tween/tween.h"

class Image;

namespace GameHelperTween {

/// Keeps the shape that the sprite has now. The target is the image; without a sprite the tween is empty.
Tween TweenSizeFollowWidth(Image& image, float maxWidth, float time);

} // namespace GameHelperTween
