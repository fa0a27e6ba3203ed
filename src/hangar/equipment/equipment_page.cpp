/*
 * Builds the hangar page and keeps its tabs, grid and information panels in step. A change of tab,
 * order or equipment ends in LoadDataCardFromInventory, which fetches the current tab's list,
 * hands it to the grid and selects an item through ShowInfo. SetTypeItemSelected has to run before
 * that load, as it sets the tab and the index the selection starts from. TypeShop decides whether
 * a tap shows an item or feeds it to a card, and Busy holds actions back while the upgrade panel
 * works. The grid keeps its rows and cells for reuse and switches off rows out of view.
 */
#include "hangar/equipment/equipment_page.h"

#include "data/aircraft/aircraft_data_show.h"
#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/widgets/scroll_view.h"
#include "hangar/equipment/hangar_seams.h"
#include "hangar/equipment/info_panels.h"
#include "hangar/equipment/item_show.h"
#include "hangar/feeding/card_page_upper.h"
#include "platform/ads/ads_modify.h"
#include "ui/pages/loading.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/widgets/tab_script.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::array TabTitles{"僚机", "战机", "卡牌"};
constexpr std::array TabNames{"DroneTab", "ShipTab", "CardTab"};
constexpr float InfoTop = TopBarHeight + 284, InfoHeight = 720, PageWidth = 1040;
// CellPitch is the step from one cell to the next: 204 across and 206 down.
constexpr Vec2 CellSize{190, 190}, CellSpacing{14, 16}, CellPitch = CellSize + CellSpacing;
constexpr Padding GridPadding = Padding::All(14);

// A result below 0 puts a first, and the higher level comes first. Levels are text, so the longer
// one counts as higher: "12" against "9" gives 1 - 2 = -1. Texts of equal length are compared
// character by character.
int CompareLevels(const std::string& a, const std::string& b) {
    if (a.size() == b.size())
        return -a.compare(b);
    return int(b.size()) - int(a.size());
}

} // namespace

// The grid.

SceneObject& ItemRows::RowOf(int index) {
    // Missing rows are made in order up to the one asked for, so that row n is always found at
    // rows[n].
    const auto row = std::size_t(index / Columns);
    while (rows.size() <= row) {
        // Row 0 starts 14 below the top and row 1 at 14 + 206 = 220. Positions count downwards as
        // negative, so the centre of row 0 is at -109.
        const float top = GridPadding.top + float(rows.size()) * CellPitch.y;
        const Vec2 size{CellPitch.x * Columns - CellSpacing.x, CellSize.y};
        // Centred as a grid of five would be: half the difference of the side paddings off the middle.
        const Vec2 position{(GridPadding.left - GridPadding.right) / 2, -top - size.y / 2};
        rows.emplace_back(AddRect(Object(), fmt::format("Row{}", rows.size()),
                                  {Anchor::Top, Anchor::Top, Anchor::Center, position, size})
                              .Object());
    }
    return *rows[row];
}

bool ItemRows::UpdateLayout() {
    // Rounds up, so that one item more than a full row takes up another row.
    const int used = (filled + Columns - 1) / Columns;
    // The gap after the last cell is taken off: two rows are 2 * 206 - 16 = 396 high, to which the
    // padding is added.
    const Vec2 size = used == 0
                          ? GridPadding.Total()
                          : Vec2{CellPitch.x * Columns - CellSpacing.x, CellPitch.y * float(used) - CellSpacing.y} +
                                GridPadding.Total();
    // The exchange stores the new size and yields the old one, so a new size alone is enough to
    // report a change.
    bool changed = std::exchange(preferredSize, size) != size;

    // The content hangs from the top of the window, and moves up by as much as it has been scrolled.
    const auto* window = Object().Parent() ? Object().Parent()->Find<RectTransform>() : nullptr;
    const float scrolled = RectTrans().AnchoredPosition().y, height = window ? window->Size().y : 0;
    // One extra row is kept on past either edge of the window. Unscrolled and with a window 600
    // high, last is floor(586 / 206) + 1 = 3, so rows 0 to 3 are on if they are in use.
    const int first = int(std::floor((scrolled - GridPadding.top) / CellPitch.y)) - 1;
    const int last = int(std::floor((scrolled + height - GridPadding.top) / CellPitch.y)) + 1;
    for (int r = 0; r < int(rows.size()); ++r) {
        // Rows left over from a longer list fail the first test and stay off even inside the
        // window.
        const bool near = r < used && r >= first && r <= last;
        // SetActive runs only where the state differs, so a pass that finds nothing new returns
        // false.
        if (rows[std::size_t(r)]->ActiveSelf() != near) {
            rows[std::size_t(r)]->SetActive(near);
            changed = true;
        }
    }
    return changed;
}

