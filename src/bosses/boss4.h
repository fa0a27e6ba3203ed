// The hive mothership: four turning streams, then fans that narrow and quicken, then a spray into a cone below, in
// that order for as long as it lives. Each attack is framed alike: the sting comes out, fires, and goes back in.
#pragma once

#include "bosses/frame/tuned_boss.h"

class Boss4 : public TunedBoss<Boss4Attacks> {
public:
    struct Setup {
        /// The wind-up and the wind-down of every attack, around the firing loop `Attack2Anim`.
        std::string StartAnim = "Start", EndAnim = "End";

        void Fields(Archive& archive) { archive("StartAnim", StartAnim)("EndAnim", EndAnim); }
    };

    /// How long the wind-up lasts before the first bullet.
    static constexpr float WindUp = 1.33f;

    explicit Boss4(const Setup& setup) : EndAnim(setup.EndAnim), StartAnim(setup.StartAnim) {}

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

private:
    void Start() override;

    void Take(const Boss4Attacks& attacks, float fireRate) override;
    Routine Opening();
    Routine Closing();
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();

    std::string EndAnim, StartAnim;
    Handle<SceneObject> _startPosFire;
    TemplateRef _bulletTemplate;
    float _type1FireOfRate = 0, _type1SpeedOfBullet = 0, _type1TimeOfRate = 0;
    /// The record's count, held as a float.
    float _type2NumOfBulletInALine = 0;
    int _type2NumOfLine = 0;
    float _type2SpeedOfBullet = 0, _type3SpeedOfBullet = 0, _type3TimeOfLife = 0, _boss4DataFireRate = 0;
    float _type2FireOfRate = 0, _type3FireOfRate = 0;
    /// Attack 2's speed as it runs, quicker with each volley.
    float _type2SpeedOfBullet1 = 0;
};
