// The student's own comparison of spectra: concentrations, colours and axes, the table at the cursor, the
// calibration line at the cursor (on a careful student's dilutions and on small fixtures), the clipboard text.
#include "model/spectra_comparison.h"
#include "model/spectral_model.h"
#include "tools/careful_student/careful_student.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A record holding one measured dilution of `material` in `slot`, read against a saved reference: `a` at
// every point below 520 nm and 0 beyond, where none of the compounds absorbs (transmittances to match).
void storeDilution(SessionRecord& r, int material, int slot, float stockMgPerMl, float factor, float a,
                   int startNm = 200, int endNm = 800)
{
    // Materials and slots are numbered from 1 in the calls but stored from 0, so tests that reach
    // into the arrays directly use one less: dilutionPrepared[1][1] is Anthracene's slot 2.
    const int m = material - 1, s = slot - 1;
    r.stockPrepared[m] = 1;
    r.stockConcentration[m] = stockMgPerMl;
    r.dilutionPrepared[m][s] = 1;
    r.dilutionFactor[m][s] = factor;
    r.measured[m][s] = 1;
    r.scanStart[m][s] = startNm;
    r.scanEnd[m][s] = endNm;
    // The whole spectrum is filled whatever startNm and endNm say, so values outside the scan are
    // present in the record. A test that expects them to be hidden therefore checks that the scan
    // range is honoured, not that the data happens to be zero.
    for (int k = 0; k < SpectrumPoints; ++k) {
        r.absorbance[m][s][k] = k < WavelengthIndex(520) ? a : 0.0f;
        // Absorbance and transmittance must stay a matching pair, T = 10^-A; an absorbance of 0
        // gives a transmittance of exactly 1.
        r.transmittance[m][s][k] = std::pow(10.0f, -r.absorbance[m][s][k]);
    }
}

// A stock of `mgPerMl` and a dilution factor giving `umol` µmol/l of `material`.
float factorFor(int material, float mgPerMl, double umol)
{
    // Inverts c = stock × factor ÷ molar mass, where mg/ml equals g/l. For 10 µmol/l of Perylene
    // (252.31 g/mol) from a 0.5 mg/ml stock: 10e-6 × 252.31 / 0.5 = 0.0050462.
    return static_cast<float>(umol * 1e-6 * MolecularWeight(material) / mgPerMl);
}

// With every byte zero, no stock or dilution is prepared and nothing is measured, so a test sees
// only what it stores itself. The memset relies on SessionRecord staying a plain data type; a
// member with a constructor of its own would be corrupted by it.
std::unique_ptr<SessionRecord> emptyRecord()
{
    auto r = std::make_unique<SessionRecord>();
    std::memset(r.get(), 0, sizeof *r);
    return r;
}

// The pairs are (material, slot), both counted from 1. A pair may name a measurement the record
// does not hold; it is CompareSpectra that drops it.
ExportSelection chosen(std::initializer_list<std::pair<int, int>> measurements, bool unknown = false)
{
    ExportSelection s;
    for (auto [m, slot] : measurements)
        s.choose(m, slot);
    s.unknownMixture = unknown;
    return s;
}

// The sum of the channels serves only to rank shades of one compound: the larger sum is the
// lighter colour.
int brightness(PlotColour c) { return c.red + c.green + c.blue; }

// The result points into `lines`, so it is valid only while that vector lives unchanged. It is
// null when the material has no line.
const CalibrationLine* lineOf(const std::vector<CalibrationLine>& lines, int material)
{
    for (const CalibrationLine& l : lines)
        if (l.material == material)
            return &l;
    return nullptr;
}

// ---- concentrations, as worked out by hand ----

struct HandConcentration {
    int material;
    float stockMgPerMl;
    float dilutionFactor;
    const char* legend;  // stock × factor ÷ molar mass, in µmol/l, worked out by hand
};

class ConcentrationTest : public ::testing::TestWithParam<HandConcentration> {};

