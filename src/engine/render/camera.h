// The point from which the field is seen. Moving or shaking the camera's object moves every layer below the interface.
#pragma once

#include "engine/scene/component.h"

/// The camera enabled last is the main one. A scene without any is seen from the origin.
class Camera : public Component {
public:
    /// Adds one to a scene that has none.
    static Camera& Main();

    static Vec2 Offset();
    /// The part of the field that is on screen.
    static Rect View();
    /// Half of the view's width and height.
    static Vec2 HalfSize() { return View().Size() / 2.0f; }

    /// Between the screen's pixels and the field.
    static Vec2 ToWorld(Vec2 pixel);
    static Vec2 ToPixel(Vec2 world);

protected:
    void OnEnable() override;
};
