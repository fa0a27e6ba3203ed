// The Void Sovereign, the last boss of the campaign. Its skeleton drives it: the events of its spike loop fire aimed
// spikes from its stinger, and each completed animation leads to the next phase. After a series of spikes it dives to
// crush and returns home; once both of its claws are shot off, or its HP falls below a threshold, it rises out of reach
// behind its ward and summons wraiths that loop through the field, and comes back whole only when every one is dead.
// A summon caused by its HP comes twice.
//
// Its claws are enemies of their own (`Boss14Arm`), with their own HP and bars; its skin shows which remain. They are
// no hit parts of its life, so a kill does not bring them back: each spawn does.
#pragma once

#include "battle/enemies/enemy.h"
#include "bosses/frame/boss.h"
#include "engine/physics/collider.h"

class Boss14;
template <class Own>
struct BossFile;

/// One claw of the Void Sovereign. A dead claw is only switched off, never pooled.
class Boss14Arm : public Enemy {
public:
    enum class Side { Right = 1, Left = -1 };

    explicit Boss14Arm(Side side) : _side(side) {}

    Side GetSide() const { return _side; }
    /// Full and open to harm.
    void SetHp(float hp);
    /// Back on, full, and its bar full.
    void Revive(float hp);
    void Die(bool isBossBattle, bool isInPool) override;

protected:
    void Wake() override;
    void OnEnable() override;
    /// A claw counts for no quest.
    void CountForQuest() override {}

private:
    void OnKilled();
    void OnHit();
    Routine FlashParts();

    Handle<Boss14> _boss14;
    Side _side;
    RoutineHandle flash;
};

/// A wraith of the Void Sovereign, which tells it of its death.
class EnemyBoss14Minion : public Enemy {
public:
    void Summoned(Boss14& boss, float hp);

protected:
    void OnEnable() override;

private:
    void OnKilled();

    bool _isSummoning = false;
    Handle<Boss14> _boss;
};

class Boss14 : public Boss {
public:
    enum class Status { All = 0, R = 1, L = 2, None = 3 };

    /// All that it fights with. It has no record in the tuning tables.
    struct Setup {
        /// From the start of the attack to the first wind-up of the spikes.
        float TimePerAtk = 1;
        /// The wind-up of a spike series.
        std::string SpikeOpen = "Attack_01_Open";
        float SpikeSpeed = 5;
        /// A series ends at the end of the first loop that has reached this many.
        int SpikeNum = 9;
        float ArmHp = 60;
        TemplateRef Minion;
        /// Into the path library: the loops that a wraith may fly.
        std::vector<int> ArrPathIndex;
        float MinionSpeed = 3;
        int MinionNum = 6;
        float MinionHp = 10;
        /// Shares of its full HP, highest first, below which it summons.
        std::vector<float> HpRateToSummon;

        void Fields(Archive& archive);
    };

    explicit Boss14(const Setup& setup) : setup(setup) {}

    /// Its claws, and the collider of its tail.
    static void Build(SceneObject& object, const BossFile<Setup>& file);
    /// Registers its wraith, which the boss's file names.
    static void RegisterMinion();

    void StartAttack() override;
    /// From the last spikes of a series until it is home again.
    bool Crushing() const override;

    // For its claws and wraiths.
    void SetArmStt(Status status);
    void KilledSummon(SceneObject& minion);
    int ArmDown = 0;
    bool IsSummon = false;

    // What a test may look at.
    Status ArmStatus() const { return _armStt; }
    const std::vector<Handle<SceneObject>>& AliveMinions() const { return _aliveMinions; }
    Boss14Arm& Arm(Boss14Arm::Side side) const { return side == Boss14Arm::Side::Right ? *_rightArm : *_leftArm; }
    int AttackCount() const override { return 3; }
    Routine RunAttack(int number) override;

protected:
    void Wake() override;
    void OnEnable() override;
    void Start() override;

private:
    /// Everything on track 0.
    void SetAtk(std::string_view animation, bool loop) const;
    void OnAtkEvent();
    void OnAniComplete();
    void AnimationStateOnEvent(const std::string& event);
    void AnimationState_Complete(const std::string& animation, int track);

    void SetArms();
    void ReviveArms();
    void CreateSpike();
    void CreateMinion();
    void DoSummon();
    void CheckHpForSummon();

    Routine PrepareSpike();
    Routine DoCrush();
    Routine TurnBack();
    Routine SummonMinion();

    Setup setup;
    Status _armStt = Status::All;
    Handle<SceneObject> _ass;
    TemplateRef _spikeBullet;
    int _spikeCount = 0;
    Vec2 _startPos;
    Handle<Collider> _tailCollide;
    Handle<Boss14Arm> _rightArm, _leftArm;
    bool _isSummonByHp = false;
    int _summonTimeByHp = 0;
    std::vector<Handle<SceneObject>> _aliveMinions;
    /// Of the running summon: a summon ends only once all its wraiths have come and gone.
    int _spawnedMinions = 0;
};
