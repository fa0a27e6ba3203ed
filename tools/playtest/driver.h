// The real game under a tool's hands: its input, clock and seed are given to it, and it runs as fast as it can.
#pragma once

#include "engine/host/display.h"
#include "engine/render/screen_capture.h"
#include "engine/runtime.h"
#include "framework/events/battle_kinds.h"
#include "playtest/autopilot.h"

#include <functional>

/// The game did not do what was expected of it, or logged an error.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

class Driver {
public:
    /// With a fresh save in a folder of its own. The game is not started yet, so that the save can be set up first.
    explicit Driver(std::uint64_t seed = 1);
    Driver(const Driver&) = delete;
    ~Driver();

    /// For the next start.
    RuntimeOptions Options;
    /// Flies every battle from now on, or lets go. A human one misjudges by the seed and the step.
    void SetAutopilot(bool on, Autopilot::Style style = Autopilot::Style::Aiming);
    /// The one that flies, if any.
    const Autopilot* Pilot() const { return autopilot ? &*autopilot : nullptr; }

    enum class Exit { Orderly, Killed };
    /// Ends the run, if there is one, and starts the game on what it saved, `away` later.
    void Start(Exit exit = Exit::Orderly, TimeSpan away = {});
    /// Goes straight into this level of the campaign, counted from 0, or into a side mode, with what the player has
    /// equipped.
    void Fly(int level, ModePlay mode = ModePlay::Normal);
    /// Sends the application to the background and brings it back.
    void Background(TimeSpan away = {});

    /// Throws a Failure when an error has been logged.
    void Step();
    void Run(float seconds);
    /// Steps until the condition holds. False when it didn't within that many seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    // Positions are screen pixels.
    void Tap(Vec2 position, float heldSeconds = 0);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Leaves a finger down there until `Lift`, so that what a hold shows can be looked at.
    void Press(Vec2 position);
    void Lift();
    void PressKey(std::string_view key);

    /// Made on first use, so that a run which never looks needs no OpenGL.
    Display& GetDisplay();
    /// Has `GetDisplay` open a window on the desktop, in place of a picture in memory. Before its first call.
    void UseWindow(DisplayOptions window) { displayOptions = std::move(window); }

    /// How many lines of the log contain `text`.
    int TimesLogged(std::string_view text) const;
    /// The errors logged since the last call, which then fail nothing.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::int64_t Steps() const { return steps; }

private:
    void FailOnErrors();

    std::string folder;
    std::vector<std::string> lines, errors;
    DisplayOptions displayOptions{.windowless = true};
    std::optional<Display> display;
    std::optional<Runtime> runtime;
    std::optional<Autopilot> autopilot;
    std::uint64_t seed;
    std::int64_t steps = 0;
    std::optional<Vec2> pressed;
    ScreenCapture::Server captures;
};
