/*
 * Drives the give-away popup through its two uses, a reward drawn after a video and a gift card
 * offered on one calendar day. The fixture adds the popup to the menus and reaches its widgets by
 * scene path, so the tests depend on the names of the scene objects. Each test compares the
 * player's stock before and after the taps, and lets time run in between so that the spin and the
 * page transitions can end.
 */
#include "data/cards/card_data.h"
#include "data/game_tables.h"
#include "data/timers/count_down_controller.h"
#include "economy/giveaway/give_away_popup.h"
#include "engine/core/calendar.h"
#include "support/menus_test.h"

namespace {

class GiveAwayTest : public MenusTest {
protected:
    void SetUp() override {
        OpenMenus([](UIManager& ui) { ui.GiveAwayPopup = AddPage<GiveAwayPopup>(*ui.Popups); });
        page = dynamic_cast<GiveAwayPopup*>(Ui().GiveAwayPopup.Get());
    }

    SceneObject& Child(std::string_view path) const { return *page->Object().FindChild(path); }
    GetRewardByAds& Reward() const { return Child("Panel/BG/WatchAds/Watch").Get<GetRewardByAds>(); }
    ButtonAnimation& ClaimButton() const { return Child("Panel/BG/WatchAds/Claim").Get<ButtonAnimation>(); }
    Label& Earned() const {
        // The amount is searched by name through all the labels below the popup, and a missing one
        // throws, because a reference leaves no way to return nothing.
        for (Label* label : page->Object().FindAllInChildren<Label>())
            if (label->Object().Name == "EarnedNum")
                return *label;
        throw std::logic_error("no drawn amount");
    }

    GiveAwayPopup* page = nullptr;
};

// Each video's reward lies in its entry's range, is revealed after the spin with back refused meanwhile, and is paid
// once, at the claim, which closes the popup and sets the home page's video button waiting again.
TEST_F(GiveAwayTest, PaysTheDrawnRewardOnceAtTheClaim) {
    // The texts that the player reads. The same bounds stand again as numbers in low and high
    // below, so a change of a range touches both places.
    const std::pair<const char*, const char*> ranges[] = {
        {"Coin/Num", "100 - 300"}, {"Gem/Num", "5 - 10"}, {"Fuel/Num", "2 - 5"}};
    std::set<AllRewardType> drawn;
    // One round proves one kind at most. The rounds are repeated so that coins, gems and fuel all
    // get drawn, which the size of the set confirms after the loop.
    for (int video = 0; video < 24; ++video) {
        page->ShowPage();
        Run(1);
        for (const auto& [path, text] : ranges)
            EXPECT_EQ(Child(fmt::format("Panel/BG/WatchAds/RewardSet/{}", path)).Get<Label>().Text(), text);
        EXPECT_FALSE(Earned().Object().ActiveInHierarchy()) << "the last amount is still shown over the ranges";
        // Taken before the video ends, so that a payment at any moment ahead of the claim shows up
        // as a difference.
        const std::array before{Player().Gold(), Player().Gem(), Player().Fuel()};
        // The event is raised directly, which stands for a video watched to its end.
        Reward().OnCompletedAds.Raise();
        ASSERT_TRUE(Reward().Result);
        const GetRewardByAds::Reward result = *Reward().Result;
        drawn.insert(result.Type);

        EXPECT_FALSE(ClaimButton().Object().ActiveSelf());
        EXPECT_FALSE(page->BtnBack()->Object().ActiveSelf());
        page->HideToBackToPrePage();
        Run(GiveAwayWatchAds::SpinSeconds + 0.5f);
        ASSERT_TRUE(page->IsShown()) << "back lost the reward during the reveal";
        ASSERT_TRUE(ClaimButton().Object().ActiveSelf());
        EXPECT_TRUE(Earned().Object().ActiveInHierarchy());
        EXPECT_EQ(Earned().Text(), std::to_string(result.Number));
        EXPECT_EQ((std::array{Player().Gold(), Player().Gem(), Player().Fuel()}), before) << "paid before the claim";

        // The second claim must change nothing: the stock expected below holds the drawn number
        // once.
        page->WatchAds().OnClaimClick();
        page->WatchAds().OnClaimClick();
        Run(1);
        EXPECT_FALSE(page->IsShown());
        EXPECT_TRUE(page->BtnBack()->Object().ActiveSelf());
        EXPECT_FALSE(CountDownController::Instance().CountDownHomeRandomReward->Done());
        // The index into the arrays of gold, gems and fuel. A draw of 7 gems gives kind 1, so the
        // gems grow by 7 and the bounds are 5 and 10.
        const std::size_t kind = result.Type == AllRewardType::Coin ? 0 : result.Type == AllRewardType::Gem ? 1 : 2;
        const std::array low{100, 5, 2}, high{300, 10, 5};
        std::array after = before;
        after[kind] += result.Number;
        EXPECT_EQ((std::array{Player().Gold(), Player().Gem(), Player().Fuel()}), after) << "video " << video;
        EXPECT_GE(result.Number, low[kind]);
        EXPECT_LE(result.Number, high[kind]);
    }
    EXPECT_EQ(drawn.size(), 3U);
}

// The gift card shows on its one day until it has been taken, and gives one five-star card.
TEST_F(GiveAwayTest, GiftCardOnlyOnItsDayAndOnce) {
    // Each refused date misses in one respect: the evening before, the right day a year later, the
    // right day number a month earlier. The accepted date comes last because the rest of the test
    // goes on with the popup that it opens.
    const std::pair<DateTime, bool> days[] = {{DateTime(2018, 12, 25, 23, 0), false},
                                              {DateTime(2019, 12, 26, 12, 0), false},
                                              {DateTime(2018, 11, 26, 12, 0), false},
                                              {DateTime(2018, 12, 26, 0, 30), true}};
    for (const auto& [day, shows] : days) {
        Calendar::Set(day);
        page->ShowCardGift();
        Run(1);
        ASSERT_EQ(page->IsShown(), shows) << day.Month() << "/" << day.Day() << "/" << day.Year();
    }
    EXPECT_TRUE(Child("Panel/BG/CardGift").ActiveSelf());
    const SceneObject& claim = Child("Panel/BG/CardGift/btnClaim");
    EXPECT_FALSE(claim.ActiveSelf());

    const std::size_t cards = Data().Inventory.Cards.size();
    // Two taps on the card, and still the inventory may grow by one card only.
    Child("Panel/BG/CardGift/Card/btnGift").Get<ButtonAnimation>().OnClick.Raise();
    Child("Panel/BG/CardGift/Card/btnGift").Get<ButtonAnimation>().OnClick.Raise();
    ASSERT_EQ(Data().Inventory.Cards.size(), cards + 1);
    EXPECT_FALSE(Child("Panel/BG/CardGift/Card/BackSide").ActiveSelf()) << "the card is turned face up";
    EXPECT_EQ(GameTables::CardData()->GetStarType(Data().Inventory.Cards.back().Index), StarType::Legend);
    EXPECT_TRUE(Data().GiveAwaySaver.IsEarnedGiveAway(GiveAwayEvent::BoxingDay));
    ASSERT_TRUE(claim.ActiveSelf());
    claim.Get<ButtonAnimation>().OnClick.Raise();
    Run(1);
    EXPECT_FALSE(page->IsShown());

    // The calendar still stands on the gift day, so here it is the stored claim that keeps the
    // popup closed.
    page->ShowCardGift();
    Run(1);
    EXPECT_FALSE(page->IsShown()) << "taken once";
}

} // namespace
