// Offers a revival for coins, gems or a video, and gives up when its countdown has run out.
#pragma once

#include "screens/battle/popups/popup_page.h"

class RevicePopup : public Widget {
public:
    explicit RevicePopup(PopupPage& host) : host(host) {}

    Handle<ButtonAnimation> _btnVideo, _btnCoin, _btnGem, _btnBack;
    /// Set by the host. `OnBackClick` also runs when the countdown has run out.
    Delegate<> OnVideoClick, OnCoinClick, OnGemClick, OnBackClick;

    void StartCountdown();
    void StopCountdown();
    void PauseCountdown() { isPause = true; }
    void ResumeCountdown() { isPause = false; }

private:
    void OnAttach() override;
    void OnEnable() override { StartCountdown(); }
    Routine Countdown();
    /// One of the ways to revive is held down.
    bool Choosing() const;

    Handle<PopupPage> host;
    Handle<Label> _txtCountdown;
    bool isPause = false;
};
