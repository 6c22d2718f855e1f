#include "model/random_source.h"
#include "model/spectral_model.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

int At(double nm) { return static_cast<int>(std::lround((nm - 200.0) * 2.0)); }

double Lamp(int i, bool uv, bool vis) { return (uv ? UvLampOutput()[i] : 0.0) + (vis ? VisLampOutput()[i] : 0.0); }

// Toluene in the holder, scanned with both lamps and accepted as the reference.
void AcceptReference(Spectrometer& s, ScanSpeed speed)
{
    CuvetteSpectrum(s);
    s.sampleLoaded = false;
    MeasureSpectrum(s, true, true, speed);
    s.referenceSaved = true;
}

const char* SpeedName(ScanSpeed speed) { return speed == Fast ? "Fast" : speed == Medium ? "Medium" : "Slow"; }

} // namespace

// --- Concentrations from the record -----------------------------------------------------------

TEST(SampleConcentrations, FollowTheSelectedMaterialAndSlotOnly)
{
    struct Row {
        int material;
        int slot;
        float stock;   // mg/ml, put into every compound
        float factor;  // put into every slot of every compound
        std::array<double, 3> expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {1, 3, 1.5421f, 0.01f, {1e-4, 0, 0}},
        {2, 10, 0.35646f, 0.5f, {0, 1e-3, 0}},
        {3, 1, 2.5231f, 0.001f, {0, 0, 1e-5}},
        {4, 1, 1.0f, 1.0f, {10e-6, 2.5e-6, 0.125e-6}},  // the Unknown: its composition, nothing else
        // Damaged selections or values give an empty sample, never a read outside the record.
        {1, 0, 1.0f, 1.0f, {0, 0, 0}},
        {2, 11, 1.0f, 1.0f, {0, 0, 0}},
        {0, 1, 1.0f, 1.0f, {0, 0, 0}},
        {5, 1, 1.0f, 1.0f, {0, 0, 0}},
        {-7, 1, 1.0f, 1.0f, {0, 0, 0}},
        {2, 1, inf, 1.0f, {0, 0, 0}},
        {3, 2, 1.0f, nan, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "material " << row.material << " slot " << row.slot);
        ResetProgramState();
        Record.currentMaterial = row.material;
        for (int m = 0; m < MaterialCount; ++m) {
            Record.currentSlot[m] = row.slot;
            Record.stockConcentration[m] = row.stock;
            for (int s = 0; s < SlotCount; ++s)
                Record.dilutionFactor[m][s] = row.factor;
        }
        Record.unknownComposition[0] = 10.0f;
        Record.unknownComposition[1] = 2.5f;
        Record.unknownComposition[2] = 0.125f;

        const std::array<double, 3> c = SampleConcentrations();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(c[k], row.expected[k], row.expected[k] * 1e-6) << "compound " << k + 1;
    }
}

TEST(SampleConcentrations, UnknownOfTenMicromolesAcenaphtheneMatchesThePureCompound)
{
    ResetProgramState();
    Record.currentMaterial = Unknown;
    Record.unknownComposition[0] = 10.0f;
    Spectrometer unknown;
    const auto [u1, u2, u3] = SampleConcentrations();
    CuvetteSpectrum(unknown, u1, u2, u3);

    Spectrometer pure;
    CuvetteSpectrum(pure, 10e-6, 0.0, 0.0);
    EXPECT_EQ(unknown.cuvetteAbs, pure.cuvetteAbs);
    EXPECT_EQ(unknown.cuvetteTra, pure.cuvetteTra);

    // The same solution made on the bench: 1.5421 mg/ml diluted a thousandfold.
    Record.currentMaterial = Acenaphthene;
    Record.currentSlot[0] = 4;
    Record.stockConcentration[0] = 1.5421f;
    Record.dilutionFactor[0][3] = 0.001f;
    Spectrometer bench;
    const auto [b1, b2, b3] = SampleConcentrations();
    CuvetteSpectrum(bench, b1, b2, b3);
    for (int i = 0; i < SpectrumPoints; ++i)
        ASSERT_FLOAT_EQ(bench.cuvetteAbs[i], pure.cuvetteAbs[i]) << "at index " << i;
}

