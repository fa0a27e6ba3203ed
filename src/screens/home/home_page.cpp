/*
 * Builds the home page and leads from it to the other pages, the popups and the battle. Build
 * leaves out a shortcut whose page UIManager doesn't hold, so code that touches such a button
 * later has to test its handle first. Most tap handlers ask Clicked before they act; full pages
 * then go through Open, which leaves this page, while others are just shown. Start sets the avatar
 * and the give-away's timer, ShowPage refreshes the notices each time, and FinishAnim asks for the
 * tutorial steps.
 */
#include "screens/home/home_page.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/quests/quest_data.h"
#include "data/timers/count_down_controller.h"
#include "economy/giveaway/give_away_popup.h"
#include "economy/packs/pack_popup.h"
#include "economy/spin/spin_btn.h"
#include "economy/vip/vip_popup.h"
#include "engine/runtime.h"
#include "engine/widgets/layout.h"
#include "screens/home/home_main_panel.h"
#include "ui/pages/loading.h"
#include "ui/pages/page_stack.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/widgets/effect_controller.h"

namespace {

constexpr const char* WatchAdsCaption = "好礼";
constexpr float ShortcutSpacing = 72;

// The inset is signed: 32 moves the left column inwards from its corner, -32 the right one.
SceneObject& AddColumn(SceneObject& page, std::string name, Vec2 corner, float inset) {
    const Place place = Place::At(corner, {128, 900}, {inset, -TopBarHeight - 36});
    return AddWidget<VerticalLayout>(page, std::move(name), place,
                                     LineOptions{.spacing = ShortcutSpacing, .alignment = Anchor::Top})
        .Object();
}

void StartTutorialBattle() {
    // FinishAnim reads this flag and asks for the AutoIngame step only while it is false.
    TutorialState::InTutorialLvl = true;
    GamePlayState::Instance().ItemUse = -1;
    LoadingController::Instance().LoadTutorial();
}

} // namespace

void HomePage::Build() {
    AllowShowBottomBar = true;
    AddPicture(Object(), "Logo", Place::At(Anchor::Top, {620, 186}, {0, -TopBarHeight - 60}),
               Theme::Picture("interface/logo/wordmark"));
    MainPanel = AddWidget<HomeMainPanel>(Object(), "MainPanel", Place::Centered({1000, 1000}, {0, 40}));
    // Without the equipment page the slots stay plain pictures, and their upgrade marks stay off
    // too, since the panel marks only a craft that has a button.
    if (UIManager::Instance->EquipmentPage) {
        _btaShipPage = MainPanel->AddButtonFor(EquipmentType::Ship);
        _btaDronePage = MainPanel->AddButtonFor(EquipmentType::Drone);
        _btaCardPage = MainPanel->AddButtonFor(EquipmentType::Card);
        _btaShipPage->OnClick.Add(this, &HomePage::OpenShipPage);
        _btaDronePage->OnClick.Add(this, &HomePage::OpenDronePage);
        _btaCardPage->OnClick.Add(this, &HomePage::OpenEquipmentPage);
    }

    const Place low = Place::At(Anchor::Bottom, {560, 170}, {0, BottomBarHeight + 110});
    _btaStartGame = AddButton(Object(), "StartGame", low, "出击", "button_gold");
    _btaStartGame->OnClick.Add(this, &HomePage::ButtonPlayClicked);
    // The backdrop for an open pack column. It has to exist before BuildShortcuts, which hands it
    // to the pack controller, and HideToBackToPrePage uses it without a test.
    _btaBlackPanel = AddTapArea(*UIManager::Instance->Popups, "BlackPanel");
    _btaBlackPanel->Object().Add<Image>(Color::Hex(0x02040f, 0.74f));
    _btaBlackPanel->canUseAni = false;
    _btaBlackPanel->Object().SetActive(false);
    BuildShortcuts();
    BuildExitPanel();
    FadeIn();
}

