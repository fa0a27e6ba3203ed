/*
 * Fills the battle scene with the field, the aircraft and a HUD, and leads into it. FlyLevel first
 * writes the choice of level and craft into the shared GamePlayState, since the battle reads it
 * from there, and loads the scene last.
 */
#include "app/battle_scene.h"

#include "app/battle_overlay.h"
#include "battle/battlefield.h"
#include "battle/enemies/loaders.h"
#include "battle/game_config.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "player/templates.h"

void BuildBattleScene(SceneObject& root) {
    BuildBattlefield(root);
    BuildAircraft(root);
    AddWidget<SafeArea>(Canvas::Create("Canvas", 0, &root).Object(), "Hud", {}).Object().Add<BattleOverlay>();
}

void FlyLevel(int index) {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    GamePlayState& state = GamePlayState::Instance();
    state.ModePlay = ModePlay::Normal;
    // The remainder wraps the index: with 40 levels, 39 stays 39 and 40 becomes 0.
    state.CurrentLevelSelect = index % GameConfig::Instance().NumLevelOfGame;
    state.ShipIndex = state.CurPlayerIndex = player.IndexShip();
    state.DroneIndex = state.CurDroneIndex = player.IndexDrone();
    state.ItemUse = -1;
    state.IsRevive = false;
    EnemiesPreloader::Instance().GetAllEnemies();
    Scene::Load(BattleSceneName);
}