TEST_P(ConcentrationTest, StockTimesDilutionOverMolarMass)
{
    const HandConcentration c = GetParam();
    auto r = emptyRecord();
    storeDilution(*r, c.material, 3, c.stockMgPerMl, c.dilutionFactor, 0.5f);
    // Slot 3 must appear as "03" in the name: slot numbers are padded to two digits.
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{c.material, 3}}));
    ASSERT_EQ(cmp.spectra.size(), 1u);
    EXPECT_EQ(cmp.spectra[0].legend, c.legend);
    // The legend and the table at the cursor must show the same digits, so the legend is rebuilt
    // from the table's own text. A change of rounding in just one of them fails here even if the
    // hand-worked legend is updated.
    const std::string shown = CursorRows(cmp, 400)[0].concentration;
    EXPECT_EQ(cmp.spectra[0].legend, cmp.spectra[0].name + ", " + shown + " µmol/L");
}

INSTANTIATE_TEST_SUITE_P(EachCompound, ConcentrationTest,
                         ::testing::Values(HandConcentration{Acenaphthene, 1.52f, 0.01f, "Acenaphthene 03, 98.57 µmol/L"},
                                           HandConcentration{Anthracene, 0.8f, 0.02f, "Anthracene 03, 89.77 µmol/L"},
                                           HandConcentration{Perylene, 0.62f, 0.015f, "Perylene 03, 36.86 µmol/L"}));

TEST(Comparison, AMeasurementWithoutItsStoredStockHasNoConcentrationAndNoPointOnTheLine)
{
    auto r = emptyRecord();
    storeDilution(*r, Anthracene, 1, 0.8f, 0.01f, 0.4f);
    storeDilution(*r, Anthracene, 2, 0.8f, 0.02f, 0.8f);
    r->dilutionPrepared[1][1] = 0;  // a damaged file: measured, but its dilution is not stored
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Anthracene, 1}, {Anthracene, 2}}));
    // The damaged measurement is still drawn, because its readings are there; it loses only what
    // depends on the concentration.
    ASSERT_EQ(cmp.spectra.size(), 2u);
    EXPECT_EQ(cmp.spectra[1].legend, "Anthracene 02");
    EXPECT_EQ(CursorRows(cmp, 318)[1].concentration, "-");
    // A line needs two dilutions with a known concentration. Dropping the damaged one leaves a
    // single point, so the compound gets no entry at all rather than an entry without a slope.
    EXPECT_TRUE(CalibrationAt(cmp, 318).empty());
}

TEST(Comparison, OnlyStoredChoicesAreShownInCompoundOrderWithTheUnknownLast)
{
    auto r = emptyRecord();
    storeDilution(*r, Perylene, 2, 0.5f, 0.01f, 0.3f);
    storeDilution(*r, Acenaphthene, 7, 1.0f, 0.01f, 0.3f);
    r->unknownMeasured = 1;
    r->unknownScanStart = 280;
    r->unknownScanEnd = 500;
    // A composition is stored on purpose, so that a concentration leaking into the legend or the
    // table would show up below.
    r->unknownComposition[0] = 12.5f;
    const SpectraComparison cmp =
        CompareSpectra(*r, chosen({{Perylene, 2}, {Acenaphthene, 7}, {Anthracene, 1} /* not measured */}, true));
    // Four choices were made, but Anthracene 01 has no measurement and is left out without a
    // placeholder. The compounds were chosen and stored with Perylene first, so the order checked
    // next cannot come from the order of choosing.
    ASSERT_EQ(cmp.spectra.size(), 3u);
    EXPECT_EQ(cmp.spectra[0].name, "Acenaphthene 07");
    EXPECT_EQ(cmp.spectra[1].name, "Perylene 02");
    EXPECT_EQ(cmp.spectra[2].name, "Unknown");
    // Never a concentration for the Unknown: its composition is the student's puzzle.
    EXPECT_EQ(cmp.spectra[2].legend, "Unknown");
    EXPECT_FALSE(cmp.spectra[2].concentrationUmol);
    // The Unknown's cell is empty, while a dilution whose concentration cannot be worked out shows
    // "-". The two cases must stay distinct.
    EXPECT_EQ(CursorRows(cmp, 400)[2].concentration, "");
    EXPECT_EQ(cmp.spectra[2].colour, UnknownColour);

    // The Unknown's tick alone, or a tick on a measurement that is gone, shows nothing of it.
    r->unknownMeasured = 0;
    EXPECT_EQ(CompareSpectra(*r, chosen({}, true)).spectra.size(), 0u);
}

