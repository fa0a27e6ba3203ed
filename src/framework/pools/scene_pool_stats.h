// A list of pools to keep an eye on.
#pragma once

#include "framework/pools/pool_container.h"
#include "framework/services/mono_service.h"

namespace Brantle::Common {

class ScenePoolStats : public MonoService<ScenePoolStats> {
public:
    std::vector<Handle<PoolContainer>> poolContainers;

    void Register(PoolContainer& container) { poolContainers.emplace_back(container); }
    void OnAwake() override {}
};

} // namespace Brantle::Common
