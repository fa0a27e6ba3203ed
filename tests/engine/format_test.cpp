/*
 * Checks how single values are written by a pattern and how Format puts them into a text. The
 * first test walks through a table of values, patterns and results, the second fills placeholders
 * and expects an exception for malformed ones.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

TEST(FormatTest, WritesValuesByPattern) {
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. A float is rounded by its
    // decimal digits: 2.675f is stored slightly below 2.675 and still gives 2.68. A result that
    // rounds to zero loses its minus.
    const struct {
        FormatArgument value;
        const char *pattern, *text;
    } cases[] = {
        {1234567, "##,###", "1,234,567"},
        {-123456, "##,###", "-123,456"},
        {0, "##,###", ""},
        {INT64_MIN, "0", "-9223372036854775808"},
        {7, "00", "07"},
        {123, "00", "123"},
        {0.5f, "0", "1"},
        {2.5f, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.004f, "0.##", "0"},
        {0.005f, "0.##", "0.01"},
        {2.675f, "0.##", "2.68"},
        {99.999f, "0.##", "100"},
        {1.5f, "0.##", "1.5"},
        {2, "0.0#", "2.0"},
        {1e10f, "##,###", "10,000,000,000"},
        {0.1f + 0.6f, "", "0.7"},
        {true, "", "True"},
        {DayOfWeek::Friday, "", "Friday"},
        {DateTime(2005, 3, 9, 4, 5, 6), "yy-MM-dd", "05-03-09"},
        {DateTime(2005, 3, 9, 4, 5, 6), "yyyy年M月d日 HH:mm:ss", "2005年3月9日 04:05:06"},
        {TimeSpan::FromSeconds(3725), "hh:mm:ss", "01:02:05"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
}

TEST(FormatTest, FillsPlaceholders) {
    // Doubled braces stand for single ones, and an argument that no placeholder uses is no error.
    EXPECT_EQ(Format("{1:00}:{0:00} {{{2}}} 伤害{0}%", 3, 12, "x", "unused"), "12:03 {x} 伤害3%");
    for (const char* text : {"{1}", "{0", "0}", "{}", "{0x}", "{-1}", "{0:Q}"})
        EXPECT_THROW(Format(text, 1), std::invalid_argument) << text;
}
