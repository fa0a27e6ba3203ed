// The area over the hangar's grid in the card upgrade mode: it trades the panels of the chosen card for the feeding
// panel, and back again.
#pragma once

#include "hangar/equipment/hangar_seams.h"

class CardUpgradePanel;
class EquipmentPage;

class CardPageUpper : public CardUpgradeMode {
public:
    explicit CardPageUpper(EquipmentPage& page) : page(&page) {}

    void UpdateInformation(const IItemShowable* item) const;
    void OpenUpgrade() override;
    void OpenInfomation() override;
    bool AddItemToIngredient(IItemShowable& item) override;
    void RemoveIngredient() override;
    const CardInfo* MainCard() const override;
    bool IsBusy() const override;

    CardUpgradePanel& UpgradePanel() const { return *upgradePanel; }

private:
    void OnAttach() override;

    Handle<EquipmentPage> page;
    Handle<CardUpgradePanel> upgradePanel;
};
