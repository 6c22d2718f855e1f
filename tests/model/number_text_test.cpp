// Numbers as text: the fixed-point form with its decimals, its minimum width and "." whatever the locale.
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

struct FixedCase {
    double value;
    int width, decimals;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c)
{
    return out << c.value << " in " << c.width << " with " << c.decimals << " decimals";
}

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, DecimalsWidthAndSpecialValues)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text);
}

constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, FixedTextTest,
    ::testing::Values(
        // Right-aligned in the minimum width.
        FixedCase{1, 6, 2, "  1.00"}, FixedCase{12.5, 6, 2, " 12.50"}, FixedCase{100, 6, 2, "100.00"},
        FixedCase{450.5, 5, 1, "450.5"}, FixedCase{0.5, 6, 4, "0.5000"}, FixedCase{2.5, 0, 2, "2.50"},
        // Wider than the field: the number takes the room it needs, never cut.
        FixedCase{12345.678, 3, 1, "12345.7"}, FixedCase{-123.456, 2, 2, "-123.46"},
        FixedCase{1e20, 4, 2, "100000000000000000000.00"},
        // No minus sign on a zero, also one that a negative value rounds to.
        FixedCase{-0.0, 6, 2, "  0.00"}, FixedCase{-0.004, 5, 2, " 0.00"}, FixedCase{-0.4, 3, 0, "  0"},
        FixedCase{-0.006, 5, 2, "-0.01"},
        // Rounding goes by the exact binary value: true halves to even, near-halves by which side they lie.
        FixedCase{0.125, 4, 2, "0.12"}, FixedCase{0.375, 4, 2, "0.38"}, FixedCase{2.5, 1, 0, "2"},
        FixedCase{3.5, 1, 0, "4"}, FixedCase{-2.5, 2, 0, "-2"}, FixedCase{1.005, 4, 2, "1.00"},
        FixedCase{double{0.15f}, 3, 1, "0.2"}, FixedCase{0.15, 3, 1, "0.1"},
        // Not a number and the infinities, in the same field.
        FixedCase{std::nan(""), 6, 2, "   Nan"}, FixedCase{Inf, 6, 2, "   Inf"}, FixedCase{-Inf, 6, 2, "  -Inf"},
        FixedCase{-Inf, 0, 2, "-Inf"}));

} // namespace
