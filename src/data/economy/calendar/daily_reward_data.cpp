/*
 * Reads the login rewards and checks both calendars in the same way, so that a fault names its
 * list and day, such as "Rookies[2]".
 */
#include "data/economy/calendar/daily_reward_data.h"

#include "data/check.h"

namespace {

void CheckDays(TableCheck& check, std::string_view name, const std::vector<DailyRewardInfor>& days) {
    for (int i = 0; const DailyRewardInfor& day : days) {
        check.ExpectSprite(day.Icon);
        check.ExpectSprite(day.CategoryIcon);
        // The index moves on here, once for each day, and counts from 0.
        check.ExpectReward(fmt::format("{}[{}]", name, i++), day.RewardType, day.ExtendId, day.Quantity);
    }
}

} // namespace

void DailyRewardInfor::Fields(Archive& archive) {
    archive("Icon", Icon)("CategoryIcon", CategoryIcon)("Quantity", Quantity)("RewardType", RewardType);
    archive("ExtendId", ExtendId)("IsSpecial", IsSpecial);
}

void DailyRewardData::Fields(Archive& archive) {
    archive("Items", Items)("Rookies", Rookies)("AfterRookies", AfterRookies);
}

void DailyRewardData::Check(TableCheck& check) const {
    check.Expect(!Rookies.empty(), "Rookies is empty");
    // The calendars must be equally long, so the test above for an empty list covers this one too.
    check.ExpectRows("AfterRookies", AfterRookies, int(Rookies.size()));
    CheckDays(check, "Rookies", Rookies);
    CheckDays(check, "AfterRookies", AfterRookies);
}
