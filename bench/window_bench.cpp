// The real game in a real window, paced at 60 frames a second as the game's own loop paces it: frames a second, CPU
// time a frame over all threads (the GL driver's included), how many frames kept within 16.7 ms, the memory held, and
// whatever was read or rasterised once the battle was under way. They need a desktop (DISPLAY), and software GL for
// figures that mean something: docs/performance.md gives the commands.
//
// The surveys beside them draw no pixels; they count the quads on screen, to find the busiest level and boss.
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/host/pacer.h"
#include "engine/render/drawable.h"
#include "engine/render/glyph_atlas.h"
#include "engine/widgets/image.h"
#include "player/aircraft/player_controller.h"
#include "player/drones/drone_controller.h"
#include "playtest/driver.h"
#include "playtest/staging.h"
#include "ui/pages/loading.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int BossCount = 14;
constexpr float FrameBudgetMs = 1000.0f / Time::StepsPerSecond;
/// A level to bring a boss into: it fights alone once it is staged, so which hardly matters.
constexpr int StagingLevel = 4;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// A line of /proc/self/status, such as VmRSS, in MiB.
double StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key) && line[key.size()] == ':')
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024;
    return 0;
}

/// What is read from files or made on the way, counted since the program started.
struct Loads {
    std::int64_t assets = Assets::LoadCount();
    std::int64_t glyphs = GlyphAtlas::Shared().GlyphsMade();
    std::int64_t sounds = Mixer::EffectsDecoded();
};

struct Figures {
    int frames = 0, withinBudget = 0, stepsDropped = 0, copying = 0;
    double wallSeconds = 0, cpuSeconds = 0, worstMs = 0;
    std::int64_t pagesLoaded = 0, texturesUploaded = 0;
    Loads before, after;

    void Report(benchmark::State& state) const {
        state.counters["fps"] = frames / wallSeconds;
        state.counters["cpu_ms_per_frame"] = 1000 * cpuSeconds / frames;
        state.counters["within_16.7ms_pct"] = 100.0 * withinBudget / frames;
        state.counters["worst_frame_ms"] = worstMs;
        state.counters["steps_dropped"] = stepsDropped;
        state.counters["copying_pct"] = 100.0 * copying / frames;
        state.counters["rss_mib"] = StatusMiB("VmRSS");
        state.counters["peak_rss_mib"] = StatusMiB("VmHWM");
        state.counters["pages_loaded"] = double(pagesLoaded);
        state.counters["textures_uploaded"] = double(texturesUploaded);
        state.counters["assets_loaded"] = double(after.assets - before.assets);
        state.counters["glyphs_made"] = double(after.glyphs - before.glyphs);
        state.counters["sounds_decoded"] = double(after.sounds - before.sounds);
    }

    /// Nothing was read, decoded or rasterised, which in the middle of a battle could cost a frame.
    bool LoadedNothing() const {
        return pagesLoaded + texturesUploaded + (after.assets - before.assets) + (after.glyphs - before.glyphs) +
                   (after.sounds - before.sounds) ==
               0;
    }
};

/// A game that draws into a 540 by 960 window, and plays its sounds into a device that is silent unless one is asked
/// for.
struct WindowedGame {
    WindowedGame() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        driver.UseWindow({.title = "Ardentia"});
        driver.Start();
        Audio::OpenDevice();
        Play(3);
    }

    /// Into a level of the campaign, with the autopilot flying, drawn all the way as the game is.
    void Fly(int level) {
        GameData::Instance().PlayerInfo.SetCurrentLevel(level);
        const auto loaded = [] { return !LoadingController::Instance().IsLoading(); };
        Play(5, loaded);
        const PlayerInfo& player = GameData::Instance().PlayerInfo;
        GamePlayState& state = GamePlayState::Instance();
        state.ModePlay = ModePlay::Normal;
        state.CurrentLevelSelect = level;
        state.ShipIndex = state.CurPlayerIndex = player.IndexShip();
        state.DroneIndex = state.CurDroneIndex = player.IndexDrone();
        state.ItemUse = -1;
        LoadingController::Instance().LoadGamingScene();
        Play(5, loaded);
        driver.SetAutopilot(true);
        Play(2);
    }

    /// Steps and draws as the game's loop does, for at most `seconds` or until `done`.
    Figures Play(
        float seconds, const std::function<bool()>& done = [] { return false; }) {
        Display& display = driver.GetDisplay();
        Figures figures;
        const Clock::time_point start = Clock::now();
        const double cpuAtStart = CpuSeconds();
        Pacer pacer(start);
        for (const int frames = int(seconds * Time::StepsPerSecond); figures.frames < frames && !done();) {
            const Clock::time_point begun = Clock::now();
            const int steps = pacer.Take(begun);
            figures.stepsDropped += std::max(steps - 1, 0);
            for (int step = 0; step < steps; ++step)
                driver.Step();
            display.Render();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
            ++figures.frames;
            figures.withinBudget += ms <= FrameBudgetMs;
            figures.worstMs = std::max(figures.worstMs, ms);
            figures.pagesLoaded += display.Stats().pagesLoaded;
            figures.texturesUploaded += display.Stats().texturesUploaded;
            figures.copying += display.Stats().quadsCopied > 0;
            std::this_thread::sleep_until(pacer.NextDue());
        }
        figures.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        figures.cpuSeconds = CpuSeconds() - cpuAtStart;
        figures.after = Loads();
        return figures;
    }

    Driver driver;
};

