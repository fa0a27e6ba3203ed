/*
 * Plays the black market through taps on its real page, with a table of three slots small enough
 * to follow by hand. A slot is first unlocked and then its offer is bought, both through the same
 * button, whose price, colour and icon follow the current step. The fixture installs a host that
 * counts videos, a table and an empty saved record before it builds the page. The tests then
 * compare a vector of the player's holdings before and after, and shorten the shared timers to
 * reach the end of a wait.
 */
#include "battle/game_config.h"
#include "data/economy/market/black_market_data.h"
#include "data/saved_record.h"
#include "economy/market/black_market_page.h"
#include "economy/market/black_market_reset_panel.h"
#include "economy/market/black_market_slot_ui.h"
#include "engine/core/random.h"
#include "platform/host/desktop_host.h"
#include "support/menus_test.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"

namespace {

// A desktop that counts the videos that it is asked for.
struct CountingHost : DesktopHost {
    int videos = 0;

    // Every call, counted or not, is passed on to the desktop host, so a counted video still runs
    // as it does there.
    bool Call(const JavaCall& call) override {
        if (call.method == "showVideo")
            ++videos;
        return DesktopHost::Call(call);
    }
};

// The first currency and price apply while ads are enabled, the second pair when they are not.
// Slot 0's offer thus costs 300 coins or 3 gems.
BlackMarketSlotInfor Offer(AllRewardType type, int extendId, int number, AllCurrency currency, int price,
                           AllCurrency noAdsCurrency, int noAdsPrice, const char* icon) {
    return {.ItemIcon = fmt::format("interface/icons/{}", icon),
            .ItemType = type,
            .ItemExtendId = extendId,
            .ItemNum = number,
            .CurrencyType = currency,
            .CurrencyNum = price,
            .NoAdsCurrencyType = noAdsCurrency,
            .NoAdsCurrencyNum = noAdsPrice,
            .Rate = 100};
}

/// One offer to a slot, so that a new stock shows the same: open for coins, locked for videos, locked for coins.
BlackMarketData SmallMarket() {
    using enum AllCurrency;
    BlackMarketData table;
    // The four leading values of a slot are its lock: currency and price with ads, then currency
    // and price without. A price of -1 means no lock, so slot 0 starts open, while slot 1 asks for
    // 2 videos or 20 gems.
    table.Slot = {
        {Coin, -1, Coin, -1, {Offer(AllRewardType::IngameItem, 0, 2, Coin, 300, Gem, 3, "item_0")}},
        {Ads, 2, Gem, 20, {Offer(AllRewardType::Box, 1, 1, Ads, 3, Gem, 40, "chest_1")}},
        {Coin, 500, Coin, 500, {Offer(AllRewardType::ShipPart, 0, 10, Gem, 10, Gem, 10, "part_ship")}},
    };
    return table;
}

class MarketTest : public MenusTest {
protected:
    void SetUp() override {
        host = JavaHost::Install<CountingHost>();
        // The table and the emptied record come before LoadData and before the page, so that
        // nothing from an earlier test or from the full table reaches the slots.
        BlackMarketData::SetInstance(SmallMarket());
        Saved::Write(BlackMarketSlotData::Key, BlackMarketSlotData{});
        Market() = {};
        Market().LoadData();
        OpenMenus([](UIManager& ui) {
            ui.BlackMarketPage = AddPage<BlackMarketPage>(*ui.Pages);
            // The badge hangs below a rectangle named ToMarket, outside the page, so that Badge
            // can read it while the page is hidden.
            IngameNotifiController::Instance->AddBadge(AddRect(*ui.Pages, "ToMarket").Object(), NotifiKey::BlackMarket);
        });
        page = dynamic_cast<BlackMarketPage*>(Ui().BlackMarketPage.Get());
        Show();
    }
    // The ads flag and the table are shared by the whole process. They are put back here and not
    // at the end of a test, so that a failed assertion can't leave them changed for the next one.
    void TearDown() override {
        GameConfig::Instance().IsAdsEnable = true;
        BlackMarketData::Release();
    }

    void Show() {
        page->ShowPage();
        Run(1);
    }
    void Hide() {
        page->HidePage();
        Run(0.5f);
    }

