/*
 * Checks the daily challenge page: which cards may be played, what tickets buy in its shop, and
 * where the back key leads. The fixture puts a small table of its own in place before it builds
 * the page, so prices and rewards are known, and stands in for the level map to record what is
 * opened. Tests set the saved challenges or the ticket count directly, show the page and press its
 * buttons. Purchases set off a flight that outlasts the press, so many checks depend on how long
 * the test runs on.
 */
#include "data/game_play_state.h"
#include "data/modes/daily/daily_challenge_data.h"
#include "engine/render/screen.h"
#include "modes/daily/daily_challenge_page.h"
#include "modes/daily/daily_challenge_shop.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

namespace {

/// Stands for the level map, and notes which level it is asked to open.
class MapStandIn : public PageBase, public LevelChoice {
public:
    // Level indexes in the order they were asked for, counted from 0.
    std::vector<int> chosen;

    void ChooseLevel(int index) override { chosen.push_back(index); }

private:
    void Build() override {}
};

DailyChallengeData SmallTable() {
    DailyChallengeData table;
    // The 10 that ends the first entry is the reward which card 0 shows beside its play button.
    table.LsChallenge = {{2, 8, 10}, {9, 30, 15}, {31, 66, 25}};
    // A reward's place in this list is the id that Item() takes. Its Needed is the price in
    // tickets: 15, 60, 40, 250 and 450.
    table.Rewards = {
        {.Type = AllRewardType::Coin, .Number = 1500, .Icon = "interface/icons/coin", .Needed = 15},
        {.Type = AllRewardType::Box, .ExtendId = 1, .Number = 1, .Icon = "interface/icons/chest_1", .Needed = 60},
        {.Type = AllRewardType::ShipPart,
         .ExtendId = 1,
         .Number = 10,
         .Icon = "interface/icons/part_ship",
         .Needed = 40},
        {.Type = AllRewardType::Drone, .ExtendId = 1, .Number = 1, .Icon = "interface/icons/part_drone", .Needed = 250},
        {.Type = AllRewardType::Ship, .ExtendId = 1, .Number = 1, .Icon = "interface/icons/part_ship", .Needed = 450},
    };
    return table;
}

class DailyChallengeTest : public MenusTest {
protected:
    // The table goes in and the saver is emptied before anything loads or is built, so what the
    // saver and the page read is the small table and not an earlier test's leftovers.
    void SetUp() override {
        DailyChallengeData::SetInstance(SmallTable());
        Saver() = {};
        Saver().LoadData();
        OpenMenus([](UIManager& ui) {
            ui.SelectLevelPage = AddPage<MapStandIn>(*ui.Pages, "SelectLevelPage");
            ui.EquipmentPage = AddPage<PlainPage>(*ui.Pages, "EquipmentPage");
            ui.DailyChallengePage = AddPage<DailyChallengePage>(*ui.Pages);
        });
        page = dynamic_cast<DailyChallengePage*>(Ui().DailyChallengePage.Get());
        map = dynamic_cast<MapStandIn*>(Ui().SelectLevelPage.Get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without asking.
        ASSERT_NE(page, nullptr);
        ASSERT_NE(map, nullptr);
    }
    // The table is shared by the whole program, so it is let go here and can't leak into the next
    // test.
    void TearDown() override { DailyChallengeData::Release(); }

    void Show() {
        page->ShowPage();
        Run(1);
    }

    static DailyChallengeSaver& Saver() { return Data().DailyChallengeSaver; }
    // A reference to the live count, so a test can set the balance by assigning to it.
    static int& Tickets() { return Data().Inventory.DailyChallengeExTicket; }
    SceneObject& Card(int id) const { return *page->Object().FindChild(fmt::format("MainPage/Challenge{}", id)); }
    DailyChallengeShopItem& Item(int id) const { return *page->Shop().Items().at(std::size_t(id)); }
    std::string TicketText() const { return page->Object().FindChild("Bottom/CurExTicket/Text")->Get<Label>().Text(); }

    DailyChallengePage* page = nullptr;
    MapStandIn* map = nullptr;
};

// A card opens its level only once that level has been drawn and reached; a won one shows its mark instead.
TEST_F(DailyChallengeTest, ACardPlaysOnlyADrawnReachedLevelAndAWonOneShowsItsMark) {
    struct Case {
        int lvl;
        bool done;
        int reached;
        bool playable;
        const char* name;
    };
    // Lvl counts from 1 and the reached level from 0. With 6 reached, level 7 has index 6 and may
    // be played, while level 8 has index 7 and may not. The won level 3 still counts as playable;
    // only its hidden play button keeps it from being started.
    const Case cases[] = {
        {0, false, 40, false, "敬请期待"}, // before the first draw there is no level -1 to open
        {7, false, 6, true, "关卡 7"},     // the next level is reached
        {8, false, 6, false, "关卡 8"},    // one beyond it is not
        {3, true, 6, true, "关卡 3"},
    };
    for (const Case& one : cases) {
        Saver().DailyInfor[0] = {.Lvl = one.lvl, .IsDone = one.done};
        Player().SetCurrentLevel(one.reached);
        // The notes are wiped for each case, or the level chosen in an earlier one would still be
        // there to compare.
        map->chosen.clear();
        Show();
        SceneObject& card = Card(0);
        EXPECT_EQ(card.Get<DailyChallengePanel>().CanPlay(), one.playable) << one.lvl;
        EXPECT_EQ(card.FindChild("ChallengeIcon/txtName")->Get<Label>().Text(), one.name) << one.lvl;
        EXPECT_EQ(card.FindChild("PlaySet")->ActiveSelf(), !one.done) << one.lvl;
        EXPECT_EQ(card.FindChild("ChallengeIcon/CompleteIcon")->ActiveSelf(), one.done) << one.lvl;
        if (!one.done) {
            EXPECT_EQ(card.FindChild("PlaySet/btnPlay")->Get<ButtonAnimation>().BtnSkin()->Sprite,
                      one.playable ? DataConfig::Instance().BtnActiveBlue : DataConfig::Instance().BtnDeactiveGray);
            EXPECT_EQ(card.FindChild("PlaySet/RewardIcon/Text")->Get<Label>().Text(), "10");
            // The button is pressed on a closed level too, and must then leave the map unasked.
            card.FindChild("PlaySet/btnPlay")->Get<ButtonAnimation>().Press();
            Run(0.2f);
            EXPECT_EQ(map->chosen, one.playable ? std::vector{one.lvl - 1} : std::vector<int>{}) << one.lvl;
            if (one.playable) {
                EXPECT_EQ(GamePlayState::Instance().CurrentLevelSelect, one.lvl - 1);
            }
        }
        // The page is hidden so that the next case opens it afresh with its own saved challenge.
        page->HidePage();
        Run(0.2f);
    }
}

TEST_F(DailyChallengeTest, TicketsBuyWhatTheyCoverAndEveryRowLooksAgainAfterAPurchase) {
    // 75 tickets cover the prices 15, 60 and 40 one at a time, but not 250.
    Tickets() = 75;
    Show();
    page->OnShopClicked();
    Run(0.5f);
    EXPECT_EQ(TicketText(), "75");
    // This goes by the button's picture, which is what the player sees, and not by the balance.
    const auto buyable = [this](int id) {
        return Item(id).BuyButton().BtnSkin()->Sprite == DataConfig::Instance().BtnActiveBlue;
    };
    EXPECT_TRUE(buyable(0) && buyable(1) && buyable(2));
    EXPECT_FALSE(buyable(3));

    // The chest leaves 15, which still buys coins but no longer the parts.
    const int chests = Data().Inventory.Treasures[1].num;
    // 75 less 60 leaves 15, which meets the coins' price exactly but falls short of the 40 for the
    // parts.
    Item(1).BuyButton().Press();
    Run(0.1f);
    EXPECT_EQ(Tickets(), 15);
    EXPECT_EQ(Data().Inventory.Treasures[1].num, chests + 1);
    EXPECT_TRUE(buyable(0));
    EXPECT_FALSE(buyable(2));
    EXPECT_EQ(Item(2).BuyButton().Object().FindChild("Price/Icon")->Get<Image>().Sprite, page->Shop().CantBuyIcon);
    // The chest flies to the back button, and the shop takes no taps meanwhile.
    EXPECT_TRUE(page->Object().FindChild("Shop/EarnedPanel")->ActiveSelf());
    // The run is long enough for the flight to end, after which the panel is gone and the label
    // shows the new balance.
    Run(2.2f);
    EXPECT_FALSE(page->Object().FindChild("Shop/EarnedPanel")->ActiveSelf());
    EXPECT_EQ(TicketText(), "15");

    // Short: nothing changes and nothing is said.
    const int parts = Aircraft().GetAircraftInfor(true, 1)->EvolveItemNum;
    Item(2).BuyButton().Press();
    Run(0.5f);
    EXPECT_EQ(Tickets(), 15);
    EXPECT_EQ(Aircraft().GetAircraftInfor(true, 1)->EvolveItemNum, parts);
    EXPECT_FALSE(Ui().Announce->IsShown());

    const int gold = Player().Gold();
    // A balance equal to the price is enough: 15 less 15 leaves 0, and then even the cheapest row
    // can't be bought.
    Item(0).BuyButton().Press();
    Run(0.5f);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Player().Gold(), gold + 1500);
    EXPECT_FALSE(buyable(0));
    EXPECT_FALSE(page->Object().FindChild("Shop/EarnedPanel")->ActiveSelf()) << "coins fly to their counter instead";
}

TEST_F(DailyChallengeTest, AnOwnedCraftIsLockedWhateverTheBalance) {
    Tickets() = 1000;
    // Level 0 already means owned. The balance covers the 450 for this ship, so only ownership can
    // lock it.
    Aircraft().Ships[1].Level = 0;
    Show();
    page->OnShopClicked();
    Run(0.5f);
    EXPECT_TRUE(Item(4).IsLock());
    EXPECT_FALSE(Item(3).IsLock()) << "the drone is not owned";
    EXPECT_EQ(Item(4).BuyButton().BtnSkin()->Sprite, DataConfig::Instance().BtnDeactiveGray);
    Item(4).BuyButton().Press();
    Run(0.5f);
    EXPECT_EQ(Tickets(), 1000);

    Item(3).BuyButton().Press();
    Run(2.5f);
    // 1000 less 250 for the drone; the refused ship took nothing.
    EXPECT_EQ(Tickets(), 750);
    EXPECT_GE(Aircraft().Drones[1].Level, 0);
    EXPECT_TRUE(Item(3).IsLock()) << "once bought, it can't be bought again";
}

// The back key is not held up by the flight: the shop that opens again is clear.
TEST_F(DailyChallengeTest, BackDuringAFlightLeavesNoShadeForTheNextVisit) {
    // Enough for exactly two chests at 60 each, one before the back key and one after.
    Tickets() = 120;
    Show();
    page->OnShopClicked();
    Run(0.5f);
    Item(1).BuyButton().Press();
    // Short of the flight's end, so the back key comes while the panel is still up.
    Run(0.5f);
    ASSERT_TRUE(page->Object().FindChild("Shop/EarnedPanel")->ActiveSelf());
    page->HideToBackToPrePage();
    // Longer than a whole flight, so any step of the abandoned one that still came due would have
    // shown itself before the shop opens again.
    Run(3);
    page->OnShopClicked();
    Run(0.5f);
    EXPECT_FALSE(page->Object().FindChild("Shop/EarnedPanel")->ActiveSelf());
    EXPECT_FALSE(page->Object().FindChild("Shop/EarnedIcon")->ActiveSelf());
    // A second purchase shows that the abandoned flight left nothing behind that blocks the
    // buttons.
    Item(1).BuyButton().Press();
    Run(2.5f);
    EXPECT_EQ(Tickets(), 0) << "the shop still sells";
    EXPECT_FALSE(page->Object().FindChild("Shop/EarnedPanel")->ActiveSelf());
}

// Back closes the shop first; from the hangar, leaving the page goes back to the hangar.
TEST_F(DailyChallengeTest, BackClosesTheShopFirstAndReturnsToTheHangarItCameFrom) {
    // The hangar is shown and hidden first, so that there is a page to go back to.
    Ui().EquipmentPage->ShowPage();
    Run(1);
    Ui().EquipmentPage->HidePage();
    // Coming from the hangar opens the shop at once, with the challenges and the shop button
    // hidden.
    page->OpenFromShip();
    Run(1);
    EXPECT_TRUE(page->Shop().Object().ActiveSelf());
    EXPECT_FALSE(page->Object().FindChild("MainPage")->ActiveSelf());
    EXPECT_FALSE(page->Object().FindChild("Bottom/btnShop")->ActiveSelf());

    page->HideToBackToPrePage();
    Run(0.5f);
    EXPECT_TRUE(page->IsShown());
    EXPECT_FALSE(page->Shop().Object().ActiveSelf());
    EXPECT_TRUE(page->Object().FindChild("MainPage")->ActiveSelf());
    // Closing the shop must not forget where the visit came from, as the next back still needs it.
    // Only leaving the page clears the mark.
    EXPECT_TRUE(page->IsFromShip());

    page->HideToBackToPrePage();
    Run(0.5f);
    EXPECT_FALSE(page->IsShown());
    EXPECT_TRUE(Ui().EquipmentPage->IsShown());
    EXPECT_FALSE(page->IsFromShip());
}

// From 3:4 to 9:21 the challenges fill their list, in its middle, rather than leave a tall screen's lower half empty.
TEST_F(DailyChallengeTest, TheChallengesFillTheirListOnEveryScreen) {
    Show();
    // These are 9:16, 9:21 and 3:4.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        Run(0.1f);
        const Rect list = page->Object().FindChild("MainPage")->Get<RectTransform>().WorldRect();
        const Rect first = Card(0).Get<RectTransform>().WorldRect(), last = Card(2).Get<RectTransform>().WorldRect();
        // From the top of the first card to the bottom of the last must take up nine tenths of the
        // list: at least 900 in a list 1000 high.
        EXPECT_GE((first.max.y - last.min.y) / list.Size().y, 0.9f) << width << "x" << height;
        // The gap above the first card equals the one below the last, which is what puts the cards
        // in the middle.
        EXPECT_NEAR(list.max.y - first.max.y, last.min.y - list.min.y, 0.01f) << width << "x" << height;
    }
}

} // namespace
