/*
 * Exercises the countdown timers: restoring from saved values, ticking, formatting, and surviving
 * pauses, quits and kills. Standalone timers on objects made here test the counting itself, while
 * the fuel and box timers are driven through whole restarts of the game with a chosen time away.
 * The last test combines two timers into a series of videos.
 */
#include "data/saved_record.h"
#include "data/timers/local_count_down_for_currency.h"
#include "engine/core/time.h"
#include "support/game_data_test.h"

namespace {

// The helpers look their timer up on each call, so the tests can go on using them after a
// relaunch.
class TimersTest : public GameDataTest {
protected:
    static LocalCountDown& FuelTimer() { return *Timers().CountDownFuel; }
    static LocalCountDown& Box() { return *Timers().CountDownBox; }
    static double Left(const LocalCountDown& timer) { return timer.TimeCount.TotalSeconds(); }

    /// A timer as it was stored `ago` seconds back, with `left` to go.
    static LocalCountDown& Stored(int left, int ago, bool repeats) {
        // The keys begin with the name of the object created below, "T", which is how the timer
        // finds them. The child is added inactive, and the test calls RestoreCountDown itself.
        Saved::WriteText("Tl", Calendar::Now().AddSeconds(-ago).ToString());
        Saved::WriteInt("Tc", left);
        Saved::WriteInt("Td", 0);
        return Scene::Root().AddInactiveChild("T").Add<LocalCountDown>(600, repeats);
    }
};

TEST_F(TimersTest, RestoringTakesOffTheTimeThatPassed) {
    // With 100 s left and 1400 s away, a repeating 600 s timer ends once after 100 s and twice
    // more in the next 1200, and the last 100 s leave 500. A stored time in the future takes
    // nothing off. A stored 0 counts as a full 600, less the 10 s. From 9000 the result is 600,
    // not 590, so the limit applies after the subtraction.
    const struct {
        int left, ago;
        bool repeats;
        int nowLeft, periods;
        bool done;
    } cases[] = {{100, 50, false, 50, 0, false},     {100, 200, false, 0, 0, true}, {100, 1400, true, 500, 3, false},
                 {100, -3600, false, 100, 0, false}, {0, 10, false, 590, 0, false}, {9000, 10, false, 600, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} s left, {} s ago", c.left, c.ago));
        LocalCountDown& timer = Stored(c.left, c.ago, c.repeats);
        // No case expects 77, so a restore that left the old value alone would show.
        timer.TimeCount = TimeSpan::FromSeconds(77);
        int completions = 0;
        timer.OnComplete.Add(&timer, [&] { ++completions; });
        timer.RestoreCountDown();
        EXPECT_EQ(Left(timer), c.nowLeft);
        EXPECT_EQ(timer.NumberTimeCount, c.periods);
        EXPECT_EQ(timer.Done(), c.done);
        EXPECT_EQ(completions, c.done ? 1 : 0);
    }

    LocalCountDown& timer = Stored(100, 50, false);
    // A time that can't be parsed leaves the stored seconds as they are.
    Saved::WriteText("Tl", "the day before yesterday");
    timer.RestoreCountDown();
    EXPECT_EQ(Left(timer), 100);
}

TEST_F(TimersTest, TicksOncePerRealSecondHoweverOftenItIsStarted) {
    auto& timer = SceneObject::Create("Short").Add<LocalCountDown>(4);
    int ticks = 0, completions = 0;
    timer.OnTick.Add(&timer, [&] { ++ticks; });
    timer.OnComplete.Add(&timer, [&] { ++completions; });
    // Game time stands still from here, so the ticks can come only from real time.
    Time::SetScale(0);
    timer.StartCountDown(true);
    timer.StartCountDown(false);
    Run(2.5f);
    // The first tick comes with the start, so 2.5 s hold those at 0, 1 and 2 s. Two counts running
    // side by side would give more.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.Done());
    Run(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(completions, 1);

    // The listeners hear of a start before the time is set, and of a stop twice.
    int changes = 0;
    TimeSpan heard;
    timer.OnStateChanged.Add(&timer, [&] {
        ++changes;
        heard = timer.TimeCount;
    });
    timer.StartCountDown(true);
    EXPECT_EQ(heard, TimeSpan{});
    EXPECT_EQ(changes, 1);
    timer.StopImmediately();
    EXPECT_EQ(changes, 3);
    Run(5);
    // The restart accounts for the fifth tick, and the 5 s after the stop add none. Stopping
    // leaves the timer done without reporting a completion.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer.Done());
}

TEST_F(TimersTest, ShowsHoursOnlyWhenThereAreSome) {
    // Hours don't roll over into days: 90061 s is 25 × 3600 + 61.
    for (const auto& [seconds, text] : {std::pair{59, "00:59"}, {3661, "01:01:01"}, {90061, "25:01:01"}}) {
        Box().TimeCount = TimeSpan::FromSeconds(seconds);
        EXPECT_EQ(Box().GetTime(), text);
    }
}

TEST_F(TimersTest, ACoolDownOutlivesAKill) {
    Data().Inventory.FirstTimeOpenBox();
    KillAndLaunch(100);
    EXPECT_FALSE(Box().Done());
    EXPECT_NEAR(Left(Box()), Box().MaxTime - 100, 2);
    KillAndLaunch(Box().MaxTime);
    EXPECT_TRUE(Box().Done());
}

TEST_F(TimersTest, TimeSpentPausedCountsWhenTheGameIsThenClosed) {
    Box().StartCountDown(true);
    // The game is closed without being resumed, so the 1000 s have to be taken off at the next
    // launch.
    runtime->SetPaused(true);
    Calendar::Jump(TimeSpan::FromSeconds(1000));
    Restart();
    Launch();
    EXPECT_NEAR(Left(Box()), Box().MaxTime - 1000, 3);
}

TEST_F(TimersTest, EachPeriodAwayBringsOneFuel) {
    const int period = FuelTimer().MaxTime;
    Player().UseFuel(15);
    QuitAndLaunch(period * 3.5);
    // 20 less 15 leaves 5, and 3.5 periods add 3. The relaunch right after must not pay those
    // again.
    EXPECT_EQ(Player().Fuel(), 8);
    KillAndLaunch();
    EXPECT_EQ(Player().Fuel(), 8);
    PauseFor(period * 2);
    EXPECT_EQ(Player().Fuel(), 10);
    Run(float(period));
    EXPECT_EQ(Player().Fuel(), 11);
    KillAndLaunch(period * 100);
    EXPECT_EQ(Player().Fuel(), PlayerInfo::MaximumFuel);

    Player().AddFuel(5);
    QuitAndLaunch(period * 3);
    // Fuel above the maximum is neither cut back nor added to.
    EXPECT_EQ(Player().Fuel(), 25);
}

TEST_F(TimersTest, FuelKeepsComingWhenAPeriodEndsAsTheGameStarts) {
    const int period = FuelTimer().MaxTime;
    // Seconds from the launch to the end of a period, negative if it ended before. The last value
    // means an absence of two periods less 0.5 s: one ends while away and the second just after
    // the start, giving 12 instead of 11.
    for (const double left : {2.5, 1.5, 1.0, 0.5, 0.0, -0.5, 0.5 - period}) {
        SCOPED_TRACE(left);
        Player().SetFuel(PlayerInfo::MaximumFuel);
        Player().UseFuel(10);
        KillAndLaunch(period - left);
        Run(3);
        EXPECT_EQ(Player().Fuel(), left < -1 ? 12 : 11);
        EXPECT_FALSE(FuelTimer().Done());
    }
}

TEST_F(TimersTest, ASeriesOfVideosPausesBetweenThemAndStartsOverWithItsTimer) {
    Saved::WriteText("CurrentDateMission", Calendar::Today().ToShortDateString());
    SceneObject& object = SceneObject::Create("Series");
    object.Add<LocalCountDown>(20);
    object.AddChild("Pause").Add<LocalCountDown>(3);
    auto& series = object.Add<LocalCountDownForCurrency>();
    series.NumberItem = {10, 30};
    std::string text;
    series.SetAction({}, {}, {&series, [&](const std::string& wait) { text = wait; }});
    Step();

    series.StartCount();
    // The pause lasts 3 s, but the tick that comes with the start has already taken one off.
    EXPECT_EQ(text, "下一次视频 00:02");
    EXPECT_FALSE(series.CanWatch());
    Run(3);
    EXPECT_TRUE(series.CanWatch());
    EXPECT_EQ(series.GetCurrent(), 30);
    series.StartCount();
    Run(3);
    EXPECT_FALSE(series.CanWatch());
    // By now the series' own 20 s timer has run out, which brings back the first amount.
    Run(20);
    EXPECT_EQ(series.GetCurrent(), 10);
}

} // namespace