void MainContentDataBaseScroll::OnAttach() {
    Widget::OnAttach();
    scroll = AddWidget<ScrollView>(Object(), "Scroll", Place::Fill());
    SceneObject& content = scroll->Content().Object();
    rows = content.Add<ItemRows>();
    content.Add<ContentFitter>(Axes::Vertical);
}

void MainContentDataBaseScroll::SetDataShow(ItemShowList list) {
    dataShow = std::move(list);
    FillData();
}

// Cells are added when the list outgrows them and are kept when it shrinks; those past its end are
// given null.
void MainContentDataBaseScroll::FillData() {
    while (cells.size() < dataShow.size()) {
        const int index = int(cells.size());
        ItemShow& cell = AddItemShow(rows->RowOf(index), fmt::format("Item{}", index));
        // The centre of the cell within its row: 95 for column 0, 204 + 95 = 299 for column 1.
        const float across = CellPitch.x * float(index % ItemRows::Columns) + CellSize.x / 2;
        cell.RectTrans().SetPlace(
            {Anchor::TopLeft, Anchor::TopLeft, Anchor::Center, {across, -CellSize.y / 2}, CellSize});
        // A cell made for a longer list answers at once, not after the next change of tab.
        if (action)
            cell.SetShowData(action);
        cells.emplace_back(cell);
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->SetData(i < dataShow.size() ? dataShow[i] : nullptr);
    // The count is that of the items and not of the cells, which lets UpdateLayout switch off rows
    // that hold empty cells alone.
    rows->SetFilled(int(dataShow.size()));
}

void MainContentDataBaseScroll::SetupShowData(const ItemShow::ClickAction& value) {
    action = value;
    for (const Handle<ItemShow>& cell : cells)
        cell->SetShowData(action);
}

void MainContentDataBaseScroll::ScrollToTop() const {
    scroll->ScrollTo(Anchor::Top);
}

// The state that the hangar's parts share.

void EquipmentPage::SetTypeItemSelected(EquipmentType type) {
    typeItemSelected = type;
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    switch (type) {
    case EquipmentType::Drone:
        // The player may have no drone, which is index -1; the selection then starts at the first
        // one.
        OldIndexItemSelect = std::max(player.IndexDrone(), 0);
        break;
    case EquipmentType::Ship:
        OldIndexItemSelect = player.IndexShip();
        break;
    case EquipmentType::Card:
        // The card tab finds its selection by IsEquip, so it needs no index.
        OldIndexItemSelect = -1;
        break;
    }
    IsChange = true;
}

// Below 0 puts a first. The chosen key decides, and ties fall through to card type, stars and
// level in turn. Lower types and fewer stars come first, but higher levels do. Sorting by Type
// needs no branch of its own, as type is the first of the fallbacks.
int EquipmentPage::CompareCards(TypeSortCard sort, const IItemShowable& a, const IItemShowable& b) {
    const int starsA = a.NumberStarShow(), starsB = b.NumberStarShow();
    const std::string levelA = a.LevelShow(), levelB = b.LevelShow();
    if (sort == TypeSortCard::Rarety && starsA != starsB)
        return starsA - starsB;
    if (sort == TypeSortCard::Level && levelA != levelB)
        return CompareLevels(levelA, levelB);
    if (a.CardType() != b.CardType())
        return int(a.CardType()) - int(b.CardType());
    if (starsA != starsB)
        return starsA - starsB;
    return CompareLevels(levelA, levelB);
}

// The text names the order that follows and not the current one: Type shows "by rarity", Rarety
// "by level" and the remaining one "by type". ChangeSort steps through the enum's values, so their
// order and these labels have to agree.
const char* EquipmentPage::SortLabel(TypeSortCard sort) {
    switch (sort) {
    case TypeSortCard::Type:
        return "按稀有度";
    case TypeSortCard::Rarety:
        return "按等级";
    default:
        return "按类型";
    }
}

// The page.

void EquipmentPage::Build() {
    _btnBack = AddHeader(Object(), "机库");

    SceneObject& tabRow =
        AddRect(Object(), "Tabs", Place::At(Anchor::Top, {1040, 104}, {0, -TopBarHeight - 162})).Object();
    MainContent = Object().Add<MainContentShow>();
    MainContent->Tab = tabRow.Add<MainTabSelection>();
    auto& tabs = MainContent->Tab->Tabs;
    // The index is at once the value of EquipmentType, the slot in Tabs and the place in TabNames
    // and TabTitles, so all of them must keep one order. The tabs sit at -344, 0 and 344.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const auto type = EquipmentType(i);
        auto& tab = AddWidget<TabScript>(tabRow, TabNames[i], Place::Centered({330, 104}, {(float(i) - 1) * 344, 0}),
                                         TabTitles[i]);
        tabs[i] = tab;
        tabButtons[i] = tab.Object().Add<ButtonAnimation>();
        OnTap(*tabButtons[i], [this, type] {
            // While cards are fed the other tabs are shut, and back is to find the card tab again.
            if (TypeShop == TypeCardPage::Upgrade || Busy())
                return;
            LastTypeEquipmentPage = type;
            ChangeTab(type);
        });
    }

    // A wider screen leaves the page as it is, in the middle.
    SceneObject& info =
        AddRect(Object(), "Info", Place::At(Anchor::Top, {PageWidth, InfoHeight}, {0, -InfoTop})).Object();
    leftPanel = AddWidget<LeftPanelShow>(info, "LeftPanel", Place::At(Anchor::TopLeft, {462, InfoHeight}));
    rightPanel = AddWidget<RightPanelShow>(info, "RightPanel", Place::At(Anchor::TopRight, {570, InfoHeight}), *this);
    SetCardUpgrade(AddWidget<CardPageUpper>(info, "CardUpgrade", Place::Fill(), *this));
    const float gridTop = InfoTop + InfoHeight + 16, gridBottom = 170;
    // The column keeps its width and stretches with the page's height, less gridTop and
    // gridBottom. Moving the centre by half their difference leaves exactly those two margins.
    const Place column{.anchorMin = {0.5f, 0},
                       .anchorMax = {0.5f, 1},
                       .position = {0, (gridBottom - gridTop) / 2},
                       .sizeDelta = {PageWidth, -(gridTop + gridBottom)}};
    gridBack = AddSkin(Object(), "GridBack", column, "well");
    grid = AddWidget<MainContentDataBaseScroll>(gridBack->Object(), "Grid", Place::Fill(Padding::All(6)));
    MainContent->ScrollBase = grid;
    // Dims the grid's frame while cards are fed, to set that mode apart.
    gridShade = AddWidget<Image>(gridBack->Object(), "Shade", Place::Fill(), Color::Hex(0x3a1c5c, 0.35f)).Object();
    gridShade->SetSiblingIndex(0);
    gridShade->SetActive(false);
    emptyNote = AddText(gridBack->Object(), "Empty", Place::Centered({800, 160}), "还没有卡牌\n打开宝箱就能获得卡牌",
                        Theme::Plain(40, Theme::Mist))
                    .Object();
    emptyNote->SetActive(false);
    bottomPanel =
        AddWidget<BottomPanelCard>(Object(), "BottomPanel", Place::At(Anchor::Bottom, {PageWidth + 20, 140}, {0, 14}));

    // The panels own the buttons, but the page decides what a tap does, since the actions need the
    // selection and the list.
    OnTap(bottomPanel->SortButton(), [this] { ChangeSort(); });
    OnTap(leftPanel->EquipButton(), [this] { EquipItem(); });
    OnTap(bottomPanel->TryButton(), [this] { TryShip(); });
    rightPanel->UpdateContentViewInfo = [this] { LoadDataCardFromInventory(); };
    rightPanel->ShowUpgradeEfx = [this] { leftPanel->AircraftShow->PlayUpgradeEfx(); };
    bottomPanel->SortButton().SetText(SortLabel(_typeSort));

    // A craft that a reward brings belongs in the list at once.
    DataSignals::OnAircraftGranted->Add(this, [this] {
        // A hidden page can wait, because OnEnable loads the list again.
        if (IsShown())
            LoadDataCardFromInventory();
    });
    FadeIn();
}

