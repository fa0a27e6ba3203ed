/*
 * Runs the Halloween event's main page: the weekend gate, the play button, the candies that pay
 * for a run, and the way to the exchange. Showing the page refreshes its counts, then decides
 * whether the event is open, then whether the free-candy video is. Two shared timers drive the
 * texts and call back when they end, so listeners are removed before they are added again. Candies
 * live in the Inventory, while small saved flags and a static one remember which gifts and hints
 * have been given.
 */
#include "modes/halloween/halloween_page.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/modes/halloween/halloween_data.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"
#include "economy/vip/price_shower.h"
#include "engine/animation/skeleton.h"
#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_tweens.h"
#include "modes/halloween/halloween_exchange_page.h"
#include "platform/ads/ads_modify.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/loading.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

constexpr float TwistDegreesPerSecond = 5;
constexpr float CountSeconds = 0.5f;
/// Where the pumpkin king floats, above the page's middle.
constexpr Vec2 BossAt{0, 250};
// The records and the time left stand on the play button, which stands on the bottom, so that a tall screen opens its
// room round the king rather than between a button and its caption.
constexpr float RecordsAbove = 630, TimeAbove = 525;
constexpr Color PumpkinOrange = Color::Hex(0xffa23a), Ghost = Color::Hex(0xd8c8ff);

SpriteRef Art(std::string_view name) {
    return Theme::Picture(fmt::format("interface/halloween/{}", name));
}

// Takes the time from its caller; the callers here pass the calendar's present moment.
bool IsWeekend(DateTime now) {
    const DayOfWeek day = now.DayOfWeek();
    return day == DayOfWeek::Saturday || day == DayOfWeek::Sunday;
}

Inventory& Bag() {
    return GameData::Instance().Inventory;
}

// The timer belongs to CountDownController, not to the page, so the wait between two free candies
// goes on when the page is gone.
LocalCountDown& FreeCandyTimer() {
    return *CountDownController::Instance().CountDownFreeCandy;
}

} // namespace

void HalloweenPage::Build() {
    // These members mirror saved values. Whoever changes one must write the saved value as well,
    // as OpenExchange and CheckFirstTimeGetCandy do.
    _showNotifi = Saved::ReadInt(ShowNotifiKey);
    _firstTimeGetCandy = Saved::ReadInt(FirstTimeGetCandyKey);
    _playTime = CountDownController::Instance().CountDownHalloween;

    SceneObject& page = Object();
    AddPicture(page, "Backdrop", Place::Fill(), Art("backdrop")).PreserveAspect = false;
    _btnBack = AddHeader(page, "万圣节");
    BuildBoss(page);
    BuildCandyBar(page);
    BuildRecords(page);
    BuildButtons(page);
    BuildBuyPopup(page);
    BuildInforPopup(page);
    BuildFreeCandyPopup(page);
    AddBtnEvent();
    FadeIn();

    // In a flag that outlives the page, which every return from a battle builds again.
    UIManager::OnNewDay->Add(this, [] { *isGetFreeCandy = true; });
    // A sibling of this page rather than a child. It is given its owner so that leaving it can
    // refresh the exchange badge here.
    _exchangePage = AddPage<HalloweenExchangePage>(*page.Parent(), "HalloweenExchangePage");
    _exchangePage->SetOwner(*this);
}

void HalloweenPage::BuildBoss(SceneObject& page) {
    SceneObject& set = AddRect(page, "BossSet", Place::Centered({900, 900}, BossAt)).Object();
    Image& moon = AddPicture(set, "Moon", Place::Centered({760, 760}), Art("moon"));
    moon.Tint = Color::Hex(0xffffff, 0.9f);
    _twist = AddPicture(set, "twist", Place::Centered({880, 880}), Art("twist")).Object();
    skeletonBoss = AddWorldSpace(set, "Boss", {0, -30}, 0.78f).Add<Skeleton>("Skeletons/Bosses/Boss12", "Idle");
    skeletonBoss->RealTime = true;
    for (const auto& [name, at, flip] :
         {std::tuple{"BatLeft", Vec2{-360, 330}, false}, {"BatRight", Vec2{390, 140}, true}}) {
        SceneObject& bat = AddPicture(set, name, Place::Centered({150, 90}, at), Art("bat")).Object();
        // A negative horizontal scale mirrors the one bat picture, so the pair face opposite ways.
        if (flip)
            bat.SetLocalScale({-1, 1});
        // Relative to where each bat was placed: 24 units up in 1.6 seconds and back again,
        // without end.
        Tween::LocalMoveY(bat, 24, 1.6f).Relative().Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
    }
}

