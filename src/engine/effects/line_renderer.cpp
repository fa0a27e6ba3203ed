/*
 * Turns the points into knots in world space, each with its share of the way along the strip.
 */
#include "engine/effects/line_renderer.h"

LineRenderer::LineRenderer(SpriteRef picture, float width, std::vector<Vec2> points) : Points(std::move(points)) {
    Picture = std::move(picture);
    Width = width;
}

void LineRenderer::Trace(std::vector<Knot>& knots) const {
    float length = 0;
    for (const Vec2& point : Points) {
        const Vec2 position = WorldSpace ? point : Object().ToWorld().Point(point);
        length += knots.empty() ? 0 : Distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // Until here `share` holds the distance from the start: 0, 3 and 4 become 0, 0.75 and 1.
    // Points that all coincide get 0.
    for (Knot& knot : knots)
        knot.share = length > 0 ? knot.share / length : 0;
}
