/*
 * Shows hits and deaths on top of the life kept by `EnemyBase`. A hit arrives through
 * `DampingEffect`, even when it is blocked, and through `OnEnemyHitDam` when it lands; a kill
 * arrives through `SpawnDieEffect`. Objects are reused, so `OnEnable` resets the view.
 */
#include "battle/enemies/enemy.h"

#include "battle/bullets/patterns.h"
#include "battle/effects/effect_pool.h"
#include "battle/game_config.h"
#include "platform/sound/sound_controller.h"

void Enemy::Wake() {
    ViewObj = Object().FindChild("ViewObj");
    RenderTran = ViewObj->FindChild("EnemyRender");
    Render = ViewObj->FindInChildren<Skeleton>();
    OnEnemyHitDam.Add(this, &Enemy::OnHitDam);
}

void Enemy::OnEnable() {
    EnemyBase::OnEnable();
    // Ordinary damage is blocked until something such as `EnemyMove::Arrive` clears this.
    NoDam = true;
    // Its last life may have ended in a dive, a wobble or a flash.
    for (SceneObject* part : {ViewObj.Get(), RenderTran.Get()}) {
        // A tween left running would move the part again after the reset.
        Tween::KillAll(*part);
        part->SetLocalPosition({});
        part->SetLocalRotation(0);
    }
    if (Render)
        Render->Flash = 0;
}

void Enemy::DampingEffect() {
    if (!wobble.Active())
        wobble =
            Tween::Punch(*RenderTran, ViewObj->ToWorld().InversePoint(ViewObj->Position() + Vec2{0, 0.1f}), 0.2f, 1);
}

void Enemy::OnHitDam() {
    if (Render && !flash.Running())
        flash = StartRoutine(FadeTakeDamage());
}

Routine Enemy::FadeTakeDamage() {
    for (int step = 1; step <= 3; ++step) {
        // The steps give 0.54, 0.62 and 0.38, since 0.78 and 1.02 are folded back at 0.7.
        Render->Flash = PingPong(0.3f + 0.24f * float(step), 0.7f);
        co_await Seconds(0.01f);
    }
    Render->Flash = 0;
}

void Enemy::SpawnDieEffect() {
    EnemyBase::SpawnDieEffect();
    EffectPool::Instance()->Pool.Spawn(BattleEffects::Instance().EnemyDieEffects.at(DieEffectIndex),
                                       ViewObj->Position());
    SoundController::PlayEnemyExpSound(SoundController::Instance->EnemyExp.at(DieEffectIndex));
}

void Enemy6::Update() {
    if (IsRotate)
        RenderTran->SetRotation(Aimed(Position()));
}
