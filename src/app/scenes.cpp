/*
 * Builds the object trees of the menus and of the battle, and registers a builder under each
 * scene's name. Both large builders create the UIManager before any page, because pages are placed
 * under its roots and then stored in its fields, where other code finds them. The order of the
 * AddPage calls is therefore part of the logic and not a matter of taste.
 */
#include "app/scenes.h"

#include "battle/battlefield.h"
#include "data/quests/quest_controller.h"
#include "economy/calendar/daily_reward_page.h"
#include "economy/chests/treasure_page.h"
#include "economy/giveaway/give_away_popup.h"
#include "economy/market/black_market_page.h"
#include "economy/packs/pack_popup.h"
#include "economy/quests/quest_pages.h"
#include "economy/shop/coin_shop_page.h"
#include "economy/spin/spin_page.h"
#include "engine/scene/scene.h"
#include "hangar/equipment/equipment_page.h"
#include "hangar/evolution/aircraft_evolve_popup.h"
#include "hangar/profile/profile_page.h"
#include "hangar/storage/storage_page.h"
#include "modes/daily/daily_challenge_page.h"
#include "modes/endless/endless_page.h"
#include "modes/halloween/halloween_page.h"
#include "modes/ladder/boss_battle_controller.h"
#include "modes/ladder/boss_battle_page.h"
#include "player/templates.h"
#include "screens/bars/bottom_bar.h"
#include "screens/bars/top_bar.h"
#include "screens/battle/screens_link.h"
#include "screens/home/home_page.h"
#include "screens/map/select_level_page.h"
#include "screens/settings/rating.h"
#include "screens/settings/setting_popup.h"
#include "screens/splash_scene.h"
#include "screens/start/start_page.h"
#include "ui/currency/effect_currency.h"
#include "ui/pages/loading.h"

namespace {

// A page looks for the pages that it leads to while it builds itself, so those come first.
void BuildMenus(SceneObject& root) {
    // Comes before any page is built, so that the pages find the quests as this check leaves them.
    QuestController::Instance().CheckNewDay();
    // The craft are shown enlarged.
    Texture::FullDensityFor = {root, {"craft"}};
    AddMenuSky(root);
    UIManager& ui = UIManager::Create(root, true);

    ui.SettingPopup = AddPage<SettingPopup>(*ui.Popups);
    ui.RatingPopup = AddPage<RatingPopup>(*ui.Popups);
    ui.SelectLevelPage = AddPage<SelectLevelPage>(*ui.Pages);
    ui.SpinPage = AddPage<SpinPage>(*ui.Pages);
    ui.DailyRewardPage = AddPage<DailyRewardPage>(*ui.Popups);
    ui.MissionPage = AddPage<MissionPage>(*ui.Pages);
    ui.AchievementPage = AddPage<AchievementPage>(*ui.Pages);
    ui.GiveAwayPopup = AddPage<GiveAwayPopup>(*ui.Popups);
    ui.PackPopup = AddPage<PackPopup>(*ui.Popups);
    ui.TreasurePage = AddPage<TreasurePage>(*ui.Pages);
    ui.CoinShopPage = AddPage<CoinShopPage>(*ui.Pages);
    ui.BlackMarketPage = AddPage<BlackMarketPage>(*ui.Pages);
    ui.StoragePage = AddPage<StoragePage>(*ui.Pages);
    // The popup needs a finished page to be its parent and its argument, so the page is made first
    // and is told of the popup afterwards.
    auto& equipment = AddPage<EquipmentPage>(*ui.Pages);
    ui.EquipmentPage = equipment;
    equipment.SetEvolution(AddWidget<AircraftEvolvePopup>(equipment.Object(), "EvolvePopup", Place::Fill(), equipment));
    // Its combat-power warning leads to the hangar.
    ui.StartPage = AddPage<StartPage>(*ui.Pages);
    ui.ProfilePage = AddPage<ProfilePage>(*ui.Pages);
    ui.BossBattlePage = AddPage<BossBattlePage>(*ui.Pages);
    ui.DailyChallengePage = AddPage<DailyChallengePage>(*ui.Pages);
    ui.HalloweenPage = AddPage<HalloweenPage>(*ui.Pages);
    ui.EndlessPage = AddPage<EndlessPage>(*ui.Pages);
    // Built after all the other pages, so each one that it may look up is already stored.
    ui.HomePage = AddPage<HomePage>(*ui.Pages);

    // Goes beside the popup root and not inside it, under the parent that the two share.
    AddWidget<EffectCurrency>(*ui.Popups->Parent(), "EffectCurrency", {});
    ui.TopBarController = AddWidget<TopBarController>(*ui.Bars, "TopBar", Place::AlongTop(TopBarHeight));
    ui.BottomControler = AddWidget<BottomOverlayViewer>(*ui.Bars, "BottomBar", Place::AlongBottom(BottomBarHeight));
}

// Lays the same field and aircraft as BuildBattleScene, but puts a GamePage and a PopupPage under
// a UIManager in place of the BattleOverlay.
void BuildBattle(SceneObject& root) {
    BuildBattlefield(root);
    BuildAircraft(root);
    UIManager& ui = UIManager::Create(root, false);
    auto& hud = AddPage<GamePage>(*ui.Pages);
    auto& popups = AddPage<PopupPage>(*ui.Popups);
    ui.GamePage = hud;
    ui.PopupPage = popups;
    // Takes references to both pages, so it can only be added once they exist.
    ui.Object().Add<ScreensLink>(hud, popups);
    root.AddChild("BossBattleController").Add<BossBattleController>();
}

} // namespace

void RegisterScenes() {
    Scene::Register(SceneName::Splash, [](SceneObject& root) { root.AddChild("Splash").Add<SplashScene>(); });
    Scene::Register(SceneName::Menus, BuildMenus);
    Scene::Register(SceneName::Battle, BuildBattle);
    // Shares the builder of the ordinary battle, so a change to BuildBattle reaches the tutorial
    // too.
    Scene::Register(SceneName::TutorialBattle, BuildBattle);
}
