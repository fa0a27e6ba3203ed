/*
 * Turns a text into coloured characters and lines, and draws them with glyphs from the atlas.
 * `Set` parses and breaks the text only when something has changed, and `Draw` then places each
 * line in a box, as often as needed. Only the choice of the glyphs' pixel size depends on earlier
 * draws, through the scales that a layout remembers. Texts given to `Prewarm` wait until
 * `RunPrewarming` looks up their glyphs, so that the first draw finds them made.
 */
#include "engine/render/text.h"

#include "engine/core/per_run.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/screen.h"

#include <charconv>

namespace {

// Puts the middle of Chinese characters, and nearly that of digits and capitals, in the middle of the line.
constexpr float BaselineBelowMiddle = 0.36f;
constexpr int LargestPixelSize = 256;

PerRun<std::vector<TextLayout>> waitingToPrewarm;

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != set.npos;
}

// A ban wins over a permission: there is no break before a comma, even between Chinese characters.
// Since a space can't start a line, `go now` breaks after its space, and two Latin letters never
// part here.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsOneOf(after, U" ，。、；：？！…—～·）》〉」』】〕”’％,.;:?!)]}%") ||
        IsOneOf(before, U"（《〈「『【〔“‘￥([{"))
        return false;
    constexpr char32_t FirstChinese = 0x2E80;
    return IsOneOf(before, U" …—”") || before >= FirstChinese || after >= FirstChinese || after == U'“';
}

/// The names that a colour tag may give instead of its digits, as texts written for other engines use them.
std::optional<Color> NamedColor(std::u32string_view name) {
    struct Named {
        std::u32string_view name;
        std::uint32_t value;
    };
    static constexpr Named Names[] = {
        {U"white", 0xffffff},  {U"black", 0x000000},   {U"red", 0xff0000},    {U"green", 0x008000},
        {U"lime", 0x00ff00},   {U"blue", 0x0000ff},    {U"yellow", 0xffff00}, {U"cyan", 0x00ffff},
        {U"orange", 0xffa500}, {U"magenta", 0xff00ff}, {U"grey", 0x808080},   {U"gray", 0x808080},
    };
    for (const Named& named : Names)
        if (named.name == name)
            return Color::Hex(named.value);
    return std::nullopt;
}

/// Takes `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=name>` from the front of `text`.
std::optional<Color> TakeColorTag(std::u32string_view& text) {
    constexpr std::u32string_view Opening = U"<color=";
    if (!text.starts_with(Opening))
        return std::nullopt;
    const std::u32string_view rest = text.substr(Opening.size());
    const std::size_t end = rest.find(U'>');
    if (end == std::u32string_view::npos)
        return std::nullopt;
    std::optional<Color> color;
    if (rest.starts_with(U'#')) {
        // `end` also counts the `#`, which isn't a digit.
        const std::size_t length = end - 1;
        if (length != 6 && length != 8)
            return std::nullopt;
        const std::string digits = EncodeUtf8(rest.substr(1, length));
        const char* last = digits.data() + digits.size();
        std::uint32_t value = 0;
        // `from_chars` stops at the first character that isn't a hexadecimal digit, so anything
        // short of the end means a bad tag.
        if (std::from_chars(digits.data(), last, value, 16).ptr != last)
            return std::nullopt;
        // With eight digits the last two are the alpha: `ff000080` gives red at 128/255.
        color = length == 6 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
    } else {
        color = NamedColor(rest.substr(0, end));
    }
    if (color)
        text.remove_prefix(Opening.size() + end + 1);
    return color;
}

float UnscaledPixelsPerArtUnit() {
    return Screen::PixelsPerUnit() / ArtUnitsPerWorldUnit;
}

Vec2 NearestPixel(Vec2 world) {
    const Vec2 pixel = Screen::ToPixel(world);
    // Centred text often falls exactly between two pixels, where rounding errors would scatter a line over both.
    constexpr float Threshold = 0.51f;
    // 10.4999 and 10.5001 both become 11.
    return Screen::ToWorld({std::floor(pixel.x + Threshold), std::floor(pixel.y + Threshold)});
}

} // namespace

void TextLayout::Set(std::string_view text, const TextStyle& newStyle, float newWrapWidth) {
    // Even an empty text has one line once it is set, so no lines means that nothing has been laid
    // out yet.
    if (!lines.empty() && source == text && style == newStyle && wrapWidth == newWrapWidth)
        return;
    source = text;
    style = newStyle;
    wrapWidth = newWrapWidth;
    Parse();
    BreakLines();
}

