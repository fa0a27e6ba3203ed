/*
 * Runs tweens and sequences frame by frame and compares positions, texts and callbacks with values
 * worked out by hand. Step(n) advances n frames of 1/60 s, and a move with no ease set has covered
 * 0.75 of its way at half time. Callbacks append to a shared list of notes, whose order and length
 * show what fired and how often.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"
#include "support/near.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct TweenTest : EngineTest {
    auto Note(const char* what) {
        return [this, what] { notes.emplace_back(what); };
    }

    SceneObject& object = SceneObject::Create("object");
    // Callbacks are bound to this second object, so they can still be heard after a test destroys
    // the one that moves.
    SceneObject* owner = &SceneObject::Create("owner");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // OutBounce has to stay the last enumerator, or curves added after it go untested.
    for (int ease = 0; ease <= int(Ease::OutBounce); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(Ease(ease), float(i) / 1000), Eased(Ease(ease), float(i + 1) / 1000), 0.02f) << ease;
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuart, 0.25f), 0.03125f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayEasesOutAndEndsOnTime) {
    const Tween tween = Tween::Move(object, {4, 0}, 1).Relative().Delay(0.5f).OnStart(owner, Note("start"));
    tween.OnStepComplete(owner, Note("step")).OnComplete(owner, Note("complete")).OnKill(owner, Note("kill"));
    // A tween goes on moving its object while that is inactive.
    object.SetActive(false);
    Step(29);
    EXPECT_THAT(notes, ElementsAre());
    // Moved at frame 29 of a delay of 30: the start is read when the delay ends, so the way runs
    // from (1, 1) to (5, 1). Half a second into it, 0.75 of the 4 units gives x = 4.
    object.SetPosition({1, 1});
    Step(31);
    EXPECT_THAT(object.Position(), Near(4, 1));
    Step(29);
    EXPECT_TRUE(tween.Active());
    Step();
    EXPECT_EQ(object.Position(), Vec2(5, 1));
    EXPECT_FALSE(tween.Active());
    EXPECT_THAT(notes, ElementsAre("start", "step", "complete", "kill"));
}

TEST_F(TweenTest, LoopsRestartOrComeBackAndLeaveTheOtherAxisAlone) {
    // 4 units at speed 4 make loops of 1 s. After 1.25 s x is a quarter into its second loop, at
    // 1, and y a quarter back from 4, at 3. After 4.5 s x is at 2 in its fifth loop, and y has
    // ended its four legs at 0.
    Tween::MoveX(object, 4, 4).SpeedBased().Ease(Ease::Linear).Loops(Forever).OnStepComplete(owner, Note("step"));
    Tween::MoveY(object, 4, 1).Ease(Ease::Linear).Loops(4, Loop::Yoyo);
    Step(75);
    EXPECT_THAT(object.Position(), Near(1, 3));
    Step(195);
    EXPECT_THAT(object.Position(), Near(2, 0));
    EXPECT_EQ(notes.size(), 4u);
}

TEST_F(TweenTest, AnEndlessLoopOfNoLengthDoesNotHang) {
    // The object already stands at the target, so the speed gives a length of 0. A step then ends
    // one loop and leaves the next to the following step.
    Tween::Move(object, {}, 5).SpeedBased().Loops(Forever).OnStepComplete(owner, Note("step"));
    Step(3);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsHeld) {
    std::string text;
    Time::SetScale(0);
    // Even a tween of no length waits for game time and does not jump to its end here.
    Tween::MoveX(object, 1, 0);
    const Tween typing = Tween::Type(object, "欢迎a回来", 10, [&](const std::string& shown) { text = shown; });
    typing.SpeedBased().Ease(Ease::Linear).RealTime().OnComplete(owner, Note("typed"));
    // 0.3 s at 10 characters per second shows three whole characters, whatever their length in
    // bytes.
    Step(18);
    EXPECT_EQ(text, "欢迎a");
    EXPECT_THAT(object.Position(), Near(0, 0));
    typing.Complete();
    // Completing a finished tween does nothing, so "typed" is noted once.
    typing.Complete();
    EXPECT_EQ(text, "欢迎a回来");
    EXPECT_THAT(notes, ElementsAre("typed"));

    Tween::Scramble(object, "xyzw", 1, [&](const std::string& shown) { text = shown; }).Ease(Ease::Linear).RealTime();
    // At half time two of the four characters have settled and digits fill the places of the rest.
    Step(30);
    EXPECT_THAT(text, testing::MatchesRegex("xy[0-9][0-9]"));
}

TEST_F(TweenTest, RotateTakesTheShortWayAndSpinDoesNot) {
    object.SetRotation(170);
    // From 170 to -150 the short way is 40 degrees up through 180, so half time is at 190.
    Tween::Rotate(object, -150, 1).Ease(Ease::Linear);
    Tween::Spin(*owner, 1080, 1).Ease(Ease::Linear);
    Step(30);
    EXPECT_NEAR(DeltaAngle(object.Rotation(), 190), 0, 0.01f);
    EXPECT_NEAR(owner->LocalRotation(), 540, 0.01f);
}

TEST_F(TweenTest, KillAllTakesOnlyThatTargetsTweensAndSparesThoseMadeMeanwhile) {
    Tween madeMeanwhile;
    const Tween first = Tween::MoveX(object, 1, 1).OnComplete(owner, Note("complete")).OnKill(owner, [&] {
        // Made on the same target while KillAll is at work, this tween must outlive the call.
        madeMeanwhile = Tween::MoveY(object, 1, 1);
    });
    // The sequence belongs to `object` although its part moves `owner`, so it dies with the tweens
    // of `object` and x of `owner` stays 0.
    const Tween second = Sequence(object).Append(Tween::MoveX(*owner, 1, 1)), other = Tween::MoveY(*owner, 1, 1);
    Tween::KillAll(object);
    EXPECT_FALSE(first.Active() || second.Active());
    EXPECT_TRUE(other.Active() && madeMeanwhile.Active());
    Step(60);
    EXPECT_THAT(object.Position(), Near(0, 1));
    EXPECT_THAT(owner->Position(), Near(0, 1));
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, CallbacksMayKillCompleteDestroyAndThrow) {
    Tween self, later;
    self = Tween::MoveX(*owner, 1, 1).OnComplete(owner, Note("once")).OnUpdate(owner, [&] {
        // Runs inside the tween's own update: it ends at x = 1 at once and must not complete a
        // second time on later frames.
        self.Complete();
        later.Kill();
    });
    later = Tween::MoveY(*owner, 1, 1);
    // The target is gone before the completion is due, so neither this tween nor the next one on
    // `object` reports anything more.
    Tween::MoveX(object, 1, 0).OnComplete(owner, Note("never")).OnUpdate(owner, [&] { object.DestroyImmediate(); });
    Tween::MoveY(object, 1, 1).OnStart(owner, Note("never"));
    // One error in 70 frames: a tween whose setter throws is not run again.
    Tween::Value(*owner, 0, 1, 1, [](float) { throw std::runtime_error("setter"); });
    Tween::DelayedCall(owner, 0, [] { throw std::runtime_error("callback"); }).OnKill(owner, Note("goes on"));
    Step(70);
    EXPECT_THAT(owner->Position(), Near(1, 0));
    EXPECT_THAT(notes, ElementsAre("once", "goes on"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("setter"), HasSubstr("callback")));
}

TEST_F(TweenTest, ASequenceStartsEachPartFromWhereTheLastEndedInEveryLoop) {
    const struct {
        Loop loop;
        // A loop lasts 3 s. At 3.5 s Restart is back in the interval at (0, 0), while Yoyo runs
        // backwards through 2.5 s at (1, 3).
        Vec2 early, late;
        std::size_t calls;
    } cases[] = {{Loop::Restart, {0, 0}, {3, 0}, 3}, {Loop::Yoyo, {1, 3}, {4, 0}, 2}};
    for (const auto& [loop, early, late, calls] : cases) {
        notes.clear();
        object.SetPosition({});
        const Tween sequence = Sequence(object)
                                   .AppendCallback(owner, Note("begin"))
                                   .AppendInterval(1)
                                   .Append(Tween::MoveX(object, 4, 1))
                                   .Append(Tween::MoveX(object, -4, 1).Relative())
                                   .Join(Tween::MoveY(object, 4, 1))
                                   .Loops(Forever, loop);
        Step(150);
        EXPECT_THAT(object.Position(), Near(1, 3));
        Step(60);
        EXPECT_THAT(object.Position(), Near(early.x, early.y));
        Step(loop == Loop::Yoyo ? 30 : 60);
        EXPECT_THAT(object.Position(), Near(late.x, late.y));
        Step(150);
        EXPECT_EQ(notes.size(), calls);
        // An endless sequence left alive would move the same object in the next case.
        sequence.Kill();
    }
}

TEST_F(TweenTest, ASequenceCompletesItsPartsInOrderUnlessOneKillsIt) {
    Sequence(object).Append(Tween::MoveX(object, 2, 0.7f)).AppendCallback(owner, Note("done")).Complete();
    EXPECT_THAT(object.Position(), Near(2, 0));
    // The first callback kills its own sequence, which must then skip the parts that remain.
    Sequence(object).AppendCallback(owner, [&] { Tween::KillAll(object); }).AppendCallback(owner, Note("never"));
    Step(2);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_THROW(Sequence(object).Append(Tween::MoveX(object, 1, 1).SpeedBased()), std::logic_error);
}

TEST_F(TweenTest, APathIsFlownAtConstantSpeedNoseFirst) {
    const Tween flight = Tween::Path(object, {{0, 0}, {2, 0}, {5, 2}, {6, 6}, {6, 8}}, 3);
    flight.SpeedBased().Ease(Ease::Linear).LookAhead(0.01f);
    float nearest = 1;
    // The step comes before the test for the end, so the last frame, which may cover a shorter
    // way, is not measured.
    for (Vec2 last = object.Position(); Step(), flight.Active(); last = object.Position()) {
        // Speed 3 at 60 frames a second is 0.05 a frame.
        ASSERT_NEAR(Distance(last, object.Position()), 0.05f, 0.008f);
        ASSERT_NEAR(DeltaAngle(AngleOf(object.Position() - last), object.Rotation()), 0, 8);
        // Frames lie 0.05 apart, so a curve through the waypoint comes within about 0.025 of it.
        nearest = std::min(nearest, Distance(object.Position(), {5, 2}));
    }
    EXPECT_LT(nearest, 0.03f);
    EXPECT_THAT(object.Position(), Near(6, 8));
    EXPECT_NEAR(object.Rotation(), 90, 1);

    // From (6, 8) the way is 1 up and 3 left. Half of these 4 units is 1 up and 1 left, which
    // gives (5, 9).
    Tween::Path(object, {{6, 9}, {3, 9}}, 1, PathType::Linear).Ease(Ease::Linear);
    Tween::Path(*owner, {}, 1).LookAhead(0.1f);
    Step(30);
    EXPECT_THAT(object.Position(), Near(5, 9));
}

TEST_F(TweenTest, PunchAndShakeEndWhereTheyBegan) {
    object.SetPosition({1, 1});
    Tween::Punch(object, {0, 0.1f}, 0.2f, 1);
    Step(6);
    EXPECT_THAT(object.Position(), Near(1, 1.1f));
    Step(6);
    Tween::Shake(object, 2, 1);
    Step(6);
    EXPECT_NEAR(Distance(object.Position(), {1, 1}), 2, 0.01f);
    Step(48);
    EXPECT_LT(Distance(object.Position(), {1, 1}), 0.3f);
    Step(6);
    // Compared exactly: the end restores the start itself and leaves no rounding behind.
    EXPECT_EQ(object.Position(), Vec2(1, 1));
}

TEST_F(TweenTest, ARoutineCanAwaitATween) {
    struct Fader : Component {
        Routine Fade() {
            co_await Tween::To(*this, color, Black, 0.5f).Finished();
            seen = color;
        }
        Color color, seen;
    };
    auto& fader = object.Add<Fader>();
    fader.StartRoutine(fader.Fade());
    // The fade takes 30 frames; one more leaves time for the routine to resume and copy the
    // colour.
    Step(31);
    EXPECT_EQ(fader.seen, Black);
}

} // namespace
