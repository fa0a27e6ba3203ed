/*
 * Turns, fades, swaps and scales sprites from the engine's enable and update calls, each component
 * working alone on the object that carries it.
 */
#include "battle/effects/sprite_behaviours.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"

void AutoRotate::Update() {
    Object().Rotate(_rotateSpeed * Time::Delta());
}

void DelayFade::OnEnable() {
    auto& render = Object().Get<SpriteRenderer>();
    // The last fade may have left alpha at 0, so it is restored before it is read as the start.
    render.Tint = White;
    _t = Tween::To(render, render.Tint.a, 0, _fadeDuration).Delay(_delayTime);
}

void SpritesAnimation::OnEnable() {
    if (!_render)
        _render = Object().Get<SpriteRenderer>();
    _curIndex = 0;
    _render->Picture = _sprites.at(0);
}

void SpritesAnimation::Update() {
    if (_countTime >= _time) {
        _countTime = 0;
        _render->Picture = _sprites[_curIndex];
        _curIndex = (_curIndex + 1) % _sprites.size();
    }
    _countTime += Time::Delta();
}

void FillToScreen::ResizeSpriteToScreen() {
    const auto* sprite = Object().Find<SpriteRenderer>();
    if (!sprite || !sprite->Picture)
        return;
    const Vec2 fit = Screen::View().Size() / sprite->Size();
    // With `FitX` and `ratio`, a fit of (5, 4) gives (5, 5); without `ratio` it gives (5, 1).
    Object().SetLocalScale({FitX ? fit.x : FitY && ratio ? fit.y : 1, FitY ? fit.y : FitX && ratio ? fit.x : 1});
}
