/*
 * Sets up a run, advances it step by step and tears it down. Within a step, time and input come
 * first, then a due scene change, physics, updates, tweens and late updates, and last the
 * destruction of doomed objects, the canvases and the save.
 */
#include "engine/runtime.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"

Runtime::Runtime(const RuntimeOptions& options) {
    try {
        if (!options.dataFolder.empty()) {
            DataFolder::Claim(options.dataFolder);
            Preferences::Open(DataFolder::PathOf("save.db"));
        }
    } catch (const StorageError&) {
        // A constructor that throws gets no destructor call, so the state is reset here.
        PerRunBase::ResetAll();
        throw;
    }
    Random::Seed(options.seed);
    if (options.date)
        Calendar::Set(*options.date);
}

Runtime::~Runtime() {
    // Objects go first, while the state that their destroy hooks may use still stands; what those
    // hooks save is then committed.
    Scene::DestroyEverything();
    Preferences::Commit();
    PerRunBase::ResetAll();
    Time::Reset();
}

void Runtime::Step() {
    Time::Advance();
    InputFeed::Apply();
    Scene::ChangeIfDue();
    Scene::RunStarts();
    Pointers::Dispatch();

    if (Time::Delta() > 0) {
        Body::StepAll();
        Contacts::Step();
        Routines::Resume(RoutinePhase::Physics);
    }

    Scene::RunUpdates();
    Routines::Resume(RoutinePhase::Update);
    Tweens::Step();

    // What was made during this step starts before it is first drawn.
    Scene::RunStarts();
    Scene::RunLateUpdates();
    Routines::Resume(RoutinePhase::EndOfFrame);
    Scene::EndStep();
    Canvas::RefreshAll();
    Preferences::Commit();
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(*paused, value) == value)
        return;
    if (paused)
        InputFeed::Cancel();
    Audio::SetSuspended(paused);
    Scene::AnnouncePause(paused);
    // No step follows while paused, so what the hooks changed is committed now.
    Preferences::Commit();
}