void HalloweenPage::BuildCandyBar(SceneObject& page) {
    SceneObject& bar =
        AddSkin(page, "CandyBar", Place::At(Anchor::TopRight, {330, 100}, {-36, -TopBarHeight - 170}), "pill").Object();
    AddPicture(bar, "Icon", Place::At(Anchor::Left, {96, 96}, {-10, 0}), Art("candy"));
    _txtCandyNum = AddText(bar, "txtNum", Place::Fill({96, 0, 100, 0}), "0", Theme::Headline(50));
    _btnToBuyCandy = AddIconButton(bar, "btnPlus", Place::At(Anchor::Right, {96, 96}, {6, 0}), "plus");
}

void HalloweenPage::BuildRecords(SceneObject& page) {
    SceneObject& set = AddRect(page, "TxtSet", Place::At(Anchor::Bottom, {960, 120}, {0, RecordsAbove})).Object();
    // Each tuple carries the address of the member that keeps its label, so that one loop fills
    // both. The name is compared as a std::string because comparing two char pointers would
    // compare addresses, not text.
    for (const auto& [name, title, x, target] : {std::tuple{"titleBestRecord", "最高纪录", -240.f, &_txtBestWave},
                                                 {"titleLastPlay", "上次成绩", 240.f, &_txtLastPlay}}) {
        SceneObject& box = AddSkin(set, name, Place::Centered({440, 120}, {x, 0}), "well").Object();
        AddText(box, "Title", Place::AlongTop(44, 8), title, Theme::Plain(34, Ghost));
        *target = AddText(box, name == std::string("titleBestRecord") ? "txtBestRecord" : "txtLastPlay",
                          Place::AlongBottom(64, 8), "", Theme::Headline(52, PumpkinOrange));
    }
}

void HalloweenPage::BuildButtons(SceneObject& page) {
    SceneObject& infor =
        AddRect(page, "Infor", Place::At(Anchor::TopLeft, {200, 420}, {36, -TopBarHeight - 150})).Object();
    _btnExchange = AddIconButton(infor, "btnExchange", Place::At(Anchor::Top, {170, 170}), "gift", "兑换");
    _notifiExchange = AddDot(_btnExchange->Object(), "Notifi");
    _btnInfor = AddIconButton(infor, "btnInfor", Place::At(Anchor::Top, {170, 170}, {0, -240}), "info", "说明");

    // This label and the countdown below share one place. ShowWeekendOnly and ShowWeekendCountDown
    // each show one and hide the other, so they must be switched together.
    _txtWeekendOnly = AddText(page, "txtWeekendOnly", Place::At(Anchor::Bottom, {900, 70}, {0, TimeAbove}),
                              "仅在周六和周日开放", Theme::Headline(46, Ghost));
    _txtWeenkenCountDown = AddText(page, "txtCountDown", Place::At(Anchor::Bottom, {900, 70}, {0, TimeAbove}), "",
                                   Theme::Headline(46, Theme::Gold));

    // Behind the button, so that it glows round it.
    Image& glow = AddPicture(page, "PlayShine", Place::At(Anchor::Bottom, {800, 380}, {0, 225}), Art("shine"));
    glow.PreserveAspect = false;
    glow.Tint = PumpkinOrange;
    glow.Additive = true;
    _btnPlay = AddButton(page, "BtnPlay", Place::At(Anchor::Bottom, {560, 170}, {0, 330}), "出击", "button_gold");
    WidgetTween::Fade(glow, 0.3f, 0.9f).Loops(Forever, Loop::Yoyo);
    _shine = glow.Object();
    SceneObject& cost = AddRect(_btnPlay->Object(), "Cost", Place::At(Anchor::Right, {120, 80}, {-24, 0})).Object();
    AddPicture(cost, "Candy", Place::At(Anchor::Left, {70, 70}), Art("candy"));
    AddText(cost, "Number", Place::At(Anchor::Right, {56, 70}), "1", Theme::Headline(44));
    // The caption gives up 130 on the right, against 30 on the left, to leave room for the candy
    // and its number.
    _btnPlay->Object().FindChild("Text")->Get<RectTransform>().SetPlace(Place::Fill({30, 0, 130, 0}));

    _btnGetCandy = AddButton(page, "btnGetCandy", Place::At(Anchor::Bottom, {440, 130}, {0, 160}), "糖果x1",
                             "button_green", Theme::Icon("video"));
    // Kept so that CheckGetCandyButton can swap the caption for the time left. AddButton has to
    // name that child "Text", as it does for the play button above.
    _txtGetCandy = _btnGetCandy->Object().FindChild("Text")->Get<Label>();
}

