/*
 * Covers the coin shop page with its tabs, the older style of tile groups, the special pack tile
 * and the fuel countdown label. The page shows one tab at a time and reuses a pool of row widgets,
 * so a row that a test holds on to can stand for another product after a change of tab. Purchases
 * go through real button presses and are checked against the shop table and the player's balances.
 * Several tests change the shared table, the offers or a timer, and put the table and the offers
 * back at their end.
 */
#include "data/timers/count_down_controller.h"
#include "economy/shop/coin_shop_page.h"
#include "economy/shop/fuel_count_down_show.h"
#include "economy/shop/shop_groups.h"
#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "framework/config/settings.h"
#include "framework/utilities/networks.h"
#include "support/menus_test.h"
#include "ui/messages/popup_announce.h"
#include "ui/widgets/tab_script.h"

namespace {

class ShopTest : public MenusTest {
protected:
    void SetUp() override {
        // Enough gems that a purchase isn't refused by accident. The test of a shortage lowers the
        // balance itself.
        Player().SetGem(1000);
        OpenMenus([this](UIManager& ui) { ui.CoinShopPage = shop = AddPage<CoinShopPage>(*ui.Pages); });
    }

    void Open(TypeReward tab) {
        Ui().ShowShop(tab);
        Run(0.5f);
    }
    std::vector<ShopItem*> Rows() const { return shop->ShownItems(); }
    /// The shown row of this table index.
    ShopItem& Row(int id) const {
        for (ShopItem* item : Rows())
            if (item->Id() == id)
                return *item;
        throw std::out_of_range("no such row");
    }
    static bool ShowsVideo(const ShopItem& item) { return item.Object().FindChild("Buy/Video")->ActiveSelf(); }
    static bool Blue(const ShopItem& item) {
        return item.BuyButton().BtnSkin()->Sprite == DataConfig::Instance().BtnActiveBlue;
    }

    Handle<CoinShopPage> shop;
};

TEST_F(ShopTest, EachCurrencyOpensItsTabWithTheRowsInReverseOrder) {
    const auto table = ShopCoinData::Instance();
    // Coin is opened twice in a row, because opening the tab that is already shown must neither
    // add rows nor change their order.
    for (const auto& [tab, rows] : {std::pair{TypeReward::Fuel, &table->Fule},
                                    {TypeReward::Gem, &table->Gem},
                                    {TypeReward::Coin, &table->Coins},
                                    {TypeReward::Coin, &table->Coins}}) {
        Open(tab);
        EXPECT_TRUE(shop->IsShown());
        EXPECT_EQ(shop->CurrentTab(), &shop->Tab(tab));
        std::vector<int> ids;
        for (const ShopItem* item : Rows())
            ids.push_back(item->Id());
        std::vector<int> expected;
        // The size is cast to int so that the countdown can pass below zero and end. An unsigned
        // index would never be less than 0.
        for (int i = int(rows->size()) - 1; i >= 0; --i)
            expected.push_back(i);
        EXPECT_EQ(ids, expected) << EnumName(tab);
        EXPECT_EQ(shop->Resize().Description().ActiveSelf(), tab != TypeReward::Fuel);
    }
    // The pool grows only to the longest tab.
    EXPECT_EQ(shop->Pool().size(), std::max({table->Coins.size(), table->Gem.size(), table->Fule.size()}));
}

TEST_F(ShopTest, TheGemTabLeavesOutFreeRowsAndTheRestKeepTheirIndex) {
    ShopCoinData table = *ShopCoinData::Instance();
    ShopCoinInfor free = table.Gem.front();
    free.BuyType = ShopCoinBuyType::Free;
    // The copy takes index 0 and pushes the video row to index 1. The free row is left out of the
    // list, and the remaining one must still report 1, its place in the full table and not among
    // the shown rows.
    table.Gem.insert(table.Gem.begin(), free);
    ShopCoinData::SetInstance(table);
    Open(TypeReward::Gem);
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0]->Id(), 1);
    EXPECT_EQ(Rows()[0]->Row().BuyType, ShopCoinBuyType::Ads);
    ShopCoinData::Release();
}

