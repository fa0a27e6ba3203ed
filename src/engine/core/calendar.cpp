/*
 * Converts between tick counts, calendar parts and texts, and supplies the current time. Ticks are
 * counted from the first day of the year 1, while `std::chrono` and the system clock count from
 * 1970, so conversions shift by `DaysBefore1970`. Both parsers drive a `Scanner`, which carries on
 * after a mistake and is asked once at the end whether the text was good. `Calendar::Set` stores a
 * start in `given`; from then on `UtcNow` follows the frame count and zone look-ups return
 * `GivenZone`, which affects parsing and conversion too.
 */
#include "engine/core/calendar.h"

#include "engine/core/per_run.h"
#include "engine/core/time.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t DaysBefore1970 = 719'162;
// Keeps the tick count within 64 bits: ten million days are 8.64e18 ticks, below the limit of
// about 9.22e18, with room for a further day of clock time.
constexpr int MaxSpanDays = 10'000'000;
constexpr TimeSpan GivenZone = TimeSpan::FromHours(8);

struct GivenDate {
    DateTime utc;
    std::int64_t frame = 0;
};
PerRun<std::optional<GivenDate>> given;

TimeSpan ZoneOffsetAt(DateTime utc) {
    if (*given)
        return GivenZone;
    const std::time_t seconds = (utc.Ticks() - DaysBefore1970 * TicksPerDay) / TicksPerSecond;
    std::tm local{};
    // Daylight saving makes the offset depend on the moment, so the zone is asked about this very
    // second and not about the present.
    localtime_r(&seconds, &local);
    // In whole minutes, which is all that the round-trip text can say.
    return {local.tm_gmtoff / 60 * 60 * TicksPerSecond};
}

std::chrono::year_month_day PartsOf(DateTime date) {
    return std::chrono::sys_days(std::chrono::days(date.Ticks() / TicksPerDay - DaysBefore1970));
}

std::optional<std::int64_t> TicksOfDate(int year, int month, int day) {
    const auto date = std::chrono::year(year) / month / day;
    // The explicit ranges matter because the chrono types hold narrow values, and a month of 257
    // might be stored as a valid one. `ok` then refuses days that the month lacks, such as 30
    // February.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || !date.ok())
        return std::nullopt;
    return (std::chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970) * TicksPerDay;
}

std::optional<std::int64_t> TicksOfTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return (hour * 3600 + minute * 60 + second) * TicksPerSecond;
}

/// Eats a text from the left, and remembers whether anything that had to be there was not.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool ReadAll() const { return sound && rest.empty(); }

    bool Take(std::string_view anyOf) {
        const bool found = !rest.empty() && anyOf.find(rest.front()) != anyOf.npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // Takes up to `maxDigits` digits and leaves the rest of the text in place. Without a digit it
    // returns 0 and marks the scan as failed. Callers ask for at most 8 digits, so the number fits
    // an int.
    int Number(std::size_t maxDigits) {
        const std::string_view digits = rest.substr(0, std::min(maxDigits, rest.find_first_not_of("0123456789")));
        rest.remove_prefix(digits.size());
        sound &= !digits.empty();
        return digits.empty() ? 0 : std::stoi(std::string(digits));
    }

    int NumberAfter(std::string_view separators) {
        sound &= Take(separators);
        return Number(2);
    }

    // Puts 0 in place of an impossible date or time, so the arithmetic can go on while `sound`
    // remembers the failure.
    std::int64_t Require(std::optional<std::int64_t> ticks) {
        sound &= ticks.has_value();
        return ticks.value_or(0);
    }

    /// "h:mm[:ss[.fffffff]]"
    TimeSpan Clock() {
        const int hour = Number(2);
        const int minute = NumberAfter(":");
        const int second = Take(":") ? Number(2) : 0;
        return {Require(TicksOfTime(hour, minute, second)) + (Take(".") ? Fraction() : 0)};
    }

private:
    int Fraction() {
        const std::size_t before = rest.size();
        // The digits are a fraction of a second and need padding to seven places: ".5" reads 5,
        // gains six zeros and becomes 5,000,000 ticks. An eighth digit stays unread, which makes
        // `ReadAll` false.
        int ticks = Number(7);
        for (std::size_t digits = before - rest.size(); digits < 7; ++digits)
            ticks *= 10;
        return ticks;
    }

    std::string_view rest;
    bool sound = true;
};

} // namespace

