// The running scene and the change from one scene to the next. A scene is a named recipe that builds its objects.
#pragma once

#include "engine/scene/component.h"

#include <functional>

/// A scene change under way. It happens at the start of the first step in which `AllowActivation` is set.
struct SceneLoad {
    std::string Name;
    bool AllowActivation = true;
    bool Done = false;
};

class Scene {
public:
    /// Gets the scene's root. Nothing under it wakes until the recipe has returned.
    using Recipe = std::function<void(SceneObject& root)>;

    static void Register(std::string name, Recipe recipe);
    /// Takes the place of a change that is still waiting. Throws for a name that was not registered.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);
    /// Loads the scene that was registered first.
    static std::shared_ptr<SceneLoad> LoadFirst();
    static const std::string& Name();

    /// The parents of the top objects: of the running scene, and of those kept across scenes.
    static SceneObject& Root();
    static SceneObject& PersistentRoot();

    /// The first T on an active object, or null. Walks the whole tree.
    template <class T>
    static T* Find() {
        T* found = PersistentRoot().FindInChildren<T>(SceneObject::Among::Active);
        return found ? found : Root().FindInChildren<T>(SceneObject::Among::Active);
    }

    /// The first active object of this name, at any depth; or null.
    static SceneObject* FindObject(std::string_view name);

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    struct State;
    class CallList;
    static State& TheState();
    static std::unique_ptr<SceneObject> NewRoot(bool active);

    static void Enlist(Component& component);
    static void Delist(Component& component);
    static void DestroyLater(SceneObject& object, float delay);
    static void Bury(std::unique_ptr<SceneObject> object);

    static void ChangeIfDue();
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void EndStep();
    static void AnnouncePause(bool paused);
    static void DestroyEverything();
};
