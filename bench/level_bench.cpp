// A whole level of the real game under the autopilot, whose own thinking is part of the time.
#include "data/game_data.h"
#include "engine/core/time.h"
#include "playtest/driver.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int BusiestLevel = 4;

// Shared by both benchmarks, which differ in what eachStep does.
void FlyWholeLevel(benchmark::State& state, Driver& driver, const std::function<void()>& eachStep) {
    driver.Start();
    // Winning is recognised by the current level rising above this one, so it has to start here.
    GameData::Instance().PlayerInfo.SetCurrentLevel(BusiestLevel);
    driver.Run(3);
    driver.Fly(BusiestLevel);
    driver.SetAutopilot(true);
    const std::int64_t before = driver.Steps();
    // The condition also does the work of eachStep, so that runs whenever RunUntil asks whether
    // the level is won.
    const auto won = [&] {
        eachStep();
        return GameData::Instance().PlayerInfo.CurrentLevel() > BusiestLevel;
    };
    // Once the level is won the condition stays true, so a second iteration would have nothing to
    // fly. Hence Iterations(1) below.
    for ([[maybe_unused]] auto level : state)
        if (!driver.RunUntil(won, 300))
            state.SkipWithError("The level was not won");
    // As a rate this is game seconds per real second: 120 of them flown in 4 seconds give 30.
    state.counters["game_seconds"] = {double(driver.Steps() - before) / Time::StepsPerSecond,
                                      benchmark::Counter::kIsRate};
}

void LevelUndrawn(benchmark::State& state) {
    Driver driver;
    FlyWholeLevel(state, driver, [] {});
}
BENCHMARK(LevelUndrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void LevelDrawn(benchmark::State& state) {
    Driver driver;
    int most = 0;
    FlyWholeLevel(state, driver, [&] {
        driver.GetDisplay().Render();
        most = std::max(most, driver.GetDisplay().Stats().drawCalls);
    });
    state.counters["most_draw_calls"] = most;
}
BENCHMARK(LevelDrawn)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
