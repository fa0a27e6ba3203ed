/*
 * Checks when routines resume and what ends them, measured in frames of the engine's clock. A test
 * starts one of Actor's coroutines, advances the engine with Step and compares the frame numbers
 * gathered in frames. StartRoutine runs a routine up to its first real wait before it returns; the
 * rest runs inside Step.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Actor : Component {
    Routine Repeat(Wait wait, int times) {
        for (int i = 0; i < times; ++i) {
            co_await wait;
            frames.push_back(int(Time::Frame()));
        }
    }

    Routine Nest() {
        co_await Repeat(NextFrame(), 0);
        co_await Repeat(NextFrame(), 2);
        co_await Repeat(NextFrame(), 0);
        co_await Until([] { return Time::Frame() >= 5; });
        frames.push_back(int(Time::Frame()));
    }

    // The action is taken by value, so it lives in the coroutine's own frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Do(std::function<void()> action) {
        const std::string owned(100, 'x'); // The sanitizers notice if a stopped routine is not cleaned up.
        // Without this wait the action would run inside StartRoutine, before the test holds the
        // new handle to stop.
        co_await NextFrame();
        action();
        co_await Repeat(NextFrame(), 1);
    }

    Routine Outer(std::function<void()> action) {
        co_await Do(action);
        frames.push_back(-1);
    }

    std::vector<int> frames;
};

struct RoutineTest : EngineTest {
    Actor& NewActor() { return SceneObject::Create("actor").Add<Actor>(); }
};

// At 60 steps a second 0.025 s is 1.5 steps, so the first wait ends on frame 2; the next starts
// afresh and ends on 4, not on 3 as it would if the spare half step counted.
TEST_F(RoutineTest, WaitsLastAtLeastAStepAndCarryNothingOver) {
    const struct {
        Wait wait;
        float scale;
        std::vector<int> frames;
    } cases[] = {
        {Seconds(1), 1, {60, 120}},       {Seconds(0.025f), 1, {2, 4}}, {Seconds(0), 1, {1, 2}},
        {Seconds(0.5f), 0.5f, {60, 120}}, {Seconds(0.1f), 0, {}},       {RealSeconds(0.1f), 0, {6, 12}},
        {NextFrame(), 0, {1, 2}},         {FrameEnd(), 1, {1, 2}},      {PhysicsStep(), 1, {1, 2}},
        {PhysicsStep(), 0, {}},
    };
    for (const auto& [wait, scale, frames] : cases) {
        Restart();
        Time::SetScale(scale);
        Actor& actor = NewActor();
        actor.StartRoutine(actor.Repeat(wait, 2));
        Step(130);
        EXPECT_EQ(actor.frames, frames) << wait.seconds << " s at scale " << scale;
    }
}

TEST_F(RoutineTest, AnAwaitedRoutineCostsNoStepOfItsOwn) {
    Actor& actor = NewActor();
    EXPECT_FALSE(actor.StartRoutine(actor.Repeat(NextFrame(), 0)).Running());
    const RoutineHandle routine = actor.StartRoutine(actor.Nest());
    // Nest's empty repeats use no frame, its two waits end on 1 and 2, and Until on 5.
    Step(5);
    EXPECT_THAT(actor.frames, ElementsAre(1, 2, 5));
    EXPECT_FALSE(routine.Running());
    routine.Stop();
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenFromInside) {
    RoutineHandle routine;
    const std::function<void(Actor&)> endings[] = {
        [&](Actor&) { routine.Stop(); },
        [](Actor& actor) { actor.StopAllRoutines(); },
        [](Actor& actor) { actor.Object().DestroyImmediate(); },
        [](Actor& actor) {
            // Showing the object again at once must not revive the routine that hiding it ended.
            actor.Object().SetActive(false);
            actor.Object().SetActive(true);
        },
    };
    for (const auto& end : endings) {
        const Handle<Actor> actor = NewActor();
        routine = actor->StartRoutine(actor->Outer([&] { end(*actor); }));
        Step(3);
        EXPECT_FALSE(routine.Running());
        EXPECT_TRUE(!actor || actor->frames.empty());
    }
}

TEST_F(RoutineTest, NeedsAnActiveObjectButNotAnEnabledComponent) {
    Actor& actor = NewActor();
    int calls = 0;
    actor.SetEnabled(false);
    actor.After(NextFrame(), [&] { ++calls; });
    Step();
    actor.Object().SetActive(false);
    // Dropped for good because the object is hidden: had it run later, calls would be 11.
    actor.After(NextFrame(), [&] { calls += 10; });
    actor.Object().SetActive(true);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndThoseAwaitingIt) {
    Actor& actor = NewActor();
    // The exception passes through Do into Outer, which therefore never adds its -1.
    actor.StartRoutine(actor.Outer([] { throw std::runtime_error("ouch"); }));
    actor.StartRoutine(actor.Repeat(NextFrame(), 2));
    Step(3);
    EXPECT_THAT(actor.frames, ElementsAre(1, 2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ouch")));
}

} // namespace
