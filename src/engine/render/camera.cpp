/*
 * Remembers the camera enabled last and shifts the screen's own view by its position. Without a
 * camera the shift is zero.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace {

Handle<Camera> mainCamera;

} // namespace

Camera& Camera::Main() {
    if (!mainCamera)
        mainCamera = SceneObject::Create("Main Camera").Add<Camera>();
    return *mainCamera;
}

Vec2 Camera::Offset() {
    return mainCamera ? mainCamera->Position() : Vec2{};
}

Rect Camera::View() {
    const Rect resting = Screen::View();
    return {resting.min + Offset(), resting.max + Offset()};
}

Vec2 Camera::ToWorld(Vec2 pixel) {
    // With the camera at (10, 0), a pixel that the screen places at (1, 2) lies at (11, 2).
    // `ToPixel` takes the same shift off first.
    return Screen::ToWorld(pixel) + Offset();
}

Vec2 Camera::ToPixel(Vec2 world) {
    return Screen::ToPixel(world - Offset());
}

void Camera::OnEnable() {
    mainCamera = this;
}
