#include "playtest/gallery.h"

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "playtest/driver.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

/// Every skeleton of a folder, in each of its skins, on a real background.
struct ContactSheet {
    const char* name;
    const char* folder;
    int columns;
    float scale, rotation;
};

constexpr ContactSheet ContactSheets[] = {
    {"ships", "Skeletons/Ships", 5, 1, 0},
    {"drones", "Skeletons/Drones", 5, 1.6f, 0},
    {"enemies", "Skeletons/Enemies", 6, 0.9f, -90},
    {"bosses", "Skeletons/Bosses", 4, 0.45f, 0},
};

std::vector<std::string> InNumberOrder(std::vector<std::string> paths) {
    std::ranges::stable_sort(paths, {}, &std::string::size);
    return paths;
}

void Draw(const ContactSheet& sheet, const std::string& file) {
    Driver driver;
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
            figure.Add<Skeleton>(data, data->animations.at(0).name).SetSkin(skin.name);
            cell.AddChild("Name", {0, -0.58f}).Add<TextMesh>(fs::path(path).filename(), TextStyle{.size = 20});
        }
    }

    const int rows = (int(cells.size()) + sheet.columns - 1) / sheet.columns;
    const Vec2 pitch = Screen::View().Size() / Vec2(sheet.columns, -rows);
    for (int i = 0; i < std::ssize(cells); ++i)
        cells[i]->SetPosition(
            pitch * Vec2(i % sheet.columns - (sheet.columns - 1) / 2.0f, i / sheet.columns - (rows - 1) / 2.0f));
    driver.Run(0.3f);
    driver.GetDisplay().SaveScreenshot(file);
}

} // namespace

void WriteGallery(const ScriptOptions& options, const std::string& filter, ScriptFigures& figures) {
    const auto wanted = [&](const std::string& name) { return name.find(filter) != name.npos; };
    fs::create_directories(options.screenshotFolder);
    for (const ContactSheet& sheet : ContactSheets) {
        if (wanted(sheet.name)) {
            Draw(sheet, fmt::format("{}/{}.png", options.screenshotFolder, sheet.name));
            ++figures.screenshots;
        }
    }

    const fs::directory_iterator folder(SOURCE_FOLDER "/tools/playtest/gallery");
    for (const fs::path& script : std::set<fs::path>(begin(folder), end(folder)))
        if (script.extension() == ".play" && wanted(script.stem()))
            PlayScript(script, options, figures);
}
