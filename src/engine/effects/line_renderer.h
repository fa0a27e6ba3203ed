// A strip through points that its owner sets, such as a beam.
#pragma once

#include "engine/effects/strip.h"

class LineRenderer : public Strip {
public:
    LineRenderer() = default;
    LineRenderer(SpriteRef picture, float width, std::vector<Vec2> points = {{}, {}});

    std::vector<Vec2> Points{{}, {}};
    /// Otherwise the points are in the object's frame.
    bool WorldSpace = false;

private:
    void Trace(std::vector<Knot>& knots) const override;
};