    // Looks the record up at each call, so the tests read the current one even after the game has
    // been relaunched.
    static BlackMarketSlotData& Market() { return Data().BlackMarketSlotData; }
    SceneObject& Slot(int id) const { return *page->Object().FindChild(fmt::format("Slots/Slot{}", id)); }
    ButtonAnimation& Buy(int id) const { return Slot(id).FindChild("btnBuy")->Get<ButtonAnimation>(); }
    std::string Price(int id) const { return Slot(id).FindChild("btnBuy/txtNumber")->Get<Label>().Text(); }
    ButtonAnimation& Watch() const { return page->Object().FindChild("ResetPanel/btnWatch")->Get<ButtonAnimation>(); }
    static bool Badge() { return Ui().Pages->FindChild("ToMarket/NotifiBlackMarket")->ActiveSelf(); }

    /// Taps the button and watches the video to its end.
    void WatchFor(ButtonAnimation& button) {
        button.Press();
        Run(6);
    }

    /// The figures that the small market sells and asks for.
    static std::vector<int> Holdings() {
        // The order matters, since the tests change the expected vector by index: 0 gold, 1 gems,
        // 2 item 0, 3 chests of kind 1, 4 parts of ship 0.
        return {Player().Gold(), Player().Gem(), Player().GetNumberItem(0), Data().Inventory.Treasures[1].num,
                Aircraft().GetAircraftInfor(true, 0)->EvolveItemNum};
    }