TEST(Comparison, ShadesGoFromLightToDarkWithConcentration)
{
    auto r = emptyRecord();
    // Slots not in the order of concentration.
    storeDilution(*r, Anthracene, 1, 0.8f, 0.03f, 0.6f);
    storeDilution(*r, Anthracene, 2, 0.8f, 0.01f, 0.2f);
    storeDilution(*r, Anthracene, 3, 0.8f, 0.02f, 0.4f);
    storeDilution(*r, Perylene, 1, 0.5f, 0.01f, 0.4f);
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Anthracene, 1}, {Anthracene, 2}, {Anthracene, 3}, {Perylene, 1}}));
    ASSERT_EQ(cmp.spectra.size(), 4u);
    // The spectra keep slot order and only the shade follows concentration. Factors 0.03, 0.01 and
    // 0.02 in slots 1 to 3 make spectrum 1 the lightest, spectrum 2 the middle one and spectrum 0
    // the darkest.
    const int low = brightness(cmp.spectra[1].colour), middle = brightness(cmp.spectra[2].colour),
              high = brightness(cmp.spectra[0].colour);
    EXPECT_GT(low, middle);
    EXPECT_GT(middle, high);
    EXPECT_EQ(cmp.spectra[2].colour, CompoundColour(Anthracene));  // the middle one of three
    EXPECT_EQ(cmp.spectra[3].colour, CompoundColour(Perylene));    // a compound's only spectrum
    EXPECT_NE(CompoundColour(Anthracene), CompoundColour(Perylene));
}

TEST(Comparison, AxesSpanTheScannedRangesAndTheLargestReading)
{
    auto r = emptyRecord();
    storeDilution(*r, Acenaphthene, 1, 1.0f, 0.01f, 0.30f, 280, 420);
    storeDilution(*r, Perylene, 1, 1.0f, 0.01f, 0.80f, 350, 500);
    r->absorbance[2][0][WavelengthIndex(600)] = 1.9f;  // outside its scan: not shown, not scaled to
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Acenaphthene, 1}, {Perylene, 1}}));
    // The axis is the union of the scans, 280 to 420 and 350 to 500 nm, not their overlap.
    EXPECT_EQ(cmp.firstNm, 280);
    EXPECT_EQ(cmp.lastNm, 500);
    // The top is the largest reading within a scan plus 5 percent of headroom, 0.84 here. Had the
    // 1.9 at 600 nm been counted, it would be 1.995.
    EXPECT_FLOAT_EQ(cmp.topAbsorbance, 0.80f * 1.05f);
    EXPECT_EQ(FirstIndex(cmp), WavelengthIndex(280));
    EXPECT_EQ(LastIndex(cmp), WavelengthIndex(500));

    // Nothing to show, or one point: still an axis to draw on.
    const SpectraComparison none = CompareSpectra(*r, chosen({}));
    // Only a non-empty span is required when nothing is chosen; which wavelengths it covers is
    // left open.
    EXPECT_LT(none.firstNm, none.lastNm);
    storeDilution(*r, Anthracene, 1, 1.0f, 0.01f, 0.2f, 800, 800);
    const SpectraComparison point = CompareSpectra(*r, chosen({{Anthracene, 1}}));
    // A scan from 800 to 800 nm has no width to draw on, so the axis is widened by 1 nm, here
    // downwards.
    EXPECT_EQ(point.firstNm, 799);
    EXPECT_EQ(point.lastNm, 800);
}

TEST(Comparison, LegendListsEachSpectrumOrEachCompoundWhenTheyDoNotFit)
{
    auto r = emptyRecord();
    // The factors run from 0.002 to 0.020, which gives 8.98 µmol/l for slot 1 and 89.77 µmol/l for
    // slot 10, the two ends quoted in the grouped legend.
    for (int slot = 1; slot <= 10; ++slot)
        storeDilution(*r, Anthracene, slot, 0.8f, 0.002f * static_cast<float>(slot), 0.1f);
    r->unknownMeasured = 1;
    ExportSelection all;
    for (int slot = 1; slot <= 10; ++slot)
        all.choose(Anthracene, slot);
    all.unknownMixture = true;
    const SpectraComparison cmp = CompareSpectra(*r, all);

    // The second argument is the largest number of entries that fit. Ten dilutions and the Unknown
    // make exactly 11, so each still gets its own entry.
    const std::vector<LegendEntry> each = Legend(cmp, 11);
    ASSERT_EQ(each.size(), 11u);
    EXPECT_EQ(each[0].text, "Anthracene 01, 8.98 µmol/L");
    EXPECT_EQ(each[10].text, "Unknown");

    // One place fewer and the legend switches to one entry for each compound, with the Unknown
    // still on its own, instead of cutting the list short.
    const std::vector<LegendEntry> grouped = Legend(cmp, 10);
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].text, "Anthracene, 10 dilutions, 8.98 to 89.77 µmol/L");
    // A grouped entry keeps the colour of each of its dilutions, ordered from light to dark, so
    // the whole range of shades can be shown beside one text.
    ASSERT_EQ(grouped[0].colours.size(), 10u);
    EXPECT_GT(brightness(grouped[0].colours.front()), brightness(grouped[0].colours.back()));
    EXPECT_EQ(grouped[1].text, "Unknown");
}