void EquipmentPage::OnTapped(ButtonAnimation& button, std::function<void()> action) {
    OnTap(button, std::move(action));
}

void EquipmentPage::OnEnable() {
    PageBase::OnEnable();
    // The mode is reset before the tab is chosen, since ChangeTab returns at once in Upgrade mode.
    // The page then reopens on the tab last used.
    TypeShop = TypeCardPage::None;
    ButtonChangeTab(LastTypeEquipmentPage);
}

// The tab is remembered even when ChangeTab turns the change down.
void EquipmentPage::ButtonChangeTab(EquipmentType type) {
    LastTypeEquipmentPage = type;
    ChangeTab(type);
}

bool EquipmentPage::Busy() const {
    // Without an upgrade panel the page is not busy.
    return UpgradePanel && UpgradePanel->IsBusy();
}

void EquipmentPage::ChangeTab(EquipmentType type) {
    if (TypeShop == TypeCardPage::Upgrade || Busy())
        return;
    // Worked out before SetTypeItemSelected overwrites the old tab. Choosing the same tab again
    // keeps the scroll position, unless the grid was empty.
    const bool changed = type != typeItemSelected || grid->DataShow().empty();
    SetTypeItemSelected(type);
    MainContent->Tab->SelectTab(int(type));
    bottomPanel->ChangeTab();
    LoadDataCardFromInventory();
    // On the first visit the load above has made cells that have no action yet; this call gives it
    // to them.
    grid->SetupShowData([this](const std::shared_ptr<IItemShowable>& item) { ShowInfo(item); });
    if (changed)
        grid->ScrollToTop();
}

