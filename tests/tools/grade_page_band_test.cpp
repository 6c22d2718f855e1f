// The class page's chart of answer errors: every passing answer's mark lies inside the green band and
// every failing one outside it, at its edge included, whatever the tolerance.
#include "tools/admin/grade_report.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// Builds a class page for one session with one answer, then reads the chart back out of the page's
// SVG. The band's rectangle and the answer's circle are found by regular expressions that spell
// out their attributes, so a change of colour, radius or attribute order in the page has to be
// made here too. Colour and position are checked separately against the same expected outcome.
struct BandCase {
    const char* name;
    double tolerancePercent;
    double trueUmol;
    double answerUmol;
    bool passes;
};

struct Mark {
    double y;
    bool green;
};

// Gives the text from the chart's opening tag up to its closing tag, which is left out, or an
// empty string when the page has no chart.
std::string chartOf(const std::string& page)
{
    const std::size_t from = page.find("<svg class=\"chart\"");
    return from == std::string::npos ? std::string() : page.substr(from, page.find("</svg>", from) - from);
}

class GradePageBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(GradePageBandTest, APassingMarkLiesInsideTheBandAndAFailingOneOutside)
{
    const BandCase& c = GetParam();
    GradedSession s;
    s.reference = "ANN";
    s.answered = true;
    s.analysis.trueUmol = {c.trueUmol, c.trueUmol, c.trueUmol};
    // Only the first of three answers is filled in, so exactly one mark may be drawn.
    s.answerUmol = {c.answerUmol, std::nullopt, std::nullopt};
    const std::string chart = chartOf(ClassPage({s}, c.tolerancePercent));
    ASSERT_FALSE(chart.empty());

    std::smatch band;
    ASSERT_TRUE(std::regex_search(chart, band,
                                  std::regex("<rect x=\"[0-9.]+\" y=\"([0-9.]+)\" width=\"[0-9.]+\" height=\"([0-9.]+)\" "
                                             "fill=\"#dff0d8\"/>")));
    // SVG's y grows downwards, so the lower edge is the top plus the height.
    const double top = std::stod(band[1]), bottom = top + std::stod(band[2]);
    std::vector<Mark> marks;
    // A named object, because the iterator keeps a pointer to the regex for the whole loop.
    const std::regex circle("<circle cx=\"[0-9.]+\" cy=\"([0-9.]+)\" r=\"4\" fill=\"(#[0-9a-f]+)\"");
    for (auto it = std::sregex_iterator(chart.begin(), chart.end(), circle); it != std::sregex_iterator(); ++it)
        marks.push_back({std::stod((*it)[1]), (*it)[2] == "#176b23"});
    ASSERT_EQ(marks.size(), 1u) << chart;
    EXPECT_EQ(marks[0].green, c.passes);
    const bool inside = marks[0].y >= top - 0.05 && marks[0].y <= bottom + 0.05;  // coordinates to 0.1
    EXPECT_EQ(inside, c.passes) << "mark at " << marks[0].y << ", band " << top << " to " << bottom;
}

// At 5 percent of 20 the band runs from 19 to 21, and at 20 percent from 16 to 24. For a truth of
// 1, 5 percent is only 0.05, yet 1.09 passes and 1.12 fails: a least tolerance takes over for
// small values.
INSTANTIATE_TEST_SUITE_P(
    Answers, GradePageBandTest,
    ::testing::Values(BandCase{"exact", 5, 20, 20, true}, BandCase{"a_little_high", 5, 20, 20.6, true},
                      BandCase{"at_the_upper_edge", 5, 20, 21, true}, BandCase{"at_the_lower_edge", 5, 20, 19, true},
                      BandCase{"just_above", 5, 20, 21.2, false}, BandCase{"just_below", 5, 20, 18.8, false},
                      BandCase{"far_off_but_on_the_chart", 5, 20, 17.5, false},
                      BandCase{"wide_tolerance_inside", 20, 20, 23.5, true},
                      BandCase{"wide_tolerance_outside", 20, 20, 24.5, false},
                      BandCase{"small_truth_within_the_floor", 5, 1, 1.09, true},
                      BandCase{"small_truth_beyond_the_floor", 5, 1, 1.12, false}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

} // namespace