// --- True spectra of the cuvettes --------------------------------------------------------------

TEST(CuvetteSpectrum, SampleIsBeerLambertOverTolueneClippedToTheInstrument)
{
    struct Row {
        double c1, c2, c3;
        double nm;
        float absorbance;
    };
    const Row rows[] = {
        {1e-4, 0, 0, 300.0, 0.622702f},       // 4653.82 x 1e-4 + toluene 0.15732
        {0, 0, 2e-5, 439.0, 0.66846668f},     // 31723.334 x 2e-5 + 0.034
        {1e-3, 0, 1e-5, 500.0, 0.0343667f},   // acenaphthene absorbs nothing at 500 nm
        {0, 1e-4, 0, 359.0, 0.946958f + TolueneAbsorbance()[At(359.0)]},
        {0, 0, 0, 258.0, 1.95884f},           // toluene alone
        {1.0, 0, 0, 293.0, 6.0f},             // far too concentrated: clipped
        {-1.0, 0, 0, 293.0, 0.0f},            // a negative concentration from a damaged record
        {std::nan(""), 0, 0, 293.0, 0.0f},    // never a NaN into the spectra
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nm << " nm");
        Spectrometer s;
        CuvetteSpectrum(s, row.c1, row.c2, row.c3);
        const int i = At(row.nm);
        EXPECT_NEAR(s.cuvetteAbs[i], row.absorbance, 2e-6);
        EXPECT_NEAR(s.cuvetteTra[i], std::pow(10.0, -s.cuvetteAbs[i]), 1e-6 * s.cuvetteTra[i]);
    }
}

TEST(CuvetteSpectrum, ReferenceIsTolueneAtEveryPoint)
{
    Spectrometer s;
    CuvetteSpectrum(s, 1e-3, 1e-3, 1e-3);  // whatever was loaded before
    CuvetteSpectrum(s);
    EXPECT_EQ(s.cuvetteAbs, TolueneAbsorbance());
    for (int i = 0; i < SpectrumPoints; ++i)
        ASSERT_NEAR(s.cuvetteTra[i], std::pow(10.0, -s.cuvetteAbs[i]), 1e-6 * s.cuvetteTra[i]) << "at index " << i;
}

// --- The measured scan --------------------------------------------------------------------------

TEST(MeasureSpectrum, WithNoLampTheInstrumentReadsItsDarkLimit)
{
    enum What { Reference, Sample, CorrectedSample };
    struct Row {
        What what;
        ScanSpeed speed;
        // One noise count reads as light at this speed; where the reference absorbs more than this,
        // a corrected dark sample may read below 2.0.
        double oneCountReference;
    };
    const Row rows[] = {
        {Reference, Fast, 0},  {Reference, Slow, 0},          {Sample, Fast, 0},
        {Sample, Medium, 0},   {CorrectedSample, Fast, 0.80}, {CorrectedSample, Medium, 1.40},
        {CorrectedSample, Slow, 1.9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.what << " " << SpeedName(row.speed));
        SeedRandom(11);
        Spectrometer s;
        if (row.what == CorrectedSample)
            AcceptReference(s, Slow);
        CuvetteSpectrum(s, 2e-5, 2e-5, 2e-5);
        s.sampleLoaded = row.what != Reference;
        MeasureSpectrum(s, false, false, row.speed);

        const Spectrum& a = row.what == Reference ? s.referenceAbs : s.sampleAbs;
        const Spectrum& t = row.what == Reference ? s.referenceTra : s.sampleTra;
        int dark = 0, unusable = 0;
        for (int i = 0; i < SpectrumPoints; ++i) {
            if (row.what == CorrectedSample && s.referenceAbs[i] >= 1.9f) {
                ASSERT_EQ(a[i], 0.0f) << "at index " << i;
                ASSERT_EQ(t[i], 1.0f) << "at index " << i;
                ++unusable;
            } else if (row.what != CorrectedSample || s.referenceAbs[i] < row.oneCountReference) {
                ASSERT_EQ(a[i], 2.0f) << "at index " << i;
                ASSERT_EQ(t[i], 0.01f) << "at index " << i;
                ++dark;
            }
        }
        EXPECT_GT(dark, 900);
        if (row.what == CorrectedSample) {
            EXPECT_GT(unusable, 100);
        }
    }
}

