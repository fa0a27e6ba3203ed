// The result of a battle. A win shows its coins and offers to double them; a loss shows how far the player came.
#pragma once

#include "screens/battle/popups/popup_page.h"

class PopupEndgame : public Widget {
public:
    PopupEndgame(PopupPage& host, bool isWin) : host(host), _isWin(isWin) {}

    /// Doubling videos watched towards the next award of gems.
    static int AdProgress();
    void ButtonVideoDoubleCoin();

private:
    void OnAttach() override;
    void OnEnable() override;
    void BuildRewards(SceneObject& panel);
    void BuildProgress(SceneObject& panel);

    void Track() const;
    void ShowResult();
    void SetProcess();
    void SetAdProgress(int value);
    void ShowBlocks(int count) const;
    void DoubleCoins();
    void EndOffer();

    Handle<PopupPage> host;
    const bool _isWin;
    Handle<Label> Mode, Level, NumberScore, HighestScore;
    // Of a win.
    Handle<Label> Coin, CoinUp, gemAward;
    Handle<ButtonAnimation> BtnVideo, BtnNext, BtnUpgradeShip, BtnReplay, BtnLevelPage;
    Handle<SceneObject> EfxDoubleCoin, adProgressTrs;
    bool wasSeenVideo = false;
    // Of a loss.
    Handle<Image> imgPercent;
    Handle<Label> txtPercent;
};
