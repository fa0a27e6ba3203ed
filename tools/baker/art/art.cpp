#include "baker/art/art.h"

#include "baker/art/atlas.h"
#include "baker/art/sheet.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

using Json = nlohmann::json;

namespace {

constexpr const char* Materials = "materials.svg";
/// Each skin of these skeletons is also baked as a still picture over their sheet, for where a skeleton won't do.
constexpr std::array PicturedSkeletons{"data/Skeletons/Ships", "data/Skeletons/Drones"};
/// Art units between a skin's picture and the edge of its square.
constexpr double PictureMargin = 4;
/// Sheets, or folders of them, packed apart from the rest of their top folder's atlas. The hangar and the splash show
/// the craft enlarged, so their pages are of full density there, and an atlas of the craft alone keeps that to a
/// quarter of the battle's art. The logo is all that the first frame shows of the interface, which comes sooner
/// without the rest of it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> AtlasesApart{{
    {"battle/ships", "craft"},
    {"battle/drones", "craft"},
    {"interface/logo", "logo"},
}};

/// The skeletons to picture, by the sheet that they draw from, such as "battle/ships/falcon".
std::map<std::string, std::vector<std::string>> PicturedSkeletonsBySheet(const Bakery& bakery) {
    std::map<std::string, std::vector<std::string>> bySheet;
    for (const char* folder : PicturedSkeletons) {
        for (const fs::path& file : bakery.List(folder, ".json")) {
            std::string text = ReadWhole(bakery.Sources() / file);
            const Json skeleton = Json::parse(text, nullptr, false, true);
            if (skeleton.is_object() && skeleton.contains("Sheet") && skeleton["Sheet"].is_string())
                bySheet[skeleton["Sheet"].get<std::string>()].push_back(std::move(text));
        }
    }
    return bySheet;
}

/// The sprite of each part that the skin shows, on top of the skins that it builds on.
std::map<std::string, std::string> SpritesOfSkin(const Json& skeleton, const Json& skin) {
    std::vector<const Json*> chain{&skin};
    while (chain.back()->contains("Base")) {
        const std::string base = chain.back()->at("Base");
        const auto found =
            std::ranges::find_if(skeleton.at("Skins"), [&](const Json& s) { return s.at("Name") == base; });
        if (found == skeleton.at("Skins").end() || chain.size() > skeleton.at("Skins").size())
            throw std::runtime_error(
                fmt::format("skin \"{}\" builds on \"{}\", which is not there", std::string(skin.at("Name")), base));
        chain.push_back(&*found);
    }
    std::map<std::string, std::string> sprites;
    for (const Json& part : skeleton.at("Parts"))
        sprites[part.at("Name")] = part.value("Sprite", "");
    // From the first skin up, so that each covers the one that it builds on.
    std::reverse(chain.begin(), chain.end());
    for (const Json* layer : chain) {
        const Json own = layer->value("Sprites", Json::object());
        for (const auto& [part, sprite] : own.items())
            sprites[part] = sprite;
    }
    return sprites;
}

