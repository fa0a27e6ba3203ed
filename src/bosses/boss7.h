// The Crown Guardian: a winged knight with a sceptre-gun in each hand, and four attacks that it never runs twice in a
// row: rakes of five shots abreast at the aircraft, a rain from the top of the field, aimed pairs of bolts, and
// volleys of downward fans. It plays no attack animations; its crown, a second skeleton over the first, only loops its
// appearance.
#pragma once

#include "bosses/frame/tuned_boss.h"

template <class Own>
struct BossFile;

class Boss7 : public TunedBoss<Boss7Attacks> {
public:
    struct Setup {
        /// The second skeleton.
        std::string SubSkeleton = "Skeletons/Bosses/Boss7Crown";
        /// Seconds between the groups of raindrops; no table sets it.
        float Type2FireOfRate = 0.25f;

        void Fields(Archive& archive);
    };

    explicit Boss7(const Setup& setup);

    /// Lays the crown over the figure, in battle and in the boss ladder's list.
    static void Build(SceneObject& object, const BossFile<Setup>& file);
    static void BuildFigure(SceneObject& object, const BossFile<Setup>& file);

    Routine AttackLoop() override;

    int AttackCount() const override { return 4; }
    Routine RunAttack(int number) override;

    /// Its second skeleton, which is also the skin that flashes when the first has no flash of its own.
    Handle<Skeleton> SubAnim, _otherSkin;

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnemyHitDam() override;

private:
    void Start() override;

    void Take(const Boss7Attacks& attacks, float fireRate) override;
    Routine Attack1();
    Routine Attack2();
    Routine Attack3();
    Routine Attack4();
    TemplateRef _bulletTemplate12, _bulletAttack3, _bulletAttack4;
    Handle<SceneObject> _leftAttack, _rightAttack;
    int _type1NumOfBullet = 0;
    float _type1SpeedOfBullet = 0;
    int _type2NumOfBullet = 0;
    float _type2SpeedOfBullet = 0, _type3TimeOfFire = 0, _type3SpeedOfBullet = 0;
    int _type4NumOfBulletInALine = 0, _type4NumOfLine = 0;
    float _type4FireOfRate = 0, _type4SpeedOfBullet = 0, _boss7DataFireRate = 0;
    float _type2FireOfRate, _type1FireOfRate = 0, _type3FireOfRate = 0;
};