void HomePage::BuildShortcuts() {
    const UIManager& ui = *UIManager::Instance;
    SceneObject& left = AddColumn(Object(), "Left", Anchor::TopLeft, 32);
    _btaProfile = AddShortcut(left, ui.ProfilePage.Get(), "profile", "档案", {}, &HomePage::OpenProfilePage);
    _btaDaily = AddShortcut(left, ui.DailyRewardPage.Get(), "calendar", "签到", NotifiKey::DailyReward,
                            &HomePage::ButtonDailyRewardClicked);
    _btaSpin = AddShortcut(left, ui.SpinPage.Get(), "spin", "转盘", NotifiKey::Spin, &HomePage::ButtonSpinClicked);
    // Both children are looked up by name and dereferenced, so AddShortcut must have made the icon
    // and, through the Spin key, the badge before this.
    if (_btaSpin)
        _btaSpin->Object().Add<SpinBtn>(*_btaSpin->Object().FindChild("NotifiSpin"),
                                        *_btaSpin->Object().FindChild("Icon"));

    SceneObject& right = AddColumn(Object(), "Right", Anchor::TopRight, -32);
    _btaSetting = AddIconButton(right, "Settings", Place::Centered({128, 128}), "settings", "设置");
    _btaSetting->OnClick.Add(this, &HomePage::ButtonSettingClicked);
    _btaTreasure =
        AddShortcut(right, ui.TreasurePage.Get(), "chest", "宝箱", NotifiKey::Treasure, &HomePage::OpenTreasure);
    _btaWatchAds = AddShortcut(right, ui.GiveAwayPopup.Get(), "gift", WatchAdsCaption, {}, &HomePage::OnWatchAdsClick);
    if (_btaWatchAds) {
        // A glow behind the gift while a video waits.
        SceneObject& face = _btaWatchAds->Object();
        Image& glow = AddPicture(face, "Glow", Place::Centered({190, 190}), Theme::Picture("interface/spin/glow"));
        glow.Additive = true;
        // Added last, the glow would otherwise lie over the icon.
        glow.Object().SetSiblingIndex(0);
        auto& effects = face.Add<EffectController>();
        effects.effects.emplace_back(glow.Object());
        face.Add<GiveAwayBtn>(face.Get<Image>(), face.FindChild("Icon")->Get<Image>(), effects);
    }
    if (ui.PackPopup) {
        // The pack controller handles it.
        ButtonAnimation& packs = AddIconButton(right, "ToPackPopup", Place::Centered({128, 128}), "pack", "礼包");
        _btaUSAPack = packs;
        // The column opens just under its button, wherever that stands in the shortcuts.
        const float below = float(right.Children().size()) * (128 + ShortcutSpacing);
        // The count behind this offset includes the pack button itself. With four buttons in the
        // column it is 4 * 200 = 800: the fourth button ends at 728, and the packs begin one gap
        // of 72 further down.
        AddWidget<PackController>(Object(), "Packs",
                                  Place::At(Anchor::TopRight, {128, 700}, {-32, -TopBarHeight - 36 - below}), packs,
                                  *_btaBlackPanel, [this](SceneObject& column) { ShowPack(column); });
    }
    BuildVip(left);
}

// Among the popups, so that it covers the bars too.
void HomePage::BuildVip(SceneObject& column) {
    // The leading colons name the type, because the member VipPopup hides it. That member is the
    // popup's scene object, used to see whether it is open, while Vip is the widget whose methods
    // are called.
    auto& popup = AddWidget<::VipPopup>(*UIManager::Instance->Popups, "VipPopup", Place::Fill());
    popup.Build();
    Vip = popup;
    VipPopup = popup.Object();
    _btaVip = AddIconButton(column, "ToVip", Place::Centered({128, 128}), "vip", "VIP");
    _btaVip->OnClick.Add(this, &HomePage::OpenVipPopup);
}

// Returns null when the page is missing: the column then has one button less, and the caller's
// handle stays empty. The button takes its name from the page's object, and a badge is added only
// when a key is given.
ButtonAnimation* HomePage::AddShortcut(SceneObject& column, PageBase* page, const char* icon, const char* caption,
                                       std::optional<NotifiKey> badge, void (HomePage::*onClick)()) {
    if (!page)
        return nullptr;
    ButtonAnimation& button =
        AddIconButton(column, "To" + page->Object().Name, Place::Centered({128, 128}), icon, caption);
    button.OnClick.Add(this, onClick);
    if (badge)
        IngameNotifiController::Instance->AddBadge(button.Object(), *badge);
    return &button;
}

