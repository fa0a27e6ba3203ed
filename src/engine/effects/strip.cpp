#include "engine/effects/strip.h"

namespace {

/// How a sprite lies on a strip.
struct Mapping {
    /// In the texture: the left and the right edge at the strip's start, and the way from there to its end.
    Vec2 leftUv{0.5f, 0.5f}, rightUv{0.5f, 0.5f}, alongUv;
    /// How far to the left of the middle those edges are, as a share of the width.
    float left = 0.5f, right = -0.5f;
};

Mapping MappingOf(const Sprite& sprite) {
    const Vec2 reach = sprite.frame.Center() == Vec2{} ? sprite.Size() : sprite.frame.Center();
    const int along = std::abs(reach.y) > std::abs(reach.x) ? 1 : 0, across = 1 - along;

    // Short of the very ends, whose blend with the atlas's padding would be stretched into a long fade.
    const float inset = std::min(2.0f, sprite.trimmed.Size()[along] / 4);
    Vec2 right = sprite.trimmed.min, left = right, way;
    left[across] = sprite.trimmed.max[across];
    left[along] = right[along] = reach[along] > 0 ? right[along] + inset : sprite.trimmed.max[along] - inset;
    way[along] = std::copysign(sprite.trimmed.Size()[along] - 2 * inset, reach[along]);

    const float side = (along == 0) == (reach[along] > 0) ? 1 : -1;
    const auto offset = [&](Vec2 edge) {
        return side * (edge - sprite.frame.Center())[across] / sprite.Size()[across];
    };
    return {sprite.UvAt(left), sprite.UvAt(right), sprite.UvAt(left + way) - sprite.UvAt(left), offset(left),
            offset(right)};
}

} // namespace

void Strip::Draw(DrawList& list) {
    traced.clear();
    Trace(traced);
    const auto same = [](const Knot& a, const Knot& b) { return Distance(a.position, b.position) < 1e-4f; };
    traced.erase(std::unique(traced.begin(), traced.end(), same), traced.end());

    const Mapping mapping = Picture ? MappingOf(*Picture) : Mapping{};
    const Texture& texture = Picture ? *Picture->texture : Texture::Blank();
    Corner lastLeft, lastRight;
    for (std::size_t i = 0; i < traced.size(); ++i) {
        const auto [position, share] = traced[i];
        const Vec2 across = Across(i) * Lerp(Width, EndWidth.value_or(Width), share) * WidthMultiplier;
        const Color color = Lerp(StartColor, EndColor, share);
        const Corner left{position + across * mapping.left, mapping.leftUv + mapping.alongUv * share, color};
        const Corner right{position + across * mapping.right, mapping.rightUv + mapping.alongUv * share, color};
        if (i > 0)
            list.Add(texture, {lastRight, right, left, lastLeft}, {Tint, Additive});
        lastLeft = left;
        lastRight = right;
    }
}

Vec2 Strip::Across(std::size_t index) const {
    const Vec2 here = traced[index].position;
    const Vec2 in = index > 0 ? Normalized(here - traced[index - 1].position) : Vec2{};
    const Vec2 out = index + 1 < traced.size() ? Normalized(traced[index + 1].position - here) : Vec2{};
    const Vec2 way = Normalized(in + out);
    return {-way.y, way.x};
}