TEST(Comparison, TickStepsAreOneTwoOrFiveTimesAPowerOfTen)
{
    // The arguments are the span and the largest number of steps allowed; the result is the
    // smallest 1-2-5 step that is not below their quotient. 600 / 12 is exactly 50 and stays 50,
    // 600 / 11 = 54.5 goes up to 100, and 0.021 / 5 = 0.0042 goes up to 0.005.
    EXPECT_DOUBLE_EQ(TickStep(600, 12), 50);
    EXPECT_DOUBLE_EQ(TickStep(600, 11), 100);
    EXPECT_DOUBLE_EQ(TickStep(220, 10), 50);
    EXPECT_DOUBLE_EQ(TickStep(1.05, 6), 0.2);
    EXPECT_DOUBLE_EQ(TickStep(0.021, 5), 0.005);
    EXPECT_DOUBLE_EQ(TickStep(10, 10), 1);
    // A span that is zero, negative, infinite or not a number gives a step of 1, so a caller that
    // counts ticks by adding the step gets a finite, positive one.
    for (const double nonsense : {0.0, -3.0, HUGE_VAL, std::nan("")})
        EXPECT_DOUBLE_EQ(TickStep(nonsense, 5), 1) << nonsense;
}

// ---- the cursor ----

struct TypedWavelength {
    const char* text;
    std::optional<double> nm;  // where the cursor goes; empty: not a number
};

class TypedWavelengthTest : public ::testing::TestWithParam<TypedWavelength> {};

TEST_P(TypedWavelengthTest, GoesToTheNearestPointOnTheAxis)
{
    auto r = emptyRecord();
    storeDilution(*r, Anthracene, 1, 0.8f, 0.01f, 0.3f, 300, 500);
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Anthracene, 1}}));
    const std::optional<int> index = CursorFromText(cmp, GetParam().text);
    // Both sides must agree on whether there is a position. This has to stop the test on failure,
    // since the parameter's nm is dereferenced below whenever an index was returned.
    ASSERT_EQ(index.has_value(), GetParam().nm.has_value());
    if (index) {
        // Points lie 0.5 nm apart starting at 200 nm, so index = nm × 2 − 400: 359.0 nm is index
        // 318 and 359.5 nm is 319.
        EXPECT_EQ(CursorWavelengthText(*index), CursorWavelengthText(static_cast<int>(*GetParam().nm * 2 - 400)));
    }
}

// Rounding goes to the nearest half nanometre: 359.2 lies closer to 359.0, 359.3 closer to 359.5.
// Numbers off the axis, even one too large for an integer, go to the nearer end, while an
// exponent, a decimal comma or other text is rejected as a whole rather than read up to the odd
// character.
INSTANTIATE_TEST_SUITE_P(Texts, TypedWavelengthTest,
                         ::testing::Values(TypedWavelength{"359", 359.0}, TypedWavelength{" 359.2 ", 359.0},
                                           TypedWavelength{"359.3", 359.5}, TypedWavelength{"300", 300.0},
                                           TypedWavelength{"299.9", 300.0}, TypedWavelength{"-5", 300.0},
                                           TypedWavelength{"500", 500.0}, TypedWavelength{"99999999999999999999", 500.0},
                                           TypedWavelength{"", std::nullopt}, TypedWavelength{"3e2", std::nullopt},
                                           TypedWavelength{"359,5", std::nullopt}, TypedWavelength{"nm", std::nullopt}));

