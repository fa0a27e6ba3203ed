// What the floors below need of a page or bar besides showing and hiding it. `UIManager::Find` looks a role up.
#pragma once

#include "data/kinds.h"
#include "engine/scene/component.h"

class PageBase;

enum class KindOfNotiBottomBar { Achieve, Mission, Home };

class BottomBarController : public Component {
public:
    /// Slides from this tab's page to the home page.
    virtual void BackToHome(PageBase& currentPage) = 0;
    void ShowNotiInBottombar(KindOfNotiBottomBar noti, bool state) { ShowNotiInButton(noti, state); }
    /// The badge of the mission, achievement or home tab.
    virtual void ShowNotiInButton(KindOfNotiBottomBar noti, bool state) = 0;
};

class ShopTabs {
public:
    virtual void OpenTab(TypeReward currency) = 0;

protected:
    ~ShopTabs() = default;
};

class BossBattleChoice {
public:
    /// Hands the chosen ladder to its loader.
    virtual void PlayGameAction() = 0;

protected:
    ~BossBattleChoice() = default;
};

class HangarTabs {
public:
    virtual void ButtonChangeTab(EquipmentType tab) = 0;

protected:
    ~HangarTabs() = default;
};

/// What the profile asks of the home page.
class ProfileShortcut {
public:
    /// On the home page's way to the profile.
    virtual void SetAvatar() = 0;
    /// The VIP offer, over the home page.
    virtual void ShowVipOffer() = 0;

protected:
    ~ProfileShortcut() = default;
};

/// What the event pages ask of the level map.
class LevelChoice {
public:
    /// Opens the start page for the campaign level of this index, as a tap on its node does.
    virtual void ChooseLevel(int index) = 0;

protected:
    ~LevelChoice() = default;
};

/// An event's page that the hangar's event craft leads to.
class EventShipShop {
public:
    /// Shows the page with its shop open at the event's craft. Back then returns to the hangar.
    virtual void OpenFromShip() = 0;

protected:
    ~EventShipShop() = default;
};
