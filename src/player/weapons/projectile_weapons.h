// The weapons that fire projectiles in a way of their own: homing rockets, staggered volleys, and a piercing disc.
#pragma once

#include "player/weapons/player_attack.h"

class PlayerRocket;

using Player2Attack = PlayerAttack;
using Player3Attack = PlayerAttack;

class Player4Attack : public PlayerAttack {
public:
    using PlayerAttack::PlayerAttack;

    /// Every rocket that it has fired, each once.
    std::vector<Handle<PlayerRocket>> Rockets;

    void AddNewRockets(PlayerRocket& rocket);

private:
    void AttackByButtlet() override { FireVolley(Row(OwnRank())); }
    SceneObject& Shoot(const BulletPositionInfor& entry, float scale) override;
};

/// Spreads each volley over a few steps, in random order.
class Player6Attack : public PlayerAttack {
public:
    struct Setup {
        /// Each bullet takes one at random, unless its row names a picture.
        std::vector<SpriteRef> Bullets, EvolvedBullets;
        /// Streams from both wings.
        SpriteRef Trail;
        Vec2 WingTip;

        void Fields(Archive& archive);
    };

    Player6Attack(WeaponSetup weapon, Setup own) : PlayerAttack(std::move(weapon)), own(std::move(own)) {}

private:
    static constexpr float _eachStep = 0.1f;
    static constexpr int _numberTimeFire = 3, _maximumFire = 2;

    void OnAttach() override;
    void AttackByButtlet() override { StartRoutine(FireInSteps()); }
    void AddFireEffect(float deltaPos) override;
    Routine FireInSteps();

    const Setup own;
};

/// A stream of bullets, and a disc on a timer of its own. In super mode only the disc is fired, and it grows.
class Player8Attack : public PlayerAttack {
public:
    struct Setup {
        TemplateRef SpecialBullet;
        Color DefaultColor, ChangedColor;

        void Fields(Archive& archive);
    };

    Player8Attack(WeaponSetup weapon, Setup own) : PlayerAttack(std::move(weapon)), own(std::move(own)) {}

    /// Ends super mode a second from now.
    Routine TurnOffSuper();

private:
    void Fire() override;
    void AddTailEffect(float /*posY*/) override { PlayerAttack::AddTailEffect(1.1f); }
    void SpecialAttack();

    const Setup own;
    float _specialFireRate = 0, _specialAtkTime = 0;
};
