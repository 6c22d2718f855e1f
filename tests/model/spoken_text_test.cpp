// What a screen reader hears of the flask and the plot: the facts the pictures show, as sentences.
#include "model/spoken_text.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row sets up the bench by hand and gives the exact sentence expected. Whether flask and
// fillPercent go to the stock or the dilution side of the bench follows from mode.
struct FlaskCase {
    const char* what;
    std::int32_t mode;  // BenchMode
    BenchStep step;
    // A code, not a volume: in the rows below 1 to 5 read as 5, 10, 25, 50 and 100 ml, and 0 means
    // none chosen.
    std::int32_t flask;
    // Also a code: 1, 4 and 8 read as 25, 100 and 200 µl.
    std::int32_t pipette;
    float weightMg;
    // Percent of the flask's nominal volume, with the mark at 100: 50 in a 25 ml flask is 12.5 ml,
    // and 101 in a 100 ml flask is 101.0 ml.
    float fillPercent;
    const char* said;
};

// A fresh program with the bench on dilution 3 of Anthracene.
void freshBench()
{
    BuildFlaskVolumeTable();
    ResetProgramState();
    ResetMeasurements();
    Record.currentMaterial = Anthracene;
    // Slots count from 1, but the array is indexed from 0 by material, hence the minus one.
    Record.currentSlot[Anthracene - 1] = 3;
}

class FlaskText : public ::testing::TestWithParam<FlaskCase> {
protected:
    // Runs before each row, because Record and BenchMode are globals that an earlier row would
    // otherwise leave changed.
    void SetUp() override { freshBench(); }
};

TEST_P(FlaskText, SaysWhatThePictureShows)
{
    const FlaskCase& c = GetParam();
    BenchMode = c.mode;
    SolutionBench bench;
    // Must come before the assignments below, so that the row's values, not those the refresh
    // leaves, are what the text is made from.
    bench.RefreshBench();
    bench.step = c.step;
    // The view modes use the same flask and fill fields as the matching prepare modes.
    const bool dilution = c.mode == PrepareDilution || c.mode == ViewDilution;
    (dilution ? bench.dilutionFlask : bench.stockFlask) = c.flask;
    bench.pipette = c.pipette;
    // Set in the dilution modes too: the last row puts 20 mg here and expects a sentence that does
    // not mention it.
    bench.weight = c.weightMg;
    (dilution ? bench.dilutionFill : bench.stockFill) = c.fillPercent;
    EXPECT_EQ(FlaskContentText(bench), c.said) << c.what;
}

// The position words follow the fill, not the printed volume: 99.9 % of 25 ml is 24.975 ml, which
// prints as 25.0 ml but is still just below the mark. The 5 and 10 ml flasks print two decimals
// (99.2 % of 5 ml is 4.96 ml), the larger ones one. The bytes C2 B5 are the UTF-8 micro sign; the
// l after them is no hex digit, so it ends the escape.
INSTANTIATE_TEST_SUITE_P(
    Bench, FlaskText,
    ::testing::Values(
        FlaskCase{"no flask yet", PrepareStock, BenchStep::ChooseStockFlask, 0, 0, 0, 0,
                  "Empty flask, its size not chosen yet"},
        FlaskCase{"flask chosen", PrepareStock, BenchStep::WeighSolute, 3, 0, 0, 0, "25 ml flask, empty"},
        FlaskCase{"weighing", PrepareStock, BenchStep::WeighSolute, 3, 0, 20.034f, 0,
                  "25 ml flask with 20.03 mg of solute"},
        FlaskCase{"weighed, no solvent", PrepareStock, BenchStep::FillStockFlask, 3, 0, 20.03f, 0,
                  "25 ml flask with 20.03 mg of solute, no solvent yet"},
        FlaskCase{"filling", PrepareStock, BenchStep::FillStockFlask, 3, 0, 20.03f, 50.0f,
                  "25 ml flask with 20.03 mg of solute, filled to 12.5 ml, below the mark"},
        FlaskCase{"a row short of the mark", PrepareStock, BenchStep::FillStockFlask, 3, 0, 20.03f, 99.9f,
                  "25 ml flask with 20.03 mg of solute, filled to 25.0 ml, just below the mark"},
        FlaskCase{"to the mark", PrepareStock, BenchStep::FillStockFlask, 3, 0, 20.03f, 100.0f,
                  "25 ml flask with 20.03 mg of solute, filled to 25.0 ml, on the mark"},
        FlaskCase{"over the mark", PrepareStock, BenchStep::FillStockFlask, 5, 0, 2.5f, 101.0f,
                  "100 ml flask with 2.50 mg of solute, filled to 101.0 ml, above the mark"},
        FlaskCase{"a small flask to a hundredth of a ml", PrepareStock, BenchStep::FillStockFlask, 1, 0, 1.0f, 99.2f,
                  "5 ml flask with 1.00 mg of solute, filled to 4.96 ml, below the mark"},
        FlaskCase{"a stored stock", ViewStock, BenchStep::FillStockFlask, 4, 0, 12.0f, 100.0f,
                  "50 ml flask with 12.00 mg of solute, filled to 50.0 ml, on the mark"},
        FlaskCase{"dilution flask chosen", PrepareDilution, BenchStep::ChoosePipette, 2, 0, 0, 0,
                  "10 ml flask, empty"},
        FlaskCase{"stock pipetted", PrepareDilution, BenchStep::FillDilutionFlask, 2, 4, 0, 0,
                  "10 ml flask with 100 \xC2\xB5l of stock solution, no solvent yet"},
        FlaskCase{"dilution filled", PrepareDilution, BenchStep::FillDilutionFlask, 2, 8, 0, 100.0f,
                  "10 ml flask with 200 \xC2\xB5l of stock solution, filled to 10.00 ml, on the mark"},
        FlaskCase{"the stock's weight is not the dilution's", PrepareDilution, BenchStep::FillDilutionFlask, 5, 1, 20.0f,
                  98.0f, "100 ml flask with 25 \xC2\xB5l of stock solution, filled to 98.0 ml, below the mark"}));

