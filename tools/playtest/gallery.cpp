/*
 * Draws contact sheets of skeletons and cards into image files, then plays the gallery's scripts.
 * `WriteGallery` picks by name what to make and counts the sheets it has written. `Draw` and
 * `DrawCards` each make a `Driver` of their own, which they don't start: the scene holds just what
 * they put there, and nothing carries over to the next sheet. Both lay a grid over the view, run a
 * moment and save a screenshot.
 */
#include "playtest/gallery.h"

#include "data/cards/card_data.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "playtest/driver.h"
#include "ui/theme.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

/// Every skeleton of a folder, in each of its skins, on a real background.
struct ContactSheet {
    // Serves both as the image's file name and as what the filter is matched against.
    const char* name;
    const char* folder;
    int columns;
    // Applied to the figure alone, so the name below it stays upright and of one size.
    float scale, rotation;
};

constexpr ContactSheet ContactSheets[] = {
    {"ships", "Skeletons/Ships", 5, 1, 0},
    {"drones", "Skeletons/Drones", 5, 1.6f, 0},
    {"enemies", "Skeletons/Enemies", 6, 0.9f, -90},
    {"bosses", "Skeletons/Bosses", 4, 0.45f, 0},
};

std::vector<std::string> InNumberOrder(std::vector<std::string> paths) {
    // Shorter paths first, which puts 2 before 10 where names differ only in their number: "a1",
    // "a10", "a2" becomes "a1", "a2", "a10". Being stable, it keeps paths of equal length in the
    // order they came.
    std::ranges::stable_sort(paths, {}, &std::string::size);
    return paths;
}

void Draw(const ContactSheet& sheet, const std::string& file) {
    Driver driver;
    // Comes after the driver, whose constructor sets the default size, and before the view is
    // measured for the grid.
    Screen::Resize(1080, 1920);
    SceneObject::Create("Sky").Add<SpriteRenderer>("sectors/sector01/background", SortingLayer::Background);

    std::vector<SceneObject*> cells;
    for (const std::string& path : InNumberOrder(Assets::List<SkeletonData>(sheet.folder))) {
        const SkeletonRef data = Assets::Get<SkeletonData>(path);
        for (const SkeletonData::Skin& skin : data->skins) {
            SceneObject& cell = *cells.emplace_back(&SceneObject::Create(path));
            SceneObject& figure = cell.AddChild("Figure");
            figure.SetLocalScale(sheet.scale);
            figure.SetLocalRotation(sheet.rotation);
            // Shows the first animation listed; `at` throws for a skeleton that has none.
            figure.Add<Skeleton>(data, data->animations.at(0).name).SetSkin(skin.name);
            cell.AddChild("Name", {0, -0.58f}).Add<TextMesh>(fs::path(path).filename(), TextStyle{.size = 20});
        }
    }

    // Rounds up, so a part-filled last row gets its space: 13 cells in 5 columns make 17 / 5 = 3
    // rows. Cells are placed only now, because the count of rows needs all of them.
    const int rows = (int(cells.size()) + sheet.columns - 1) / sheet.columns;
    // Negative in height, since rows count downwards while y grows upwards. Of 3 rows, row 0 has
    // the factor -1 and so lands one pitch above the middle.
    const Vec2 pitch = Screen::View().Size() / Vec2(sheet.columns, -rows);
    for (int i = 0; i < std::ssize(cells); ++i) {
        const int column = i % sheet.columns, row = i / sheet.columns;
        cells[i]->SetPosition(pitch *
                              Vec2(float(column) - float(sheet.columns - 1) / 2, float(row) - float(rows - 1) / 2));
    }
    // Lets the game settle into a drawn state first, and throws if anything logged an error
    // meanwhile.
    driver.Run(0.3f);
    driver.GetDisplay().SaveScreenshot(file);
}

/// Every card's face in its grade's frame, a kind to a row, at the size the storage and the hangar show it.
void DrawCards(const std::string& file) {
    Driver driver;
    Screen::Resize(1080, 1920);
    SceneObject::Create("Backdrop").Add<SpriteRenderer>(Theme::Skin("page_backdrop"), SortingLayer::Background);

    const auto catalogue = CardData::Instance();
    const auto& frames = DataConfig::Instance().BoundCards;
    const Vec2 pitch = Screen::View().Size() / Vec2(CardStarCount, -CardKindCount);
    for (int i = 0; i < std::ssize(catalogue->Cards); ++i) {
        const Card& card = catalogue->Cards[i];
        const int grade = int(card.Star) - 1;
        // The place comes from the card's grade and kind, not from `i`, so the catalogue's order
        // doesn't matter. Subtracting half the span centres the grid: 5 grades would run from -2
        // to 2.
        const Vec2 at = pitch * Vec2(grade - (CardStarCount - 1) / 2.0f, int(card.Name) - (CardKindCount - 1) / 2.0f);
        SceneObject& cell = SceneObject::Create(card.Icon);
        cell.SetPosition(at);
        const Vec2 frame = cell.Add<SpriteRenderer>(frames.at(grade)).Size();
        SceneObject& face = cell.AddChild("Face");
        // Measured before scaling, so that pictures of different sizes end up equally wide: in a
        // frame 200 wide, a face of 300 is scaled by 0.75 * 200 / 300 = 0.5.
        const Vec2 drawn = face.Add<SpriteRenderer>(Theme::Picture(card.Icon), SortingLayer::Default, 1).Size();
        // As the storage and the hangar lay a card out: the face three quarters of the frame's width.
        face.SetLocalScale(0.75f * frame.x / drawn.x);
        cell.AddChild("Name", {0, -0.6f}).Add<TextMesh>(card.NameText, TextStyle{.size = 24});
    }
    driver.Run(0.3f);
    driver.GetDisplay().SaveScreenshot(file);
}

} // namespace

void WriteGallery(const ScriptOptions& options, const std::string& filter, ScriptFigures& figures) {
    // Matches any part of a name, so "ship" picks "ships", and an empty filter picks everything.
    const auto wanted = [&](const std::string& name) { return name.find(filter) != name.npos; };
    fs::create_directories(options.screenshotFolder);
    for (const ContactSheet& sheet : ContactSheets) {
        if (wanted(sheet.name)) {
            Draw(sheet, fmt::format("{}/{}.png", options.screenshotFolder, sheet.name));
            ++figures.screenshots;
        }
    }

    if (wanted("cards")) {
        DrawCards(fmt::format("{}/cards.png", options.screenshotFolder));
        ++figures.screenshots;
    }

    const fs::directory_iterator folder(SOURCE_FOLDER "/tools/playtest/gallery");
    // The set sorts the paths, as a directory is listed in no fixed order; the scripts thus play
    // in the same order each time. The filter sees a script's name without its extension.
    for (const fs::path& script : std::set<fs::path>(begin(folder), end(folder)))
        if (script.extension() == ".play" && wanted(script.stem()))
            PlayScript(script, options, figures);
}
