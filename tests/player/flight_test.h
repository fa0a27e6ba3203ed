// The fixture of the player's tests: the aircraft over an empty battlefield, on which a test places its own targets.
#pragma once

#include "battle/bullet_pools.h"
#include "battle/enemies/life/enemy_base.h"
#include "data/game_play_state.h"
#include "player/aircraft/player_controller.h"
#include "player/cards/button_skill.h"
#include "support/fake_screens.h"
#include "support/game_data_test.h"
#include "support/near.h"

class FlightTest : public GameDataTest {
protected:
    static constexpr float Tough = 1e4f;

    /// Chooses the first ship, with no drone and no item, and the boss mode, whose ladder sends nothing here.
    FlightTest();

    static GamePlayState& State() { return GamePlayState::Instance(); }
    static PlayerController& Plane() { return *PlayerController::Instance; }
    static bool Alive() { return Plane().Object().ActiveSelf(); }

    /// Loads a new battle scene, in which the aircraft begins its entry.
    void Enter();
    /// The same, and on to the start of the attack, with the aircraft at (0, -4).
    void Fly();
    /// The same with the ship's weapon silent, so that something else can be watched.
    void FlyHoldingFire();

    /// An enemy that stays where it is put and does not shoot.
    static EnemyBase& PlaceEnemy(Vec2 position, float hp = Tough);
    static float DamageTo(const EnemyBase& enemy) { return enemy.Hp - enemy.CurHp; }
    /// An enemy's bullet, flying down.
    static SceneObject& PlaceBullet(Vec2 position);
    static void Kill(int enemies);
    static void Equip(CardType type, std::vector<float> numerals);

    template <class Pool>
    static std::vector<PoolBehaviour*> Spawned() {
        std::vector<PoolBehaviour*> all;
        return Pool::Instance()->Pool.GetAllSpawnedAsList(all);
    }

    // A finger, at points of the world. Each takes a step.
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Lift();
    void Tap(const Component& widget);

    Handle<FakeScreens> screens;
    Handle<ButtonSkill> bombButton, cardButton;
    /// How often the aircraft has been reported lost.
    int losses = 0;

private:
    void BuildScene(SceneObject& root);
};
