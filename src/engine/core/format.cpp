/*
 * Fills placeholders such as "{0:#,##0.00}" in a text. `FormatList` finds them and hands each
 * argument with its pattern to `FormatValue`, where `Writer` picks the method for the type held.
 * Patterned numbers become a `Decimal`, which `Write` rounds and lays out, while dates and spans
 * go through `WriteParts`. A malformed placeholder or number pattern throws
 * `std::invalid_argument`.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

[[noreturn]] void Refuse(std::string_view format) {
    throw std::invalid_argument(fmt::format("Bad format text \"{}\"", format));
}

/// A number as decimal digits, so that rounding sees the 2.675 that was meant and not the 2.67499995 that is stored.
struct Decimal {
    bool negative = false;
    // Holds no sign or point: 2.675 may be "2675000" with a `whole` of 1.
    std::string digits;
    /// How many of the digits stand before the point.
    int whole = 0;

    static Decimal Of(std::int64_t number) {
        // The sign is cut from the text, since negating the lowest 64-bit number would overflow.
        std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
        const int whole = int(digits.size());
        return {number < 0, std::move(digits), whole};
    }

    // Scientific notation yields exactly `precision` significant digits and an exponent that
    // places the point. For 0.05 the exponent is -2, so one zero goes in front and `whole` is 0:
    // the digits "05..." all stand behind the point.
    static Decimal Of(double number, int precision) {
        const std::string text = fmt::format("{:.{}e}", std::abs(number), precision - 1);
        const int whole = std::stoi(text.substr(text.find('e') + 1)) + 1;
        const std::string zeros(std::max(0, -whole), '0');
        return {number < 0, zeros + text[0] + text.substr(2, precision - 1), std::max(0, whole)};
    }

    // Rounds halves away from zero and leaves exactly `decimals` digits after the point, padding
    // with zeros if there were fewer. 2.675 at two decimals keeps "267", sees the 5 and gives
    // "268".
    void Round(int decimals) {
        const std::size_t kept = whole + decimals;
        bool carry = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : char(*digit + 1);
        }
        // A carry out of the first digit makes the number longer: 9.99 at one decimal turns "99"
        // into "00", then "100" with two whole digits, which is 10.0.
        if (carry) {
            digits.insert(0, "1");
            ++whole;
        }
        // What rounds to zero loses its sign, so -0.001 at two decimals isn't shown as "-0.00".
        negative &= digits.find_first_not_of('0') != digits.npos;
    }
};

std::string Write(Decimal number, std::string_view pattern) {
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view before = pattern.substr(0, point);
    // Without a point this is empty. A second point would land in here and be refused below.
    const std::string_view after = pattern.substr(std::min(point + 1, pattern.size()));
    if (before.find_first_not_of("#0,") != before.npos || after.find_first_not_of("#0") != after.npos)
        Refuse(pattern);
    number.Round(int(after.size()));

    std::string whole = number.digits.substr(0, number.whole);
    // Zeros are stripped and then put back up to the number of '0' in the pattern, so 0 prints as
    // "0" under "0" and as nothing under "#".
    whole.erase(0, whole.find_first_not_of('0'));
    whole = fmt::format("{:0>{}}", whole, std::ranges::count(before, '0'));
    if (before.find(',') != before.npos)
        for (int place = int(whole.size()) - 3; place > 0; place -= 3)
            whole.insert(place, ",");

    std::string fraction = number.digits.substr(number.whole);
    // `Round` made the fraction as long as `after`, so the two line up. Under "0.0#", 1.50 becomes
    // "1.5", but 2.00 stops at "2.0" because that place demands a digit.
    while (fraction.ends_with('0') && after[fraction.size() - 1] == '#')
        fraction.pop_back();
    return (number.negative ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
}

std::string WriteReal(double number, int precision, std::string_view pattern) {
    // Infinity and NaN have no digits for a pattern to arrange. The test against 0 also turns a
    // negative zero into a plain one.
    if (pattern.empty() || !std::isfinite(number))
        return fmt::format("{:.{}G}", number == 0 ? 0 : number, precision);
    return Write(Decimal::Of(number, precision), pattern);
}

/// Replaces each run of one of `letters` by the part at the same place in `parts`.
std::string WriteParts(std::string_view pattern, std::string_view letters, std::initializer_list<int> parts) {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        pattern.remove_prefix(run.size());
        if (const std::size_t index = letters.find(run.front()); index != letters.npos) {
            const int part = std::abs(parts.begin()[index]);
            // The run's length is the least width: for March "M" gives "3" and "MM" gives "03".
            // "yy" alone also cuts the number, 2025 to 25.
            text += fmt::format("{:0{}}", run == "yy" ? part % 100 : part, run.size());
        } else {
            text += run;
        }
    }
    return text;
}

struct Writer {
    std::string_view pattern;

    std::string operator()(const std::string& text) const { return text; }
    // Seven significant digits for a float and fifteen for a double hide the error of binary
    // storage, so the float 2.675 is rounded as 2.675.
    std::string operator()(float number) const { return WriteReal(number, 7, pattern); }
    std::string operator()(double number) const { return WriteReal(number, 15, pattern); }
    std::string operator()(std::int64_t number) const {
        return pattern.empty() ? std::to_string(number) : Write(Decimal::Of(number), pattern);
    }
    std::string operator()(DateTime date) const {
        if (pattern.empty())
            return date.ToString();
        return WriteParts(pattern, "yMdHms",
                          {date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()});
    }
    std::string operator()(TimeSpan span) const {
        if (pattern.empty())
            return span.ToString();
        return WriteParts(pattern, "dhms", {span.Days(), span.Hours(), span.Minutes(), span.Seconds()});
    }
};

} // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view pattern) {
    return std::visit(Writer{pattern}, argument.value);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
            rest.remove_prefix(1);
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else {
            const std::size_t close = rest.find('}');
            // A `close` of 0 means a lone '}' that opens nothing.
            if (close == 0 || close == rest.npos)
                Refuse(format);
            const char* const end = rest.data() + close;
            std::size_t index = 0;
            const auto [next, error] = std::from_chars(rest.data() + 1, end, index);
            if (error != std::errc() || index >= arguments.size() || (next != end && *next != ':'))
                Refuse(format);
            // For "{0}" the index ends at the brace, and `min` keeps the pattern empty instead of
            // starting it past the end. "{1:00}" passes on "00", so a 7 there prints "07".
            text += FormatValue(arguments.begin()[index], {std::min(next + 1, end), end});
            rest.remove_prefix(close + 1);
        }
    }
    return text;
}
