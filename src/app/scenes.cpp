#include "app/scenes.h"

#include "app/battle_overlay.h"
#include "battle/battlefield.h"
#include "data/quests/quest_controller.h"
#include "engine/scene/scene.h"
#include "player/templates.h"
#include "screens/bars/bottom_bar.h"
#include "screens/bars/top_bar.h"
#include "screens/home/home_page.h"
#include "screens/splash_scene.h"
#include "ui/currency/effect_currency.h"
#include "ui/pages/loading.h"

namespace {

// A page looks for the pages that it leads to while it builds itself, so those come first.
void BuildMenus(SceneObject& root) {
    QuestController::Instance().CheckNewDay();
    AddMenuSky(root);
    UIManager& ui = UIManager::Create(root, true);

    ui.HomePage = AddPage<HomePage>(*ui.Pages);

    AddWidget<EffectCurrency>(*ui.Popups->Parent(), "EffectCurrency", {});
    ui.TopBarController = AddWidget<TopBarController>(*ui.Bars, "TopBar", Place::AlongTop(TopBarHeight));
    ui.BottomControler = AddWidget<BottomOverlayViewer>(*ui.Bars, "BottomBar", Place::AlongBottom(BottomBarHeight));
}

void BuildBattle(SceneObject& root) {
    BuildBattlefield(root);
    BuildAircraft(root);
    UIManager& ui = UIManager::Create(root, false);
    AddWidget<BattleOverlay>(*ui.Pages, "Hud", {});
}

} // namespace

void RegisterScenes() {
    Scene::Register(SceneName::Splash, [](SceneObject& root) { root.AddChild("Splash").Add<SplashScene>(); });
    Scene::Register(SceneName::Menus, BuildMenus);
    Scene::Register(SceneName::Battle, BuildBattle);
    Scene::Register(SceneName::TutorialBattle, BuildBattle);
}
