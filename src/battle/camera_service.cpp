/*
 * Shakes the main camera through a tween kept as a member, which tells whether one still runs.
 */
#include "battle/camera_service.h"

#include "engine/render/camera.h"

namespace Brantle {

void CameraService::ShakeCamera(float size, float time) {
    if (!shake.Active())
        shake = Tween::Shake(Camera::Main().Object(), size, time);
}

float CameraService::GetWidth() const {
    return Camera::HalfSize().x;
}

} // namespace Brantle
