// Colour is never the only cue on the Analysis screen: seen with each kind of colour vision (Machado 2009 at
// full severity), every two compounds, and each compound and the Unknown, are told apart at every pair of
// their shades by colour, or else by their line style (dash pattern and point marker).
#include "model/spectra_comparison.h"
#include "tests/support/colour_vision.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Colours this far apart (CIE76) are told apart at a glance; closer ones need another cue.
constexpr double ApartDeltaE = 10.0;
constexpr double ShadePositions[] = {-1.0, -0.5, 0.0, 0.5, 1.0};

Rgb8 rgb(PlotColour c) { return {c.red, c.green, c.blue}; }

// The smallest difference, seen with `vision`, between any shade of `a` and any shade of `b`.
double closestShades(ColourVision vision, int a, int b)
{
    const auto shades = [](int material) {
        std::vector<PlotColour> out;
        if (material == Unknown)
            out.push_back(UnknownColour);
        else
            for (double p : ShadePositions)
                out.push_back(CompoundShade(material, p));
        return out;
    };
    double closest = 1e9;
    for (PlotColour x : shades(a))
        for (PlotColour y : shades(b))
            closest = std::min(closest, DeltaE76(Simulate(vision, rgb(x)), Simulate(vision, rgb(y))));
    return closest;
}

struct VisionCase {
    const char* name;
    ColourVision vision;
};

class ColourCue : public ::testing::TestWithParam<VisionCase> {};

TEST_P(ColourCue, EveryPairStaysApartByColourOrByLine)
{
    const ColourVision vision = GetParam().vision;
    for (int a = Acenaphthene; a <= Unknown; ++a)
        for (int b = a + 1; b <= Unknown; ++b) {
            const LineStyle sa = CompoundLineStyle(a), sb = CompoundLineStyle(b);
            const bool byLine = sa.dash != sb.dash && sa.marker != sb.marker;
            const double byColour = closestShades(vision, a, b);
            EXPECT_TRUE(byLine || byColour >= ApartDeltaE)
                << MaterialName(a) << " and " << MaterialName(b) << " look alike (ΔE " << byColour
                << ") and are drawn alike";
        }
}

INSTANTIATE_TEST_SUITE_P(Vision, ColourCue,
                         ::testing::Values(VisionCase{"normal", ColourVision::Normal}, VisionCase{"protan", ColourVision::Protan},
                                           VisionCase{"deutan", ColourVision::Deutan}, VisionCase{"tritan", ColourVision::Tritan}),
                         [](const auto& info) { return std::string(info.param.name); });

// The simulation shows what a student saw: with tritanopia light Acenaphthene and light Anthracene are
// close by colour alone, so their lines must differ.
TEST(ColourCue, TritanopiaBringsLightAcenaphtheneAndAnthraceneTogether)
{
    const double tritan = closestShades(ColourVision::Tritan, Acenaphthene, Anthracene);
    EXPECT_LT(tritan, ApartDeltaE);
    EXPECT_LT(tritan, closestShades(ColourVision::Normal, Acenaphthene, Anthracene));
    EXPECT_NE(CompoundLineStyle(Acenaphthene), CompoundLineStyle(Anthracene));
}

// Every compound and the Unknown have a dash pattern and a marker of their own.
TEST(ColourCue, EachHasItsOwnLineStyle)
{
    for (int a = Acenaphthene; a <= Unknown; ++a)
        for (int b = a + 1; b <= Unknown; ++b) {
            EXPECT_NE(CompoundLineStyle(a).dash, CompoundLineStyle(b).dash) << a << " " << b;
            EXPECT_NE(CompoundLineStyle(a).marker, CompoundLineStyle(b).marker) << a << " " << b;
        }
}

} // namespace