// Deselecting the whole row first leaves just one tab selected. An index outside the row throws,
// after the others have been deselected.
void MainTabSelection::SelectTab(int index) const {
    for (const Handle<TabScript>& tab : Tabs)
        tab->SetDeselected();
    Tabs.at(std::size_t(index))->SetSelected();
}

void MainContentShow::UpdateItemFromInventory(ItemShowList list, const std::function<void()>& update) {
    ScrollBase->SetDataShow(std::move(list));
    if (update)
        update();
}

void EquipmentPage::LoadDataCardFromInventory() {
    int exceptIndex = -1, selectedIndex = -1;
    // The main card's place is passed as the one to leave out while cards are fed, and as the
    // selected one otherwise; -1 stands for none.
    if (const CardInfo* card = UpgradePanel ? UpgradePanel->MainCard() : nullptr)
        (TypeShop == TypeCardPage::Upgrade ? exceptIndex : selectedIndex) = card->Order;

    const GameData& data = GameData::Instance();
    switch (typeItemSelected) {
    case EquipmentType::Card:
        items = data.Inventory.GetAllCard(exceptIndex, selectedIndex);
        // Cards alone are sorted here. Ships and drones must keep their order, because
        // SelectEquippedOrFirst uses their index as a place in the list.
        std::ranges::sort(items,
                          [sort = _typeSort](const auto& a, const auto& b) { return CompareCards(sort, *a, *b) < 0; });
        break;
    case EquipmentType::Ship:
        items = data.GetDataShip();
        break;
    case EquipmentType::Drone:
        items = data.GetDataDrone();
        break;
    }
    // The old selection belongs to the list just replaced, so it and the panels are cleared before
    // a new item is chosen.
    mainItemSelect = nullptr;
    UpdateInformation(nullptr);
    if (TypeShop != TypeCardPage::Upgrade) {
        // The equipped card is kept in PlayerInfo and not in the inventory, so it is put in by
        // hand. Coming after the sort, it stands first in every order. While cards are fed it is
        // left out, and so cannot be picked.
        if (typeItemSelected == EquipmentType::Card)
            if (auto equipped = data.PlayerInfo.GetCardInfo(); equipped && data.PlayerInfo.Card().Index != -1)
                items.insert(items.begin(), std::move(equipped));
    }
    // The grid receives a copy of the list, but both lists point to the same items, so a mark set
    // by ShowInfo reaches the cells.
    MainContent->UpdateItemFromInventory(items);
    emptyNote->SetActive(items.empty());
    // Skipped while cards are fed, because ShowInfo would then take the chosen item as an
    // ingredient.
    if (TypeShop != TypeCardPage::Upgrade)
        SelectEquippedOrFirst();
    bottomPanel->CheckTryShip(mainItemSelect.get());
}

