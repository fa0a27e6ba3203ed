// The counters of fuel, gems and coins. Each opens the shop on its own tab.
#pragma once

#include "ui/currency/data_show.h"
#include "ui/parts.h"

class TopBarController : public Widget {
public:
    static inline Handle<TopBarController> Instance;

    Handle<DataShow> Fuel;

    void ButtonfuelClicked() const { OpenShop(TypeReward::Fuel); }
    void ButtonGemClicked() const { OpenShop(TypeReward::Gem); }
    void ButtonCoinClicked() const { OpenShop(TypeReward::Coin); }

private:
    void OnAttach() override;
    /// Its gains appear at `gained`.
    DataShow& AddCounter(DataType type, TypeReward currency, void (TopBarController::*onClick)() const,
                         const Place& gained);
    static void OpenShop(TypeReward currency);
};