/// A symbol named after each skin, of the parts that it shows laid over one another as the skeleton draws them in its
/// first pose. Light that is added, such as a flame, has no place on a still picture. Every skin of one skeleton has
/// the same square around the craft's centre, so that the craft keeps its size from one to the next.
void AddSkinPictures(Sheet& sheet, const Json& skeleton) {
    std::map<std::string, std::string> viewBoxes;
    for (const Sheet::Symbol& symbol : sheet.symbols)
        if (symbol.attributes.contains("id") && symbol.attributes.contains("viewBox"))
            viewBoxes[symbol.attributes.at("id")] = symbol.attributes.at("viewBox");

    std::vector<Sheet::Symbol> pictures;
    for (const Json& skin : skeleton.at("Skins")) {
        const std::string name = skin.at("Name");
        const std::map<std::string, std::string> sprites = SpritesOfSkin(skeleton, skin);
        std::string content;
        for (const Json& part : skeleton.at("Parts")) {
            const std::string& sprite = sprites.at(part.at("Name"));
            if (sprite.empty() || part.value("Additive", false))
                continue;
            if (!viewBoxes.contains(sprite))
                throw std::runtime_error(
                    fmt::format("skin \"{}\" shows the sprite \"{}\", which the sheet lacks", name, sprite));
            std::istringstream box(viewBoxes.at(sprite));
            double x = 0, y = 0, width = 0, height = 0;
            box >> x >> y >> width >> height;
            content += fmt::format(R"(<use href="#{}" x="{}" y="{}" width="{}" height="{}"{}/>)", sprite, x, y, width,
                                   height, part.value("Mirror", false) ? R"x( transform="scale(-1 1)")x" : "");
        }
        pictures.push_back({{{"id", name}, {"viewBox", "-500 -500 1000 1000"}}, content});
    }

    // Drawn once at large, to find how far the parts reach.
    Sheet measure = sheet;
    measure.symbols.insert(measure.symbols.end(), pictures.begin(), pictures.end());
    double reach = 0;
    for (const DrawnSprite& drawn : DrawSprites(measure)) {
        if (std::ranges::find(pictures, drawn.id, [](const Sheet::Symbol& p) { return p.attributes.at("id"); }) ==
            pictures.end())
            continue;
        const auto [x, y, width, height] = drawn.trimmed;
        reach = std::max({reach, -x, -y, x + width, y + height});
    }
    const double half = std::ceil(reach + PictureMargin);
    for (Sheet::Symbol& picture : pictures)
        picture.attributes["viewBox"] = fmt::format("{} {} {} {}", -half, -half, 2 * half, 2 * half);
    sheet.symbols.insert(sheet.symbols.end(), pictures.begin(), pictures.end());
}

/// A sheet whose sprites have been drawn and kept, so that a change to one sheet doesn't redraw a whole atlas.
struct DrawnSheet {
    /// Such as "battle/ships/falcon".
    std::string path;
    /// Empty when the sheet has a fault.
    std::string fingerprint;

    std::string CacheFile() const { return ".cache/art/" + path + ".cbor"; }
};

std::string Encode(const std::vector<DrawnSprite>& sprites) {
    Json list = Json::array();
    for (const auto& [id, frame, trimmed, slice, scale, picture, pixels] : sprites)
        list.push_back(
            {id, frame, trimmed, slice, scale, picture, pixels.Width(), pixels.Height(), Json::binary(pixels.Bytes())});
    std::string bytes;
    Json::to_cbor(list, bytes);
    return bytes;
}

std::vector<DrawnSprite> Decode(const std::string& bytes) {
    std::vector<DrawnSprite> sprites;
    for (const Json& row : Json::from_cbor(bytes))
        sprites.push_back(
            {row[0], row[1], row[2], row[3], row[4], row[5], Canvas::FromBytes(row[6], row[7], row[8].get_binary())});
    return sprites;
}

DrawnSheet DrawSheet(Bakery& bakery, const fs::path& file, const std::vector<std::string>& skeletons) {
    const std::string text = ReadWhole(bakery.Sources() / file);
    std::string inputs = text;
    for (const std::string& skeleton : skeletons)
        inputs += skeleton;
    std::vector<std::pair<fs::path, std::string>> materials;
    for (fs::path folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (const fs::path path = folder / Materials; fs::exists(bakery.Sources() / path))
            inputs += materials.emplace_back(path, ReadWhole(bakery.Sources() / path)).second;
    }

    DrawnSheet drawn{file.lexically_relative("art").replace_extension()};
    const bool usable = bakery.Make(file, inputs, [&] {
        Sheet sheet = Sheet::Parse(text);
        for (const auto& [path, content] : materials) {
            try {
                sheet.Inherit(Sheet::Parse(content));
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("in {}: {}", path.string(), error.what()));
            }
        }
        for (const std::string& skeleton : skeletons)
            AddSkinPictures(sheet, Json::parse(skeleton, nullptr, true, true));
        WriteWhole(bakery.Output() / drawn.CacheFile(), Encode(DrawSprites(sheet)));
        return Bakery::Outputs{drawn.CacheFile()};
    });
    if (usable)
        drawn.fingerprint = Fingerprint(inputs);
    return drawn;
}

class AtlasWriter {
public:
    explicit AtlasWriter(fs::path output) : output(std::move(output)) {}

