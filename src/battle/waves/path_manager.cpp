/*
 * Keeps every library path beside its mirrored twin and hands out shifted copies to fly. Waves
 * name a path by its position in this list, so reordering the library changes which path they fly.
 */
#include "battle/waves/path_manager.h"

#include "data/levels/libraries.h"
#include "framework/utilities/game_helper.h"

void PathManager::InitPathNormal() {
    const auto library = PathLibrary::Instance();
    Paths.clear();
    for (const PathLibrary::Entry& path : library->Paths)
        Paths.push_back({path.Points, GameHelper::FlipList(path.Points)});
}

std::vector<Vec2> PathManager::Shifted(int index, bool flipX, Vec2 offset) const {
    std::vector<Vec2> points = flipX ? Paths.at(index).FlipXPositions : Paths.at(index).Positions;
    for (Vec2& point : points)
        point += offset;
    return points;
}

Tween FlyPath(SceneObject& object, const std::vector<Vec2>& points, float speed) {
    // `at` throws on an empty list of points.
    object.SetPosition(points.at(0));
    return Tween::Path(object, points, speed).SpeedBased().Ease(Ease::Linear).LookAhead(0.1f);
}
