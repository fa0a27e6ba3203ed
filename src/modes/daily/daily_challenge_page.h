// The daily challenge: three campaign levels drawn each day, whose wins in the normal mode pay tickets, and the shop in
// which those tickets are spent. The hangar's event ship opens the shop at its last row, which is that ship.
#pragma once

#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class DailyChallengeShop;

/// One card for each challenge of the day: its level, and what winning it pays, or that it has been won.
class DailyChallengePanel : public Widget {
public:
    static constexpr float Height = 300;

    explicit DailyChallengePanel(int id) : _id(id) {}

    /// Looks again at the day's draw and at the player's progress.
    void Refresh();
    bool CanPlay() const { return _canPlay; }

private:
    void OnAttach() override;
    void CheckCanPlay();
    void SetInfor();
    void OnPlayClick();

    int _id = 0;
    bool _canPlay = false;
    Handle<SceneObject> _icon, _conpleteIcon, _playSet;
    Handle<Label> _txtName, _txtRewardNum;
    Handle<ButtonAnimation> _btnPlay;
};

class DailyChallengePage : public PageBase, public EventShipShop {
public:
    void ShowPage() override;
    void ShowPageWhenOpenUIScene() override;
    /// With the shop open, this closes only the shop.
    void HideToBackToPrePage() override;
    void FinishAnim() override;
    /// The hangar's way in: the shop, at the event's ship. Back returns to the hangar.
    void OpenFromShip() override;

    void SetCurTicket();
    void OnShopClicked();
    void ButtonDescriptClick();

    SceneObject& BtnBackTrans() const { return _btnBack->Object(); }
    DailyChallengeShop& Shop() const { return *_shop; }
    bool IsFromShip() const { return _isFromShip; }

private:
    void Build() override;
    void Refresh();
    void DescriptPanelSetting(const SpriteRef& img, Vec2 scale);

    bool _isFromShip = false;
    Handle<ButtonAnimation> _btnOpenShop, _btnInfo, _btaBack;
    Handle<Label> _exTicketNum;
    Handle<SceneObject> _mainPage, _pnlInfo;
    Handle<Image> _imgInfo;
    SpriteRef _inforImg, _closeImg;
    std::vector<Handle<DailyChallengePanel>> _cards;
    Handle<DailyChallengeShop> _shop;
};