void EquipmentPage::SelectEquippedOrFirst() {
    if (items.empty())
        return;
    std::shared_ptr<IItemShowable> chosen;
    // An index of -2 has the equipped item looked for on the ship and drone tabs too.
    if (OldIndexItemSelect == -2 || typeItemSelected == EquipmentType::Card) {
        const auto equipped = std::ranges::find_if(items, [](const auto& item) { return item->IsEquip(); });
        if (equipped != items.end())
            chosen = *equipped;
    } else if (HasIndex(items, OldIndexItemSelect)) {
        chosen = items[std::size_t(int(OldIndexItemSelect))];
    }
    // With nothing equipped, or an index outside the list, the first item is taken.
    if (!chosen)
        chosen = items.front();
    ShowInfo(chosen);
    // Equipping or trying a ship or drone goes by this index, so it has to follow a fallback to
    // another item.
    OldIndexItemSelect = chosen->OrderInList();
}

void EquipmentPage::ShowInfo(const std::shared_ptr<IItemShowable>& item) {
    if (!item)
        return UpdateInformation(nullptr);
    // In this mode a tap offers the item as an ingredient and leaves the main selection alone. The
    // panel's answer becomes the item's mark.
    if (TypeShop == TypeCardPage::Upgrade) {
        if (UpgradePanel)
            item->IsSelected = UpgradePanel->AddItemToIngredient(*item);
        return;
    }
    // The marks of the whole list are cleared first, so that just the new item carries one when
    // the cells are updated.
    for (const std::shared_ptr<IItemShowable>& listed : items)
        listed->IsSelected = false;
    mainItemSelect = item;
    item->IsSelected = true;
    grid->UpdateAllItem();
    UpdateInformation(item.get());
    bottomPanel->CheckTryShip(item.get());
}

void EquipmentPage::UpdateInformation(const IItemShowable* item) const {
    rightPanel->UpdateInformation(item);
    leftPanel->UpdateInformation(item);
}

void EquipmentPage::ChangeSort() {
    if (Busy())
        return;
    // Goes through the values 0, 1 and 2 and back to 0.
    _typeSort = TypeSortCard((int(_typeSort) + 1) % 3);
    bottomPanel->SortButton().SetText(SortLabel(_typeSort));
    // Picked ingredients are dropped before the list is built anew.
    if (UpgradePanel)
        UpgradePanel->RemoveIngredient();
    LoadDataCardFromInventory();
    grid->ScrollToTop();
}

