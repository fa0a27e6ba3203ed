/*
 * Adds a sprite to the draw list with its flips and paint, in one piece, or in four when its
 * texture is offset.
 */
#include "engine/render/sprite_renderer.h"

SpriteRenderer::SpriteRenderer(SpriteRef sprite, SortingLayer layer, int order) : Picture(std::move(sprite)) {
    SetSorting(layer, order);
}

void SpriteRenderer::DrawAt(DrawList& list, Affine toWorld) const {
    if (!Picture)
        return;
    // Turning an axis of this copy mirrors the picture about the pivot and leaves the object
    // alone.
    if (FlipX)
        toWorld.x = -toWorld.x;
    if (FlipY)
        toWorld.y = -toWorld.y;
    const Paint paint{Tint, Additive, Flash, Greyscale};
    if (TextureOffset == Vec2{})
        list.Add(*Picture, toWorld, paint);
    else
        DrawWrapped(list, toWorld, paint);
}

// A sprite in an atlas can't repeat by itself, so it is cut at the offset and the pieces change places.
void SpriteRenderer::DrawWrapped(DrawList& list, const Affine& toWorld, const Paint& paint) const {
    const Rect& frame = Picture->frame;
    const Vec2 size = frame.Size();
    // `floor` also brings negative offsets into the frame: -0.25 cuts at 0.75.
    const Vec2 cut = (TextureOffset - Vec2{std::floor(TextureOffset.x), std::floor(TextureOffset.y)}) * size;
    for (const Vec2& copy : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // For x from -50 to 50 and an offset of 0.25, the part from -25 to 50 moves to -50, and
        // the part from -50 to -25 moves to 25.
        const Rect part{frame.min + cut * (1.0f - copy), frame.max - (size - cut) * copy};
        const Vec2 shift = size * copy - cut;
        list.AddPart(*Picture, part,
                     {(part.min + shift) / ArtUnitsPerWorldUnit, (part.max + shift) / ArtUnitsPerWorldUnit}, toWorld,
                     paint);
    }
}