// The level alone, as the bench says it when filling stops: "just" within four rows of the mark.
struct LevelCase {
    const char* what;
    std::int32_t mode;
    std::int32_t flask;
    float fillPercent;
    const char* said;
};

class FillLevel : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override { freshBench(); }
};

TEST_P(FillLevel, SaysTheVolumeAndWhereTheMeniscusStands)
{
    const LevelCase& c = GetParam();
    BenchMode = c.mode;
    SolutionBench bench;
    bench.RefreshBench();
    const bool dilution = c.mode == PrepareDilution;
    // A filling step, so that the flask text compared further down tells a level too.
    bench.step = dilution ? BenchStep::FillDilutionFlask : BenchStep::FillStockFlask;
    (dilution ? bench.dilutionFlask : bench.stockFlask) = c.flask;
    (dilution ? bench.dilutionFill : bench.stockFill) = c.fillPercent;
    EXPECT_EQ(FillLevelText(bench), c.said) << c.what;
    // The flask's own text ends with the same words.
    if (c.fillPercent > 0) {
        const std::string flask = FlaskContentText(bench);
        // Keeps what follows the first comma, so "12.5 ml, below the mark" leaves "below the
        // mark". The row with zero fill has no comma; find would give npos there, which the check
        // on fillPercent avoids.
        const std::string level = std::string(c.said).substr(std::string(c.said).find(", ") + 2);
        EXPECT_EQ(flask.substr(flask.size() - level.size()), level) << flask;
    }
}

// Three of the 25 ml rows print the same 25.0 ml, for 24.975, 25 and 25.025 ml, so only the words
// after the comma tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Bench, FillLevel,
    ::testing::Values(LevelCase{"nothing added", PrepareStock, 3, 0, "no solvent yet"},
                      LevelCase{"half full", PrepareStock, 3, 50.0f, "12.5 ml, below the mark"},
                      LevelCase{"a row short", PrepareStock, 3, 99.9f, "25.0 ml, just below the mark"},
                      LevelCase{"on the mark", PrepareStock, 3, 100.0f, "25.0 ml, on the mark"},
                      LevelCase{"a little over", PrepareStock, 3, 100.1f, "25.0 ml, just above the mark"},
                      LevelCase{"well over", PrepareStock, 5, 103.0f, "103.0 ml, above the mark"},
                      LevelCase{"a dilution flask", PrepareDilution, 2, 99.0f, "9.90 ml, below the mark"}));

// A plain TEST shares just the suite name with the fixture above. Its SetUp does not run here, so
// the state is reset by hand.
TEST(FlaskText, BenchWithNothingToWorkOnHasAnEmptyFlask)
{
    ResetProgramState();
    ResetMeasurements();
    Record.currentMaterial = Unknown;
    BenchMode = PrepareStock;
    SolutionBench bench;
    bench.RefreshBench();
    EXPECT_EQ(FlaskContentText(bench), "Empty flask");
}

// A spectrum of small values with a band whose top is at `peakIndex`.
Spectrum withBand(int peakIndex, float top)
{
    // The band is a parabola 13 points wide: with a top of 0.873 it falls to 0.513 six points
    // away, still far above the 0.01 around it. peakIndex must lie at least six points inside both
    // ends of the spectrum, or the loop writes outside the array.
    Spectrum s{};
    s.fill(0.01f);
    for (int d = -6; d <= 6; ++d)
        s[static_cast<std::size_t>(peakIndex + d)] = top - 0.01f * static_cast<float>(d * d);
    return s;
}

