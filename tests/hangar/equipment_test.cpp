/*
 * Tests the hangar's equipment page with its tiles, its upgrade modes and the recycled grid. Most
 * tests prepare the saved player data, open a tab, press buttons by their path in the page, and
 * compare both what is shown and what was stored. Feeding and evolution are replaced by fakes that
 * can claim to be busy, which is how the locks on tabs, sorting and back are checked. Changing the
 * stored data behind an open page has no effect on it until the page reloads its list. The
 * recycled grid has a fixture of its own, driven by drags and steps.
 */
#include "data/aircraft/aircraft_data_show.h"
#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "economy/vip/price_shower.h"
#include "engine/core/time.h"
#include "engine/widgets/scroll_view.h"
#include "hangar/equipment/craft_tiles.h"
#include "hangar/equipment/equipment_page.h"
#include "hangar/equipment/hangar_seams.h"
#include "hangar/equipment/info_panels.h"
#include "hangar/equipment/item_show.h"
#include "hangar/equipment/scroll_recycle.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

namespace {

// A card as the sort sees it.
struct Sortable : CardInfo {
    Sortable(::CardType type, int stars, int level) {
        Name = type;
        Star = StarType(stars);
        // Levels are stored from 0 and shown from 1, so the cases below can use the numbers a
        // player sees.
        Level = level - 1;
    }
};

TEST(CardSort, OrdersByTheModeThenTypeThenStarsThenHigherLevels) {
    struct Case {
        TypeSortCard sort;
        Sortable a, b;
        // Negative when a comes first, positive when b does, 0 when neither goes ahead.
        int sign;
    };
    // By rarity the card with fewer stars comes first, by level the higher level, and by type
    // CombatPower stands before Shield and Shield before Life. Ties fall through to the next rule:
    // two cards of 2 stars are ordered by type, and two Shields of 2 stars by level, 10 before 2.
    const Case cases[] = {
        {TypeSortCard::Rarety, {CardType::Shield, 1, 9}, {CardType::CombatPower, 3, 1}, -1},
        {TypeSortCard::Rarety, {CardType::Shield, 2, 1}, {CardType::CombatPower, 2, 1}, 1},
        {TypeSortCard::Level, {CardType::Shield, 1, 10}, {CardType::CombatPower, 5, 9}, -1},
        {TypeSortCard::Level, {CardType::Life, 1, 3}, {CardType::Life, 1, 7}, 1},
        {TypeSortCard::Level, {CardType::Life, 2, 4}, {CardType::Shield, 1, 4}, 1},
        {TypeSortCard::Type, {CardType::CombatPower, 5, 1}, {CardType::Shield, 1, 10}, -1},
        {TypeSortCard::Type, {CardType::Shield, 1, 2}, {CardType::Shield, 2, 10}, -1},
        {TypeSortCard::Type, {CardType::Shield, 2, 10}, {CardType::Shield, 2, 2}, -1},
        {TypeSortCard::Type, {CardType::Shield, 2, 4}, {CardType::Shield, 2, 4}, 0},
    };
    for (const Case& c : cases) {
        const int result = EquipmentPage::CompareCards(c.sort, c.a, c.b);
        // Only the sign of the result is compared, because its size carries no meaning for a sort.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << int(c.sort) << ": " << c.a.LevelShow() << " against " << c.b.LevelShow();
    }
}

class EquipmentTest : public MenusTest {
protected:
    void SetUp() override {
        // The menus are opened with this one page, which the tests then use through its concrete
        // type.
        OpenMenus([](UIManager& ui) { ui.EquipmentPage = AddPage<EquipmentPage>(*ui.Pages); });
        page = dynamic_cast<EquipmentPage*>(Ui().EquipmentPage.Get());
    }

    void Open(EquipmentType tab) {
        // The tab is chosen before the page is shown, so the page opens with that tab's items. The
        // second of running time lets the opening finish before buttons are pressed.
        page->ButtonChangeTab(tab);
        page->ShowPage();
        Run(1);
    }

