#include "app/game.h"

#include "app/title_scene.h"
#include "engine/scene/scene.h"

void RegisterContent() {
    Scene::Register("SplashScene", BuildTitleScene);
}

void StartGame() {
    Scene::LoadFirst();
}
