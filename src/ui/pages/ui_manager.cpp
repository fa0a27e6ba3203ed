/*
 * Builds a scene's canvas and decides which page is on it. `Create` lays out the layers and adds
 * the announcement popup; the other page handles may stay empty. `Wake` hides the pages that are
 * set, then `StartUp` runs the stored load action and, in the menus only, greets a new day and
 * opens the page on top of the stack or else the home page. In a battle `OnStartGame`, reached by
 * event or by that action, shows the HUD.
 */
#include "ui/pages/ui_manager.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "platform/publisher/tolvik_sdk.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/loading.h"
#include "ui/pages/page_stack.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/tutorial/tutorial_ui.h"

namespace {

PerRun<bool> _isFirstTimeOpen{true};

} // namespace

UIManager& UIManager::Create(SceneObject& root, bool isUIScene) {
    SceneObject& canvas = Canvas::Create("Canvas", 0, &root).Object();
    auto& ui = canvas.Add<UIManager>();
    canvas.Add<BackButtonController>();
    // `Instance` and `IsUIScene` must be set before `TutorialUI` is added below, whose `OnAttach`
    // reads both to choose the pointer's angle.
    Instance = ui;
    ui.IsUIScene = isUIScene;
    if (isUIScene)
        canvas.Add<IngameNotifiController>();

    SceneObject& safe = AddWidget<SafeArea>(canvas, "SafeArea", {}).Object();
    ui.Pages = AddRect(safe, "Pages").Object();
    ui.Bars = AddRect(safe, "Bars").Object();
    ui.Popups = AddRect(safe, "Popups").Object();
    ui.Announce = AddPage<PopupAnnounce>(*ui.Popups);
    AddWidget<TutorialUI>(canvas, "Tutorial", {});
    return ui;
}

// The order matters to `Find`, which returns the first page that fits. `CloseAllPage` works from
// this list too, so a new page handle has to be entered here.
std::vector<PageBase*> UIManager::ListPageBase() const {
    std::vector<PageBase*> pages;
    for (const Handle<PageBase>& page :
         {HomePage,     GamePage,        SelectLevelPage,    PopupPage,
          CoinShopPage, AchievementPage, MissionPage,        SettingPopup,
          SpinPage,     DailyRewardPage, StartPage,          Handle<PageBase>(Announce.Get()),
          TreasurePage, EquipmentPage,   BossBattlePage,     HalloweenPage,
          EndlessPage,  BlackMarketPage, StoragePage,        PackPopup,
          ProfilePage,  GiveAwayPopup,   DailyChallengePage, RatingPopup})
        if (page)
            pages.push_back(page.Get());
    return pages;
}

void UIManager::Wake() {
    // Whatever held the lock has ended with the last scene.
    IsLockClick = false;
    EventDispatcher::AddListener<GameEvent::OnStartGame>(this, &UIManager::OnStartGame);
    CloseAllPage();
}

Routine UIManager::StartUp() {
    UIManagerStatic::UpdateStackWhenBackUiScene();
    // Called through a copy, so that an action may assign `ActionLoadPage` anew without destroying
    // itself while it runs.
    if (const std::function<void()> action = *ActionLoadPage)
        action();
    if (!IsUIScene)
        co_return;

    // Cleared only once the greeting is over: menus that are left within its second greet the day when they return.
    if (*_isFirstTimeOpen) {
        if (GameData::Instance().DailyRewardInfor.CheckCurDay())
            co_await GreetNewDay();
        TolvikSDK::instance->TTeventRegister("Ardentia");
        _isFirstTimeOpen = false;
    }
    if (PageBase* top = UIManagerStatic::PeekCustome())
        top->ShowPageWhenOpenUIScene();
    else if (HomePage)
        HomePage->ShowPage();
    if (HomePage && HomePage->IsShown())
        CheckNoticeAllPage();
    PlayMenuMusic();
}

Routine UIManager::GreetNewDay() {
    HomePage->ShowPage();
    co_await Seconds(1);
    // Tested after the wait, so that a tutorial begun within that second keeps the screen. The
    // day's other work below is done either way.
    if (DailyRewardPage && !TutorialController::Instance().IsShowingTutorial())
        DailyRewardPage->ShowPage();
    OnNewDay->Raise();
    GameData::Instance().DailyChallengeSaver.SetDailyChallenge();
    GameData::Instance().PlayerInfo.SetAdsProperty();
}

void BackButtonController::Update() {
    if (!Input::KeyDown(Key::Back) || TutorialController::Instance().IsShowingTutorial() ||
        LoadingController::Instance().IsLoading() || !UIManager::Instance)
        return;
    if (PageBase* page = UIManager::Instance->BackKeyTarget())
        page->HideToBackToPrePage();
}

// A battle has no stack.
PageBase* UIManager::BackKeyTarget() const {
    if (IsUIScene)
        return UIManagerStatic::PeekCustome();
    // `PopupPage` is the target even while it is hidden, so a back press during play reaches its
    // `HideToBackToPrePage`.
    return Announce->IsShown() ? Announce.Get() : PopupPage.Get();
}

void UIManager::CloseAllPage() const {
    for (PageBase* page : ListPageBase())
        page->Object().SetActive(false);
}

void UIManager::CheckNoticeAllPage() const {
    const auto check = [](const Handle<PageBase>& page) {
        if (page)
            page->CheckNotice();
    };
    check(SpinPage);
    check(TreasurePage);
    // Comes straight from the data, so the badge does not depend on there being a daily reward
    // page. `Create` adds this controller in menu scenes only, so the method is not for battles.
    IngameNotifiController::Instance->SetActiveNotifi(NotifiKey::DailyReward,
                                                      GameData::Instance().DailyRewardInfor.CheckCurDay());
    check(MissionPage);
    check(AchievementPage);
}

void UIManager::ShowTopBar() const {
    if (TopBarController)
        TopBarController->Object().SetActive(true);
}

void UIManager::ShowShop(TypeReward currency) const {
    if (CoinShopPage && !CoinShopPage->IsShown())
        CoinShopPage->ShowPage();
    if (auto* shop = Find<ShopTabs>())
        shop->OpenTab(currency);
}

void UIManager::OnStartGame() const {
    CloseAllPage();
    if (GamePage)
        GamePage->ShowPage();
}

// The action captures nothing and looks `Instance` up when it runs, so it acts on the next scene's
// manager and not on this one.
void UIManager::OpenGameScene() {
    *ActionLoadPage = [] { Instance->OnStartGame(); };
}

void UIManager::ShowEquipmentPage() const {
    PlayMenuMusic();
    GamePlayState::Instance().IsTry = false;
    if (ShopClose == ::ShopClose::Main)
        ShowShopInMain();
    else if (ShopClose == ::ShopClose::Level)
        ShowEquipmentPageInSelect();
}

void UIManager::ShowShopInMain() const {
    // Tested before `CloseAllPage`, since closing first would leave no page on the screen where
    // there is no hangar.
    if (!EquipmentPage)
        return;
    CloseAllPage();
    ShowTopBar();
    EquipmentPage->ShowPage();
}

void UIManager::ShowEquipmentPageInSelect() const {
    ShowShopInMain();
}