TEST(Cursor, ClicksAndStartStayOnTheAxis)
{
    auto r = emptyRecord();
    storeDilution(*r, Perylene, 1, 0.5f, 0.01f, 0.3f, 300, 500);
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Perylene, 1}}));
    EXPECT_EQ(StartCursor(cmp), WavelengthIndex(439));  // Perylene's main band
    EXPECT_EQ(CursorAtFraction(cmp, 0.0), WavelengthIndex(300));
    EXPECT_EQ(CursorAtFraction(cmp, 0.5), WavelengthIndex(400));
    EXPECT_EQ(CursorAtFraction(cmp, 1.0), WavelengthIndex(500));
    EXPECT_EQ(CursorAtFraction(cmp, 7.0), WavelengthIndex(500));

    // A main band off the axis: the axis's start.
    storeDilution(*r, Acenaphthene, 1, 1.0f, 0.01f, 0.3f, 300, 500);
    EXPECT_EQ(StartCursor(CompareSpectra(*r, chosen({{Acenaphthene, 1}, {Perylene, 1}}))), WavelengthIndex(300));
}

TEST(CursorTable, ADashWhereASpectrumWasNotScanned)
{
    auto r = emptyRecord();
    // The two scans overlap from 350 to 400 nm only; the rows below probe both ends of that
    // overlap and the points just outside it.
    storeDilution(*r, Anthracene, 1, 0.8f, 0.01f, 0.25f, 300, 400);
    storeDilution(*r, Anthracene, 2, 0.8f, 0.02f, 0.5f, 350, 450);
    r->absorbance[1][1][WavelengthIndex(360)] = std::nanf("");  // a damaged point reads as not scanned
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Anthracene, 1}, {Anthracene, 2}}));

    struct Row {
        double nm;
        const char* first;
        const char* second;
    };
    // Both ends of a scan belong to it: 400 nm still has a reading for the first spectrum and
    // 400.5 nm, the next point, has none. At 360 nm the damaged point gives a dash in the middle
    // of a scan.
    for (const Row& row : {Row{300, "0.2500", "-"}, Row{349.5, "0.2500", "-"}, Row{350, "0.2500", "0.5000"},
                           Row{360, "0.2500", "-"}, Row{400, "0.2500", "0.5000"}, Row{400.5, "-", "0.5000"},
                           Row{450, "-", "0.5000"}}) {
        const int k = static_cast<int>(row.nm * 2) - 400;
        const std::vector<CursorRow> rows = CursorRows(cmp, k);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].absorbance, row.first) << row.nm;
        EXPECT_EQ(rows[1].absorbance, row.second) << row.nm;
        // The concentration belongs to the dilution and not to the cursor, so it stays even in
        // rows where the absorbance is a dash. 0.8 × 0.01 / 178.23 is 44.89 µmol/l.
        EXPECT_EQ(rows[0].concentration, "44.89");
        // Two dilutions scanned there make a line; one alone does not.
        EXPECT_EQ(CalibrationAt(cmp, k).size(), std::string(row.first) != "-" && std::string(row.second) != "-" ? 1u : 0u)
            << row.nm;
    }
}

// ---- the calibration line ----

// Perylene's calibration at 439 nm from two dilutions of the given µmol/l that read the given absorbances.
std::vector<CalibrationLine> peryleneLines(double umol1, float a1, double umol2, float a2)
{
    auto r = emptyRecord();
    const float stock = 0.5f;
    storeDilution(*r, Perylene, 1, stock, factorFor(Perylene, stock, umol1), a1);
    storeDilution(*r, Perylene, 2, stock, factorFor(Perylene, stock, umol2), a2);
    return CalibrationAt(CompareSpectra(*r, chosen({{Perylene, 1}, {Perylene, 2}})), WavelengthIndex(439));
}

TEST(Calibration, ThroughTheOriginWithASpreadsheetsRSquared)
{
    const std::vector<CalibrationLine> lines = peryleneLines(10, 0.10f, 20, 0.22f);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_TRUE(lines[0].epsilon && lines[0].rSquared);
    // ε = Σ cA / Σ c² = (1e-5 × 0.10 + 2e-5 × 0.22) / (1e-10 + 4e-10); R² = 1 − 8e-5 / 0.0584.
    EXPECT_NEAR(*lines[0].epsilon, 10800, 0.05);
    EXPECT_NEAR(*lines[0].rSquared, 1 - 8e-5 / 0.0584, 1e-6);
    EXPECT_EQ(lines[0].usedPoints, 2);
    EXPECT_EQ(CalibrationText(lines[0]), "Perylene: ε = 10800 L mol⁻¹ cm⁻¹, R² = 0.99863, 2 points");
    const CalibrationRow row = CalibrationRowOf(lines[0]);
    EXPECT_EQ(row.compound + "|" + row.epsilon + "|" + row.rSquared + "|" + row.points + "|" + row.leftOut,
              "Perylene|10800|0.99863|2|");
}

