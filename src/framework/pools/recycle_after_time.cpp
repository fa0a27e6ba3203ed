/*
 * Fixes a deadline at each enable and compares it with the clock in `LateUpdate`, so an object
 * that its pool reuses starts a fresh wait.
 */
#include "framework/pools/recycle_after_time.h"

#include "engine/core/time.h"
#include "framework/pools/pool_container.h"

namespace Brantle::Common {

void RecycleAfterTime::OnEnable() {
    // A later change to `timeout` counts only from the next enable.
    endTime = Time::Now() + timeout;
}

void RecycleAfterTime::LateUpdate() {
    if (Time::Now() >= endTime)
        OnRecycle();
}

void RecycleAfterTime::OnRecycle() {
    if (auto* pooled = Object().Find<PoolBehaviour>())
        pooled->Despawn();
    else
        Object().SetActive(false);
}

} // namespace Brantle::Common
