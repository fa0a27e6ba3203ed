/*
 * Deals a projectile's damage on contact, shows the hit, and either returns the projectile to the
 * pool or lets it fly on.
 */
#include "player/weapons/bullets/player_bullet.h"

#include "battle/effects/effect_pool.h"
#include "battle/enemies/life/damage.h"
#include "battle/game_config.h"
#include "engine/physics/collider.h"
#include "framework/utilities/game_define.h"

void PlayerBullet::Wake() {
    Render = Object().Find<SpriteRenderer>();
    // Kept because InitBullet overwrites the picture, and a pooled bullet must be able to get its
    // own back.
    if (Render)
        templatePicture = Render->Picture;
}

void PlayerBullet::InitBullet(float dame, int playerIndex, const SpriteRef& sprite) {
    Dam = dame;
    PlayerId = playerIndex;
    if (Render)
        Render->Picture = sprite ? sprite : templatePicture;
}

void PlayerBullet::OnTriggerEnter(Collider& other) {
    Hurt(other.Object(), Dam);
    ShowHit(Position());
    // The kill may have emptied the pool already.
    if (Object().ActiveSelf())
        Pools::Despawn(Object());
}

void PlayerBullet::ShowHit(Vec2 position) const {
    EffectPool::Instance()->Pool.Spawn(BattleEffects::Instance().PlayerBulletHitEffects.at(PlayerId), position);
}

void PiercingPlayerBullet::OnTriggerEnter(Collider& other) {
    // Read before the damage is dealt, as the hit may remove what was struck.
    const Vec2 position = other.Position();
    Hurt(other.Object(), Dam);
    if (other.Tag() != GameTag::Shield) {
        ShowHit(position);
        // Lowers the damage for later hits only: with a loss of 0.1, 100 is followed by 90, then
        // 81.
        ReduceDam(lossPerHit);
    } else if (Object().ActiveSelf()) {
        Pools::Despawn(Object());
    }
}
