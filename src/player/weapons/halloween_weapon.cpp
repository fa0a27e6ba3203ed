#include "player/weapons/halloween_weapon.h"

#include "battle/bullet_pools.h"
#include "battle/waves/path_manager.h"
#include "data/game_play_state.h"
#include "data/levels/libraries.h"
#include "engine/core/random.h"
#include "player/weapons/bullet_move.h"
#include "player/weapons/player_bullet.h"

namespace {

bool InHalloweenMode() {
    return GamePlayState::Instance().ModePlay == ModePlay::Halloween;
}

} // namespace

void HalloweenPlayerAttack::Setup::Fields(Archive& archive) {
    std::vector<std::string> paths;
    archive("SummonBat", SummonBat)("Paths", paths);
    archive("RedBatDam", RedBatDam)("RedBatSpeed", RedBatSpeed)("RedBatNum", RedBatNum);
    for (const std::string& name : paths)
        if (PathIndex.emplace_back(PathLibrary::Instance()->IndexOf(name)) < 0)
            archive.Fail("Paths", "there is no path \"" + name + "\"");
}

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
    _curPathIndex = own.PathIndex;
    for (int i = 0; i < own.RedBatNum && !_curPathIndex.empty(); ++i)
        SummonRedBullet();
}

void HalloweenPlayerAttack::SummonRedBullet() {
    SceneObject& bat = BulletPool::Instance()->Pool.Spawn(own.SummonBat).Object();
    bat.Get<PlayerBullet>().InitBullet(own.RedBatDam, PlayerIndex());
    bat.Get<HalloweenBulletMove>().SetBullet(0, true);

    const bool flipped = Random::Range(0.0f, 1.0f) > 0.5f;
    const auto taken = _curPathIndex.begin() + Random::Range(0, int(_curPathIndex.size()));
    const PathManager::Points& path = PathManager::Instance()->Paths.at(*taken);
    _curPathIndex.erase(taken);
    SetPath(bat, flipped ? path.FlipXPositions : path.Positions);
}

void HalloweenPlayerAttack::SetPath(SceneObject& bullet, const std::vector<Vec2>& movePath) {
    bullet.SetPosition(movePath.front());
    // The tween ends with the bat, so the reference is good whenever this is called.
    const auto lapDone = [this, &bullet, movePath] { IsSuper() ? SetPath(bullet, movePath) : Pools::Despawn(bullet); };
    Tween::Path(bullet, movePath, own.RedBatSpeed).SpeedBased().Ease(Ease::Linear).LookAhead(0.1f).OnComplete(this, lapDone);
}
