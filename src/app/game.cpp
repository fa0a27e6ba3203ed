/*
 * Registers the game's content and starts it; RegisterContent has to run before StartGame, because
 * the first scene can only be built from what was registered.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "battle/battlefield.h"
#include "bosses/frame/boss_file.h"
#include "data/game_data.h"
#include "engine/scene/scene.h"
#include "platform/start_platform.h"
#include "player/templates.h"
#include "ui/pages/loading.h"

void RegisterContent() {
    RegisterBattleTemplates();
    RegisterPlayerTemplates();
    RegisterBossTemplates();
    RegisterLoadingOverlay();
    RegisterScenes();
}

void StartGame() {
    StartPlatform();
    GameData::Instance();
    Scene::LoadFirst();
}
