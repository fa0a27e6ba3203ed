// The battle's flight paths, each also mirrored left to right.
#pragma once

#include "engine/tween/tween.h"
#include "framework/services/singleton.h"

class PathManager : public Singleton<PathManager> {
public:
    struct Points {
        std::vector<Vec2> Positions, FlipXPositions;
    };

    /// In the order of the path library.
    std::vector<Points> Paths;

    void InitPathNormal();
    /// A copy of one path, moved by `offset`.
    std::vector<Vec2> Shifted(int index, bool flipX, Vec2 offset = {}) const;

private:
    void OnAwake() override { InitPathNormal(); }
};

/// Puts the object on the first point, and flies it through the others at a steady speed with its x axis ahead.
Tween FlyPath(SceneObject& object, const std::vector<Vec2>& points, float speed);
