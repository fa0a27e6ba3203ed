// The weapon of a ship: it fires the volley of its rank and bullet level on a timer. The variants change what is fired.
#pragma once

#include "engine/animation/skeleton.h"
#include "engine/effects/particle_system.h"
#include "framework/pools/pool_container.h"
#include "player/weapons/bullets/patterns.h"
#include "player/weapons/gunnery.h"

class PlayerController;

/// What every ship's template states.
struct WeaponSetup {
    SkeletonRef Ship;
    /// From the ship's centre.
    Vec2 Muzzle;
    std::shared_ptr<const BulletLevelsPosition2TypeData> Patterns;
    TemplateRef Bullet;

    void Fields(Archive& archive);
};

enum class TypeShoot { Bullet, Laser };

class PlayerAttack : public Component {
public:
    explicit PlayerAttack(WeaponSetup setup, TypeShoot type = TypeShoot::Bullet)
        : setup(std::move(setup)), Type(type) {}

    bool IsAttacking = false;

    /// Its place among the aircraft's ships, which is its row in the tables.
    int PlayerIndex() const { return playerIndex; }
    Skeleton& ShipAni() const { return *_shipAni; }
    const TemplateRef& BulletTemplate() const { return setup.Bullet; }

    virtual void StartAttack() { IsAttacking = true; }
    virtual void StopAttack() { IsAttacking = false; }
    virtual void StartNewSuper() {}
    virtual void EndNewSuper() {}
    /// Also sets the super effect to last that long.
    float GetSuperTime();

protected:
    void OnAttach() override;
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { IsAttacking = false; }
    void Update() override;

    /// Each step while attacking.
    virtual void Fire();
    virtual void AttackByButtlet() { FireVolley(Row(_playerRank)); }
    virtual void AttackByLaser() {}
    /// Each step of super mode, at the ranks that have a changed one.
    virtual void NewSuper() {}
    virtual void ChangeBulletStyle() {}
    virtual void AddTailEffect(float posY);
    virtual void AddFireEffect(float deltaPos) { ShowFlash({0, deltaPos}); }

    /// From 0, by the ship's record. The tutorial's borrowed rank is `_playerRank`.
    int OwnRank() const;
    const BulletLevelByRank& RankRow(int rank) const { return setup.Patterns->BulletLvlByRank.at(rank); }
    const BulletLevelPositionInfor& Row(int rank) const { return RankRow(rank).LvlPosInfors.at(BulletLevel); }
    bool IsSuper() const;

    void FireVolley(const BulletLevelPositionInfor& row, float scale = 1);
    /// One bullet, from this weapon's own template unless another is given.
    virtual SceneObject& Shoot(const BulletPositionInfor& entry, float scale);
    SceneObject& Shoot(const TemplateRef& bullet, const BulletPositionInfor& entry, float scale);
    void ShowFlash(Vec2 offset);

    const WeaponSetup setup;
    /// The row in use.
    int BulletLevel = 0;
    float FireRate = 0;
    float Damage = 0;
    /// A factor on the damage of the volleys but not of the rockets, 1 from each enable.
    float RatIncrease = 1;
    float _attackTime = 0;
    int _playerRank = 0;

private:
    void BuildSuperEffect();
    void SetSkin();
    void InitData();
    /// Chooses the row in use.
    void SuperAttack();

    const TypeShoot Type;
    int playerIndex = 0;
    Handle<PlayerController> Controller;
    Handle<Skeleton> _shipAni;
    Handle<SceneObject> EfxMaxPow;
    /// The muzzle flash shown last, and the exhaust.
    Handle<SceneObject> _fireEffectObj, _tailEffectObj;
    Handle<ParticleSystem> _loopSuperEfx, _growSuperEfx;
};
