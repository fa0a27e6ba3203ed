// The life of every hostile thing that can be shot: enemies, rocks, bosses and their parts.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

struct EnemyData;
class EnemyHpBar;

class EnemyBase : public Component {
public:
    /// Its row of the enemy table.
    int Index = 0;
    bool IsShakeAfterDead = false;
    /// Where it is seen, which is not its own object while it dives; and the part of that which wobbles.
    Handle<SceneObject> ViewObj, RenderTran;
    /// Only on boss parts.
    Handle<EnemyHpBar> HpBar;

    bool IsLive = false;
    float Hp = 0, CurHp = 0;
    int NumberBar = 1;
    bool CanAttack = false;
    /// Blocks damage that is not forced.
    bool NoDam = false;
    /// Blocks all damage.
    bool ShieldProtected = false;
    /// Its idle motion, where that is a sequence.
    Tween MySequence;

    /// After every hit that lands, the last one too.
    Signal<> OnEnemyHitDam;

    // These listeners last for one life. A kill calls both kinds, the killed ones first; a removal only those for
    // dying.
    void AddOnKilledListener(Delegate<> listener) { onEnemyKill.Add(std::move(listener)); }
    void AddOnDieListener(Delegate<> listener) { onEnemyDie.Add(std::move(listener)); }

    void InitHp(const EnemyData& data, float scaleHp);
    void AddHealthExtraBossBattleMode(float healthExtra) { CurHp = Hp += healthExtra; }

    virtual void TakeDamage(float dam, bool isIgnoreNoDamage);
    /// With `isBossBattle` it counts as a kill. Without `isInPool` the object is only deactivated.
    virtual void Die(bool isBossBattle, bool isInPool);
    void EnemyDIe() { Die(false, true); }

    /// What a homing weapon at this point should aim at.
    virtual SceneObject& GetClosestTran(Vec2 /*from*/) { return ViewObj ? *ViewObj : Object(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Also for a hit that does no damage.
    virtual void DampingEffect() {}
    /// The score, once in a life.
    virtual void SpawnDieEffect();
    virtual void CountForQuest();

private:
    void Kill();

    Signal<> onEnemyKill, onEnemyDie;
    bool _isShowScore = false;
    bool beingKilled = false;
};

/// On a collider tagged "E": passes its damage on to the enemy above it.
class EnemyTriggerDam : public Component {
public:
    Handle<::EnemyBase> EnemyBase;
    /// A boss part that homing weapons may aim at.
    bool IsPart = false;

    virtual void TakeDamage(float damage) { EnemyBase->TakeDamage(damage, false); }
    virtual void Init() {}

protected:
    void Wake() override { EnemyBase = Object().FindInParents<::EnemyBase>(); }
};

/// On a child of an enemy, with a child "Progress" of its own whose width is the bar.
class EnemyHpBar : public Component {
public:
    void SetHpProgress();
    void ResetProgress() { Show(1); }

private:
    void Show(float share);
};
