// Templates: named recipes that build an object tree. They are assets, loaded by path.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

using TemplateRef = std::shared_ptr<const Template>;

class Template : public std::enable_shared_from_this<Template> {
public:
    /// Gets the new object. Nothing on it wakes until the recipe has returned.
    using Recipe = std::function<void(SceneObject& object)>;

    /// A template that is not loaded by path. Its objects are named after the last step of `name`.
    static TemplateRef Make(std::string name, Recipe recipe);

    /// Makes `path` load as this recipe.
    static void Register(std::string path, Recipe recipe);

    /// Makes every data file in `folder` or below it load as a template: a `Data` record, built by `build`.
    template <class Data>
    static void RegisterFolder(const std::string& folder, void (*build)(SceneObject&, const Data&)) {
        RegisterReader(folder, [build](const std::string& path) -> Recipe {
            return [build, data = Assets::Get<Data>(path)](SceneObject& object) { build(object, *data); };
        });
    }

    const std::string& Name() const { return name; }

    /// Builds and activates an object under `parent`, or at the top of the scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same, but leaves it inactive and not yet woken.
    SceneObject& Build(SceneObject* parent = nullptr) const;

    // For `Assets`.
    static TemplateRef Load(const std::string& path);
    static std::vector<std::string> List(const std::string& folder);

private:
    Template(std::string name, Recipe recipe) : name(std::move(name)), recipe(std::move(recipe)) {}

    static void RegisterReader(std::string folder, std::function<Recipe(const std::string& path)> reader);

    std::string name;
    Recipe recipe;
};
