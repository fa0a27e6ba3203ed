/*
 * Shows messages one at a time in a single popup and queues those that may wait while one is open.
 * A message enters through `PopupAnnounce::StartAnnounce`, which either stores it in
 * `CacheAnnounce` or has the panel lay it out and then shows the page. Closing asks `ShowNext`
 * first: it brings up the oldest waiting message, and the popup closes when there is none.
 * `GetRewardAnnounce` builds the panel's parts once, then for a message hides them and turns on
 * the ones it needs. Notices about ads, saving, unlocked rewards and damaged data come in as
 * messages that wait.
 */
#include "ui/messages/popup_announce.h"

#include "data/data_signals.h"
#include "data/modes/ladder/boss_battle_records.h"
#include "data/saved_record.h"
#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/widgets/layout.h"
#include "framework/config/settings.h"
#include "framework/utilities/game_helper.h"
#include "platform/ads/ads_modify.h"
#include "ui/pages/ui_manager.h"

#include <filesystem>

namespace {

// An empty text hides its whole object, so the column closes up instead of keeping a gap for it.
void ShowText(Label& label, const std::string& text) {
    label.SetText(text);
    label.Object().SetActive(!text.empty());
}

/// What the player has been told of in this run, so that a return to the menus tells it only once.
struct SaveTroublesTold {
    bool setAside = false, settings = false;
    std::size_t records = 0;
};
PerRun<SaveTroublesTold> told;

constexpr const char* SavingFails =
    "无法保存进度：存储空间已满，\n或存档无法写入。游戏会自动重试，\n在此之前请不要关闭游戏。";
constexpr const char* SavingWorks = "进度已重新保存，\n没有丢失任何数据。";

} // namespace

// A column that is as tall as the parts that are shown.
void GetRewardAnnounce::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "提示", {900, 0});
    panel = dialog.panel;
    // The title and the close button opt out of the column and keep their own places; the layout
    // would otherwise stack them among the message's parts.
    dialog.title.Object().Parent()->Add<IgnoreLayout>();
    panel->Add<VerticalLayout>(LineOptions{.spacing = 36, .padding = {60, 140, 60, 70}});
    panel->Add<ContentFitter>();

    MainAnnounce = AddText(*panel, "Main", Place::Centered({780, 80}), "", Theme::Headline(60, Theme::Gold));
    TextInformation = AddWidget<Label>(*panel, "Description", Place::Centered({780, 0}), "", Theme::Plain(44));
    TextInformation->Object().Add<ContentFitter>();

    BoundImage = AddSkin(*panel, "Bound", Place::Centered({260, 260}), "well").Object();
    MainObject = AddPicture(*BoundImage, "Picture", Place::Centered({180, 180}));
    infor = AddText(*BoundImage, "Infor", Place::AlongBottom(50, 10), "", Theme::Caption);
    ForeignImg = AddPicture(*BoundImage, "Foreign", Place::At(Anchor::TopLeft, {96, 96}, {-20, 20}));
    Number = AddText(*panel, "Number", Place::Centered({600, 76}), "", Theme::Headline(60));

    BackButton = AddButton(*panel, "Confirm", Place::Centered({400, 124}), "确定", "button_gold");
    ShopButton = AddButton(*panel, "Shop", Place::Centered({460, 124}), "前往商店", "button_gold", Theme::Icon("shop"));
    ExitButton = dialog.AddClose();
    ExitButton->Object().Add<IgnoreLayout>();
}

// The starting point of both layouts. Hiding `BoundImage` takes the picture, its caption and the
// corner picture with it, since they are its children.
void GetRewardAnnounce::RemoveAll() {
    for (const Component* part :
         std::initializer_list<const Component*>{BackButton.Get(), ExitButton.Get(), ShopButton.Get(),
                                                 MainAnnounce.Get(), TextInformation.Get(), Number.Get()})
        part->Object().SetActive(false);
    BoundImage->SetActive(false);
}

void GetRewardAnnounce::ShowPicture(const SpriteRef& picture, const std::string& text) {
    MainObject->Sprite = picture;
    BoundImage->SetActive(bool(picture));
    infor->SetText(text);
    // With a caption the picture is 140 wide instead of 180, which leaves room for the line of 50
    // at the bottom of the 260 well.
    GameHelper::SetSizeFollowWidth(*MainObject, text.empty() ? 180 : 140);
}

void GetRewardAnnounce::StartAnnounce(const AnnounceData& message) {
    RemoveAll();
    ShowPicture(message.Sprite, message.Infor);
    ShowText(*TextInformation, message.Description);
    ShowText(*MainAnnounce, message.Main);
    ShowText(*Number, message.Number != 0 ? fmt::format("x{}", message.Number) : "");
    ForeignImg->Sprite = message.ForeignImg;
    ForeignImg->Object().SetActive(bool(message.ForeignImg));
    BackButton->Object().SetActive(true);
    if (!message.BackBtnDes.empty())
        BackButton->SetText(message.BackBtnDes);
}

void GetRewardAnnounce::NotEnoughCurrency(const std::string& description, TypeReward typeLose) {
    RemoveAll();
    // The text is the same for every currency, so the picture tells which.
    ShowPicture(DataConfig::Instance().CurrencySprite(typeLose), "");
    // `RemoveAll` leaves this object's own flag alone, so a corner picture from an earlier reward
    // would come back together with the frame.
    ForeignImg->Object().SetActive(false);
    ShowText(*TextInformation, description.empty() ? "" : "资金不足");
    ExitButton->Object().SetActive(true);
    ShopButton->Object().SetActive(bool(UIManager::Instance->CoinShopPage));
}

