/*
 * Takes a battle from scene start to stop. Start reads the player's choices, StartGame announces
 * them, and after a pause StartNewLevel starts the aircraft's attack and the controller of the
 * selected mode. From then on that controller runs the waves, and this one waits for a revival or
 * for StopGame.
 */
#include "battle/flow/game_controller.h"

#include "battle/bullet_pools.h"
#include "battle/effects/effect_pool.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/endless_mode_controler.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/flow/normal_mode_controler.h"
#include "battle/game_config.h"
#include "battle/layers.h"
#include "battle/seams/aircraft.h"
#include "battle/seams/boss_ladder.h"
#include "battle/seams/pickups.h"
#include "data/aircraft/aircraft_tables.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/core/format.h"
#include "platform/sound/sound_controller.h"

namespace {

void StartMode(ModePlay mode) {
    switch (mode) {
    case ModePlay::Normal:
        return NormalModeControler::Instance()->StartGame();
    case ModePlay::Endless:
        return EndlessModeControler::Instance()->StartGame();
    case ModePlay::Boss:
        return BossLadder::Current().StartGame();
    case ModePlay::Halloween:
        return HalloweenModeController::Instance()->StartGame();
    }
}

} // namespace

void GameController::Wake() {
    Instance = this;
    // Set at each wake, so a switch made through ChangeTypeGame does not carry over into the next
    // battle.
    GamePlayState::Instance().TypeGame = TypeGame::CombatPower;
    BattleLayer::Connect();
}

void GameController::Start() {
    GamePlayState& state = GamePlayState::Instance();
    state.CardId = GameData::Instance().PlayerInfo.Card().Index;
    state.BombCount = 0;
    // Halloween ignores the item, ship and drone chosen in the state and passes fixed values.
    if (state.ModePlay == ModePlay::Halloween)
        StartGame(-2, HalloweenShipIndex, -1);
    else
        StartGame(state.ItemUse, state.ShipIndex, state.DroneIndex);
}

// Fitted again each frame, so the field follows a view that changes during the battle.
void GameController::Update() {
    GameConfig::Instance().FitFieldToView();
}

void GameController::StartGame(int itemUse, int shipUse, int droneUse) {
    SoundController::PlayBackgroundSound(SoundController::Instance->GamePlay, true);
    // Stays false during the opening pause and turns true in StartNewLevel, just before the attack
    // and the waves begin.
    GamePlayState::Instance().IsStarting = false;
    EventDispatcher::Dispatch(GameEvent::OnStartGame{itemUse, shipUse, droneUse});
    StartRoutine(StartNewLevel(false));
}

// The waves run on through a death, so after a revival only the attack starts again.
Routine GameController::StartNewLevel(bool isRevive) {
    co_await Seconds(1.5f);
    Log::Info("Start level by revive?: {}", FormatValue(isRevive));
    // Must run once per battle. On a revival it would add the listener a second time and start a
    // second run of waves beside the first.
    if (!isRevive) {
        GamePlayState::Instance().IsStarting = true;
        EventDispatcher::AddListener<GameEvent::OnRevive>(this, &GameController::CallOnRevive);
        Aircraft::Current().StartAttack();
        StartMode(GamePlayState::Instance().ModePlay);
    }
    EventDispatcher::Dispatch<GameEvent::OnStartAttack>();
}

void GameController::StopGame() {
    // Comes first, so that a StartNewLevel still in its pause can't start the mode after the pools
    // are emptied.
    StopAllRoutines();
    EventDispatcher::Dispatch<GameEvent::OnStopGame>();
    EventDispatcher::RemoveListener<GameEvent::OnRevive>(this, &GameController::CallOnRevive);
    Pickups::Current().ClearPickups();
    EffectPool::Instance()->DespawnAll();
    EnemyPool::Instance()->DespawnAll();
    BulletPool::Instance()->DespawnAll();
    EnemyBulletPool::Instance()->DespawnAll();
    DroneBulletPool::Instance()->DespawnAll();
}

void GameController::ChangeTypeGame() {
    // A reference, so the assignment below changes the shared state itself.
    TypeGame& rule = GamePlayState::Instance().TypeGame;
    rule = rule == TypeGame::CombatPower ? TypeGame::Normal : TypeGame::CombatPower;
    Log::Info("Change to type: {}", EnumName(rule));
}

int LevelManager::GetLevel() {
    return GamePlayState::Instance().CurrentLevelSelect + 1;
}
