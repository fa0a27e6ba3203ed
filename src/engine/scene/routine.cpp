/*
 * Keeps the started routines in one list and resumes them at the phase that their wait names. A
 * wait records the innermost coroutine and its own terms in the RunningRoutine; a later Resume
 * tests these and goes on from there. When an inner coroutine ends, control passes back out to its
 * caller. Ended routines stay in the list until Sweep.
 */
#include "engine/scene/routine.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

/// A started routine, with the chain of routines that it is awaiting.
struct RunningRoutine : Tracked {
    RunningRoutine(Component& owner, Routine routine)
        : owner(owner), epoch(owner.routineEpoch), outermost(std::move(routine)), innermost(outermost.frame) {
        innermost.promise().running = this;
    }

    // Raising the owner's epoch ends the routines it had started before, without a search; one
    // started afterwards carries the new number.
    bool Running() const { return !ended && owner && owner->routineEpoch == epoch; }

    // Adds to the time waited as it tests, so it may be called only once a step for a phase.
    bool Due(RoutinePhase phase) {
        if (wait.phase != phase || waitFrame == Time::Frame() || !Running())
            return false;
        if (wait.seconds <= 0)
            return true;
        // Steps of 1/60 don't add up exactly; without the allowance a wait of a second could take 61 of them.
        constexpr double Allowance = 1e-4;
        waited += wait.realTime ? Time::RealDelta : Time::Delta();
        return waited >= wait.seconds - Allowance;
    }

    /// Runs to the next wait, going back out through the routines that end on the way.
    void Continue() {
        innermost.resume();
        // Resuming the caller passes through `CallAwaiter::await_resume`, which throws the inner
        // routine's error into it. A routine stopped on the way does not go on in its callers.
        while (innermost.done() && innermost.promise().caller && Running()) {
            innermost = innermost.promise().caller;
            innermost.resume();
        }
        if (!innermost.done())
            return;
        ended = true;
        if (const std::exception_ptr error = innermost.promise().error)
            Guarded("A routine", [&] { std::rethrow_exception(error); });
    }

    Handle<Component> owner;
    std::uint64_t epoch = 0;
    bool ended = false;
    // Owns the whole chain: awaited routines are temporaries in their callers' frames and are
    // destroyed with them. `innermost` only points into it.
    Routine outermost;
    Routine::Frame innermost;

    Wait wait;
    std::int64_t waitFrame = 0;
    double waited = 0;
};

namespace {
PerRun<std::vector<std::unique_ptr<RunningRoutine>>> routines;
}

Routine::~Routine() {
    if (frame)
        frame.destroy();
}

void Routine::WaitAwaiter::await_suspend(Frame waiting) const {
    RunningRoutine& running = *waiting.promise().running;
    running.innermost = waiting;
    running.wait = wait;
    running.waitFrame = Time::Frame();
    running.waited = 0;
}

bool Routine::CallAwaiter::await_suspend(Frame caller) const {
    callee.promise().running = caller.promise().running;
    callee.promise().caller = caller;
    callee.resume();
    // False when the callee ended without waiting; the caller then goes on at once instead of
    // suspending.
    return !callee.done();
}

void Routine::CallAwaiter::await_resume() const {
    RunningRoutine& running = *callee.promise().running;
    running.innermost = callee.promise().caller;
    if (callee.promise().error)
        std::rethrow_exception(callee.promise().error);
}

bool RoutineHandle::Running() const {
    return routine && routine->Running();
}

void RoutineHandle::Stop() const {
    // Only a mark, because the frame may be the one now running; Sweep frees it.
    if (routine)
        routine->ended = true;
}

Routine UntilDone(RoutineHandle routine) {
    while (routine.Running())
        co_await NextFrame();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // Held by pointer, so that `running` stays valid when the routine starts others and the vector
    // grows.
    RunningRoutine& running = *routines->emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Continue();
    return RoutineHandle(running);
}

void Routines::Resume(RoutinePhase phase) {
    // Walks by index up to the old size, because a resumed routine may start more; those have
    // already run to their first wait.
    for (std::size_t i = 0, count = routines->size(); i < count; ++i)
        if (RunningRoutine& running = *(*routines)[i]; running.Due(phase))
            running.Continue();
}

void Routines::Sweep() {
    std::erase_if(*routines, [](const auto& running) { return !running->Running(); });
}
