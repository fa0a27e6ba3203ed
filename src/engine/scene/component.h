// The base of everything that gives a scene object its looks or its behaviour.
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

class Collider;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet there in the constructor: use `OnAttach`.
    SceneObject& Object() const { return *object; }

    /// The component's own switch. Turning it off stops its updates, but not its routines.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool ActiveAndEnabled() const { return live; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated, and on an inactive object it
    /// does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls a method or a function after a wait, as a routine of this component.
    template <class Function>
    RoutineHandle After(Wait wait, Function function) {
        return StartRoutine(CallAfter(wait, Delegate<>(this, std::move(function))));
    }
    template <class Self>
    RoutineHandle After(Wait wait, void (Self::*method)()) {
        return StartRoutine(CallAfter(wait, Delegate<>(static_cast<Self*>(this), method)));
    }

    // Short for the same on `Object()`.
    Vec2 Position() const { return object->Position(); }
    void SetPosition(Vec2 position) { object->SetPosition(position); }

    /// Another collider began to overlap one of this object's, or still does.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

protected:
    /// Inside `SceneObject::Add`, also on an inactive object: the place to build children.
    virtual void OnAttach() {}
    /// Once, inside the call that first makes the object active. Parents wake first, components in order.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// After the last `OnDisable`, for a component that has woken.
    virtual void OnDestroy() {}
    /// Heard by every component that has woken and whose object is active.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend struct RunningRoutine;

    // Every step, also at time scale 0. The defaults take the component off the list, so that the many without an
    // update cost nothing; they are private so that no override calls them.
    virtual void Update() { updates.wanted = false; }
    virtual void LateUpdate() { lateUpdates.wanted = false; }

    /// A place in one of the scene's lists of components to call.
    struct Turn {
        bool wanted = true;
        int index = -1;
    };

    static Routine CallAfter(Wait wait, Delegate<> call);

    /// Runs the hooks that are owed after a switch. Any hook may switch again, so this looks only at how things stand.
    void CatchUp();
    void RunHook(const char* hookName, void (Component::*hook)());

    SceneObject* object = nullptr;
    std::uint64_t routineEpoch = 0;
    Turn starts, updates, lateUpdates;
    bool enabled = true;
    bool awake = false;
    bool live = false;
};