    SceneObject& Find(std::string_view path) const {
        // A path is tried from the page itself and then below Info, so tests can leave that prefix
        // out. It has to exist in one of the two places, since the result is dereferenced.
        SceneObject* found = page->Object().FindChild(path);
        return found ? *found : *page->Object().FindChild(fmt::format("Info/{}", path));
    }
    ButtonAnimation& Button(std::string_view path) const { return Find(path).Get<ButtonAnimation>(); }
    bool Showing(std::string_view path) const { return Find(path).ActiveInHierarchy(); }
    std::string Text(std::string_view path) const { return Find(path).FindChild("Text")->Get<Label>().Text(); }

    /// Taps the cell of the item with this order.
    void Choose(int order) {
        // Cells without data are passed over. For cards the order is the position in the
        // inventory, independent of sorting, and the equipped card has -1.
        for (const Handle<ItemShow>& cell : page->Grid().Cells())
            if (cell->Data() && cell->Data()->OrderInList() == order)
                return cell->Button().Press();
        FAIL() << "no cell for " << order;
    }
    // Meant for the ship and drone tabs: the cast to a reference throws if a card is selected.
    const AircraftDataShow& Shown() const { return dynamic_cast<const AircraftDataShow&>(*page->MainItemSelect()); }

    EquipmentPage* page = nullptr;
};

TEST_F(EquipmentTest, TheSortLabelNamesTheNextModeAndThreePressesComeBack) {
    Open(EquipmentType::Card);
    const std::pair<TypeSortCard, const char*> steps[] = {
        {TypeSortCard::Rarety, "按等级"}, {TypeSortCard::Level, "按类型"}, {TypeSortCard::Type, "按稀有度"}};
    // The page starts in the mode by type and the label offers rarity. Each press enters the mode
    // just named and offers the one after it, so the third press brings back the starting label.
    EXPECT_EQ(Text("BottomPanel/Type/Sort"), "按稀有度");
    for (const auto& [mode, label] : steps) {
        Button("BottomPanel/Type/Sort").Press();
        EXPECT_EQ(page->SortMode(), mode);
        EXPECT_EQ(Text("BottomPanel/Type/Sort"), label);
    }
}

TEST_F(EquipmentTest, BuyingAndLevellingChargesTheRowOfTheCurrentLevel) {
    const auto drones = DronesUpgradeData::Instance();
    const DroneUpgradeData& row = drones->Drones.at(1);
    // Enough gold for all the purchases below, so that a refusal cannot be mistaken for a wrong
    // price.
    Player().SetGold(10'000'000);
    Open(EquipmentType::Drone);
    Choose(1);
    // A level of -1 marks a craft that is not owned. Buying costs the row's own CoinPrice and
    // takes it straight to level 1.
    ASSERT_EQ(Shown().CurrentLevel, -1);
    EXPECT_TRUE(Showing("BottomPanel/Try"));
    EXPECT_EQ(Text("RightPanel/UpgradeByCoin"), PriceShower::ShowPrice(row.CoinPrice, true));

    Button("RightPanel/UpgradeByCoin").Press();
    EXPECT_EQ(Player().Gold(), 10'000'000 - row.CoinPrice);
    EXPECT_EQ(Aircraft().Drones.at(1).Level, 1);
    EXPECT_EQ(Shown().Order, 1) << "the same craft stays chosen";
    EXPECT_FALSE(Showing("BottomPanel/Try"));

    for (const int level : {1, 2, 7}) {
        // The level is written directly into the saved data, so the page has to reload before its
        // price is right. The price is read at the index of the current level: going from 7 to 8
        // costs Levels.at(7).
        Aircraft().Drones.at(1).Level = level;
        page->LoadDataCardFromInventory();
        EXPECT_EQ(Text("RightPanel/UpgradeByCoin"), PriceShower::ShowPrice(row.Levels.at(level).Coin, true));
        const int gold = Player().Gold();
        Button("RightPanel/UpgradeByCoin").Press();
        EXPECT_EQ(gold - Player().Gold(), row.Levels.at(level).Coin) << level;
        EXPECT_EQ(Aircraft().Drones.at(1).Level, level + 1);
    }
}

TEST_F(EquipmentTest, AShortageSaysSoAndChangesNothing) {
    // Both currencies are emptied, so the coin button and the gem button must each fail without
    // raising the level.
    Player().SetGold(0);
    Player().SetGem(0);
    Open(EquipmentType::Ship);
    const int level = Aircraft().Ships.at(0).Level;
    Button("RightPanel/UpgradeByCoin").Press();
    Button("RightPanel/UpgradeByGem").Press();
    Run(1);
    EXPECT_TRUE(Shows("资金不足"));
    EXPECT_EQ(Aircraft().Ships.at(0).Level, level);
}

TEST_F(EquipmentTest, OnlyCraftThatVideosCanWinAreForSaleAndEventCraftLeadToTheirEvent) {
    const auto ships = ShipsUpgradeData::Instance();
    Open(EquipmentType::Ship);
    for (const ShipUpgradeData& row : ships->Ships) {
        // Ships already owned show upgrade prices instead of an offer, so they are left out.
        if (Aircraft().Ships.at(std::size_t(row.Id)).Level >= 0)
            continue;
        Choose(row.Id);
        // An unowned ship falls into one of three cases: for sale in both currencies, tied to an
        // event and leading there, or neither, in which case it has no purchase button at all.
        const bool forSale = row.Event == SpecialEvent::None && row.VideoCount > 0;
        EXPECT_EQ(Showing("RightPanel/UpgradeByCoin"), forSale) << row.Name;
        EXPECT_EQ(Showing("RightPanel/UpgradeByGem"), forSale) << row.Name;
        EXPECT_EQ(Showing("RightPanel/Event"), row.Event != SpecialEvent::None) << row.Name;
        EXPECT_EQ(Text("LeftPanel/Equip"), "未解锁");
        EXPECT_FALSE(Button("LeftPanel/Equip").Interactable());
    }
}

TEST_F(EquipmentTest, ACraftAtTheCapOfItsRankOffersNoLevelAndHidesTheEvolutionUntilThereIsOne) {
    const auto ships = ShipsUpgradeData::Instance();
    // The cap of the first rank. With no evolution attached to the page, the notice for the
    // maximum takes the place of the evolve button.
    Aircraft().Ships.at(0).Level = ships->Ships.at(0).EvolveDatas.at(0).MaxLvl;
    Open(EquipmentType::Ship);
    EXPECT_FALSE(Showing("RightPanel/UpgradeByCoin"));
    EXPECT_FALSE(Showing("RightPanel/UpgradeByGem"));
    EXPECT_FALSE(Showing("RightPanel/Evolve"));
    EXPECT_TRUE(Showing("RightPanel/Max"));
    EXPECT_EQ(Find("RightPanel/Power/Current").Get<Label>().Text(), "最高等级");
    // The next value is the cap that the following rank would bring, not the current level plus
    // one.
    EXPECT_EQ(Find("RightPanel/Power/Next").Get<Label>().Text(),
              std::to_string(ships->Ships.at(0).EvolveDatas.at(1).MaxLvl));
}

TEST_F(EquipmentTest, EquippingShipsAndDrones) {
    // The first argument chooses between ship and drone, the second is the index of the craft.
    Aircraft().Buy(true, 1, true);
    Aircraft().Buy(false, 2, true);
    Open(EquipmentType::Ship);
    // A ship has to be equipped at all times, so the button for the current one is dead. A drone
    // can be taken off: the same button changes its label and a second press leaves -1.
    EXPECT_FALSE(Button("LeftPanel/Equip").Interactable()) << "the equipped ship";
    Choose(1);
    Button("LeftPanel/Equip").Press();
    EXPECT_EQ(Player().IndexShip(), 1);

    page->ButtonChangeTab(EquipmentType::Drone);
    Choose(2);
    EXPECT_EQ(Text("LeftPanel/Equip"), "装备");
    Button("LeftPanel/Equip").Press();
    EXPECT_EQ(Player().IndexDrone(), 2);
    EXPECT_EQ(Text("LeftPanel/Equip"), "解除");
    Button("LeftPanel/Equip").Press();
    EXPECT_EQ(Player().IndexDrone(), -1);

    // The relaunch shows that the choice was saved and not just held in memory.
    KillAndLaunch();
    EXPECT_EQ(Player().IndexShip(), 1);
    EXPECT_EQ(Player().IndexDrone(), -1);
}

TEST_F(EquipmentTest, EquippingACardSwapsItWithTheEquippedOneAndUnequippingPutsItLast) {
    const auto cards = CardData::Instance();
    const int shield = cards->CardIndex(CardType::Shield, StarType::Epic);
    const int power = cards->CardIndex(CardType::CombatPower, StarType::Common);
    const int life = cards->CardIndex(CardType::Life, StarType::Rare);
    // Three different cards: the shield is equipped, while power and life lie in the inventory at
    // positions 0 and 1. Being of different kinds, they can be told apart by index after the swap.
    Player().SetCard({shield, 5, 2, {1, 2, 3}});
    Data().Inventory.Cards = {PlayerCard{power, 0, 4, {4, 0, 0}}, PlayerCard{life, 0, 0, {1, 0, 0}}};
    int changes = 0;
    // Counts the signal that other views of the cards rely on. The checks ask for at least one, as
    // the number of times it is raised is not fixed here.
    DataSignals::OnCardsChanged->Add(page, [&changes] { ++changes; });

    Open(EquipmentType::Card);
    ASSERT_EQ(page->Items().front()->OrderInList(), -1) << "the equipped card comes first";
    EXPECT_TRUE(page->Items().front()->IsSelected);
    EXPECT_EQ(Text("LeftPanel/Equip"), "解除");

    const auto second = std::ranges::find_if(page->Items(), [](const auto& item) { return item->OrderInList() == 0; });
    // Makes sure the card at position 0 is listed before its cell is pressed.
    ASSERT_NE(second, page->Items().end());
    Choose(0);
    // Power leaves position 0, life moves up into its place and the shield is appended with its
    // level kept. The inventory therefore still holds two cards.
    Button("LeftPanel/Equip").Press();
    EXPECT_EQ(Player().Card().Index, power);
    EXPECT_EQ(Player().Card().Level, 4);
    ASSERT_EQ(Data().Inventory.Cards.size(), 2u);
    EXPECT_EQ(Data().Inventory.Cards[0].Index, life);
    EXPECT_EQ(Data().Inventory.Cards[1].Index, shield);
    EXPECT_EQ(Data().Inventory.Cards[1].Level, 2);
    EXPECT_GE(changes, 1) << "the profile's list is out of date";
    changes = 0;

    // The card just equipped is still the selected one, so the same button now takes it off and
    // puts it at the end.
    Button("LeftPanel/Equip").Press();
    EXPECT_EQ(Player().Card().Index, -1);
    EXPECT_EQ(Data().Inventory.Cards.back().Index, power);
    EXPECT_GE(changes, 1);

    KillAndLaunch();
    EXPECT_EQ(Player().Card().Index, -1);
    EXPECT_EQ(Data().Inventory.Cards.size(), 3u);
}

TEST_F(EquipmentTest, CellsAreBorderedByStarsAndShowWhatIsOwnedAndEquipped) {
    const auto ships = ShipsUpgradeData::Instance();
    const auto& colours = DataConfig::Instance().BoundCardColor;
    Open(EquipmentType::Ship);
    for (const Handle<ItemShow>& cell : page->Grid().Cells()) {
        // The grid may hold more cells than there are ships; those without data have nothing to
        // compare.
        if (!cell->Data())
            continue;
        const int order = cell->Data()->OrderInList();
        const bool owned = Aircraft().Ships.at(std::size_t(order)).Level >= 0;
        // The frame's colour is looked up by the stars in the ship's row, independent of whether
        // the ship is owned.
        EXPECT_EQ(cell->Object().FindChild("Frame")->Get<Image>().Tint,
                  colours.at(std::size_t(ships->Ships.at(std::size_t(order)).Star)));
        EXPECT_EQ(cell->Object().FindChild("Dark")->ActiveSelf(), !owned) << order;
        EXPECT_EQ(cell->Object().FindChild("Tick")->ActiveSelf(), order == Player().IndexShip()) << order;
    }
}

TEST_F(EquipmentTest, ALongCardListSwitchesOnOnlyTheRowsInViewAndStillReachesItsLastCard) {
    constexpr int Count = 500;
    const int kinds = int(CardData::Instance()->Cards.size());
    // Runs through the known kinds again and again, so each of the 500 indices is valid.
    for (int i = 0; i < Count; ++i)
        Data().Inventory.Cards.emplace_back(i % kinds);
    Open(EquipmentType::Card);
    const auto& cells = page->Grid().Cells();
    // There is one cell per card, so the saving comes from switching off rows outside the window,
    // not from having fewer cells.
    ASSERT_EQ(cells.size(), std::size_t(Count));
    const auto shown = [&cells] {
        return std::ranges::count_if(cells,
                                     [](const Handle<ItemShow>& cell) { return cell->Object().ActiveInHierarchy(); });
    };
    // The rows in the window and one either side.
    constexpr int MostShown = 8 * ItemRows::Columns;
    EXPECT_TRUE(cells.front()->Object().ActiveInHierarchy());
    EXPECT_LE(shown(), MostShown);

    ScrollView& list = *page->Grid().Object().FindInChildren<ScrollView>();
    list.ScrollTo(Anchor::Bottom);
    // Gives the view time to settle at the bottom and to switch its rows over.
    Run(1);
    ItemShow& last = *cells.back();
    ASSERT_TRUE(last.Object().ActiveInHierarchy());
    EXPECT_FALSE(cells.front()->Object().ActiveInHierarchy());
    EXPECT_LE(shown(), MostShown);
    const Rect window = list.RectTrans().WorldRect(), at = last.RectTrans().WorldRect();
    // The card directly above the last one: with 5 columns that is 494 against 499. Equal x and a
    // lower top edge prove that the last row is laid out as part of the same grid.
    const Rect above = cells[Count - 1 - ItemRows::Columns]->RectTrans().WorldRect();
    EXPECT_TRUE(window.Contains(at.min) && window.Contains(at.max)) << "the end of the list lies in the window";
    EXPECT_NEAR(at.Center().x, above.Center().x, 0.01f) << "in the column of the card five before it";
    EXPECT_LT(at.max.y, above.min.y);

    // Pressing the last cell shows that it carries its own card and reacts, even though it was
    // switched off until the list was scrolled.
    last.Button().Press();
    EXPECT_EQ(page->MainItemSelect(), last.Data());
    EXPECT_TRUE(last.Data()->IsSelected);
}

// A feeding that notes what it is asked, and can be made to play.
struct FakeFeeding : CardUpgradeMode {
    // Set by the test; the page asks for it to know which card to leave out of the list.
    std::shared_ptr<CardInfo> main;
    bool busy = false;
    int opened = 0, closed = 0, cleared = 0;

