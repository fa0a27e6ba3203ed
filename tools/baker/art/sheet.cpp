/*
 * Turns the symbols of an SVG file into trimmed pictures. `Sheet::Parse` splits the text into
 * styles, definitions and symbols; `Inherit` must come before `DrawSprites`, which joins these
 * parts into one library for all the symbols. Each symbol is then wrapped in a small document of
 * its own, rendered with a margin, cropped to its frame and, unless it is a picture or sliced,
 * trimmed to its paint. `PaintedPieces` works on such a finished sprite. Boxes are in pixels while
 * cutting, and `InArtUnits` turns them back into the units of the viewBox.
 */
#include "baker/art/sheet.h"

#include "baker/art/atlas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>

namespace {

// Filters see only what lies on the surface. Drawing this many units beyond the frame keeps a blur from fading the ends
// of a strip that runs on past it.
constexpr double Overscan = 24;

// Takes ownership of `error`, which may be null. The exception copies the message before `owner`
// frees it.
[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
    throw std::runtime_error(error ? error->message : "it can't be drawn");
}

std::string Escaped(std::string_view text) {
    return std::unique_ptr<char, decltype(&g_free)>(g_markup_escape_text(text.data(), std::ssize(text)), g_free).get();
}

// The parser has already resolved entities in the values, so they are escaped again here. The
// map's order makes the attributes come out sorted by name.
std::string StartTag(std::string_view name, const std::map<std::string, std::string>& attributes) {
    std::string tag = fmt::format("<{}", name);
    for (const auto& [key, value] : attributes)
        tag += fmt::format(R"( {}="{}")", key, Escaped(value));
    return tag + ">";
}

/// Writes the document out again, each piece into its part of a `Sheet`.
struct Splitter {
    // `depth` counts the open elements: the root is 1 and its children are 2. The root's own tags
    // are dropped. For `<svg><symbol id="a"><g/></symbol></svg>` the symbol keeps its attributes
    // apart, and its content becomes `<g></g>`.
    Sheet sheet;
    int depth = 0;
    bool inSymbol = false, inStyle = false;

    // `inSymbol` goes first, so a style inside a symbol stays in that symbol's content. A style
    // anywhere else, even within `defs`, moves to `styles`.
    std::string& Target() {
        return inSymbol ? sheet.symbols.back().content : inStyle ? sheet.styles : sheet.definitions;
    }

    void Open(std::string_view name, std::map<std::string, std::string> attributes) {
        inStyle = name == "style";
        // Only a symbol directly below the root becomes a sprite; a deeper one is copied as plain
        // content.
        if (++depth == 2 && name == "symbol") {
            inSymbol = true;
            sheet.symbols.push_back({std::move(attributes)});
        } else if (depth > 1) {
            Target() += StartTag(name, attributes);
        }
    }

