/*
 * Animates an image's width and derives the height from it at each step.
 */
#include "framework/utilities/game_helper_tween.h"

#include "engine/widgets/image.h"

Tween GameHelperTween::TweenSizeFollowWidth(Image& image, float maxWidth, float time) {
    if (!image.Sprite)
        return {};
    RectTransform& rect = image.RectTrans();
    const float aspect = image.Sprite->Size().y / image.Sprite->Size().x;
    // A 200 by 100 sprite has an aspect of 0.5, so width 80 sets height 40.
    const auto resize = [&rect, aspect](float width) { rect.SetSize({width, aspect * width}); };
    return Tween::Value(image, rect.Size().x, maxWidth, time, resize);
}