    void OpenUpgrade() override { ++opened; }
    // The page calls this when it returns from the upgrade mode, so it counts as closing.
    void OpenInfomation() override { ++closed; }
    // Accepts a card that is not yet selected, which is what lets a tapped card become marked in
    // the upgrade mode.
    bool AddItemToIngredient(IItemShowable& item) override { return !item.IsSelected; }
    void RemoveIngredient() override { ++cleared; }
    const CardInfo* MainCard() const override { return main.get(); }
    bool IsBusy() const override { return busy; }
};

TEST_F(EquipmentTest, TheCardUpgradeModeLeavesItsCardOutAndHoldsTheTabsUntilBack) {
    const auto cards = CardData::Instance();
    const int power = cards->CardIndex(CardType::CombatPower, StarType::Common);
    // Three cards of one kind at levels 1, 2 and 3, so they differ by position and level alone.
    Data().Inventory.Cards = {PlayerCard{power, 0, 1, {4, 0, 0}}, PlayerCard{power, 0, 2, {4, 0, 0}},
                              PlayerCard{power, 0, 3, {4, 0, 0}}};
    Open(EquipmentType::Card);
    // The page's own feeding stands aside for this one.
    auto& feeding = AddWidget<FakeFeeding>(page->Object(), "Feeding", Place::Fill());
    page->SetCardUpgrade(feeding);
    // The reload makes the page look at the feeding again, after which the button for the upgrade
    // is offered.
    page->LoadDataCardFromInventory();
    ASSERT_TRUE(Showing("RightPanel/CardUpgrade"));
    feeding.main = cards->GetInfo(power, 2, false);
    // The position in the inventory decides which card is left out. With 1 set here, the cards at
    // 0 and 2 remain as possible ingredients.
    feeding.main->Order = 1;
    Button("RightPanel/CardUpgrade").Press();
    EXPECT_EQ(*EquipmentPage::TypeShop, TypeCardPage::Upgrade);
    EXPECT_EQ(feeding.opened, 1);
    EXPECT_EQ(page->Items().size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(page->Items(), [](const auto& item) { return item->OrderInList() == 1; }));

    Button("Tabs/ShipTab").Press();
    EXPECT_EQ(EquipmentPage::TypeItemSelected(), EquipmentType::Card) << "tabs wait for the mode to end";
    // In this mode a tap hands the card to the feeding, which accepts it, and the card is then
    // marked as selected.
    Choose(2);
    EXPECT_TRUE(std::ranges::find_if(page->Items(), [](const auto& item) { return item->OrderInList() == 2; })
                    ->get()
                    ->IsSelected);

    // While the feeding plays, neither back nor sorting gets through: the mode, the sort order and
    // the chosen ingredients stay as they were.
    feeding.busy = true;
    page->HideToBackToPrePage();
    EXPECT_EQ(*EquipmentPage::TypeShop, TypeCardPage::Upgrade) << "back waits for the feeding";
    Button("BottomPanel/Type/Sort").Press();
    EXPECT_EQ(page->SortMode(), TypeSortCard::Type);
    EXPECT_EQ(feeding.cleared, 0);

    feeding.busy = false;
    // Back now ends the mode and no more: the page stays open on the card tab, and the card that
    // was left out is listed again.
    page->HideToBackToPrePage();
    EXPECT_EQ(*EquipmentPage::TypeShop, TypeCardPage::None);
    EXPECT_EQ(feeding.closed, 1);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(EquipmentPage::TypeItemSelected(), EquipmentType::Card);
    EXPECT_EQ(page->Items().size(), 3u);
}

TEST_F(EquipmentTest, NothingChangesTheCardsWhileAFeedingPlays) {
    const auto cards = CardData::Instance();
    const int power = cards->CardIndex(CardType::CombatPower, StarType::Common);
    Data().Inventory.Cards = {PlayerCard{power, 0, 1, {4, 0, 0}}};
    Open(EquipmentType::Card);
    auto& feeding = AddWidget<FakeFeeding>(page->Object(), "Feeding", Place::Fill());
    page->SetCardUpgrade(feeding);
    // Busy without the upgrade mode ever being opened, so the lock has to depend on the feeding
    // itself and not on the page's mode.
    feeding.busy = true;
    Choose(0);
    Button("LeftPanel/Equip").Press();
    Button("Tabs/ShipTab").Press();
    Button("BottomPanel/Type/Sort").Press();
    // The card was chosen and the button pressed, yet nothing may be equipped, because that would
    // move cards about under the running feeding.
    EXPECT_EQ(Player().Card().Index, -1);
    EXPECT_EQ(EquipmentPage::TypeItemSelected(), EquipmentType::Card);
    EXPECT_EQ(page->SortMode(), TypeSortCard::Type);
}

struct FakeEvolution : AircraftEvolution {
    // Stays -1 until the page opens an evolution, so an index of 0 proves that the first ship was
    // passed on.
    int openedFor = -1;
    bool open = false, busy = false;