    Handle<CountingHost> host;
    BlackMarketPage* page = nullptr;
};

TEST_F(MarketTest, AFreshMarketOpensOnlyItsFreeSlotsAndPricesEachByItsCurrency) {
    const DataConfig& theme = DataConfig::Instance();
    struct Case {
        int slot;
        bool open;
        std::string price;
        SpriteRef skin, currency;
    };
    // A locked slot shows the price of its lock and not of its offer: slot 2 reads 500 in coins,
    // although what lies behind the lock costs 10 gems.
    const Case cases[] = {{0, true, "300", theme.BtnActiveYellow, theme.CoinSprite},
                          {1, false, "0/2", theme.BtnActiveBlue, theme.AdsSprite},
                          {2, false, "500", theme.BtnActiveYellow, theme.CoinSprite}};
    for (const Case& one : cases) {
        EXPECT_EQ(Market().CheckUnlock(one.slot), one.open) << one.slot;
        EXPECT_EQ(Price(one.slot), one.price) << one.slot;
        EXPECT_EQ(Buy(one.slot).BtnSkin()->Sprite, one.skin) << one.slot;
        EXPECT_EQ(Slot(one.slot).FindChild("btnBuy/Icon")->Get<Image>().Sprite, one.currency) << one.slot;
        EXPECT_EQ(Slot(one.slot).FindChild("Category")->ActiveSelf(), one.open) << one.slot;
        // The comparison of the sprites is itself compared with the lock state, so an open slot
        // that kept the lock picture fails as well as a locked one without it.
        EXPECT_EQ(Slot(one.slot).FindChild("Icon")->Get<Image>().Sprite == page->LockSprite, !one.open) << one.slot;
        EXPECT_FALSE(Slot(one.slot).FindChild("SoldPanel")->ActiveSelf()) << one.slot;
    }
    EXPECT_EQ(Slot(0).FindChild("txtNum")->Get<Label>().Text(), "x2");
}

// Videos for a slot count towards its lock and then towards its offer, until new stock comes.
TEST_F(MarketTest, EachTapAsksForOneVideoAndTheSlotsVideosOpenItAndThenBuyItsOffer) {
    const std::vector<int> before = Holdings();
    // One counter serves both steps and isn't reset between them. The first video gives 1 of the
    // lock's 2, the second opens the lock and already reads as 2 of the offer's 3, and the third
    // buys the chest.
    for (const std::string_view shown : {"1/2", "2/3", "3/3"}) {
        // The page is shown anew before each tap, since a handler added again at each show would
        // turn one tap into several videos.
        Hide();
        Show();
        const int asked = host->videos;
        WatchFor(Buy(1));
        EXPECT_EQ(host->videos, asked + 1) << "one tap, one video";
        // The third video sells the offer and hides the button, so its label is no longer of
        // interest.
        if (shown != "3/3") {
            EXPECT_EQ(Price(1), shown);
        }
    }
    EXPECT_EQ(Market().GetAdsWatched(1), 3);
    EXPECT_TRUE(Market().CheckUnlock(1));
    EXPECT_TRUE(Market().GetSold(1));
    std::vector<int> expected = before;
    ++expected[3];
    EXPECT_EQ(Holdings(), expected) << "a chest, and no coins or gems";
    EXPECT_TRUE(Slot(1).FindChild("SoldPanel")->ActiveSelf());
    EXPECT_FALSE(Buy(1).Object().ActiveSelf());

    // A sold slot asks for nothing more.
    Buy(1).Press();
    Run(6);
    EXPECT_EQ(Market().GetAdsWatched(1), 3);
    EXPECT_EQ(Holdings(), expected);
}

TEST_F(MarketTest, CoinsAndGemsPayTheFullPriceEvenForAVipAndAShortageSaysWhichIsShort) {
    // With VIP set, a discount applied by mistake would show as a smaller deduction than the full
    // price.
    Player().SetVip(true);
    // 700 coins pay the lock of 500 and leave 200, too few for slot 0 at 300. The 9 gems are one
    // short of slot 2's offer at 10, so one setup leads to both shortages.
    Player().SetGold(700);
    Player().SetGem(9);
    std::vector<int> expected = Holdings();

    Buy(2).Press();
    Run(0.5f);
    expected[0] -= 500;
    EXPECT_EQ(Holdings(), expected) << "the lock, at its price";
    EXPECT_TRUE(Market().CheckUnlock(2));
    EXPECT_EQ(Price(2), "10");
    EXPECT_EQ(Buy(2).BtnSkin()->Sprite, DataConfig::Instance().BtnActiveBlue);

    // The notice has one text for both, and shows the currency that is short.
    const std::pair<int, SpriteRef> shortages[] = {{2, DataConfig::Instance().GemSprite},
                                                   {0, DataConfig::Instance().CoinSprite}};
    for (const auto& [slot, currency] : shortages) {
        Buy(slot).Press();
        Run(0.5f);
        EXPECT_EQ(Holdings(), expected) << slot;
        EXPECT_TRUE(Ui().Announce->IsShown()) << slot;
        EXPECT_TRUE(Shows("资金不足")) << slot;
        // Only active images count, and the icon must occur once, so a notice that showed both
        // currencies or the wrong one would fail.
        const auto images = Ui().Announce->Object().FindAllInChildren<Image>(SceneObject::Among::Active);
        EXPECT_EQ(std::ranges::count(images, currency, &Image::Sprite), 1) << slot;
        EXPECT_FALSE(Market().GetSold(slot)) << slot;
        // The notice is closed before the next slot is tapped, otherwise the second check could be
        // met by the first notice.
        Ui().Announce->HideToBackToPrePage();
        Run(0.5f);
    }

    // Exactly the two prices, so a purchase that asked for more than its price could not go
    // through.
    Player().SetGem(10);
    Player().SetGold(300);
    expected = Holdings();
    Buy(2).Press();
    Buy(0).Press();
    Run(1);
    expected[1] -= 10;
    expected[0] -= 300;
    // Two pieces of item 0 and ten ship parts, as the table offers them.
    expected[2] += 2;
    expected[4] += 10;
    EXPECT_EQ(Holdings(), expected);
    EXPECT_TRUE(Market().GetSold(0));
    EXPECT_TRUE(Market().GetSold(2));

    // Still sold, after the page and after the game.
    KillAndLaunch();
    EXPECT_TRUE(Market().GetSold(0));
    EXPECT_TRUE(Market().CheckUnlock(2));
}

TEST_F(MarketTest, WithoutAdsEveryPriceIsInCoinsOrGemsAndAShortageDoesNothing) {
    // The page is hidden and shown after the change, so that the prices are painted under the new
    // flag.
    GameConfig::Instance().IsAdsEnable = false;
    Hide();
    Show();
    EXPECT_EQ(Price(0), "3");
    EXPECT_EQ(Price(1), "20");
    EXPECT_EQ(Slot(1).FindChild("btnBuy/Icon")->Get<Image>().Sprite, DataConfig::Instance().GemSprite);

    // One gem short of the lock at 20. The tap must neither fall back to a video nor open the
    // notice that a shortage brings with ads on.
    Player().SetGem(19);
    const std::vector<int> before = Holdings();
    Buy(1).Press();
    Run(6);
    EXPECT_EQ(host->videos, 0);
    EXPECT_EQ(Holdings(), before);
    EXPECT_FALSE(Ui().Announce->IsShown());
    EXPECT_FALSE(Market().CheckUnlock(1));

    // 60 gems are the lock at 20 and the chest at 40. The first tap opens the slot, the second
    // buys, and nothing is left.
    Player().SetGem(60);
    Buy(1).Press();
    Run(0.5f);
    Buy(1).Press();
    Run(0.5f);
    EXPECT_EQ(Player().Gem(), 0);
    EXPECT_TRUE(Market().GetSold(1));
    EXPECT_EQ(Data().Inventory.Treasures[1].num, before[3] + 1);
}

// However often the bar has been shown, a tap asks for one video, and each countdown's end brings one new stock.
TEST_F(MarketTest, NewStockComesOnceForEachVideoAndEachEndOfTheWait) {
    // Leaves something in each slot for the new stock to act on: slot 2 unlocked for 500 coins,
    // slot 0 sold for 300, and slot 1 with one video counted.
    Player().SetGold(1000);
    Buy(2).Press();
    Buy(0).Press();
    WatchFor(Buy(1));
    for (int again = 0; again < 3; ++again) {
        Hide();
        Show();
    }
    EXPECT_FALSE(Badge());
    ASSERT_TRUE(Watch().Interactable());

    WatchFor(Watch());
    // One video for slot 1 and one for the new stock, in spite of the three shows in between.
    EXPECT_EQ(host->videos, 2);
    EXPECT_THAT(Market().IsSold, testing::Each(false));
    EXPECT_THAT(Market().AdsWatched, testing::Each(0));
    // New stock clears the sales and the video counts but keeps a lock that has been opened. Slot
    // 2 stays open, while slot 1 loses its one video and has to start again from 0 of 2.
    EXPECT_THAT(Market().IsUnlockSlot, testing::ElementsAre(true, false, true));
    EXPECT_FALSE(Watch().Interactable());
    EXPECT_TRUE(page->Object().FindChild("ResetPanel/btnWatch/txtAdsReset")->ActiveSelf());

    // Its wait over, the button is offered again by itself, and the badge says so.
    Hide();
    // The wait is cut to two seconds while the page is hidden, so the button and the badge must
    // come back without the page being on screen.
    Timers().CountDownResetMarketByAds->TimeCount = TimeSpan::FromSeconds(2);
    Run(3);
    EXPECT_TRUE(Watch().Interactable());
    EXPECT_TRUE(Badge());

    // One new stock draws once for each slot: a second would take as many draws again.
    Show();
    Player().SetGold(300);
    Buy(0).Press();
    Run(0.5f);
    ASSERT_TRUE(Market().GetSold(0));
    Timers().CountDownResetMarket->TimeCount = TimeSpan::FromSeconds(1);
    // Seeding just before the wait ends makes the draws countable. The number that follows the new
    // stock must equal the one that follows three draws made by hand from the same seed.
    Random::Seed(77);
    Run(1.5f);
    const int next = Random::Range(0, 1 << 30);
    Random::Seed(77);
    // The drawn values are dropped. What counts is that the generator advances by one step for
    // each slot.
    for (std::size_t slot = 0; slot < Market().IsSold.size(); ++slot)
        Random::Range(0.f, 99.f);
    EXPECT_EQ(next, Random::Range(0, 1 << 30));
    EXPECT_FALSE(Market().GetSold(0));
    EXPECT_FALSE(Slot(0).FindChild("SoldPanel")->ActiveSelf());
    EXPECT_FALSE(Timers().CountDownResetMarket->Done()) << "the next wait has begun";
}

} // namespace
