// The Unknown worked out from a simulated careful student's own data, across the allowed range.
#include "model/unknown_analysis.h"
#include "model/spectral_model.h"
#include "model/spectrometer.h"
#include "tools/careful_student/careful_student.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

bool hasNote(const UnknownAnalysis& a, AnalysisNoteKind kind, int material = -1)
{
    return std::any_of(a.notes.begin(), a.notes.end(), [&](const AnalysisNote& n) {
        return n.kind == kind && (material < 0 || n.material == material);
    });
}

int indexOf(int nm) { return (nm - 200) * 2; }

// Every point the fit used reads below 1.9 in the cuvette, the toluene counted.
void expectFittedBelowTheClip(const UnknownAnalysis& a)
{
    for (int k = 0; k < SpectrumPoints; ++k) {
        if (!a.fitted[k])
            continue;
        EXPECT_LT(a.unknownAbsorbance[k] + TolueneAbsorbance()[k], HighestUsableReading)
            << "point " << 200 + k / 2.0 << " nm";
    }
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
    expectFittedBelowTheClip(a);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheAllowedRange, CarefulStudentTest,
                         ::testing::Values(Mixture{0, 0, 0, 11}, Mixture{100, 100, 100, 12}, Mixture{1, 1, 1, 13},
                                           Mixture{10, 20, 30, 14}, Mixture{0, 0, 100, 15}, Mixture{55, 5, 64, 16},
                                           Mixture{100, 0, 85, 17}, Mixture{3.5f, 72.25f, 0, 18},
                                           Mixture{0, 100, 0, 19}, Mixture{100, 0, 0, 20}));

// Careful students who scan only part of the range: the fit uses exactly the points where the Unknown
// was read and every compound's absorptivity is known, and tells what it cannot see.
enum class Expect { Within2Percent, NotSeparable, Either };

struct NarrowScan {
    const char* name;
    std::array<float, 3> umol;
    std::array<std::array<int, 2>, 3> dilutionRangeNm;
    std::array<int, 2> unknownRangeNm;
    std::optional<std::array<int, 2>> fittedNm;  // exactly these points fitted, when given
    std::array<Expect, 3> compounds;
    bool saturatedBandNote;
};

std::ostream& operator<<(std::ostream& out, const NarrowScan& n) { return out << n.name; }

// A table of careful students, each played afresh in a scratch class folder.
template <class Row>
class PlayedStudentTest : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

using NarrowScanTest = PlayedStudentTest<NarrowScan>;

TEST_P(NarrowScanTest, FitsExactlyWhatWasReadAndSaysWhatItCannotSee)
{
    const NarrowScan& row = GetParam();
    CarefulStudentPlan plan;
    plan.unknownUmol = row.umol;
    plan.dilutionRangeNm = row.dilutionRangeNm;
    plan.unknownRangeNm = row.unknownRangeNm;
    plan.seed = 21;
    PlayCarefulStudent(plan);

    const UnknownAnalysis a = AnalyseUnknown(Record);
    ASSERT_TRUE(a.unknownMeasured);
    EXPECT_EQ(a.unknownScanStart, row.unknownRangeNm[0]);
    EXPECT_EQ(a.unknownScanEnd, row.unknownRangeNm[1]);
    if (row.fittedNm) {
        const int first = indexOf((*row.fittedNm)[0]), last = indexOf((*row.fittedNm)[1]);
        for (int k = 0; k < SpectrumPoints; ++k)
            EXPECT_EQ(a.fitted[k], k >= first && k <= last) << "point " << 200 + k / 2.0 << " nm";
        EXPECT_EQ(a.fittedPoints, last - first + 1);
    }
    expectFittedBelowTheClip(a);
    for (int m = 0; m < 3; ++m) {
        switch (row.compounds[m]) {
        case Expect::Within2Percent:
            ASSERT_TRUE(a.fromOwnData[m].has_value()) << "compound " << m + 1;
            EXPECT_NEAR(*a.fromOwnData[m], row.umol[m], std::max(0.02 * row.umol[m], 0.2)) << "compound " << m + 1;
            break;
        case Expect::NotSeparable:
            EXPECT_FALSE(a.fromOwnData[m].has_value()) << "compound " << m + 1;
            EXPECT_TRUE(hasNote(a, AnalysisNoteKind::NotSeparable, m + 1)) << "compound " << m + 1;
            break;
        case Expect::Either: break;
        }
    }
    EXPECT_EQ(hasNote(a, AnalysisNoteKind::SaturatedMainBand), row.saturatedBandNote);
}

