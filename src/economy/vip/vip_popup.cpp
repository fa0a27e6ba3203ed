/*
 * Lays out two panels under one root, the video offer and the daily claim, which share one
 * description bubble. The day's progress lives in two saved records, the day and the number of
 * videos, next to a countdown that outlasts a closed popup. A press on the watch button starts an
 * ad, and the ad's end raises the count, starts the wait and, at the third video, grants the
 * rewards and opens the claim. The day must be checked before the count is read, since a new day
 * sets it to zero and ends the status.
 */
#include "economy/vip/vip_popup.h"

#include "data/economy/packs/pack_data.h"
#include "data/game_data.h"
#include "data/saved_record.h"
#include "data/timers/count_down_controller.h"
#include "engine/core/calendar.h"
#include "framework/utilities/game_helper.h"
#include "platform/ads/ads_modify.h"
#include "ui/pages/ui_manager.h"

#include <cmath>

namespace {

constexpr Vec2 ItemSize{190, 210};
constexpr float ItemGap = 26;
constexpr int ItemsPerLine = 3;
constexpr int IconWidth = 80;
constexpr Vec2 BubbleSize{560, 150};
/// From the pressed view to the bubble, in world units: over the view, clear of the finger.
constexpr float BubbleRise = 1.5f;

const VipPack& Pack() {
    return PackData::Instance()->VipPack;
}

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

bool IsVip() {
    return Player().PlayerProfile().IsVip;
}

LocalCountDown& FreeVip() {
    return *CountDownController::Instance().CountDownFreeVip;
}

} // namespace

void VipPopup::Build() {
    SceneObject& root = Object();
    _buyPopup = AddRect(root, "BG", Place::Fill()).Object();
    const Dialog offer = AddDialog(*_buyPopup, "VIP特权", {940, 1080});
    AddPicture(offer.panel, "Badge", Place::At(Anchor::Top, {150, 150}, {0, -150}), Theme::Icon("vip"));
    AddText(offer.panel, "Hint", Place::At(Anchor::Top, {820, 60}, {0, -300}), "今日看完3段视频即可成为VIP，次日失效",
            Theme::Hint);
    itemParent = AddRect(offer.panel, "Rewards", Place::Fill({.top = 380, .bottom = 230})).Object();
    _btnWatch = AddButton(offer.panel, "Watch", Place::At(Anchor::Bottom, {480, 140}, {0, 60}), "0/3", "button_green",
                          Theme::Icon("video"));
    _btnClose = offer.AddClose();

    _dailyPopup = AddRect(root, "VipDailyReward", Place::Fill()).Object();
    const Dialog daily = AddDialog(*_dailyPopup, "VIP每日奖励", {900, 720});
    AddText(daily.panel, "Hint", Place::At(Anchor::Top, {780, 60}, {0, -160}), "尊贵的VIP，今日的奖励已送达",
            Theme::Hint);
    _rewardDailyParent = AddRect(daily.panel, "Rewards", Place::Fill({.top = 240, .bottom = 220})).Object();
    _btnClaimReward =
        AddButton(daily.panel, "btnClaim", Place::At(Anchor::Bottom, {400, 140}, {0, 60}), "领取", "button_gold");

    _inforPanel = AddSkin(root, "Infor", Place::Centered(BubbleSize), "plate").Object();
    _inforText = AddText(*_inforPanel, "Text", Place::Fill(Padding::All(20)), {}, Theme::Plain(34));
    _inforPanel->SetActive(false);

    _btnWatch->OnClick.Add(this, &VipPopup::OnWatchClicked);
    _btnClose->OnClick.Add(this, &VipPopup::OnCloseClick);
    _btnClaimReward->OnClick.Add(this, &VipPopup::OnClaimClick);
    // The offer's cells are made once, here, and need `itemParent` from above. The daily cells are
    // made anew on each showing.
    SetItemVipReward();
    root.SetActive(false);
}

void VipPopup::ShowBuyPopup() {
    Object().SetActive(true);
    _buyPopup->SetActive(true);
    _dailyPopup->SetActive(false);
    // On each opening, so that a day that has turned while the menus stayed open takes the status away.
    CheckFreeButton();
}

void VipPopup::ShowDailyReward() {
    // On this return the panels stay as they are, so a call that has nothing to claim neither
    // opens nor closes the popup.
    if (!IsVip() || GameData::Instance().VipController.HasClaimedToday())
        return;
    Object().SetActive(true);
    _buyPopup->SetActive(false);
    _dailyPopup->SetActive(true);
    // Each showing would otherwise add another set beside the last.
    for (SceneObject* child : _rewardDailyParent->Children())
        child->DestroyImmediate();
    // Gathered first because `NewItem` needs the final count to centre the row. The pointers lead
    // into the pack's own list.
    std::vector<const RewardVip*> rows;
    for (const RewardVip& row : Pack().RewardVips)
        if (row.PerDay)
            rows.push_back(&row);
    for (int i = 0; i < int(rows.size()); ++i)
        NewItem(*_rewardDailyParent, i, int(rows.size()), 0)
            .SetItem(Theme::Picture(rows[i]->Icon), fmt::format("{}", int(rows[i]->Number)), rows[i]->Description,
                     *this, IconWidth);
}

