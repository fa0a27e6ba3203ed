/*
 * Stateless helpers: the sizing ones work out the missing side or the scale from the sprite's
 * proportions, and the rest act on what they are given.
 */
#include "framework/utilities/game_helper.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"

namespace GameHelper {

std::vector<SceneObject*> GetAllChilds(const SceneObject& parent) {
    return parent.Children();
}

// The count taken at the start bounds the loop, so children that hooks add meanwhile cannot keep
// it running.
void DeleteImmediateAllChilds(SceneObject& parent) {
    // A child's hooks may destroy its siblings.
    for (int left = parent.ChildCount(); left > 0 && parent.ChildCount() > 0; --left)
        parent.Child(0).DestroyImmediate();
}

void SetSizeFollowWidth(Image& image, float maxWidth) {
    // A 200 by 100 sprite with a maxWidth of 80 gives 80 by 40.
    if (image.Sprite)
        image.RectTrans().SetSize({maxWidth, maxWidth * image.Sprite->Size().y / image.Sprite->Size().x});
}

void SetSizeFollowHeight(Image& image, float maxHeight) {
    if (image.Sprite)
        image.RectTrans().SetSize({maxHeight * image.Sprite->Size().x / image.Sprite->Size().y, maxHeight});
}

float GetAngle(Vec2 v) {
    // A negative zero would turn 180 into -180.
    return AngleOf({v.x, v.y == 0 ? 0 : v.y});
}

std::vector<Vec2> FlipList(std::vector<Vec2> points) {
    for (Vec2& point : points)
        point.x = -point.x;
    return points;
}

void SetSizeY(SpriteRenderer& renderer, float size) {
    // A picture 50 units high and a size of 100 give a scale of 2.
    if (renderer.Picture)
        renderer.Object().SetLocalScale(Vec2(size / renderer.Picture->Size().y));
}

} // namespace GameHelper
