// The Twin Gun Fortress: a keep with a cannon turret on each side, both firing one amber shot. It never runs one of its
// three attacks twice in a row: random sprays within 45 degrees of straight down, fans aimed at the aircraft, and rings
// that turn a third of their spacing each time. Its guns glow white-hot over the last of each rest.
#pragma once

#include "bosses/frame/tuned_boss.h"

class Boss8 : public TunedBoss<Boss8Attacks> {
public:
    struct Setup {
        /// The parts that glow, with all that hangs from them, and for how long before the next attack.
        std::vector<std::string> HeatParts;
        float HeatSeconds = 0.8f;
        /// As white as they get, from 0 to 1.
        float Heat = 0.7f;

        void Fields(Archive& archive) { archive("HeatParts", HeatParts)("HeatSeconds", HeatSeconds)("Heat", Heat); }
    };

    explicit Boss8(const Setup& setup) : HeatParts(setup.HeatParts), HeatSeconds(setup.HeatSeconds), Heat(setup.Heat) {}

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start() override;

    void Take(const Boss8Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();
    /// The rest after an attack, over whose end the guns heat up.
    Routine Rest();
    Routine HeatUp(float seconds);
    void SetHeat(float heat) const;

    std::vector<std::string> HeatParts;
    float HeatSeconds, Heat;
    TemplateRef _bulletBase;
    Handle<SceneObject> _leftAttack, _rightAttack;
    float _type1TimeOfFire = 0, _type1FireOfRate = 0, _type1SpeedOfBullet = 0;
    int _type2NumOfBulletInALine = 0, _type2NumOfLine = 0;
    float _type2SpeedOfBullet = 0;
    float _type3TimeOfFire = 0, _type3FireOfRate = 0, _type3SpeedOfBullet = 0;
    float _boss8DataFireRate = 0;
    float _type1TimeOfFire1 = 0;
};