    void Close(std::string_view name) {
        // Back at depth 1 the symbol itself has ended. Its end tag isn't written, as `DrawSprites`
        // adds one.
        if (--depth == 1 && inSymbol)
            inSymbol = false;
        else if (depth > 0)
            Target() += fmt::format("</{}>", name);
        // Cleared only after the end tag is written, so that `</style>` lands in `styles` beside
        // its start tag.
        inStyle = false;
    }
};

// Commas count as spaces, and exactly `Count` numbers must be there: "0 0 10" and "0 0 10 10 5"
// both fail for four. An empty `fallback` makes the attribute compulsory, since reading from it
// fails.
template <std::size_t Count>
std::array<double, Count> Numbers(const Sheet::Symbol& symbol, const std::string& attribute, const char* fallback) {
    const auto found = symbol.attributes.find(attribute);
    std::string text = found == symbol.attributes.end() ? fallback : found->second;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, Count> numbers{};
    for (double& number : numbers)
        stream >> number;
    if (std::string rest; !stream || stream >> rest)
        throw std::runtime_error(fmt::format("{} must be {} number{}", attribute, Count, Count == 1 ? "" : "s"));
    return numbers;
}

Canvas Rasterize(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        Throw(error);

    // Cairo's ARGB32 is a premultiplied 32-bit value in native byte order with alpha on top.
    // Shifting whole values, rather than copying bytes, gives RGBA on any machine. `argb` is
    // declared before the surface and so outlives it.
    std::vector<std::uint32_t> argb(std::size_t(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        Throw(error);
    // Drawing may still be pending in the surface; only after the flush may its memory be read.
    cairo_surface_flush(surface.get());

    Canvas canvas(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = argb[std::size_t(y) * width + x];
            canvas.At(x, y) = {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value),
                               std::uint8_t(value >> 24)};
        }
    }
    return canvas;
}

Canvas DrawFrame(const std::string& library, const Sheet::Symbol& symbol, const DrawnSprite& sprite) {
    // Rounds up to an even number of pixels: 33 units at scale 1 make 34, and at scale 0.5 make
    // 18. The result stays a double until it has been checked against `LargestSprite`, as a huge
    // one wouldn't fit an int.
    const auto side = [&](double units) { return 2 * std::ceil(units * sprite.scale / 2); };
    if (std::max(side(sprite.frame[2]), side(sprite.frame[3])) > LargestSprite)
        throw std::runtime_error(fmt::format("it is larger than {} pixels: give it a data-scale", LargestSprite));
    const int width = int(side(sprite.frame[2])), height = int(side(sprite.frame[3]));
    const int margin = int(std::ceil(Overscan * sprite.scale));

    // The symbol's attributes, its viewBox among them, go onto a nested `svg`. The id is left out
    // because the library already holds a symbol with it.
    auto attributes = symbol.attributes;
    attributes.erase("id");
    attributes["x"] = attributes["y"] = std::to_string(margin);
    attributes["width"] = std::to_string(width);
    attributes["height"] = std::to_string(height);
    // The sides were rounded up separately, so the drawing is stretched to fill them; keeping its
    // proportions would leave a thin empty strip.
    attributes["preserveAspectRatio"] = "none";
    // Lets the art beyond the viewBox show in the margin, where filters can reach it. The final
    // crop removes it: a frame of 100 by 50 at scale 2 is drawn on 296 by 196 pixels and cut out
    // at (48, 48).
    attributes["overflow"] = "visible";
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}">)"
        "<defs>{}</defs>{}{}</svg></svg>",
        width + 2 * margin, height + 2 * margin, library, StartTag("svg", attributes), symbol.content);
    return Rasterize(svg, width + 2 * margin, height + 2 * margin).Cropped({margin, margin, width, height});
}

/// Widens `covered` by a clear rim, one pixel wide at half density, so that the edges stay smooth when the sprite
/// turns; its sides stay even, so that it halves to whole pixels.
Box WithRim(const Box& covered, const Canvas& canvas) {
    // Paint from 7 up to 17 gives 4 to 20, and from 6 up to 16 gives 4 to 18, so the rim is 2 or 3
    // pixels unless the canvas ends first. The canvas must have even sides for the result to have
    // them. An empty `covered` gives a box of 2 by 2, so a blank sprite still has pixels.
    const int left = std::max(covered.x - 2, 0) & ~1, top = std::max(covered.y - 2, 0) & ~1;
    const int right = std::min((covered.x + covered.width + 3) & ~1, canvas.Width());
    const int bottom = std::min((covered.y + covered.height + 3) & ~1, canvas.Height());
    return {left, top, right - left, bottom - top};
}

/// `box` of the pixels that lie over `area`, in the art units of `area`.
std::array<double, 4> InArtUnits(const Box& box, const Canvas& pixels, const std::array<double, 4>& area) {
    // The two axes have separate factors because rounding may have stretched them differently: 33
    // units over 34 pixels make each pixel 33 / 34 of a unit wide.
    const auto [x, y, width, height] = area;
    const double across = width / pixels.Width(), down = height / pixels.Height();
    return {x + box.x * across, y + box.y * down, box.width * across, box.height * down};
}

