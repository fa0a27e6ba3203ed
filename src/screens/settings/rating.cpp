/*
 * Counts levels towards the next rating prompt and handles the player's answer. OnAwake restores
 * the counters, ShowRatingPopup advances them and opens the popup when one is due, and a confirmed
 * popup hands over to the publisher's SDK. Its answer arrives in OnRated, which marks the game as
 * rated and then pays or thanks. That mark ends the prompts and also keeps a second answer from
 * paying again.
 */
#include "screens/settings/rating.h"

#include "data/game_data.h"
#include "data/saved_record.h"
#include "engine/core/calendar.h"
#include "platform/publisher/tolvik_sdk.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

#include <charconv>

namespace {

constexpr const char *_ratedKey = "RatedMax", *LevelsKey = "rate_current_lv", *LeftKey = "rate_leave_count",
                     *DayKey = "rate_dayOfYear";
constexpr int RewardGems = 50;

/// 0 for a text that is no integer.
int Configured(const std::string& key) {
    const std::string text = TolvikSDK::instance->getJsonInfo(key);
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number: "3" gives 3 and "3a" gives 0. One too large for an int
    // leaves `value` at 0.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

} // namespace

void RatingController::OnAwake() {
    _isRatedMax = Saved::ReadInt(_ratedKey) == 1;
    if (_isRatedMax)
        return;
    levelRateInterval = Configured("rate_level_interval");
    currentLv = Saved::ReadInt(LevelsKey);
    // The allowance is refilled on another day; a restart on the same day goes on with what was
    // left. The level count is carried over either way.
    const bool newDay = Saved::ReadInt(DayKey) != Calendar::Now().DayOfYear();
    leaveRateCount = newDay ? Configured("everyday_rate_count") : Saved::ReadInt(LeftKey);
    Save();
}

void RatingController::Save() const {
    Saved::WriteInt(LevelsKey, currentLv);
    Saved::WriteInt(LeftKey, leaveRateCount);
    Saved::WriteInt(DayKey, Calendar::Now().DayOfYear());
}

void RatingController::ShowRatingPopup() {
    if (_isRatedMax || leaveRateCount <= 0)
        return;
    // With an interval of 3, the first two calls store 1 and 2, and the third resets the count and
    // uses up one prompt. An interval of 0 or 1 makes every call due while prompts are left.
    if (++currentLv < levelRateInterval)
        return Saved::WriteInt(LevelsKey, currentLv);
    currentLv = 0;
    --leaveRateCount;
    // Stored before the popup opens, so that quitting during the prompt does not give it back.
    Save();
    if (const int variant = Configured("rrr"); variant != 0)
        UIManager::Find<::RatingPopup>()->ShowRatingPage(variant);
}

void RatingController::SetRatedMax() {
    _isRatedMax = true;
    Saved::WriteInt(_ratedKey, 1);
}

void RatingPopup::Build() {
    SceneObject& panel = AddDialog(Object(), "评价游戏", {900, 680}).panel;
    for (int star = -2; star <= 2; ++star)
        AddPicture(panel, "Star", Place::At(Anchor::Top, {112, 112}, {star * 124, -150}), Theme::Icon("star"));
    const Place middle = Place::Centered({760, 150}, {0, -20});
    // Both texts take the same place, and ShowRatingPage picks the one that fits the variant.
    _titleTextObjs = {AddText(panel, "Plea", middle, "喜欢这款游戏吗？\n请告诉我们你的感受！"),
                      AddText(panel, "Offer", middle,
                              fmt::format("给我们一个好评吧！\n立即获得<color=#ff9cf0>{}钻石</color>", RewardGems))};
    _titleTextObjs[1]->Object().SetActive(false);
    _btnCancel = AddButton(panel, "Cancel", Place::At(Anchor::Bottom, {350, 124}, {-195, 70}), "下次再说");
    _btnConfirm =
        AddButton(panel, "Confirm", Place::At(Anchor::Bottom, {350, 124}, {195, 70}), "去评价", "button_gold");
    _btnConfirm->OnClick.Add(this, &RatingPopup::OnConfirmClick);
    _btnCancel->OnClick.Add(this, &RatingPopup::OnCancelClick);
    PopIn(panel);
}

void RatingPopup::ShowRatingPage(int r) {
    rrr = r;
    if (r == 1 || r == 2) {
        _titleTextObjs[0]->Object().SetActive(r == 1);
        _titleTextObjs[1]->Object().SetActive(r == 2);
        _btnConfirm->SetText(r == 1 ? "去评价" : "去好评");
        _btnCancel->SetText(r == 1 ? "下次再说" : "取消");
    }
    ShowPage();
}

void RatingPopup::OnConfirmClick() {
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    // The popup stays open here; OnRated closes it when the answer comes.
    TolvikSDK::instance->appraise({this, &RatingPopup::OnRated});
}

void RatingPopup::OnCancelClick() {
    HideToBackToPrePage();
}

// The answer may come more than once, and after the page was closed.
void RatingPopup::OnRated() {
    RatingController& rating = RatingController::Instance();
    if (rating.IsRatedMax())
        return;
    // Set before the reward is given, so that a repeated answer stops at the check above.
    rating.SetRatedMax();
    if (IsShown())
        HideToBackToPrePage();
    if (rrr == 2) {
        GameData::Instance().PlayerInfo.AddGem(RewardGems, ChangeCurrencyArea::Rating);
        EffectCurrency::Instance->IconFlow(_titleTextObjs[1]->Position(), RewardGems, TypeReward::Gem);
    } else if (rrr == 1) {
        UIManager::Instance->Announce->StartAnnounce({.Description = "感谢您的评价"}, true);
    }
}