void EquipmentPage::EquipItem() {
    if (Busy() || !mainItemSelect)
        return;
    GameData& data = GameData::Instance();
    PlayerInfo& player = data.PlayerInfo;
    switch (typeItemSelected) {
    case EquipmentType::Card:
        EquipCard();
        break;
    case EquipmentType::Ship:
        // Only an owned ship can be flown.
        if (data.CurrentAircraftData.IsShip(OldIndexItemSelect) &&
            data.CurrentAircraftData.Ships[std::size_t(int(OldIndexItemSelect))].Level >= 0)
            player.SetIndexShip(OldIndexItemSelect);
        break;
    case EquipmentType::Drone:
        // Equipping the drone that is already in use takes it off, as does a negative index.
        // Another drone is accepted only at level 0 or above, which means that it is owned.
        if (OldIndexItemSelect == player.IndexDrone() || OldIndexItemSelect < 0)
            player.SetIndexDrone(-1);
        else if (data.CurrentAircraftData.IsDrone(OldIndexItemSelect) &&
                 data.CurrentAircraftData.Drones[std::size_t(int(OldIndexItemSelect))].Level >= 0)
            player.SetIndexDrone(OldIndexItemSelect);
        break;
    }
    // Runs after each of the branches, even one that changed nothing. The list is loaded last, so
    // that it shows the new equipment.
    PlayerInfo::AfterLoadData->Raise();
    data.SavePlayerInfo();
    LoadDataCardFromInventory();
}

void EquipmentPage::EquipCard() {
    const auto* card = dynamic_cast<const CardInfo*>(mainItemSelect.get());
    if (!card)
        return;
    GameData& data = GameData::Instance();
    Inventory& inventory = data.Inventory;
    PlayerCard& equipped = data.PlayerInfo.Card();
    // Order is the card's place in the inventory. The equipped card lies outside it and has -1, so
    // equipping that one again takes it off.
    if (card->Order != -1) {
        if (!HasIndex(inventory.Cards, card->Order))
            return;
        // A copy and not a reference, because the push_back below may move the inventory's
        // storage.
        const PlayerCard taken = inventory.Cards[std::size_t(card->Order)];
        // The old card goes to the end, which leaves card->Order valid for the removal below: with
        // five cards and Order 2, it lands at place 5 and place 2 still holds the taken one.
        if (equipped.Index != -1)
            inventory.Cards.push_back(equipped);
        equipped.Index = taken.Index;
        equipped.CurrentExp = card->CurrentExp;
        equipped.Level = card->Level;
        equipped.Numeral = card->Numeral;
        equipped.IsFavorite = taken.IsFavorite;
        inventory.RemoveCard(card->Order);
    } else if (equipped.Index != -1) {
        inventory.Cards.push_back(equipped);
        // Index alone marks the slot as empty; the other fields keep their old values.
        equipped.Index = -1;
    }
    // The lists of cards elsewhere, the profile's among them, are out of date.
    DataSignals::OnCardsChanged->Raise();
    // This stores the inventory's half of the swap; EquipItem saves the player's half once this
    // returns.
    data.SaveInventory();
}

void EquipmentPage::TryShip() {
    if (UIManager::IsLockClick)
        return;
    // StartTrial is handed over as a callback and not called here.
    AdsModify::ShowRewardVideo(VideoPlacement::TryShip, {this, &EquipmentPage::StartTrial});
}

void EquipmentPage::StartTrial() {
    GamePlayState& state = GamePlayState::Instance();
    const PlayerInfo& player = GameData::Instance().PlayerInfo;
    state.ModePlay = ModePlay::Normal;
    state.CurrentLevelSelect = 0;
    state.IsTry = true;
    const UIManager& ui = *UIManager::Instance;
    // The level page may not exist, so its handle is tested before it is asked whether it is
    // shown.
    UIManager::ShopClose = ui.SelectLevelPage && ui.SelectLevelPage->IsShown() ? ShopClose::Level : ShopClose::Main;
    // The tried craft takes its own slot, and the other slot gets what the player has equipped.
    // Only the play state is written, so a trial leaves the player's equipment as it was.
    if (typeItemSelected == EquipmentType::Ship) {
        state.ItemUse = -1;
        state.ShipIndex = OldIndexItemSelect;
        state.DroneIndex = player.IndexDrone();
    } else if (typeItemSelected == EquipmentType::Drone) {
        state.ItemUse = -1;
        state.ShipIndex = player.IndexShip();
        state.DroneIndex = OldIndexItemSelect;
    }
    LoadingController::Instance().LoadGamingScene();
}