// Among the popups, so that it covers the bars too.
void HomePage::BuildExitPanel() {
    ExitPanel = AddRect(*UIManager::Instance->Popups, "ExitPanel").Object();
    ExitPanel->SetActive(false);
    SceneObject& panel = AddDialog(*ExitPanel, "退出游戏", {860, 520}).panel;
    AddText(panel, "Question", Place::Centered({720, 120}, {0, 40}), "确定要离开基地吗？", Theme::Plain(46));
    _btaExitGame = AddButton(panel, "Quit", Place::At(Anchor::Bottom, {330, 124}, {-185, 70}), "退出");
    _btaExitGame->OnClick.Add(this, &HomePage::ButtonExit);
    _btaDontExitGame =
        AddButton(panel, "Stay", Place::At(Anchor::Bottom, {330, 124}, {185, 70}), "留下", "button_gold");
    _btaDontExitGame->OnClick.Add(this, [this] { ExitGame(false); });
}

// The gate for a tap: while clicks are locked it returns false and stays silent, otherwise it
// plays the sound and lets the caller go on. Call it once for each tap, or the sound plays twice.
bool HomePage::Clicked() {
    if (UIManager::IsLockClick)
        return false;
    ClickSound();
    return true;
}

void HomePage::ButtonPlayClicked() {
    if (Clicked())
        Open(*UIManager::Instance->SelectLevelPage);
}

void HomePage::ButtonSettingClicked() {
    UIManager::Instance->SettingPopup->ShowPage();
}

void HomePage::ButtonDailyRewardClicked() {
    if (Clicked())
        UIManager::Instance->DailyRewardPage->ShowPage();
}

void HomePage::ButtonSpinClicked() {
    if (Clicked())
        Open(*UIManager::Instance->SpinPage);
}

void HomePage::OpenProfilePage() {
    if (Clicked())
        Open(*UIManager::Instance->ProfilePage);
}

void HomePage::OpenVipPopup() {
    if (Clicked())
        Vip->ShowBuyPopup();
}

void HomePage::OnWatchAdsClick() {
    if (Clicked())
        UIManager::Instance->GiveAwayPopup->ShowPage();
}

void HomePage::ButtonMissionClicked() {
    if (Clicked())
        UIManager::Instance->MissionPage->ShowPage();
}

void HomePage::ButtonAchivementClicked() {
    if (Clicked())
        UIManager::Instance->AchievementPage->ShowPage();
}

void HomePage::OpenTreasure() {
    if (Clicked())
        UIManager::Instance->TreasurePage->ShowPage();
}

void HomePage::ButtonShipClicked() {
    Clicked();
}

// True quits the game, false only closes the question.
void HomePage::ExitGame(bool state) {
    if (state)
        ButtonExit();
    else
        ExitPanel->SetActive(false);
}

void HomePage::ButtonExit() {
    Runtime::RequestQuit();
}

void HomePage::Start() {
    SetAvatar();
    CountDown(false);
}

void HomePage::ShowPage() {
    const UIManager& ui = *UIManager::Instance;
    ui.CheckNoticeAllPage();
    UIManagerStatic::ClearCustome();
    // Either quest page may be absent, so each handle is tested before its notice is refreshed.
    for (const Handle<PageBase>& quests : {ui.MissionPage, ui.AchievementPage})
        if (quests)
            quests->CheckNotice();
    PageBase::ShowPage();
    CheckBadBoxCountDone();
    if (Vip)
        Vip->ShowDailyReward();
}

// Each step back deals with one layer: an open VIP popup closes first, then the pack column. With
// neither open the exit question toggles, so a second step back takes it away again. While clicks
// are locked nothing happens.
void HomePage::HideToBackToPrePage() {
    if (UIManager::IsLockClick)
        return;
    if (VipPopup && VipPopup->ActiveSelf())
        VipPopup->SetActive(false);
    else if (_btaBlackPanel->Object().ActiveSelf())
        // The open pack column closes, as a tap beside it closes it.
        _btaBlackPanel->OnClick.Raise();
    else
        ExitPanel->SetActive(!ExitPanel->ActiveSelf());
}

