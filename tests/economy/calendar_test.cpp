/*
 * Tests the daily reward page by opening the menus, pressing the claim buttons and moving the
 * clock on by whole launches. The saved record says which day is due, the reward table says what
 * it pays, and the page's rows have to agree with both. Covered are paying once a day, the change
 * to the second calendar, a craft the player already has, and the layout on several screen shapes.
 */
#include "economy/calendar/daily_reward_page.h"
#include "engine/render/screen.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"

namespace {

// Each launch needs Open again before the page can be used, and the helpers fetch the page and the
// record anew on every call.
class CalendarPage : public MenusTest {
protected:
    void Open() {
        OpenMenus([](UIManager& ui) {
            auto& effects = AddWidget<EffectCurrency>(ui.Object(), "EffectCurrency", {});
            for (const TypeReward currency : {TypeReward::Coin, TypeReward::Gem, TypeReward::Fuel}) {
                SceneObject& counter = AddRect(*ui.Bars, std::string(EnumName(currency))).Object();
                effects.SetCounter(currency, counter, counter);
            }
            ui.DailyRewardPage = AddPage<DailyRewardPage>(*ui.Popups);
        });
        // The first start of the menus offers the day's reward by itself.
        Run(1.5f);
    }

    static DailyRewardPage& Page() { return static_cast<DailyRewardPage&>(*Ui().DailyRewardPage); }
    static UserDailyRewardInfor& Record() { return Data().DailyRewardInfor; }

    // Rows that are switched off are left out, so the result has one entry per day listed. The
    // test reads a row's own active flag, which also works while the page itself is hidden.
    static std::vector<StatusDailyReward> Statuses() {
        std::vector<StatusDailyReward> statuses;
        for (const Handle<DailyRewardItem>& row : Page().Rows())
            if (row->Object().ActiveSelf())
                statuses.push_back(row->Status());
        return statuses;
    }

    // Expected(1, CanClaim) is Claimed, CanClaim, then WillClaim to the end. The length comes from
    // the record's current days, so it follows a change of calendar; `claimed` has to be below it,
    // or at() throws.
    static std::vector<StatusDailyReward> Expected(int claimed, StatusDailyReward today) {
        std::vector<StatusDailyReward> statuses(Record().Days.size(), StatusDailyReward::WillClaim);
        std::fill_n(statuses.begin(), claimed, StatusDailyReward::Claimed);
        statuses.at(claimed) = today;
        return statuses;
    }

    // Presses the button of the row that the record names, whether or not that day can still be
    // claimed, which is what lets a test try a second claim.
    void ClaimToday() {
        Page().Rows().at(Record().GetDayClaim())->Object().FindChild("Claim")->Get<ButtonAnimation>().Press();
        Run(0.5f);
    }

