/*
 * Checks the weekend event: when its page can be played, what play and candies cost, how the
 * exchange sells its offers and when free candies are given. The calendar is set before the menus
 * are built, since the page works out from the date whether it is open. Page and exchange work on
 * the same inventory, which the tests fill by hand and read back after each call. Open marks the
 * first visit as past, so tests that need that visit's candies build the page themselves.
 */
#include "data/modes/halloween/halloween_data.h"
#include "data/saved_record.h"
#include "engine/widgets/image.h"
#include "modes/halloween/halloween_exchange_page.h"
#include "modes/halloween/halloween_page.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"

namespace {

// 31 October 2026 is a Saturday.
const DateTime Saturday(2026, 10, 31, 10), Sunday(2026, 11, 1, 23), Monday(2026, 11, 2, 9), Friday(2026, 10, 30, 23);

// The helpers go through `page`, so they work only after Open or after a test has set `page`
// itself.
class HalloweenTest : public MenusTest {
protected:
    void Open(DateTime now) {
        Calendar::Set(now);
        // The first visit's candies are behind the player, so that no popup covers the page.
        Saved::WriteInt(HalloweenPage::FirstTimeGetCandyKey, 1);
        // The menus are built anew on each call, so one test can walk through several dates;
        // `page` must then be fetched again.
        OpenMenus([](UIManager& ui) { ui.HalloweenPage = AddPage<HalloweenPage>(*ui.Pages); });
        page = dynamic_cast<HalloweenPage*>(Ui().HalloweenPage.Get());
        page->ShowPage();
        Run(1);
    }

    // The path starts at the page itself and the result is dereferenced at once, so the object has
    // to exist.
    SceneObject& Find(std::string_view path) const { return *page->Object().FindChild(path); }
    bool Badge() const { return Find("Infor/btnExchange/Notifi").ActiveSelf(); }
    HalloweenExchangePage& Exchange() const { return page->exchangePage(); }
    HalloweenReward& Cell(int id) const { return *Exchange().Cells().at(std::size_t(id)); }
    // Finds an offer by what it sells, so tests don't depend on its place in the table. The result
    // is also the index of its cell; callers must rule out -1 before they use it.
    static int OfferOf(AllRewardType type) {
        const auto& offers = HalloweenData::Instance()->rewardInfor;
        for (int id = 0; id < int(offers.size()); ++id)
            if (offers[std::size_t(id)].Type == type)
                return id;
        return -1;
    }
    static Inventory& Bag() { return Data().Inventory; }

