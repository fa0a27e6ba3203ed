/*
 * Fits an icon into its parent by the smaller of two ratios.
 */
#include "framework/utilities/rect_transform_extend.h"

#include "engine/widgets/image.h"

void Pemmet::RectTransformExtend::ResizeIconReward(RectTransform& icon, float) {
    constexpr float Margin = 30;
    const Vec2 room = Handle<SceneObject>(icon.Object().Parent())->Get<RectTransform>().Size() - Margin;
    const SpriteRef& sprite = icon.Object().Get<Image>().Sprite;
    const Vec2 native = sprite ? sprite->Size() : icon.Size();
    icon.SetAnchoredPosition({});
    // Room of 170 by 170 and a 200 by 100 sprite: the factor is min(0.85, 1.7), giving 170 by 85.
    if (native.x > 0 && native.y > 0)
        icon.SetSize(native * std::max(std::min(room.x / native.x, room.y / native.y), 0.0f));
}
