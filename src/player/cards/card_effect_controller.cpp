/*
 * Sets off the shield, the POW blast and the two skills that cost a bomb, and keeps their objects
 * on the aircraft. OnAttach() builds the children whose handles the other methods use without a
 * check, so it must have run first. The numerals for the missiles and the POW card have to be
 * handed in before those skills are used, while the shield looks up its duration each time.
 */
#include "player/cards/card_effect_controller.h"

#include "battle/bullet_pools.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/utilities/game_define.h"
#include "player/aircraft/player_controller.h"
#include "player/cards/bomb.h"
#include "player/cards/life_card.h"
#include "player/cards/pow_card.h"
#include "player/weapons/bullets/bullet_move.h"
#include "player/weapons/bullets/player_bullet.h"

// Reads the numerals once, so new data only affects the next launch. Each missile is followed by a
// wait of seconds / count: 10 missiles in 5 seconds leave 0.5 seconds apart. A count of zero skips
// the loop, and with it the division.
Routine MissileCardLauncher::Lauchmissiles() {
    const float damage = _dataLaunch.at(0), count = _dataLaunch.at(1), seconds = _dataLaunch.at(2);
    const GameConfig& config = GameConfig::Instance();
    for (int launched = 0; float(launched) < count; ++launched) {
        const Vec2 position{Random::Range(-config.BulletMoveRangX, config.BulletMoveRangX), -config.BulletMoveRangY};
        const PoolBehaviour& missile = BulletPool::Instance()->Pool.Spawn(_missile, position);
        missile.Get<PlayerBullet>().InitBullet(damage, 0);
        missile.Get<BulletMove>().Launch(10);
        co_await Seconds(seconds / count);
    }
}

void CardEffectController::OnAttach() {
    SceneObject& shield = Object().AddInactiveChild("Shield");
    shield.Tag = GameTag::Shield;
    shield.Layer = BattleLayer::CardShield;
    shield.Add<CircleCollider>(0.83f);
    _shield = Depths::Effect.Place(shield.Add<SpriteRenderer>("battle/skills/shield"));
    _powCard = Object().AddInactiveChild("Pow").Add<PowCard>();
    _missile = Object().AddChild("Launcher").Add<MissileCardLauncher>();
}

void CardEffectController::OnAwake() {
    // The lives are static and would otherwise outlast this object.
    LifeCard::ClearAllLife();
    // The launch would otherwise go on filling a pool that has been emptied.
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, [this] { Object().SetActive(false); });
    EventDispatcher::AddListener<GameEvent::OnStartGame>(this, [this] { Object().SetActive(true); });
}

void CardEffectController::LateUpdate() {
    if (PlayerController::Instance)
        SetPosition(PlayerController::Instance->Position());
}

bool CardEffectController::SpendBomb() {
    const bool spent = GameData::Instance().PlayerInfo.UseItem(BombItem, false);
    // The bool adds 1 or 0, so the battle's count rises only when a bomb was really taken.
    GamePlayState::Instance().BombCount += spent;
    return spent;
}

void CardEffectController::ThrowBomb() {
    if (SpendBomb())
        DetonateBomb(BombReach::BodiesAndParts);
}

void CardEffectController::LaunchMissile() {
    if (SpendBomb())
        StartRoutine(_missile->Lauchmissiles());
}

void CardEffectController::ActiveShield() {
    // With a duration of 5, the shield grows for 0.5 seconds, holds, and starts to shrink at 4.5,
    // so that it is gone just as the spin ends at 5 and hides the object.
    const float duration = GameData::Instance().GetNumeralCard(CardType::Shield, 0), fade = 0.1f * duration;
    SceneObject& shield = _shield->Object();
    // Tweens left from an earlier shield go first, as their OnComplete would hide the new one
    // partway.
    Tween::KillAll(shield);
    shield.SetLocalScale(0);
    shield.SetLocalRotation(0);
    shield.SetActive(true);
    _shield->Tint = GameDefine::WhileTranparent;

    Tween::To(shield, _shield->Tint.a, 1, fade);
    Tween::Scale(shield, 1, fade);
    Tween::To(shield, _shield->Tint.a, 0, fade).Delay(duration - fade);
    Tween::Scale(shield, 0, fade).Delay(duration - fade);
    Tween::Spin(shield, 180, duration).OnComplete(&shield, [&shield] { shield.SetActive(false); });
}

void CardEffectController::SetDataPow(const std::vector<float>& numerals) {
    _powCard->SetData(numerals);
}

void CardEffectController::ShowCanUsePOW() {
    _powCard->Object().SetActive(true);
}

void CardEffectController::UsePow() {
    _powCard->ActivePow();
}

bool CardEffectController::IsPowStill() const {
    return _powCard->Object().ActiveInHierarchy();
}