// The common start of the three popups: a full-page holder with a shade and a panel, hidden until
// ShowPopup. The holder goes out through `popup`, which must be set before the dialog is built on
// it.
Dialog HalloweenPage::AddPopup(SceneObject& page, Handle<SceneObject>& popup, std::string name, std::string title,
                               Vec2 size) {
    popup = AddRect(page, std::move(name), Place::Fill()).Object();
    const Dialog dialog = AddDialog(*popup, std::move(title), size);
    dialog.shade.OnClick.Add(this, &HalloweenPage::TapToBackPopup);
    popup->SetActive(false);
    return dialog;
}

// Expects a holder made by AddPopup, whose panel is found by the name "Panel".
void HalloweenPage::ShowPopup(SceneObject& popup) {
    popup.SetActive(true);
    popup.SetAsLastSibling();
    SceneObject& panel = *popup.FindChild("Panel");
    // Ends an opening still under way when the popup is shown again at once, so that two tweens do
    // not pull at the same scale.
    Tween::KillAll(panel);
    panel.SetLocalScale(0.82f);
    Tween::Scale(panel, 1, 0.25f).Ease(Ease::OutBack);
}

void HalloweenPage::BuildBuyPopup(SceneObject& page) {
    const Dialog dialog = AddPopup(page, _buyCandy, "BuyPopup", "购买糖果", {820, 700});
    SceneObject& panel = dialog.panel;
    Image& rays = AddPicture(panel, "Rays", Place::Centered({420, 420}, {0, 60}), Theme::Skin("rays"));
    rays.Tint = Color::Hex(0xffa23a, 0.45f);
    rays.Additive = true;
    Tween::Spin(rays.Object(), -360, 30).Ease(Ease::Linear).Relative().Loops(Forever);
    AddPicture(panel, "Candy", Place::Centered({220, 220}, {0, 60}), Art("candy_pile"));
    AddText(panel, "Number", Place::Centered({400, 70}, {0, -90}), Format("糖果 x{0}", CandiesBought),
            Theme::Headline(56, Theme::Gold));
    // A first caption only; OpenBuyCandy writes the price that the player will really pay before
    // each showing.
    _btnBuyCandy = AddButton(panel, "btnBuy", Place::At(Anchor::Bottom, {440, 140}, {0, 50}),
                             std::to_string(CandyPrice), "button_gold", Theme::Icon("gem"));
    _btnExitBuy = dialog.AddClose();
    _btnExitBuy->Object().Name = "btnExit";
}

void HalloweenPage::BuildInforPopup(SceneObject& page) {
    const Dialog dialog = AddPopup(page, _inforPopup, "InforPopup", "活动说明", {900, 1040});
    SceneObject& panel = dialog.panel;
    const char* rules[] = {
        "万圣节活动只在每周六和周日开放。",
        "每次出击消耗一颗糖果。敌人一波接一波，越来越强，坚持得越久，南瓜越多。",
        "南瓜王被击败时会洒下一大堆南瓜，越往后越容易掉落稀有的南瓜。",
        "糖果可以用钻石购买，也可以看视频免费领取。每天首次登录还会送你糖果。",
        "在兑换页用南瓜换取金币、宝箱、碎片，还有活动限定的战机！",
    };
    // The index serves twice. It sets the row, so rule 0 starts at 140 and rule 4 at 140 + 640 =
    // 780, and it picks the pumpkin used as the bullet, so itemInfor needs at least as many
    // entries as there are rules.
    for (int i = 0; const char* rule : rules) {
        SceneObject& line =
            AddRect(panel, fmt::format("Rule{}", i), Place::AlongTop(150, 140 + i * 160.f, 50)).Object();
        AddPicture(line, "Bullet", Place::At(Anchor::Left, {64, 64}, {0, 20}),
                   Theme::Picture(HalloweenData::Instance()->itemInfor.at(i).Icon));
        Label& text = AddText(line, "Text", Place::Fill({86, 0, 0, 0}), rule, Theme::Plain(38, White, TextAlign::Left));
        text.Wrap = true;
        ++i;
    }
    _btnExitInfor = dialog.AddClose();
    _btnExitInfor->Object().Name = "btnExit";
}

