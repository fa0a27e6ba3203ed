#include "playtest/staging.h"

#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/game_controller.h"
#include "battle/seams/battle_screens.h"
#include "battle/seams/wave_boss.h"
#include "bosses/frame/boss.h"
#include "bosses/frame/boss_file.h"
#include "engine/widgets/image.h"
#include "player/aircraft/player_controller.h"
#include "player/drones/drone_controller.h"

#include <fmt/core.h>

namespace {

/// From after its first update, once it has taken what its file authors.
Routine Repeat(Boss& boss, int attack) {
    co_await NextFrame();
    co_await NextFrame();
    for (;;)
        co_await boss.RunAttack(attack);
}

} // namespace

void StageBoss(int number, int attack) {
    if (!GameController::Instance)
        throw std::runtime_error("a boss can only be staged in a battle");
    // By its own name, so that a boss can be staged before those numbered below it are written.
    const TemplateRef recipe = Assets::Find<Template>(BossTemplatePath(number));
    if (!recipe)
        throw std::runtime_error(fmt::format("there is no boss {}", number));
    GameController::Instance->StopGame();
    // Stopping the waves sends the aircraft and its drone away with them; a player sees them facing the boss.
    if (PlayerController::Instance) {
        PlayerController& aircraft = *PlayerController::Instance;
        aircraft.Object().SetActive(true);
        aircraft.DroneController->Object().SetActive(true);
        aircraft.StartAttack();
        // It is there to be seen, not to be shot down in the middle of the pictures.
        if (!aircraft.IsUnDead()) {
            Image mark;
            aircraft.Undead(mark);
        }
    }

    SceneObject& object = EnemyPool::Instance()->Pool.Spawn(recipe).Object();
    object.SetPosition(WaveBossRest());
    auto& boss = object.Get<Boss>();
    boss.TakeWaveTuning();
    BattleScreens::Current().InitHpBar(boss.EnemyBase->CurHp, boss.EnemyBase->NumberBar);
    if (attack > boss.AttackCount())
        throw std::runtime_error(fmt::format("boss {} has {} attacks", number, boss.AttackCount()));
    if (attack > 0)
        boss.StartRoutine(Repeat(boss, attack));
    else
        boss.After(NextFrame(), [&boss] { boss.StartAttack(); });
}
