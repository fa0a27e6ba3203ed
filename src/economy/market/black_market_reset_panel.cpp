/*
 * Runs two separate countdowns, one to the next regular stock and one to the next video that may
 * bring stock early. Refresh reads both on each showing and hooks their ticks and ends to the
 * labels and the watch button. Whichever way new stock comes, it passes through ResetMarket, which
 * renews the saved offers and then has the page draw them.
 */
#include "economy/market/black_market_reset_panel.h"

#include "data/game_data.h"
#include "data/timers/count_down_controller.h"
#include "economy/market/black_market_page.h"
#include "engine/widgets/layout.h"
#include "platform/ads/ads_modify.h"
#include "ui/pages/ui_manager.h"

namespace {

/// The watch button's caption while it can be pressed.
constexpr Color CaptionBrown{0.44313726f, 0.14117648f, 0.03137255f, 1};
constexpr Color CaptionGrey = Color::Hex(0x5a5f6e);

} // namespace

LocalCountDown& BlackMarketResetPanel::ResetTimer() {
    return *CountDownController::Instance().CountDownResetMarket;
}

LocalCountDown& BlackMarketResetPanel::VideoTimer() {
    return *CountDownController::Instance().CountDownResetMarketByAds;
}

void BlackMarketResetPanel::OnAttach() {
    Widget::OnAttach();
    Init();
}

void BlackMarketResetPanel::Init() {
    SceneObject& bar = Object();
    bar.Add<Image>(Theme::Skin("plate")).BlocksPointer = true;
    AddPicture(bar, "Clock", Place::At(Anchor::Left, {104, 104}, {36, 4}), Theme::Picture("interface/market/clock"));
    _txtResetTime =
        AddText(bar, "txtReset", Place::Fill({158, 36, 420, 100}), "", Theme::Headline(42, White, TextAlign::Left));
    AddText(bar, "Hint", Place::Fill({158, 112, 420, 34}), "到时自动换上新货",
            Theme::Plain(32, Theme::Mist, TextAlign::Left));

    _btnWatch = AddButton(bar, "btnWatch", Place::At(Anchor::Right, {370, 112}, {-30, 22}), "立即刷新", "button_gold",
                          Theme::Icon("video"));
    SceneObject& button = _btnWatch->Object();
    // Looked up by the name the button gave it, so the renaming has to come after.
    SceneObject& caption = *button.FindChild("Text");
    caption.Name = "txtAds";
    _txtAds = caption.Get<Label>();
    // Dark on the gold face, with no rim to thicken it.
    _txtAds->Style.outlineWidth = 0;
    _txtAdsResetTime = AddText(button, "txtAdsReset", Place::At(Anchor::Bottom, {370, 44}, {0, -54}), "",
                               Theme::Plain(32, Theme::Ice));
    // Keeps the wait label out of the button's own layout, so that it stays under the face instead
    // of lining up with the icon and caption.
    _txtAdsResetTime->Object().Add<IgnoreLayout>();
    _btnWatch->OnClick.Add(this, &BlackMarketResetPanel::OnWatchClicked);
}

void BlackMarketResetPanel::SetResetTime() {
    LocalCountDown& timer = ResetTimer();
    // Catches a countdown that ended while this bar was not listening. The new wait starts before
    // the market is reset, so the next check of Done does not find the same ended wait again.
    if (timer.Done()) {
        timer.StartCountDown(true);
        ResetMarket();
    } else {
        timer.StartCountDown(false);
    }
    timer.OnTick.Add(this, &BlackMarketResetPanel::ShowResetTime);
    timer.OnComplete.Add(this, &BlackMarketResetPanel::OnResetTimeOver);
    ShowResetTime();
}

void BlackMarketResetPanel::ShowResetTime() {
    _txtResetTime->SetText(fmt::format("重置时间: {}", ResetTimer().GetTime()));
}

void BlackMarketResetPanel::OnResetTimeOver() {
    // The handlers added in SetResetTime stay on the timer, so starting it again is enough to keep
    // the label going.
    ResetTimer().StartCountDown(true);
    ResetMarket();
    ShowResetTime();
}

void BlackMarketResetPanel::ResetMarket() {
    // The order matters: the record gets its new offers, UpdateSlot draws them, and Restock then
    // grows the new icons in. With Restock first, the old goods would be the ones to start
    // growing.
    GameData::Instance().BlackMarketSlotData.ResetMarket();
    page.UpdateSlot();
    page.Restock();
}

void BlackMarketResetPanel::SetWatchBtn() {
    LocalCountDown& timer = VideoTimer();
    // Heard even while the button is available, so that the wait after a video ends by itself.
    timer.OnTick.Add(this, &BlackMarketResetPanel::ShowAdsResetTime);
    timer.OnComplete.Add(this, &BlackMarketResetPanel::OnAdsResetOver);
    if (timer.Done()) {
        SetWatchBtn(true, false, 0);
        return;
    }
    ShowAdsResetTime();
    SetWatchBtn(false, true, 1);
}

void BlackMarketResetPanel::ShowAdsResetTime() {
    _txtAdsResetTime->SetText(VideoTimer().GetTime());
}

void BlackMarketResetPanel::OnAdsResetOver() {
    SetWatchBtn(true, false, 0);
}

// Callers use two states: (true, false, 0) for a button ready to press, and (false, true, 1) for a
// grey one with its wait shown beneath. An effect above 0.5 counts as grey.
void BlackMarketResetPanel::SetWatchBtn(bool isInteractable, bool isActive, float effect) {
    _btnWatch->SetInteractable(isInteractable);
    _txtAds->Tint = isInteractable ? CaptionBrown : CaptionGrey;
    _txtAdsResetTime->Object().SetActive(isActive);
    _btnWatch->SetGrey(effect > 0.5f);
}

void BlackMarketResetPanel::OnWatchClicked() {
    // The wait is tested here too, so a press does not depend on the button's look being up to
    // date.
    if (UIManager::IsLockClick || !VideoTimer().Done())
        return;
    ClickSound();
    AdsModify::ShowRewardVideo(VideoPlacement::BlackMarketReset, {this, &BlackMarketResetPanel::OnResetVideoWatched});
}

void BlackMarketResetPanel::OnResetVideoWatched() {
    LocalCountDown& timer = VideoTimer();
    // The wait starts once the video has been watched, not at the press, so a video that does not
    // get this far costs the player no wait. The regular countdown is left running: this handler
    // does not touch ResetTimer.
    timer.StartCountDown(true);
    timer.OnTick.Add(this, &BlackMarketResetPanel::ShowAdsResetTime);
    timer.OnComplete.Add(this, &BlackMarketResetPanel::OnAdsResetOver);
    ShowAdsResetTime();
    SetWatchBtn(false, true, 1);
    ResetMarket();
}
