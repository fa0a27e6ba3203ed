/*
 * Builds a catalogue of sprites from the JSON files beside the atlases and looks them up by path.
 * The catalogue is made once, at the first lookup, either from the thread that
 * `ReadCatalogueAhead` started or on the spot. `Load`, `List` and `Preload` all go through it, and
 * it keeps the sprites and their textures until the program ends.
 */
#include "engine/render/sprite.h"

#include "engine/core/files.h"
#include "engine/core/per_run.h"

#include <future>

namespace {

/// The baker's description of one sprite. Rectangles are left, top, width and height, y down.
struct BakedSprite {
    std::string page;
    bool opaque = false;
    // Unlike the others, `slice` is no rectangle: it holds the left, top, right and bottom
    // borders, in that order.
    std::array<float, 4> frame{}, trimmed{}, uv{}, slice{};
    std::vector<std::array<float, 4>> pieces;

    void Fields(Archive& archive) {
        archive("Page", page)("Opaque", opaque)("Frame", frame)("Trimmed", trimmed)("Uv", uv)("Slice", slice);
        archive("Pieces", pieces);
    }
};

// Turns y up: a box with left -50, top -80, width 100 and height 120 becomes (-50, -40) to (50,
// 80).
Rect TurnedUp(const std::array<float, 4>& box) {
    const auto [left, top, width, height] = box;
    return {{left, -top - height}, {left + width, -top}};
}

std::map<std::string, SpriteRef> ReadCatalogue() {
    std::map<std::string, SpriteRef> sprites;
    std::map<std::string, std::shared_ptr<const Texture>> pages;
    for (const std::string& atlas : Assets::ListFiles("art", "", ".json")) {
        const std::string file = Assets::Folder() + "/art/" + atlas + ".json";
        std::map<std::string, BakedSprite> entries;
        try {
            entries = FromJson<decltype(entries)>(ReadFile(file).value_or(""));
        } catch (const ArchiveError& error) {
            throw AssetError(file + ": " + error.what());
        }
        for (const auto& [path, baked] : entries) {
            // Sprites on the same page share one texture, even across description files. The first
            // of them decides whether it is opaque.
            auto& texture = pages[baked.page];
            if (!texture)
                texture = std::make_shared<Texture>(baked.page, baked.opaque);
            // v runs down, so the corner `min`, which is the bottom left, gets `v + height`.
            const auto [u, v, width, height] = baked.uv;
            std::vector<Rect> pieces;
            std::ranges::transform(baked.pieces, std::back_inserter(pieces), TurnedUp);
            // If two atlases hold the same path, the one read later wins.
            sprites[path] = std::make_shared<Sprite>(
                Sprite{.path = path,
                       .frame = TurnedUp(baked.frame),
                       .trimmed = TurnedUp(baked.trimmed),
                       .pieces = std::move(pieces),
                       .borders = {baked.slice[0], baked.slice[1], baked.slice[2], baked.slice[3]},
                       .uv = {{u, v + height}, {u + width, v}},
                       .texture = texture});
        }
    }
    return sprites;
}

using SpriteCatalogue = std::map<std::string, SpriteRef>;

std::future<SpriteCatalogue>& CatalogueAhead() {
    static std::future<SpriteCatalogue> ahead;
    return ahead;
}

const SpriteCatalogue& Catalogue() {
    // `get` waits for the thread and passes on its exception. It can be called only once, which
    // the static ensures. After a failure the future is no longer valid, so the next lookup reads
    // the files itself.
    static const SpriteCatalogue sprites = CatalogueAhead().valid() ? CatalogueAhead().get() : ReadCatalogue();
    return sprites;
}

PerRun<std::vector<const Texture*>> preloaded;

} // namespace

SpriteRef Sprite::FromBitmap(Bitmap pixels) {
    // Measured before the bitmap is moved into the texture.
    const Rect frame = Rect::Around({}, Vec2(pixels.width, pixels.height));
    return std::make_shared<Sprite>(Sprite{.frame = frame,
                                           .trimmed = frame,
                                           .uv = {{0, 1}, {1, 0}},
                                           .texture = std::make_shared<Texture>(std::move(pixels))});
}

void Sprite::Preload(const std::vector<std::string>& folders) {
    preloaded->clear();
    for (const std::string& folder : folders)
        for (const std::string& path : List(folder))
            if (const Texture* texture = Load(path)->texture.get(); !std::ranges::count(*preloaded, texture))
                preloaded->push_back(texture);
}

const std::vector<const Texture*>& Sprite::Preloaded() {
    return *preloaded;
}

void Sprite::ReadCatalogueAhead() {
    if (!CatalogueAhead().valid())
        CatalogueAhead() = std::async(std::launch::async, ReadCatalogue);
}

SpriteRef Sprite::Load(const std::string& path) {
    const auto found = Catalogue().find(path);
    // An unknown path gives null, not an exception.
    return found == Catalogue().end() ? nullptr : found->second;
}

std::vector<std::string> Sprite::List(const std::string& folder) {
    // The slash keeps `battle/ship` from also listing what lies in `battle/ships`.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
    std::vector<std::string> paths;
    // The map is sorted, so all paths with the prefix stand together, from the first that isn't
    // less than it.
    for (auto at = Catalogue().lower_bound(prefix); at != Catalogue().end() && at->first.starts_with(prefix); ++at)
        paths.push_back(at->first);
    return paths;
}
