/*
 * Runs the POW card from charged to spent. Showing the object gathers the rings through
 * OnEnable(); ActivePow() then starts Blast(), which grows the damage area, swaps the rings for
 * the blast picture and finally hides the object. SetData() must come before the object is shown,
 * because OnEnable() takes the final size from it.
 */
#include "player/cards/pow_card.h"

#include "battle/enemies/gift_box.h"
#include "battle/enemies/life/enemy_base.h"
#include "battle/layers.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "framework/utilities/game_define.h"

namespace {

constexpr float RingAlpha = 0.3f;
/// Of the outer ring, in art units.
constexpr float RingRadius = 450;

} // namespace

// Only through a hit part, so that a rock, which has none, is passed by.
void PowCardDealDamage::OnTriggerEnter(Collider& other) {
    const SceneObject& touched = other.Object();
    if (touched.Tag == GameTag::EnemyTag || touched.Tag == GameTag::Rock) {
        if (auto* part = touched.Find<EnemyTriggerDam>())
            part->TakeDamage(damage);
    } else if (touched.Tag == GameTag::GiftBoxTag) {
        if (auto* box = touched.Find<GiftBox>())
            box->OnHitBullet(damage);
    }
}

void PowCard::OnAttach() {
    const auto add = [](SceneObject& object, const char* picture) -> SpriteRenderer& {
        auto& renderer = Depths::Effect.Place(object.Add<SpriteRenderer>(picture));
        renderer.Additive = true;
        return renderer;
    };
    rings = {Ring{add(Object().AddChild("Outer"), "battle/skills/pow_outer"), 20},
             Ring{add(Object().AddChild("Inner"), "battle/skills/pow_inner"), -35}};

    SceneObject& area = Object().AddInactiveChild("Blast");
    area.Layer = BattleLayer::Pow;
    // Half the ring's size, because Blast() doubles it. Under the parent's scale it ends at the
    // card's own radius: for 900, the parent is at 900 / 450 = 2 and the collider at 225 * 2 * 2 =
    // 900 art units.
    area.Add<CircleCollider>(RingRadius / ArtUnitsPerWorldUnit / 2);
    blastPicture = add(area, "battle/skills/pow_blast");
    _mainPositionDamage = area.Add<PowCardDealDamage>();
}

void PowCard::SetData(const std::vector<float>& numerals) {
    _currentData = numerals;
    _mainPositionDamage->SetDamage(_currentData.at(0));
    _maximumSize = _currentData.at(2) / RingRadius;
}

void PowCard::OnEnable() {
    // Blast() hides only the parent, so the area's own flag is still set from last time and would
    // bring the damage back with the rings.
    _mainPositionDamage->Object().SetActive(false);
    SetRingAlpha(0);
    Tween::Value(*this, 0, RingAlpha, 1, [this](float alpha) { SetRingAlpha(alpha); });
    Object().SetLocalScale(0);
    Tween::Scale(Object(), _maximumSize, 1);
}

void PowCard::Update() {
    for (const Ring& ring : rings)
        ring.picture->Object().Rotate(ring.degreesPerSecond * Time::Delta());
}

void PowCard::SetRingAlpha(float alpha) {
    // During a blast the value passed falls from 0.3 to -0.7, and the clamp holds the rings at
    // zero once they are out.
    for (const Ring& ring : rings)
        ring.picture->Tint.a = std::max(alpha, 0.0f);
}

void PowCard::ActivePow() {
    StartRoutine(Blast());
}

Routine PowCard::Blast() {
    SceneObject& area = _mainPositionDamage->Object();
    area.SetLocalScale(0);
    area.SetActive(true);
    blastPicture->Tint.a = 0;
    Tween::Scale(area, 2, 0.3f);

    const Tween swelling = Tween::Value(*this, 0, 1, 1, [this](float alpha) {
        blastPicture->Tint.a = alpha;
        SetRingAlpha(RingAlpha - alpha);
    });
    co_await swelling.Finished();
    // The area still hurts what enters it during this second of fading.
    co_await Tween::To(*blastPicture, blastPicture->Tint.a, 0, 1).Finished();
    Object().SetActive(false);
}