TEST(MeasureSpectrum, UvLampAloneAbove714NmGivesAFewDiscreteLevels)
{
    SeedRandom(3);
    Spectrometer s;
    CuvetteSpectrum(s);
    MeasureSpectrum(s, true, false, Fast);

    // At 0.002002428 of lamp light one count is a large step: T can only be k counts' worth.
    std::set<float> levels;
    for (int i = At(714.0); i < SpectrumPoints; ++i)
        levels.insert(s.referenceTra[i]);
    EXPECT_GE(levels.size(), 2u);
    EXPECT_LE(levels.size(), 3u);
    for (float level : levels) {
        bool isCountLevel = false;
        for (int k = 0; k <= 3; ++k) {
            const double t = std::clamp(k * 1.61 / 1024 / 0.002002428, 0.01, 1.0);
            isCountLevel = isCountLevel || std::fabs(level - t) < 1e-5;
        }
        EXPECT_TRUE(isCountLevel) << level;
    }
}

TEST(MeasureSpectrum, DrawsOnceForEachPointBelowTheNoiseGateAndNeverAtOrAboveIt)
{
    Spectrometer s;
    int below = 0;
    for (int i = 0; i < SpectrumPoints; ++i) {
        s.cuvetteAbs[i] = i % 3 == 0 ? std::nextafter(1.99f, 0.0f) : (i % 3 == 1 ? 1.99f : 6.0f);
        s.cuvetteTra[i] = static_cast<float>(std::pow(10.0, -s.cuvetteAbs[i]));
        below += i % 3 == 0;
    }
    SeedRandom(2024);
    MeasureSpectrum(s, true, true, Fast);
    const double nextAfterScan = RandomUniform();
    SeedRandom(2024);
    for (int k = 0; k < below; ++k)
        RandomUniform();
    EXPECT_EQ(nextAfterScan, RandomUniform());

    // Points at the gate and above read the same whatever the seed; points below it do not.
    const Spectrum first = s.referenceAbs;
    SeedRandom(99);
    MeasureSpectrum(s, true, true, Fast);
    int differing = 0;
    for (int i = 0; i < SpectrumPoints; ++i) {
        if (i % 3 != 0) {
            ASSERT_EQ(s.referenceAbs[i], first[i]) << "at index " << i;
        } else {
            differing += s.referenceAbs[i] != first[i];
        }
    }
    EXPECT_GT(differing, 50);
}

TEST(MeasureSpectrum, SaturatedSampleRoundsToNoCountsAndReadsTwo)
{
    SeedRandom(5);
    Spectrometer s;
    CuvetteSpectrum(s, 1.0, 0.0, 0.0);  // 1 mol/l acenaphthene
    s.sampleLoaded = true;
    MeasureSpectrum(s, true, true, Slow);
    const int i = At(293.0);
    EXPECT_EQ(s.cuvetteAbs[i], 6.0f);
    EXPECT_EQ(s.sampleAbs[i], 2.0f);
    EXPECT_EQ(s.sampleTra[i], 0.01f);
}