    HalloweenPage* page = nullptr;
};

TEST_F(HalloweenTest, TheEventRunsFromSaturdayToMondayMidnight) {
    // Seconds left at the page's opening, or none when it is closed.
    const std::pair<DateTime, int> days[] = {{Saturday, 38 * 3600}, {Sunday, 3600}, {Monday, 0}, {Friday, 0}};
    // The event ends at midnight after Sunday. From Saturday 10:00 that is 14 + 24 = 38 hours,
    // from Sunday 23:00 one hour.
    for (const auto& [now, left] : days) {
        Open(now);
        SCOPED_TRACE(now.Day());
        EXPECT_EQ(page->CanPlay(), left > 0);
        EXPECT_EQ(Find("txtCountDown").ActiveSelf(), left > 0);
        EXPECT_EQ(Find("txtWeekendOnly").ActiveSelf(), left == 0);
        if (left > 0) {
            // The slack is for the time that passes while the page opens.
            EXPECT_NEAR(Timers().CountDownHalloween->MaxTime, left, 5);
        }
        EXPECT_EQ(Find("BtnPlay").Get<ButtonAnimation>().canUseAni, left > 0);
    }
}

// Starts ten seconds before the end and runs for fifteen, so the page has to close the event while
// it is shown.
TEST_F(HalloweenTest, MidnightOnSundayClosesAnOpenPage) {
    Open(DateTime(2026, 11, 1, 23, 59, 50));
    ASSERT_TRUE(page->CanPlay());
    Run(15);
    EXPECT_FALSE(page->CanPlay());
    EXPECT_TRUE(Find("txtWeekendOnly").ActiveSelf());
    EXPECT_FALSE(Find("btnGetCandy").Get<ButtonAnimation>().Interactable());
}

TEST_F(HalloweenTest, PlayCostsACandyAndOnlyOnTheWeekend) {
    struct Case {
        DateTime now;
        int candies;
        int left;
        bool buys;
    };
    // An empty scene is enough, because the test looks at whether loading starts and not at the
    // battle.
    Scene::Register(SceneName::Battle, [](SceneObject&) {});
    // With a candy on Saturday one is spent and loading starts; with none the buy popup opens; on
    // Monday the candies stay and nothing opens.
    for (const Case& c : {Case{Saturday, 2, 1, false}, {Saturday, 0, 0, true}, {Monday, 2, 2, false}}) {
        Open(c.now);
        ASSERT_FALSE(LoadingController::Instance().IsLoading());
        Bag().Candies = c.candies;
        page->PlayHalloween();
        EXPECT_EQ(Bag().Candies, c.left);
        EXPECT_EQ(Find("BuyPopup").ActiveSelf(), c.buys);
        EXPECT_EQ(LoadingController::Instance().IsLoading(), c.left < c.candies);
        // Lets a started load finish, since the next case asserts that none is running.
        Run(3);
    }
}

// Nine gems pay once, 9 - 5 = 4. The four left are one short, so the second try changes nothing
// and brings up the announcement.
TEST_F(HalloweenTest, SixCandiesCostFiveGems) {
    Open(Saturday);
    Player().SetGem(9);
    page->Buy6Candy();
    EXPECT_EQ(Player().Gem(), 4);
    EXPECT_EQ(Bag().Candies, 6);
    page->Buy6Candy();
    EXPECT_EQ(Player().Gem(), 4);
    EXPECT_EQ(Bag().Candies, 6);
    EXPECT_TRUE(Ui().Announce->IsShown());
}

// A VIP pays less, and the button says how much.
TEST_F(HalloweenTest, TheCandyPriceShownIsThePricePaid) {
    for (const bool vip : {false, true}) {
        Player().SetVip(vip);
        Open(Saturday);
        page->OpenBuyCandy();
        Run(0.5f);
        // The label is recognised by its parent, btnBuy.
        const Label* price = nullptr;
        for (const Label* label : Find("BuyPopup").FindAllInChildren<Label>())
            if (label->Object().Parent()->Name == "btnBuy")
                price = label;
        ASSERT_NE(price, nullptr);
        Player().SetGem(100);
        page->Buy6Candy();
        // Compared with what was really taken from the 100 gems, so no price is written into the
        // test.
        EXPECT_EQ(price->Text(), std::to_string(100 - Player().Gem())) << vip;
    }
}

TEST_F(HalloweenTest, TheBadgeShowsUntilTheExchangeIsOpenedAndThenForAnOfferInReach) {
    Open(Saturday);
    Saved::WriteInt(HalloweenPage::ShowNotifiKey, 0);
    EXPECT_TRUE(Badge()) << "never opened";
    page->OpenExchange();
    Run(1);
    Exchange().HideToBackToPrePage();
    Run(1);
    EXPECT_FALSE(Badge());
    const HalloweenRewardInfor& coins = HalloweenData::Instance()->rewardInfor.front();
    // Exactly the price of the first offer. The bag is written directly, so CheckCanExchange is
    // called to bring the badge up to date.
    Bag().HalloweenItems.at(std::size_t(coins.needed.type)) = coins.needed.number;
    page->CheckCanExchange();
    EXPECT_TRUE(Badge());
}

TEST_F(HalloweenTest, OwnedCraftAreNotSoldAgainAndTheirPumpkinsStay) {
    Open(Saturday);
    page->OpenExchange();
    Run(1);
    for (const AllRewardType type : {AllRewardType::Ship, AllRewardType::Drone}) {
        const int id = OfferOf(type);
        ASSERT_GE(id, 0);
        const HalloweenRewardInfor& offer = HalloweenData::Instance()->rewardInfor.at(std::size_t(id));
        const auto kind = std::size_t(offer.needed.type);
        // Twice the price, so the second claim can't fail for want of pumpkins: it has to be
        // refused because the craft is owned.
        Bag().HalloweenItems.at(kind) = offer.needed.number * 2;
        Cell(id).Claim();
        EXPECT_EQ(Bag().HalloweenItems.at(kind), offer.needed.number) << "the first one is bought";
        EXPECT_TRUE(Cell(id).IsLock());
        Cell(id).Claim();
        EXPECT_EQ(Bag().HalloweenItems.at(kind), offer.needed.number) << "the second is refused";
        EXPECT_FALSE(HalloweenReward::CanClaim(offer));
    }
}

// A craft may come from another shop while the exchange's cells stand.
TEST_F(HalloweenTest, ACraftOwnedAfterTheCellsWereBuiltIsLockedToo) {
    Open(Saturday);
    page->OpenExchange();
    Run(1);
    for (const AllRewardType type : {AllRewardType::Ship, AllRewardType::Drone}) {
        const int id = OfferOf(type);
        ASSERT_GE(id, 0);
        const HalloweenRewardInfor& offer = HalloweenData::Instance()->rewardInfor.at(std::size_t(id));
        const auto kind = std::size_t(offer.needed.type);
        Bag().HalloweenItems.at(kind) = offer.needed.number;
        // The cell was built unlocked and the purchase below goes past it, so Claim itself has to
        // notice the owned craft, keep the pumpkins and lock the cell.
        ASSERT_FALSE(Cell(id).IsLock());
        ASSERT_TRUE(Data().CurrentAircraftData.Buy(type == AllRewardType::Ship, offer.ExtendId, false));
        Cell(id).Claim();
        EXPECT_EQ(Bag().HalloweenItems.at(kind), offer.needed.number) << int(type);
        EXPECT_TRUE(Cell(id).IsLock()) << int(type);
    }
}

TEST_F(HalloweenTest, SpendingTheLastPumpkinsOfAKindGreysEveryOfferOfThatKind) {
    Open(Saturday);
    const HalloweenRewardInfor& coins = HalloweenData::Instance()->rewardInfor.front();
    const auto kind = std::size_t(coins.needed.type);
    Bag().HalloweenItems.at(kind) = coins.needed.number;
    page->OpenExchange();
    Run(1);
    EXPECT_EQ(Cell(0).Object().FindChild("txtEarned")->Get<Label>().Text(), std::to_string(coins.number));
    const int gold = Player().Gold();
    Cell(0).Claim();
    EXPECT_EQ(Player().Gold(), gold + coins.number);
    EXPECT_EQ(Bag().HalloweenItems.at(kind), 0);
    // The pressed cell is not the only one to change: every offer of this kind draws on the same
    // stock, now 0.
    for (const Handle<HalloweenReward>& cell : Exchange().Cells())
        if (HalloweenData::Instance()->rewardInfor.at(std::size_t(cell->id())).needed.type == coins.needed.type) {
            EXPECT_EQ(cell->Object().FindChild("btnClaim")->Get<Image>().Sprite, Exchange().imgCantClaim) << cell->id();
        }
}

// The offer is saved as made when it shows, so leaving it unclaimed would lose it with the next build of the page.
TEST_F(HalloweenTest, BackWaitsForTheFreeCandiesToBeClaimed) {
    // Open is not used because it marks the first visit as past, and then this popup would not
    // show.
    Calendar::Set(Saturday);
    OpenMenus([](UIManager& ui) { ui.HalloweenPage = AddPage<HalloweenPage>(*ui.Pages); });
    page = dynamic_cast<HalloweenPage*>(Ui().HalloweenPage.Get());
    page->ShowPage();
    Run(1);
    ASSERT_TRUE(Find("FreeCandyPopup").ActiveSelf());
    page->HideToBackToPrePage();
    Run(1);
    EXPECT_TRUE(page->IsShown());
    ASSERT_TRUE(Find("FreeCandyPopup").ActiveSelf());
    page->ClaimFreeCandy();
    EXPECT_EQ(Bag().Candies, 3);
    page->HideToBackToPrePage();
    Run(1);
    EXPECT_FALSE(page->IsShown());
}

// Two offers are due: the first visit's, and the day's, which isGetFreeCandy asks for. They show
// one after the other with three candies each, so the bag holds 3 and then 6.
TEST_F(HalloweenTest, TheDaysCandiesWaitBehindTheFirstVisitsAndComeOnce) {
    Calendar::Set(Saturday);
    *HalloweenPage::isGetFreeCandy = true;
    OpenMenus([](UIManager& ui) { ui.HalloweenPage = AddPage<HalloweenPage>(*ui.Pages); });
    page = dynamic_cast<HalloweenPage*>(Ui().HalloweenPage.Get());
    page->ShowPage();
    Run(1);
    for (int claimed = 1; claimed <= 2; ++claimed) {
        ASSERT_TRUE(Find("FreeCandyPopup").ActiveSelf()) << claimed;
        page->ClaimFreeCandy();
        EXPECT_EQ(Bag().Candies, 3 * claimed);
        Run(1);
    }
    EXPECT_FALSE(Find("FreeCandyPopup").ActiveSelf());
    // A second visit on the same day must bring back neither offer.
    page->HideToBackToPrePage();
    Run(1);
    page->ShowPage();
    Run(1);
    EXPECT_FALSE(Find("FreeCandyPopup").ActiveSelf());
    EXPECT_EQ(Bag().Candies, 6);
}

// Until the calendar's reward is claimed every start of the game finds it waiting, and so the day's candies due.
TEST_F(HalloweenTest, TheDaysCandiesComeOnceADayHoweverOftenTheGameStarts) {
    Calendar::Set(Saturday);
    Saved::WriteInt(HalloweenPage::FirstTimeGetCandyKey, 1);
    OpenMenus([](UIManager& ui) { ui.HalloweenPage = AddPage<HalloweenPage>(*ui.Pages); });
    page = dynamic_cast<HalloweenPage*>(Ui().HalloweenPage.Get());
    // Imitates a start of the game by setting the flag again and reopening the page; returns
    // whether candies are offered.
    const auto startAndShow = [&] {
        *HalloweenPage::isGetFreeCandy = true;
        page->HideToBackToPrePage();
        Run(1);
        page->ShowPage();
        Run(1);
        return Find("FreeCandyPopup").ActiveSelf();
    };
    ASSERT_TRUE(startAndShow());
    EXPECT_TRUE(startAndShow()) << "offered again while unclaimed";
    page->ClaimFreeCandy();
    // The flag is set once more, yet the day's claim is remembered.
    EXPECT_FALSE(startAndShow());
    EXPECT_EQ(Bag().Candies, 3);
    // A new date makes the candies due again, and the bag goes from 3 to 6.
    Calendar::Set(Sunday);
    ASSERT_TRUE(startAndShow());
    page->ClaimFreeCandy();
    EXPECT_EQ(Bag().Candies, 6);
}

} // namespace
