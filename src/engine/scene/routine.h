// Behaviour over time, written as a coroutine:
//
//     Routine Turret::Burst(int shots) {
//         for (int i = 0; i < shots; ++i) {
//             Fire();
//             co_await Seconds(0.2f);
//         }
//     }
//
// A component starts one with `StartRoutine`, and one routine can `co_await` another. Parameters must be values or
// handles, because a reference may dangle after the first wait.
//
// g++ 12 destroys twice a lambda capture or braced aggregate that owns memory when it is written inside a `co_await`
// expression. Give such a thing a name on the line before.
#pragma once

#include "engine/core/handle.h"

#include <coroutine>
#include <exception>
#include <utility>

class Component;
struct RunningRoutine;

/// The moments of a step at which routines go on.
enum class RoutinePhase { Physics, Update, EndOfFrame };

/// What a routine waits for. Every wait lasts at least until the next step, and holds no progress: it can be shared.
struct Wait {
    RoutinePhase phase = RoutinePhase::Update;
    float seconds = 0;
    bool realTime = false;
};

/// Game time: a time scale of 0 holds the routine.
constexpr Wait Seconds(float seconds) {
    return {.seconds = seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {.seconds = seconds, .realTime = true};
}
constexpr Wait NextFrame() {
    return {};
}
/// After the late updates.
constexpr Wait FrameEnd() {
    return {.phase = RoutinePhase::EndOfFrame};
}
/// After the contacts of the next step in which game time passes.
constexpr Wait PhysicsStep() {
    return {.phase = RoutinePhase::Physics};
}

/// A routine that was started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RunningRoutine> routine) : routine(routine) {}

    bool Running() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Handle<RunningRoutine> routine;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const { return false; }
        void await_suspend(Frame waiting) const;
        void await_resume() const {}
    };

    // The awaited routine is a temporary of the `co_await` expression, and so outlives this.
    struct CallAwaiter {
        Frame callee;
        bool await_ready() const { return false; }
        bool await_suspend(Frame caller) const;
        void await_resume() const;
    };

    Frame frame;
};

struct Routine::promise_type {
    RunningRoutine* running = nullptr;
    Frame caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {wait}; }
    CallAwaiter await_transform(Routine&& routine) const { return {routine.frame}; }
};

/// Waits a step, then until `condition` holds. To go on at once when it already does, loop over `NextFrame` instead.
template <class Condition>
Routine Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "g++ 12 would destroy this capture twice: keep it in a local and capture that by reference");
    do
        co_await NextFrame();
    while (!condition());
}

/// Waits for the end of a routine that was started elsewhere.
Routine UntilDone(RoutineHandle routine);

/// The engine's side of routines.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void Resume(RoutinePhase phase);
/// Frees those that have ended.
void Sweep();

} // namespace Routines
