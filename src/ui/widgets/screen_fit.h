// How a page fits the shape of the screen: the canvas's match, a smaller look on wide screens, and the sprite that
// stands for a picture whatever the density.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"

/// Has the canvas on its object match the height of a wide screen, and the width of a narrow one.
class CanvasSetting : public Component {
public:
    void SetMathch();

private:
    void Wake() override { SetMathch(); }
    // The window can be resized at any time.
    void Update() override { SetMathch(); }
};

/// Shrinks its object on a screen that is wider than its size, 9:16.
class ScaleForSize1016 : public Component {
public:
    float _currentSize = 9.0f / 16;

private:
    void OnEnable() override;
};

/// Hides its object when that starts.
class ControlUIForIphoneX : public Component {
    void Start() override { Object().SetActive(false); }
};

/// The sprite of the image, or of the sprite renderer, on its object.
class MultiResImage : public Component {
public:
    SpriteRef& Sprite() const { return Object().Get<Image>().Sprite; }
};

class MultiResSprite : public Component {
public:
    SpriteRef& Sprite() const { return Object().Get<SpriteRenderer>().Picture; }
};
