/*
 * Checks the plain object pools, the cache of formatted texts and the string helpers. The pool
 * tests spawn items, hand them back and compare pointers and counts, which shows whether an item
 * was kept, refused or reused. SafeObjectPool is reached through a shared instance, so its limit
 * and contents carry over from one call to the next within a test.
 */
#include "framework/pools/fast_strings.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/string_cache.h"
#include "support/engine_test.h"

namespace {

struct Token : IPoolable {
    // Despite its name, the pool calls this when an item comes back, so it counts returns. An item
    // turned away because the pool is full is counted too; a second return of a kept item is not.
    void OnSpawned() override { ++returns; }
    int returns = 0;
};

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, ASafePoolRefusesAnItemTwiceAndBeyondItsLimit) {
    auto& pool = SafeObjectPool<Token>::Instance();
    pool.SetMaxCacheCount(1);
    const auto kept = pool.Spawn(), surplus = pool.Spawn();
    EXPECT_TRUE(pool.Despawn(kept));
    EXPECT_FALSE(pool.Despawn(kept));
    EXPECT_FALSE(pool.Despawn(surplus));
    EXPECT_FALSE(pool.Despawn(nullptr));
    EXPECT_EQ(kept->returns, 1);
    EXPECT_EQ(surplus->returns, 1);
    EXPECT_EQ(pool.Spawn(), kept);
    EXPECT_TRUE(pool.Despawn(kept));
}

TEST_F(ObjectPoolTest, ASafePoolFillsAndTrimsToItsLimit) {
    auto& pool = SafeObjectPool<Token>::Instance();
    // The first number is the limit and the second the wanted fill, so 10 is cut to 3. With a
    // limit of 0 the fill of 20 goes through, and -1 trims nothing either, whereas 2 drops the
    // surplus at once.
    pool.Init(3, 10);
    EXPECT_EQ(pool.CurCount(), 3);
    pool.Init(0, 20);
    pool.SetMaxCacheCount(-1);
    EXPECT_EQ(pool.CurCount(), 20);
    pool.SetMaxCacheCount(2);
    EXPECT_EQ(pool.CurCount(), 2);
    SafeObjectPool<Token>::Dispose();
    EXPECT_EQ(SafeObjectPool<Token>::Instance().CurCount(), 0);
}

TEST_F(ObjectPoolTest, ASimplePoolResetsWhatComesBack) {
    SimpleObjectPool<int> pool([] { return std::make_shared<int>(1); }, [](int& number) { number = 0; }, 4);
    EXPECT_EQ(pool.CurCount(), 4);
    const auto number = pool.Spawn();
    EXPECT_EQ(*number, 1);
    // The reset runs on return, not on spawn: the first spawn still shows the factory's 1, and the
    // same object comes back as 0.
    pool.Despawn(number);
    EXPECT_EQ(pool.Spawn(), number);
    EXPECT_EQ(*number, 0);
}

TEST_F(ObjectPoolTest, ACachedTextIsFormattedOnce) {
    StringCache<int> cache("x{0:00}", {}, 1);
    // This reference must stay valid while the loop adds 99 more keys. The equal addresses below
    // show that 7 was served from the stored text.
    const std::string& seven = cache.Get(7);
    for (int key = 0; key < 100; ++key)
        cache.Get(key);
    EXPECT_EQ(seven, "x07");
    EXPECT_EQ(&cache.Get(7), &seven);
    EXPECT_EQ(StringCache<float>().Get(1.5f), "1.5");
}

TEST_F(ObjectPoolTest, JoinSkipsEmptyNamesAndEndsMatchEitherWay) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(FastStrings::Join(", ", Names{"", "a", "", "b", ""}), "a, b");
    EXPECT_EQ(FastStrings::Join('/', Names{"c", "d"}), "c/d");
    EXPECT_EQ(FastStrings::Join('/', Names{""}), "");
    // The order of the arguments does not matter: it is enough that one text begins, or ends, with
    // the other.
    EXPECT_TRUE(FastStrings::StartsWith("ab", "abc") && FastStrings::StartsWith("abc", "ab"));
    EXPECT_TRUE(FastStrings::EndsWith("bc", "abc") && FastStrings::EndsWith("abc", ""));
    EXPECT_FALSE(FastStrings::StartsWith("abc", "bc") || FastStrings::EndsWith("abc", "ab"));
}

} // namespace
