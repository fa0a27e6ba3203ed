// An enemy of a wave. It wobbles and flashes when it is hit, and explodes when it is killed.
#pragma once

#include "battle/enemies/life/enemy_base.h"
#include "engine/animation/skeleton.h"

/// Expects a child "ViewObj" with a child "EnemyRender".
class Enemy : public EnemyBase {
public:
    /// Into the battle's death effects and explosion sounds.
    int DieEffectIndex = 0;
    /// May be empty.
    Handle<Skeleton> Render;

protected:
    void Wake() override;
    void OnEnable() override;
    void DampingEffect() override;
    void SpawnDieEffect() override;

private:
    void OnHitDam();
    Routine FadeTakeDamage();

    Tween wobble;
    RoutineHandle flash;
};

/// Keeps its nose towards the aircraft.
class Enemy6 : public Enemy {
public:
    bool IsRotate = true;

protected:
    void Update() override;
};

/// Makes the files of Prefabs/Enemies/ and Prefabs/Rocks/, and the gift box, load as templates.
void RegisterEnemyTemplates();
