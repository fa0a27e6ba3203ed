// Where the player stands in the login calendar. It moves on by one day for each date on which a reward is claimed, so
// that days away cost nothing.
#pragma once

#include "data/economy/calendar/daily_reward_data.h"

enum class StatusDailyReward { Claimed, CanClaim, WillClaim };

struct UserDailyRewardDayInfor {
    /// 1 or 0.
    int Claimed = 0;

    void Fields(Archive& archive) { archive("Claimed", Claimed); }
};

class UserDailyRewardInfor {
public:
    static constexpr const char* DailyRewardFile = "DailyRewardInfor";

    /// One for each day of the calendar in use.
    std::vector<UserDailyRewardDayInfor> Days;

    /// Loads, and moves on when the current day was claimed on another date.
    void LoadData1();
    /// Saves `Days`. The properties below are stored as they are set.
    void SaveData() const;

    int CurIndex() const;
    void SetCurIndex(int index);
    /// The date of the last claim.
    std::string CurDay() const;
    void SetCurDay(const std::string& day);
    bool IsCompleteRookie() const;

    /// Whether the current day can be claimed now.
    bool CheckCurDay() const;
    /// Marks the current day as claimed today. The caller saves.
    void SetClaimed();

    int GetDayClaim() const { return CurIndex(); }
    DailyRewardInfor GetDailyRewardCurrent() const { return GetRewardDays().at(CurIndex()); }
    /// The calendar in use.
    std::vector<DailyRewardInfor> GetRewardDays() const;
    static std::string GetDateTimeNow();

private:
    void StartCalendar();
    void FitToCalendar();
    void MoveOn();
};
