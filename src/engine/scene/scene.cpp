/*
 * Holds the scenes' recipes, the two object trees and the lists of components to call, and runs a
 * step's passes over them. A component joins the lists when it goes live and leaves them when it
 * stops being so; updates skip those that have not started. Loading a scene only notes the
 * request, and ChangeIfDue builds it at a set point of a later step. Buried objects keep their
 * memory until EndStep, so a pass can finish with pointers it still uses.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/prefetch.h"

#include <stdexcept>

/// The live components that are owed one hook, in the order in which they were enabled. One that leaves makes a gap,
/// so leaving is cheap and safe in the middle of a pass; one that joins during a pass waits for the next.
class Scene::CallList {
public:
    CallList(const char* hookName, void (Component::*hook)(), Component::Turn Component::*turn)
        : hookName(hookName), hook(hook), turn(turn) {}

    bool Empty() const { return list.empty(); }

    void Add(Component& component) {
        // Keeps a component that has started from starting again when it is re-enabled, and one
        // without an update from rejoining that list.
        if (!(component.*turn).wanted)
            return;
        (component.*turn).index = int(list.size());
        list.push_back(&component);
    }

    void Remove(Component& component) {
        // An index of -1 means that the component is not on this list, so removing it twice does
        // nothing.
        if (const int index = std::exchange((component.*turn).index, -1); index >= 0)
            list[index] = nullptr;
    }

    /// `prepare` says whether to call a component now.
    template <class Prepare>
    void Pass(Prepare prepare) {
        // By index, because a hook may add components and so move the vector's storage.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            PrefetchAhead(list, i);
            if (Component* component = list[i]; component && prepare(*component))
                component->RunHook(hookName, hook);
        }
        CloseGaps();
    }

private:
    // Keeps the order and also drops those that no longer want the call. With A, a gap, B and C,
    // where B is no longer wanted, A and C remain: C's index goes from 3 to 1 and B's becomes -1.
    void CloseGaps() {
        int kept = 0;
        for (Component* component : list) {
            if (!component)
                continue;
            Component::Turn& place = component->*turn;
            // Set for dropped components too, or a later Remove would clear the place of another.
            place.index = place.wanted ? kept : -1;
            if (place.wanted)
                list[kept++] = component;
        }
        list.resize(kept);
    }

    const char* hookName;
    void (Component::*hook)();
    Component::Turn Component::*turn;
    std::vector<Component*> list;
};

struct Scene::State {
    // An object to destroy once game time reaches `time`. The handle tells whether it has gone
    // before that.
    struct Doomed {
        Handle<SceneObject> object;
        float time = 0;
    };

    std::vector<std::pair<std::string, Recipe>> recipes;
    std::shared_ptr<SceneLoad> pending;
    std::string name;

    std::unique_ptr<SceneObject> root = NewRoot(true), persistentRoot = NewRoot(true);
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<SceneObject>> graveyard;

    CallList starts{"Start", &Component::Start, &Component::starts};
    CallList updates{"Update", &Component::Update, &Component::updates};
    CallList lateUpdates{"LateUpdate", &Component::LateUpdate, &Component::lateUpdates};

    const Recipe& RecipeOf(std::string_view scene) const {
        for (const auto& [known, recipe] : recipes)
            if (known == scene)
                return recipe;
        throw std::invalid_argument(fmt::format("There is no scene \"{}\"", scene));
    }
};

Scene::State& Scene::TheState() {
    static constinit PerRun<State> state;
    return *state;
}

std::unique_ptr<SceneObject> Scene::NewRoot(bool active) {
    std::unique_ptr<SceneObject> root(new SceneObject("", active));
    root->active = active;
    return root;
}

void Scene::Register(std::string name, Recipe recipe) {
    TheState().recipes.emplace_back(std::move(name), std::move(recipe));
}

std::shared_ptr<SceneLoad> Scene::Load(std::string_view name) {
    State& state = TheState();
    // Looked up only so that an unknown name throws here, at the caller, and not when the change
    // is due.
    state.RecipeOf(name);
    // Replaces a load that is still pending, whose scene is then not built.
    return state.pending = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
}

std::shared_ptr<SceneLoad> Scene::LoadFirst() {
    // Throws `std::out_of_range` when no scene has been registered.
    return Load(TheState().recipes.at(0).first);
}
const std::string& Scene::Name() {
    return TheState().name;
}
SceneObject& Scene::Root() {
    return *TheState().root;
}
SceneObject& Scene::PersistentRoot() {
    return *TheState().persistentRoot;
}

// Depth first: a child is tried before its own descendants, and those before its next sibling. An
// inactive object hides its whole branch.
static SceneObject* FindActiveBelow(const SceneObject& parent, std::string_view name) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (SceneObject& child = parent.Child(i); child.ActiveInHierarchy())
            if (SceneObject* found = child.Name == name ? &child : FindActiveBelow(child, name))
                return found;
    return nullptr;
}

SceneObject* Scene::FindObject(std::string_view name) {
    SceneObject* found = FindActiveBelow(PersistentRoot(), name);
    return found ? found : FindActiveBelow(Root(), name);
}

void Scene::Enlist(Component& component) {
    State& state = TheState();
    for (CallList* list : {&state.starts, &state.updates, &state.lateUpdates})
        list->Add(component);
}

void Scene::Delist(Component& component) {
    State& state = TheState();
    for (CallList* list : {&state.starts, &state.updates, &state.lateUpdates})
        list->Remove(component);
}

void Scene::DestroyLater(SceneObject& object, float delay) {
    // With no delay the object goes at the end of the current step, since EndStep also takes times
    // equal to now. At time 5 with a delay of 1, it goes at the first step's end at which the time
    // is 6 or more.
    TheState().doomed.push_back({object, Time::Now() + delay});
}

void Scene::Bury(std::unique_ptr<SceneObject> object) {
    TheState().graveyard.push_back(std::move(object));
}

void Scene::ChangeIfDue() {
    State& state = TheState();
    // A load that may not activate yet stays pending and is asked again next step.
    if (!state.pending || !state.pending->AllowActivation)
        return;
    // Emptied before any hook or recipe runs, so that a load they request is kept for a later step
    // and not overwritten here.
    const std::shared_ptr<SceneLoad> load = std::move(state.pending);
    state.root->DestroyImmediate();
    // The new root is inactive while the recipe fills it, so components wake only when the whole
    // tree stands, at `SetActive` below.
    Bury(std::exchange(state.root, NewRoot(false)));
    // Changed between the two scenes: the old one's destroy hooks still see their own name, and
    // the recipe sees the new one.
    state.name = load->Name;
    Guarded("Building a scene", [&] { state.RecipeOf(load->Name)(*state.root); });
    state.root->SetActive(true);
    load->Done = true;
}

void Scene::RunStarts() {
    CallList& starts = TheState().starts;
    // Repeats because a Start may enable further components, which join behind the pass and must
    // start too. The flag is cleared before the hook runs, so a component that switches itself off
    // and on inside Start is not called twice.
    while (!starts.Empty())
        starts.Pass([](Component& component) { return std::exchange(component.starts.wanted, false); });
}

void Scene::RunUpdates() {
    // A component enabled after the step's first RunStarts, for example by a contact, misses this
    // pass. It starts in the second RunStarts and gets its late update in the same step.
    TheState().updates.Pass([](const Component& component) { return !component.starts.wanted; });
}

void Scene::RunLateUpdates() {
    TheState().lateUpdates.Pass([](const Component& component) { return !component.starts.wanted; });
}

void Scene::EndStep() {
    State& state = TheState();
    // By index and by value, because a destroy hook may doom more.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) // NOLINT(modernize-loop-convert)
        if (const State::Doomed doomed = state.doomed[i]; doomed.object && doomed.time <= Time::Now())
            doomed.object->DestroyImmediate();
    // Drops entries whose object is gone, whether destroyed just now or earlier by other means.
    std::erase_if(state.doomed, [](const State::Doomed& doomed) { return !doomed.object; });
    // Before the graveyard is cleared, so that the locals of an ended routine are destroyed while
    // its buried component still has its memory.
    Routines::Sweep();
    state.graveyard.clear();
}

void Scene::AnnouncePause(bool paused) {
    // The list is gathered before the hooks run, and a hook may deactivate an object further on,
    // so activity is tested again for each.
    for (const SceneObject* root : {&PersistentRoot(), &Root()})
        for (Component* component : root->FindAllInChildren<Component>(SceneObject::Among::Active))
            if (component->awake && component->Object().ActiveInHierarchy())
                Guarded("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
}

void Scene::DestroyEverything() {
    Root().DestroyImmediate();
    PersistentRoot().DestroyImmediate();
    // Frees the routines that this has ended and the objects buried along the way.
    EndStep();
}
