// The crystal colossus: aimed shots, then rings, then a picture of bullets drawn in flight, in that order for as long
// as it lives. Everything leaves its core.
#pragma once

#include "bosses/frame/boss_file.h"
#include "bosses/frame/tuned_boss.h"

class Boss3 : public TunedBoss<Boss3Attacks> {
public:
    using Setup = NoSetup;

    /// The picture of its third attack, top row first; each line is fired as a fan, 3 degrees to a column.
    static constexpr int Rows = 9, Columns = 13;
    static constexpr std::array<std::array<bool, Columns>, Rows> imgBullet{{
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
        {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
        {0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0},
        {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
        {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
    }};

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

private:
    void Start() override;

    void Take(const Boss3Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();

    TemplateRef _bulletTemplate;
    Handle<SceneObject> _centerAttackPos;
    int _type1NumOfBullet = 0;
    float _type1SpeedOfBullet = 0;
    int _typ2NumOfCircle = 0;
    /// The record's count, held as a float.
    float _typ2NumOfBulletInACircle = 0;
    float _typ2SpeedOfBullet = 0;
    int _type3NumOfBullet = 0;
    float _type3SpeedOfBullet = 0, _type3FireOfRate = 0, _boss3DataFireRate = 0;
    float _type1FireOfRate = 0, _typ2FireOfRate = 0;
};
