// What the scene adds to the cost of a frame: 2,000 sprites as components, against the same quads handed straight to
// the renderer. The two take turns, so that a busy machine slows both alike.
#include "engine/core/random.h"
#include "engine/host/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int SpriteCount = 2000;

template <class Action>
double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void DrawSprites(benchmark::State& state) {
    const Runtime runtime;
    Display display({.windowless = true});
    const std::vector<SpriteRef> sprites = Assets::LoadAll<Sprite>("battle/hostile_fire");
    DrawList quads;
    for (int i = 0; i < SpriteCount; ++i) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetPosition({Random::Range(-3.0f, 3.0f), Random::Range(-5.0f, 5.0f)});
        object.SetRotation(Random::Range(0.0f, 360.0f));
        quads.Add(*object.Add<SpriteRenderer>(Random::Pick(sprites)).Picture, object.ToWorld());
    }
    display.Render();

    double scene = 0, direct = 0;
    for ([[maybe_unused]] auto frame : state) {
        scene += Milliseconds([&] { display.Render(); });
        direct += Milliseconds([&] { display.Render(quads); });
    }
    state.counters["scene_ms"] = {scene, benchmark::Counter::kAvgIterations};
    state.counters["direct_ms"] = {direct, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = scene / direct;
    state.counters["draw_calls"] = display.Stats().drawCalls;
}
BENCHMARK(DrawSprites)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
