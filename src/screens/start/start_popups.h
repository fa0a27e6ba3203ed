// The start page's other panels.
#pragma once

#include "ui/parts.h"

class DroidShipUI;
class StartPage;
struct ItemPackInfo;

class StartPagePanel : public Widget {
public:
    explicit StartPagePanel(StartPage& page) : page(page) {}

protected:
    /// One whose close button and shade go back to the main panel.
    Dialog AddOwnDialog(std::string title, Vec2 size);

    Handle<StartPage> page;
};

/// One offer of a start item.
class BuyItemStartGameUI : public Widget {
public:
    /// `backToMain` runs after a purchase.
    void SetData(const SpriteRef& icon, const ItemPackInfo& info, int indexItem, const std::string& itemName,
                 std::function<void()> backToMain, bool isMissile);

private:
    void OnAttach() override;
    void Buy(const ItemPackInfo& info, int indexItem, const std::function<void()>& backToMain) const;

    Handle<Image> Icon;
    Handle<ButtonAnimation> ButtonBuy;
    Handle<Label> Description, SubDescription, NumberPlus, Cost;
};

/// The offers of one start item.
class PopupBuyItem : public StartPagePanel {
public:
    using StartPagePanel::StartPagePanel;

    void LoadDataBuy(int index);
    /// Back to the main panel.
    void OnBtnExitClick();

private:
    void OnAttach() override;

    Handle<Label> MainName, Description;
    Handle<Image> Main;
    Handle<SceneObject> BuyItems;
};

/// Picks the ship or the drone.
class PopupDroidOrShip : public StartPagePanel {
public:
    using StartPagePanel::StartPagePanel;

    void FillDataShip(bool isLoadShip);
    void SetShipDrone(int index);

private:
    void OnAttach() override;
    /// The tile at that position of the list, made when there is none yet.
    DroidShipUI& Tile(std::size_t position);

    Handle<Label> _mainText;
    Handle<SceneObject> _content, _boundSelect;
    std::vector<Handle<DroidShipUI>> _listObject;
    bool _isLoadShip = true;
};

/// Warns a player who is weaker than the level.
class CombatPowerAnnoune : public StartPagePanel {
public:
    using StartPagePanel::StartPagePanel;

    void SetData();

private:
    void OnAttach() override;

    Handle<Label> EnemyPower, PlayerPower;
};
