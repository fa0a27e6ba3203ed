/*
 * Routes a hit to one receiver: `Hurt` filters by tag, then `HurtWithBeam` looks for something
 * that takes damage.
 */
#include "battle/enemies/damage.h"

#include "battle/enemies/enemy_base.h"
#include "battle/enemies/gift_box.h"
#include "framework/utilities/game_define.h"

void Hurt(const SceneObject& touched, float damage) {
    const std::string& tag = touched.Tag;
    if (tag == GameTag::EnemyTag || tag == GameTag::Rock || tag == GameTag::GiftBoxTag || tag == GameTag::Shield)
        HurtWithBeam(touched, damage);
}

void HurtWithBeam(const SceneObject& touched, float damage) {
    // The first match takes the whole hit, so a part goes before an enemy found on the same
    // object.
    if (auto* part = touched.Find<EnemyTriggerDam>())
        part->TakeDamage(damage);
    else if (auto* enemy = touched.Find<EnemyBase>())
        enemy->TakeDamage(damage, false);
    else if (auto* box = touched.Find<GiftBox>())
        box->OnHitBullet(damage);
}