struct LeftOutCase {
    const char* what;
    float highest;     // the third dilution's stored reading
    // True: the stored readings have the toluene already subtracted, so it must be added back
    // before comparing with 1.9. False: the readings still contain it and are compared as they
    // stand.
    bool withReference;
    int used;          // points the fit uses
    int saturated;     // points left out as saturated
};

class LeftOutTest : public ::testing::TestWithParam<LeftOutCase> {};

// Readings of 1.9 or more, the toluene counted (0.034 at 439 nm), are left out and said so.
TEST_P(LeftOutTest, SaturatedPointsAreLeftOutOfTheFit)
{
    const LeftOutCase c = GetParam();
    auto r = emptyRecord();
    const float toluene = c.withReference ? 0.0f : TolueneAbsorbance()[WavelengthIndex(439)];
    const float stock = 0.5f;
    storeDilution(*r, Perylene, 1, stock, factorFor(Perylene, stock, 10), 0.3f + toluene);
    storeDilution(*r, Perylene, 2, stock, factorFor(Perylene, stock, 20), 0.6f + toluene);
    storeDilution(*r, Perylene, 3, stock, factorFor(Perylene, stock, 70), c.highest);
    if (!c.withReference)  // beyond 520 nm such a spectrum reads the toluene alone
        for (int s = 0; s < 3; ++s)
            for (int k = WavelengthIndex(520); k < SpectrumPoints; ++k)
                r->absorbance[2][s][k] = TolueneAbsorbance()[k];
    const std::vector<CalibrationLine> lines =
        CalibrationAt(CompareSpectra(*r, chosen({{Perylene, 1}, {Perylene, 2}, {Perylene, 3}})), WavelengthIndex(439));
    ASSERT_EQ(lines.size(), 1u);
    const CalibrationLine& line = lines[0];
    ASSERT_EQ(line.points.size(), 3u);
    EXPECT_EQ(line.usedPoints, c.used);
    EXPECT_EQ(line.leftOut(ReadingUse::Saturated), c.saturated);
    ASSERT_TRUE(line.epsilon);
    if (c.saturated) {
        // The two good points alone: 30000 L/mol/cm exactly; the third is kept, drawn where it read.
        EXPECT_NEAR(*line.epsilon, 30000, 1);
        EXPECT_EQ(line.points[2].use, ReadingUse::Saturated);
        EXPECT_NEAR(line.points[2].absorbance, c.highest - toluene, 1e-6);
        EXPECT_NE(CalibrationText(line).find("2 points; 1 point left out (saturated)"), std::string::npos)
            << CalibrationText(line);
        EXPECT_EQ(CalibrationRowOf(line).leftOut, "1 saturated");
        // R² too is of the two points the line goes through: they lie on it, so the student sees 1, not
        // the fit's agreement with the point it says it left out.
        ASSERT_TRUE(line.rSquared);
        EXPECT_NEAR(*line.rSquared, 1.0, 1e-9);
        EXPECT_NE(CalibrationText(line).find("R\xC2\xB2 = 1.00000, 2 points"), std::string::npos) << CalibrationText(line);
        EXPECT_EQ(CalibrationRowOf(line).rSquared, "1.00000");
    } else {
        EXPECT_GT(*line.epsilon, 25000);
        EXPECT_EQ(CalibrationText(line).find("left out"), std::string::npos);
        EXPECT_EQ(CalibrationRowOf(line).leftOut, "");
    }
}

