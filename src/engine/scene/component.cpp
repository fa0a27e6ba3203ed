/*
 * Turns switches of a component or its object into hooks and places on the scene's call lists. A
 * standard exception thrown by a hook is logged and goes no further.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before it is attached, a component only records the switch.
    if (object)
        CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return object->ActiveInHierarchy() ? Routines::Start(*this, std::move(routine)) : RoutineHandle();
}

Routine Component::CallAfter(Wait wait, Delegate<> call) {
    co_await wait;
    call.RunOnce();
}

void Component::CatchUp() {
    if (!awake && object->ActiveInHierarchy()) {
        awake = true;
        RunHook("Wake", &Component::Wake);
    }
    if (live == (enabled && object->ActiveInHierarchy()))
        return;
    // Flipped before the hook runs, so that a hook that switches again finds the new state and
    // does not repeat this one.
    live = !live;
    if (live) {
        Scene::Enlist(*this);
        RunHook("OnEnable", &Component::OnEnable);
    } else {
        Scene::Delist(*this);
        RunHook("OnDisable", &Component::OnDisable);
    }
}

void Component::RunHook(const char* hookName, void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Error("{}::{} of \"{}\" failed: {}", TypeName(typeid(*this)), hookName, object->Path(), error.what());
    }
}
