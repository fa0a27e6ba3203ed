// The black market: a few slots, each with one offer drawn from its own list, bought once until the next new stock.
// Some slots open from the start and the rest are unlocked once, for coins, gems or videos. New stock comes by itself
// when its countdown runs out, and once in a while for a video; unlocked slots stay unlocked.
#pragma once

#include "ui/pages/page_base.h"

class BlackMarketSlotUI;
class BlackMarketResetPanel;

class BlackMarketPage : public PageBase {
public:
    /// A locked slot shows it in place of its offer.
    SpriteRef LockSprite;

    void CreateSlot();
    /// Each slot shows its saved state again.
    void UpdateSlot();
    /// The new goods come in one slot after another.
    void Restock();

    void ShowPage() override;
    void ShowPageWhenOpenUIScene() override;

    const std::vector<Handle<BlackMarketSlotUI>>& Slots() const { return _lsSlot; }
    BlackMarketResetPanel& ResetPanel() const { return *resetPanel; }

private:
    void Build() override;
    /// What every showing does: the bar first, since it may bring new stock, then the slots and the badge.
    void Refresh();

    Handle<SceneObject> grid;
    Handle<BlackMarketSlotUI> _slot;
    std::vector<Handle<BlackMarketSlotUI>> _lsSlot;
    bool _isCreated = false;
    Handle<BlackMarketResetPanel> resetPanel;
};
