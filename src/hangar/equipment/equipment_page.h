// The hangar: drones, ships and cards in three tabs over a grid of cells, with the chosen one in the panels above.
// Here craft are bought and levelled, equipped and flown on trial after a video, and cards are equipped and sorted.
#pragma once

#include "data/item_showable.h"
#include "engine/core/per_run.h"
#include "engine/widgets/layout.h"
#include "ui/pages/page_base.h"
#include "ui/pages/roles.h"

class AircraftEvolution;
class BottomPanelCard;
class CardUpgradeMode;
class ItemShow;
class LeftPanelShow;
class RightPanelShow;
class ScrollView;
class TabScript;

enum class TypeCardPage { None, Upgrade };
enum class TypeSortCard { Type, Rarety, Level };

/// The grid's cells in rows. Only the rows in the window and one either side of it are switched on, so that five
/// hundred cards cost no more to lay out and draw in a step than the twenty that are seen.
class ItemRows final : public Widget, public SizedContent {
public:
    static constexpr int Columns = 5;

    Vec2 PreferredSize() const override { return preferredSize; }
    /// The row for cell `index`, made when it is the first of a new row.
    SceneObject& RowOf(int index);
    /// How many of the cells hold an item: those come first, and only their rows take room.
    void SetFilled(int count) { filled = count; }

private:
    bool UpdateLayout() override;

    std::vector<Handle<SceneObject>> rows;
    int filled = 0;
    Vec2 preferredSize;
};

/// The grid under the tabs. Its cells are made as the lists grow, and never destroyed.
class MainContentDataBaseScroll : public Widget {
public:
    const ItemShowList& DataShow() const { return dataShow; }
    void SetDataShow(ItemShowList list);
    void FillData();
    void UpdateAllItem() { FillData(); }
    void SetupShowData(const std::function<void(const std::shared_ptr<IItemShowable>&)>& action);
    const std::vector<Handle<ItemShow>>& Cells() const { return cells; }
    void ScrollToTop() const;

private:
    void OnAttach() override;

    ItemShowList dataShow;
    std::function<void(const std::shared_ptr<IItemShowable>&)> action;
    std::vector<Handle<ItemShow>> cells;
    Handle<ScrollView> scroll;
    Handle<ItemRows> rows;
};

/// The three tabs, by the `EquipmentType` value: drones, ships, cards.
class MainTabSelection : public Component {
public:
    std::array<Handle<TabScript>, 3> Tabs;

    /// Deselects every tab, then selects that one.
    void SelectTab(int index) const;
};

/// The tabs and the grid under them.
class MainContentShow : public Component {
public:
    Handle<MainTabSelection> Tab;
    Handle<MainContentDataBaseScroll> ScrollBase;

    /// Gives the grid a new list, and fills it. Nothing gives `update`.
    void UpdateItemFromInventory(ItemShowList list, const std::function<void()>& update = {});
    /// Fills the grid again from the same list.
    void UpdateItemInContent() const { ScrollBase->FillData(); }
};

class EquipmentPage : public PageBase, public HangarTabs {
public:
    /// The tab in use. Setting it chooses that tab's equipped item.
    static EquipmentType TypeItemSelected() { return typeItemSelected; }
    static void SetTypeItemSelected(EquipmentType type);
    /// A tab change sets it, a click on a cell clears it.
    static inline PerRun<bool> IsChange;
    static inline PerRun<TypeCardPage> TypeShop;
    /// The `OrderInList` of the chosen item: -2 before any choice, -1 for the equipped card.
    static inline PerRun<int> OldIndexItemSelect{-2};
    /// Reopened at each showing, also after a test flight.
    static inline PerRun<EquipmentType> LastTypeEquipmentPage;

    /// Which of two cards comes first in this sort: negative for `a`.
    static int CompareCards(TypeSortCard sort, const IItemShowable& a, const IItemShowable& b);
    /// What the sort button says: the sort that its next press chooses.
    static const char* SortLabel(TypeSortCard sort);

    void ButtonChangeTab(EquipmentType type) override;
    void LoadDataCardFromInventory();
    const std::shared_ptr<IItemShowable>& MainItemSelect() const { return mainItemSelect; }
    const ItemShowList& Items() const { return items; }
    TypeSortCard SortMode() const { return _typeSort; }

    /// Enters the card upgrade mode.
    void ButtonUpgrade();
    /// 1 for the look of information, 0 for that of the upgrade.
    void ShowUperInfomation(int state);
    void SetActiveBtnBack(bool active);
    void OpenEvolution();

    /// The modes that others build. Until they are given, their buttons stay hidden.
    void SetCardUpgrade(CardUpgradeMode& mode);
    void SetEvolution(AircraftEvolution& popup);
    bool HasCardUpgrade() const { return bool(UpgradePanel); }
    bool HasEvolution() const { return bool(AircraftEvolvePopup); }

    void HideToBackToPrePage() override;
    void FinishAnim() override;

    RightPanelShow& RightPanel() const { return *rightPanel; }
    LeftPanelShow& LeftPanel() const { return *leftPanel; }
    BottomPanelCard& Bottom() const { return *bottomPanel; }
    MainContentDataBaseScroll& Grid() const { return *grid; }

    /// For the panels' buttons: ignored while clicks are locked, and otherwise after the click sound.
    void OnTapped(ButtonAnimation& button, std::function<void()> action);

private:
    void Build() override;
    void OnEnable() override;

    void ChangeTab(EquipmentType type);
    void SelectEquippedOrFirst();
    void ShowInfo(const std::shared_ptr<IItemShowable>& item);
    void UpdateInformation(const IItemShowable* item) const;
    void ChangeSort();
    void EquipItem();
    void EquipCard();
    void TryShip();
    void StartTrial();
    /// The feeding is playing: what would change the cards must wait.
    bool Busy() const;

    static inline PerRun<EquipmentType> typeItemSelected;

    Handle<RightPanelShow> rightPanel;
    Handle<LeftPanelShow> leftPanel;
    Handle<BottomPanelCard> bottomPanel;
    Handle<MainContentShow> MainContent;
    Handle<MainContentDataBaseScroll> grid;
    Handle<CardUpgradeMode> UpgradePanel;
    Handle<AircraftEvolution> AircraftEvolvePopup;
    std::array<Handle<ButtonAnimation>, 3> tabButtons;
    Handle<Image> gridBack;
    Handle<SceneObject> gridShade;
    /// Says why a list is empty: only the cards can be.
    Handle<SceneObject> emptyNote;

    ItemShowList items;
    std::shared_ptr<IItemShowable> mainItemSelect;
    TypeSortCard _typeSort = TypeSortCard::Type;
};
