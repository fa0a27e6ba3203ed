/*
 * Plays the VIP offer through its popup: free videos that add up to the status, the daily claim,
 * the loss of the status on another day, and the prices a VIP sees. Progress lives in saved
 * integers and in a countdown shared through Timers, so tests move the day or the wait by writing
 * those directly and then let the popup react. Expected payments come from the pack table by way
 * of Plus, not from figures fixed in the tests.
 */
#include "data/economy/packs/pack_data.h"
#include "data/saved_record.h"
#include "economy/vip/price_shower.h"
#include "economy/vip/vip_popup.h"
#include "engine/core/calendar.h"
#include "engine/input/input.h"
#include "support/menus_test.h"

namespace {

class VipTest : public MenusTest {
protected:
    void SetUp() override {
        OpenMenus([this](UIManager& ui) {
            popup = AddWidget<VipPopup>(*ui.Popups, "VipPopup", Place::Fill());
            // The popup is built but not opened; a test that needs it open calls ShowBuyPopup or
            // ShowDailyReward.
            popup->Build();
        });
    }

    ButtonAnimation& Button(std::string_view path) const {
        return popup->Object().FindChild(path)->Get<ButtonAnimation>();
    }
    std::string WatchText() const { return popup->Object().FindChild("BG/Panel/Watch/Text")->Get<Label>().Text(); }
    // The countdown belongs to the timers and not to the popup, so it runs on while the offer is
    // closed.
    static LocalCountDown& Wait() { return *Timers().CountDownFreeVip; }
    static bool IsVip() { return Player().PlayerProfile().IsVip; }

    /// The currencies and the bomb that the offer grants.
    static std::vector<int> Holdings() {
        return {Player().Gold(), Player().Gem(), Player().Fuel(), Player().GetNumberItem(3)};
    }
    // Works on a copy of the snapshot, in the order of Holdings. With perDayOnly just the rows
    // marked PerDay count, as for a daily claim; without it every row counts, as for the first
    // grant. Kinds that Holdings does not track are passed over.
    static std::vector<int> Plus(std::vector<int> holdings, bool perDayOnly) {
        for (const RewardVip& row : PackData::Instance()->VipPack.RewardVips) {
            if (perDayOnly && !row.PerDay)
                continue;
            const int n = int(row.Number);
            switch (row.RewardType) {
            case AllRewardVipType::Coin:
                holdings[0] += n;
                break;
            case AllRewardVipType::Gem:
                holdings[1] += n;
                break;
            case AllRewardVipType::Fuel:
                holdings[2] += n;
                break;
            case AllRewardVipType::Bomd:
                holdings[3] += n;
                break;
            default:
                break;
            }
        }
        return holdings;
    }
    // Counts the marked rows of every kind, including those that Plus passes over, since each has
    // a view in the daily panel.
    static int PerDayRows() {
        return int(std::ranges::count_if(PackData::Instance()->VipPack.RewardVips, &RewardVip::PerDay));
    }

    // The short run lets the popup see that the wait is over and enable its button before the
    // press; the longer one leaves time for the video to end and be counted. It returns with a new
    // wait running, so each further video needs this call again.
    void WatchAfterTheWait() {
        Wait().StopImmediately();
        Run(0.1f);
        Button("BG/Panel/Watch").Press();
        Run(6);
    }

