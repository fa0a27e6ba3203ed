// The storm battleship: two turrets, left and right, that spray at random, sweep crossing double fans, or aim double
// fans where the aircraft was; never the same attack twice running.
#pragma once

#include "bosses/frame/boss_file.h"
#include "bosses/frame/tuned_boss.h"

class Boss9 : public TunedBoss<Boss9Attacks> {
public:
    using Setup = NoSetup;

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

private:
    void Start() override;

    void Take(const Boss9Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack1Each(Handle<SceneObject> muzzle);
    Routine Attack2();
    Routine Attack3();
    /// The rest after each attack.
    Wait Pause() const { return Seconds(_boss9DataFireRate - _decsRateShoot); }

    TemplateRef _bulletBase;
    Handle<SceneObject> _leftAttack, _rightAttack;
    float _type1TimeOfFire = 0, _type1SpeedOfBullet = 0;
    int _type2NumOfBulletInALine = 0, _type2NumOfLine = 0;
    float _type2SpeedOfBullet = 0;
    int _type3NumOfBulletInALine = 0, _type3NumOfLine = 0;
    float _type3SpeedOfBullet = 0;
    float _boss9DataFireRate = 0;
    float _type3FireOfRate = 0, _type1FireOfRate = 0, _type2FireOfRate = 0;
    /// Both streams of the spray draw on it.
    float _type1TimeOfFire1 = 0;
};