void TextLayout::Parse() {
    constexpr std::u32string_view Closing = U"</color>";
    const std::u32string decoded = DecodeUtf8(source);
    // The colours of the open tags, innermost last. A closing tag returns to the one around it,
    // and without an open tag it is plain text.
    std::vector<Color> colors;
    characters.clear();
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto color = style.markup ? TakeColorTag(rest) : std::nullopt) {
            // A tag's alpha is multiplied by the style's, so faded text stays faded within tags.
            colors.push_back(color->WithAlpha(color->a * style.color.a));
        } else if (!colors.empty() && rest.starts_with(Closing)) {
            colors.pop_back();
            rest.remove_prefix(Closing.size());
        } else {
            const char32_t code = rest[0] == '\t' ? U' ' : rest[0];
            // A line feed stays in the list, for `BreakLines` to find, but takes no width.
            const float advance = code < ' ' ? 0 : GlyphAdvance(style.font, code) * style.size;
            characters.push_back({code, advance, colors.empty() ? style.color : colors.back()});
            rest.remove_prefix(1);
        }
    }
}

void TextLayout::BreakLines() {
    // A text must fit into the width that was measured for it, whatever the rounding.
    constexpr float Tolerance = 0.01f;
    lines.clear();
    size = {};
    int begin = 0, lastBreak = 0;
    float width = 0;
    for (int i = 0; i < CharacterCount(); ++i) {
        const char32_t code = characters[i].code;
        // Set before the overflow is tested, so that a line may also end right before the
        // character that doesn't fit.
        if (i > begin && CanBreakBetween(characters[i - 1].code, code))
            lastBreak = i;
        width += characters[i].advance;
        // A line takes at least one character, however narrow the box, or the loop would never get
        // on. Spaces may hang over the edge.
        const bool overflows = wrapWidth > 0 && width > wrapWidth + Tolerance && i > begin && code > ' ';
        if (code != '\n' && !overflows)
            continue;
        // With a width of 50 and characters of 10, `abc defg` overflows at `e` and goes back to
        // the break before `d`. A word with no break in it is cut where it overflows.
        const int end = overflows && lastBreak > begin ? lastBreak : i;
        AddLine(begin, end, overflows);
        begin = overflows ? end : end + 1;
        // The loop's own step then lands on `begin`, and the characters carried over are measured
        // again for the new line.
        i = begin - 1;
        width = 0;
    }
    AddLine(begin, CharacterCount(), false);
    size.y = style.size * LineHeight * (1 + float(LineCount() - 1) * style.lineSpacing);
}

void TextLayout::AddLine(int begin, int end, bool wrapped) {
    // Only a wrapped line drops its last spaces. Those before a line feed or the end of the text
    // count towards the width.
    while (wrapped && end > begin && characters[end - 1].code == ' ')
        --end;
    Span& line = lines.emplace_back(Span{begin, end});
    for (int i = begin; i < end; ++i)
        line.width += characters[i].advance;
    size.x = std::max(size.x, line.width);
}

std::string TextLayout::Line(int index) const {
    std::u32string codes;
    for (int i = lines.at(index).begin; i < lines[index].end; ++i)
        codes += characters[i].code;
    return EncodeUtf8(codes);
}

Vec2 TextLayout::LineStart(int index, const Rect& box) const {
    // Negative when the text is larger than the box. Centred text then sticks out equally on both
    // sides.
    const Vec2 spare = box.Size() - Vec2{lines[index].width, size.y};
    const float top = box.max.y - spare.y * float(style.verticalAlign) / 2;
    // An alignment of 0 leaves the spare width on the right, 1 halves it and 2 puts it on the
    // left. The y is the middle of the line, not its baseline.
    return {box.min.x + spare.x * float(style.align) / 2,
            top - style.size * LineHeight * (0.5f + float(index) * style.lineSpacing)};
}

Vec2 TextLayout::EndPosition(const Rect& box) const {
    return lines.empty() ? box.Center() : LineStart(LineCount() - 1, box) + Vec2{lines.back().width, 0};
}

// Text at rest gets glyphs of exactly its size. While it grows or shrinks it stretches those that it has, because new
// ones for every frame would flood the atlas.
int TextLayout::ChoosePixelSize(float scale) const {
    // `Draw` turns away scales that aren't above zero, so a zero here can only mean that no size
    // has been chosen yet.
    const bool first = lastScale == 0;
    // It takes two calls in a row at one scale to count as resting. At 0.5 pixels per art unit, a
    // text of size 40 that first shows at 0.1 gets glyphs of 20 pixels, stretches them as it grows
    // to 0.6, and gets 24 once it stays there.
    const bool resting = !first && std::abs(scale - lastScale) < scale * 1e-5f;
    // A text that first shows small is most often growing in: its glyphs are made at full size until it comes to rest,
    // and not at every size on its way.
    glyphScale = resting ? scale : std::max({glyphScale, first ? scale : 0.0f, UnscaledPixelsPerArtUnit()});
    lastScale = scale;
    return int(std::clamp(std::round(style.size * glyphScale), 1.0f, float(LargestPixelSize)));
}

