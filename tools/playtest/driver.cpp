/*
 * Runs the game step by step inside the tool, with its own save folder, log and input. Whatever
 * passes game time, from a tap to a wait for loading, goes through `Step`, which steers, advances
 * the runtime, serves captures and then throws if an error was logged. `Start` replaces the
 * runtime but keeps the folder, so the next run finds what the last one saved. The log callback
 * points at this object, which must therefore stay where it is and take the callback back when it
 * ends.
 */
#include "playtest/driver.h"

#include "app/game.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/utilities/networks.h"
#include "ui/pages/loading.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A finger of its own, so that the autopilot can keep steering with the first.
constexpr int Finger = 1;

int StepsIn(float seconds) {
    return int(std::lround(seconds * Time::StepsPerSecond));
}

} // namespace

Driver::Driver(std::uint64_t seed) : folder(fs::temp_directory_path() / "ardentia-playtest-XXXXXX"), seed(seed) {
    // Replaces the X's in `folder` itself, so from here on it holds the real path.
    if (!mkdtemp(folder.data()))
        throw std::system_error(errno, std::generic_category(), folder);
    // Set before the runtime is made, so that errors logged while it is being built are caught
    // too.
    Log::Divert([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error)
            errors.emplace_back(line);
    });
    Screen::Resize(Screen::DefaultWidth, Screen::DefaultHeight);
    // A Wednesday, so that no weekend event is open unless a script asks for one.
    Options = {
        .dataFolder = folder + "/data", .seed = seed, .date = DateTime(2025, 3, 12, 12, 0, 0, DateTimeKind::Local)};
    runtime.emplace(Options);
    RegisterContent();
}

Driver::~Driver() {
    // The runtime goes first, while the log and the folder it uses still exist.
    runtime.reset();
    Log::Divert(nullptr);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void Driver::Start(Exit exit, TimeSpan away) {
    // Read while the old runtime still stands, so that `away` counts from the game's own time.
    Options.date = Calendar::Now() + away;
    const Vec2 window = Screen::WindowSize();
    if (exit == Exit::Killed) {
        // What is on the disk now is all that a kill would leave.
        const std::string remains = folder + "/remains";
        // Copied before the runtime ends, since ending it may write more than a kill would have.
        // The copy then takes the folder's place.
        fs::copy(Options.dataFolder, remains, fs::copy_options::recursive);
        runtime.reset();
        fs::remove_all(Options.dataFolder);
        fs::rename(remains, Options.dataFolder);
    } else {
        runtime->SetPaused(true);
    }
    runtime.emplace(Options);
    Screen::Resize(int(window.x), int(window.y));
    RegisterContent();
    Networks::SetReachable(true);
    StartGame();
    Step();
}

void Driver::Fly(int level, ModePlay mode) {
    const auto loaded = [] { return !LoadingController::Instance().IsLoading(); };
    RunUntil(loaded, 5);
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    GamePlayState& state = GamePlayState::Instance();
    state.ModePlay = mode;
    state.CurrentLevelSelect = level;
    state.ShipIndex = state.CurPlayerIndex = player.IndexShip();
    state.DroneIndex = state.CurDroneIndex = player.IndexDrone();
    state.ItemUse = -1;
    LoadingController::Instance().LoadGamingScene();
    RunUntil(loaded, 5);
}

void Driver::Background(TimeSpan away) {
    runtime->SetPaused(true);
    // Jumps while the game is paused, so that it finds the time gone when it resumes.
    Calendar::Jump(away);
    runtime->SetPaused(false);
    Step();
}

void Driver::SetAutopilot(bool on, Autopilot::Style style) {
    if (autopilot)
        autopilot->LiftFinger();
    // Drawn afresh for each battle, which starts at a step of its own.
    autopilot = on ? std::optional(Autopilot(style, seed << 32 ^ std::uint64_t(steps))) : std::nullopt;
}

void Driver::Step() {
    // Steers first, so that this very step sees its input.
    if (autopilot)
        autopilot->Steer();
    runtime->Step();
    ScreenCapture::Serve([this] { return GetDisplay().Capture(); });
    ++steps;
    FailOnErrors();
}

void Driver::Run(float seconds) {
    for (int left = StepsIn(seconds); left > 0; --left)
        Step();
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests before the first step and again after the last. With 0 seconds it tests once and
    // doesn't step.
    for (int left = StepsIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        Step();
    }
    return true;
}

void Driver::Tap(Vec2 position, float heldSeconds) {
    Drag(position, position, heldSeconds);
}

void Driver::Press(Vec2 position) {
    Lift();
    pressed = position;
    InputFeed::PointerDown(Finger, position);
    Step();
}

void Driver::Lift() {
    // Cleared before the step, so a second `Lift` does nothing and takes no time.
    if (const std::optional<Vec2> position = std::exchange(pressed, std::nullopt)) {
        InputFeed::PointerUp(Finger, *position);
        Step();
    }
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Lift();
    InputFeed::PointerDown(Finger, from);
    Step();
    // The last move lands exactly on `to`. Without any seconds the loop is skipped, leaving a tap
    // of two steps: one down, one up.
    for (int step = 1, count = StepsIn(seconds); step <= count; ++step) {
        InputFeed::PointerMove(Finger, Lerp(from, to, float(step) / float(count)));
        Step();
    }
    InputFeed::PointerUp(Finger, to);
    Step();
}

void Driver::PressKey(std::string_view key) {
    InputFeed::KeyDown(key);
    Step();
    InputFeed::KeyUp(key);
    Step();
}

Display& Driver::GetDisplay() {
    if (!display)
        display.emplace(displayOptions);
    return *display;
}

int Driver::TimesLogged(std::string_view text) const {
    // Counts lines, not occurrences, and includes errors that `TakeErrors` has already handed out.
    return int(std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void Driver::FailOnErrors() {
    // Names only the first error but empties the list, so a caller that catches this can step on.
    if (!errors.empty())
        throw Failure("the game logged an error: " + TakeErrors().front());
}
