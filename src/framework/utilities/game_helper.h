// Small routines of geometry, layout and lists.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <vector>

class Image;
class SceneObject;
class SpriteRenderer;

namespace GameHelper {

inline constexpr float DegToRad = RadiansPerDegree;

std::vector<SceneObject*> GetAllChilds(const SceneObject& parent);
/// At once, not at the end of the step.
void DeleteImmediateAllChilds(SceneObject& parent);

// The other side follows from the shape of the image's sprite. Without a sprite nothing changes.
void SetSizeFollowWidth(Image& image, float maxWidth);
void SetSizeFollowHeight(Image& image, float maxHeight);

/// Counter-clockwise.
inline Vec2 Rotate(Vec2 v, float degrees) {
    return Rotated(v, degrees);
}

/// The direction of `v` in degrees, above -180 and up to 180.
float GetAngle(Vec2 v);

/// A path mirrored left to right.
std::vector<Vec2> FlipList(std::vector<Vec2> points);

/// Scales the object evenly, so that its sprite is `size` art units high. Without a sprite nothing changes.
void SetSizeY(SpriteRenderer& renderer, float size);

/// Draws from the game's seeded source.
template <class List>
void Shuffle(List& list) {
    for (int n = int(std::size(list)); n > 1; --n)
        std::swap(list[n - 1], list[Random::Range(0, n)]);
}

} // namespace GameHelper