// No table has such a row; it grants gems as often as it is claimed, the first time double.
TEST_F(ShopTest, AFreeRowGrantsGemsWithoutAPrice) {
    ShopCoinData table = *ShopCoinData::Instance();
    // The row lies in the coin table, yet what it grants is gems. The gold is checked as well, so
    // that a payment in the tab's own currency would be noticed.
    table.Coins[1].BuyType = ShopCoinBuyType::Free;
    ShopCoinData::SetInstance(table);
    Open(TypeReward::Coin);
    ShopItem& row = Row(1);
    EXPECT_FALSE(row.BuyButton().Object().ActiveSelf());
    auto& claim = row.Object().FindChild("Claim")->Get<ButtonAnimation>();
    for (const int times : {2, 1}) {
        const int gems = Player().Gem(), gold = Player().Gold();
        claim.Press();
        EXPECT_EQ(Player().Gem(), gems + times * table.Coins[1].Value);
        EXPECT_EQ(Player().Gold(), gold);
    }
    ShopCoinData::Release();
}

// On every screen the list is as wide as the tab strip, and its rows share what the banner and the description leave
// of the height: the whole fills the area, or its rows are as tall as they go and it starts at the top. The tabs
// come in an order that shows and hides the description and the banner, which must each give their height back.
TEST_F(ShopTest, TheListFillsItsAreaOnEveryScreenAndEveryTab) {
    // A reference to the shared settings, changed for each case and cleared after the last one.
    OfferSettings& offers = Settings::Current().Offers;
    const struct {
        TypeReward tab;
        bool sale;
    } tabs[] = {{TypeReward::Coin, false}, {TypeReward::Fuel, false}, {TypeReward::Gem, false},
                {TypeReward::Fuel, false}, {TypeReward::Coin, true},  {TypeReward::Gem, true},
                {TypeReward::Coin, false}};
    // A screen of 9:16, a much taller one, and one that is wide for its height, since the space
    // left for the rows depends on the shape.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        for (const auto& [tab, sale] : tabs) {
            offers.SaleCoin = sale ? "30" : "";
            offers.SaleGem = sale ? "40" : "";
            Open(tab);
            const std::string where = fmt::format("{}x{} {}{}", width, height, EnumName(tab), sale ? " sale" : "");
            // The strip is measured from the left edge of the coin tab to the right edge of the
            // fuel tab, the two ends that the list has to meet.
            const float stripLeft = shop->Tab(TypeReward::Coin).Object().Get<RectTransform>().WorldRect().min.x;
            const float stripRight = shop->Tab(TypeReward::Fuel).Object().Get<RectTransform>().WorldRect().max.x;
            const Rect area = shop->Resize().Object().Get<RectTransform>().WorldRect();
            const Rect list = shop->Resize().Content().Get<RectTransform>().WorldRect();
            // World units to the canvas's.
            const float unit = list.Size().x / shop->Resize().Content().Get<RectTransform>().Size().x;
            EXPECT_NEAR(list.min.x, stripLeft, 0.01f * unit) << where;
            EXPECT_NEAR(list.max.x, stripRight, 0.01f * unit) << where;

            // From the top of the banner or the description, or of the first row, to the last row.
            float top = list.max.y;
            // A hidden banner or description is skipped, since its rectangle takes no part in the
            // layout. The y axis points up, so the top is the largest value.
            for (const SceneObject* part : {&shop->Resize().SaleEvent().Object(), &shop->Resize().Description()})
                if (part->ActiveSelf())
                    top = std::max(top, part->Get<RectTransform>().WorldRect().max.y);
            EXPECT_EQ(shop->Resize().SaleEvent().Object().ActiveSelf(), sale) << where;
            const std::vector<ShopItem*> rows = Rows();
            ASSERT_FALSE(rows.empty()) << where;
            // The height of the first row is the measure for all the others, which share the space
            // equally.
            const float rowHeight = rows[0]->Object().Get<RectTransform>().Size().y;
            for (const ShopItem* row : rows) {
                const Rect shape = row->Object().Get<RectTransform>().WorldRect();
                EXPECT_NEAR(shape.Size().y, rowHeight * unit, 0.01f * unit) << where;
                EXPECT_GE(shape.min.y, list.min.y - 0.01f * unit) << where;
                EXPECT_LE(shape.max.y, list.max.y + 0.01f * unit) << where;
                // The picture grows with the row, inside it and clear of the amounts.
                const Rect frame = row->Object().FindChild("Frame")->Get<RectTransform>().WorldRect();
                EXPECT_GE(frame.min.x, shape.min.x) << where;
                EXPECT_LE(frame.max.y, shape.max.y) << where;
                // A row without a bonus has that icon hidden, and a hidden icon sets no limit for
                // the picture.
                for (const char* amount : {"Amounts/Origin/Icon", "Amounts/Bonus/Icon"})
                    if (const SceneObject* icon = row->Object().FindChild(amount); icon->ActiveInHierarchy()) {
                        EXPECT_LT(frame.max.x, icon->Get<RectTransform>().WorldRect().min.x) << where;
                    }
            }
            EXPECT_GE(rowHeight, ShopItem::Height) << where;
            EXPECT_LE(rowHeight, ResizeCoinShop::TallestRow) << where;
            // Rows below the limit must have used up the whole height. At the limit they can't
            // grow further, space may remain at the bottom, and just the check of the upper edge
            // applies.
            if (rowHeight < ResizeCoinShop::TallestRow) {
                EXPECT_NEAR(top - list.min.y, area.Size().y, 0.5f * unit) << where;
            }
            EXPECT_NEAR(area.max.y, top, 0.5f * unit) << where;
        }
    }
    offers = {};
}