    Handle<VipPopup> popup;
};

TEST_F(VipTest, TheThirdVideoOfADayGrantsEveryRewardOnceAndMakesAVip) {
    popup->ShowBuyPopup();
    Run(0.5f);
    EXPECT_EQ(WatchText(), "0/3");
    const std::vector<int> before = Holdings();
    // The first two videos only raise the count: neither pays a part of the reward.
    for (int video = 1; video <= 2; ++video) {
        WatchAfterTheWait();
        EXPECT_EQ(Saved::ReadInt(VipPopup::FreeVideosKey), video);
        EXPECT_FALSE(Wait().Done());
        EXPECT_FALSE(Button("BG/Panel/Watch").Interactable());
        // While the wait runs, a tap asks for nothing.
        Button("BG/Panel/Watch").Press();
        Run(6);
        EXPECT_EQ(Saved::ReadInt(VipPopup::FreeVideosKey), video);
        EXPECT_EQ(Holdings(), before);
        EXPECT_FALSE(IsVip());
    }
    WatchAfterTheWait();
    EXPECT_TRUE(IsVip());
    // Each row is paid once, PerDay rows included, although the daily panel is already open: its
    // claim is a separate payment.
    EXPECT_EQ(Holdings(), Plus(before, false));
    EXPECT_TRUE(popup->DailyPanel().ActiveSelf()) << "a new VIP is offered the day's claim";

    // The day's videos are all watched, even once the wait is over.
    Wait().StopImmediately();
    Run(0.1f);
    popup->ShowBuyPopup();
    Run(0.5f);
    EXPECT_EQ(WatchText(), "3/3");
    EXPECT_FALSE(Button("BG/Panel/Watch").Interactable());
}

TEST_F(VipTest, ADailyClaimPaysOnceADayAndShowsOneSetOfRewards) {
    Player().SetVip(true);
    popup->ShowDailyReward();
    // The second call must replace the views of the first; if it added to them, the count would be
    // twice PerDayRows.
    popup->ShowDailyReward();
    Run(0.5f);
    EXPECT_EQ(int(popup->DailyRewards().Children().size()), PerDayRows());
    const std::vector<int> before = Holdings();
    Button("VipDailyReward/Panel/btnClaim").Press();
    Run(0.5f);
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_EQ(Holdings(), Plus(before, true));

    popup->ShowDailyReward();
    Run(0.5f);
    EXPECT_FALSE(popup->Object().ActiveSelf()) << "claimed today already";
    EXPECT_EQ(Holdings(), Plus(before, true));

    Player().SetVip(false);
    // Today's claim is forgotten, so that the lost status is the only reason left to refuse.
    Data().VipController.ClaimDays.clear();
    popup->ShowDailyReward();
    EXPECT_FALSE(popup->Object().ActiveSelf()) << "only a VIP claims";
}

// The check compares the day of the year alone, and runs only when the offer is opened.
TEST_F(VipTest, TheStatusLapsesWhenTheOfferIsOpenedOnAnotherDayOfTheYear) {
    const int today = Calendar::Now().DayOfYear();
    const struct {
        int storedDay;
        // The other day is yesterday, for example 199 when today is 200. Day 1 has no day 0 before
        // it, so it takes 2 instead.
        bool stillVip;
    } cases[] = {{today, true}, {today == 1 ? 2 : today - 1, false}};
    for (const auto& c : cases) {
        Saved::WriteInt(VipPopup::FreeDayKey, c.storedDay);
        Saved::WriteInt(VipPopup::FreeVideosKey, 3);
        Player().SetVip(true);
        // In the second pass the offer is still open from the first, so the status also outlasts
        // an open popup until ShowBuyPopup is called again.
        Run(0.5f);
        EXPECT_TRUE(IsVip()) << "nothing but the offer takes the status away";
        popup->ShowBuyPopup();
        EXPECT_EQ(IsVip(), c.stillVip) << c.storedDay;
        // A lapse also clears the three videos, and the day is stored again in both cases, so
        // counting starts afresh from today.
        EXPECT_EQ(Saved::ReadInt(VipPopup::FreeVideosKey), c.stillVip ? 3 : 0);
        EXPECT_EQ(Saved::ReadInt(VipPopup::FreeDayKey), today);
    }
}

// Two videos late one evening and one after midnight, with the offer left open: the new day counts one, not three.
TEST_F(VipTest, AVideoAfterMidnightCountsForTheNewDay) {
    popup->ShowBuyPopup();
    Run(0.5f);
    const std::vector<int> before = Holdings();
    WatchAfterTheWait();
    WatchAfterTheWait();
    Wait().StopImmediately();
    // The button is refreshed while the stored day is still today, and only then is the day moved
    // back. The press itself therefore has to notice the new day, with two videos already counted.
    popup->CheckFreeButton();
    ASSERT_TRUE(Button("BG/Panel/Watch").Interactable());
    const int today = Calendar::Now().DayOfYear();
    Saved::WriteInt(VipPopup::FreeDayKey, today == 1 ? 2 : today - 1);
    Button("BG/Panel/Watch").Press();
    Run(6);
    EXPECT_EQ(Saved::ReadInt(VipPopup::FreeVideosKey), 1);
    EXPECT_FALSE(IsVip());
    EXPECT_EQ(Holdings(), before);
}

TEST_F(VipTest, AWaitThatEndsWhileTheOfferIsClosedLeavesTheStatus) {
    popup->ShowBuyPopup();
    Run(0.5f);
    // The popup is made to follow a running wait before it is closed, so that the wait's end comes
    // while the offer is hidden.
    Wait().StartCountDown(true);
    popup->CheckFreeButton();
    Button("BG/Panel/Close").Press();
    Run(0.5f);
    ASSERT_FALSE(popup->Object().ActiveSelf());
    Player().SetVip(true);
    // Any day but today will do: day 1, or day 2 when today is day 1.
    Saved::WriteInt(VipPopup::FreeDayKey, Calendar::Now().DayOfYear() == 1 ? 2 : 1);
    // The pause has to outlast the wait, which the check on Done below confirms.
    PauseFor(301);
    Run(0.5f);
    ASSERT_TRUE(Wait().Done());
    EXPECT_TRUE(IsVip());
    popup->ShowBuyPopup();
    EXPECT_FALSE(IsVip());
}

TEST_F(VipTest, RewardViewsShowTheirValue) {
    const struct {
        AllRewardVipType type;
        float number;
        // SafeOff is shown as a percentage, the others as a plain number rounded to the nearest
        // whole, so 5.9 reads "6".
        const char* text;
    } rows[] = {{AllRewardVipType::SafeOff, 10, "10%"},
                {AllRewardVipType::Coin, 800, "800"},
                {AllRewardVipType::Gem, 5.9f, "6"}};
    for (const auto& r : rows)
        EXPECT_EQ(VipPopup::ValueText({.RewardType = r.type, .Number = r.number}), r.text);

    popup->ShowBuyPopup();
    SceneObject& view = *popup->BuyPanel().FindChild("Panel/Rewards/Reward0");
    auto& item = view.Get<RewardItemVipUI>();
    const Label& value = view.FindChild("Value")->Get<Label>();
    const float normal = value.Style.size;
    // One view is filled three times, because nothing may linger from the item before: the
    // infinity sign doubles the text size, an empty value hides the label and centres the icon,
    // and "5" brings back the normal size.
    item.SetItem(nullptr, "∞", "", *popup, 80);
    EXPECT_EQ(value.Style.size, 2 * normal);
    EXPECT_TRUE(value.Object().ActiveSelf());
    item.SetItem(nullptr, "", "", *popup, 80);
    EXPECT_FALSE(value.Object().ActiveSelf());
    EXPECT_EQ(view.FindChild("Icon")->Get<RectTransform>().AnchoredPosition(), Vec2(0, 0));
    item.SetItem(nullptr, "5", "", *popup, 80);
    EXPECT_EQ(value.Style.size, normal);
}

TEST_F(VipTest, APressedRewardShowsItsDescriptionUntilReleased) {
    popup->ShowBuyPopup();
    Run(0.5f);
    SceneObject& view = *popup->BuyPanel().FindChild("Panel/Rewards/Reward1");
    SceneObject& bubble = *popup->Object().FindChild("Infor");
    // The pointer goes down at the view's centre and is held there; the same pointer 0 must come
    // up again for the bubble to close.
    const Vec2 at = Pointers::ScreenCenter(view);
    InputFeed::PointerDown(0, at);
    Run(0.2f);
    ASSERT_TRUE(bubble.ActiveSelf());
    EXPECT_EQ(bubble.FindChild("Text")->Get<Label>().Text(), PackData::Instance()->VipPack.RewardVips[1].Description);
    EXPECT_EQ(bubble.Position(), view.Position() + Vec2(0, 1.5f)) << "1.5 above the view";
    InputFeed::PointerUp(0, at);
    Run(0.2f);
    EXPECT_FALSE(bubble.ActiveSelf());
}

TEST_F(VipTest, PricesShowAVipsDiscountAndNeverFallBelowOne) {
    const int off = int(PackData::Instance()->VipPack.Discount);
    // With no discount the reduced and the full price would be equal, and the cases below could
    // not tell them apart.
    ASSERT_GT(off, 0);
    const struct {
        bool vip;
        int number;
        bool isDiscount;
        // The reduction needs both a VIP and a price open to discount. A price of 1 stays at 1,
        // whatever the percentage.
        std::string text;
    } cases[] = {{true, 1, true, "1"},
                 {true, 100, true, std::to_string(100 - off)},
                 {true, 100, false, "100"},
                 {false, 100, true, "100"}};
    for (const auto& c : cases) {
        Player().SetVip(c.vip);
        EXPECT_EQ(PriceShower::ShowPrice(c.number, c.isDiscount), c.text) << c.vip << " " << c.number;
        EXPECT_EQ(PriceShower::ShowPrice("Gold", c.number, c.isDiscount), c.text);
    }
    // The last case left the player without VIP status, so a discount passed as a number applies
    // to anyone. Fractions are cut off: 5 less 30% is 3.5 and shows "3", and 1 less 50% shows "0".
    EXPECT_EQ(PriceShower::ShowPrice(5, 30.0f), "3");
    EXPECT_EQ(PriceShower::ShowPrice("Gem", 1, 50.0f), "0") << "a discount given outright has no least price";
}

} // namespace
