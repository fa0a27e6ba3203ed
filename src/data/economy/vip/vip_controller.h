// The saved record of the VIP's daily claims. Whether the player is a VIP is part of the profile.
#pragma once

#include "engine/core/archive.h"

struct VipController {
    static constexpr const char* Key = "VipController";

    int DayCount = 0;
    /// Days are short date texts.
    std::string LastDayClaim;
    std::vector<std::string> ClaimDays;
    bool IsClaimDaily = false;
    bool IsBoughtRemoveAds = false;

    void LoadData();
    void SaveData() const;

    bool HasClaimedToday() const;

    // Each of these saves.
    /// Notes today as claimed.
    void SetClaimDaily(bool isClaimDayly);
    /// Starts the record over from today.
    void SetBoughtDay();
    void BoughtRemoveAds();

    void Fields(Archive& archive);
};
