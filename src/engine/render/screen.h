// The window's pixels and the part of the world that they show. There is one coordinate space: the interface lies in
// world units over `View()`. Like touches, pixels count from the bottom left of the game's picture, y up.
#pragma once

#include "engine/core/math.h"

namespace Screen {

inline constexpr int DefaultWidth = 540, DefaultHeight = 960;

/// Called by the display, or by a test that has none.
void Resize(int width, int height);
Vec2 WindowSize();
/// Where the game's picture lies in the window: in the middle, and between 3:4 and 9:21. The rest is black.
Rect Viewport();

/// Of the viewport, in pixels.
Vec2 Size();
/// The viewport's width over its height.
float Aspect();
/// What the viewport shows while the camera rests: at least x ±3 and y ±5, around the origin.
Rect View();
float PixelsPerUnit();

/// The pixels at the window's top and bottom that a notch or a system bar covers.
void SetSafeInsets(int top, int bottom);
/// The part of `View()` that nothing covers.
Rect SafeArea();

/// Between pixels and `View()`. For the field, which the camera may have moved, see `Camera`.
Vec2 ToWorld(Vec2 pixel);
Vec2 ToPixel(Vec2 world);

} // namespace Screen
