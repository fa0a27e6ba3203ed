// Tweens of widgets. Like any other they run in game time, unless given `RealTime` or played by a `PageAnimator`.
#pragma once

#include "engine/tween/tween.h"

class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;

namespace WidgetTween {

// As for any placement, the target is the object.
Tween AnchorPos(RectTransform& rect, Vec2 to, float seconds);
Tween AnchorPosX(RectTransform& rect, float to, float seconds);
Tween AnchorPosY(RectTransform& rect, float to, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 to, float seconds);

// The target is the component.
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween FillAmount(Image& image, float to, float seconds);

/// Gives the label this text at once, unseen, and reveals it evenly, so that no line shifts while it is typed. With
/// `SpeedBased`, `seconds` is characters per second.
Tween Type(Label& label, std::string text, float seconds);

} // namespace WidgetTween
