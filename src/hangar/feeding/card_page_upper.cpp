/*
 * Swaps two views over the same area: OpenUpgrade hands the page's chosen card to the feeding
 * panel and hides the left and right panels, and OpenInfomation brings those back with the card
 * that the feeding panel now holds. Calls about ingredients pass through to the feeding panel.
 */
#include "hangar/feeding/card_page_upper.h"

#include "hangar/equipment/equipment_page.h"
#include "hangar/equipment/info_panels.h"
#include "hangar/feeding/card_upgrade_panel.h"

void CardPageUpper::OnAttach() {
    CardUpgradeMode::OnAttach();
    SceneObject& upgrade = Object().AddInactiveChild("UpgradePanel");
    upgrade.Add<RectTransform>(Place::Fill());
    upgradePanel = upgrade.Add<CardUpgradePanel>(*page);
    // UpdateContentViewInfo is read at the time of the call, so it may be set or replaced after
    // this attaches.
    upgradePanel->UpdateInMain = [this] {
        if (UpdateContentViewInfo)
            UpdateContentViewInfo();
    };
}

void CardPageUpper::UpdateInformation(const IItemShowable* item) const {
    page->RightPanel().UpdateInformation(item);
    page->LeftPanel().UpdateInformation(item);
}

void CardPageUpper::OpenUpgrade() {
    page->ShowUperInfomation(0);
    upgradePanel->SetMainData(page->MainItemSelect());
    upgradePanel->Object().SetActive(true);
    page->RightPanel().Object().SetActive(false);
    page->LeftPanel().Object().SetActive(false);
}

void CardPageUpper::OpenInfomation() {
    page->ShowUperInfomation(1);
    page->RightPanel().Object().SetActive(true);
    page->LeftPanel().Object().SetActive(true);
    // Taken from the feeding panel, because a feeding replaces its card with a new object that has
    // the new level and place.
    UpdateInformation(upgradePanel->MainCard());
    upgradePanel->Object().SetActive(false);
}

bool CardPageUpper::AddItemToIngredient(IItemShowable& item) {
    // The slots show the list's own items, so that a tick in the list and a card in a slot are one.
    const ItemShowList& listed = page->Items();
    // Matched by address to get the shared pointer that the slots keep; an item that is not in the
    // list is refused.
    const auto found = std::ranges::find(listed, &item, &std::shared_ptr<IItemShowable>::get);
    if (found == listed.end())
        return false;
    return upgradePanel->AddItemToIngredient(*found);
}

void CardPageUpper::RemoveIngredient() {
    upgradePanel->RemoveIngredient();
}

const CardInfo* CardPageUpper::MainCard() const {
    return upgradePanel->MainCard();
}

bool CardPageUpper::IsBusy() const {
    return upgradePanel->Animating();
}
