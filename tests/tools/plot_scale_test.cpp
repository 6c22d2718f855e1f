// The class page's absorbance axis is scaled to the data it shows: round steps, a little room above,
// at most six steps, zero at the foot unless the data dip below it.
#include "tools/admin/plot_scale.h"

#include <gtest/gtest.h>

TEST(PlotScaleFor, RoundStepsThatHoldTheData)
{
    const struct {
        double low, high;
        double bottom, top, step;
    } cases[] = {
        {0, 0.95, 0, 1.0, 0.2},       // a careful student's Unknown
        {0, 1.0, 0, 1.2, 0.2},        // the top itself leaves room above
        {0, 0.08, 0, 0.10, 0.02},     // a dilute Unknown is no flat line
        {0, 0.004, 0, 0.005, 0.005},  // almost nothing: the smallest step
        {0, 0, 0, 0.005, 0.005},
        {0, 2.0, 0, 2.5, 0.5},        // the clip: 2.0 inside the frame
        {0, 2.9, 0, 3.0, 0.5},
        {-0.004, 0.5, 0, 0.6, 0.1},   // noise just below zero: the axis still starts at 0
        {-0.03, 0.5, -0.1, 0.6, 0.1}, // a real dip: one step below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        const PlotScale s = PlotScaleFor(c.low, c.high);
        EXPECT_DOUBLE_EQ(s.step, c.step);
        EXPECT_NEAR(s.top, c.top, 1e-12);
        EXPECT_NEAR(s.bottom, c.bottom, 1e-12);
        EXPECT_LE((s.top - s.bottom) / s.step, 7.0 + 1e-9);
        EXPECT_GT(s.top, c.high);
    }
}