// The limit itself counts as saturated. With a reference, 1.866 + 0.034 reaches 1.9 and is left
// out, while 1.8659999 stays just below and is used. The values lie so close to the limit that a
// small change in how the sum is rounded can flip a case.
INSTANTIATE_TEST_SUITE_P(
    AtTheLimit, LeftOutTest,
    ::testing::Values(LeftOutCase{"just below 1.9 with the toluene", 1.8659999f, true, 3, 0},
                      LeftOutCase{"1.9 with the toluene", 1.866f, true, 2, 1},
                      LeftOutCase{"clipped", 2.0f, true, 2, 1},
                      LeftOutCase{"toluene included, just below 1.9", 1.8999999f, false, 3, 0},
                      LeftOutCase{"toluene included, 1.9", 1.9000001f, false, 2, 1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "1.9
        // with the toluene" becomes 1_9_with_the_toluene. The names must still differ from each
        // other after the replacement.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(Calibration, WhereTheReferenceWasTooDarkNoLineIsFitted)
{
    auto r = emptyRecord();
    storeDilution(*r, Anthracene, 1, 0.8f, 0.01f, 0.0f);  // a corrected reading of exactly 0, T 1
    storeDilution(*r, Anthracene, 2, 0.8f, 0.02f, 0.0f);
    const std::vector<CalibrationLine> lines =
        CalibrationAt(CompareSpectra(*r, chosen({{Anthracene, 1}, {Anthracene, 2}})), WavelengthIndex(250));
    // Two dilutions were scanned here, so the compound keeps its entry although nothing could be
    // fitted. That entry carries the reasons shown in the text and the table.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].epsilon);
    EXPECT_EQ(lines[0].leftOut(ReadingUse::ReferenceTooDark), 2);
    EXPECT_EQ(CalibrationText(lines[0]),
              "Anthracene: no line: fewer than two readings below 1.9; 2 points left out (reference too dark)");
    const CalibrationRow row = CalibrationRowOf(lines[0]);
    // The missing slope and R² appear as dashes, but the number of points is a real 0.
    EXPECT_EQ(row.compound + "|" + row.epsilon + "|" + row.rSquared + "|" + row.points + "|" + row.leftOut,
              "Anthracene|-|-|0|2 too dark");
}

// Two dilutions of which one saturates leave one usable reading: no line is drawn through a single
// point (any slope would pass through it), and the text says why.
TEST(Calibration, NoLineThroughOneUsablePoint)
{
    const std::vector<CalibrationLine> lines = peryleneLines(10, 0.3f, 70, 2.0f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].usedPoints, 1);
    EXPECT_FALSE(lines[0].epsilon);
    EXPECT_FALSE(lines[0].rSquared);
    EXPECT_EQ(CalibrationText(lines[0]),
              "Perylene: no line: fewer than two readings below 1.9; 1 point left out (saturated)");
    const CalibrationRow row = CalibrationRowOf(lines[0]);
    EXPECT_EQ(row.compound + "|" + row.epsilon + "|" + row.rSquared + "|" + row.points + "|" + row.leftOut,
              "Perylene|-|-|1|1 saturated");
}

// A careful student's four dilutions of each compound give the model's absorptivity at the main bands.
class CarefulStudentCalibration : public ::testing::Test {
protected:
    // The student's session works on the global Record, so whatever an earlier test left there
    // must be cleared before playing it.
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

TEST_F(CarefulStudentCalibration, EpsilonWithinOnePercentOfTheModelsAtTheMainBands)
{
    PlayCarefulStudent(CarefulStudentPlan{});
    // A notice means the session did not run smoothly, and the numbers below would be meaningless.
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    ASSERT_TRUE(dialogs.notices.empty()) << dialogs.notices.front();
    ExportSelection all;
    for (int m = 1; m <= 3; ++m)
        for (int slot = 1; slot <= 4; ++slot)
            all.choose(m, slot);
    all.unknownMixture = true;
    const SpectraComparison cmp = CompareSpectra(Record, all);
    // Three compounds with four dilutions each, and the Unknown: 3 × 4 + 1 = 13. A smaller count
    // means a choice had no stored measurement.
    ASSERT_EQ(cmp.spectra.size(), 13u);

    for (int m = 1; m <= 3; ++m) {
        // MainBandNm is indexed from 0 while materials count from 1.
        const int k = WavelengthIndex(MainBandNm[m - 1]);
        const std::vector<CalibrationLine> lines = CalibrationAt(cmp, k);
        EXPECT_EQ(lines.size(), 3u);  // every compound was scanned there, the Unknown never has a line
        const CalibrationLine* line = lineOf(lines, m);
        ASSERT_TRUE(line);
        ASSERT_TRUE(line->epsilon && line->rSquared);
        const double model = MolarAbsorptivity(m)[k];
        // The tolerance is relative, one percent of the model's value at this band, since the
        // compounds' absorptivities differ in size.
        EXPECT_NEAR(*line->epsilon, model, 0.01 * model) << MaterialName(m);
        EXPECT_GT(*line->rSquared, 0.999) << MaterialName(m);
        EXPECT_LE(*line->rSquared, 1.0);
        EXPECT_EQ(line->usedPoints, 4);
        EXPECT_EQ(line->leftOut(ReadingUse::Saturated), 0);
    }
}

// ---- the clipboard ----

TEST(Clipboard, TheCursorTableThenTheCalibrationLinesTabSeparated)
{
    auto r = emptyRecord();
    const float stock = 0.8f;
    storeDilution(*r, Anthracene, 1, stock, factorFor(Anthracene, stock, 20), 0.2f);
    storeDilution(*r, Anthracene, 2, stock, factorFor(Anthracene, stock, 40), 0.4f);
    // This scan starts at 400 nm, so at 359 nm the row must show a dash although the record holds
    // 0.05 there.
    storeDilution(*r, Perylene, 1, 0.5f, factorFor(Perylene, 0.5f, 10), 0.05f, 400, 500);
    r->unknownMeasured = 1;
    r->unknownScanStart = 200;
    r->unknownScanEnd = 800;
    for (int k = 0; k < SpectrumPoints; ++k)
        r->unknownAbsorbance[k] = 0.4321f;
    // The stored composition must not reach the clipboard: the Unknown's concentration cell stays
    // empty, with its tab kept so that the absorbance remains in the third column.
    r->unknownComposition[1] = 33.0f;
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Anthracene, 1}, {Anthracene, 2}, {Perylene, 1}}, true));

    // Anthracene gives 0.2 / 20e-6 = 0.4 / 40e-6 = 10000 with no residual, hence R² of 1. ε has
    // one decimal here, unlike in CalibrationText. Perylene, with a single dilution, has no line.
    EXPECT_EQ(ClipboardText(cmp, WavelengthIndex(359)),
              "Spectrum\tµmol/L\tAbsorbance at 359.0 nm\n"
              "Anthracene 01\t20.00\t0.2000\n"
              "Anthracene 02\t40.00\t0.4000\n"
              "Perylene 01\t10.00\t-\n"
              "Unknown\t\t0.4321\n"
              "\n"
              "Compound\tWavelength (nm)\tε (L mol⁻¹ cm⁻¹)\tR²\tPoints\n"
              "Anthracene\t359.0\t10000.0\t1.00000\t2\n");

    // No compound with two dilutions scanned there: the table alone.
    EXPECT_EQ(ClipboardText(CompareSpectra(*r, chosen({{Perylene, 1}}, true)), WavelengthIndex(450)),
              "Spectrum\tµmol/L\tAbsorbance at 450.0 nm\n"
              "Perylene 01\t10.00\t0.0500\n"
              "Unknown\t\t0.4321\n");
}

TEST(ScreenReader, ThePlotSaysWhatItShowsAndItsValueAtTheCursor)
{
    auto r = emptyRecord();
    storeDilution(*r, Anthracene, 1, 0.8f, factorFor(Anthracene, 0.8f, 20), 0.2f, 300, 400);
    r->unknownMeasured = 1;
    r->unknownScanStart = 300;
    r->unknownScanEnd = 500;
    // Only this point of the Unknown is set, so a value read from a neighbouring index would show
    // as 0.
    r->unknownAbsorbance[WavelengthIndex(450)] = 0.125f;
    const SpectraComparison cmp = CompareSpectra(*r, chosen({{Anthracene, 1}}, true));
    EXPECT_EQ(PlotDescription(cmp),
              "Absorbance against wavelength from 300 to 500 nm, 2 spectra: Anthracene 01, 20.00 µmol/L; Unknown.");
    // The Anthracene scan ended at 400 nm. The 0.2 stored beyond it must be announced as not
    // scanned, not read out as a value.
    EXPECT_EQ(CursorValueText(cmp, WavelengthIndex(450)),
              "Cursor at 450.0 nm; Anthracene 01 not scanned; Unknown A = 0.1250");
}

} // namespace
