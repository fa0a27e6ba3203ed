// The frost golem of a winter night. It fights in two phases by turns: behind its shield, while two mortars on its
// shoulders lob baubles that burst; and, once both mortars are broken, open to fire, throwing snowballs and candies and
// raining gifts from a portal, in one order or the other, before it raises its shield and grows its mortars again.
#pragma once

#include "battle/enemies/enemy.h"
#include "bosses/frame/boss.h"

class BossShield;
class BossZone12Bullet;
class Boss13Gun;
template <class Own>
struct BossFile;

class Boss13 : public Boss {
public:
    enum class AtkType { ThrowBallAndCandy, ShootBall, Skill };

    struct Boss13Atk : Atk {
        /// Degrees a second, clockwise, of what it throws.
        float RotateSpeed = 0;

        void Fields(Archive& archive);
    };

    struct Setup {
        /// The pause in both phases.
        float TimePerAtk = 1.5f;
        float GunHp = 40;
        Boss13Atk AtkSnowBall, AtkCandy, AtkAoeBall, AtkGift;
        /// The snowball's look, then the two baubles'.
        std::vector<SpriteRef> Balls;
        std::vector<SpriteRef> Gifts;
        std::string SnowBallEvent = "SnowBall", CreateGunEvent = "CreateGun", CandyEvent = "Candy",
                    SkillEvent = "Skill";
        std::string ThrowGiftLoop = "Attack3_Loop";
        /// The right mortar, in world units from the boss's centre; the left is its mirror image.
        Vec2 GunAt{1.3f, 0.4f};
        float GunRadius = 0.28f;
        /// The shield's centre and radius. The mortars stick out of it.
        Vec2 ShieldAt;
        float ShieldRadius = 1.2f;

        void Fields(Archive& archive);
    };

    explicit Boss13(const Setup& setup);
    /// The shield and the two mortars, all down.
    static void Build(SceneObject& object, const BossFile<Setup>& file);

    Handle<BossShield> Shield;
    float GunHp;

    void AssignBossData(const BossDataBase& bossDatabase) override;
    /// The ladder gives it nothing.
    void AssignVariableInBossBattle(const BossBattleEditDataBase& /*bossEditData*/) override {}
    /// Raises its shield and starts the mortars' phase.
    void StartAttack() override;

    void CreateShield();
    /// Ends the mortars' phase for the throwing phase.
    void DoNormalAtk();
    void RespawnGun();

    AtkType lastType() const { return _lastType; }
    Boss13Gun& Gun(bool right) const { return right ? *_rightGun : *_leftGun; }

    /// 1 the mortars' phase, until both are broken; 2 the throws; 3 the gifts. Each alone, with nothing after it.
    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

private:
    void Wake() override;
    /// At each spawn.
    void Start() override;
    void OnEnable() override;

    void OnEvent(const std::string& event);
    void OnComplete(const std::string& animation, int track);
    void SetAttack(std::string_view animation, AtkType kind, int track, bool loop);
    /// Its attacks run apart from its other routines, so that ending a phase stops nothing else.
    void StartAttackRoutine(Routine routine);

    BossZone12Bullet& TargetAtkBullet(Vec2 from, const TemplateRef& bullet, const Boss13Atk& attack) const;
    void CreateSnowBall();
    void CreateCandy();
    void CreateGift();

    Routine LoopThrowAoeBall();
    Routine ThrowAoeBall();
    Routine CreateAoeBall(Boss13Gun& gun);
    Routine SetNormalAttack();
    Routine ThrowSnowBallAndCandy();
    Routine PrepareThrowGift();
    Routine LoopThrowGift();
    bool GunsDown() const;

    AtkType _lastType = AtkType::ThrowBallAndCandy;
    AtkType kind = AtkType::ShootBall;
    float _timePerAtk;
    std::vector<SpriteRef> _balls, _gifts;
    Boss13Atk _atkSnowBall, _atkCandy, _atkAoeBall, _atkGift;
    TemplateRef _ballBullet, _candyBullet, _giftBullet;
    Handle<SceneObject> _leftHand, _rightHand, _giftPortal;
    std::string _snowBallEvent, _createGunEvent, _candyEvent, _skillEvent, _throwGiftLoop;
    Handle<Boss13Gun> _rightGun, _leftGun;
    Handle<SceneObject> _growingPortal, _loopPortal;
    Handle<Component> attacks;
    /// For the gallery and the tests: a phase runs alone and leads to no other.
    bool staged = false;
    bool giftsRunning = false;
};

/// A mortar on the golem's shoulder. It turns after the aircraft, and dies one hit after its HP has run out.
class Boss13Gun : public Enemy6 {
public:
    bool IsHasHpBar = true;
    Handle<SceneObject> ShootPos;
    Handle<Skeleton> Anim;

    /// Its collider, which is one of the boss's hit parts while the mortar stands.
    EnemyTriggerDam& HitPart() const { return *hit; }

    void Shoot();
    void TakeDamage(float dam, bool isIgnoreNoDamage) override;
    /// Grows back, whole.
    void Reborn();
    /// As it is at each spawn of the boss: down, with its collider back in place.
    void Reset();

protected:
    void Wake() override;
    void Start() override;
    void Update() override;
    void DampingEffect() override {}

private:
    void OnAttach() override;
    void OnComplete(const std::string& animation, int track);
    std::vector<Handle<EnemyTriggerDam>>& Parts() const;

    Handle<Boss13> _boss13;
    bool _canAddTriggerDam = false;
    Handle<EnemyTriggerDam> hit;
};
