// The bar under the black market's slots: the time to its next new stock, and a button that brings new stock at once
// for a video, after its own wait. Each handler on the two countdowns is the bar's own method, so that showing the bar
// again adds none twice, and all end with the bar.
#pragma once

#include "engine/widgets/widget.h"
#include "ui/parts.h"

class BlackMarketPage;
class LocalCountDown;

class BlackMarketResetPanel : public Widget {
public:
    explicit BlackMarketResetPanel(BlackMarketPage& page) : page(page) {}

    /// Whenever the bar is shown. A countdown that ran out meanwhile resets the market here.
    void Refresh() {
        SetResetTime();
        SetWatchBtn();
    }
    void SetResetTime();
    void SetWatchBtn();
    void SetWatchBtn(bool isInteractable, bool isActive, float effect);
    /// The watch button's one handler.
    void OnWatchClicked();
    /// New offers in every slot, and the page shows them.
    void ResetMarket();

private:
    void OnAttach() override;
    void Init();
    void ShowResetTime();
    void OnResetTimeOver();
    void ShowAdsResetTime();
    void OnAdsResetOver();
    void OnResetVideoWatched();

    static LocalCountDown& ResetTimer();
    static LocalCountDown& VideoTimer();

    BlackMarketPage& page;
    Handle<Label> _txtResetTime, _txtAdsResetTime, _txtAds;
    Handle<ButtonAnimation> _btnWatch;
};
