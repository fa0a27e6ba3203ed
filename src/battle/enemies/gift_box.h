// A box that tumbles down, and bursts into coins when it is shot.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class GiftBox : public Component {
public:
    explicit GiftBox(TemplateRef dieEffect) : _dieEffect(std::move(dieEffect)) {}

    /// It has burst or left the field. Its listeners last for one life.
    Signal<> onDisappear;

    /// Tilts it at random. It falls the way that it is tilted.
    void Init(float speed, float hpScale);
    void SetDirect(float speed) { fallSpeed = speed; }
    void OnHitBullet(float dam);
    void SpawnCoins();

private:
    static constexpr float _hp = 5;

    void OnEnable() override { _curHp = _hp; }
    void OnDisable() override { onDisappear.Clear(); }
    void Update() override;

    TemplateRef _dieEffect;
    float _curHp = _hp;
    float fallSpeed = 0;
};