struct PlotCase {
    const char* what;
    const char* title;
    // Whole nanometres. A scanPosition equal to start means nothing is revealed yet, and one equal
    // to end means the scan is finished.
    int start, end, scanPosition;
    // A point index, not a wavelength: points are 0.5 nm apart from 200 nm, so 313 is 356.5 nm.
    int peakIndex;
    const char* said;
};

class PlotText : public ::testing::TestWithParam<PlotCase> {};

TEST_P(PlotText, SaysTheRangeAndTheHighestAbsorbanceRevealed)
{
    const PlotCase& c = GetParam();
    EXPECT_EQ(PlotSummaryText(c.title, withBand(c.peakIndex, 0.873f), c.start, c.end, c.scanPosition), c.said) << c.what;
}

// On a flat stretch the first point wins: scanned to 340 nm, the band from 353.5 nm is still
// hidden and 0.010 is reported at 300.0 nm. Both ends of the revealed range count, as the 356 nm
// row shows. In the cut-off row the band spans 278 to 284 nm and is passed over, the search giving
// 285.0 nm; when the scan has reached only 280 nm, the band at 275 nm is reported after all.
INSTANTIATE_TEST_SUITE_P(
    Plot, PlotText,
    ::testing::Values(
        PlotCase{"a finished scan", "Anthracene - 3", 300, 500, 500, 313,
                 "Anthracene - 3: absorbance spectrum from 300 to 500 nm, highest absorbance 0.873 at 356.5 nm"},
        PlotCase{"nothing scanned yet", "Reference / Toluene", 300, 500, 300, 313,
                 "Reference / Toluene: absorbance spectrum from 300 to 500 nm, not scanned yet"},
        PlotCase{"only the revealed part counts", "Perylene - 10", 300, 500, 340, 313,
                 "Perylene - 10: absorbance spectrum from 300 to 500 nm, scanned to 340 nm so far, highest absorbance "
                 "0.010 at 300.0 nm"},
        PlotCase{"the band at the scan's end", "", 300, 500, 357, 313,
                 "absorbance spectrum from 300 to 500 nm, scanned to 357 nm so far, highest absorbance 0.873 at 356.5 nm"},
        PlotCase{"a band outside the range", "Unknown - 1", 400, 800, 800, 313,
                 "Unknown - 1: absorbance spectrum from 400 to 800 nm, highest absorbance 0.010 at 400.0 nm"},
        PlotCase{"a band on the range's last point", "Unknown - 1", 200, 356, 356, 312,
                 "Unknown - 1: absorbance spectrum from 200 to 356 nm, highest absorbance 0.873 at 356.0 nm"},
        PlotCase{"noise below the toluene's cut-off is no band", "Perylene - 1", 270, 500, 500, WavelengthIndex(281),
                 "Perylene - 1: absorbance spectrum from 270 to 500 nm, highest absorbance 0.010 at 285.0 nm"},
        PlotCase{"only the opaque part scanned so far", "Perylene - 1", 270, 500, 280, WavelengthIndex(275),
                 "Perylene - 1: absorbance spectrum from 270 to 500 nm, scanned to 280 nm so far, highest absorbance "
                 "0.873 at 275.0 nm"}));

// The two fills are deliberately no matching pair: absorbance 0.25 would mean a transmittance of
// about 0.562, so reading 0.5000 shows that the value comes from the transmittance array and is
// not computed from the other.
TEST(CursorText, ReadsThePlotsModeAtTheCursorAndHoldsToTheEnds)
{
    Spectrum abs{}, tra{};
    abs.fill(0.25f);
    tra.fill(0.5f);
    abs[313] = 0.873f;
    tra[313] = 0.1339f;
    EXPECT_EQ(CursorReadingText(313, abs, tra, AbsorbanceMode), "356.5 nm, absorbance 0.8730");
    EXPECT_EQ(CursorReadingText(313, abs, tra, TransmittanceMode), "356.5 nm, transmittance 0.1339");
    // An index outside the spectrum is held to the nearest end: -4 reads point 0 at 200.0 nm, and
    // seven past the count reads the last point at 800.0 nm.
    EXPECT_EQ(CursorReadingText(-4, abs, tra, AbsorbanceMode), "200.0 nm, absorbance 0.2500");
    EXPECT_EQ(CursorReadingText(SpectrumPoints + 7, abs, tra, TransmittanceMode), "800.0 nm, transmittance 0.5000");
}

} // namespace
