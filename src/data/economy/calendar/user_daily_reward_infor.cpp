/*
 * Keeps the player's place in the calendar across runs. `LoadData1` must come first: it fits the
 * saved days to the table and moves on if a claimed day is over. After that `CheckCurDay` tells
 * whether to claim and `SetClaimed` marks the day. The index, date and rookie flag are stored at
 * once, but `Days` only by `SaveData`.
 */
#include "data/economy/calendar/user_daily_reward_infor.h"

#include "data/saved_record.h"
#include "engine/core/calendar.h"

namespace {

constexpr const char* IsCompleteRookieKey = "IsCompleteRookie";
constexpr const char* CurIndexKey = "DRCurIndex";
constexpr const char* CurDayKey = "DRCurDay";

} // namespace

void UserDailyRewardInfor::LoadData1() {
    // The flag is 0 or 1 once written, so -1 means that nothing was ever saved.
    if (Saved::ReadInt(IsCompleteRookieKey, -1) < 0) {
        Saved::WriteInt(IsCompleteRookieKey, 0);
        SetCurDay("");
        StartCalendar();
    } else if (!Saved::LoadList(DailyRewardFile, Days)) {
        StartCalendar();
    } else {
        // Must come before the `at` below, which throws if the saved index lies outside the
        // calendar.
        FitToCalendar();
        // A day claimed on Monday stays current for the rest of Monday and gives way on the next
        // load with another date.
        if (Days.at(CurIndex()).Claimed && CurDay() != GetDateTimeNow())
            MoveOn();
    }
}

void UserDailyRewardInfor::StartCalendar() {
    Days.assign(GetRewardDays().size(), {});
    SetCurIndex(0);
    SaveData();
}

void UserDailyRewardInfor::FitToCalendar() {
    Days.resize(GetRewardDays().size());
    if (HasIndex(Days, Saved::ReadInt(CurIndexKey, -1)))
        return;
    // The flags still tell how far the player had come.
    int lastClaimed = 0;
    // Flags of 1, 1, 0 give index 1, the last claimed day and not the next one. `LoadData1` then
    // decides by the date whether to move on.
    for (int day = 0; HasIndex(Days, day) && Days[day].Claimed; ++day)
        lastClaimed = day;
    SetCurIndex(lastClaimed);
}

void UserDailyRewardInfor::MoveOn() {
    if (const int next = CurIndex() + 1; HasIndex(Days, next)) {
        SetCurIndex(next);
    } else {
        // Set before the restart, because `GetRewardDays` reads it to choose the calendar. At the
        // end of `AfterRookies` it is already 1, so that calendar starts over.
        Saved::WriteInt(IsCompleteRookieKey, 1);
        StartCalendar();
    }
}

void UserDailyRewardInfor::SaveData() const {
    Saved::WriteList(DailyRewardFile, Days);
}

int UserDailyRewardInfor::CurIndex() const {
    return Saved::ReadInt(CurIndexKey);
}

void UserDailyRewardInfor::SetCurIndex(int index) {
    Saved::WriteInt(CurIndexKey, index);
}

std::string UserDailyRewardInfor::CurDay() const {
    return Saved::ReadText(CurDayKey);
}

void UserDailyRewardInfor::SetCurDay(const std::string& day) {
    Saved::WriteText(CurDayKey, day);
}

bool UserDailyRewardInfor::IsCompleteRookie() const {
    return Saved::ReadInt(IsCompleteRookieKey) > 0;
}

bool UserDailyRewardInfor::CheckCurDay() const {
    const int index = CurIndex();
    return HasIndex(Days, index) && !Days[index].Claimed && CurDay() != GetDateTimeNow();
}

void UserDailyRewardInfor::SetClaimed() {
    Days.at(CurIndex()).Claimed = 1;
    SetCurDay(GetDateTimeNow());
}

std::vector<DailyRewardInfor> UserDailyRewardInfor::GetRewardDays() const {
    const auto table = DailyRewardData::Instance();
    return IsCompleteRookie() ? table->AfterRookies : table->Rookies;
}

std::string UserDailyRewardInfor::GetDateTimeNow() {
    return Calendar::Now().ToShortDateString();
}
