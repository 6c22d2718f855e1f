// The Unknown worked out from a simulated careful student's own data, across the allowed range.
#include "model/unknown_analysis.h"
#include "model/spectrometer.h"
#include "tests/support/careful_student.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

bool hasNote(const UnknownAnalysis& a, AnalysisNoteKind kind, int material = -1)
{
    return std::any_of(a.notes.begin(), a.notes.end(), [&](const AnalysisNote& n) {
        return n.kind == kind && (material < 0 || n.material == material);
    });
}

struct Mixture {
    float acenaphthene, anthracene, perylene;
    std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const Mixture& m)
{
    return out << m.acenaphthene << "/" << m.anthracene << "/" << m.perylene << " seed " << m.seed;
}

class CarefulStudentTest : public ::testing::TestWithParam<Mixture> {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

// Within 2 % of the truth, or 0.2 µmol/l for small amounts.
TEST_P(CarefulStudentTest, OwnDataGiveTheUnknownWithinTwoPercent)
{
    const Mixture mix = GetParam();
    CarefulStudentPlan plan;
    plan.unknownUmol = {mix.acenaphthene, mix.anthracene, mix.perylene};
    plan.seed = mix.seed;
    PlayCarefulStudent(plan);
    EXPECT_TRUE(dialogs.notices.empty()) << dialogs.notices.front();

    const UnknownAnalysis a = AnalyseUnknown(Record);
    ASSERT_TRUE(a.unknownMeasured);
    EXPECT_EQ(a.standards.size(), 12u);
    EXPECT_FALSE(hasNote(a, AnalysisNoteKind::FastScan));
    EXPECT_FALSE(hasNote(a, AnalysisNoteKind::LargeResidual)) << a.rmsResidual;
    EXPECT_FALSE(hasNote(a, AnalysisNoteKind::NotSeparable));
    for (int m = 0; m < 3; ++m) {
        EXPECT_FLOAT_EQ(a.trueUmol[m], plan.unknownUmol[m]);
        ASSERT_TRUE(a.fromOwnData[m].has_value()) << "compound " << m + 1;
        const double tolerance = std::max(0.02 * plan.unknownUmol[m], 0.2);
        EXPECT_NEAR(*a.fromOwnData[m], plan.unknownUmol[m], tolerance) << "compound " << m + 1;
    }
    // The fitted sum follows the measured spectrum where it was fitted.
    EXPECT_GT(a.fittedPoints, 300);
    EXPECT_LT(a.rmsResidual, LargeResidualLimit);
    // Perylene above about 60 µmol/l saturates its main band: the teacher is told.
    EXPECT_EQ(hasNote(a, AnalysisNoteKind::SaturatedMainBand, Perylene), mix.perylene > 63.0f);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheAllowedRange, CarefulStudentTest,
                         ::testing::Values(Mixture{0, 0, 0, 11}, Mixture{100, 100, 100, 12}, Mixture{1, 1, 1, 13},
                                           Mixture{10, 20, 30, 14}, Mixture{0, 0, 100, 15}, Mixture{55, 5, 64, 16},
                                           Mixture{100, 0, 85, 17}, Mixture{3.5f, 72.25f, 0, 18},
                                           Mixture{0, 100, 0, 19}, Mixture{100, 0, 0, 20}));

class MissingWorkTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

TEST_F(MissingWorkTest, ACompoundWithoutDilutionsIsLeftEmptyWithANote)
{
    CarefulStudentPlan plan;
    plan.unknownUmol = {20, 0, 40};
    plan.makeDilutions = {true, false, true};  // no Anthracene at all
    PlayCarefulStudent(plan);
    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_FALSE(a.fromOwnData[1].has_value());
    EXPECT_TRUE(hasNote(a, AnalysisNoteKind::NoDilutionMeasured, Anthracene));
    EXPECT_FALSE(hasNote(a, AnalysisNoteKind::NoDilutionMeasured, Acenaphthene));
    // With no Anthracene in the Unknown the other two still come out right.
    ASSERT_TRUE(a.fromOwnData[0] && a.fromOwnData[2]);
    EXPECT_NEAR(*a.fromOwnData[0], 20.0, 0.4);
    EXPECT_NEAR(*a.fromOwnData[2], 40.0, 0.8);
    for (const StandardSpectrum& s : a.standards)
        EXPECT_NE(s.material, Anthracene);
}

TEST_F(MissingWorkTest, AnUnknownNotMeasuredLeavesEveryValueEmpty)
{
    CarefulStudentPlan plan;
    plan.measureUnknown = false;
    PlayCarefulStudent(plan);
    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_FALSE(a.unknownMeasured);
    for (int m = 0; m < 3; ++m)
        EXPECT_FALSE(a.fromOwnData[m].has_value());
    EXPECT_TRUE(hasNote(a, AnalysisNoteKind::UnknownNotMeasured));
    EXPECT_EQ(a.standards.size(), 12u);  // the standards are still there to be shown
    EXPECT_EQ(a.trueUmol[2], 30.0);
}

TEST_F(MissingWorkTest, AnEmptySessionGivesNothingButNotes)
{
    ResetMeasurements();
    Record.unknownComposition[0] = 5.0f;
    const UnknownAnalysis a = AnalyseUnknown(Record);
    for (int m = 1; m <= 3; ++m)
        EXPECT_TRUE(hasNote(a, AnalysisNoteKind::NoDilutionMeasured, m));
    EXPECT_TRUE(hasNote(a, AnalysisNoteKind::UnknownNotMeasured));
    EXPECT_EQ(a.trueUmol[0], 5.0);
}

// A spectrum scanned Fast, one read without a reference and a compound whose readings all saturate
// are each flagged; a damaged speed code or range never reads outside the record.
class DamagedOrCarelessTest : public MissingWorkTest {
protected:
    void SetUp() override
    {
        MissingWorkTest::SetUp();
        CarefulStudentPlan plan;
        plan.unknownUmol = {30, 30, 30};
        PlayCarefulStudent(plan);
    }
};

TEST_F(DamagedOrCarelessTest, FastScansAndMissingReferencesAreNoted)
{
    Record.unknownScanSpeed = Fast;
    Record.scanSpeed[1][2] = Fast;
    // Anthracene 01 as if read without a reference: the toluene is in it.
    for (int k = 0; k < SpectrumPoints; ++k)
        Record.absorbance[1][0][k] += 0.034f;
    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_TRUE(std::any_of(a.notes.begin(), a.notes.end(), [](const AnalysisNote& n) {
        return n.kind == AnalysisNoteKind::FastScan && n.material == Unknown;
    }));
    EXPECT_TRUE(std::any_of(a.notes.begin(), a.notes.end(), [](const AnalysisNote& n) {
        return n.kind == AnalysisNoteKind::FastScan && n.material == Anthracene && n.slot == 3;
    }));
    EXPECT_TRUE(std::any_of(a.notes.begin(), a.notes.end(), [](const AnalysisNote& n) {
        return n.kind == AnalysisNoteKind::NoReference && n.material == Anthracene && n.slot == 1;
    }));
    ASSERT_TRUE(a.fromOwnData[1].has_value());
    EXPECT_NEAR(*a.fromOwnData[1], 30.0, 0.6);  // the toluene is taken out again
}

TEST_F(DamagedOrCarelessTest, ACompoundThatAlwaysSaturatesCannotBeSeparated)
{
    // Every Perylene reading at 1.9 or more: nothing to learn its absorptivity from.
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < SpectrumPoints; ++k)
            Record.absorbance[2][s][k] = 2.0f;
    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_FALSE(a.fromOwnData[2].has_value());
    EXPECT_TRUE(hasNote(a, AnalysisNoteKind::NoUsableDilution, Perylene));
}

