#include "economy/calendar/daily_reward_page.h"
#include "support/menus_test.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"

namespace {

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

    static std::vector<StatusDailyReward> Statuses() {
        std::vector<StatusDailyReward> statuses;
        for (const Handle<DailyRewardItem>& row : Page().Rows())
            if (row->Object().ActiveSelf())
                statuses.push_back(row->Status());
        return statuses;
    }

    static std::vector<StatusDailyReward> Expected(int claimed, StatusDailyReward today) {
        std::vector<StatusDailyReward> statuses(Record().Days.size(), StatusDailyReward::WillClaim);
        std::fill_n(statuses.begin(), claimed, StatusDailyReward::Claimed);
        statuses.at(claimed) = today;
        return statuses;
    }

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

    QuitAndLaunch(3600);
    Open();
    EXPECT_FALSE(Page().IsShown());

    NextDay();
    ASSERT_TRUE(Page().IsShown());
    EXPECT_EQ(Statuses(), Expected(1, StatusDailyReward::CanClaim));
    const int gems = Player().Gem();
    ClaimToday();
    EXPECT_EQ(Player().Gem(), gems + DailyRewardData::Instance()->Rookies[1].Quantity);
}

TEST_F(CalendarPage, AfterTheLastRookieDayThePageListsTheOtherCalendar) {
    // A copy, since a restart drops the tables.
    const DailyRewardData table = *DailyRewardData::Instance();
    Record().SetCurIndex(int(table.Rookies.size()) - 1);
    Open();
    ClaimToday();
    NextDay();
    ASSERT_TRUE(Page().IsShown());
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
    const auto craftDay = std::ranges::find_if(table.Rookies, [](const DailyRewardInfor& day) {
        return day.RewardType == AllRewardType::Ship || day.RewardType == AllRewardType::Drone;
    });
    ASSERT_NE(craftDay, table.Rookies.end());
    const bool isShip = craftDay->RewardType == AllRewardType::Ship;
    const int index = int(craftDay - table.Rookies.begin());
    Aircraft().Buy(isShip, craftDay->ExtendId, true);
    Record().SetCurIndex(index);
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
    Page().Init();
    EXPECT_EQ(count.Text(), "x50");
}

} // namespace
