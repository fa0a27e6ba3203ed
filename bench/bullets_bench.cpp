// Whole steps of a field full of pooled bullets, which fly up through moving targets and are replaced as they go.
#include "allocations.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/runtime.h"
#include "framework/pools/base_pool.h"

#include <benchmark/benchmark.h>

namespace {

enum { TargetLayer, BulletLayer };
constexpr int TargetCount = 50;
// Spawn points span x -3 to 3 and y -5 to -3, so a new bullet starts at least 0.5 inside this
// rectangle and isn't returned on its first check.
const Rect Field{{-3.5f, -5.5f}, {3.5f, 5.5f}};

// Pays back bullets one for one: Return adds to owed, and the next Update spawns that many from
// the pool, which keeps the load steady.
struct Gun : BasePool<Gun> {
    void Update() override {
        for (; owed > 0; --owed)
            Pool.Spawn(bullet, Vec2(Random::Range(-3.0f, 3.0f), Random::Range(-5.0f, -3.0f)),
                       Random::Range(-20.0f, 20.0f));
    }

    TemplateRef bullet;
    int owed = 0;
    std::int64_t hits = 0;
};

struct Bullet : Component {
    // At 8 units a second, a bullet flying straight up from y -5 passes the top edge at 5.5 after
    // about 1.3 seconds.
    void Update() override {
        Object().Move(Object().Up() * (8 * Time::Delta()));
        if (!Field.Contains(Position()))
            Return();
    }

    void OnTriggerEnter(Collider& other) override {
        Gun::Instance()->hits += other.Tag() == "Target";
        Return();
    }

    void Return() {
        Gun::Instance()->Despawn(Object());
        ++Gun::Instance()->owed;
    }
};

struct Target : Component {
    // Update sets the position from home and not from the last position, so the motion can't
    // drift. The target has to be in place before it wakes.
    void Wake() override { home = Position(); }
    void Update() override { SetPosition(home + DirectionOf(Time::Now() * 180 + home.y * 90) * 0.4f); }

    Vec2 home;
};

/// Runs until bullets are spread over the field and every one has been reused.
Gun& WarmUp(Runtime& runtime, int bullets) {
    LayerMatrix::Allow(BulletLayer, {TargetLayer});
    for (int i = 0; i < TargetCount; ++i) {
        // Five rows of ten: target 37 is in row 3, column 7, so its home is (1.5, 3.3).
        const int row = i / 10, column = i % 10;
        SceneObject& target = Scene::Root().AddChild("Target", Vec2(column, row) * 0.6f + Vec2(-2.7f, 1.5f));
        target.Tag = "Target";
        target.Layer = TargetLayer;
        target.Add<Target>();
        if (i % 2)
            target.Add<CircleCollider>(0.2f);
        else
            target.Add<BoxCollider>(Vec2(0.4f, 0.3f));
    }

    auto& gun = SceneObject::Create("Gun").Add<Gun>();
    gun.bullet = Template::Make("Bullet", [](SceneObject& object) {
        object.Layer = BulletLayer;
        object.Add<CircleCollider>(0.05f);
        object.Add<Bullet>();
    });
    // The whole population is owed at once, so the gun's first Update spawns it in one go.
    gun.owed = bullets;
    for (int step = 0; step < 5 * Time::StepsPerSecond; ++step)
        runtime.Step();
    // Hits of the warm-up are dropped, so that the counters cover the timed steps alone.
    gun.hits = 0;
    return gun;
}

void BulletStep(benchmark::State& state) {
    Runtime runtime;
    const Gun& gun = WarmUp(runtime, int(state.range(0)));
    for ([[maybe_unused]] auto step : state)
        runtime.Step();
    state.counters["hits"] = {double(gun.hits), benchmark::Counter::kAvgIterations};
}
BENCHMARK(BulletStep)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void WarmBullets(benchmark::State& state) {
    Runtime runtime;
    const std::int64_t cold = AllocationCount();
    const Gun& gun = WarmUp(runtime, 500);
    const std::int64_t warm = AllocationCount();
    for ([[maybe_unused]] auto step : state)
        runtime.Step();
    // Read before the counters are filled in, as storing those may allocate too.
    const std::int64_t allocations = AllocationCount() - warm;

    // An unchanged count after a whole warm-up means that allocations aren't being counted, and a
    // zero result would then prove nothing.
    if (warm == cold || gun.hits == 0)
        return state.SkipWithError("Nothing was measured");
    state.counters["allocations"] = double(allocations);
    state.counters["hits"] = double(gun.hits);
}
BENCHMARK(WarmBullets)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
