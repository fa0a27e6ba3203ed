/*
 * Keeps the VIP's claim days as date texts and saves the record after a change. LoadData comes
 * first, or a save would replace the stored days.
 */
#include "data/economy/vip/vip_controller.h"

#include "data/saved_record.h"
#include "engine/core/calendar.h"

#include <algorithm>

void VipController::LoadData() {
    Saved::Load(Key, *this);
}

void VipController::SaveData() const {
    Saved::Write(Key, *this);
}

bool VipController::HasClaimedToday() const {
    return std::ranges::find(ClaimDays, Calendar::Now().ToShortDateString()) != ClaimDays.end();
}

// Today is noted whatever the flag says, and this is what HasClaimedToday looks for.
void VipController::SetClaimDaily(bool isClaimDayly) {
    IsClaimDaily = isClaimDayly;
    ClaimDays.push_back(Calendar::Now().ToShortDateString());
    SaveData();
}

// The list ends up empty, so HasClaimedToday is false right after buying and the first claim is
// still open.
void VipController::SetBoughtDay() {
    LastDayClaim = Calendar::Now().ToShortDateString();
    IsBoughtRemoveAds = false;
    ClaimDays.clear();
    DayCount = 1;
    SaveData();
}

void VipController::BoughtRemoveAds() {
    IsBoughtRemoveAds = true;
    SaveData();
}

void VipController::Fields(Archive& archive) {
    archive("DayCount", DayCount)("LastDayClaim", LastDayClaim)("ClaimDays", ClaimDays);
    archive("IsClaimDaily", IsClaimDaily)("IsBoughtRemoveAds", IsBoughtRemoveAds);
}
