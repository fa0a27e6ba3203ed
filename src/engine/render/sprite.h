// A picture from an atlas, loaded by path: `Assets::Get<Sprite>("battle/ships/falcon/body")`. Loading one reads no
// pixels and needs no display.
#pragma once

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

#include <span>

/// Art is drawn in the units of the interface canvas.
inline constexpr float ArtUnitsPerWorldUnit = 180;

struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// Measured in art units from its pivot, y up.
struct Sprite {
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    std::string path;
    /// The whole picture, as it was drawn.
    Rect frame;
    /// The part of the frame that isn't transparent, which is all that the atlas holds. A sliced sprite is kept whole.
    Rect trimmed;
    /// Where `trimmed` holds painted parts with wide clear gaps between them: those parts, all that drawing the sprite
    /// needs to fill. Empty when it is one piece.
    std::vector<Rect> pieces;
    /// What keeps its size when a widget stretches the sprite.
    Borders borders;
    /// Where the corners `min` and `max` of `trimmed` lie in the texture.
    Rect uv;
    std::shared_ptr<const Texture> texture;

    Vec2 Size() const { return frame.Size(); }
    Vec2 WorldSize() const { return Size() / ArtUnitsPerWorldUnit; }
    /// From (0, 0) at the frame's bottom left to (1, 1).
    Vec2 Pivot() const { return -frame.min / Size(); }
    /// What drawing the sprite fills: its pieces, or else its trimmed box.
    std::span<const Rect> Painted() const { return pieces.empty() ? std::span(&trimmed, 1) : std::span(pieces); }
    bool Sliced() const { return borders.left + borders.top + borders.right + borders.bottom > 0; }
    /// Where a point within `trimmed` lies in the texture.
    Vec2 UvAt(Vec2 point) const { return uv.min + (point - trimmed.min) / trimmed.Size() * uv.Size(); }

    /// A sprite of these pixels, each one art unit, with its pivot in the middle.
    static SpriteRef FromBitmap(Bitmap pixels);

    /// Has the textures of all sprites in these folders or sheets uploaded with the next frame, and kept until the next
    /// call. Any other texture is uploaded when it is first drawn, and dropped when it has long been out of use.
    static void Preload(const std::vector<std::string>& folders);
    static const std::vector<const Texture*>& Preloaded();

    /// Starts reading the atlases' descriptions on a thread of their own, for the first sprite that is asked for.
    static void ReadCatalogueAhead();

    // For `Assets`.
    static SpriteRef Load(const std::string& path);
    static std::vector<std::string> List(const std::string& folder);
};