constexpr std::array<std::array<int, 2>, 3> AllDilutions{{{200, 800}, {200, 800}, {200, 800}}};

INSTANTIATE_TEST_SUITE_P(
    PartOfTheRange, NarrowScanTest,
    ::testing::Values(
        // Acenaphthene absorbs only below 330 nm: nothing there to tell it by.
        NarrowScan{"Unknown330To480", {10, 20, 30}, AllDilutions, {330, 480}, std::array{330, 480},
                   {Expect::NotSeparable, Expect::Within2Percent, Expect::Within2Percent}, false},
        // Acenaphthene's main band (293 nm) lies outside the scan: not read, so not saturated either.
        NarrowScan{"Unknown300To500", {10, 20, 30}, AllDilutions, {300, 500}, std::array{300, 500},
                   {Expect::Either, Expect::Within2Percent, Expect::Within2Percent}, false},
        // Perylene's absorptivity is known only up to 400 nm, so the fit stops there.
        NarrowScan{"PeryleneDilutionsTo400", {10, 20, 30}, {{{200, 800}, {200, 800}, {200, 400}}}, {300, 500},
                   std::array{300, 400}, {Expect::Either, Expect::Either, Expect::Either}, false},
        // Perylene's band tops out between 1.9 without and 1.9 with the toluene: its top is left out.
        NarrowScan{"PeryleneTopJustUnderTheClip", {5, 5, 59.3f}, AllDilutions, {200, 800}, std::nullopt,
                   {Expect::Within2Percent, Expect::Within2Percent, Expect::Within2Percent}, true}),
    [](const ::testing::TestParamInfo<NarrowScan>& info) { return std::string(info.param.name); });

// The fit by hand on a small case: Acenaphthene and Anthracene, one dilution each, and the Unknown, all
// read at Medium from 400 to 402 nm (five points, whose noise differs by a factor of 2.5), the Unknown
// off the compounds' sum by a few hundredths.
class HandComputedFitTest : public ::testing::Test {
protected:
    static constexpr int First = 400, Last = 402;
    static constexpr int Points = (Last - First) * 2 + 1;
    static constexpr ScanSpeed Speed = Medium;
    // Absorbances as stored, per point; Anthracene's column is the larger, so the fit pivots.
    static constexpr double Acenaphthene[Points] = {0.30, 0.40, 0.50, 0.60, 0.70};
    static constexpr double Anthracene[Points] = {1.20, 1.00, 0.80, 0.60, 0.40};
    static constexpr double Unknown[Points] = {1.54, 1.37, 1.31, 1.16, 1.13};

    void SetUp() override
    {
        record = std::make_unique<SessionRecord>();
        for (int m : {0, 1}) {
            record->stockPrepared[m] = true;
            record->stockConcentration[m] = 2e-3f * MolecularWeight(m + 1);  // g/l: 2 mmol/l
            record->dilutionPrepared[m][0] = true;
            record->dilutionFactor[m][0] = 0.01f;  // 20 µmol/l
            record->measured[m][0] = true;
            record->scanStart[m][0] = First;
            record->scanEnd[m][0] = Last;
            record->scanSpeed[m][0] = Speed;
        }
        record->unknownMeasured = true;
        record->unknownScanStart = First;
        record->unknownScanEnd = Last;
        record->unknownScanSpeed = Speed;
        for (int i = 0; i < Points; ++i) {
            const int k = indexOf(First) + i;
            record->absorbance[0][0][k] = static_cast<float>(Acenaphthene[i]);
            record->absorbance[1][0][k] = static_cast<float>(Anthracene[i]);
            record->unknownAbsorbance[k] = static_cast<float>(Unknown[i]);
        }
    }

