// Texts for the player, from format texts that may come from data:
//
//     Format("+{0:##,###}", 12345)         "+12,345"
//     Format("{0:00}:{1:00}", 3, 7)        "03:07"
//     FormatValue(2.5f, "0")               "3"
//     FormatValue(today, "yy-MM-dd")       "25-03-09"
//
// In a number's pattern 0 is a digit that is always written, # one that is written when it matters (so "##,###" of zero
// is empty), and a comma groups the thousands. Halves round away from zero. A float counts as its first 7 digits and a
// double as its first 15, which is also what is written without a pattern.
//
// The pattern of a date has y, M, d, H, m and s, and that of a time span d, h, m and s, each repeated for leading
// zeros. Without a pattern they give their round-trip text.
#pragma once

#include "engine/core/calendar.h"
#include "engine/core/names.h"

#include <concepts>
#include <initializer_list>
#include <variant>

/// Anything that can be formatted. An enumeration is written by name, and a bool as "True" or "False".
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(std::int64_t(number)) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    FormatArgument(T member) : value(EnumName(member)) {}
    FormatArgument(bool flag) : value(flag ? "True" : "False") {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(text) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(DateTime date) : value(date) {}
    FormatArgument(TimeSpan span) : value(span) {}

    std::variant<std::int64_t, float, double, std::string, DateTime, TimeSpan> value;
};

/// Throws std::invalid_argument for a pattern that it does not know.
std::string FormatValue(const FormatArgument& argument, std::string_view pattern = {});

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills each "{index}" and "{index:pattern}"; "{{" and "}}" are braces. Throws std::invalid_argument for a malformed
/// text or a missing argument. Arguments that the text does not ask for are ignored.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArgument(args)...});
}
