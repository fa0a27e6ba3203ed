// The abyssal ray: volleys of fans aimed at the aircraft, and between them either a stream of aimed shots that slow in
// flight, or two streams that open and close like scissors. All of it leaves its mouth, after a wind-up.
#pragma once

#include "bosses/frame/tuned_boss.h"

class Boss6 : public TunedBoss<Boss6Attacks> {
public:
    struct Setup {
        /// Degrees between neighbours in a fan, the widest half-angle of the scissors, and how far they move a shot.
        float AngleBullet2 = 0, AngleBullet3 = 0, AnglePerChangeBullet3 = 0;

        void Fields(Archive& archive);
    };

    explicit Boss6(const Setup& setup)
        : _angleBullet2(setup.AngleBullet2), _angleBullet3(setup.AngleBullet3),
          _anglePerChangeBullet3(setup.AnglePerChangeBullet3) {}

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

private:
    void Start() override;

    void Take(const Boss6Attacks& attacks, float fireRate) override;
    /// Plays the attack's animation for a moment, then swims on over the rest of the attack.
    Routine WindUp(int attack);
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();

    TemplateRef _bulletTemplate1, _bulletTemplate2;
    Handle<SceneObject> _middleAttack;
    float _angleBullet2, _angleBullet3, _anglePerChangeBullet3;
    float _type1FireOfRate = 0, _type1SpeedOfBullet = 0, _type1TimeOfFire = 0;
    float _type2TimeOfFire = 0, _type2FireOfRate = 0, _type2SpeedOfBullet = 0;
    float _type3TimeOfFire = 0, _type3SpeedOfBullet = 0;
    float _boss6DataFireRate = 0;
    float _type1TimeOfFire1 = 0;
    float diffAngle = 0;
    float _type3FireOfRate = 0;
    int _type2NumOfLine = 0;
};
