/*
 * Packs rasterised glyphs into one square texture and remembers where each lies. `Find` answers
 * from the map or else rasterises the glyph, grows it if it has an outline, and hands it to
 * `Insert`, which fills shelves from left to right. When no shelf has room, `full` is set and
 * stays so until `MakeRoom` empties the texture and the map together, after which the places found
 * before no longer hold.
 */
#include "engine/render/glyph_atlas.h"

#include "engine/core/per_run.h"

#include <utility>

namespace {

constexpr int FirstSide = 1024, LargestSide = 4096;
// Outlines are rounded up to quarters of a pixel, so that close widths share a glyph: 1.1 pixels
// becomes 5 steps, or 1.25.
constexpr float OutlineSteps = 4;

/// Sweeps a soft-edged disc along the shape, which unlike the font's own outlines can be a fraction of a pixel wide.
GlyphShape Grown(const GlyphShape& shape, float radius) {
    const int reach = int(std::ceil(radius));
    GlyphShape grown{shape.left - reach, shape.top + reach, shape.width + 2 * reach, shape.height + 2 * reach};
    grown.coverage.resize(std::size_t(grown.width) * grown.height);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // At a radius of 1.25, an offset of 1 has the full weight of 256, an offset of 2 has
            // 64, and a diagonal of (2, 2) has none.
            const int weight = int(256 * Clamp01(radius + 1 - Length(Vec2(dx, dy))));
            for (int y = 0; y < shape.height && weight > 0; ++y) {
                for (int x = 0; x < shape.width; ++x) {
                    unsigned char& to = grown.coverage[(y + reach + dy) * grown.width + x + reach + dx];
                    // The strongest contribution wins. A sum would overflow the byte where the
                    // discs overlap.
                    to = std::max<int>(to, shape.coverage[y * shape.width + x] * weight / 256);
                }
            }
        }
    }
    return grown;
}

} // namespace

GlyphAtlas::GlyphAtlas() : texture(Bitmap(FirstSide, FirstSide)) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static PerRun<GlyphAtlas> atlas;
    return *atlas;
}

GlyphAtlas::Glyph GlyphAtlas::Find(Font font, char32_t character, int pixelSize, float outline) {
    const auto steps = std::uint8_t(std::min(std::ceil(outline * OutlineSteps), 255.0f));
    // Each part has its own bits: the character below 24, the font from 24, the outline's steps
    // from 32 and the pixel size from 40.
    const std::uint64_t key =
        character | std::uint64_t(font) << 24 | std::uint64_t(steps) << 32 | std::uint64_t(pixelSize) << 40;
    // The entry stays even if the glyph is empty or finds no room, so it isn't rasterised again
    // before `MakeRoom`.
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphShape shape = RasterizeGlyph(font, character, pixelSize);
        ++glyphsMade;
        if (shape.width > 0)
            entry->second = Insert(steps > 0 ? Grown(shape, float(steps) / OutlineSteps) : shape);
    }
    return entry->second;
}

void GlyphAtlas::MakeRoom(bool grow) {
    const int side = std::min(texture.Pixels().width * (grow ? 2 : 1), LargestSide);
    texture.EditPixels() = Bitmap(side, side);
    glyphs.clear();
    shelfX = shelfY = shelfHeight = 0;
    full = false;
}

GlyphAtlas::Glyph GlyphAtlas::Insert(const GlyphShape& shape) {
    // A clear pixel all round keeps the edges smooth when the text is scaled or turned.
    const int width = shape.width + 2, height = shape.height + 2, side = texture.Pixels().width;
    if (shelfX + width > side) {
        // The next shelf starts above the tallest glyph of this one, and its own height counts
        // from zero.
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    if (width > side || shelfY + height > side) {
        full = true;
        return {};
    }

    Bitmap& bitmap = texture.EditPixels();
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const std::uint8_t value = shape.coverage[y * shape.width + x];
            // White multiplied by its coverage, in all four channels.
            bitmap.At(shelfX + 1 + x, shelfY + 1 + y) = {value, value, value, value};
        }
    }
    const Vec2 corner(shape.left - 1, shape.top + 1 - height);
    // The bitmap's rows run down while the box runs up, so the box's bottom takes the larger v.
    const Rect uv{Vec2(shelfX, shelfY + height) / float(side), Vec2(shelfX + width, shelfY) / float(side)};
    shelfX += width;
    shelfHeight = std::max(shelfHeight, height);
    return {{corner, corner + Vec2(width, height)}, uv};
}
