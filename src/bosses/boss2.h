// The raider flagship: a random spray from its flak turret, a laser from its prow that follows the aircraft, and two
// carriers from its wing pods that drift down and fire lasers of their own. It picks one of the three at random, never
// the same twice in a row.
#pragma once

#include "bosses/frame/tuned_boss.h"

/// A slow drone that carries lasers: it drifts towards a point below the middle of the field, fires its lasers a little
/// after it has stopped, and goes back to its pool a while after that.
class Boss2Bullet2 : public Component {
public:
    explicit Boss2Bullet2(std::vector<Handle<LaserScript>> lasers) : _lasers(std::move(lasers)) {}

    /// Seconds for which each of its lasers kills; the boss sets it before the carrier runs.
    float Duration = 0;

private:
    void Wake() override { _transform = Object(); }
    void OnEnable() override;
    void Update() override;

    std::vector<Handle<LaserScript>> _lasers;
    float _delayActive = 0.5f;
    float _totalDuration = 5;
    float _startTime = 0;
    bool _isActive = false;
    Handle<SceneObject> _transform;
    float _speed = 2;
    float _countTime2 = 0;
    float _moveTime = 0;
};

class Boss2 : public TunedBoss<Boss2Attacks> {
public:
    /// The carrier of attack 3, which its file draws and arms.
    struct Carrier {
        /// A laser from a lens at `At` (world units in the carrier's frame), turned `Angle` degrees from down.
        struct Lens {
            Vec2 At;
            float Angle = 0;

            void Fields(Archive& archive) { archive("At", At)("Angle", Angle); }
        };

        SpriteRef Picture;
        float Radius = 0.15f;
        std::vector<Lens> Lenses;
        LaserScript::Timing Laser;

        void Fields(Archive& archive);
    };

    struct Setup {
        Carrier carrier;
        /// Made from `Carrier` as the file is read.
        TemplateRef carrierTemplate;

        void Fields(Archive& archive);
    };

    explicit Boss2(const Setup& setup) : _bulletTemplate3(setup.carrierTemplate) {}

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

    /// The attack that ran last, from 0; −1 until it has attacked since it was last enabled.
    int LastAttack() const { return _curAttackIndex; }

private:
    void OnEnable() override;
    void Start() override;

    void Take(const Boss2Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();

    TemplateRef _bulletTemplate1, _bulletTemplate3;
    Handle<SceneObject> _leftAttackPos, _centerAttackPos, _rightAttackPos;
    Handle<LaserScript> LaserBoss;
    int _curAttackIndex = -1;
    float _type1SpeedOfBullet = 0;
    float _type2TimeLifeLazer = 0, _type3TimeLifeLazer = 0;
    float _type1TimeOfFire = 0, _type1FireOfRate = 0;
    /// The rest after attacks 1 and 2, fixed as it starts after each spawn; a retuning later leaves it be.
    Wait waitFor2Seconds;
    float _boss2DataFireRate = 0;
    float _type1TimeOfFire1 = 0;
};