// Gets no close button, and neither a tap on the shade nor the back action closes it: claiming is
// the way out.
void HalloweenPage::BuildFreeCandyPopup(SceneObject& page) {
    SceneObject& panel = AddPopup(page, _freeCandyPopup, "FreeCandyPopup", "免费糖果", {820, 720}).panel;
    Image& rays = AddPicture(panel, "Rays", Place::Centered({440, 440}, {0, 70}), Theme::Skin("rays"));
    rays.Tint = Color::Hex(0xc88cff, 0.45f);
    rays.Additive = true;
    Tween::Spin(rays.Object(), -360, 30).Ease(Ease::Linear).Relative().Loops(Forever);
    AddPicture(panel, "Candy", Place::Centered({230, 230}, {0, 70}), Art("candy_pile"));
    _txtFreeCandy =
        AddText(panel, "Number", Place::Centered({640, 70}, {0, -90}), "", Theme::Headline(42, Theme::Gold));
    _btnClaimFreeCandy =
        AddButton(panel, "btnClaim", Place::At(Anchor::Bottom, {400, 140}, {0, 50}), "领取", "button_gold");
}

// Bound once, as the page is made; each showing then checks the video button.
void HalloweenPage::AddBtnEvent() {
    OnTap(*_btnExchange, [this] { OpenExchange(); });
    OnTap(*_btnPlay, [this] { PlayHalloween(); });
    OnTap(*_btnToBuyCandy, [this] { OpenBuyCandy(); });
    // The rules open without a click, as a page that merely reads.
    _btnInfor->OnClick.Add(this, [this] {
        if (!UIManager::IsLockClick)
            OpenInfor();
    });
    OnTap(*_btnGetCandy, [this] { WatchGetCandy(); });
    _btnBuyCandy->OnClick.Add(this, [this] {
        if (!UIManager::IsLockClick)
            Buy6Candy();
    });
    _btnExitInfor->OnClick.Add(this, [this] { BackPopup(*_inforPopup); });
    _btnClaimFreeCandy->OnClick.Add(this, [this] {
        if (!UIManager::IsLockClick)
            ClaimFreeCandy();
    });
    _btnExitBuy->OnClick.Add(this, [this] { BackPopup(*_buyCandy); });
}

// CheckOpenHalloween comes before CheckGetCandyButton because it may clear _weekendOver, which the
// candy button reads.
void HalloweenPage::OnEnable() {
    GetCandyNum();
    SetTxtWave();
    CheckOpenHalloween();
    CheckGetCandyButton();
}

void HalloweenPage::Update() {
    Twist();
}

void HalloweenPage::ShowPage() {
    PageBase::ShowPage();
    // The badge depends on pumpkins and owned craft, both of which can change while the page is
    // out of view.
    CheckCanExchange();
    GamePlayState::Instance().ModePlay = ModePlay::Halloween;
}

// Back from a battle: the pumpkins that it brought may open an offer.
void HalloweenPage::ShowPageWhenOpenUIScene() {
    PageBase::ShowPageWhenOpenUIScene();
    CheckCanExchange();
    GamePlayState::Instance().ModePlay = ModePlay::Halloween;
}

void HalloweenPage::FinishAnim() {
    PageBase::FinishAnim();
    TutorialController::Instance().ShowTutorial(IsWeekend(Calendar::Now()) ? TutorialKey::UnlockSpookyWeekendCountDown
                                                                           : TutorialKey::UnlockSpookyWeekendOnly);
    // The first visit's candies come before the day's, which then wait for the next showing.
    CheckFirstTimeGetCandy();
    // Both gifts use the same popup, text and button, so opening the day's now would overwrite the
    // first visit's.
    if (!_freeCandyPopup->ActiveSelf())
        CheckGetFreeCandy();
}

void HalloweenPage::OpenFromShip() {
    ShowPage();
    // The exchange page is not opened here. It is asked to start at the ship, and it remembers
    // that until the player opens it.
    _exchangePage->MoveToShip();
    isFromShip = true;
}

