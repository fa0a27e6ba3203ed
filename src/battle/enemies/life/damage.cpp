/*
 * Routes a hit to the first receiver found: a part, then an enemy, then a gift box. `Hurt` lets
 * just four tags through to that search.
 */
#include "battle/enemies/life/damage.h"

#include "battle/enemies/gift_box.h"
#include "battle/enemies/life/enemy_base.h"
#include "framework/utilities/game_define.h"

void Hurt(const SceneObject& touched, float damage, Through through) {
    const std::string& tag = touched.Tag;
    if (tag == GameTag::EnemyTag || tag == GameTag::Rock || tag == GameTag::GiftBoxTag || tag == GameTag::Shield)
        HurtWithBeam(touched, damage, through);
}

void HurtWithBeam(const SceneObject& touched, float damage, Through through) {
    if (auto* part = touched.Find<EnemyTriggerDam>()) {
        // `Owner` skips the part's virtual `TakeDamage`, so an override there does not see the
        // hit.
        if (through == Through::Owner)
            part->EnemyBase->TakeDamage(damage, false);
        else
            part->TakeDamage(damage);
    } else if (auto* enemy = touched.Find<EnemyBase>())
        enemy->TakeDamage(damage, false);
    else if (auto* box = touched.Find<GiftBox>())
        box->OnHitBullet(damage);
}
