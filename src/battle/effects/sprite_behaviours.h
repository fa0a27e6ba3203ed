// Small behaviours of sprites and the objects that carry them.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

class AutoRotate : public Component {
public:
    explicit AutoRotate(float degreesPerSecond = 100) : Speed(degreesPerSecond) {}

    float Speed;

    /// A new `Speed` counts from here on.
    void UpdateRotateSpeed() { _rotateSpeed = Speed; }

private:
    void Wake() override { UpdateRotateSpeed(); }
    void Update() override;

    float _rotateSpeed = 0;
};

/// Keeps its object upright, however its parent turns.
class Flip : public Component {
    void OnEnable() override { Object().SetRotation(0); }
    void LateUpdate() override { Object().SetRotation(0); }
};

/// Fades the sprite out a while after each enabling.
class DelayFade : public Component {
public:
    explicit DelayFade(float delay = 5, float duration = 0.3f) : _delayTime(delay), _fadeDuration(duration) {}

private:
    void OnEnable() override;
    void OnDisable() override { _t.Kill(); }

    float _delayTime, _fadeDuration;
    Tween _t;
};

/// Shows the sprites in turn, again and again.
class SpritesAnimation : public Component {
public:
    SpritesAnimation(std::vector<SpriteRef> sprites, float secondsEach)
        : _sprites(std::move(sprites)), _time(secondsEach) {}

private:
    void OnEnable() override;
    void Update() override;

    std::vector<SpriteRef> _sprites;
    float _time;
    Handle<SpriteRenderer> _render;
    std::size_t _curIndex = 0;
    float _countTime = 0;
};

/// Scales the sprite to the view when it wakes.
class FillToScreen : public Component {
public:
    bool FitX = false, FitY = false;
    /// With one of the two, the other axis keeps the picture's shape.
    bool ratio = false;

    void ResizeSpriteToScreen();

private:
    void Wake() override { ResizeSpriteToScreen(); }
};