// One step back at a time: an open popup is closed first, and the page is left only when none is
// open.
void HalloweenPage::HideToBackToPrePage() {
    if (UIManager::IsLockClick)
        return;
    if (_buyCandy->ActiveSelf())
        return BackPopup(*_buyCandy);
    if (_inforPopup->ActiveSelf())
        return BackPopup(*_inforPopup);
    // The candies count as given once offered: they are taken before the page is left.
    if (_freeCandyPopup->ActiveSelf())
        return;
    PageBase::HideToBackToPrePage();
    // The flag is used up on leaving, so a later ordinary visit does not wake the hangar. The
    // hangar is switched on only if it exists and is not already shown.
    if (std::exchange(isFromShip, false))
        if (const Handle<PageBase>& hangar = UIManager::Instance->EquipmentPage; hangar && !hangar->IsShown())
            hangar->Object().SetActive(true);
}

void HalloweenPage::GetCandyNum() {
    // A count still running from TweenCandyNum would otherwise go on and write over the number set
    // here.
    Tween::KillAll(*_txtCandyNum);
    _txtCandyNum->SetText(std::to_string(Bag().Candies));
}

// Call it after the bag has changed: the label counts to what the bag holds at this moment.
void HalloweenPage::TweenCandyNum() {
    Tween::KillAll(*_txtCandyNum);
    Tween::Scramble(*_txtCandyNum, std::to_string(Bag().Candies), CountSeconds,
                    [label = _txtCandyNum](const std::string& text) { label->SetText(text); });
    SceneObject& bar = *_txtCandyNum->Object().Parent();
    Tween::KillAll(bar);
    // A punch that was cut short can leave the bar at an odd size, and the next one would then
    // start from there.
    bar.SetLocalScale(1);
    Tween::Punch(bar, {0.12f, 0.12f}, 0.35f);
}

void HalloweenPage::SetTxtWave() {
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    _txtBestWave->SetText(Format("回合 {0}", player.halloweenBestWave()));
    _txtLastPlay->SetText(Format("回合 {0}", player.halloweenLastPlay()));
}

// Off the weekend it closes the event and detaches from the timer; on a weekend it opens the event
// and starts the countdown, unless that has been done already.
void HalloweenPage::CheckOpenHalloween() {
    if (!IsWeekend(Calendar::Now())) {
        if (_playTime) {
            _playTime->OnTick.RemoveAll(this);
            _playTime->OnComplete.RemoveAll(this);
        }
        ShowWeekendOnly();
        _txtWeenkenCountDown->SetText("Only for weekend");
        SetBtnPlay(false, true, false, false);
        return;
    }
    // Set by SetBtnPlay when the event was opened, so a repeated showing does not restart the
    // countdown or bind it again.
    if (_canPlay)
        return;
    _weekendOver = false;
    ShowWeekendCountDown();
    // Sets the length of the countdown, so it must come before StartCountDown.
    GetPlayTime();
    _playTime->OnTick.RemoveAll(this);
    _playTime->OnTick.Add(this, &HalloweenPage::WriteCountDown);
    _playTime->StartCountDown(true);
    // Fills the label at once, rather than leaving it empty until the first tick.
    WriteCountDown();
    // The timer outlasts the page's showings; without the removal, a second opening would leave
    // two listeners for one end.
    _playTime->OnComplete.RemoveAll(this);
    _playTime->OnComplete.Add(this, &HalloweenPage::EndWeekend);
    SetBtnPlay(true, false, true, true);
}

void HalloweenPage::WriteCountDown() {
    _txtWeenkenCountDown->SetText(Format("剩余时间 {0}", _playTime->GetTime()));
}

void HalloweenPage::EndWeekend() {
    // The timer ends as the last second begins, which still reads as Sunday.
    _weekendOver = true;
    ShowWeekendOnly();
    _playTime->OnTick.RemoveAll(this);
    _txtWeekendOnly->SetText("Only for weekend");
    SetBtnPlay(false, true, false, false);
    // Must follow the setting of _weekendOver, without which the candy button would still take the
    // moment for Sunday.
    CheckGetCandyButton();
}

void HalloweenPage::GetPlayTime() {
    const DateTime now = Calendar::Now();
    // With Sunday as 0 and Saturday as 6, Saturday gives (8 - 6) % 7 = 2 days and Sunday 8 % 7 =
    // 1. On Saturday at 18:00 that leaves 30 hours, or 108000 seconds, to Monday's midnight.
    const int daysToMonday = (8 - int(now.DayOfWeek())) % 7;
    const DateTime monday = now.Date().AddDays(daysToMonday);
    // The cast drops the fraction of a second, so the countdown may end just before midnight;
    // EndWeekend allows for that.
    _playTime->MaxTime = int((monday - now).TotalSeconds());
}

