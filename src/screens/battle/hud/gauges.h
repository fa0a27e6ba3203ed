// The HUD's two gauges.
#pragma once

#include "engine/tween/tween.h"
#include "ui/parts.h"

/// One pip for each bullet level.
class PlayerBulletLevelView : public Widget {
public:
    void SetLevel(int level) const;

private:
    void OnAttach() override;
};

/// The boss's life as several bars, emptied one after another, each in its own colour.
class BossHpBar : public Widget {
public:
    /// Upright, with the skull above it and the count of bars below.
    static constexpr Vec2 Size{36, 560};

    void InitHpBar(float numberHpBar, int numberBar);
    void UpdateHp(float currentHp);
    void Hide() { Object().SetActive(false); }
    /// In the world, with the skull and the count of bars that stand out of it.
    Rect Extent() const;

private:
    void OnAttach() override;
    void ShowBar(int index);

    Handle<Image> Progress;
    Handle<Label> _currentHpMulti;
    /// The bar's own colour, to which a flash returns.
    Color colorChange;
    float _baseHpPer = 1;
    /// The bar that is being emptied, counted from 1.
    int _currentIndex = 0;
    Tween _flash;
};
