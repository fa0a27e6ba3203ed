// One frame's quads, in the order in which they are painted and grouped into as few draw calls as that allows. Colours
// are premultiplied on the way in, so that additive, flashing and grey quads all share a batch with plain ones.
#pragma once

#include "engine/render/sprite.h"

#include <span>

struct Paint {
    Color tint;
    /// Adds its light to what lies behind it.
    bool additive = false;
    /// How far the picture is turned to white, from 0 to 1.
    float flash = 0;
    /// How far the picture is drained of colour, from 0 to 1.
    float greyscale = 0;

    Paint Tinted(Color color) const { return {tint * color, additive, flash, greyscale}; }
};

/// One corner of a free quad. Its colour multiplies the paint's tint.
struct Corner {
    Vec2 position, uv;
    Color color;
};

class DrawList {
public:
    /// Starts with the screen's view.
    DrawList();

    /// Empties the list, keeping its memory.
    void Clear();

    /// The sprite at its size in the world, with its pivot at the origin of `toWorld`.
    void Add(const Sprite& sprite, const Affine& toWorld, const Paint& paint = {});
    /// The sprite's frame stretched over `target`, which `toWorld` then places.
    void Add(const Sprite& sprite, const Rect& target, const Affine& toWorld, const Paint& paint = {}) {
        AddPart(sprite, sprite.frame, target, toWorld, paint);
    }
    /// The same for a part of the frame: one slice of nine, or the filled part of a bar.
    void AddPart(const Sprite& sprite, const Rect& part, const Rect& target, const Affine& toWorld,
                 const Paint& paint = {});
    /// A rectangle of the paint's colour.
    void Fill(const Rect& target, const Affine& toWorld, const Paint& paint);
    /// `uv` says where the corners `min` and `max` of `target` lie in the texture.
    void Add(const Texture& texture, const Rect& uv, const Rect& target, const Affine& toWorld, const Paint& paint);
    /// Four corners in the world, in order around the quad. Repeat the last one for a triangle.
    void Add(const Texture& texture, const std::array<Corner, 4>& corners, const Paint& paint = {});

    /// Until the matching `PopClip`, only what lies within this part of the world, and within the clips before it.
    void PushClip(const Rect& world);
    void PopClip();
    /// False for a part of the world in which nothing would show.
    bool Shows(const Rect& world) const { return clips.back().Overlaps({world.min - eye, world.max - eye}); }

    /// What follows is seen from this point of the world, and is not clipped.
    void LookFrom(Vec2 position);
    Vec2 Eye() const { return eye; }

    // What the renderer reads. Positions and clips are relative to the eye.

    struct Shade {
        /// Multiplies the texture. An alpha of 0 hides nothing of what lies behind, which is what makes it additive.
        Pixel color;
        /// The white that is added.
        std::uint8_t flash = 0;
        std::uint8_t greyscale = 0;

        bool operator==(const Shade&) const = default;
    };

    struct Vertex {
        Vec2 position, uv;
        Shade shade;
        std::uint8_t secondTexture = 0;
    };

    struct Batch {
        /// The second is null in most batches.
        std::array<const Texture*, 2> textures{};
        Rect clip;
        bool blended = true;
        /// Whether any of its quads flashes or is grey.
        bool effects = false;
        int firstQuad = 0, quadCount = 0;
        /// Roughly what its quads cover, in square world units.
        float area = 0;
    };

    /// Four for each quad.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }
    int QuadCount() const { return int(vertices.size() / 4); }

private:
    using Points = std::array<Vec2, 4>;

    /// Returns the quad's vertices with all but `uv` and `shade` filled in, or null when it is out of sight.
    Vertex* Append(const Texture& texture, Points points, const Paint& paint, bool solid);
    Batch& BatchFor(const Texture& texture, bool blended, float area);

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
    Vec2 eye;
};