TEST_F(ShopTest, AFirstBuyPaysDoubleOnceAndARowBeyondTheFlagsPaysPlain) {
    Open(TypeReward::Coin);
    const auto& coins = ShopCoinData::Instance()->Coins;
    ShopItem& row = Row(1);
    ASSERT_TRUE(row.BonusShown());
    // The label shows the doubled amount with separators between the thousands: a value of 1500
    // would read "+3,000".
    EXPECT_EQ(row.BonusText().Text(), Format("+{0:##,###}", 2 * coins[1].Value));
    // The first purchase pays twice the value and the later ones once, at the same price each
    // time. The balances are read afresh in each round, so every purchase is judged alone.
    for (const int times : {2, 1, 1}) {
        const int gold = Player().Gold(), gems = Player().Gem();
        row.BuyButton().Press();
        Run(0.1f);
        EXPECT_EQ(Player().Gold(), gold + times * coins[1].Value);
        EXPECT_EQ(Player().Gem(), gems - int(coins[1].Price)) << "no VIP discount in the shop";
        EXPECT_FALSE(row.BonusShown());
    }
    // A flag holds 2 while its bonus is unused. Buying row 1 of the coin tab must leave the gem
    // tab's row 1 alone.
    EXPECT_EQ(Player().BonusBuyGem()[1], 2) << "the gem tab keeps its own flags";

    // A save whose flags are fewer than the rows.
    Player().BonusBuyCoin().resize(2);
    // Paints the rows again from the shortened flags. With two left, indices 0 and 1 have one and
    // the last row has none, so it shows no bonus and pays its plain value.
    shop->CoinTabClicked();
    ShopItem& last = Row(int(coins.size()) - 1);
    EXPECT_FALSE(last.BonusShown());
    const int gold = Player().Gold();
    last.BuyButton().Press();
    Run(0.1f);
    EXPECT_EQ(Player().Gold(), gold + coins.back().Value);
}

TEST_F(ShopTest, ShortOfGemsTheNoticeShowsAndNothingChanges) {
    // 30 gems pay for row 1 once but not for row 2, and what remains after that purchase doesn't
    // pay for row 1 again.
    Player().SetGem(30);
    Open(TypeReward::Coin);
    const auto& coins = ShopCoinData::Instance()->Coins;
    // The button is grey but still takes the tap, which is what brings up the notice.
    ShopItem& dear = Row(2);
    EXPECT_EQ(dear.BuyButton().BtnSkin()->Sprite, DataConfig::Instance().BtnDeactiveGray);
    const int gold = Player().Gold();
    dear.BuyButton().Press();
    Run(0.5f);
    EXPECT_EQ(Player().Gem(), 30);
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_TRUE(Ui().Announce->IsShown());
    Ui().Announce->HideToBackToPrePage();
    Run(0.5f);

    // A purchase elsewhere recolours every row that can no longer be paid for.
    ShopItem& cheap = Row(1);
    EXPECT_EQ(cheap.BuyButton().BtnSkin()->Sprite, DataConfig::Instance().BtnActiveYellow);
    // The purchase itself must repaint the rows: the button just used turns from yellow to grey
    // without the tab being opened again.
    cheap.BuyButton().Press();
    Run(0.1f);
    EXPECT_EQ(Player().Gem(), 30 - int(coins[1].Price));
    EXPECT_EQ(cheap.BuyButton().BtnSkin()->Sprite, DataConfig::Instance().BtnDeactiveGray);
}

