// Fires swaying bats. Outside the Halloween mode, its changed super mode also sends red bats along the enemies' paths.
#pragma once

#include "data/levels/libraries.h"
#include "player/weapons/player_attack.h"

class HalloweenPlayerAttack : public PlayerAttack {
public:
    struct Setup {
        TemplateRef SummonBat;
        PathIndexes Paths;
        float RedBatDam = 0, RedBatSpeed = 1;
        int RedBatNum = 0;

        void Fields(Archive& archive);
    };

    HalloweenPlayerAttack(WeaponSetup weapon, Setup own) : PlayerAttack(std::move(weapon)), own(std::move(own)) {}

    void StartNewSuper() override;

private:
    void AttackByButtlet() override { FireVolley(Row(BatRank()), 0.5f); }
    SceneObject& Shoot(const BulletPositionInfor& entry, float scale) override;
    void AddTailEffect(float /*posY*/) override { PlayerAttack::AddTailEffect(1); }
    void AddFireEffect(float /*deltaPos*/) override { PlayerAttack::AddFireEffect(-0.2f); }

    int BatRank() const;
    void SummonRedBullet();
    void SetPath(SceneObject& bullet, const std::vector<Vec2>& movePath);

    const Setup own;
    /// The paths that no bat of this super mode has taken.
    std::vector<int> _curPathIndex;
};