    void Open(const AircraftDataShow& item) override {
        openedFor = item.Order;
        open = true;
    }
    bool IsOpen() const override { return open; }
    void Close() override { open = false; }
    bool IsBusy() const override { return busy; }
};

TEST_F(EquipmentTest, AtTheCapOfItsRankACraftOpensItsEvolutionWhichBackClosesOnceItHasPlayed) {
    const auto ships = ShipsUpgradeData::Instance();
    Aircraft().Ships.at(0).Level = ships->Ships.at(0).EvolveDatas.at(0).MaxLvl;
    auto& evolution = AddWidget<FakeEvolution>(page->Object(), "Evolution", Place::Fill());
    // Attached before the page is shown. With it in place, a ship at its cap gets the evolve
    // button where it would otherwise see the notice for the maximum.
    page->SetEvolution(evolution);
    Open(EquipmentType::Ship);
    ASSERT_TRUE(Showing("RightPanel/Evolve"));
    EXPECT_FALSE(Showing("RightPanel/Max"));
    Button("RightPanel/Evolve").Press();
    EXPECT_EQ(evolution.openedFor, 0);

    evolution.busy = true;
    // Back works from the inside out: refused while the evolution plays, then it closes the
    // evolution with the page still open, and on the next call it closes the page.
    page->HideToBackToPrePage();
    EXPECT_TRUE(evolution.open) << "back waits for the evolution";
    evolution.busy = false;
    page->HideToBackToPrePage();
    EXPECT_FALSE(evolution.open);
    EXPECT_TRUE(page->IsShown());
    page->HideToBackToPrePage();
    EXPECT_FALSE(page->IsShown());
}

TEST(CraftComparison, GreenWhenStrongerRedWhenWeakerAndNeutralWhenNotOwned) {
    // Equipped power, shown power, level of the shown craft, expected sign. The last two rows show
    // that a level of 0 or less gives 0 even for 5000 against 1000.
    const std::tuple<int, int, int, int> cases[] = {
        {1000, 1200, 3, 1}, {1200, 1000, 3, -1}, {1000, 1000, 3, 0}, {1000, 5000, -1, 0}, {1000, 5000, 0, 0}};
    for (const auto& [equipped, shown, level, expected] : cases)
        EXPECT_EQ(LeftPanelAircraft::Compare(equipped, shown, level), expected) << equipped << " " << shown;
}

TEST_F(EquipmentTest, CraftTilesShowTheirStarsAndTheLevelOnlyOfWhatIsOwned) {
    auto& tile = AddWidget<DroidShipUI>(*Ui().Pages, "Tile", Place::Centered({120, 140}));
    const auto shown = [&tile] {
        std::string stars;
        // Writes the five stars as a pattern, lit ones as asterisks, so that one comparison covers
        // their number, their order and the level text.
        for (SceneObject* star : tile.Object().FindChild("Stars")->Children())
            stars += star->ActiveSelf() ? '*' : '.';
        return tile.Object().FindChild("Level")->Get<Label>().Text() + "|" + stars;
    };
    const ObjectSelected open{.Icon = Theme::Icon("star"), .Star = 3, .IsLock = false, .CurrentLevel = "12/150"};
    // A locked tile has a level text in its data but must not show it; its stars stay visible and
    // its icon turns grey.
    const ObjectSelected locked{.Icon = Theme::Icon("star"), .Star = 2, .IsLock = true, .CurrentLevel = "0/150"};
    tile.SetData(&open);
    EXPECT_EQ(shown(), "12/150|***..");
    tile.SetData(&locked);
    EXPECT_EQ(shown(), "|**...");
    EXPECT_TRUE(tile.Object().FindChild("Icon")->Get<Image>().Greyscale);
    // Null clears the tile, including the stars left from the item before.
    tile.SetData(nullptr);
    EXPECT_EQ(shown(), "|.....");

    const DroneUpgradeData& row = DronesUpgradeData::Instance()->Drones.at(2);
    auto& drone = AddWidget<DroneItemShopUi>(*Ui().Pages, "Drone", Place::Centered({120, 140}));
    drone.Init(row);
    EXPECT_EQ(drone.Object().FindChild("Level")->Get<Label>().Text(), "");
    Aircraft().Buy(false, 2, true);
    // The tile is told to read the level again after the purchase; its text was empty as long as
    // the drone was not owned.
    drone.UpdateTextLevel();
    EXPECT_EQ(drone.Object().FindChild("Level")->Get<Label>().Text(), fmt::format("1/{}", row.LevelCount()));
}

// The recycled grid, on its own.
class RecycleTest : public MenusTest {
protected:
    void SetUp() override {
        OpenMenus();
        auto& view = AddWidget<ScrollRecycleController>(*Ui().Pages, "Recycle", Place::Centered({820, 600}));
        // Four columns of 190 with gaps of 10 take 790 of the 820 in width. Rows lie 200 apart, so
        // three fit into the height of 600, and the grid's five row objects leave two to spare for
        // scrolling.
        view.Build(4, {190, 190}, {10, 10});
        recycle = view;
        Step();
    }

