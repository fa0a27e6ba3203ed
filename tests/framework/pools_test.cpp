/*
 * Exercises the scene object pools: spawning from a template, despawning, capacity, bulk despawn
 * and the end of the pool itself. The fixture makes one template, a pool object and the container
 * for that template, and the tests follow objects between the container's active and recycled
 * sets. Hooks lets a test run code in the middle of a despawn, where a pool that walks its own
 * lists is easiest to upset. Counts of spawns and instantiations tell reuse from new construction.
 */
#include "engine/core/time.h"
#include "framework/pools/base_pool.h"
#include "framework/pools/recycle_after_time.h"
#include "framework/pools/scene_pool_stats.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Hooks : Component {
    void OnDisable() override {
        if (disabled)
            std::exchange(disabled, nullptr)();
    }
    std::function<void()> disabled;
};

struct ShotPool : BasePool<ShotPool> {};

struct PoolsTest : EngineTest {
    // Every call makes a separate template, and with it a separate container. The scale of 2 lets
    // a reset to the template be told from a reset to 1.
    static TemplateRef NewTemplate() {
        return Template::Make("Shot", [](SceneObject& object) {
            object.SetLocalScale(2);
            object.Add<Hooks>();
        });
    }
    std::vector<PoolBehaviour*> Active() const {
        // The null entry is there to be cleared: if the pool appended to the list, the exact
        // comparisons made with Active would fail.
        std::vector<PoolBehaviour*> list{nullptr};
        return pools.GetAllSpawnedAsList(list);
    }

    // The order of these members matters, as each is initialised from the ones above it.
    TemplateRef shot = NewTemplate();
    SceneObject& root = SceneObject::Create("Pool");
    Pools& pools = root.Add<ShotPool>().Pool;
    PoolContainer& container = pools.GetPoolContainer(shot);
};

TEST_F(PoolsTest, ReusesTheLastDespawnedAndResetsOnlyItsScale) {
    PoolBehaviour &first = pools.Spawn(shot, {1, 2}, 30), &second = pools.Spawn(shot);
    first.ParentTransform(SceneObject::Create("Ship")).Object().SetLocalScale(5);
    // first goes back last and is therefore the next one out. Its scale returns from 5 to the
    // template's 2, while position and rotation are still those of its first spawn. Three spawns
    // thus cost two instantiations.
    second.Despawn();
    Pools::Despawn(first.Object());
    EXPECT_FALSE(first.Object().ActiveSelf());
    EXPECT_EQ(first.Object().Parent(), &root);

    ASSERT_EQ(&pools.Spawn(shot), &first);
    EXPECT_TRUE(first.Object().ActiveInHierarchy());
    EXPECT_EQ(first.Object().LocalScale(), Vec2(2, 2));
    EXPECT_EQ(first.Position(), Vec2(1, 2));
    EXPECT_EQ(first.Object().Rotation(), 30);
    EXPECT_EQ(container.GetTotalSpawnCall(), 3);
    EXPECT_EQ(container.GetTotalInstantiateCall(), 2);
}

TEST_F(PoolsTest, SpawningFromAnObjectDoesNotReparent) {
    SceneObject& ship = SceneObject::Create("Ship");
    SceneObject& model = pools.Spawn(shot, &ship).Object();
    EXPECT_EQ(model.Parent(), &ship);
    // Here the source is a spawned object instead of a template, and the result stays under the
    // pool's root although ship is passed as well.
    EXPECT_EQ(pools.Spawn(model, &ship).Object().Parent(), &root);
}

TEST_F(PoolsTest, MisuseIsReportedAndChangesNothing) {
    PoolBehaviour& spawned = container.Spawn();
    // The wrong container throws and leaves the object spawned, which is why its own container can
    // still take it back on the next line. A repeated despawn returns false with an error, and a
    // null one returns true without.
    EXPECT_THROW(Pools::DefaultContainer(shot).Despawn(&spawned), std::logic_error);
    EXPECT_TRUE(container.Despawn(&spawned));
    EXPECT_FALSE(container.Despawn(&spawned));
    EXPECT_TRUE(container.Despawn(nullptr));
    EXPECT_EQ(container.RecycleCount(), 1);
    Pools::Despawn(root);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FALSE(PoolContainer::CreatePool(nullptr));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Object already was recycled"),
                            HasSubstr("Game object do not link any pool container"), "Prefab must be not null"));
}

