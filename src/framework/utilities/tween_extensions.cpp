/*
 * Runs an engine path tween whose positions go to the target's Body::MovePosition.
 */
#include "framework/utilities/tween_extensions.h"

#include "engine/physics/body.h"

Tween TweenExtensions::TweenPathBody(SceneObject& target, std::vector<Vec2> path, float duration, PathType pathType,
                                     int resolution) {
    // The body is looked up once, when the tween is made.
    return Tween::Path(target, std::move(path), duration, pathType, resolution,
                       std::bind_front(&Body::MovePosition, &target.Get<Body>()));
}
