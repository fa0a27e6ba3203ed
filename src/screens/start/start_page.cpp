/*
 * Switches between the panels of the page before a battle and commits the player to that battle.
 * The panels are siblings under one object, so showing one means hiding the others; the warning
 * alone is laid over the main panel. Both ways into a battle go through Commit, and the flag it
 * sets is not cleared again, so one page pays for one battle at most.
 */
#include "screens/start/start_page.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/loading.h"

void StartPage::Build() {
    panels = AddRect(Object(), "Panels", Place::Fill({0, TopBarHeight / 2, 0, 0})).Object();
    ItemPage = AddWidget<SelectItemStartGameUI>(*panels, "ItemPage", {}, *this);
    PopupBuyItem = AddWidget<::PopupBuyItem>(*panels, "BuyItem", {}, *this);
    picker = AddWidget<PopupDroidOrShip>(*panels, "Picker", {}, *this);
    WarningCp = AddWidget<CombatPowerAnnoune>(*panels, "Warning", {}, *this);
    ShowItemPage();
    PopIn(*panels);
}

// Enabling the main panel again makes it reload its data and drop the chosen item.
void StartPage::ShowPanel(const Component& shown) {
    for (SceneObject* panel : panels->Children())
        panel->SetActive(panel == &shown.Object());
}

void StartPage::ShowPage() {
    ShowItemPage();
    PageBase::ShowPage();
}

void StartPage::HideToBackToPrePage() {
    if (committed)
        return;
    // The main panel stays active under the warning, so the warning needs a check of its own. Once
    // a battle is committed, going back does nothing.
    if (WarningCp->Object().ActiveSelf() || !ItemPage->Object().ActiveSelf())
        ShowItemPage();
    else
        PageBase::HideToBackToPrePage();
}

void StartPage::LoadBuyItem(int index) {
    PopupBuyItem->LoadDataBuy(index);
    ShowPanel(*PopupBuyItem);
}

void StartPage::PickCraft(bool isShip) {
    picker->FillDataShip(isShip);
    ShowPanel(*picker);
}

// Over the main panel, which so keeps its chosen item.
void StartPage::ShowWanring() {
    WarningCp->SetData();
    WarningCp->Object().SetActive(true);
}

void StartPage::OpenUpgradePage() {
    // Done before the lock is checked, so a warning is put away even while clicks are locked.
    ShowItemPage();
    if (UIManager::IsLockClick)
        return;
    ClickSound();
    UIManager::Instance->CloseAllPage();
    UIManager::Find<HangarTabs>()->ButtonChangeTab(EquipmentType::Ship);
    UIManager::Instance->EquipmentPage->ShowPage();
}

void StartPage::TapToBack() {
    if (PopupBuyItem->Object().ActiveSelf())
        PopupBuyItem->OnBtnExitClick();
    else
        HideToBackToPrePage();
}

// The warning is shown only after PlayGame has found enough fuel, so the fuel is not checked again
// here. It is spent before the ad gate is asked, and the scene loads from the gate's callback.
void StartPage::StartGameAnyway() {
    if (Commit(FuelNeed()))
        PraddAdAggregate::instance->GateInterstitial({this, [] { LoadingController::Instance().LoadGamingScene(); }});
}

bool StartPage::Commit(int fuelUse) {
    // The overlay would drop a load that is asked for while it is still fading out from the last.
    if (committed || LoadingController::Instance().IsLoading())
        return false;
    // Set before anything is spent, so that a second tap neither pays twice nor changes the
    // recorded choices.
    committed = true;
    GameData& data = GameData::Instance();
    data.PlayerInfo.UseFuel(fuelUse);
    GamePlayState& state = GamePlayState::Instance();
    state.ItemUse = ItemPage->ItemSelect();
    state.ShipIndex = state.DroneIndex = GamePlayState::CurrentCraft;
    data.OnReset();
    return true;
}