/// So that a measurement is not cut short by a death and its popups. The autopilot dodges as ever.
void MakeInvulnerable() {
    PlayerController& aircraft = *PlayerController::Instance;
    // The test menu's switch, which tints the button that it is given.
    if (!aircraft.IsUnDead())
        aircraft.Undead(AddWidget<Image>(SceneObject::Create("Switch"), "Undead", {}));
}

/// Brings a boss into the battle under way, against an aircraft that stays in super mode and can't be hit, so that the
/// fight goes on at its fullest for as long as it is measured.
void StageBossAgainstSuper(int boss) {
    StageBoss(boss, 0);
    // Staging stops the battle, which sends the aircraft away.
    PlayerController& aircraft = *PlayerController::Instance;
    aircraft.Object().SetActive(true);
    aircraft.DroneController->Object().SetActive(true);
    aircraft.StartAttack();
    aircraft.IsCustomSuper = true;
    aircraft.SetSuper();
    MakeInvulnerable();
}

bool NeedsDesktop(benchmark::State& state) {
    if (std::getenv("DISPLAY"))
        return false;
    state.SkipWithError("needs a desktop: run it under Xvfb, as docs/performance.md shows");
    return true;
}

/// Two minutes of an ordinary level, or all of it.
void LevelInWindow(benchmark::State& state) {
    if (NeedsDesktop(state))
        return;
    WindowedGame game;
    const int level = int(state.range(0));
    game.Fly(level);
    MakeInvulnerable();
    const auto won = [level] { return GameData::Instance().PlayerInfo.CurrentLevel() > level; };
    for ([[maybe_unused]] auto run : state) {
        const Figures figures = game.Play(120, won);
        figures.Report(state);
        state.counters["loaded_nothing"] = figures.LoadedNothing();
        state.counters["won"] = won();
    }
}
/// The level with the most on screen in `LevelCrowd`, counted from 0.
BENCHMARK(LevelInWindow)->Arg(31)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A boss with its own attacks, against an aircraft that stays in super mode.
void BossInWindow(benchmark::State& state) {
    if (NeedsDesktop(state))
        return;
    WindowedGame game;
    game.Fly(StagingLevel);
    StageBossAgainstSuper(int(state.range(0)));
    game.Play(3);
    for ([[maybe_unused]] auto run : state) {
        const Figures figures = game.Play(60);
        figures.Report(state);
        state.counters["loaded_nothing"] = figures.LoadedNothing();
    }
}
BENCHMARK(BossInWindow)->Arg(8)->Arg(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The home page, as it idles.
void MenusInWindow(benchmark::State& state) {
    if (NeedsDesktop(state))
        return;
    WindowedGame game;
    for ([[maybe_unused]] auto run : state)
        game.Play(20).Report(state);
}
BENCHMARK(MenusInWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The quads on screen, counted every sixth step of `seconds`.
void CountQuads(benchmark::State& state, Driver& driver, float seconds) {
    DrawList list;
    double total = 0;
    int most = 0, looks = 0;
    for ([[maybe_unused]] auto run : state) {
        for (int step = 0; step < int(seconds * Time::StepsPerSecond); ++step) {
            driver.Step();
            if (step % 6 > 0)
                continue;
            list.Clear();
            Drawable::DrawAll(list);
            total += list.QuadCount();
            most = std::max(most, list.QuadCount());
            ++looks;
        }
    }
    state.counters["mean_quads"] = total / looks;
    state.counters["most_quads"] = most;
}

/// The first minute of each level, from a fresh save.
void LevelCrowd(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.Run(3);
    const int level = int(state.range(0));
    GameData::Instance().PlayerInfo.SetCurrentLevel(level);
    driver.Fly(level);
    driver.SetAutopilot(true);
    CountQuads(state, driver, 60);
}
BENCHMARK(LevelCrowd)->DenseRange(0, 77)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A minute of each boss, staged as `BossInWindow` stages it.
void BossCrowd(benchmark::State& state) {
    Driver driver;
    driver.Start();
    driver.Run(3);
    GameData::Instance().PlayerInfo.SetCurrentLevel(StagingLevel);
    driver.Fly(StagingLevel);
    driver.SetAutopilot(true);
    driver.Run(2);
    StageBossAgainstSuper(int(state.range(0)));
    driver.Run(3);
    CountQuads(state, driver, 60);
}
BENCHMARK(BossCrowd)->DenseRange(1, BossCount)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