TEST_F(ShopTest, AVideoRowPaysItsPlainAmountThenCoolsDownAndComesBack) {
    LocalCountDown& wait = *Timers().CountDownFreeGold;
    // Stops a wait that may still be running from before, so that the video can be taken. The 30
    // seconds outlast the 5 that pass after the tap, which keeps the row waiting during the
    // checks.
    wait.StopImmediately();
    wait.MaxTime = 30;
    Open(TypeReward::Coin);
    ShopItem& video = Row(0);
    EXPECT_FALSE(video.BonusShown()) << "a video pays no first-buy bonus";
    EXPECT_TRUE(Blue(video));
    const int gold = Player().Gold();
    video.BuyButton().Press();
    Run(5);
    EXPECT_EQ(Player().Gold(), gold + ShopCoinData::Instance()->Coins[0].Value);
    // The flag is still at its unused value, since a video neither pays the bonus nor spends it.
    EXPECT_EQ(Player().BonusBuyCoin()[0], 2);
    EXPECT_FALSE(video.BuyButton().Interactable());
    EXPECT_FALSE(video.Panel().Interactable());
    EXPECT_FALSE(ShowsVideo(video));

    // Shown again and again while it waits: the time is the one left, not the full one.
    wait.MaxTime = 300;
    // Starts over with 300 seconds. After 2.1 seconds 298 are left, which reads 04:58. The three
    // repaints in between must neither restart the clock nor make it run faster.
    wait.StartCountDown(true);
    for (int i = 0; i < 3; ++i)
        shop->CoinTabClicked();
    Run(2.1f);
    EXPECT_EQ(video.Countdown().Text(), "04:58");
    EXPECT_FALSE(video.BuyButton().Interactable());

    // A wait of one second is followed through to its end, after which the row must restore its
    // colour, its video icon and its button by itself.
    wait.MaxTime = 1;
    wait.StartCountDown(true);
    Run(2.5f);
    EXPECT_TRUE(wait.Done());
    EXPECT_TRUE(Blue(video));
    EXPECT_TRUE(video.BuyButton().Interactable());
    EXPECT_TRUE(ShowsVideo(video));
}

TEST_F(ShopTest, ARowReusedForAnotherTabForgetsTheOldTabsWaitAndLock) {
    // The fuel tab's video row last, so that the pool's first row, the coin tab's video, becomes a gem row.
    ShopCoinData table = *ShopCoinData::Instance();
    // Rotating by one place turns [a, b, c] into [b, c, a], so index 0 now holds a row that is
    // sold for gems.
    std::rotate(table.Fule.begin(), table.Fule.begin() + 1, table.Fule.end());
    ShopCoinData::SetInstance(table);
    LocalCountDown& coinWait = *Timers().CountDownFreeGold;
    coinWait.StopImmediately();
    // Six seconds are still running after the 4 that follow the tap, and are over after the 7 that
    // pass on the fuel tab.
    coinWait.MaxTime = 6;
    Open(TypeReward::Coin);
    // The reference is to the widget and not to the product. After the change of tab the same
    // widget stands for a fuel row.
    ShopItem& reused = Row(0);
    reused.BuyButton().Press();
    Run(4);
    ASSERT_FALSE(reused.BuyButton().Interactable());

    shop->FuleTabClicked();
    ASSERT_EQ(reused.Type(), TypeReward::Fuel);
    ASSERT_EQ(reused.Row().BuyType, ShopCoinBuyType::Gem);
    EXPECT_TRUE(reused.BuyButton().Interactable());
    EXPECT_TRUE(reused.Panel().Interactable());
    // Lets the coin tab's wait end while the widget belongs to the fuel tab. A listener left over
    // from the old row would paint it as a video again.
    Run(7);
    ASSERT_TRUE(coinWait.Done());
    EXPECT_FALSE(Blue(reused)) << "the coin tab's wait no longer paints it";
    EXPECT_FALSE(ShowsVideo(reused));
    const int fuel = Player().Fuel(), gems = Player().Gem();
    // The panel around the button buys too. If the press reached both of them, fuel and gems would
    // change twice.
    reused.Panel().Press();
    Run(0.1f);
    EXPECT_EQ(Player().Fuel(), fuel + reused.Row().Value);
    EXPECT_EQ(Player().Gem(), gems - int(reused.Row().Price)) << "one tap buys once";
    ShopCoinData::Release();
}

