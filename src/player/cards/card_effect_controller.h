// Holds the card skills' effects, follows the aircraft with them, and sets them off.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "framework/services/singleton.h"

class PowCard;

/// Sends missiles up from the bottom edge.
class MissileCardLauncher : public Component {
public:
    /// Damage, number and seconds.
    void SetData(std::vector<float> numerals) { _dataLaunch = std::move(numerals); }
    Routine Lauchmissiles();

private:
    void OnAttach() override { _missile = Assets::Get<Template>("Prefabs/Shots/Missile"); }

    TemplateRef _missile;
    std::vector<float> _dataLaunch;
};

class CardEffectController : public Singleton<CardEffectController> {
public:
    // Each of these two spends a bomb, and does nothing without one.
    void ThrowBomb();
    void LaunchMissile();
    void SetDataMissile(std::vector<float> numerals) { _missile->SetData(std::move(numerals)); }

    /// It only stops bullets: a body that touches the aircraft still kills.
    void ActiveShield();

    void SetDataPow(const std::vector<float>& numerals);
    void ShowCanUsePOW();
    void UsePow();
    bool IsPowStill() const;

private:
    void OnAttach() override;
    void OnAwake() override;
    void LateUpdate() override;
    static bool SpendBomb();

    Handle<SpriteRenderer> _shield;
    Handle<PowCard> _powCard;
    Handle<MissileCardLauncher> _missile;
};
