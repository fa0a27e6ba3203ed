/*
 * Plays the calendar, the market, the VIP claim and the give-aways through restarts, and checks
 * what comes back from their saved records. Restart loads the game again and can move the clock on
 * by a span, which is how the tests let days go by. The fixture opens its data folder before a
 * test begins, and its shortcuts look the records up anew on each call, so no reference is carried
 * over a restart. The weighted draw and the chest are tested on values made up on the spot.
 */
#include "data/economy/chests/treasure_data.h"
#include "data/economy/market/black_market_data.h"
#include "data/economy/weights.h"
#include "data/game_data.h"
#include "data/saved_record.h"
#include "support/engine_test.h"

#include <set>

using testing::Each;
using testing::ElementsAre;

namespace {

class Economy : public EngineTest {
protected:
    Economy() { UseDataFolder(); }

    static UserDailyRewardInfor& LoginCalendar() { return GameData::Instance().DailyRewardInfor; }
    static BlackMarketSlotData& Market() { return GameData::Instance().BlackMarketSlotData; }

    // Claims and saves together, because the callers restart afterwards and only the saved record
    // outlives that.
    static void ClaimToday() {
        LoginCalendar().SetClaimed();
        LoginCalendar().SaveData();
    }
};

TEST(WeightedIndex, GivesTheShareThatTheDrawFallsIn) {
    // Index 1 takes the draws from 0 up to 60 and index 3 those from 60 up to 90. A weight of 0 is
    // never drawn, not even by a draw of 0, and a draw at or past the sum of 90 falls to the last
    // index that has a weight.
    const std::array<float, 4> weights = {0, 60, 0, 30};
    for (const auto& [draw, index] : {std::pair{0.f, 1}, {59.9f, 1}, {60.f, 3}, {90.f, 3}, {99.f, 3}})
        EXPECT_EQ(WeightedIndex(weights, draw), index) << draw;
}

TEST_F(Economy, TheCalendarMovesOneDayForEachDateWithAClaim) {
    EXPECT_TRUE(LoginCalendar().CheckCurDay());
    // Three days without a claim leave the calendar on its first day.
    Restart(TimeSpan::FromDays(3));
    EXPECT_EQ(LoginCalendar().GetDayClaim(), 0);

    ClaimToday();
    // Two hours later it is still the same date, so the index stays and a second claim is refused.
    Restart(TimeSpan::FromHours(2));
    EXPECT_EQ(LoginCalendar().GetDayClaim(), 0);
    EXPECT_FALSE(LoginCalendar().CheckCurDay());

    // Seven days after one claim move the calendar by one day only, and seven more without a claim
    // do not move it at all.
    for (int start = 0; start < 2; ++start) {
        Restart(TimeSpan::FromDays(7));
        EXPECT_EQ(LoginCalendar().GetDayClaim(), 1);
        EXPECT_TRUE(LoginCalendar().CheckCurDay());
    }
}

TEST_F(Economy, TheRookieCalendarRunsOnceAndTheOtherRepeats) {
    const DailyRewardData table = *DailyRewardData::Instance();
    const int length = int(table.Rookies.size());
    // With a length of 7, days 0 to 6 come from Rookies, days 7 to 13 from AfterRookies, and day
    // 14 is AfterRookies[0] again. The last pass is there to see that repeat.
    for (int day = 0; day <= 2 * length; ++day) {
        const DailyRewardInfor& due = day < length ? table.Rookies[day] : table.AfterRookies[day % length];
        ASSERT_TRUE(LoginCalendar().CheckCurDay()) << day;
        EXPECT_EQ(ToJson(LoginCalendar().GetDailyRewardCurrent()), ToJson(due)) << day;
        ClaimToday();
        Restart(TimeSpan::FromDays(1));
    }
}

TEST_F(Economy, ALostCalendarIndexIsFoundAgainFromTheClaimedDays) {
    for (int day = 0; day < 3; ++day) {
        Restart(TimeSpan::FromDays(1));
        ClaimToday();
    }
    // An index past the calendar's end. Days 0, 1 and 2 are claimed, so the next one due is 3.
    LoginCalendar().SetCurIndex(99);
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(LoginCalendar().GetDayClaim(), 3);
    EXPECT_TRUE(LoginCalendar().CheckCurDay());
}

TEST_F(Economy, TheMarketOutlastsARestartAndAResetKeepsOnlyItsUnlocks) {
    ASSERT_THAT(Market().IsUnlockSlot, ElementsAre(true, true, true, false, false, false));
    Market().UnlockSlot(4);
    Market().WatchAds(4);
    Market().WatchAds(4);
    Market().Sold(0);
    // A copy, since the live record changes with the reset below.
    const BlackMarketSlotData before = Market();

    // With another seed, a market drawn again at the restart would show other offers and fail the
    // comparison.
    options.seed = 7;
    Restart();
    EXPECT_EQ(Market(), before);
    EXPECT_EQ(Market().GetAdsWatched(4), 2);
    EXPECT_TRUE(Market().GetSold(0));

    Market().ResetMarket();
    Restart();
    EXPECT_EQ(Market().IsUnlockSlot, before.IsUnlockSlot);
    EXPECT_NE(Market().SlotInforId, before.SlotInforId);
    EXPECT_THAT(Market().AdsWatched, Each(0));
    EXPECT_THAT(Market().IsSold, Each(false));
}

TEST_F(Economy, ASlotAddedToTheMarketLeavesTheOthersAsTheyWere) {
    Market().Sold(1);
    BlackMarketSlotData expected = Market();
    expected.IsUnlockSlot.push_back(false);
    expected.SlotInforId.push_back(1);
    expected.AdsWatched.push_back(0);
    expected.IsSold.push_back(false);

    BlackMarketData table = *BlackMarketData::Instance();
    BlackMarketSlot& added = table.Slot.emplace_back();
    added.SlotInfor.resize(2);
    // The whole weight lies on the second offer, so the draw for the new slot gives index 1, as
    // `expected` has it.
    added.SlotInfor[1].Rate = 100;
    BlackMarketData::SetInstance(table);
    Market().LoadData();
    // Read from the save and not from memory, to show that LoadData also writes the fitted record
    // back.
    EXPECT_EQ(Saved::Read<BlackMarketSlotData>(BlackMarketSlotData::Key), expected);
}

TEST_F(Economy, AVipClaimHoldsForItsDate) {
    GameData::Instance().VipController.SetClaimDaily(true);
    Restart();
    EXPECT_TRUE(GameData::Instance().VipController.HasClaimedToday());
    Restart(TimeSpan::FromDays(1));
    EXPECT_FALSE(GameData::Instance().VipController.HasClaimedToday());

    GameData::Instance().VipController.BoughtRemoveAds();
    GameData::Instance().VipController.SetBoughtDay();
    EXPECT_EQ(
        Saved::ReadText("VipController"),
        R"({"DayCount":1,"LastDayClaim":"2025/3/13","ClaimDays":[],"IsClaimDaily":true,"IsBoughtRemoveAds":false})");
}

TEST_F(Economy, GiveAwaysAreRememberedByName) {
    EXPECT_FALSE(GameData::Instance().GiveAwaySaver.IsEarnedGiveAway(GiveAwayEvent::BoxingDay));
    GameData::Instance().GiveAwaySaver.AddSaver(GiveAwayEvent::BoxingDay);
    Restart();
    EXPECT_TRUE(GameData::Instance().GiveAwaySaver.IsEarnedGiveAway(GiveAwayEvent::BoxingDay));
    GameData::Instance().GiveAwaySaver.SetCurGiftCode("星火");
    // The event is saved by its name, so a change in the order of the enum would not alter what a
    // player has earned. The code's characters are written as they are, without escapes.
    EXPECT_EQ(Saved::ReadText("GiveAwaySaver"), R"({"GiveAwayEarned":["BoxingDay"],"CurGiftCode":"星火"})");
}

TEST_F(Economy, AChestsAmountsIncludeBothEndsAndItsGradesComeFromItsFirstRow) {
    TreasureInfor chest;
    chest.gemEarned = {2, 4};
    chest.lsRate = {{.Rare = 5, .Heroic = 1, .Coin = 94}, {.Legend = 100}};
    std::set<int> amounts;
    // A hundred draws make it practically certain that each of the three amounts comes up. The set
    // sorts them, so the check also shows that nothing falls outside 2 to 4.
    for (int draw = 0; draw < 100; ++draw)
        amounts.insert(chest.GemEarned());
    EXPECT_THAT(amounts, ElementsAre(2, 3, 4));
    // Coin is not a grade and is left out, and Legend does not count because it stands only in the
    // second row.
    EXPECT_THAT(chest.lsTreasureReward(), ElementsAre(StarType::Rare, StarType::Heroic));
}

} // namespace
