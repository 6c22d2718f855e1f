// Text to number: the measurement screen's whole-number and real-number edits, and the admin tool's.
#include "model/number_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// Blanks around the number and one leading sign are accepted, but the digits must then run to the
// end of the text, so "4 2" and "4.0" give no value. 2147483647 is the last value accepted; one
// more gives nothing instead of wrapping round.
TEST(NumberParse, WholeNumbers)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } rows[] = {
        {"42", 42},   {"  42 ", 42}, {"+7", 7},          {"-3", -3},          {"007", 7},
        {"2147483647", std::numeric_limits<std::int32_t>::max()}, {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt}, {"99999999999999999999999", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"-", std::nullopt}, {"4 2", std::nullopt}, {"4.0", std::nullopt},
        {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"abc", std::nullopt}, {"+-1", std::nullopt},
    };
    // The optionals are compared as a whole, so a refused text must come back empty; a 0 in its
    // place would fail.
    for (const auto& row : rows)
        EXPECT_EQ(ParseWholeNumber(row.text), row.value) << '"' << row.text << '"';
}

// Plain decimals only, with digits needed on at least one side of the point: ".5" and "5." pass,
// "." does not. This form also has a size limit: 2147483647 is accepted and 3000000000 is refused.
TEST(NumberParse, RealNumbers)
{
    const std::string huge(400, '9');
    const struct {
        std::string text;
        std::optional<double> value;
    } rows[] = {
        {"450.3", 450.3},  {" 450.25 ", 450.25}, {"-1.5", -1.5}, {"+2", 2.0}, {".5", 0.5}, {"5.", 5.0},
        {"2147483647", 2147483647.0},
        {"", std::nullopt}, {".", std::nullopt}, {"1.2.3", std::nullopt}, {"1,5", std::nullopt},
        {"1e3", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"3000000000", std::nullopt},
        {huge, std::nullopt}, {"45 0", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ParseRealNumber(row.text), row.value) << '"' << row.text << '"';
}

// The same syntax without the size limit. The word "inf" is still refused, although a long enough
// row of digits yields infinity.
TEST(NumberParse, RealNumbersOfAnySize)
{
    const std::string huge(400, '9');
    // This is 1e-401, far below the smallest double (about 4.9e-324), so it must read as 0.0 and
    // not as a refusal.
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        std::optional<double> value;
    } rows[] = {
        {"450.3", 450.3}, {" -1.5 ", -1.5}, {"3000000000", 3000000000.0}, {"-3000000000", -3000000000.0},
        {huge, inf}, {"-" + huge, -inf}, {huge + ".5", inf}, {tiny, 0.0}, {"000." + std::string(400, '0'), 0.0},
        {"", std::nullopt}, {".", std::nullopt}, {"1e3", std::nullopt}, {"inf", std::nullopt}, {"3e9", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ParseRealNumberAnySize(row.text), row.value) << '"' << row.text << '"';
}
