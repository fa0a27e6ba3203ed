// The foundry titan: fans downwards from both fists, fans from both fists aimed at the aircraft, and a slag bomb from
// its furnace that sinks and then bursts round about, each attack unlike the last. Its eye never leaves the aircraft,
// and its arms follow it while they aim.
#pragma once

#include "bosses/frame/boss_file.h"
#include "bosses/frame/tuned_boss.h"

/// The slag bomb: it sinks a while, then bursts four times a second apart, a small fan in each of several directions,
/// each burst turned half a step from the last, and is gone.
class Boss5Bullet3 : public Component {
public:
    explicit Boss5Bullet3(TemplateRef bulletPre) : BulletPre(std::move(bulletPre)) {}

    /// What it bursts into, each at the template's own speed.
    TemplateRef BulletPre;
    // Set by the boss as it lets go of the bomb.
    float Speed = 0;
    int NumberBullet = 0;
    float NumberDirection = 0;

    /// One burst: a fan round each direction.
    void Fire();
    /// One fan, of `NumberBullet`, from `startAngle` minus half its width.
    void StartFire(float startAngle);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    float _delayActive = 1;
    int _numberFire = 3;
    int _currentFire = 0;
    float _angleDiff = 30;
    float _startTime = 0;
    bool _isActive = false;
    /// Taken once, at its first start: a bomb that is used again keeps the spacing of its first flight.
    float _anglePerDirection = 0;
    float _previousDirection = 0;
    float _countTime2 = 0;
    float _moveTime = 0;
};

class Boss5 : public TunedBoss<Boss5Attacks> {
public:
    struct SplittingBullet {
        SpriteRef Picture;
        float Radius = 0.14f;
        TemplateRef Burst;

        void Fields(Archive& archive);
    };

    struct Setup {
        /// Parts that the boss turns after its targets, on top of their animations. Each is drawn pointing down.
        std::string Eye = "eye", LeftArm = "arm_left", RightArm = "arm_right";
        /// The splitting bullet of its third attack.
        SplittingBullet Bomb;

        void Fields(Archive& archive);
    };

    explicit Boss5(const Setup& setup);
    /// Refuses parts that its skeleton lacks, once, rather than at every turn.
    static void Build(SceneObject& object, const BossFile<Setup>& file);

    Routine AttackLoop() override;

    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

    /// Where its eye and its arms look.
    Vec2 EyeTarget() const { return _targetEye; }
    Vec2 ArmTarget() const { return _targetArm; }

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void Take(const Boss5Attacks& attacks, float fireRate) override;
    /// Turns a part that is drawn pointing along `rest` towards `target`, at a steady rate and within `range`.
    void TurnTowards(const std::string& part, float rest, Vec2 target, std::pair<float, float> range, float rate,
                     float& turn) const;
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();

    std::string eyePart, leftArmPart, rightArmPart;
    TemplateRef _bulletTemplate, _bulletAttack3;
    Vec2 _targetEye, _targetArm;
    Handle<SceneObject> _leftAttack, _rightAttack, _middleAttack;
    bool _isAttack2 = false;
    float _type1NumOfBulletInALine = 0;
    int _type1NumOfLine = 0;
    float _type1SpeedOfBullet = 0;
    int _type2NumOfLine = 0;
    float _type2NumOfBulletInALine = 0, _type2FireOfRate = 0, _type2SpeedOfBullet = 0, _type3SpeedOfBullet = 0;
    int _type3NumOfBulletInALine = 0, _type3NumOfLine = 0;
    float _boss5DataFireRate = 0, _type1FireOfRate = 0;
    /// The directions in which the arms hang, and how far each part is turned now.
    float leftArmRest = -90, rightArmRest = -90;
    float eyeTurn = 0, leftArmTurn = 0, rightArmTurn = 0;
};