// ShowWeekendCountDown must undo whatever is set here, the boss's grey and tint included, or a
// reopened event would keep the closed look.
void HalloweenPage::ShowWeekendOnly() {
    _txtWeekendOnly->Object().SetActive(true);
    _txtWeenkenCountDown->Object().SetActive(false);
    skeletonBoss->Greyscale = 0.6f;
    skeletonBoss->SetPartTint("root", DataConfig::Instance().ColorLevelCantPlay);
}

void HalloweenPage::ShowWeekendCountDown() {
    _txtWeekendOnly->Object().SetActive(false);
    _txtWeenkenCountDown->Object().SetActive(true);
    skeletonBoss->Greyscale = 0;
    skeletonBoss->SetPartTint("root", White);
}

void HalloweenPage::SetBtnPlay(bool canPlay, bool isGrayScale, bool isShiny, bool canUseAni) {
    _btnPlay->SetGrey(false);
    _shine->SetActive(false);
    _btnPlay->canUseAni = canUseAni;
    // More than the button's look: PlayHalloween refuses while this is false, and
    // CheckOpenHalloween takes true to mean that the countdown is running.
    _canPlay = canPlay;
    _btnPlay->SetGrey(isGrayScale);
    _shine->SetActive(isShiny);
}

void HalloweenPage::PlayHalloween() {
    // The greyed button is still bound to this method, so the gate is tested here as well.
    if (!_canPlay)
        return;
    Inventory& bag = Bag();
    // Without a candy the tap leads to the shop popup instead, and nothing is spent.
    if (bag.Candies <= 0)
        return OpenBuyCandy();
    bag.UseCandy(1);
    // Saved before the battle scene loads, so that the candy spent is on record whatever happens
    // in the run.
    bag.SaveData();
    GamePlayState::Instance().ModePlay = ModePlay::Halloween;
    LoadingController::Instance().LoadGamingScene();
}

void HalloweenPage::OpenExchange() {
    _exchangePage->ShowPage();
    // Until the first visit the badge is lit whatever the player can afford; from now on
    // CheckCanExchange goes by the offers alone. The badge itself changes at its next check, such
    // as the return from the exchange page.
    _showNotifi = 1;
    Saved::WriteInt(ShowNotifiKey, 1);
}

void HalloweenPage::OpenBuyCandy() {
    // A VIP's discount comes off the payment, so it comes off the price shown.
    _btnBuyCandy->SetText(PriceShower::ShowPrice(CandyPrice, true));
    ShowPopup(*_buyCandy);
}

void HalloweenPage::OpenInfor() {
    ShowPopup(*_inforPopup);
}

void HalloweenPage::BackPopup(SceneObject& popup) {
    ClickSound();
    popup.SetActive(false);
}

// The free-candy popup shares this handler through its shade but is passed over on purpose of the
// order here: with neither of the other two open, the tap does nothing.
void HalloweenPage::TapToBackPopup() {
    if (_buyCandy->ActiveSelf())
        BackPopup(*_buyCandy);
    else if (_inforPopup->ActiveSelf())
        BackPopup(*_inforPopup);
}

void HalloweenPage::Buy6Candy() {
    GameData& data = GameData::Instance();
    // UseGem tests and pays in one call. On a refusal the popup stays open beneath the
    // announcement and no candy is added.
    if (!data.PlayerInfo.UseGem(CandyPrice, ChangeCurrencyArea::Halloween, true, "")) {
        UIManager::Instance->Announce->StartAnnounce("钻石不足 ", TypeReward::Gem, true);
        return;
    }
    data.Inventory.AddCandy(CandiesBought);
    TweenCandyNum();
    data.PlayerInfo.SaveData();
    data.Inventory.SaveData();
}

