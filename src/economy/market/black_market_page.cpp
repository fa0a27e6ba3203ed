/*
 * Builds the black market page and keeps its slots in step with the saved market record. Build
 * lays out the grid, the reset bar and one view per slot in the table; each view then draws itself
 * from the record through SetSlot. Every showing goes through Refresh, and the reset bar calls
 * back into UpdateSlot and Restock when new stock arrives.
 */
#include "economy/market/black_market_page.h"

#include "data/economy/market/black_market_data.h"
#include "economy/market/black_market_reset_panel.h"
#include "economy/market/black_market_slot_ui.h"
#include "engine/widgets/layout.h"
#include "ui/messages/badges.h"

namespace {

constexpr float Gap = 24, ResetBarHeight = 210;
constexpr int Columns = 3;

} // namespace

void BlackMarketPage::Build() {
    AllowShowBottomBar = true;
    _btnBack = AddHeader(Object(), "黑市");
    LockSprite = Theme::Picture("interface/market/lock");
    AddText(Object(), "Hint", Place::AlongTop(50, TopBarHeight + 168, 40), "神秘商人的货品，每样限购一次", Theme::Hint);

    // The reset bar stands 24 above the bottom bar and is 210 high, so it ends 234 above it. The
    // grid stops at 210 + 40 = 250, which leaves 16 between them.
    const float top = TopBarHeight + 236, bottom = BottomBarHeight + ResetBarHeight + 40;
    const Vec2 cell = BlackMarketSlotUI::Size;
    grid = AddWidget<GridLayout>(
               Object(), "Slots", Place::Fill({0, top, 0, bottom}),
               GridOptions{.cellSize = cell, .spacing = {Gap, Gap}, .alignment = Anchor::Center, .columns = Columns})
               .Object();
    resetPanel = AddWidget<BlackMarketResetPanel>(
        Object(), "ResetPanel", Place::At(Anchor::Bottom, {1020, ResetBarHeight}, {0, BottomBarHeight + 24}), *this);
    // LockSprite and the grid must be set by now: SetSlot draws the lock picture for a locked
    // slot.
    CreateSlot();
    FadeIn();
}

void BlackMarketPage::CreateSlot() {
    const int slots = int(BlackMarketData::Instance()->Slot.size());
    for (int i = 0; i < slots; ++i) {
        auto& view = AddWidget<BlackMarketSlotUI>(*grid, fmt::format("Slot{}", i),
                                                  Place::Centered(BlackMarketSlotUI::Size), *this);
        if (i == 0)
            _slot = view;
        view.SetSlot(i);
        _lsSlot.emplace_back(view);
    }
    _isCreated = true;
}

void BlackMarketPage::UpdateSlot() {
    if (!_isCreated)
        return;
    for (int i = 0; i < int(_lsSlot.size()); ++i)
        _lsSlot[std::size_t(i)]->SetSlot(i);
}

void BlackMarketPage::Restock() {
    // The delay grows by 0.08 s a slot: slot 0 starts at once, slot 3 after 0.24 s.
    for (int i = 0; i < int(_lsSlot.size()); ++i)
        _lsSlot[std::size_t(i)]->Restock(0.08f * float(i));
}

void BlackMarketPage::ShowPage() {
    PageBase::ShowPage();
    Refresh();
}

void BlackMarketPage::ShowPageWhenOpenUIScene() {
    PageBase::ShowPageWhenOpenUIScene();
    Refresh();
}

void BlackMarketPage::Refresh() {
    resetPanel->Refresh();
    UpdateSlot();
    if (IngameNotifiController::Instance)
        IngameNotifiController::Instance->SetActiveNotifi(NotifiKey::BlackMarket, false);
}
