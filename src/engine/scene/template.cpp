/*
 * Finds the recipe for a path and builds objects from it. Load prefers a recipe registered under
 * the exact path, and otherwise asks a folder's reader to make one from the data file. Instantiate
 * lets Build run the recipe on an inactive object and activates it only afterwards, so components
 * wake in a finished tree.
 */
#include "engine/scene/template.h"

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

#include <ranges>

namespace {

PerRun<std::map<std::string, Template::Recipe>> recipes;
PerRun<std::map<std::string, std::function<Template::Recipe(const std::string&)>>> readers;

} // namespace

TemplateRef Template::Make(std::string name, Recipe recipe) {
    return TemplateRef(new Template(std::move(name), std::move(recipe)));
}

void Template::Register(std::string path, Recipe recipe) {
    (*recipes)[std::move(path)] = std::move(recipe);
}

void Template::RegisterReader(std::string folder, std::function<Recipe(const std::string&)> reader) {
    (*readers)[std::move(folder)] = std::move(reader);
}

SceneObject& Template::Build(SceneObject* parent) const {
    // "Units/Archer" names the object "Archer". Without a slash, `npos + 1` wraps to 0 and the
    // whole name is used.
    SceneObject& object = (parent ? *parent : Scene::Root()).AddInactiveChild(name.substr(name.rfind('/') + 1));
    object.origin = shared_from_this();
    try {
        recipe(object);
    } catch (...) {
        // Takes the half-built object out of its parent again before the caller sees the error.
        object.DestroyImmediate();
        throw;
    }
    return object;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = Build(parent);
    object.SetActive(true);
    return object;
}

TemplateRef Template::Load(const std::string& path) {
    if (const auto found = recipes->find(path); found != recipes->end())
        return Make(path, found->second);
    // Backwards, so that the reader of a folder comes before that of the folder around it.
    for (const auto& [folder, read] : *readers | std::views::reverse)
        if (path.starts_with(folder + "/") && Assets::HasData(path))
            return Make(path, read(path));
    return nullptr;
}

std::vector<std::string> Template::List(const std::string& folder) {
    std::vector<std::string> paths = Assets::ListData(folder);
    for (const auto& [path, recipe] : *recipes)
        if (path.starts_with(folder + "/"))
            paths.push_back(path);
    // Registered paths were appended after the data files, so the joined list needs sorting.
    std::sort(paths.begin(), paths.end());
    return paths;
}
