// Returns its object to its pool a while after it was enabled. An object that is not pooled is deactivated.
#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Brantle::Common {

class RecycleAfterTime : public Component {
public:
    explicit RecycleAfterTime(float timeout = 1) : timeout(timeout) {}

    /// Seconds of game time.
    float timeout;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnRecycle();

    float endTime = 0;
};

} // namespace Brantle::Common
