#include "engine/runtime.h"

#include "engine/audio/audio.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

Runtime::Runtime(const RuntimeOptions& options) {
    Random::Seed(options.seed);
}

Runtime::~Runtime() {
    Scene::DestroyEverything();
    PerRunBase::ResetAll();
    Time::Reset();
}

void Runtime::Step() {
    Time::Advance();
    InputFeed::Apply();
    Scene::ChangeIfDue();
    Scene::RunStarts();

    if (Time::Delta() > 0) {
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
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) == value)
        return;
    if (paused)
        InputFeed::Cancel();
    Audio::SetSuspended(paused);
    Scene::AnnouncePause(paused);
}