// The modes that are built beside the page.

void EquipmentPage::SetCardUpgrade(CardUpgradeMode& mode) {
    UpgradePanel = mode;
    // The mode gets the same reload as the right panel, so the list can follow what it does to the
    // cards.
    mode.UpdateContentViewInfo = [this] { LoadDataCardFromInventory(); };
}

void EquipmentPage::SetEvolution(AircraftEvolution& popup) {
    AircraftEvolvePopup = popup;
}

void EquipmentPage::ButtonUpgrade() {
    if (!UpgradePanel || Busy())
        return;
    // Set before the load, which in this mode leaves out the main card and the equipped one and
    // selects nothing.
    TypeShop = TypeCardPage::Upgrade;
    UpgradePanel->OpenUpgrade();
    LoadDataCardFromInventory();
}

// State 1 lights the drone and ship tabs and lets them be tapped; other values dim and shut them.
// The card tab is left alone, as the feeding of cards takes place there.
void EquipmentPage::ShowUperInfomation(int state) {
    const bool information = state == 1;
    for (const EquipmentType type : {EquipmentType::Drone, EquipmentType::Ship}) {
        const std::size_t i = std::size_t(type);
        const TabScript& tab = *MainContent->Tab->Tabs[i];
        Image& image = tab.Object().Get<Image>();
        image.Tint = information ? White : Color{0.5f, 0.5f, 0.5f, 1};
        tab.Object().FindChild("Text")->Get<Label>().Tint = information ? White : Color{1, 1, 1, 0.27450982f};
        tabButtons[i]->SetInteractable(information);
    }
    gridShade->SetActive(!information);
}

void EquipmentPage::SetActiveBtnBack(bool active) {
    if (_btnBack)
        _btnBack->Object().SetActive(active);
}

void EquipmentPage::OpenEvolution() {
    // A null selection, or an item of another kind such as a card, gives a null craft, and nothing
    // opens.
    const auto* craft = dynamic_cast<const AircraftDataShow*>(mainItemSelect.get());
    if (!AircraftEvolvePopup || !craft)
        return;
    AircraftEvolvePopup->Open(*craft);
    bottomPanel->DeactiveBtn();
}

void EquipmentPage::HideToBackToPrePage() {
    if (UIManager::IsLockClick || Busy() || (AircraftEvolvePopup && AircraftEvolvePopup->IsBusy()))
        return;
    // Back undoes one layer at a time: first the feeding of cards, then an open evolution popup,
    // and only then does it leave the page.
    if (TypeShop == TypeCardPage::Upgrade) {
        // The mode has to be cleared first: the load would otherwise still leave out the equipped
        // card, and ChangeTab would refuse to run.
        TypeShop = TypeCardPage::None;
        LoadDataCardFromInventory();
        if (UpgradePanel)
            UpgradePanel->OpenInfomation();
        MainContent->UpdateItemInContent();
        ButtonChangeTab(LastTypeEquipmentPage);
        return;
    }
    if (AircraftEvolvePopup && AircraftEvolvePopup->IsOpen()) {
        AircraftEvolvePopup->Close();
        return;
    }
    PageBase::HideToBackToPrePage();
}

void EquipmentPage::FinishAnim() {
    PageBase::FinishAnim();
    // The step ends before the tapped button hears of it: the level is bought, and shown, before the way home.
    TutorialController::Instance().ShowTutorial(TutorialKey::UpgradeShip,
                                                [this] { After(Seconds(0.6f), [this] { HideToBackToPrePage(); }); });
}