// Asks for the tutorial steps once the page's animation has ended. ShowTutorial reports whether it
// showed a step, so asking is no promise that one appears. AutoIngame carries the start of the
// tutorial battle as its callback and is therefore left out while that level is under way.
void HomePage::FinishAnim() {
    PageBase::FinishAnim();
    TutorialController& tutorial = TutorialController::Instance();
    if (!TutorialState::InTutorialLvl)
        tutorial.ShowTutorial(TutorialKey::AutoIngame, StartTutorialBattle);
    tutorial.ShowTutorial(TutorialKey::ToHangar);
    tutorial.ShowTutorial(TutorialKey::ToLootBox);
}

void HomePage::Open(PageBase& page) {
    HideToNextToNewPage();
    page.ShowPage();
}

void HomePage::OpenHangar(EquipmentType tab) {
    if (!Clicked())
        return;
    // The tab is picked before the page opens, so that it comes up on the right one. Build wires
    // the slots only when the equipment page is there, which the dereference below relies on.
    UIManager::Find<HangarTabs>()->ButtonChangeTab(tab);
    Open(*UIManager::Instance->EquipmentPage);
}

void HomePage::SetAvatar() {
    // The avatar's number is used as a key into the avatar table through at(), so it must be one
    // the table holds.
    const int avatar = GameData::Instance().PlayerInfo.PlayerProfile().AvatarID;
    if (_btaProfile)
        _btaProfile->Object().FindChild("Icon")->Get<Image>().Sprite =
            Theme::Picture(AvatarData::Instance()->AvatarInfor.at(avatar).AvatarIcon);
}

void HomePage::ShowVipOffer() {
    if (Vip)
        Vip->ShowBuyPopup();
}

// Moves the column into the backdrop, so that it shows above the dimming instead of under it. The
// backdrop is switched on first, which also tells HideToBackToPrePage that a column is open.
void HomePage::ShowPack(SceneObject& pack) {
    _btaBlackPanel->Object().SetActive(true);
    pack.SetParent(&_btaBlackPanel->Object());
}

void HomePage::CountDown(bool fromStart) {
    LocalCountDown& timer = *CountDownController::Instance().CountDownHomeRandomReward;
    timer.StartCountDown(fromStart);
    // These handlers are added after the timer was started, so they miss anything raised by the
    // start itself. The direct call at the end brings the button in line with the timer's present
    // state.
    timer.OnTick.Add(this, &HomePage::ShowWatchAds);
    timer.OnComplete.Add(this, &HomePage::ShowWatchAds);
    // The give-away restarts the wait when its reward is claimed.
    timer.OnStateChanged.Add(this, &HomePage::ShowWatchAds);
    ShowWatchAds();
}

// Shows the timer's state on the gift button. When it is done the button can be tapped, has its
// colours and reads its caption; until then it is locked, grey and shows the time left.
void HomePage::ShowWatchAds() {
    if (!_btaWatchAds)
        return;
    const LocalCountDown& timer = *CountDownController::Instance().CountDownHomeRandomReward;
    SetBtnWatchAds(timer.Done(), timer.Done() ? 0 : 1);
    _btaWatchAds->SetText(timer.Done() ? WatchAdsCaption : timer.GetTime());
}

// Expects the gift button to exist, which ShowWatchAds has checked. The button itself knows only
// grey or not, so 0.5 counts as grey there, while GiveAwayBtn gets the exact value.
void HomePage::SetBtnWatchAds(bool interactable, float grayScale) {
    _btaWatchAds->SetInteractable(interactable);
    _btaWatchAds->SetGrey(grayScale > 0);
    if (auto* look = _btaWatchAds->Object().Find<GiveAwayBtn>())
        look->SetBtnWatchAds(interactable, grayScale);
}

// Only ever switches the badge on; a box that is still counting leaves it as it was.
void HomePage::CheckBadBoxCountDone() {
    if (CountDownController::Instance().CountDownBox->Done())
        IngameNotifiController::Instance->SetActiveNotifi(NotifiKey::Treasure, true);
}
