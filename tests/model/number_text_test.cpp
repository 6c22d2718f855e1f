// Numbers as text: the fixed-point form with its decimals, its minimum width and "." whatever the locale;
// the 16-character scientific form of a single and the wavelength text of the reports.
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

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

struct ScientificCase {
    const char* name;
    float value;
    std::string text;
};

class ScientificTextTest : public ::testing::TestWithParam<ScientificCase> {};

// The form holds the first ten digits of the stored single, rounded half up, in 16 characters however
// it is asked for: as a text, appended, or written into place.
TEST_P(ScientificTextTest, FirstTenDigitsOfTheStoredSingle)
{
    const ScientificCase& c = GetParam();
    EXPECT_EQ(ScientificText(c.value), c.text);
    std::string appended = "x";
    AppendScientificText(appended, c.value);
    EXPECT_EQ(appended, "x" + c.text);
    char field[ScientificWidth + 1] = {};
    field[ScientificWidth] = '#';
    ScientificField(c.value, field);
    EXPECT_EQ(std::string(field, ScientificWidth), c.text);
    EXPECT_EQ(field[ScientificWidth], '#');  // nothing written past the field
}

INSTANTIATE_TEST_SUITE_P(
    Values, ScientificTextTest,
    ::testing::Values(ScientificCase{"half", 0.5f, " 5.000000000E-01"}, ScientificCase{"one", 1.0f, " 1.000000000E+00"},
                      ScientificCase{"tenth_as_stored", 0.1f, " 1.000000015E-01"},  // 0.100000001490116...
                      ScientificCase{"zero", 0.0f, " 0.000000000E+00"},
                      ScientificCase{"negative_zero", -0.0f, " 0.000000000E+00"},
                      ScientificCase{"negative", -2.5f, "-2.500000000E+00"},
                      ScientificCase{"halfway_rounds_up", 1.0009765625f, " 1.000976563E+00"},
                      ScientificCase{"just_below_one", 0.99999994f, " 9.999999404E-01"},  // 0.99999994039535522...
                      ScientificCase{"ten_to_the_ten", 1e10f, " 1.000000000E+10"},
                      ScientificCase{"largest", std::numeric_limits<float>::max(), " 3.402823466E+38"},
                      ScientificCase{"smallest", std::numeric_limits<float>::denorm_min(), " 1.401298464E-45"},
                      ScientificCase{"plus_infinity", std::numeric_limits<float>::infinity(), "            +Inf"},
                      ScientificCase{"minus_infinity", -std::numeric_limits<float>::infinity(), "            -Inf"},
                      ScientificCase{"not_a_number", std::numeric_limits<float>::quiet_NaN(), "             Nan"}),
    [](const ::testing::TestParamInfo<ScientificCase>& info) { return std::string(info.param.name); });

// The ten digits come from the stored value's exact decimal expansion, rounded half up on the
// eleventh; checked against that expansion written out in full for many singles, including the
// neighbours of ten-digit boundaries where a shortcut through fewer digits would round twice.
TEST(ScientificText, ScientificFormAgreesWithTheExactExpansion)
{
    auto exactForm = [](float value) {
        char exact[200];
        const auto end = std::to_chars(exact, exact + sizeof exact, std::fabs(static_cast<double>(value)),
                                       std::chars_format::scientific, 150).ptr;
        std::string digits(1, exact[0]);
        digits.append(exact + 2, exact + 11);
        int exponent = std::atoi(std::find(exact, end, 'e') + 1);
        if (exact[11] >= '5') {
            int i = 9;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0)
                ++digits[i];
            else {
                digits[0] = '1';
                ++exponent;
            }
        }
        char out[32];
        std::snprintf(out, sizeof out, "%c%c.%sE%c%02d", value < 0 ? '-' : ' ', digits[0], digits.c_str() + 1,
                      exponent < 0 ? '-' : '+', std::abs(exponent));
        return std::string(out);
    };
    std::vector<float> values;
    std::mt19937 rng(42);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t bits = rng();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    // Evenly over the bit patterns of 1e-8 .. 1e10, where every absorbance and transmittance lies.
    std::uint32_t from, to;
    const float low = 1e-8f, high = 1e10f;
    std::memcpy(&from, &low, sizeof from);
    std::memcpy(&to, &high, sizeof to);
    for (std::uint32_t bits = from; bits < to; bits += 7919) {
        float v;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
        values.push_back(-v);
    }
    for (double boundary : {1.0, 0.1, 0.01, 1e-5, 2.0, 0.5, 1.0000000005, 9.9999999995, 0.12345678905, 1e20}) {
        float v = static_cast<float>(boundary);
        for (int i = 0; i < 50; ++i)
            v = std::nextafter(v, 0.0f);
        for (int i = 0; i < 100; ++i, v = std::nextafter(v, 1e30f))
            values.push_back(v);
    }
    for (float v : values)
        ASSERT_EQ(ScientificText(v), exactForm(v)) << "bits of " << v;
}

TEST(WavelengthText, HalfNanometreSteps)
{
    EXPECT_EQ(WavelengthText(0), "200.0");
    EXPECT_EQ(WavelengthText(1), "200.5");
    EXPECT_EQ(WavelengthText(1200), "800.0");
}

} // namespace
