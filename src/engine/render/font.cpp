/*
 * Loads the two typefaces on first use and tells what their characters are like: whether one
 * exists, how far it moves the pen and which pixels it covers. Each of these questions goes
 * through `FaceFor`, which picks a typeface for one character, to a `Face`, whose single font
 * object is switched between the measuring size and the sizes to rasterise. Two converters carry
 * text between UTF-8 and code points.
 */
#include "engine/render/font.h"

#include "engine/assets/assets.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace {

constexpr char32_t Replacement = 0xFFFD;
// Text is measured at one large size, so that lines break alike in every window.
constexpr int MeasuringSize = 1000;

class Face {
public:
    explicit Face(const std::string& file) {
        const std::string path = Assets::Folder() + "/fonts/" + file;
        if (TTF_Init() == 0)
            font = TTF_OpenFont(path.c_str(), size);
        if (!font)
            throw AssetError("Missing asset: the font " + path);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    Face(const Face&) = delete;
    // The font must be closed while the library is still running, so `TTF_Quit` comes last.
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }

    // Measured once per character, then kept as a share of the size: an advance of 550 at size
    // 1000 is stored as 0.55, which makes 22 at size 40.
    float Advance(char32_t character) {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            int advance = 0;
            TTF_GlyphMetrics32(At(MeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
            entry->second = float(advance) / MeasuringSize;
        }
        return entry->second;
    }

    // The font has one size at a time, so the result holds only until a call with another size.
    // Measuring and rasterising both come through here, which keeps `size` true to the font.
    TTF_Font* At(int pixelSize) {
        if (std::exchange(size, pixelSize) != pixelSize)
            TTF_SetFontSize(font, size);
        return font;
    }

private:
    TTF_Font* font = nullptr;
    int size = MeasuringSize;
    std::unordered_map<char32_t, float> advances;
};

Face& FaceFor(Font font, char32_t character) {
    // Both fonts are opened by the first call, whichever is asked for. If one fails to open, the
    // exception leaves through here and the next call tries again.
    static Face body("body.ttc"), title("title.ttf");
    return font == Font::Title && title.Has(character) ? title : body;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Least[] = {0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // For the bytes E4 B8 AD, the lead announces two more and leaves 4, which grows to 0x138
        // and then to 0x4E2D.
        const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t character = lead & (0x7F >> following);
        int read = 0;
        for (; read < following && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            character = character << 6 | (text[i++] & 0x3F);
        // A continuation byte without a lead isn't whole, nor is a sequence cut short. The byte
        // that cut it short is read again as a new lead.
        const bool whole = following == 0 ? lead < 0x80 : read == following;
        // `Least` turns away overlong forms: C0 80 gives 0, but two bytes must give at least 0x80.
        decoded += whole && character >= Least[following] && character <= 0x10FFFF ? character : Replacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t character : text) {
        // Each threshold passed adds a byte: 0x4E2D passes two, and so becomes E4 B8 AD.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        encoded += char(Lead[following] | character >> 6 * following);
        while (following-- > 0)
            encoded += char(0x80 | (character >> 6 * following & 0x3F));
    }
    return encoded;
}

bool HasGlyph(Font font, char32_t character) {
    return FaceFor(font, character).Has(character);
}

std::string MissingGlyphs(Font font, std::string_view text) {
    std::u32string missing;
    for (const char32_t character : DecodeUtf8(text))
        if (character >= ' ' && !HasGlyph(font, character) && missing.find(character) == missing.npos)
            missing += character;
    return EncodeUtf8(missing);
}

float GlyphAdvance(Font font, char32_t character) {
    return FaceFor(font, character).Advance(character);
}

GlyphShape RasterizeGlyph(Font font, char32_t character, int pixelSize) {
    TTF_Font* face = FaceFor(font, character).At(pixelSize);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, &right, &bottom, &top, nullptr);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!line)
        return {};

    // The surface is a whole line of text, grown where the glyph overhangs it. Its palette indices are the coverage.
    const int x = std::max(left, 0), y = std::max(TTF_FontAscent(face) - top, 0);
    // With an ascent of 40, a glyph whose top is 30 starts at row 10. The limits keep the copy
    // below within the surface.
    GlyphShape shape{left, top, std::min(right - left, line->w - x), std::min(top - bottom, line->h - y)};
    if (shape.width <= 0 || shape.height <= 0)
        return {};
    // Copied row by row, because the surface's pitch may be wider than its picture.
    for (int row = y; row < y + shape.height; ++row) {
        const auto* start = static_cast<const unsigned char*>(line->pixels) + std::ptrdiff_t(row) * line->pitch + x;
        shape.coverage.insert(shape.coverage.end(), start, start + shape.width);
    }
    return shape;
}
