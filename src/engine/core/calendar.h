// Dates, spans of time, and the calendar that says what day it is. Both count ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) {
        return {std::int64_t(seconds * TicksPerSecond + (seconds < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    // The parts, as a clock shows them. Those of a negative span are negative.
    int Days() const { return int(Ticks / TicksPerDay); }
    int Hours() const { return int(Ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return int(Ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return int(Ticks / TicksPerSecond % 60); }

    double TotalSeconds() const { return double(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    /// "[-][d.]hh:mm:ss[.fffffff]", which `Parse` reads back.
    std::string ToString() const;
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    constexpr TimeSpan operator-() const { return {-Ticks}; }
    // The check takes the 0 that a defaulted comparison is measured against for a null pointer.
    auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a wall clock shows, in the years 1 to 9999. Arithmetic and comparisons ignore the kind.
class DateTime {
public:
    /// The first moment of the year 1.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = {}) : ticks(ticks), kind(kind) {}
    /// Throws when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, DateTimeKind kind = {});

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    ::DayOfWeek DayOfWeek() const { return ::DayOfWeek((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// From 1 to 366.
    int DayOfYear() const;
    /// The midnight at which this day began.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    /// An unspecified kind counts as the other of the two.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// "2025/3/9", on every machine: saves compare these texts to tell one day from the next.
    std::string ToShortDateString() const;
    /// The round-trip text, "2025-03-09T14:05:00.0000000", then "Z" for UTC or "+08:00" for a local time.
    std::string ToString() const;
    /// Reads either text. The time, its seconds and its fraction may be left out, and a blank may stand for the "T".
    /// A time with an offset becomes a local time of this machine's zone.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks, kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// The machine's clock and zone, unless the run was given a date. A given date moves on by 1/60 s with every step, in a
/// zone eight hours east of Greenwich.
namespace Calendar {

DateTime Now();
DateTime UtcNow();
DateTime Today();

/// Leaves the machine's clock for the rest of the run. For tests and tools.
void Set(DateTime now);
void Jump(TimeSpan span);

} // namespace Calendar
