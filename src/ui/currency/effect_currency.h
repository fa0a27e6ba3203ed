// What is seen when currency is gained: an amount that floats from its counter, and icons that fly into it.
#pragma once

#include "data/kinds.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"
#include "framework/pools/base_pool.h"

class ImageEfxPool : public BasePool<ImageEfxPool> {};

/// It fills the screen, over the pages and the popups.
class EffectCurrency : public Widget {
public:
    /// Empty outside the menus.
    static inline Handle<EffectCurrency> Instance;

    /// Just under a counter, reaching a little over its foot.
    static constexpr Place AmountPlace{Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, {0, -50}, {0, 60}};

    /// `icon` is where that currency's icons end, and its amounts appear at `amount` in `counter`.
    void SetCounter(TypeReward currency, SceneObject& counter, SceneObject& icon, const Place& amount = AmountPlace);

    void CoinJump(int n) { SetUp(TypeReward::Coin, n); }
    void GemJump(int n) { SetUp(TypeReward::Gem, n); }
    void FuelJump(int n) { SetUp(TypeReward::Fuel, n); }
    /// From a point of the world. The more there is, the more icons; none for what is not a currency.
    void IconFlow(Vec2 startPosition, int number, TypeReward type);
    int IconCount(int number, TypeReward type) const;

    /// How many icons fly, by the band of the shop's rows that the amount falls in. A 0 stands for the last.
    std::array<int, 7> _numberUse{3, 10, 15, 20, 30, 50, 100};

private:
    struct Counter {
        Handle<SceneObject> icon;
        Handle<Label> amount;
        /// Empty for fuel.
        Handle<ParticleSystem> sparkle;
        Tween jump;
    };

    void OnAttach() override;
    void SetUp(TypeReward currency, int n);
    void Fly(SceneObject& icon, const Counter& counter);

    /// By `TypeReward`.
    std::array<Counter, 3> counters;
    TemplateRef Icon;
};