TEST(MeasureSpectrum, ReferenceCorrectionDividesRawTransmittanceAndSubtractsRawAbsorbance)
{
    struct Row {
        const char* what;
        float cuvetteTra;
        float referenceAbs;
        float referenceTra;
        float absorbance;
        float transmittance;
    };
    // At 800 nm with both lamps on at the Slow speed, one count is 1/16384 of the signal, so the raw
    // readings follow the cuvette closely (0.001 reads as 16 counts: T 0.000976, A 3.0103).
    const Row rows[] = {
        {"usable reference", 0.5f, 0.3f, 0.501187f, 0.00101f, 0.99768f},
        {"reference just below 1.9", 0.001f, std::nextafter(1.9f, 0.0f), 0.0125893f, 1.11033f, 0.077566f},
        {"reference at 1.9", 0.001f, 1.9f, 0.0125893f, 0.0f, 1.0f},
        {"reference at its 2.0 limit", 0.001f, 2.0f, 0.01f, 0.0f, 1.0f},
        {"sample lighter than reference", 0.9f, 0.3f, 0.501187f, 0.0f, 1.0f},
        {"sample far darker than reference", 0.0002f, 0.01f, 0.977237f, 2.0f, 0.01f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Spectrometer s;
        s.cuvetteAbs.fill(3.0f);  // above the noise gate: the reading is exact
        s.cuvetteTra.fill(row.cuvetteTra);
        s.referenceAbs.fill(row.referenceAbs);
        s.referenceTra.fill(row.referenceTra);
        s.referenceSaved = true;
        s.sampleLoaded = true;
        MeasureSpectrum(s, true, true, Slow);
        EXPECT_NEAR(s.sampleAbs[1200], row.absorbance, 2e-5);
        EXPECT_NEAR(s.sampleTra[1200], row.transmittance, 2e-5);
        EXPECT_EQ(s.referenceAbs[1200], row.referenceAbs);  // a sample scan leaves the reference alone
    }
}

TEST(MeasureSpectrum, TolueneOnlyUnknownAgainstItsReferenceReadsZero)
{
    SeedRandom(17);
    Spectrometer s;
    AcceptReference(s, Medium);
    ResetProgramState();
    Record.currentMaterial = Unknown;  // composition all zero
    const auto [c1, c2, c3] = SampleConcentrations();
    CuvetteSpectrum(s, c1, c2, c3);
    s.sampleLoaded = true;
    MeasureSpectrum(s, true, true, Medium);

    int unusable = 0, differing = 0;
    for (int i = 0; i < SpectrumPoints; ++i) {
        if (s.referenceAbs[i] >= 1.9f) {
            ASSERT_EQ(s.sampleAbs[i], 0.0f) << "at index " << i;
            ASSERT_EQ(s.sampleTra[i], 1.0f) << "at index " << i;
            ++unusable;
            continue;
        }
        // Same cuvette, so the two readings differ only by their noise: at most two counts apart.
        const double referenceCounts = std::round(s.referenceTra[i] * Lamp(i, true, true) * 4096 / 1.61);
        if (referenceCounts <= 2.0)
            continue;
        ASSERT_LE(s.sampleAbs[i], std::log10(referenceCounts / (referenceCounts - 2)) + 1e-6) << "at index " << i;
        ASSERT_GE(s.sampleTra[i], (referenceCounts - 2) / referenceCounts - 1e-6) << "at index " << i;
        differing += s.sampleAbs[i] != 0.0f;
    }
    EXPECT_GT(unusable, 100);
    EXPECT_GT(differing, 100);
}

TEST(MeasureSpectrum, ComputesAllPointsWhateverTheScanRange)
{
    SeedRandom(8);
    Spectrometer s;
    s.startWavelength = 400;
    s.endWavelength = 410;
    s.scanPosition = 400;
    CuvetteSpectrum(s);
    MeasureSpectrum(s, true, true, Fast);
    for (int i = 0; i < SpectrumPoints; ++i) {
        ASSERT_GT(s.referenceAbs[i], 0.0f) << "at index " << i;  // toluene absorbs everywhere
        ASSERT_LT(s.referenceTra[i], 1.0f) << "at index " << i;
        ASSERT_EQ(s.sampleAbs[i], 0.0f) << "a reference scan wrote the sample at " << i;
        ASSERT_EQ(s.sampleTra[i], 1.0f) << "a reference scan wrote the sample at " << i;
    }
}

TEST(MeasureSpectrum, SpeedCodeOutsideTheThreeActsAsTheNearestSpeed)
{
    auto scan = [](ScanSpeed speed) {
        SeedRandom(21);
        Spectrometer s;
        CuvetteSpectrum(s);
        MeasureSpectrum(s, true, true, speed);
        return s.referenceAbs;
    };
    EXPECT_EQ(scan(static_cast<ScanSpeed>(0)), scan(Fast));
    EXPECT_EQ(scan(static_cast<ScanSpeed>(99)), scan(Slow));
    EXPECT_NE(scan(Fast), scan(Slow));
}

// --- Detector noise, statistically -------------------------------------------------------------

// Counts are set a quarter or three quarters of a count past a whole number, so each noise offset
// of -1, -0.5, 0, +0.5, +1 count lands on a count that can be told apart; the offsets must occur
// 1/8, 1/8, 1/2, 1/8, 1/8 of the time.
TEST(MeasureSpectrum, NoiseOffsetsOccurInTheirProportions)
{
    constexpr double n = 16384.0;  // Slow
    constexpr int base = 200;      // counts, enough for T above the 0.01 limit everywhere
    Spectrometer s;
    for (int i = 0; i < SpectrumPoints; ++i) {
        const double counts = base + (i % 2 == 0 ? 0.25 : 0.75);
        s.cuvetteTra[i] = static_cast<float>(counts * 1.61 / (n * Lamp(i, true, true)));
        s.cuvetteAbs[i] = 0.5f;
    }
    long quarter[3] = {}, threeQuarter[3] = {};
    long quarterTotal = 0, threeQuarterTotal = 0;
    for (int scan = 0; scan < 100; ++scan) {
        SeedRandom(1000 + scan);
        MeasureSpectrum(s, true, true, Slow);
        for (int i = 0; i < SpectrumPoints; ++i) {
            const long k = std::lround(s.referenceTra[i] * Lamp(i, true, true) * n / 1.61);
            if (i % 2 == 0) {
                ASSERT_TRUE(k >= base - 1 && k <= base + 1) << k;
                ++quarter[k - (base - 1)];
                ++quarterTotal;
            } else {
                ASSERT_TRUE(k >= base && k <= base + 2) << k;
                ++threeQuarter[k - base];
                ++threeQuarterTotal;
            }
        }
    }
    // x.25: -1 -> k-1; -0.5, 0 -> k; +0.5, +1 -> k+1.  x.75: -1, -0.5 -> k; 0, +0.5 -> k+1; +1 -> k+2.
    const double minusOne = double(quarter[0]) / quarterTotal;
    const double plusOne = double(threeQuarter[2]) / threeQuarterTotal;
    const double minusHalf = double(threeQuarter[0]) / threeQuarterTotal - minusOne;
    const double plusHalf = double(quarter[2]) / quarterTotal - plusOne;
    const double none = 1.0 - minusOne - minusHalf - plusHalf - plusOne;
    EXPECT_NEAR(minusOne, 0.125, 0.01);
    EXPECT_NEAR(minusHalf, 0.125, 0.01);
    EXPECT_NEAR(none, 0.5, 0.01);
    EXPECT_NEAR(plusHalf, 0.125, 0.01);
    EXPECT_NEAR(plusOne, 0.125, 0.01);
}

// With no light the counts sit at 0; the +/-0.5 offsets fall on ties and round to the even 0, so
// only the +1 offset (1/8 of draws) reads one count. Seen through a corrected sample, where one Fast
// count against a reference of A 1.5 reads A 1.30 instead of the 2.0 limit.
TEST(MeasureSpectrum, HalfCountTiesRoundToEven)
{
    Spectrometer s;
    s.cuvetteAbs.fill(0.5f);
    s.cuvetteTra.fill(0.3f);
    s.referenceAbs.fill(1.5f);
    s.referenceTra.fill(0.0316228f);
    s.referenceSaved = true;
    s.sampleLoaded = true;
    long oneCount = 0, total = 0;
    for (int scan = 0; scan < 40; ++scan) {
        SeedRandom(500 + scan);
        MeasureSpectrum(s, false, false, Fast);
        for (int i = 0; i < SpectrumPoints; ++i, ++total) {
            if (s.sampleAbs[i] == 2.0f)
                continue;
            ASSERT_NEAR(s.sampleAbs[i], 1.3035, 1e-3);
            ++oneCount;
        }
    }
    EXPECT_NEAR(double(oneCount) / total, 0.125, 0.01);
}
