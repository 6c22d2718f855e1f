// Random Unknowns: what makes a composition fair, the draw itself, and a class of careful students
// recovering every drawn composition from their own data.
#include "model/random_unknowns.h"
#include "model/unknown_analysis.h"
#include "tools/careful_student/careful_student.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

namespace {

// Concentrations are in µmol/l, in the order Acenaphthene, Anthracene, Perylene, and 0 means the
// compound is left out. The sentence in what gives the reason for the verdict and doubles as the
// case's printed name.
struct FairnessCase {
    const char* what;
    std::array<double, MaterialCount> umol;
    bool fair;
};

// GoogleTest finds this operator through the argument's namespace and prints the case's sentence
// on failure, instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FairnessCase& c) { return out << c.what; }

class UnknownFairnessTest : public ::testing::TestWithParam<FairnessCase> {};

TEST_P(UnknownFairnessTest, JudgedByTheSpectralModel)
{
    const FairnessCase& c = GetParam();
    const UnknownFairness f = JudgeUnknown(c.umol);
    // The text after the check appears only on failure. Spectrum index 0 is 200 nm and each step
    // is half a nanometre, so index 478 prints as 439 nm.
    EXPECT_EQ(f.fair(), c.fair) << "present " << f.present << ", main bands " << f.mainBand[0] << " "
                                << f.mainBand[1] << " " << f.mainBand[2] << ", highest " << f.highestMixture
                                << " at " << 200 + f.highestMixtureIndex / 2.0 << " nm";
}

// Main bands: Acenaphthene 293 nm (6633 l/mol/cm), Anthracene 359 nm (9470), Perylene 439 nm (31723).
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownFairnessTest,
    ::testing::Values(FairnessCase{"three compounds, each clear", {10, 20, 5}, true},
                      FairnessCase{"two compounds", {10, 0, 5}, true},
                      FairnessCase{"one compound is no mixture", {10, 0, 0}, false},
                      FairnessCase{"nothing at all", {0, 0, 0}, false},
                      FairnessCase{"Acenaphthene 7.00 reads 0.046 at 293 nm: lost in the noise", {7.0, 20, 0}, false},
                      FairnessCase{"Acenaphthene 7.60 reads 0.050", {7.6, 20, 0}, true},
                      FairnessCase{"Perylene 1.50 reads 0.048 at 439 nm", {0, 20, 1.5}, false},
                      FairnessCase{"Perylene 48 reads 1.52 at 439 nm", {0, 10, 48}, false},
                      FairnessCase{"Perylene 47 reads 1.49 at 439 nm", {0, 10, 47}, true},
                      FairnessCase{"the Supervisor screen's highest Acenaphthene and Anthracene", {100, 100, 0}, true}));

TEST(DrawUnknownTest, EveryDrawIsFairTypedWithTwoDecimalsAndRepeatable)
{
    // Filled over all 120 draws (4 seeds by 30 references) and checked after the loops: a draw
    // that gave three compounds every time could pass each fairness check and still fail there.
    std::set<int> presentCounts;
    std::array<int, MaterialCount> absent{};
    // The last seed is the largest 64-bit value, so the top of the type's range is covered too.
    for (std::uint64_t seed : {1ull, 2ull, 977ull, 18446744073709551615ull}) {
        for (int s = 1; s <= 30; ++s) {
            const std::string reference = "S" + std::to_string(s);
            // The doubles drawn have to hold single-precision numbers: 12.34 must come back as
            // about 12.34000015, the float's value, or the exact comparison with a rounded float
            // below fails.
            const auto umol = DrawUnknown(seed, reference);
            const UnknownFairness f = JudgeUnknown(umol);
            EXPECT_TRUE(f.fair()) << reference << " seed " << seed << ": " << umol[0] << " " << umol[1] << " "
                                  << umol[2];
            presentCounts.insert(f.present);
            for (int m = 0; m < MaterialCount; ++m) {
                absent[m] += umol[m] == 0 ? 1 : 0;
                // What the Supervisor screen takes: two decimals, 0 to 100, as the file's single precision.
                EXPECT_EQ(umol[m], static_cast<float>(std::round(umol[m] * 100) / 100)) << umol[m];
                EXPECT_GE(umol[m], 0);
                EXPECT_LE(umol[m], HighestCompositionUmol);
            }
            EXPECT_EQ(DrawUnknown(seed, reference), umol) << "the same seed and reference draw the same";
        }
    }
    EXPECT_EQ(presentCounts, (std::set<int>{2, 3}));
    for (int m = 0; m < MaterialCount; ++m)
        EXPECT_GT(absent[m], 0) << "compound " << m + 1 << " is left out of some Unknowns";
}

TEST(DrawUnknownTest, OtherSeedOrOtherReferenceDrawsAnother)
{
    int same = 0;
    for (int s = 1; s <= 30; ++s) {
        const std::string reference = "S" + std::to_string(s);
        same += DrawUnknown(7, reference) == DrawUnknown(8, reference) ? 1 : 0;
        // S1 and S1X share their beginning, so a draw that used only the first two characters of
        // the reference would be caught here.
        same += DrawUnknown(7, reference) == DrawUnknown(7, reference + "X") ? 1 : 0;
    }
    EXPECT_EQ(same, 0);
}

// Thirty students, each with their own drawn Unknown, played carefully (Slow scans against a fresh
// reference): every present compound comes back from the student's own data within 1 %, an absent one
// within 0.05 µmol/l, and no main band saturates.
TEST(DrawUnknownTest, ThirtyCarefulStudentsRecoverTheirUnknownsWithinOnePercent)
{
    ResetProgramState();
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    double worstPercent = 0;
    for (int s = 1; s <= 30; ++s) {
        CarefulStudentPlan plan;
        plan.reference = "S" + std::to_string(s);
        const auto umol = DrawUnknown(20270103, plan.reference);
        for (int m = 0; m < MaterialCount; ++m)
            plan.unknownUmol[m] = static_cast<float>(umol[m]);
        plan.seed = static_cast<std::uint64_t>(s);
        PlayCarefulStudent(plan);
        // The analysis reads the global Record, so it has to run after this student is played and
        // before the next one is.
        const UnknownAnalysis a = AnalyseUnknown(Record);
        for (const AnalysisNote& n : a.notes)
            EXPECT_NE(n.kind, AnalysisNoteKind::SaturatedMainBand) << plan.reference;
        for (int m = 0; m < MaterialCount; ++m) {
            // The next line dereferences the optional, so a missing value must end the test here;
            // an EXPECT would carry on into undefined behaviour.
            ASSERT_TRUE(a.fromOwnData[m].has_value()) << plan.reference << " compound " << m + 1;
            const double got = *a.fromOwnData[m];
            // A relative error would divide by zero for an absent compound, so it gets an absolute
            // limit and stays out of the worst-case figure.
            if (umol[m] == 0) {
                EXPECT_NEAR(got, 0.0, 0.05) << plan.reference << " compound " << m + 1;
                continue;
            }
            // With 20 true and 20.1 recovered this gives 0.1 / 20 × 100 = 0.5 %, inside the limit.
            const double percent = std::fabs(got - umol[m]) / umol[m] * 100;
            worstPercent = std::max(worstPercent, percent);
            EXPECT_LE(percent, 1.0) << plan.reference << " compound " << m + 1 << ": " << umol[m] << " true, "
                                    << got << " from own data";
        }
    }
    std::printf("worst error of a present compound: %.3f %%\n", worstPercent);
}

} // namespace