    void NextDay() {
        QuitAndLaunch(24 * 3600);
        Open();
    }
};

TEST_F(CalendarPage, OpensByItselfOnANewDayAndPaysEachDayOnce) {
    Open();
    ASSERT_TRUE(Page().IsShown());
    EXPECT_EQ(Statuses(), Expected(0, StatusDailyReward::CanClaim));

    const int gold = Player().Gold();
    ClaimToday();
    // The first rookie day pays gold and the second gems, so the two claims in this test are read
    // from different balances.
    EXPECT_EQ(Player().Gold(), gold + DailyRewardData::Instance()->Rookies[0].Quantity);
    EXPECT_FALSE(Page().IsShown());
    EXPECT_FALSE(Record().CheckCurDay());
    EXPECT_EQ(Statuses(), Expected(0, StatusDailyReward::Claimed));

    // Showing it again on the same day offers nothing, and a second press pays nothing.
    Page().ShowPage();
    Run(1);
    EXPECT_EQ(Statuses(), Expected(0, StatusDailyReward::Claimed));
    ClaimToday();
    EXPECT_EQ(Player().Gold(), gold + DailyRewardData::Instance()->Rookies[0].Quantity);

    // An hour away is not a new day, so this launch must not offer the page.
    QuitAndLaunch(3600);
    Open();
    EXPECT_FALSE(Page().IsShown());

    NextDay();
    ASSERT_TRUE(Page().IsShown());
    // The record outlives the restarts: day 0 is still claimed and the next one is due.
    EXPECT_EQ(Statuses(), Expected(1, StatusDailyReward::CanClaim));
    const int gems = Player().Gem();
    ClaimToday();
    EXPECT_EQ(Player().Gem(), gems + DailyRewardData::Instance()->Rookies[1].Quantity);
}

TEST_F(CalendarPage, AfterTheLastRookieDayThePageListsTheOtherCalendar) {
    // A copy, since a restart drops the tables.
    const DailyRewardData table = *DailyRewardData::Instance();
    // Puts the record on the last rookie day without claiming the earlier ones. With 7 rookie rows
    // the index would be 6.
    Record().SetCurIndex(int(table.Rookies.size()) - 1);
    Open();
    ClaimToday();
    NextDay();
    ASSERT_TRUE(Page().IsShown());
    // The count starts again at the first row, and the length compared is now that of the second
    // calendar.
    EXPECT_EQ(Statuses(), Expected(0, StatusDailyReward::CanClaim));
    for (int day = 0; day < int(table.AfterRookies.size()); ++day) {
        const SceneObject& row = Page().Rows().at(day)->Object();
        const DailyRewardInfor& due = table.AfterRookies[day];
        EXPECT_EQ(row.FindChild("Count")->Find<Label>()->Text(), fmt::format("x{}", due.Quantity)) << day;
        EXPECT_EQ(row.FindChild("ItemBorder/Icon")->Find<Image>()->Sprite, Theme::Picture(due.Icon)) << day;
    }
}

// The day shows what it pays: the parts, from the moment the craft is owned.
TEST_F(CalendarPage, ACraftThatIsOwnedIsShownAndPaidAsItsParts) {
    // A copy, since a restart drops the tables.
    const DailyRewardData table = *DailyRewardData::Instance();
    // Takes the first rookie day that gives a ship or a drone, so the test doesn't depend on where
    // the table puts it. The assertion below has to come before the iterator is dereferenced.
    const auto craftDay = std::ranges::find_if(table.Rookies, [](const DailyRewardInfor& day) {
        return day.RewardType == AllRewardType::Ship || day.RewardType == AllRewardType::Drone;
    });
    ASSERT_NE(craftDay, table.Rookies.end());
    const bool isShip = craftDay->RewardType == AllRewardType::Ship;
    const int index = int(craftDay - table.Rookies.begin());
    // The craft has to be owned before the menus open, as the page's first drawing is what gets
    // checked.
    Aircraft().Buy(isShip, craftDay->ExtendId, true);
    Record().SetCurIndex(index);
    // Read after the purchase, so that the difference measured later comes from the claim alone.
    const int parts = Aircraft().GetAircraftInfor(isShip, craftDay->ExtendId)->EvolveItemNum;

    ASSERT_FALSE(Aircraft().GetAircraftInfor(isShip, craftDay->ExtendId)->IsGetRewardUnlock);

    Open();
    Label& count = *Page().Rows().at(index)->Object().FindChild("Count")->Find<Label>();
    const Image& category = *Page().Rows().at(index)->Object().FindChild("ItemBorder/Category")->Find<Image>();
    EXPECT_EQ(count.Text(), "x50");
    EXPECT_TRUE(category.Object().ActiveSelf()) << "the part's icon marks the parts";
    ClaimToday();
    EXPECT_EQ(Aircraft().GetAircraftInfor(isShip, craftDay->ExtendId)->EvolveItemNum, parts + 50);
    EXPECT_TRUE(Ui().Announce->IsShown());
    // Drawing the page again after the claim must still show the parts. The label reference taken
    // earlier is read once more, so the rows have to be reused and not rebuilt.
    Page().Init();
    EXPECT_EQ(count.Text(), "x50");
}

// On every screen each day's claim button is large enough to tap and its word large enough to read, and the button
// keeps to its day, under the count, and the days to the panel, above its hint.
TEST_F(CalendarPage, EachDaysClaimButtonCanBeTappedAndReadOnEveryScreen) {
    // On the 1080-wide canvas.
    constexpr float TouchTarget = 96, LeastText = 30;
    // One 9:16 screen, a taller one and a wider one, so that both the height and the width get
    // tight.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1260}, {720, 960}}) {
        Screen::Resize(width, height);
        Open();
        Page().ShowPage();
        Run(1);
        const std::string where = fmt::format("{}x{}", width, height);
        const SceneObject& panel = *Page().Object().FindChild("Panel");
        const Rect panelShape = panel.Get<RectTransform>().WorldRect();
        // World units to the canvas's.
        const float unit = panelShape.Size().x / panel.Get<RectTransform>().Size().x;
        const Rect hint = panel.FindChild("Hint")->Get<RectTransform>().WorldRect();
        int shown = 0;
        for (const Handle<DailyRewardItem>& row : Page().Rows()) {
            if (!row->Object().ActiveSelf())
                continue;
            ++shown;
            const std::string day = fmt::format("{} {}", where, row->Object().Name);
            const Rect cell = row->Object().Get<RectTransform>().WorldRect();
            const SceneObject& claim = *row->Object().FindChild("Claim");
            const Rect button = claim.Get<RectTransform>().WorldRect();
            // The 0.01 absorbs rounding in the conversion, so a button of exactly the least size
            // passes.
            EXPECT_GE(button.Size().y, (TouchTarget - 0.01f) * unit) << day;
            EXPECT_GE(button.Size().x, (TouchTarget - 0.01f) * unit) << day;
            const Label& word = *claim.FindChild("Text")->Find<Label>();
            EXPECT_EQ(word.Text(), "领取") << day;
            EXPECT_FALSE(word.Overflows()) << day;
            EXPECT_GE(word.Layout().Size().y / float(word.Layout().LineCount()) / TextLayout::LineHeight, LeastText)
                << day;
            EXPECT_TRUE(cell.Contains(button.min) && cell.Contains(button.max)) << day;
            // Y grows upwards, so a button's top edge is max.y and must not pass the bottom edge
            // of the count, min.y.
            EXPECT_LE(button.max.y, row->Object().FindChild("Count")->Get<RectTransform>().WorldRect().min.y) << day;
            EXPECT_TRUE(panelShape.Contains(cell.min) && panelShape.Contains(cell.max)) << day;
            EXPECT_GT(cell.min.y, hint.max.y) << day;
        }
        // Without this, rows that were all hidden would skip every check above and the test would
        // still pass.
        EXPECT_EQ(shown, int(Record().Days.size())) << where;
    }
}

} // namespace
