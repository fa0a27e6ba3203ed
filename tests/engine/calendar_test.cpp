/*
 * Checks dates, spans and the game's calendar. The first tests need no clock: they do date
 * arithmetic and turn texts into values and back. The last two read Calendar, once with a date
 * that was set and moves with the steps, once with the machine's own. Local time is eight hours
 * ahead of UTC in the expected texts.
 */
#include "engine/core/calendar.h"
#include "support/engine_test.h"

#include <ctime>

using CalendarTest = EngineTest;

TEST_F(CalendarTest, KnowsThePartsOfADate) {
    const DateTime date = DateTime(2024, 2, 28, 23, 59, 30).AddDays(1);
    EXPECT_EQ(date.ToShortDateString(), "2024/2/29");
    EXPECT_EQ(date.DayOfWeek(), DayOfWeek::Thursday);
    // 2024 is a leap year, so half a minute before midnight on 29 February leads into 1 March.
    EXPECT_EQ(date.AddSeconds(30), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 12, 31, 12).DayOfYear(), 366);
    EXPECT_EQ(DateTime(), DateTime(1, 1, 1));
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST_F(CalendarTest, TextsMakeTheRoundTrip) {
    for (const char* text : {"2025-03-09T14:05:06.0000001Z", "2025-03-09T00:05:06.1234567+08:00",
                             "0001-01-01T00:00:00.0000000", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    for (const char* text : {"00:00:00", "-00:00:01.5000000", "3.04:05:06", "-10000.23:59:59.0000001"})
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);

    // 20:00 at -05:00 is 01:00 UTC on the next day, which is 09:00 at +08:00.
    EXPECT_EQ(DateTime::Parse("2025-03-09T20:00:00.5-05:00").value().ToString(), "2025-03-10T09:00:00.5000000+08:00");
    EXPECT_EQ(DateTime::Parse("2025/3/9 7:05"), DateTime(2025, 3, 9, 7, 5));
    EXPECT_EQ(TimeSpan::Parse("1.02:00:00"), TimeSpan::FromHours(26));
}

TEST_F(CalendarTest, RefusesTextsThatAreNoDateOrSpan) {
    // The date with +09:00 is refused because in UTC it would lie nine hours before the first day
    // of year 1.
    for (const char* text : {"", "soon", "2025-02-30", "2025-03-09T24:00:00", "2025-03-09T10:00:00Zx", "0000-01-01",
                             "0001-01-01T00:00:00+09:00", "99999999999-1-1"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    for (const char* text : {"", "-", "00:60:00", "1.", "00:00:00.", "99999999.00:00:00", "00:00:00 "})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST_F(CalendarTest, AGivenDateMovesWithStepsJumpsAndRestarts) {
    Calendar::Set(DateTime(2025, 12, 31, 23, 59, 58));
    Run(3);
    EXPECT_EQ(Calendar::Now().ToString(), "2026-01-01T00:00:01.0000000+08:00");
    EXPECT_EQ(Calendar::UtcNow().ToString(), "2025-12-31T16:00:01.0000000Z");
    Calendar::Jump(TimeSpan::FromDays(1));
    // Two seconds to midnight plus 3 steps' worth of seconds gave 00:00:01. The jump adds a day,
    // and the time away adds three hours.
    Restart(TimeSpan::FromHours(3));
    EXPECT_EQ(Calendar::Now(), DateTime(2026, 1, 2, 3, 0, 1));
    EXPECT_EQ(Calendar::Today(), DateTime(2026, 1, 2));
}

TEST_F(CalendarTest, WithoutOneItIsTheMachines) {
    // Replaces the runtime by a new one for which no date has been set.
    runtime.emplace();
    EXPECT_NEAR((Calendar::UtcNow() - DateTime(1970, 1, 1)).TotalSeconds(), double(std::time(nullptr)), 5);
}
