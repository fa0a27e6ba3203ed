// The last page before a battle. It shows one of its panels at a time, and starts the battle.
#pragma once

#include "screens/start/start_panel.h"
#include "screens/start/start_popups.h"
#include "ui/pages/ui_manager.h"

class StartPage : public PageBase {
public:
    Handle<SelectItemStartGameUI> ItemPage;

    void ShowPage() override;
    /// First back to the main panel.
    void HideToBackToPrePage() override;

    void ShowItemPage() { ShowPanel(*ItemPage); }
    void LoadBuyItem(int index);
    void PickCraft(bool isShip);
    void ShowWanring();
    void OpenUpgradePage();

    /// The back key: out of the offers, or the page's own back.
    void TapToBack();
    /// The player has been warned, and flies anyway.
    void StartGameAnyway();
    /// Spends the fuel and records the battle's choices. False when a battle has been paid for already.
    bool Commit(int fuelUse);
    bool Committed() const { return committed; }

private:
    void Build() override;
    void ShowPanel(const Component& shown);

    Handle<SceneObject> panels;
    Handle<::PopupBuyItem> PopupBuyItem;
    Handle<PopupDroidOrShip> picker;
    Handle<CombatPowerAnnoune> WarningCp;
    bool committed = false;
};
