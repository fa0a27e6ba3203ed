// What a revival costs, and paying for it.
#include "data/game_data.h"
#include "platform/ads/ads_modify.h"
#include "player/aircraft/player_controller.h"
#include "screens/battle/popups/popup_page.h"
#include "screens/battle/popups/revice_popup.h"
#include "screens/battle/popups/video_offer.h"

namespace {

// Indexed by the revivals already used, so the second costs 4 gems. Raising MaximumNumberRevive
// without adding prices here would leave the new entries at zero.
constexpr std::array<int, PopupPage::MaximumNumberRevive> _goldRevives{500, 100}, _gemRevives{2, 4};

PlayerInfo& Player() {
    return GameData::Instance().PlayerInfo;
}

} // namespace

void PopupPage::SetupColor() {
    canWatchVideo = CanOfferVideo();
    const int gold = _goldRevives.at(_numberRevive), gems = _gemRevives.at(_numberRevive);
    _gameRevive->_btnCoin->SetText(std::to_string(gold));
    // Grey only shows that the price cannot be met; the click handlers decide by whether the
    // payment succeeds.
    _gameRevive->_btnCoin->SetGrey(!Player().CheckGold(gold));
    _gameRevive->_btnGem->SetText(std::to_string(gems));
    _gameRevive->_btnGem->SetGrey(!Player().CheckGem(gems));
    _gameRevive->_btnVideo->SetGrey(!canWatchVideo || _isWatchVideo);
}

void PopupPage::Revive() {
    PlayerController::Instance->RevivePlayer();
    HideToNextToNewPage();
    // Counted after the payment, which reads its price by the old count. Hiding the host has
    // already let time run again.
    ++_numberRevive;
}

void PopupPage::ButtonCoinReviveClick() {
    // A payment that fails leaves the popup and its countdown as they are.
    if (Player().UseGold(_goldRevives.at(_numberRevive), ChangeCurrencyArea::Revive, false))
        Revive();
}

void PopupPage::ButtonGemReviveClick() {
    if (Player().UseGem(_gemRevives.at(_numberRevive), ChangeCurrencyArea::Revive, false))
        Revive();
}

void PopupPage::ButtonVideoReviveClick() {
    if (_isWatchVideo || !canWatchVideo)
        return;
    const auto watched = [this] {
        _isWatchVideo = true;
        Revive();
    };
    // A video that was not finished uses nothing up. The buttons are worked out again, since the
    // offer may have changed meanwhile.
    const auto skipped = [this] {
        _gameRevive->ResumeCountdown();
        SetupColor();
    };
    // Otherwise the countdown could run out behind the video.
    _gameRevive->PauseCountdown();
    AdsModify::ShowRewardVideo(VideoPlacement::Revive, {this, watched}, {this, skipped});
}

void PopupPage::ButtonRevivePopupQuitClick() {
    // Stopped first, so that it cannot run out once the player has declined.
    _gameRevive->StopCountdown();
    ClickSound();
    PlayMenuMusic();
    GameData::Instance().CurrentAircraftData.FinishGame(false);
    ShowGameoverPopup();
}