    Bakery::Outputs Write(const std::string& atlas, const std::vector<DrawnSheet>& sheets) {
        std::vector<std::vector<DrawnSprite>> sprites;
        std::vector<Placed> toPack;
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
            sprites.push_back(Decode(ReadWhole(output / sheets[sheet].CacheFile())));
            for (std::size_t index = 0; index < sprites[sheet].size(); ++index) {
                const DrawnSprite& sprite = sprites[sheet][index];
                if (sprite.picture)
                    AddPicture(sheets[sheet].path + "/" + sprite.id, sprite);
                else
                    toPack.push_back({sheet, index, {0, 0, sprite.pixels.Width(), sprite.pixels.Height()}});
            }
        }

        int number = 0;
        for (const PageLayout& layout : Pack(toPack)) {
            const std::string name = fmt::format("{}-{}", atlas, number++);
            const double width = layout.width, height = layout.height;
            Canvas page(layout.width, layout.height);
            for (const auto& [sheet, index, box] : layout.sprites) {
                const DrawnSprite& sprite = sprites[sheet][index];
                page.Paste(sprite.pixels, box.x, box.y, SpriteBorder);
                Describe(sheets[sheet].path + "/" + sprite.id, sprite, name,
                         {box.x / width, box.y / height, box.width / width, box.height / height});
            }
            SavePage(name, page, page.Halved());
        }
        Save("art/" + atlas + ".json", catalogue.dump());
        return written;
    }

private:
    void AddPicture(const std::string& path, const DrawnSprite& sprite) {
        Describe(path, sprite, path, {0, 0, 1, 1});
        // A picture that is drawn at half density already would only be blurred by halving it again.
        SavePage(path, sprite.pixels, sprite.scale <= 0.5 ? sprite.pixels : sprite.pixels.Halved());
    }

    void Describe(const std::string& path, const DrawnSprite& sprite, const std::string& page,
                  std::array<double, 4> uv) {
        catalogue[path] = {{"Page", page},          {"Opaque", sprite.picture && sprite.pixels.Opaque()},
                           {"Frame", sprite.frame}, {"Trimmed", sprite.trimmed},
                           {"Slice", sprite.slice}, {"Uv", uv}};
        if (const auto pieces = PaintedPieces(sprite); !pieces.empty())
            catalogue[path]["Pieces"] = pieces;
    }

    void SavePage(const std::string& name, const Canvas& full, const Canvas& half) {
        Save("art/full/" + name + ".png", full.Png());
        Save("art/half/" + name + ".png", half.Png());
    }

    void Save(const std::string& file, std::string_view content) {
        WriteWhole(output / file, content);
        written.push_back(file);
    }

    fs::path output;
    Json catalogue = Json::object();
    Bakery::Outputs written;
};

/// The atlas that a sheet such as "interface/hangar" is packed into: its top folder, but for those set apart.
std::string AtlasOf(const std::string& sheet) {
    for (const auto& [apart, atlas] : AtlasesApart)
        if (sheet == apart || (sheet.starts_with(apart) && sheet[apart.size()] == '/'))
            return std::string(atlas);
    return sheet.substr(0, sheet.find('/'));
}

} // namespace

void BakeArt(Bakery& bakery) {
    std::vector<fs::path> files = bakery.List("art", ".svg");
    std::erase_if(files, [](const fs::path& file) { return file.filename() == Materials; });
    std::vector<DrawnSheet> sheets(files.size());
    const auto skeletons = PicturedSkeletonsBySheet(bakery);
    bakery.InParallel(files.size(), [&](std::size_t i) {
        const std::string path = files[i].lexically_relative("art").replace_extension().string();
        const auto found = skeletons.find(path);
        sheets[i] = DrawSheet(bakery, files[i], found == skeletons.end() ? std::vector<std::string>() : found->second);
    });

    std::map<std::string, std::vector<DrawnSheet>> atlases;
    for (const DrawnSheet& sheet : sheets)
        if (!sheet.fingerprint.empty())
            atlases[AtlasOf(sheet.path)].push_back(sheet);

    bakery.InParallel(atlases.size(), [&](std::size_t i) {
        const auto& atlas = *std::next(atlases.begin(), std::ptrdiff_t(i));
        std::string inputs;
        for (const DrawnSheet& sheet : atlas.second)
            inputs += sheet.path + sheet.fingerprint;
        bakery.Make("atlas " + atlas.first, inputs,
                    [&] { return AtlasWriter(bakery.Output()).Write(atlas.first, atlas.second); });
    });
}