TEST_F(ShopTest, TheSaleBannerFollowsTheRemoteValues) {
    const Image& banner = shop->Resize().SaleEvent();
    EXPECT_FALSE(banner.Object().ActiveSelf()) << "hidden until a sale is known";
    OfferSettings& offers = Settings::Current().Offers;
    // A missing value hides the banner just as an empty one does. The cases alternate between
    // shown and hidden on one page, so each has to undo what the one before it left.
    const struct {
        std::optional<std::string> coin, gem;
        bool shown;
        std::string picture;
    } cases[] = {
        {"20", "30", true, "sale_thanksgiving"}, {"5", "5", true, "sale_thanksgiving"}, {"", "", false, ""},
        {std::nullopt, std::nullopt, false, ""}, {"30", "40", true, "sale_xmas"},
    };
    for (const auto& one : cases) {
        offers.SaleCoin = one.coin;
        offers.SaleGem = one.gem;
        offers.SaleTime = "12月20日-12月31日";
        // The page is hidden first, so that opening it is a real show that reads the changed
        // offers.
        shop->HidePage();
        Open(TypeReward::Coin);
        EXPECT_EQ(banner.Object().ActiveSelf(), one.shown) << one.coin.value_or("null");
        if (one.shown) {
            EXPECT_EQ(banner.Sprite, Theme::Picture("interface/shop/" + one.picture));
        }
    }
    offers = {};
}

TEST_F(ShopTest, TheFuelTimeShowsOnlyWhileTheTankIsNotFull) {
    Label& text = AddText(*Ui().Bars, "Next", Place::Centered({200, 40}));
    text.Object().Add<FuelCountDownShow>(text);
    Run(0.5f);
    // With a full tank the label switches off its own object, so it must be able to switch it on
    // again once fuel has been used.
    EXPECT_FALSE(text.Object().ActiveSelf());
    EXPECT_EQ(text.Text(), "");
    Player().UseFuel(3);
    Run(1.2f);
    EXPECT_TRUE(text.Object().ActiveSelf());
    // Only the leading digit is compared, because the rest of the time changes while the test
    // runs.
    EXPECT_THAT(text.Text(), testing::StartsWith("0"));
}

TEST_F(ShopTest, AGroupLaysOutATilePerRowAndTheLastIsNeverOnSale) {
    // The network and the sale are set before the groups are laid out, so that the tiles are built
    // with a sale already running.
    Brantle::Common::Networks::SetReachable(true);
    Settings::Current().Offers.IsHasSale = true;
    auto& coins = AddWidget<CoinShopGroup>(*Ui().Pages, "Coins", Place::Fill());
    auto& fuel = AddWidget<FuelShopGroup>(*Ui().Pages, "Fuel", Place::Fill());
    const auto table = ShopCoinData::Instance();
    coins.Init(table->Coins);
    fuel.Init(table->Fule);
    Run(0.1f);
    const auto tiles = coins.Object().FindAllInChildren<ShopCoinItem>();
    ASSERT_EQ(tiles.size(), table->Coins.size());
    for (int i = 0; i < int(tiles.size()); ++i) {
        EXPECT_EQ(tiles[std::size_t(i)]->Id, i);
        // The exception is written as a fixed index, so this check relies on the tile at index 4
        // being the last in the coin table.
        EXPECT_EQ(tiles[std::size_t(i)]->OnSale(), i != 4);
    }
    for (const ShopCoinItem* tile : fuel.Object().FindAllInChildren<ShopCoinItem>())
        EXPECT_EQ(tile->Id, 0) << "fuel tiles keep their Id";

    // A tile of gems bought twice: double once, then plain.
    const int gems = Player().Gem(), gold = Player().Gold();
    // The two buttons belong to one tile and share its bonus. The first press pays twice the value
    // and the second once, three times the value for two prices.
    tiles[1]->Buy().Press();
    tiles[1]->SideBuy().Press();
    EXPECT_EQ(Player().Gold(), gold + 3 * table->Coins[1].Value);
    EXPECT_EQ(Player().Gem(), gems - 2 * int(table->Coins[1].Price));
    Settings::Current().Offers = {};
}

TEST_F(ShopTest, ASpecialPackShowsOnlyWhatItCanGrant) {
    auto& tile = AddWidget<SpecialPackCoinShop>(*Ui().Pages, "Pack", Place::Centered({320, 440}));
    tile.SetPackage(
        {.Icon = "interface/shop/coins_4", .OldPrice = 10, .Sale = "20%", .BuyType = ShopCoinBuyType::Free});
    EXPECT_TRUE(tile.BuyShown());
    EXPECT_TRUE(tile.SaleShown());
    EXPECT_TRUE(tile.OldPriceShown());
    EXPECT_FALSE(tile.GemShown());
    // The same tile is filled a second time, so the parts that the first pack switched on must now
    // be switched off. For this kind of pack the given icon isn't used either, and the blank
    // picture takes its place.
    tile.SetPackage({.Icon = "interface/shop/coins_4", .BuyType = ShopCoinBuyType::Gem});
    EXPECT_EQ(tile.Main().Sprite, tile.Blank);
    EXPECT_FALSE(tile.BuyShown());
    EXPECT_FALSE(tile.SaleShown());
}

} // namespace