    // The standard deviation of a stored reading at point k: both scans' counts and the floor.
    static double sigma(int k, double stored)
    {
        const double perCount = FullScaleCounts(Speed) * (UvLampOutput()[k] + VisLampOutput()[k]) / LampNormaliser;
        const double sample = std::max(perCount * std::pow(10.0, -(stored + TolueneAbsorbance()[k])), 0.5);
        const double reference = std::max(perCount * std::pow(10.0, -TolueneAbsorbance()[k]), 0.5);
        const double log10e = 1.0 / std::log(10.0);
        return std::sqrt(ReadingCountVariance * log10e * log10e * (1 / (sample * sample) + 1 / (reference * reference))
                         + ReadingSigmaFloor * ReadingSigmaFloor);
    }

    std::unique_ptr<SessionRecord> record;
};

TEST_F(HandComputedFitTest, WeightsAreOneOverSigmaAndStandardErrorsFollowTheCompounds)
{
    const UnknownAnalysis a = AnalyseUnknown(*record);

    // Absorptivities of one dilution each: ε = A / c, its error σ / c.
    double molar[2];
    for (int m : {0, 1})
        molar[m] = double{record->dilutionFactor[m][0]} * double{record->stockConcentration[m]} / double{MolecularWeight(m + 1)};
    double eps[2][Points], epsSigma[2][Points], y[Points], ySigma[Points];
    for (int i = 0; i < Points; ++i) {
        const int k = indexOf(First) + i;
        const double stored[2] = {double{record->absorbance[0][0][k]}, double{record->absorbance[1][0][k]}};
        for (int m : {0, 1}) {
            eps[m][i] = stored[m] / molar[m];
            epsSigma[m][i] = sigma(k, stored[m]) / molar[m];
        }
        y[i] = record->unknownAbsorbance[k];
        ySigma[i] = sigma(k, y[i]);
    }
    // Two passes of weighted least squares through the normal equations, solved by Cramer's rule.
    double c[2] = {0, 0}, xtx[2][2] = {}, chi2 = 0;
    for (int pass = 0; pass < 2; ++pass) {
        double xty[2] = {};
        xtx[0][0] = xtx[0][1] = xtx[1][1] = 0;
        double w2[Points];
        for (int i = 0; i < Points; ++i) {
            const double variance = ySigma[i] * ySigma[i] + c[0] * c[0] * epsSigma[0][i] * epsSigma[0][i]
                + c[1] * c[1] * epsSigma[1][i] * epsSigma[1][i];
            w2[i] = 1 / variance;
            for (int j : {0, 1}) {
                xty[j] += w2[i] * eps[j][i] * y[i];
                for (int l : {0, 1})
                    xtx[j][l] += w2[i] * eps[j][i] * eps[l][i];
            }
        }
        xtx[1][0] = xtx[0][1];
        const double det = xtx[0][0] * xtx[1][1] - xtx[0][1] * xtx[1][0];
        c[0] = (xty[0] * xtx[1][1] - xtx[0][1] * xty[1]) / det;
        c[1] = (xtx[0][0] * xty[1] - xtx[1][0] * xty[0]) / det;
        chi2 = 0;
        for (int i = 0; i < Points; ++i) {
            const double r = y[i] - c[0] * eps[0][i] - c[1] * eps[1][i];
            chi2 += w2[i] * r * r;
        }
    }
    const double det = xtx[0][0] * xtx[1][1] - xtx[0][1] * xtx[1][0];
    const double covariance[2] = {xtx[1][1] / det, xtx[0][0] / det};
    const double scale = std::max(1.0, chi2 / (Points - 2));

    EXPECT_EQ(a.fittedPoints, Points);
    EXPECT_FALSE(a.fromOwnData[2].has_value());
    for (int m : {0, 1}) {
        ASSERT_TRUE(a.fromOwnData[m].has_value()) << "compound " << m + 1;
        ASSERT_TRUE(a.standardErrorUmol[m].has_value()) << "compound " << m + 1;
        EXPECT_NEAR(*a.fromOwnData[m], c[m] * 1e6, 1e-6 * std::abs(c[m] * 1e6)) << "compound " << m + 1;
        const double standardError = std::sqrt(scale * covariance[m]) * 1e6;
        EXPECT_NEAR(*a.standardErrorUmol[m], standardError, 1e-6 * standardError) << "compound " << m + 1;
    }
    // The case is one that tells the weights and the two errors apart.
    EXPECT_GT(chi2 / (Points - 2), 1.0);
    EXPECT_GT(std::abs(covariance[0] - covariance[1]), 0.2 * std::max(covariance[0], covariance[1]));
}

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
// A stored Unknown scan so narrow that the fit has exactly p + 2 points for its p compounds is fitted
// at every one of them; with p + 1 (one reading saturated) nothing is left to judge the fit by, and every
// compound is said to be not separable instead of given a value.
struct FewPointsCase {
    const char* name;
    std::array<bool, 3> makeDilutions;
    int startNm, endNm;
    std::optional<double> saturatedNm;  // one Unknown reading at 2.5, left out of the fit
    int fittedPoints;
};