void Trim(DrawnSprite& sprite) {
    // `trimmed` is worked out before the crop, while `pixels` still spans the whole frame.
    const Box kept = WithRim(sprite.pixels.Covered(), sprite.pixels);
    sprite.trimmed = InArtUnits(kept, sprite.pixels, sprite.frame);
    sprite.pixels = sprite.pixels.Cropped(kept);
}

// A clear gap narrower than this many pixels is cheaper to fill than to draw round.
constexpr int LeastGap = 24;
// A sprite that falls into more pieces than this is left whole.
constexpr std::size_t MostPieces = 8;

/// The longest run of clear rows (`across`) or columns within `box`, as its start and length.
std::pair<int, int> WidestGap(const Canvas& pixels, const Box& box, bool across) {
    const int lines = across ? box.height : box.width, span = across ? box.width : box.height;
    std::pair<int, int> widest{0, 0};
    for (int line = 0, start = 0; line <= lines; ++line) {
        bool clear = line < lines;
        for (int along = 0; clear && along < span; ++along)
            clear = (across ? pixels.At(box.x + along, box.y + line) : pixels.At(box.x + line, box.y + along))[3] == 0;
        if (!clear) {
            if (line - start > widest.second)
                widest = {start, line - start};
            start = line + 1;
        }
    }
    return widest;
}

/// Cuts the painted part of `box` along its widest clear gaps, until none is wide enough.
void Cut(const Canvas& pixels, const Box& within, std::vector<Box>& pieces) {
    // Shrinking to the paint first means that a gap always has paint on both sides. Both parts are
    // thus smaller than the box and not blank, so the recursion ends.
    const Box box = pixels.Covered(within);
    if (box.width == 0)
        return;
    const auto [row, rows] = WidestGap(pixels, box, true);
    const auto [column, columns] = WidestGap(pixels, box, false);
    if (std::max(rows, columns) < LeastGap) {
        pieces.push_back(box);
    } else if (rows >= columns) {
        // Gaps are counted from the edge of `box`. With a height of 100, `row` 30 and `rows` 40,
        // the upper part is 30 high and the lower one starts at 70 and is 30 high.
        Cut(pixels, {box.x, box.y, box.width, row}, pieces);
        Cut(pixels, {box.x, box.y + row + rows, box.width, box.height - row - rows}, pieces);
    } else {
        Cut(pixels, {box.x, box.y, column, box.height}, pieces);
        Cut(pixels, {box.x + column + columns, box.y, box.width - column - columns, box.height}, pieces);
    }
}

// Expects the id to be there, which `DrawSprites` checks. Without a trim, `trimmed` stays equal to
// `frame`.
DrawnSprite DrawSprite(const std::string& library, const Sheet::Symbol& symbol) {
    DrawnSprite sprite{.id = symbol.attributes.at("id")};
    sprite.frame = sprite.trimmed = Numbers<4>(symbol, "viewBox", "");
    sprite.slice = Numbers<4>(symbol, "data-slice", "0 0 0 0");
    sprite.scale = Numbers<1>(symbol, "data-scale", "1")[0];
    sprite.picture = symbol.attributes.contains("data-picture") && symbol.attributes.at("data-picture") == "true";

    const auto [left, top, right, bottom] = sprite.slice;
    // Checked before drawing, because `DrawFrame` derives the size of its surface from these
    // numbers.
    if (std::min({sprite.frame[2], sprite.frame[3], sprite.scale}) <= 0)
        throw std::runtime_error("its size and its data-scale must be above 0");
    if (std::ranges::min(sprite.slice) < 0 || left + right > sprite.frame[2] || top + bottom > sprite.frame[3])
        throw std::runtime_error("data-slice must lie within the viewBox");

    sprite.pixels = DrawFrame(library, symbol, sprite);
    // The slice is measured from the edges of the frame, so trimming a sliced sprite would shift
    // its insets.
    if (!sprite.picture && left + top + right + bottom == 0)
        Trim(sprite);
    return sprite;
}

} // namespace

