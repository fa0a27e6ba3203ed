// The root of the menus: the player's craft on their dais, and the ways to everything else.
#pragma once

#include "ui/messages/badges.h"
#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class HomeMainPanel;
class VipPopup;

class HomePage : public PageBase, public ProfileShortcut {
public:
    /// A panel of this page, which the back key closes first.
    Handle<SceneObject> VipPopup;
    /// Empty without the VIP offer.
    Handle<::VipPopup> Vip;

    void ShowPage() override;
    /// The home page never goes back: this asks whether to quit.
    void HideToBackToPrePage() override;
    void FinishAnim() override;

    // What the buttons do. All but the settings and the exit pair wait for the click lock, and click.
    void ButtonPlayClicked();
    void OpenShipPage() { OpenHangar(EquipmentType::Ship); }
    void OpenDronePage() { OpenHangar(EquipmentType::Drone); }
    void OpenEquipmentPage() { OpenHangar(EquipmentType::Card); }
    void ButtonSettingClicked();
    /// Over the home page.
    void ButtonDailyRewardClicked();
    void ButtonSpinClicked();
    void OpenProfilePage();
    void OpenVipPopup();
    void OnWatchAdsClick();
    void ButtonMissionClicked();
    void ButtonAchivementClicked();
    /// Over the home page.
    void OpenTreasure();
    static void ButtonShipClicked();
    /// Quits, or hides the question.
    void ExitGame(bool state);
    static void ButtonExit();

    void SetAvatar() override;
    void ShowVipOffer() override;
    /// Shows the panel of a pack over a dark backing.
    void ShowPack(SceneObject& pack);
    /// The video gift has been claimed, and its wait begins.
    void ResetWatchAds() { CountDown(true); }

private:
    void Build() override;
    void Start() override;

    void BuildShortcuts();
    /// Null when the page is not there.
    ButtonAnimation* AddShortcut(SceneObject& column, PageBase* page, const char* icon, const char* caption,
                                 std::optional<NotifiKey> badge, void (HomePage::*onClick)());
    /// Whether a handler may act: clicks are not locked. It then clicks.
    static bool Clicked();
    void BuildExitPanel();
    void BuildVip(SceneObject& column);
    void Open(PageBase& page);
    void OpenHangar(EquipmentType tab);
    void CountDown(bool fromStart);
    void ShowWatchAds();
    void SetBtnWatchAds(bool interactable, float grayScale);
    static void CheckBadBoxCountDone();

    Handle<HomeMainPanel> MainPanel;
    Handle<SceneObject> ExitPanel;
    Handle<ButtonAnimation> _btaStartGame, _btaSetting, _btaExitGame, _btaDontExitGame, _btaBlackPanel, _btaVip;
    /// Empty without their pages.
    Handle<ButtonAnimation> _btaShipPage, _btaDronePage, _btaCardPage, _btaDaily, _btaSpin, _btaProfile, _btaWatchAds;
    Handle<ButtonAnimation> _btaTreasure, _btaUSAPack;
};