TEST_F(PoolsTest, CapacityGrowsAtOnceAndShrinksHalfASecondLater) {
    container.Spawn();
    container.Spawn();
    container.Spawn().Despawn();
    // Capacity counts active and recycled objects together: 2 active and 1 recycled need 2 more to
    // make 5. The smaller request that follows takes nothing away, and objects made in advance are
    // not counted as instantiate calls.
    container.EnsureCapacity(5);
    container.EnsureCapacity(3);
    EXPECT_EQ(container.RecycleCount(), 3);
    EXPECT_EQ(container.GetTotalInstantiateCall(), 3);

    // The recycled objects leave the count immediately but remain children of the root for half a
    // second, so 5 children are there at 0.45 and 2 at 0.55. Active objects are spared even with a
    // target of 0.
    container.ReduceCapacity(0);
    EXPECT_EQ(container.RecycleCount(), 0);
    Run(0.45f);
    EXPECT_EQ(root.ChildCount(), 5);
    Run(0.1f);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(container.ActiveCount(), 2);
}

TEST_F(PoolsTest, DespawnAllGoesByContainerThenBySpawn) {
    const TemplateRef other = NewTemplate();
    std::string order;
    // c and d come from the other template, a and b from shot. The fixture made shot's container
    // first, so a and b go before c and d although c was spawned first.
    for (char name : {'c', 'a', 'd', 'b'})
        pools.Spawn(name < 'c' ? shot : other).Get<Hooks>().disabled = [&order, name] { order += name; };
    pools.DespawnAll();
    EXPECT_EQ(order, "abcd");
}

TEST_F(PoolsTest, DespawnAllSkipsWhatAHookDespawnedOrDestroyed) {
    PoolBehaviour &a = container.Spawn(), &b = container.Spawn(), &c = container.Spawn();
    container.Spawn();
    // While a is being despawned, b goes back and c is destroyed, both still ahead of the walk.
    // That leaves a, b and the fourth object as the three recycled ones.
    a.Get<Hooks>().disabled = [&] {
        b.Despawn();
        c.Object().DestroyImmediate();
    };
    pools.DespawnAll();
    EXPECT_EQ(container.ActiveCount(), 0);
    EXPECT_EQ(container.RecycleCount(), 3);
}

TEST_F(PoolsTest, NeverReusesAnObjectThatIsDeadOrStillLeaving) {
    PoolBehaviour &dead = container.Spawn(), &leaving = container.Spawn();
    dead.Despawn();
    dead.Object().Destroy();
    Step();
    PoolBehaviour* replacement = nullptr;
    // Spawns while leaving is halfway out. The recycled object is dead and leaving is not yet
    // available, so a third one has to be instantiated.
    leaving.Get<Hooks>().disabled = [&] { replacement = &container.Spawn(); };
    leaving.Despawn();
    EXPECT_NE(replacement, &leaving);
    EXPECT_THAT(Active(), ElementsAre(replacement));
    EXPECT_EQ(container.GetTotalInstantiateCall(), 3);
}

TEST_F(PoolsTest, AWalkSeesEachObjectOnceWhateverIsSpawnedMeanwhile) {
    for (int i = 0; i < 6; ++i)
        container.Spawn();
    const std::vector<PoolBehaviour*> before = Active();
    std::vector<PoolBehaviour*> seen;
    for (PoolBehaviour& spawned : pools.GetSpawnedEnumerable(shot)) {
        seen.push_back(&spawned);
        // The object just despawned is the next one spawned, so the visited object leaves and
        // re-enters the active set five times. The walk must neither meet it again nor miss its
        // neighbours, and the order at the end must match the start.
        for (int i = 0; i < 5; ++i) {
            spawned.Despawn();
            container.Spawn();
        }
    }
    EXPECT_EQ(seen, before);
    EXPECT_EQ(Active(), before);
}

TEST_F(PoolsTest, ADestroyedPoolTakesItsStrayObjectsAlong) {
    // The object hangs under a ship outside the pool's root, so the destruction of the root's
    // children alone would not reach it.
    const Handle<PoolBehaviour> stray = pools.Spawn(shot, &SceneObject::Create("Ship"));
    ScenePoolStats::Instance().Register(container);
    root.Destroy();
    Step();
    EXPECT_FALSE(stray);
    // The entry stays in the list and its handle turns empty; at(0) would throw if the entry were
    // gone.
    EXPECT_FALSE(ScenePoolStats::Instance().poolContainers.at(0));
}

TEST_F(PoolsTest, RecycleAfterTimeCountsFromEachEnabling) {
    const TemplateRef spark = Template::Make("Spark", [](SceneObject& object) { object.Add<RecycleAfterTime>(); });
    pools.Spawn(spark);
    // Half of the one-second delay passes before the object is recycled. If that time were carried
    // over, the second life would end after half a second instead of on the last step of a full
    // one.
    Run(0.5f);
    pools.DespawnAll();
    pools.Spawn(spark);
    // Made without a container, this copy has nowhere to return to and is merely switched off when
    // its time is up.
    const SceneObject& unpooled = spark->Instantiate();
    Step(Time::StepsPerSecond - 1);
    EXPECT_EQ(Active().size(), 1);
    Step();
    EXPECT_EQ(Active().size(), 0);
    EXPECT_FALSE(unpooled.ActiveSelf());
}

} // namespace
