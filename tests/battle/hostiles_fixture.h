// The fixture of enemies and their fire: the battle's pools with no waves, and an aircraft that only counts its hits.
#pragma once

#include "battle/battlefield.h"
#include "battle/bullet_pools.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/layers.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/pickups.h"
#include "data/tables/enemies_data.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/utilities/game_define.h"
#include "platform/sound/sound_controller.h"
#include "support/game_data_test.h"
#include "support/near.h"

// Stands in for both the aircraft and the pickups. The hooks that would start an attack, win or
// clear pickups do nothing, and a hit is only counted, so a test can go on after it.
class TargetAircraft : public Aircraft, public Pickups {
public:
    int hits = 0;
    std::vector<Vec2> coinThrows;
    /// What was dropped, and when.
    std::vector<std::pair<ItemType, float>> drops;

private:
    void OnAttach() override {
        Aircraft::OnAttach();
        Pickups::Offer(this);
        Object().Tag = GameTag::PlayerTag;
        Object().Layer = BattleLayer::Aircraft;
        // The radius matters to tests that place the aircraft close to the edge of a beam or a
        // blast.
        Object().Add<CircleCollider>(0.1f);
    }

    void StartAttack() override {}
    void HitPlayer() override { ++hits; }
    void SetPlayerWin() override {}

    SceneObject& DropItem(ItemType type, Vec2) override {
        drops.emplace_back(type, Time::Now());
        // The caller needs some object, so it gets the aircraft's own: whatever it does to the
        // drop happens to the aircraft.
        return Object();
    }
    // Only the offset is kept; the place of the throw is ignored.
    void ThrowCoin(Vec2, Vec2 offset) override { coinThrows.push_back(offset); }
    void ClearPickups() override {}
};

class HostilesTest : public GameDataTest {
protected:
    /// Where nothing reaches the aircraft.
    static constexpr Vec2 Away{0, -40};

    // The aircraft member is initialised before this body runs, so it attaches while the pools,
    // templates and layers are not set up yet. The templates are registered before the pools are
    // added.
    HostilesTest() {
        Scene::PersistentRoot().AddChild("SoundController").Add<SoundController>();
        RegisterBattleTemplates();
        BattleLayer::Connect();
        Add<Camera>();
        Add<EffectPool>();
        Add<ScoreJumpPool>();
        Add<EnemyPool>();
        Add<EnemyBulletPool>();
        aircraft.SetPosition(Away);
    }

    template <class T>
    static T& Add() {
        return SceneObject::Create(TypeName(typeid(T))).template Add<T>();
    }

    /// As it stands in a formation: nose down, and open to damage. Enemies are numbered from 1.
    static Enemy& Spawn(int number, Vec2 position = {0, 3}, float hp = 10) {
        // The pool counts from 0, so enemy 1 is index 0.
        auto& enemy = EnemyPool::Instance()->SpawnEnemy(number - 1).Get<Enemy>();
        enemy.SetPosition(position);
        enemy.Object().SetRotation(-90);
        // Health of 10 by default, so that one hit of 10 kills.
        enemy.InitHp({.Hp = hp}, 1);
        enemy.NoDam = false;
        return enemy;
    }

    template <class Pool>
    static int InUse() {
        // GetAllSpawnedAsList fills this list. The size is returned as an int, so that tests can
        // add it to other counts.
        std::vector<PoolBehaviour*> spawned;
        return int(Pool::Instance()->Pool.GetAllSpawnedAsList(spawned).size());
    }

    TargetAircraft& aircraft = Add<TargetAircraft>();
};
