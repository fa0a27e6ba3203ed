/*
 * Records the object's position in each step and gives the marks to `Strip` as knots, with age
 * over `Lifetime` as the share, so the strip starts at the object and ends where marks expire.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/core/time.h"

TrailRenderer::TrailRenderer(SpriteRef picture, float width, float seconds) : Lifetime(seconds) {
    Picture = std::move(picture);
    Width = width;
    EndWidth = 0;
    EndColor = White.WithAlpha(0);
}

void TrailRenderer::OnEnable() {
    Strip::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    if (Time::Delta() == 0)
        return;
    for (Mark& mark : marks)
        mark.age += Time::Delta();
    // The oldest is at the back, so the first one young enough ends the search.
    while (!marks.empty() && marks.back().age > Lifetime)
        marks.pop_back();
    marks.insert(marks.begin(), {Position()});
}

void TrailRenderer::Trace(std::vector<Knot>& knots) const {
    for (const Mark& mark : marks)
        knots.push_back({mark.position, Lifetime > 0 ? Clamp01(mark.age / Lifetime) : 0});
}
