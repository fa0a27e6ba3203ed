#include "app/game.h"

#include "app/battle_scene.h"
#include "app/title_scene.h"
#include "battle/battlefield.h"
#include "data/game_data.h"
#include "engine/scene/scene.h"
#include "platform/start_platform.h"
#include "player/templates.h"

void RegisterContent() {
    RegisterBattleTemplates();
    RegisterPlayerTemplates();
    Scene::Register("SplashScene", BuildTitleScene);
    Scene::Register(BattleSceneName, BuildBattleScene);
}

void StartGame() {
    StartPlatform();
    GameData::Instance();
    Scene::LoadFirst();
}
