// The plot's tick rules: wavelength ticks by the width of the range, value ticks by the top of the scale.
#include "model/plot_ticks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> labels(const std::vector<PlotTick>& ticks)
{
    std::vector<std::string> out;
    for (const PlotTick& t : ticks)
        out.push_back(t.label);
    return out;
}

// The measurement screen's plot area inside its frame: 613 x 375 pixels.
constexpr int PlotWidth = 613;
constexpr int PlotHeight = 375;

struct RangeCase {
    int startNm, endNm;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const RangeCase& c) { return out << c.startNm << " to " << c.endNm << " nm"; }

class WavelengthTicksTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WavelengthTicksTest, SpacingFollowsTheRangeAndTicksKeepOffTheEdges)
{
    const RangeCase& c = GetParam();
    const SpectrumXScale scale(c.startNm, c.endNm, PlotWidth);
    const std::vector<PlotTick> ticks = WavelengthTicks(c.startNm, c.endNm, scale);
    EXPECT_EQ(labels(ticks), c.expected);
    for (const PlotTick& t : ticks) {
        EXPECT_EQ(t.px, scale.x((std::stoi(t.label) - 200) * 2)) << t.label;
        EXPECT_GT(t.px, 20) << t.label;
        EXPECT_LT(t.px, PlotWidth - 20) << t.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, WavelengthTicksTest,
    ::testing::Values(
        // The whole range: every 50 nm, 200 and 800 on the edges themselves.
        RangeCase{200, 800, {"250", "300", "350", "400", "450", "500", "550", "600", "650", "700", "750"}},
        // 250 nm would be 10 pixels in from the left edge.
        RangeCase{240, 800, {"300", "350", "400", "450", "500", "550", "600", "650", "700", "750"}},
        RangeCase{300, 500, {"350", "400", "450"}},                                             // 200 nm: every 50
        // Ticks exactly 20 pixels from an edge are left out: 205 nm at x = 20, 230 nm at x = 593.
        RangeCase{204, 234, {"210", "215", "220", "225", "230"}},
        RangeCase{200, 231, {"205", "210", "215", "220", "225"}},
        RangeCase{200, 399, {"220", "240", "260", "280", "300", "320", "340", "360", "380"}},  // 199 nm: every 20
        RangeCase{300, 400, {"320", "340", "360", "380"}},                                      // 100 nm: every 20
        RangeCase{400, 499, {"410", "420", "430", "440", "450", "460", "470", "480", "490"}},  // 99 nm: every 10
        RangeCase{400, 450, {"410", "420", "430", "440"}},                                      // 50 nm: every 10
        RangeCase{400, 449, {"405", "410", "415", "420", "425", "430", "435", "440", "445"}},   // 49 nm: every 5
        RangeCase{400, 421, {"405", "410", "415", "420"}},                                      // 21 nm: every 5
        RangeCase{400, 420, {"402", "404", "406", "408", "410", "412", "414", "416", "418"}},  // 20 nm: every 2
        RangeCase{400, 411, {"402", "404", "406", "408", "410"}},                               // 11 nm: every 2
        RangeCase{400, 410, {"401", "402", "403", "404", "405", "406", "407", "408", "409"}},  // 10 nm: every 1
        RangeCase{401, 410, {"402", "403", "404", "405", "406", "407", "408", "409"}},         // counted from 200
        RangeCase{500, 400, {}}));                                                              // a reversed range

TEST(SpectrumXScale, HoldsTheRangeInsideTheSpectrumAndTruncatesX)
{
    const SpectrumXScale whole(200, 800, PlotWidth);
    EXPECT_EQ(whole.first, 0);
    EXPECT_EQ(whole.last, 1200);
    EXPECT_EQ(whole.x(100), 51);  // 100 × 613/1200 = 51.08
    EXPECT_EQ(whole.x(1200), PlotWidth);
    const SpectrumXScale damaged(900, 100, PlotWidth);
    EXPECT_EQ(damaged.first, 1199);
    EXPECT_EQ(damaged.last, 1200);
    const SpectrumXScale point(400, 400, PlotWidth);
    EXPECT_EQ(point.last, point.first + 1);
}

struct TopCase {
    float top;
    std::vector<std::string> expected;
};

std::ostream& operator<<(std::ostream& out, const TopCase& c) { return out << "top " << c.top; }

class ValueTicksTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(ValueTicksTest, StepAndLabelFollowTheTopOfTheScale)
{
    const TopCase& c = GetParam();
    const std::vector<PlotTick> ticks = ValueTicks(c.top, PlotHeight);
    EXPECT_EQ(labels(ticks), c.expected);
    for (const PlotTick& t : ticks) {
        EXPECT_GT(t.px, 10) << t.label;
        EXPECT_LT(t.px, PlotHeight - 10) << t.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tops, ValueTicksTest,
    ::testing::Values(
        // Absorbance at its limit: 2.0 × 1.05.
        TopCase{2.1f, {"0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8", "2.0"}},
        TopCase{1.11f, {"0.2", "0.4", "0.6", "0.8", "1.0"}},
        TopCase{1.1f, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}},
        TopCase{0.56f, {"0.1", "0.2", "0.3", "0.4", "0.5"}},
        TopCase{0.55f, {"0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.45", "0.50"}},
        TopCase{0.23f, {"0.05", "0.10", "0.15", "0.20"}},
        TopCase{0.22f, {"0.02", "0.04", "0.06", "0.08", "0.10", "0.12", "0.14", "0.16", "0.18", "0.20"}},
        TopCase{0.12f, {"0.02", "0.04", "0.06", "0.08", "0.10"}},
        TopCase{0.11f, {"0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.10"}},
        // 0.04 would be 10 pixels below the top edge: left out.
        TopCase{0.041f, {"0.01", "0.02", "0.03"}},
        // An all-zero spectrum: the smallest top, 0.02 × 1.05.
        TopCase{0.021f, {"0.01", "0.02"}}));

TEST(ValueTicks, YIsTruncatedFromTheTop)
{
    const std::vector<PlotTick> ticks = ValueTicks(0.021f, PlotHeight);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].px, 375 - 178);  // 375 × 0.01 / 0.021 = 178.6
    EXPECT_EQ(ticks[1].px, 375 - 357);  // 375 × 0.02 / 0.021 = 357.1
}

} // namespace
