/*
 * Joins names in strings borrowed from a per-run pool, so that repeated joins can reuse a grown
 * buffer.
 */
#include "framework/pools/fast_strings.h"

#include "framework/pools/object_pool.h"

namespace Brantle::Common {
namespace {

struct BuilderPool : SimpleObjectPool<std::string> {
    BuilderPool() : SimpleObjectPool(NewBuilder, [](std::string& builder) { builder.clear(); }) {}

    static std::shared_ptr<std::string> NewBuilder() {
        auto builder = std::make_shared<std::string>();
        builder->reserve(30);
        return builder;
    }
};

PerRun<BuilderPool> stringBuilderPool;

} // namespace

std::string FastStrings::Join(std::string_view separator, std::span<const std::string> names) {
    const std::shared_ptr<std::string> builder = stringBuilderPool->Spawn();
    // The separator goes in only once the builder holds text: a, an empty name and b give a,b.
    for (const std::string& name : names)
        if (!name.empty())
            builder->append(builder->empty() ? "" : separator).append(name);
    // Copied, not moved, so the builder keeps its buffer for the next join.
    std::string joined = *builder;
    stringBuilderPool->Despawn(builder);
    return joined;
}

} // namespace Brantle::Common