std::ostream& operator<<(std::ostream& out, const FewPointsCase& c) { return out << c.name; }

using FewPointsTest = PlayedStudentTest<FewPointsCase>;

TEST_P(FewPointsTest, FitsWithTwoPointsMoreThanCompoundsAndNoFewer)
{
    const FewPointsCase& c = GetParam();
    CarefulStudentPlan plan;
    plan.makeDilutions = c.makeDilutions;
    plan.seed = 21;
    PlayCarefulStudent(plan);
    Record.unknownScanStart = c.startNm;
    Record.unknownScanEnd = c.endNm;
    const int saturated = c.saturatedNm ? static_cast<int>(std::lround((*c.saturatedNm - 200) * 2)) : -1;
    if (saturated >= 0)
        Record.unknownAbsorbance[saturated] = 2.5f;

    const UnknownAnalysis a = AnalyseUnknown(Record);
    EXPECT_EQ(a.fittedPoints, c.fittedPoints);
    for (int k = 0; k < SpectrumPoints; ++k)
        EXPECT_EQ(a.fitted[k], c.fittedPoints > 0 && k >= indexOf(c.startNm) && k <= indexOf(c.endNm) && k != saturated)
            << "point " << 200 + k / 2.0 << " nm";
    for (int m = 0; m < 3; ++m) {
        if (!c.makeDilutions[m])
            continue;
        if (c.fittedPoints == 0) {
            EXPECT_FALSE(a.fromOwnData[m].has_value()) << "compound " << m + 1;
            EXPECT_TRUE(hasNote(a, AnalysisNoteKind::NotSeparable, m + 1)) << "compound " << m + 1;
        } else {
            EXPECT_TRUE(a.fromOwnData[m].has_value() || a.standardErrorUmol[m].has_value()) << "compound " << m + 1;
        }
    }
}

constexpr std::array<bool, 3> EveryCompound{true, true, true};
constexpr std::array<bool, 3> PeryleneOnly{false, false, true};

INSTANTIATE_TEST_SUITE_P(
    NarrowUnknown, FewPointsTest,
    ::testing::Values(FewPointsCase{"ThreeCompoundsFivePoints", EveryCompound, 300, 302, std::nullopt, 5},
                      FewPointsCase{"ThreeCompoundsFourPoints", EveryCompound, 300, 302, 301.0, 0},
                      FewPointsCase{"OneCompoundThreePoints", PeryleneOnly, 400, 401, std::nullopt, 3},
                      FewPointsCase{"OneCompoundTwoPoints", PeryleneOnly, 400, 401, 400.5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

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
