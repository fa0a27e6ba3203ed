// The missile fortress: homing missiles from its two silos in turn, a fan from its gun ring that swings from side to
// side, and a four-barrelled cross that turns one way and back; never the same attack twice running. Its rests are
// fixed, not tuned.
#pragma once

#include "bosses/frame/boss_file.h"
#include "bosses/frame/tuned_boss.h"

class Boss10 : public TunedBoss<Boss10Attacks> {
public:
    using Setup = NoSetup;

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

private:
    void Start() override;

    void Take(const Boss10Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();
    /// One burst of the cross.
    void FireCross(float angle) const;

    TemplateRef _bulletAttack1, _bulletAttack2;
    Handle<SceneObject> _leftPos, _rightPos, _middlePos;
    int _type1NumOfBullet = 0;
    float _type1FireOfRate = 0, _type1SpeedOfBullet = 0;
    int _type2NumOfLine = 0;
    float _type2SpeedOfBullet = 0;
    int _type2NumOfBulletInALine = 0;
    float _type2FireOfRate = 0, _type2AngleFire = 0, _type2BulletTight = 0;
    float _type3TimeOfFireAllow = 0, _type3TimeOfFireReverse = 0, _type3SpeedOfBullet = 0, _type3FireOfRate = 0;
    /// Copied, though no rest uses it.
    float _boss10DataFireRate = 0;
};