// The panel comes first because its `OnAttach` makes the three buttons that are wired next.
void PopupAnnounce::Build() {
    RewardAnnounce = AddWidget<GetRewardAnnounce>(Object(), "RewardAnnounce", {});
    RewardAnnounce->BackButton->OnClick.Add(this, &PopupAnnounce::OnBackBtnClick);
    RewardAnnounce->ExitButton->OnClick.Add(this, &PopupAnnounce::HideToBackToPrePage);
    RewardAnnounce->ShopButton->OnClick.Add(this, &PopupAnnounce::GoToShop);
    PopIn(RewardAnnounce->Panel());

    AdsModify::OnNotice->Add(this, [this](std::string text) { StartAnnounce({.Description = std::move(text)}, true); });
    Preferences::OnSavingFails->Add(
        this, [this](bool fails) { StartAnnounce({.Description = fails ? SavingFails : SavingWorks}, true); });
    // After the page that the scene opens with, which would otherwise cover the message.
    Tween::DelayedCall(this, 0.5f, [this] { TellOfDamage(); });
    DataSignals::OnUnlockReward->Add(this, [this](const UnlockReward& reward) {
        StartAnnounce({.Description = reward.Text,
                       .Sprite = Theme::Picture(reward.Icon),
                       .Number = reward.Number,
                       .ForeignImg = Theme::Picture(reward.PartIcon)},
                      true);
    });
}

// Each trouble is marked as told and then sent as a message that waits. With two troubles and no
// message open, the first shows at once and the second when that is closed.
void PopupAnnounce::TellOfDamage() {
    if (const std::optional<std::string> aside = Preferences::SetAsideAtOpen(); aside && !told->setAside) {
        told->setAside = true;
        StartAnnounce({.Description = Format("存档文件已损坏，无法读取。\n原文件已另存为 {0}，\n游戏从新的存档开始。",
                                             std::filesystem::path(*aside).filename().string())},
                      true);
    }
    // Compares counts where the other two use a flag: after telling of 2 damaged records it stays
    // silent at 2 and speaks again at 3.
    if (const std::size_t damaged = Saved::DamagedThisRun().size(); damaged > told->records) {
        told->records = damaged;
        StartAnnounce({.Description = "部分存档数据已损坏，\n已恢复为初始状态。\n损坏的数据另有备份。"}, true);
    }
    if (Settings::Ignored() && !told->settings) {
        told->settings = true;
        StartAnnounce({.Description = "设置文件 settings.json 有误，\n已被忽略，本次使用默认设置。"}, true);
    }
}

void PopupAnnounce::StartAnnounce(AnnounceData message, bool isWait) {
    // Asks for the hierarchy, not the panel's own flag: closing the popup deactivates the page but
    // leaves that flag on, and later messages would then wait behind a panel that nobody sees.
    if (isWait && RewardAnnounce->Object().ActiveInHierarchy()) {
        message.Infor = message.BackBtnDes = "";
        return CacheAnnounce.push_back(std::move(message));
    }
    if (message.TypeLose)
        RewardAnnounce->NotEnoughCurrency(message.Description, missing = *message.TypeLose);
    else
        RewardAnnounce->StartAnnounce(message);
    RewardAnnounce->Object().SetActive(true);
    ShowPage();
}

void PopupAnnounce::StartAnnounce(std::string description, TypeReward typeLose, bool isWait) {
    StartAnnounce({.Description = std::move(description), .TypeLose = typeLose}, isWait);
}

bool PopupAnnounce::ShowNext() {
    if (CacheAnnounce.empty())
        return false;
    // Passing false keeps the message from queueing again behind the panel that is still open. It
    // goes in by value, so removing the entry afterwards does not touch it.
    StartAnnounce(CacheAnnounce.front(), false);
    CacheAnnounce.pop_front();
    return true;
}

void PopupAnnounce::HideToNextToNewPage() {
    if (!ShowNext())
        HidePage();
}

void PopupAnnounce::HideToBackToPrePage() {
    if (!ShowNext())
        PageBase::HideToBackToPrePage();
}

void PopupAnnounce::OnBackBtnClick() {
    if (const Handle<PageBase>& calendar = UIManager::Instance->DailyRewardPage; calendar && calendar->IsShown())
        calendar->HidePageNonAction();
    HideToBackToPrePage();
}

void PopupAnnounce::GoToShop() {
    // Copied first, because closing may bring up a waiting shortage, and that overwrites
    // `missing`.
    const TypeReward currency = missing;
    HideToBackToPrePage();
    UIManager::Instance->ShowShop(currency);
}

void PopupAnnounce::ShowRewardBossBattlePopUp() {
    // Takes the message panel away, so that the gift has the popup to itself. The gift is closed
    // through `HideToBackToPrePage`, so messages that still wait come up after it.
    RemoveAll();
    const GiftWonModeInfo gift = GiftWonModeInfo::Load();
    if (!gift.isWon)
        return Object().SetActive(false);
    ShowPage();
    ShowBossBattleAnnounce(gift, {this, &PopupAnnounce::HideToBackToPrePage});
}
