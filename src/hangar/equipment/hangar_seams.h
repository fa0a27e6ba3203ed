// What the hangar's page asks of its card feeding and of its evolution popup, which are built beside it. Until one is
// given to the page, the buttons that lead to it stay hidden.
#pragma once

#include "data/item_showable.h"
#include "engine/widgets/widget.h"

#include <functional>

class AircraftDataShow;
class CardInfo;

/// The card upgrade mode: a main card, the cards that are fed to it, and the panels over the grid while it lasts.
class CardUpgradeMode : public Widget {
public:
    /// Set by the page: the list is out of date.
    std::function<void()> UpdateContentViewInfo;

    virtual void OpenUpgrade() = 0;
    virtual void OpenInfomation() = 0;
    /// Adds the card as an ingredient, or takes it out again. True when it is one now.
    virtual bool AddItemToIngredient(IItemShowable& item) = 0;
    virtual void RemoveIngredient() = 0;
    /// The card in the main cell, or null.
    virtual const CardInfo* MainCard() const = 0;
    /// While a feeding plays, nothing else on the page may change the cards.
    virtual bool IsBusy() const = 0;
};

/// The popup that evolves a ship or drone to its next rank.
class AircraftEvolution : public Widget {
public:
    virtual void Open(const AircraftDataShow& item) = 0;
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    /// While the evolution plays, back is ignored.
    virtual bool IsBusy() const = 0;
};