    static ItemShowList Cards(int count) {
        ItemShowList list;
        const auto table = CardData::Instance();
        for (int i = 0; i < count; ++i) {
            auto card = table->GetInfo(i % int(table->Cards.size()), 0, false);
            // The order is the position in the list, so a cell's content can be checked by number
            // even though the kinds of card repeat.
            card->Order = i;
            list.push_back(card);
        }
        return list;
    }
    /// The first item of each row object, top first; -1 for an empty one.
    std::vector<int> Firsts() const {
        std::vector<int> firsts;
        // An inactive first cell means an empty row, since rows are filled from the left.
        for (const Handle<GroupRecycle>& row : recycle->GroupOfItem())
            firsts.push_back(row->Items[0]->Object().ActiveSelf() ? row->Items[0]->Data()->OrderInList() : -1);
        return firsts;
    }

    Handle<ScrollRecycleController> recycle;
};

TEST_F(RecycleTest, AShortListIsOneRow) {
    recycle->SetDataShow(Cards(3));
    EXPECT_EQ(recycle->NumberTabGroup(), 1);
    // The first row object waits above the start of the list and is empty; the data begins in the
    // second. With 3 items in 4 columns the last cell of that row is switched off.
    EXPECT_EQ(Firsts(), (std::vector{-1, 0, -1, -1, -1}));
    const auto& row = recycle->GroupOfItem()[1]->Items;
    EXPECT_TRUE(row[2]->Object().ActiveSelf());
    EXPECT_FALSE(row[3]->Object().ActiveSelf());
}

TEST_F(RecycleTest, ALongListScrollsThroughFiveRowsAndStopsAtItsEnds) {
    recycle->SetDataShow(Cards(500));
    // 500 items in rows of 4 make 125 rows, all served by the same five row objects.
    EXPECT_EQ(recycle->NumberTabGroup(), 125);
    EXPECT_EQ(Firsts(), (std::vector{-1, 0, 4, 8, 12}));

    recycle->Drag({0, 120});
    // A drag of 120 over a step of one sixtieth of a second gives 2.
    EXPECT_FLOAT_EQ(recycle->Speed().y, 2) << "a drag moves the rows by its movement times the step's time";
    Step();
    EXPECT_FLOAT_EQ(recycle->Speed().y, 2 - Time::RealDelta) << "and slows by the frame's time";
    recycle->Drag({0, 6000});
    EXPECT_EQ(recycle->Speed().y, recycle->_limitSpeed.y) << "a fast drag is clamped";
    // The speed falls by 1 per second, so from the limit it needs as many seconds as the limit's
    // value; one more leaves a margin.
    Run(recycle->_limitSpeed.y + 1);
    EXPECT_EQ(recycle->Speed(), Vec2{}) << "and glides to a stop";
    const int reached = recycle->CurrentIndex();
    EXPECT_GT(reached, 3);
    const std::vector firsts = Firsts();
    for (std::size_t i = 1; i < firsts.size(); ++i)
        EXPECT_EQ(firsts[i], firsts[i - 1] + 4) << "rows stay in order";
    // The third row object carries the current row, with one row before it and two after: at index
    // 10 it would start with item 40.
    EXPECT_EQ(firsts[2], reached * 4);

    // A new drag in every step holds the speed at its limit, so the list reaches its end and keeps
    // pushing against it. The index must then stay at 124, the last of 125 rows, and at 0 on the
    // way back.
    for (int i = 0; i < 1500; ++i) {
        recycle->Drag({0, 6000});
        Step();
    }
    EXPECT_EQ(recycle->CurrentIndex(), 124) << "the last row";
    for (int i = 0; i < 1500; ++i) {
        recycle->Drag({0, -6000});
        Step();
    }
    EXPECT_EQ(recycle->CurrentIndex(), 0) << "the first row";
    // Five rows of four cells: scrolling through 500 items and back has created no further ones.
    EXPECT_EQ(Scene::Root().FindAllInChildren<ItemShow>().size(), 20u) << "only the five rows' cells exist";
}

} // namespace
