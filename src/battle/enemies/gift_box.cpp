/*
 * Drops a box until it leaves the field or is shot down to 0 health; both ends tell the listeners
 * and despawn it, but only a burst pays coins.
 */
#include "battle/enemies/gift_box.h"

#include "battle/effects/effect_pool.h"
#include "battle/game_config.h"
#include "battle/seams/pickups.h"
#include "data/game_play_state.h"
#include "data/saturate.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

void GiftBox::Init(float speed, float hpScale) {
    SetDirect(speed);
    // `Init` has to follow the enabling, which puts health back to the unscaled value.
    _curHp = _hp * hpScale;
    Object().SetRotation(float(Random::Range(-45, 45)));
}

void GiftBox::Update() {
    Object().Move(Object().Up() * (-fallSpeed * Time::Delta()));
    // It starts above the field, so the top does not count.
    if (GameConfig::Instance().OutsideField({Position().x, std::min(Position().y, 0.0f)})) {
        onDisappear.RaiseAndClear();
        Pools::Despawn(Object());
    }
}

void GiftBox::OnHitBullet(float dam) {
    // A second hit after the despawn would otherwise pay out again.
    if (!Object().ActiveInHierarchy())
        return;
    _curHp -= dam;
    if (_curHp > 0)
        return;
    SpawnCoins();
    // Raised before the despawn, because `OnDisable` clears the listeners.
    onDisappear.RaiseAndClear();
    if (_dieEffect)
        EffectPool::Instance()->Pool.Spawn(_dieEffect, Position());
    Pools::Despawn(Object());
}

void GiftBox::SpawnCoins() {
    constexpr int CoinValue = 5;
    for (int left = Random::Range(5, 11); left > 0; --left) {
        Pickups::Current().ThrowCoin(Position(), {Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
        // Counted here, as the coin is thrown.
        Accumulate(GamePlayState::Instance().InGameCoin, CoinValue);
    }
}
