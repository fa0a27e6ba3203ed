/*
 * Registers the pairs of battle layers that may touch, each pair named once.
 */
#include "battle/layers.h"

void BattleLayer::Connect() {
    LayerMatrix::Allow(PlayerShot, {Hostile, GiftBox, BossShield});
    LayerMatrix::Allow(EnemyBullet, {Aircraft, CardShield});
    LayerMatrix::Allow(Aircraft, {Hostile});
    LayerMatrix::Allow(Pow, {Hostile, GiftBox});
}
