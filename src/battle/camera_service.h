// Shakes the battle's camera.
#pragma once

#include "engine/tween/tween.h"
#include "framework/services/service.h"

namespace Brantle {

class CameraService : public Service<CameraService> {
public:
    /// Ignored while another shake is running.
    void ShakeCamera(float size, float time);
    /// Half the width of the view.
    float GetWidth() const;

    void OnAwake() override {}

private:
    friend ServiceCreator;
    CameraService() = default;

    // It ends with its camera, so a scene change in the middle of a shake leaves nothing behind.
    Tween shake;
};

} // namespace Brantle