std::string TimeSpan::ToString() const {
    // Turned positive first, because the parts of a negative span are negative themselves and
    // would each print a minus sign.
    if (Ticks < 0)
        return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (Ticks % TicksPerSecond != 0)
        text += fmt::format(".{:07}", Ticks % TicksPerSecond);
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Take("-");
    // A point before the first colon ends the days, and a later one starts the fraction:
    // "1.02:03:04" has days, "02:03:04.5" has none. With no point, `find` gives the largest value
    // and the comparison is false.
    const bool hasDays = text.find('.') < text.find(':');
    const int days = hasDays ? scanner.Number(8) : 0;
    // The limit is checked before the multiplication below, which could otherwise overflow.
    if (days > MaxSpanDays || (hasDays && !scanner.Take(".")))
        return std::nullopt;
    const TimeSpan span = TimeSpan{days * TicksPerDay} + scanner.Clock();
    return scanner.ReadAll() ? std::optional(negative ? -span : span) : std::nullopt;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto date = TicksOfDate(year, month, day), time = TicksOfTime(hour, minute, second);
    if (!date || !time)
        throw std::out_of_range(fmt::format("No such time: {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second));
    ticks = *date + *time;
}

int DateTime::Year() const {
    return int(PartsOf(*this).year());
}

int DateTime::Month() const {
    return int(unsigned(PartsOf(*this).month()));
}

int DateTime::Day() const {
    return int(unsigned(PartsOf(*this).day()));
}

int DateTime::DayOfYear() const {
    // Counts whole days since 1 January, so 1 March of a common year is 59 + 1 = 60.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

// Arithmetic keeps the kind of its left operand, so the ticks are wrapped as UTC before the offset
// is taken off.
DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the universal time that is being sought, so the first look-up is only a guess.
    return DateTime(ticks, DateTimeKind::Utc) - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : DateTime(ticks, DateTimeKind::Local) + ZoneOffsetAt(*this);
}

std::string DateTime::ToShortDateString() const {
    return fmt::format("{}/{}/{}", Year(), Month(), Day());
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(),
                                   Minute(), Second(), ticks % TicksPerSecond);
    if (kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind == DateTimeKind::Local) {
        // Subtraction ignores the kind, so the difference between the two clock readings is the
        // zone's offset at that date.
        const TimeSpan offset = *this - ToUniversalTime();
        // The sign comes from the whole offset, since its parts carry their own: three and a half
        // hours west has parts -3 and -30 and prints "-03:30".
        text += fmt::format("{}{:02}:{:02}", offset.Ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(4);
    const int month = scanner.NumberAfter("-/");
    const int day = scanner.NumberAfter("-/");
    DateTime date(scanner.Require(TicksOfDate(year, month, day)));
    if (scanner.Take("T "))
        date = date + scanner.Clock();

    if (scanner.Take("Z"))
        date.kind = DateTimeKind::Utc;
    else if (scanner.Take("+"))
        date = (date - scanner.Clock()).ToLocalTime();
    else if (scanner.Take("-"))
        date = (date + scanner.Clock()).ToLocalTime();
    // Applying an offset can leave the supported years: midnight on the first day of year 1 at
    // +08:00 has negative ticks.
    const bool inRange = date.ticks >= 0 && date.Year() <= 9999;
    return scanner.ReadAll() && inRange ? std::optional(date) : std::nullopt;
}

namespace Calendar {

DateTime UtcNow() {
    if (const auto& start = *given)
        return start->utc + TimeSpan{(Time::Frame() - start->frame) * TicksPerSecond / Time::StepsPerSecond};
    const std::chrono::nanoseconds since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(DaysBefore1970 * TicksPerDay + since1970.count() / 100, DateTimeKind::Utc);
}

DateTime Now() {
    return UtcNow().ToLocalTime();
}

DateTime Today() {
    return Now().Date();
}

void Set(DateTime now) {
    // A time that isn't UTC is read as a wall clock in `GivenZone`, whatever the machine's zone:
    // midnight on 9 March is stored as 16:00 on 8 March.
    const DateTime utc = now.Kind() == DateTimeKind::Utc ? now : DateTime(now.Ticks(), DateTimeKind::Utc) - GivenZone;
    // Replaces an earlier start and records the present frame, so steps already taken don't count
    // towards the new date.
    given->emplace(GivenDate{utc, Time::Frame()});
}

void Jump(TimeSpan span) {
    Set(Now() + span);
}

} // namespace Calendar