TEST_F(DamagedOrCarelessTest, TwoCompoundsWithTheSameSpectrumCannotBeTold)
{
    // Anthracene's dilutions replaced by Perylene's: the two columns of the fit are the same shape.
    for (int s = 0; s < 4; ++s) {
        std::copy_n(Record.absorbance[2][s], SpectrumPoints, Record.absorbance[1][s]);
        Record.dilutionFactor[1][s] = Record.dilutionFactor[2][s];
    }
    Record.stockConcentration[1] = Record.stockConcentration[2] * 178.23f / 252.31f;
    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_TRUE(hasNote(a, AnalysisNoteKind::NotSeparable, Anthracene));
    EXPECT_FALSE(a.fromOwnData[1].has_value());
}

TEST_F(DamagedOrCarelessTest, DamagedRangesAndCodesStayInsideTheRecord)
{
    Record.scanStart[0][0] = -100000;
    Record.scanEnd[0][0] = 100000;
    Record.unknownScanStart = 900;
    Record.unknownScanEnd = 100;
    Record.scanSpeed[0][1] = 77;
    Record.stockConcentration[2] = std::nanf("");
    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_FALSE(a.fromOwnData[2].has_value());
    EXPECT_EQ(a.fittedPoints, 0);  // the Unknown's range is empty
    for (int m = 0; m < 3; ++m)
        EXPECT_FALSE(a.fromOwnData[m].has_value());
}

// A true composition the supervisor could not have set is noted as damaged: only finite values within
// 0..100 µmol/l (both limits included) are one. The fit from the student's own data is still made.
TEST_F(DamagedOrCarelessTest, ACompositionOutsideWhatCanBeSetIsNotedAsDamaged)
{
    const struct {
        float value;
        bool damaged;
    } cases[] = {
        {0.0f, false},   {100.0f, false}, {30.0f, false},       {std::nanf(""), true},
        {INFINITY, true}, {-INFINITY, true}, {1e30f, true},     {std::nextafter(100.0f, 200.0f), true},
        {-0.0001f, true},
    };
    for (const auto& c : cases) {
        Record.unknownComposition[1] = c.value;
        const UnknownAnalysis a = AnalyseUnknown(Record);
        EXPECT_EQ(hasNote(a, AnalysisNoteKind::DamagedComposition), c.damaged) << c.value;
        EXPECT_EQ(CompositionIsDamaged(a), c.damaged) << c.value;
        EXPECT_TRUE(a.fromOwnData[1].has_value()) << c.value;
    }
}

// The generator's warning: the Unknown's reading at each main band from the spectral model.
TEST(MainBandReadings, FollowTheSpectralModel)
{
    const auto none = UnknownMainBandReadings({0, 0, 0});
    for (const MainBandReading& r : none)
        EXPECT_NEAR(r.mixture, 0.0, 1e-6);
    EXPECT_NEAR(none[2].cuvette, 0.034, 1e-3);  // toluene alone at 439 nm
    const auto perylene = UnknownMainBandReadings({0, 0, 63.0f});
    EXPECT_NEAR(perylene[2].mixture, 63e-6 * 31723.334, 1e-3);
    EXPECT_GE(perylene[2].cuvette, HighestUsableReading);
    const auto justBelow = UnknownMainBandReadings({0, 0, 58.0f});
    EXPECT_LT(justBelow[2].cuvette, HighestUsableReading);
    const auto anthracene = UnknownMainBandReadings({0, 100.0f, 0});
    EXPECT_NEAR(anthracene[1].mixture, 100e-6 * 9469.58, 1e-3);
    EXPECT_NEAR(anthracene[0].mixture, 0.0, 0.1);
}

} // namespace
