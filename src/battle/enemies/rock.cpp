/*
 * Moves the rock each frame, then calls EnemyDIe once its position is below minus BulletMoveRangY.
 */
#include "battle/enemies/rock.h"

#include "battle/effects/effect_pool.h"
#include "battle/game_config.h"
#include "engine/core/time.h"

void Rock::Update() {
    Object().Move(Object().Up() * (-MoveSpeed * Time::Delta()));
    if (Position().y < -GameConfig::Instance().BulletMoveRangY)
        EnemyDIe();
}

void Rock::SpawnDieEffect() {
    EffectPool::Instance()->Pool.Spawn(DieEffect, Position());
}
