// Fifty battles in a row in one process, drawn, with the figures after each: resident memory, the heap in use, scene
// objects, and the textures that the renderer holds. After the first few they should stay level.
#include "allocations.h"
#include "data/game_data.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "playtest/values.h"
#include "ui/pages/loading.h"
#include "ui/pages/ui_manager.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr int Battles = 50;
/// Of game time at most; a battle is left as soon as it is won or lost.
constexpr float BattleSeconds = 240;

std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

int CountObjects(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children())
        count += CountObjects(*child);
    return count;
}

struct Figures {
    double residentMiB = 0, heapMiB = 0, textureMiB = 0;
    int objects = 0, textures = 0;
    /// In the battle just flown.
    std::int64_t allocations = 0;
    double seconds = 0;
};

Figures Measure(Driver& driver) {
    const RenderStats& stats = driver.GetDisplay().Stats();
    return {.residentMiB = double(ResidentBytes()) / (1 << 20),
            .heapMiB = double(mallinfo2().uordblks) / (1 << 20),
            .textureMiB = double(stats.textureBytes) / (1 << 20),
            .objects = CountObjects(Scene::Root()) + CountObjects(Scene::PersistentRoot()),
            .textures = stats.textures};
}

/// Levels of the first sectors in turn, at the power that each asks for, so that the battles are of every kind.
void FiftyBattles(benchmark::State& state) {
    Driver driver;
    driver.Start();
    SetValue("tutorial-done", "1");
    SetValue("cleared", "30");
    driver.Run(3);
    std::vector<Figures> after;
    for ([[maybe_unused]] auto run : state) {
        for (int battle = 0; battle < Battles; ++battle) {
            const int level = battle % 30;
            SetValue("power", ReadValue(driver, fmt::format("level-power:{}", level + 1)));
            SetValue("fuel", "20");
            const std::int64_t allocationsBefore = AllocationCount(), stepsBefore = driver.Steps();
            driver.Fly(level);
            driver.SetAutopilot(true);
            // The popup of the end, or the offer of a revival, which is declined.
            const auto over = [&] {
                return Scene::Name() != "InGameScene" ||
                       (UIManager::Instance->PopupPage && UIManager::Instance->PopupPage->IsShown());
            };
            for (int step = 0; step < int(BattleSeconds * Time::StepsPerSecond) && !over(); ++step) {
                driver.Step();
                if (step % 4 == 0)
                    driver.GetDisplay().Render();
            }
            driver.SetAutopilot(false);
            if (Scene::Name() == "InGameScene")
                LoadingController::Instance().LoadUIScene();
            driver.RunUntil([] { return !LoadingController::Instance().IsLoading(); }, 10);
            driver.Run(2);
            driver.GetDisplay().Render();
            Figures& now = after.emplace_back(Measure(driver));
            now.allocations = AllocationCount() - allocationsBefore;
            now.seconds = double(driver.Steps() - stepsBefore) / Time::StepsPerSecond;
            fmt::print(
                stderr,
                "battle {:2}, level {:2}, {:3.0f} s: resident {:.1f} MiB, heap {:.1f} MiB, {} objects, {} textures "
                "of {:.1f} MiB, {} allocations\n",
                battle + 1, level + 1, now.seconds, now.residentMiB, now.heapMiB, now.objects, now.textures,
                now.textureMiB, now.allocations);
        }
    }
    // Growth from the tenth battle to the last, once the art of the first sectors has been loaded.
    const Figures &early = after.at(9), &last = after.back();
    state.counters["resident_mib_10"] = early.residentMiB;
    state.counters["resident_mib_50"] = last.residentMiB;
    state.counters["heap_mib_10"] = early.heapMiB;
    state.counters["heap_mib_50"] = last.heapMiB;
    state.counters["objects_10"] = early.objects;
    state.counters["objects_50"] = last.objects;
    state.counters["textures_10"] = early.textures;
    state.counters["textures_50"] = last.textures;
}
BENCHMARK(FiftyBattles)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
