// The part of a boss that fights: its HP set-up, the items it drops as its HP falls, its hit flash, its death, and the
// entry points of its attacks. Each boss is a subclass, beside the boss's `BossBase`, which owns its life.
//
// A subclass writes its attacks as routines in the words of battle/bullets/patterns.h, and reaches what its file
// authors by name: `Point("LeftAttack")`, `Bullet("Shot")`, `Laser("LaserBoss")`.
#pragma once

#include "battle/bullets/lasers.h"
#include "battle/seams/wave_boss.h"
#include "bosses/frame/boss_base.h"
#include "data/bosses/boss_records.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/template.h"

struct BossFileBase;

class Boss : public WaveBoss {
public:
    /// One attack's numbers, for the bosses whose files author them.
    struct Atk {
        int bulletNum = 0;
        /// Seconds between shots.
        float timePerShoot = 0;
        float bulletMoveSpeed = 0;

        void Fields(Archive& archive);
    };

    /// Spawned together, at each burst of its explosion.
    std::vector<int> DieEffectIndex{2, 3};
    std::string Attack1Anim = "Attack1", Attack2Anim = "Attack2", Attack3Anim = "Attack3", Attack4Anim = "Attack4";
    std::string IdleAnim = "Idle", AppearAnim = "Appear";
    /// Its life, on the same object.
    Handle<::BossBase> EnemyBase;
    /// No attack reads it.
    bool IsAttacking = false;
    /// Either may be missing.
    Handle<Skeleton> Anim, MaterialSkin;

    /// Its number, from 1.
    int Number() const;

    /// Its tuning in wave play, and in the boss ladder. Each boss copies what it needs and keeps no record.
    virtual void AssignBossData(const BossDataBase& /*bossDatabase*/) {}
    virtual void AssignVariableInBossBattle(const BossBattleEditDataBase& bossEditData);
    /// Its own record of the wave-play table.
    void TakeWaveTuning() final;

    /// From here on it can be hurt.
    void StartAttack() override;
    /// Stops nothing: its attacks go on until it is despawned.
    virtual void StopAttack() { IsAttacking = false; }
    /// Its endless attack routine.
    virtual Routine AttackLoop();

    /// 1 but in the campaign, where it follows the level's power and the player's.
    float GetHpScale() const;

    /// What a player who has learnt its rhythm reads from it: that its body is diving down its own column, or soon
    /// will, or has yet to rise back home. Only the time of the crush is told; where it strikes shows on the field.
    virtual bool Crushing() const { return false; }

    /// For tests and the gallery: how many attacks it has, and one of them by its number, from 1.
    virtual int AttackCount() const { return 0; }
    virtual Routine RunAttack(int /*number*/) { co_return; }

    // For the recipe that builds it.
    void Author(std::shared_ptr<const BossFileBase> file) { this->file = std::move(file); }

protected:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses that have one of their own call this first.
    void Update() override;

    virtual void OnEnemyHitDam();
    virtual void OnEnemyDie();

    // What its file authors, by name. Each throws when the file lacks it.
    SceneObject& Point(std::string_view name) const;
    const TemplateRef& Bullet(std::string_view name) const;
    LaserScript& Laser(std::string_view name) const;

    // The skeleton's tracks: 0 for appearing and idling, 1 for attacks over that.
    void PlayLoop(int track, std::string_view animation) const;
    void PlayOnce(int track, std::string_view animation) const;
    /// Lets track 0 show again.
    void EndAttackAnim(float mixSeconds) const;

    /// A random attack index in [0, count) other than `previous`.
    static int Unlike(int previous, int count);
    /// Attacks for ever, each drawn at random but never the one before, starting afresh from any.
    Routine EachUnlikeTheLast();

    /// For `RunAttack`: the attack of that number, from 1, among `attacks`; the last for a number beyond them.
    ///     return ByNumber(*this, number, &Boss5::Attack1, &Boss5::Attack2, &Boss5::Attack3);
    template <class Self, class... Attack>
    static Routine ByNumber(Self& self, int number, Attack... attacks) {
        const std::array<Routine (Self::*)(), sizeof...(Attack)> list{attacks...};
        return (self.*list[std::clamp(number, 1, int(list.size())) - 1])();
    }

    /// The hit flash, on its skin or on another of the boss's; one runs at a time, whichever skin it is on.
    Routine FadeTakeDamage(Handle<Skeleton> skin);
    bool FlashRunning() const { return _effectTakeDamage; }

private:
    Routine SpawnItems(int number);
    Routine SpawnEffectExplosive();

    std::shared_ptr<const BossFileBase> file;
    /// Where the view stands once it has slid in.
    Vec2 viewHome;
    /// The engine starts a component once, but a pooled boss sets itself up again at each spawn.
    bool startedBefore = false, startAgain = false;
    bool _effectTakeDamage = false;
    int _bossHpItemIndex = 0;
    int _numItem = 0;
    float _healthExtra = 0;
};