void VipPopup::OnWatchClicked() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    // Tests again what `CheckFreeButton` used for the button, whose look is only as fresh as the
    // last check.
    if (!FreeVip().Done() || Saved::ReadInt(FreeVideosKey) >= FREE_VIP_VIDEOS_COUNT)
        return;
    // Nothing is counted at the press; the count rises in `OnVideoWatched`.
    AdsModify::ShowRewardVideo(VideoPlacement::Vip, {this, &VipPopup::OnVideoWatched});
}

void VipPopup::OnVideoWatched() {
    // A video that ends after midnight counts for the new day, not on top of the last day's.
    CheckNewDay();
    // Started before `CheckFreeButton` reads it, so that after the first and second videos the
    // button shows the wait instead of opening again.
    FreeVip().StartCountDown(true);
    // With 2 saved, this writes 3, the test below no longer returns, and the rewards follow.
    const int count = Saved::ReadInt(FreeVideosKey) + 1;
    Saved::WriteInt(FreeVideosKey, count);
    CheckFreeButton();
    if (count < FREE_VIP_VIDEOS_COUNT)
        return;
    Grant(false);
    // Must come before `ShowDailyReward`, which returns at once for a player who is not a VIP.
    Player().SetVip(true);
    // The status comes with the day's claim.
    ShowDailyReward();
}

void VipPopup::Grant(bool perDayOnly) {
    for (const RewardVip& row : Pack().RewardVips) {
        // A row whose type converts to `None` is shown in the offer but pays nothing here.
        const AllRewardType type = GetAllRewardType::ConverToAllRewardType(row.RewardType);
        if (type != AllRewardType::None && (row.PerDay || !perDayOnly))
            Player().GetAllRewardType(type, row.ExtendId, int(row.Number), ChangeCurrencyArea::Vip);
    }
}

// Expects `ShowDailyReward` to have checked the status and the claim, as neither is tested here.
void VipPopup::OnClaimClick() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    Object().SetActive(false);
    _dailyPopup->SetActive(false);
    GameData::Instance().VipController.SetClaimDaily(true);
    Grant(true);
}

// The wait goes on while the popup is closed, and the countdown keeps its listeners.
void VipPopup::OnCloseClick() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    Object().SetActive(false);
}

// Does its work at the first call on a day and nothing at later ones. With day 41 saved and today
// 42, the count goes to 0 and the status ends.
void VipPopup::CheckNewDay() {
    const int today = Calendar::Now().DayOfYear();
    if (Saved::ReadInt(FreeDayKey) == today)
        return;
    // Without this record each call would wipe the videos and the status again, even just after
    // the third video.
    Saved::WriteInt(FreeDayKey, today);
    Saved::WriteInt(FreeVideosKey, 0);
    Player().SetVip(false);
}

void VipPopup::CheckFreeButton() {
    CheckNewDay();
    const int count = Saved::ReadInt(FreeVideosKey);
    LocalCountDown& timer = FreeVip();
    // With one video watched, the button is open as "1/3" once the wait is over, and grey with the
    // time left before that. With three it is grey and reads "3/3", whatever the timer says.
    const bool open = timer.Done() && count < FREE_VIP_VIDEOS_COUNT;
    _btnWatch->SetInteractable(open);
    _btnWatch->SetGrey(!open);
    if (count >= FREE_VIP_VIDEOS_COUNT || timer.Done()) {
        _btnWatch->SetText(fmt::format("{}/{}", count, FREE_VIP_VIDEOS_COUNT));
        // The day's last video starts a wait that nothing needs to show.
        timer.OnTick.Remove(this, &VipPopup::ShowWaitTime);
        timer.OnComplete.Remove(this, &VipPopup::OnWaitOver);
        return;
    }
    // Methods of this popup, so that each is heard once however often this runs.
    timer.OnTick.Add(this, &VipPopup::ShowWaitTime);
    timer.OnComplete.Add(this, &VipPopup::OnWaitOver);
    // Shown now, as the button would otherwise keep its old text until the next tick.
    ShowWaitTime();
}

