#include "framework/utilities/game_helper.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace GameHelper {

std::vector<SceneObject*> GetAllChilds(const SceneObject& parent) {
    return parent.Children();
}

void DeleteImmediateAllChilds(SceneObject& parent) {
    // A child's hooks may destroy its siblings.
    for (int left = parent.ChildCount(); left > 0 && parent.ChildCount() > 0; --left)
        parent.Child(0).DestroyImmediate();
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
    if (renderer.Picture)
        renderer.Object().SetLocalScale(Vec2(size / renderer.Picture->Size().y));
}

} // namespace GameHelper
