// The beetle queen, the first and gentlest boss: aimed twin shots from its mandibles, three times, then a slow triple
// spiral from its core, for as long as it lives.
#pragma once

#include "bosses/frame/tuned_boss.h"

class Boss1 : public TunedBoss<Boss1Attacks> {
public:
    struct Setup {
        /// The spiral's wind-up, which lasts a second.
        std::string Attack2StartAnim = "Attack2Start";

        void Fields(Archive& archive) { archive("Attack2StartAnim", Attack2StartAnim); }
    };

    explicit Boss1(const Setup& setup) : Attack2StartAnim(setup.Attack2StartAnim) {}

    Routine AttackLoop() override;

    int AttackCount() const override { return 2; }
    Routine RunAttack(int number) override { return ByNumber(*this, number, &Boss1::Attack1, &Boss1::Attack2); }

private:
    void Start() override;

    void Take(const Boss1Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack2();

    std::string Attack2StartAnim;
    Handle<SceneObject> _leftAttackPos, _centerAttackPos, _rightAttackPos;
    TemplateRef _bulletTemplate;
    int _type1NumOfBullet = 0;
    float _type1SpeedOfBullet = 0, _type2SpeedOfBullet = 0, _boss1DataFireRate = 0;
    float _type2FireOfRate = 0, _type1FireOfRate = 0;
};