void TextLayout::Draw(DrawList& list, const Rect& box, const Affine& toWorld, const Paint& paint,
                      int visibleCharacters) const {
    const float scale = Length(toWorld.y) * Screen::PixelsPerUnit();
    // Written as a negation so that a scale that isn't a number is turned away too.
    if (characters.empty() || paint.tint.a <= 0 || !(scale * style.size > 0))
        return;
    const int pixelSize = ChoosePixelSize(scale);
    const float unitsPerPixel = style.size / float(pixelSize);

    // Upright text is sharpest with each pixel of a glyph on one pixel of the screen.
    const bool snapped = toWorld.x.y == 0 && toWorld.y.x == 0 && toWorld.y.y > 0 &&
                         std::abs(toWorld.x.x - toWorld.y.y) < toWorld.y.y * 1e-3f &&
                         std::abs(style.size * scale - float(pixelSize)) <= 0.5f;
    const float pixel = 1 / Screen::PixelsPerUnit();
    // Glyph boxes are in glyph pixels, and these axes bring them into the world. Snapped text
    // takes the screen's pixel itself, so the slight difference between its scale and the whole
    // pixel size doesn't blur it.
    Affine place =
        snapped ? Affine{{pixel, 0}, {0, pixel}} : Affine{toWorld.x * unitsPerPixel, toWorld.y * unitsPerPixel};
    // A generous bound around the pen, so that characters off the screen are skipped without a
    // lookup and take no room in the atlas.
    const Vec2 reach(2 * float(pixelSize) * std::max(Length(place.x), Length(place.y)));

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const auto drawPass = [&](float outline) {
        for (int index = 0; index < LineCount(); ++index) {
            Vec2 pen = LineStart(index, box) - Vec2{0, style.size * BaselineBelowMiddle};
            // `visibleCharacters` counts through the whole text, line feeds included. The lines
            // are already laid out, so nothing shifts as more characters appear.
            for (int i = lines[index].begin; i < std::min(lines[index].end, visibleCharacters); ++i) {
                const Character& character = characters[i];
                place.origin = toWorld.Point(pen);
                // Moved before anything is skipped, because spaces and unseen characters take up
                // room too.
                pen.x += character.advance;
                if (character.code <= ' ' || !list.Shows({place.origin - reach, place.origin + reach}))
                    continue;
                if (snapped)
                    place.origin = NearestPixel(place.origin - list.Eye()) + list.Eye();
                // The outline fades with its character, whose colour it otherwise ignores.
                const Color color =
                    outline > 0 ? style.outlineColor * White.WithAlpha(character.color.a) : character.color;
                const auto glyph = atlas.Find(style.font, character.code, pixelSize, outline);
                list.Add(atlas.Pixels(), glyph.uv, glyph.box, place, paint.Tinted(color));
            }
        }
    };
    // All outlines come first, or one character's outline would cover its neighbour. The width is
    // turned into glyph pixels, as the atlas expects.
    if (style.outlineWidth > 0)
        drawPass(style.outlineWidth / unitsPerPixel);
    drawPass(0);
}

void TextLayout::Prewarm(std::string_view text, const TextStyle& style) {
    const auto same = [&](const TextLayout& layout) { return layout.source == text && layout.style == style; };
    if (std::ranges::none_of(*waitingToPrewarm, same))
        waitingToPrewarm->emplace_back(text, style);
}

void TextLayout::RunPrewarming() {
    for (const TextLayout& layout : std::exchange(*waitingToPrewarm, {})) {
        const TextStyle& style = layout.style;
        // A layout that has never been drawn chooses as it would in a first `Draw` at normal size.
        // Size and outline must come out as they do there, or the atlas would make the glyphs
        // again.
        const int pixelSize = layout.ChoosePixelSize(UnscaledPixelsPerArtUnit());
        for (const Character& character : layout.characters)
            for (const float outline : {0.0f, style.outlineWidth / (style.size / float(pixelSize))})
                GlyphAtlas::Shared().Find(style.font, character.code, pixelSize, outline);
    }
}