// GLib passes `&splitter` to each callback as `to`. CDATA arrives as ordinary text and is escaped
// like it. Ending the parse is a step of its own, as it reports a document that stops with
// elements still open.
Sheet Sheet::Parse(const std::string& text) {
    const GMarkupParser callbacks{
        .start_element =
            [](GMarkupParseContext*, const char* name, const char** keys, const char** values, void* to, GError**) {
                std::map<std::string, std::string> attributes;
                for (; *keys; ++keys, ++values)
                    attributes[*keys] = *values;
                static_cast<Splitter*>(to)->Open(name, std::move(attributes));
            },
        .end_element = [](GMarkupParseContext*, const char* name, void* to,
                          GError**) { static_cast<Splitter*>(to)->Close(name); },
        .text =
            [](GMarkupParseContext*, const char* start, gsize length, void* to, GError**) {
                static_cast<Splitter*>(to)->Target() += Escaped({start, length});
            }};
    Splitter splitter;
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&callbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, &splitter, nullptr),
        g_markup_parse_context_free);
    GError* error = nullptr;
    if (!g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error))
        Throw(error);
    return std::move(splitter.sheet);
}

// The symbols of `materials` aren't taken over.
void Sheet::Inherit(const Sheet& materials) {
    // Of two styles the later holds, but of two definitions the earlier.
    styles.insert(0, materials.styles);
    definitions += materials.definitions;
}

std::vector<std::array<double, 4>> PaintedPieces(const DrawnSprite& sprite) {
    if (sprite.picture || std::ranges::max(sprite.slice) > 0)
        return {};
    const Canvas& pixels = sprite.pixels;
    std::vector<Box> pieces;
    Cut(pixels, {0, 0, pixels.Width(), pixels.Height()}, pieces);
    double painted = 0;
    // The rims can't make pieces overlap: each adds at most 3 pixels a side, and the gaps are at
    // least 24 wide.
    for (Box& piece : pieces) {
        piece = WithRim(piece, pixels);
        painted += double(piece.width) * piece.height;
    }
    // Two pieces of 40 by 100 in a sprite of 200 by 100 cover 8000 of 20000 pixels and are kept;
    // at 60 by 100 each they cover 12000, more than half, and the sprite is drawn whole.
    if (pieces.size() < 2 || pieces.size() > MostPieces || painted > 0.5 * pixels.Width() * pixels.Height())
        return {};
    std::vector<std::array<double, 4>> boxes(pieces.size());
    std::ranges::transform(pieces, boxes.begin(),
                           [&](const Box& piece) { return InArtUnits(piece, pixels, sprite.trimmed); });
    return boxes;
}

std::vector<DrawnSprite> DrawSprites(const Sheet& sheet) {
    // One symbol may use another. They come last, so that a sprite named like a material doesn't hide it.
    std::string library = sheet.styles + sheet.definitions;
    for (const Sheet::Symbol& symbol : sheet.symbols)
        library += StartTag("symbol", symbol.attributes) + symbol.content + "</symbol>";

    std::vector<DrawnSprite> sprites;
    std::set<std::string> ids;
    for (const Sheet::Symbol& symbol : sheet.symbols) {
        // Each earlier symbol has added one sprite, so the size plus 1 is this symbol's number,
        // counted from 1.
        if (!symbol.attributes.contains("id"))
            throw std::runtime_error(fmt::format("symbol number {} has no id", sprites.size() + 1));
        const std::string& id = symbol.attributes.at("id");
        // Whatever goes wrong with a symbol is thrown again with its id in front, and ends the
        // drawing of the sheet.
        try {
            if (!ids.insert(id).second)
                throw std::runtime_error("there are two of this name");
            sprites.push_back(DrawSprite(library, symbol));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("symbol \"{}\": {}", id, error.what()));
        }
    }
    return sprites;
}
