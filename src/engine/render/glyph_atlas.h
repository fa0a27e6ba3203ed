// The texture into which characters are drawn as they are needed, each at the size that it has on screen.
#pragma once

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

#include <unordered_map>

class GlyphAtlas {
public:
    struct Glyph {
        /// In pixels from the pen, y up. Empty for a space.
        Rect box;
        Rect uv;
    };

    GlyphAtlas();
    static GlyphAtlas& Shared();

    /// With an `outline`, in pixels, the glyph is grown by that much all round. Empty when there is no room for it.
    Glyph Find(Font font, char32_t character, int pixelSize, float outline);
    const Texture& Pixels() const { return texture; }

    /// How many glyphs have been rasterised into it, so that a battle can be shown to make none.
    std::int64_t GlyphsMade() const { return glyphsMade; }

    /// True once a glyph has found no room. The frame must then be made again, after `MakeRoom`.
    bool Full() const { return full; }
    /// Forgets every glyph, and with `grow` also doubles the texture's sides.
    void MakeRoom(bool grow);

private:
    Glyph Insert(const GlyphShape& shape);

    Texture texture;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::int64_t glyphsMade = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool full = false;
};
