// The game's two typefaces. Nothing here needs a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the title font lacks is taken from the body font.
enum class Font { Body, Title };

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

bool HasGlyph(Font font, char32_t character);
/// The characters of `text` that `font` can't show, each once.
std::string MissingGlyphs(Font font, std::string_view text);

/// How far the pen moves, as a share of the font's size.
float GlyphAdvance(Font font, char32_t character);

/// The coverage of one character's pixels, in rows from the top.
struct GlyphShape {
    /// From the pen on the baseline to the top left corner, y up.
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<unsigned char> coverage;
};

GlyphShape RasterizeGlyph(Font font, char32_t character, int pixelSize);