// A wait may end on a later day with the popup closed: the status lapses only when the offer is next seen.
void VipPopup::OnWaitOver() {
    // Skipping this for a closed popup loses nothing, because `ShowBuyPopup` runs the same check
    // on opening.
    if (Object().ActiveSelf())
        CheckFreeButton();
}

void VipPopup::ShowWaitTime() {
    // A tick that comes when the wait is over leaves the text to `CheckFreeButton`, which puts the
    // count there.
    if (!FreeVip().Done())
        _btnWatch->SetText(FreeVip().GetTime());
}

// A `SafeOff` value is cut to a whole percentage and others are rounded: 12.7 reads "12%" or "13".
std::string VipPopup::ValueText(const RewardVip& row) {
    if (row.RewardType == AllRewardVipType::SafeOff)
        return fmt::format("{}%", int(row.Number));
    return fmt::format("{}", int(std::lround(row.Number)));
}

void VipPopup::SetItemVipReward() {
    const std::vector<RewardVip>& rows = Pack().RewardVips;
    for (int i = 0; i < int(rows.size()); ++i) {
        const int line = i / ItemsPerLine;
        // The last line holds what is left and is centred by that number: 7 rows give lines of 3,
        // 3 and 1. Each line lies 236 below the one before, a cell's 210 and the gap of 26.
        const int inLine = std::min(ItemsPerLine, int(rows.size()) - line * ItemsPerLine);
        CreateItem(rows[i], NewItem(*itemParent, i % ItemsPerLine, inLine, -float(line) * (ItemSize.y + ItemGap)));
    }
}

RewardItemVipUI& VipPopup::NewItem(SceneObject& parent, int index, int count, float y) {
    // Spreads `count` cells evenly about the middle, 216 apart: three stand at -216, 0 and 216,
    // two at -108 and 108. `index` counts within the line, not over the whole list.
    const float x = (float(index) - float(count - 1) / 2) * (ItemSize.x + ItemGap);
    auto& item = AddWidget<RewardItemVipUI>(parent, fmt::format("Reward{}", parent.Children().size()),
                                            Place::At(Anchor::Top, ItemSize, {x, y}));
    // Creates the icon and label that `SetItem` writes to, so it has to run before the item is
    // handed out.
    item.Build();
    return item;
}

void VipPopup::CreateItem(const RewardVip& vipItem, RewardItemVipUI& item) {
    item.SetItem(Theme::Picture(vipItem.Icon), ValueText(vipItem), vipItem.Description, *this, IconWidth);
}

// One bubble serves all items, so a new press moves it and replaces its text. When hiding, `item`
// and `infor` are not used.
void VipPopup::SetItemInfor(const SceneObject& item, const std::string& infor, bool isActive) {
    _inforPanel->SetActive(isActive);
    if (!isActive)
        return;
    _inforText->SetText(infor);
    _inforPanel->SetPosition(item.Position() + Vec2{0, BubbleRise});
}

void RewardItemVipUI::Build() {
    BlocksPointer = true;
    SceneObject& cell = Object();
    // The well covers the whole cell, so it lets the pointer through to the cell, which handles
    // the press.
    AddSkin(cell, "Well", Place::Fill(), "well").BlocksPointer = false;
    imgAvatar = AddPicture(cell, "Icon", Place::Centered({110, 110}, {0, 26}));
    txtValue = AddText(cell, "Value", Place::AlongBottom(56, 0, 14), {}, Theme::Headline(40));
    // Kept because `SetItem` overwrites the label's size; doubling the current size instead would
    // grow it with each call.
    fontSize = txtValue->Style.size;
}

void RewardItemVipUI::SetItem(const SpriteRef& avatar, const std::string& value, const std::string& text, VipPopup& vip,
                              int widthSize) {
    txtValue->Object().SetActive(!value.empty());
    // Without a value the icon moves to the middle; with one it sits 26 higher to leave room for
    // the text.
    imgAvatar->RectTrans().SetAnchoredPosition(value.empty() ? Vec2{0, 0} : Vec2{0, 26});
    // The infinity sign is drawn at twice the headline's size, 80 instead of 40, and any other
    // value returns to 40.
    txtValue->Style.size = value == "∞" ? fontSize * 2 : fontSize;
    imgAvatar->Sprite = avatar;
    GameHelper::SetSizeFollowWidth(*imgAvatar, float(widthSize));
    txtValue->SetText(value);
    description = text;
    vipPopup = vip;
}

void RewardItemVipUI::OnPointerDown(const PointerEvent& /*event*/) {
    if (!description.empty())
        vipPopup->SetItemInfor(Object(), description, true);
}

// Hides the bubble even if the press showed none, which does no harm for an item without a
// description.
void RewardItemVipUI::OnPointerUp(const PointerEvent& /*event*/) {
    vipPopup->SetItemInfor(Object(), "", false);
}
