/*
 * Checks how fed pointer and key events turn into what the game sees step by step. InputFeed takes
 * events at any time, and they show in Input after a Step. A press and its release are spread over
 * separate steps, so that a game which looks once per step misses neither.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

class InputTest : public EngineTest {
protected:
    /// A letter for the primary pointer in each of the next steps: down, held, up or nothing.
    std::string Watch(int steps) {
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            Step();
            // Down is asked first, so a step in which the pointer is both down and held counts as
            // D.
            seen += Input::PointerDown() ? 'D' : Input::PointerHeld() ? 'H' : Input::PointerUp() ? 'U' : '-';
        }
        return seen;
    }
};

TEST_F(InputTest, TapsBetweenTwoStepsAreAllSeen) {
    // Three taps queue up before the first step and take two steps apiece. The last has another id
    // and still becomes the primary pointer, as no other finger is down by then.
    for (int id : {0, 0, 7}) {
        InputFeed::PointerDown(id, {10, 10});
        InputFeed::PointerUp(id, {10, 10});
    }
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_EQ(Watch(7), "DUDUDU-");
}

TEST_F(InputTest, ATouchBeginsWhereItLandedAndSumsItsMoves) {
    InputFeed::PointerMove(0, {1, 1});
    InputFeed::PointerDown(0, {10, 10});
    InputFeed::PointerMove(0, {15, 10});
    InputFeed::PointerMove(0, {20, 30});
    Step();
    // The moves are already fed, but the first step shows the place of the landing. The second
    // adds them up: (5, 0) + (5, 20) = (10, 20).
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(10, 20));
    Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2());
}

TEST_F(InputTest, ASecondFingerNeverBecomesThePrimaryPointer) {
    InputFeed::PointerDown(4, {10, 10});
    InputFeed::PointerDown(5, {90, 90});
    InputFeed::PointerUp(4, {10, 10});
    // Finger 5 stays down throughout, yet the third step shows no primary pointer. Its position
    // remains where finger 4 left.
    EXPECT_EQ(Watch(3), "DU-");
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST_F(InputTest, ALostReleaseEndsTheOldTouch) {
    InputFeed::PointerDown(0, {10, 10});
    InputFeed::PointerDown(0, {20, 20});
    // The second press without a release first ends the old touch, which gives the U, and then
    // begins a new one.
    EXPECT_EQ(Watch(4), "DUDH");
}

TEST_F(InputTest, APauseCancelsPointersAndKeys) {
    InputFeed::PointerDown(0, {10, 10});
    InputFeed::KeyDown("s");
    Step();
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Step();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Cancelled);
    EXPECT_FALSE(Input::KeyHeld("s"));
    EXPECT_EQ(Watch(1), "-");
}

TEST_F(InputTest, AKeyGoesDownOncePerPressAndRepeatsOnlyAsAKeystroke) {
    InputFeed::KeyDown(Key::Back);
    InputFeed::KeyUp(Key::Back);
    InputFeed::KeyDown(Key::Back);
    InputFeed::KeyDown(Key::Back);
    // The release takes no step of its own, so the second press shows in the second step. The
    // repeat comes in the third, as a keystroke without a new KeyDown.
    for (bool down : {true, true, false}) {
        Step();
        EXPECT_EQ(Input::KeyDown(Key::Back), down);
        EXPECT_EQ(Input::Keystrokes().size(), 1u);
    }
    EXPECT_TRUE(Input::KeyHeld(Key::Back));
}

} // namespace
