// Shows one sprite, with its pivot at the object's position.
#pragma once

#include "engine/render/drawable.h"

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpriteRef sprite, SortingLayer layer = SortingLayer::Default, int order = 0);
    explicit SpriteRenderer(const std::string& path, SortingLayer layer = SortingLayer::Default, int order = 0)
        : SpriteRenderer(Assets::Get<Sprite>(path), layer, order) {}

    /// May be null.
    SpriteRef Picture;
    // See `Paint`.
    bool Additive = false;
    float Flash = 0, Greyscale = 0;
    /// About the pivot.
    bool FlipX = false, FlipY = false;
    /// Slides the picture within its frame, in frames, and wraps it round: as y grows, the picture moves down.
    Vec2 TextureOffset;

    /// Of the sprite's frame in world units, before the object's scale.
    Vec2 Size() const { return Picture ? Picture->WorldSize() : Vec2{}; }

    void Draw(DrawList& list) override { DrawAt(list, Object().ToWorld()); }

protected:
    void DrawAt(DrawList& list, Affine toWorld) const;

private:
    void DrawWrapped(DrawList& list, const Affine& toWorld, const Paint& paint) const;
};