void HalloweenPage::WatchGetCandy() {
    // The candy is granted inside the callback, not when the button is tapped, so asking for the
    // video gives nothing by itself.
    AdsModify::ShowRewardVideo(VideoPlacement::HalloweenCandy, {this, [this] {
                                                                    GameData& data = GameData::Instance();
                                                                    data.Inventory.AddCandy(1);
                                                                    TweenCandyNum();
                                                                    data.PlayerInfo.SaveData();
                                                                    data.Inventory.SaveData();
                                                                    // Started before the button is checked, so that
                                                                    // CheckGetCandyButton finds the timer running and
                                                                    // shows the wait instead of offering another video.
                                                                    FreeCandyTimer().StartCountDown(true);
                                                                    CheckGetCandyButton();
                                                                }});
}

// Each call replaces the listeners of the one before, so that they never pile up on the shared timer.
void HalloweenPage::CheckGetCandyButton() {
    LocalCountDown& timer = FreeCandyTimer();
    timer.OnTick.RemoveAll(this);
    timer.OnComplete.RemoveAll(this);
    // The calendar alone is not enough: in the last second of Sunday it still says weekend
    // although EndWeekend has closed the event.
    const bool weekend = IsWeekend(Calendar::Now()) && !_weekendOver;
    const bool usable = weekend && timer.Done();
    _btnGetCandy->SetInteractable(usable);
    _btnGetCandy->SetGrey(!usable);
    if (usable) {
        _txtGetCandy->SetText("糖果x1");
    } else if (!weekend) {
        _txtGetCandy->SetText("仅限周末");
    } else {
        _txtGetCandy->SetText(timer.GetTime());
        timer.OnTick.Add(this, [this] { _txtGetCandy->SetText(FreeCandyTimer().GetTime()); });
        // When the wait ends this method runs again, drops both listeners and opens the button, or
        // shows the weekend text if the event has closed meanwhile.
        timer.OnComplete.Add(this, &HalloweenPage::CheckGetCandyButton);
    }
}

void HalloweenPage::CheckFirstTimeGetCandy() {
    if (_firstTimeGetCandy != 0)
        return;
    // Marked and saved as the popup opens, not at the claim, so this gift is offered a single
    // time.
    _firstTimeGetCandy = 1;
    Saved::WriteInt(FirstTimeGetCandyKey, 1);
    // Tells ClaimFreeCandy not to record the day, which would use up the daily gift along with
    // this one.
    _freeCandyIsDaily = false;
    _txtFreeCandy->SetText(Format("初次见面，送你{0}颗糖果！", FreeCandies));
    ShowPopup(*_freeCandyPopup);
}

void HalloweenPage::CheckGetFreeCandy() {
    // Reading the flag also clears it, so one new-day signal leads to one offer at most, even if
    // the day's candies turn out to be taken already.
    if (!std::exchange(*isGetFreeCandy, false))
        return;
    // Each start finds the calendar's reward waiting until it is claimed; the candies come once a day all the same.
    if (Saved::ReadText(FreeCandyDayKey) == Calendar::Today().ToShortDateString())
        return;
    _freeCandyIsDaily = true;
    _txtFreeCandy->SetText(Format("今日登录礼物：{0}颗糖果", FreeCandies));
    ShowPopup(*_freeCandyPopup);
}

void HalloweenPage::ClaimFreeCandy() {
    ClickSound();
    _freeCandyPopup->SetActive(false);
    Inventory& bag = Bag();
    bag.AddCandy(FreeCandies);
    bag.SaveData();
    // The day is written down only when the daily gift is claimed. The flag is reset with it,
    // ready for the next popup.
    if (std::exchange(_freeCandyIsDaily, false))
        Saved::WriteText(FreeCandyDayKey, Calendar::Today().ToShortDateString());
    TweenCandyNum();
    // The day's candies, when they waited behind the first visit's.
    if (*isGetFreeCandy)
        Tween::DelayedCall(this, 0.4f, [this] { CheckGetFreeCandy(); });
}

void HalloweenPage::CheckCanExchange() {
    const auto table = HalloweenData::Instance();
    for (const HalloweenRewardInfor& offer : table->rewardInfor) {
        // Lit for a first-time visitor, or as soon as one offer can be claimed; the loop stops
        // there, since a later offer out of reach would switch the badge off again.
        const bool show = _showNotifi == 0 || HalloweenReward::CanClaim(offer);
        _notifiExchange->SetActive(show);
        if (show)
            return;
    }
}

void HalloweenPage::Twist() {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: at 5 degrees a
    // second a full turn takes 72 seconds.
    _twist->SetLocalRotation(_twist->LocalRotation() - TwistDegreesPerSecond * Time::Delta());
}
