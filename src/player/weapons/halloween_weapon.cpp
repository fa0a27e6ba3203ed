/*
 * Fires bats as ordinary bullets and, when a super starts, may add red bats that fly along paths.
 * StartNewSuper deals each red bat a path, and SetPath repeats it for as long as the super lasts.
 */
#include "player/weapons/halloween_weapon.h"

#include "battle/bullet_pools.h"
#include "battle/waves/path_manager.h"
#include "data/game_play_state.h"
#include "engine/core/random.h"
#include "player/weapons/bullets/bullet_move.h"
#include "player/weapons/bullets/player_bullet.h"

namespace {

bool InHalloweenMode() {
    return GamePlayState::Instance().ModePlay == ModePlay::Halloween;
}

} // namespace

void HalloweenPlayerAttack::Setup::Fields(Archive& archive) {
    archive("SummonBat", SummonBat)("Paths", Paths);
    archive("RedBatDam", RedBatDam)("RedBatSpeed", RedBatSpeed)("RedBatNum", RedBatNum);
}

// In Halloween mode the bats' look comes from the first rank's row, whatever the ship's own rank.
int HalloweenPlayerAttack::BatRank() const {
    return InHalloweenMode() ? 0 : OwnRank();
}

SceneObject& HalloweenPlayerAttack::Shoot(const BulletPositionInfor& entry, float scale) {
    SceneObject& bat = PlayerAttack::Shoot(entry, scale);
    bat.Get<HalloweenBulletMove>().Ani().SetSkin(RankRow(BatRank()).IsChangeBulletStyle ? "Evolved" : "Normal");
    return bat;
}

void HalloweenPlayerAttack::StartNewSuper() {
    if (InHalloweenMode() || !RankRow(OwnRank()).IsChangeSuper)
        return;
    // A fresh copy for each super, from which every bat removes its entry. With 6 bats and 4
    // entries, only 4 bats appear.
    _curPathIndex = own.Paths.Indexes;
    for (int i = 0; i < own.RedBatNum && !_curPathIndex.empty(); ++i)
        SummonRedBullet();
}

void HalloweenPlayerAttack::SummonRedBullet() {
    SceneObject& bat = BulletPool::Instance()->Pool.Spawn(own.SummonBat).Object();
    bat.Get<PlayerBullet>().InitBullet(own.RedBatDam, PlayerIndex());
    // Speed is 0 because the tween carries the bat; true also stops its swaying and its check of
    // the field.
    bat.Get<HalloweenBulletMove>().SetBullet(0, true);

    const bool flipped = Random::Range(0.0f, 1.0f) > 0.5f;
    const auto taken = _curPathIndex.begin() + Random::Range(0, int(_curPathIndex.size()));
    SetPath(bat, PathManager::Instance()->Shifted(*taken, flipped));
    _curPathIndex.erase(taken);
}

void HalloweenPlayerAttack::SetPath(SceneObject& bullet, const std::vector<Vec2>& movePath) {
    // The tween ends with the bat, so the reference is good whenever this is called.
    const auto lapDone = [this, &bullet, movePath] { IsSuper() ? SetPath(bullet, movePath) : Pools::Despawn(bullet); };
    FlyPath(bullet, movePath, own.RedBatSpeed).OnComplete(this, lapDone);
}
