// The POW card: rings that gather round the aircraft when it is charged, and the blast that fills them.
#pragma once

#include "engine/render/sprite_renderer.h"

/// The blast's area. It hurts each thing once as that enters it.
class PowCardDealDamage : public Component {
public:
    void SetDamage(float value) { damage = value; }
    void OnTriggerEnter(Collider& other) override;

private:
    float damage = 0;
};

/// Its object is shown while the blast is charged or under way.
class PowCard : public Component {
public:
    /// Damage, kills and radius.
    void SetData(const std::vector<float>& numerals);
    void ActivePow();

private:
    struct Ring {
        Handle<SpriteRenderer> picture;
        float degreesPerSecond = 0;
    };

    void OnAttach() override;
    void OnEnable() override;
    void Update() override;
    void SetRingAlpha(float alpha);
    Routine Blast();

    std::array<Ring, 2> rings;
    Handle<PowCardDealDamage> _mainPositionDamage;
    Handle<SpriteRenderer> blastPicture;
    /// The card's numerals.
    std::vector<float> _currentData;
    float _maximumSize = 1;
};
