/*
 * Walks a path of names through the scene, one level for each name, and creates missing objects if
 * asked to. The text overload splits the path and hands the names to the other, which does the
 * walking.
 */
#include "framework/services/mono_service_creator.h"

namespace Brantle::Common {

SceneObject* MonoServiceCreator::FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
    if (path.empty())
        return nullptr;
    // Starts with one empty name for the loop to append to. "A/B" gives "A" and "B"; a trailing
    // slash adds an empty name.
    std::vector<std::string> names(1);
    for (const char c : path) {
        if (c == '/')
            names.emplace_back();
        else
            names.back() += c;
    }
    return FindSceneObject(nullptr, names, 0, build, dontDestroy);
}

SceneObject* MonoServiceCreator::FindSceneObject(SceneObject* root, std::span<const std::string> subPath, int index,
                                                 bool build, bool dontDestroy) {
    for (; index < std::ssize(subPath); ++index) {
        const std::string& name = subPath[index];
        // Only a walk without a root searches the scene, and only for its first name; later names
        // are sought among the children of the last object found.
        SceneObject* found = root ? root->FindChild(name) : Scene::FindObject(name);
        if (!found && !build)
            return nullptr;
        // `dontDestroy` affects only a new top object. One that was found stays where it is.
        if (!found)
            found = root ? &root->AddChild(name) : &CreateHost(name, dontDestroy && index == 0);
        root = found;
    }
    return root;
}

SceneObject& MonoServiceCreator::CreateHost(std::string name, bool dontDestroy) {
    return (dontDestroy && !IsUnitTestMode ? Scene::PersistentRoot() : Scene::Root()).AddChild(std::move(name));
}

} // namespace Brantle::Common
