/*
 * Plays by random acts and random waits, and after each wait checks the balances and whether the
 * game is stuck. Play runs the loop, Act turns one roll into one act through the driver, and Check
 * throws to end the run. Check notes the current screen and the step at which it appeared, and
 * these two tell a long stay from a dead end.
 */
#include "playtest/monkey.h"

#include "data/game_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/on_screen.h"
#include "playtest/values.h"
#include "ui/pages/ui_manager.h"

#include <set>

namespace {

/// Longer than any level takes.
constexpr int StepsOfPatience = 6 * 60 * Time::StepsPerSecond;

/// The scene, the pages that show, and whether time is held.
std::string CurrentScreen() {
    // Held time is part of the name, so pausing counts as a change of screen and starts the wait
    // for a way out anew.
    std::string screen = Scene::Name() + (Time::Scale() == 0 ? " (held)" : "");
    if (UIManager::Instance)
        for (const PageBase* page : UIManager::Instance->ListPageBase())
            if (page->IsShown())
                screen += fmt::format(" {}{}", page->Object().Name, page->NamePage);
    return screen;
}

class Monkey {
public:
    Monkey(std::uint64_t seed, bool human)
        : driver(seed), random(seed), pilot(human ? Autopilot::Style::Human : Autopilot::Style::Aiming) {}

    MonkeyFigures Play(float minutes, int cleared) {
        if (cleared > 0) {
            SetValue("tutorial-done", "1");
            SetValue("cleared", std::to_string(cleared));
        }
        driver.Start();
        int actions = 0;
        // The limit is in steps of the game, not in real time, and the last act may run past it by
        // its own wait.
        for (; float(driver.Steps()) < minutes * 60 * Time::StepsPerSecond; ++actions) {
            Act(random.Range(0, 200));
            // Mostly too soon for what has just begun, and sometimes long enough for a battle to go on.
            driver.Run(random.Range(0, 10) == 0 ? random.Range(1.0f, 12.0f) : random.Range(0.0f, 0.4f));
            Check();
        }
        return {actions, int(seen.size()), pages};
    }

private:
    // Of the 200 rolls, 0 restarts the game, 3 put it in the background, 2 jump the date, 8 switch
    // the autopilot, 12 press back, 34 drag, 40 tap anywhere and 100 tap a button. A game that has
    // asked to quit is restarted whatever the roll.
    void Act(int roll) {
        if (Runtime::QuitRequested() || roll == 0)
            driver.Start(random.Range(0, 2) ? Driver::Exit::Orderly : Driver::Exit::Killed, AnyWhile());
        else if (roll < 4)
            driver.Background(AnyWhile());
        else if (roll < 6)
            Calendar::Jump(AnyWhile());
        else if (roll < 14)
            driver.SetAutopilot(roll % 2 == 0, pilot);
        else if (roll < 26)
            driver.PressKey(Key::Back);
        else if (roll < 60)
            driver.Drag(AnyPoint(), AnyPoint(), random.Range(0.05f, 0.6f));
        else
            driver.Tap(roll < 100 ? AnyPoint() : AnyButton());
    }

    /// Sometimes backwards, as when a clock is corrected.
    TimeSpan AnyWhile() {
        // Draws between two hours back and three days ahead, then divides by a power of two up to
        // 512, so that short times are common: 172,800 seconds become 337 with the largest
        // divisor.
        const int seconds = random.Range(-7200, 3 * 86'400) / (1 << random.Range(0, 10));
        return TimeSpan::FromSeconds(seconds);
    }

    Vec2 AnyPoint() { return Screen::Size() * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}; }

    Vec2 AnyButton() {
        const std::vector<Vec2> points = ButtonsToTap();
        // An empty list has no index to draw, so the tap goes anywhere instead.
        return points.empty() ? AnyPoint() : points[random.Range(0, int(points.size()))];
    }

    void Check() {
        const PlayerInfo& player = GameData::Instance().PlayerInfo;
        if (std::min({player.Gold(), player.Gem(), player.Fuel()}) < 0)
            throw Failure(fmt::format("a balance is negative on {}", screen));
        if (UIManager::Instance)
            for (const PageBase* page : UIManager::Instance->ListPageBase())
                if (page->IsShown())
                    pages.insert(page->Object().Name);
        if (const std::string now = CurrentScreen(); now != screen) {
            seen.insert(screen = now);
            arrived = driver.Steps();
        } else if (driver.Steps() - arrived > StepsOfPatience) {
            throw Failure(fmt::format("there is no way out of {}", screen));
        }
    }

    Driver driver;
    RandomSource random;
    Autopilot::Style pilot;
    std::set<std::string> seen, pages;
    std::string screen;
    // The driver's step count when the current screen was first noted.
    std::int64_t arrived = 0;
};

} // namespace

MonkeyFigures PlayMonkey(std::uint64_t seed, float minutes, int cleared, bool human) {
    return Monkey(seed, human).Play(minutes, cleared);
}
