/*
 * Drives the measurement screen's engine through its free functions and checks both what it stores
 * and what it tells the screen. The engine keeps its state in the globals Record, TheSpectrometer,
 * LastScanStart and LastScanEnd, so the fixture resets them and opens the screen before each test.
 * A recorder takes the panel calls, and a dialog double answers questions and collects notices.
 * Most tests follow the operator's path: load a reference or sample, open the scan view, set the
 * range, scan, tick, then save or return. Spectrum indexes count half nanometres from 200 nm, so
 * 300 nm is index 200 and 800 nm is index 1200.
 */
#include "model/random_source.h"
#include "model/scan_engine.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace {

// Keeps what the engine told the screen, as the screen's controls would hold it.
class PanelRecorder : public MeasurementPanel {
public:
    void ShowView(PanelView v) override { view = v; }
    void SetEnabled(PanelControl c, bool e) override { enabledState[c] = e; }
    // The view is copied into an owned string, because the text it points at need not outlive the
    // call.
    void SetText(PanelControl c, std::string_view t) override { texts[c] = std::string(t); }
    void SetIndicator(IndicatorColour c) override { indicator = c; }
    void SetUpDownBounds(int l, int u) override
    {
        lower = l;
        upper = u;
    }
    void SetUpDownPosition(int p) override { position = p; }
    void SelectSpeedAndMode(ScanSpeed s, MeasurementModeCode m) override
    {
        speed = s;
        mode = m;
    }
    // Tests compare this count before and after an action, so the absolute number of paints does
    // not matter.
    void PaintPlot() override { ++paints; }
    void ShowSessionControl() override { ++sessionControlShown; }

    // Controls the engine never touched keep their design state: enabled.
    bool enabled(PanelControl c) const
    {
        const auto it = enabledState.find(c);
        return it == enabledState.end() || it->second;
    }
    std::string text(PanelControl c) const
    {
        // A control the engine has not written reads as an empty string. Erasing an entry from
        // texts is therefore enough to tell whether a later call wrote to it.
        const auto it = texts.find(c);
        return it == texts.end() ? std::string() : it->second;
    }

    PanelView view = PanelView::Neither;
    std::map<PanelControl, bool> enabledState;
    std::map<PanelControl, std::string> texts;
    IndicatorColour indicator = IndicatorColour::Green;
    // -1 is outside the valid positions, so an expectation on these can pass only after the engine
    // has set them.
    int lower = -1, upper = -1, position = -1;
    // Empty until the engine selects something. Comparing an empty optional with a value is false,
    // so a missing SelectSpeedAndMode call fails the check.
    std::optional<ScanSpeed> speed;
    std::optional<MeasurementModeCode> mode;
    int paints = 0;
    int sessionControlShown = 0;
};

using PC = PanelControl;

// Exact comparison is intended: it looks for the fill values of an unmeasured spectrum, 0 for
// absorbance and 1 for transmittance, not for computed results.
bool allPoints(const Spectrum& s, float value)
{
    for (float v : s)
        if (v != value)
            return false;
    return true;
}

// Each test gets a new fixture object, so the panel and dialogs start empty, while the globals
// carry over between tests and have to be reset in SetUp.
class ScanEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        // A fixed seed makes any random part of a measurement the same on every run, so the
        // threshold checks give the same result each time.
        SeedRandom(7);
        Record.reference.assign("ENGINE");
        for (int m = 0; m < MaterialCount; ++m)
            Record.currentSlot[m] = 1;
        // Anthracene, measurement 03: a dilution ready to measure.
        Record.currentMaterial = Anthracene;
        // Slots count from 1 but the arrays count from 0, so slot 3 is stored at [1][2], where the
        // first index belongs to Anthracene. The tests below look for their results there.
        Record.currentSlot[1] = 3;
        Record.stockPrepared[1] = 1;
        Record.stockConcentration[1] = 0.2f;
        Record.dilutionPrepared[1][2] = 1;
        Record.dilutionFactor[1][2] = 0.02f;
        Record.unknownComposition[1] = 20.0f;
        // This has to come after the record is filled in, since the title and the choice between a
        // new and a stored measurement are taken from it.
        OpenMeasurementScreen(panel);
    }

    void tickUntilFinished()
    {
        // The bound stops a scan that never ends from hanging the run. The longest scan here, Slow
        // over 200 to 800, needs 600 ticks. If no scan is running, the loop does nothing and the
        // check passes.
        for (int tick = 0; tick < 1000 && TheSpectrometer.scanning; ++tick)
            SpectrometerTick(panel);
        // A fatal assertion in a helper leaves only the helper; the calling test carries on with
        // its next line.
        ASSERT_FALSE(TheSpectrometer.scanning);
    }

    // One button starts, stops and clears, and the engine picks the action from the caption it is
    // given. Passing the caption now on the panel means that calling this repeatedly steps through
    // Scan, Stop and Clear as real presses would.
    void scan(ScanSpeed speed = Fast)
    {
        ScanButtonPress(panel, panel.text(PC::ButtonS1), panel.text(PC::EditW1), panel.text(PC::EditW2), true, true,
                        speed);
    }

    // Load Reference, Wavelength Scan, range, Scan to the end, Save and Return.
    void acceptReference(const char* start, const char* end)
    {
        LoadReference(panel);
        OpenScanView(panel, true, true);
        SetStartWavelength(panel, start);
        SetEndWavelength(panel, end);
        scan();
        tickUntilFinished();
        // With the reference in the holder, saving accepts it for later samples and goes back to
        // the instrument view; nothing is stored in the slot.
        SaveMeasurement(panel, Fast, AbsorbanceMode);
    }

    ScratchDirectory dir;
    RecordingDialogs dialogs;
    PanelRecorder panel;
};

// ---- entry ----

TEST_F(ScanEngineTest, NewMeasurementOpensTheInstrumentViewWithTheTitle)
{
    EXPECT_EQ(panel.view, PanelView::Instrument);
    EXPECT_EQ(TheSpectrometer.measurementTitle, "Anthracene - 3");
    EXPECT_EQ(panel.text(PC::LabelM1), "Anthracene - 3");
    EXPECT_EQ(panel.text(PC::Label3), "Anthracene - 3");
    for (PC c : {PC::ButtonT1, PC::ButtonT2, PC::ButtonM1, PC::ButtonM2})
        EXPECT_TRUE(panel.enabled(c));
    // These two stay disabled while the holder is empty; loading a sample or a reference enables
    // them.
    for (PC c : {PC::ButtonT3, PC::ButtonT4})
        EXPECT_FALSE(panel.enabled(c));
    EXPECT_EQ(panel.text(PC::EditT1), "20");
    EXPECT_EQ(panel.text(PC::LabelT2), "DegC = 20");
    EXPECT_EQ(panel.text(PC::LabelT3), "Min: 10    Max: 30");
    EXPECT_EQ(panel.text(PC::EditW1), "200");
    EXPECT_EQ(panel.text(PC::EditW2), "800");
    EXPECT_EQ(panel.lower, 0);
    // (800 - 200) * 2 = 1200, the index of the last point.
    EXPECT_EQ(panel.upper, 1200);
    EXPECT_EQ(panel.position, 0);

    // Changing the record alone does not alter the open screen; the new selection takes effect
    // when the screen is opened again.
    Record.currentMaterial = Unknown;
    OpenMeasurementScreen(panel);
    EXPECT_EQ(TheSpectrometer.measurementTitle, "Unknown - 1");
}

TEST_F(ScanEngineTest, LastRangeIsOfferedToTheNextMeasurement)
{
    // These two globals outlive a single measurement and supply the starting range of the next
    // one.
    LastScanStart = 300;
    LastScanEnd = 650;
    OpenMeasurementScreen(panel);
    EXPECT_EQ(TheSpectrometer.startWavelength, 300);
    EXPECT_EQ(TheSpectrometer.endWavelength, 650);
    EXPECT_EQ(TheSpectrometer.scanPosition, 300);
    // The cursor begins at the start of the range: (300 - 200) * 2 = 200. The upper bound below
    // follows the same rule: (650 - 200) * 2 = 900.
    EXPECT_EQ(TheSpectrometer.cursorIndex, 200);
    EXPECT_EQ(panel.text(PC::EditW1), "300");
    EXPECT_EQ(panel.lower, 200);
    EXPECT_EQ(panel.upper, 900);
}

// A stored measurement opens for viewing; a damaged one opens sensibly.
TEST_F(ScanEngineTest, StoredMeasurementOpensForViewing)
{
    // Stored values are made usable in order: the start is held to 200..790, then the end to start
    // + 10..800. So 795..300 becomes start 790 and then end 800, and 500..505 becomes 500..510.
    // Speeds 0 and 7 fall back to Fast, and modes -1 and 3 to absorbance. The row of smallest
    // integers checks that the limits hold at the extreme of the type.
    const struct {
        std::int32_t start, end, speed, mode;
        std::int32_t wantStart, wantEnd;
        ScanSpeed wantSpeed;
        MeasurementModeCode wantMode;
    } rows[] = {
        {250, 700, Medium, TransmittanceMode, 250, 700, Medium, TransmittanceMode},
        {200, 800, Slow, AbsorbanceMode, 200, 800, Slow, AbsorbanceMode},
        {-5, 99999, 7, -1, 200, 800, Fast, AbsorbanceMode},
        {795, 300, 0, 3, 790, 800, Fast, AbsorbanceMode},
        {500, 505, 2, 2, 500, 510, Medium, TransmittanceMode},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(), 1, 1, 200, 210, Fast,
         AbsorbanceMode},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.start << ".." << row.end);
        // This flag makes the screen open in the scan view with the stored data; while it is 0,
        // the same slot opens as a new measurement.
        Record.measured[1][2] = 1;
        Record.scanStart[1][2] = row.start;
        Record.scanEnd[1][2] = row.end;
        Record.scanSpeed[1][2] = row.speed;
        Record.measurementMode[1][2] = row.mode;
        // Different values at one point show that the two spectra are not swapped on loading. Both
        // are exact in binary, so they can be compared with EXPECT_EQ.
        Record.absorbance[1][2][321] = 0.625f;
        Record.transmittance[1][2][321] = 0.25f;
        // A blank recorder for each row keeps settings left by the previous row from satisfying
        // the checks.
        panel = PanelRecorder{};
        OpenMeasurementScreen(panel);

        const Spectrometer& s = TheSpectrometer;
        EXPECT_EQ(s.startWavelength, row.wantStart);
        EXPECT_EQ(s.endWavelength, row.wantEnd);
        // A stored scan counts as complete, so its position stands at the end of the range while
        // the cursor goes to the start.
        EXPECT_EQ(s.scanPosition, row.wantEnd);
        EXPECT_EQ(s.cursorIndex, (row.wantStart - 200) * 2);
        EXPECT_TRUE(s.sampleLoaded);
        EXPECT_EQ(s.sampleAbs[321], 0.625f);
        EXPECT_EQ(s.sampleTra[321], 0.25f);
        EXPECT_EQ(panel.speed, row.wantSpeed);
        EXPECT_EQ(panel.mode, row.wantMode);
        EXPECT_EQ(panel.view, PanelView::Scan);
        EXPECT_EQ(panel.text(PC::EditW1), std::to_string(row.wantStart));
        EXPECT_EQ(panel.text(PC::EditW2), std::to_string(row.wantEnd));
        EXPECT_EQ(panel.lower, (row.wantStart - 200) * 2);
        EXPECT_EQ(panel.upper, (row.wantEnd - 200) * 2);
        // Viewing allows moving the cursor, changing the display and leaving. The range edits and
        // the scan and save buttons stay disabled, so a stored measurement cannot be changed from
        // here.
        for (PC c : {PC::ButtonS2, PC::RadioGroup2, PC::EditC1, PC::UpDown1, PC::PaintBox1})
            EXPECT_TRUE(panel.enabled(c));
        for (PC c : {PC::ButtonS1, PC::ButtonS3, PC::EditW1, PC::EditW2, PC::RadioGroup1})
            EXPECT_FALSE(panel.enabled(c));
    }
    // Return of the scan view of a stored slot leaves for the session control screen.
    ReturnFromScanView(panel);
    EXPECT_EQ(panel.sessionControlShown, 1);
}

TEST_F(ScanEngineTest, SelectionOutsideItsRangeIsNeverAnIndex)
{
    // A byte copy of the whole record, current selection included, to prove that nothing in it was
    // written.
    const std::string before(reinterpret_cast<const char*>(&Record), sizeof Record);
    // The first three pairs have a material out of range. The others have a valid material with a
    // slot outside 1 to 10, including one so negative that using it as an index would reach far
    // outside the arrays.
    for (auto [material, slot] : {std::pair{0, 1}, {7, 1}, {-1, 1}, {2, 0}, {2, 11}, {2, -100000}}) {
        Record.currentMaterial = material;
        Record.currentSlot[1] = slot;
        OpenMeasurementScreen(panel);
        EXPECT_EQ(panel.view, PanelView::Instrument);
        // Without a reference LoadSample asks a question; Yes lets the sequence go on to
        // SaveMeasurement, where a bad selection could do the most damage.
        dialogs.answer(true);
        LoadSample(panel);
        OpenScanView(panel, true, true);
        scan();
        tickUntilFinished();
        SaveMeasurement(panel, Fast, AbsorbanceMode);
    }
    // The loop changed these two fields itself, so they are put back before the comparison; any
    // remaining difference would come from the engine.
    Record.currentMaterial = Anthracene;
    Record.currentSlot[1] = 3;
    EXPECT_EQ(std::memcmp(&Record, before.data(), sizeof Record), 0);
}

// ---- loading and the two questions ----

TEST_F(ScanEngineTest, LoadSampleAsksWithoutAReference)
{
    LoadSample(panel);  // the recorder answers No
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Reference not measured.\r\nAre you sure you want to continue?");
    // Answering No must leave the instrument as it was: nothing loaded and the load buttons still
    // available.
    EXPECT_FALSE(TheSpectrometer.sampleLoaded);
    EXPECT_TRUE(panel.enabled(PC::ButtonT1));
    EXPECT_FALSE(panel.enabled(PC::ButtonT3));

    dialogs.answer(true);
    LoadSample(panel);
    EXPECT_TRUE(TheSpectrometer.sampleLoaded);
    EXPECT_FALSE(panel.enabled(PC::ButtonT1));
    EXPECT_FALSE(panel.enabled(PC::ButtonT2));
    EXPECT_TRUE(panel.enabled(PC::ButtonT3));
    EXPECT_TRUE(panel.enabled(PC::ButtonT4));
    EXPECT_EQ(panel.text(PC::LabelM1), "Anthracene - 3");
    // The cuvette now holds the sample: more than the solvent alone at Anthracene's main band.
    EXPECT_GT(TheSpectrometer.cuvetteAbs[WavelengthIndex(359)], 0.1f);
}

TEST_F(ScanEngineTest, LoadReferenceAsksNothingAndRetitles)
{
    LoadReference(panel);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_FALSE(TheSpectrometer.sampleLoaded);
    // The title names what is in the holder, so it changes from the material and slot to the
    // reference and its solvent.
    EXPECT_EQ(panel.text(PC::LabelM1), "Reference / Toluene");
    EXPECT_EQ(panel.text(PC::Label3), "Reference / Toluene");
    EXPECT_FALSE(panel.enabled(PC::ButtonT2));
    EXPECT_TRUE(panel.enabled(PC::ButtonT3));
    EXPECT_FLOAT_EQ(TheSpectrometer.cuvetteAbs[WavelengthIndex(800)], 0.034f);
}

TEST_F(ScanEngineTest, OpenScanViewAsksWhenALampIsOff)
{
    LoadReference(panel);
    // Either lamp being off is enough for the question, and both being off still gives one
    // question, not two.
    for (auto [uv, vis] : {std::pair{false, true}, {true, false}, {false, false}}) {
        // Cleared in each pass so that the count of one covers this call alone.
        dialogs.clear();
        OpenScanView(panel, uv, vis);  // No
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0], "One or more lamps is off.\r\nAre you sure you want to continue?");
        EXPECT_EQ(panel.view, PanelView::Instrument);
    }
    dialogs.clear();
    OpenScanView(panel, true, true);
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(panel.view, PanelView::Scan);
    EXPECT_EQ(panel.text(PC::ButtonS1), "Scan");
    for (PC c : {PC::ButtonS1, PC::EditW1, PC::EditW2, PC::RadioGroup1, PC::RadioGroup2, PC::ButtonS2})
        EXPECT_TRUE(panel.enabled(c));
    // Before a scan there is nothing to read or save, so the cursor controls, the plot and the
    // save button are disabled.
    for (PC c : {PC::EditC1, PC::UpDown1, PC::ButtonS3, PC::PaintBox1})
        EXPECT_FALSE(panel.enabled(c));
}

// ---- the scan range ----

TEST_F(ScanEngineTest, RangeIsClampedAndBadTextShowsError)
{
    // The edited end of the range gives way and the other stays put, keeping at least 10 nm
    // between them: 795 against an end of 800 becomes 790, and 100 against a start of 400 becomes
    // 410. Text that is not a whole number, or does not fit in 32 bits, shows Error and leaves the
    // range alone. The two 32-bit extremes do fit, so they are clamped instead.
    const struct {
        int start, end;          // range before
        bool setStart;           // which edit is typed
        const char* text;
        int wantStart, wantEnd;
        const char* wantText;    // what the typed edit shows
    } rows[] = {
        {200, 800, true, "795", 790, 800, "790"},
        {400, 800, false, "100", 400, 410, "410"},
        {200, 800, true, "150", 200, 800, "200"},
        {200, 800, false, "900", 200, 800, "800"},
        {200, 800, true, " 300 ", 300, 800, "300"},
        {300, 800, true, "-99999999999", 300, 800, "Error"},
        {300, 700, true, "abc", 300, 700, "Error"},
        {300, 700, false, "", 300, 700, "Error"},
        {300, 700, false, "2147483647", 300, 800, "800"},
        {300, 700, true, "-2147483648", 200, 700, "200"},
    };
    LoadReference(panel);
    OpenScanView(panel, true, true);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // The end is widened first because a start may not come closer than 10 nm to it; a low end
        // left by an earlier row would otherwise cap the start this row needs.
        SetEndWavelength(panel, "800");
        SetStartWavelength(panel, std::to_string(row.start));
        SetEndWavelength(panel, std::to_string(row.end));
        if (row.setStart)
            SetStartWavelength(panel, row.text);
        else
            SetEndWavelength(panel, row.text);
        EXPECT_EQ(TheSpectrometer.startWavelength, row.wantStart);
        EXPECT_EQ(TheSpectrometer.endWavelength, row.wantEnd);
        EXPECT_EQ(panel.text(row.setStart ? PC::EditW1 : PC::EditW2), row.wantText);
        EXPECT_EQ(panel.lower, (row.wantStart - 200) * 2);
        EXPECT_EQ(panel.upper, (row.wantEnd - 200) * 2);
    }
    // Bad range text is reported in the edit itself; a notice appears only once a scan is
    // attempted with it.
    EXPECT_TRUE(dialogs.notices.empty());

    // A new start also moves the cursor there.
    SetStartWavelength(panel, "450");
    EXPECT_EQ(TheSpectrometer.cursorIndex, 500);
    EXPECT_EQ(panel.position, 500);
    EXPECT_EQ(panel.text(PC::EditC1), "450");
}

TEST_F(ScanEngineTest, ScanButtonRefusesWhileARangeEditShowsError)
{
    LoadReference(panel);
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, "x");
    // The edit now holds Error, and that text is what the button handler receives and refuses.
    ScanButtonPress(panel, "Scan", panel.text(PC::EditW1), panel.text(PC::EditW2), true, true, Fast);
    ASSERT_EQ(dialogs.notices, std::vector<std::string>{"Error in wavelength values."});
    EXPECT_FALSE(TheSpectrometer.scanning);
    EXPECT_EQ(panel.text(PC::ButtonS1), "Scan");
    // The spectrum is measured at the moment a scan starts, so zeros here show that the refusal
    // came before any measuring.
    EXPECT_TRUE(allPoints(TheSpectrometer.referenceAbs, 0.0f));
}

TEST_F(ScanEngineTest, SampleRangeStaysInsideTheAcceptedReference)
{
    acceptReference("300", "600");
    EXPECT_EQ(panel.view, PanelView::Instrument);
    EXPECT_EQ(LastScanStart, 300);
    EXPECT_EQ(LastScanEnd, 600);
    LoadSample(panel);
    EXPECT_TRUE(dialogs.questions.empty());  // a reference was measured: no question
    OpenScanView(panel, true, true);

    // A sample can be corrected only where a reference was accepted, here 300 to 600. Going
    // outside gives a notice and moves the value to the nearest limit. The rows build on one
    // another and leave the range at 350 to 550.
    const struct {
        bool setStart;
        const char* text;
        const char* message;  // nullptr: none
        int want;
    } rows[] = {
        {true, "250", "Can't measure lower than wavelength range of reference.", 300},
        {false, "700", "Can't measure higher than wavelength range of reference.", 600},
        {true, "350", nullptr, 350},
        {false, "550", nullptr, 550},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        dialogs.clear();
        if (row.setStart)
            SetStartWavelength(panel, row.text);
        else
            SetEndWavelength(panel, row.text);
        if (row.message)
            EXPECT_EQ(dialogs.notices, std::vector<std::string>{row.message});
        else
            EXPECT_TRUE(dialogs.notices.empty());
        EXPECT_EQ(row.setStart ? TheSpectrometer.startWavelength : TheSpectrometer.endWavelength, row.want);
        EXPECT_EQ(panel.text(row.setStart ? PC::EditW1 : PC::EditW2), std::to_string(row.want));
    }
    // The cursor follows the start edit and stays there when the end is changed afterwards: (350 -
    // 200) * 2 = 300.
    EXPECT_EQ(TheSpectrometer.cursorIndex, WavelengthIndex(350));
}

TEST_F(ScanEngineTest, WithoutAnAcceptedReferenceTheWholeRangeIsTaken)
{
    // Sample loaded without a reference, and the reference itself in the holder: no limits, no message.
    dialogs.answer(true);
    LoadSample(panel);
    OpenScanView(panel, true, true);
    // The range is narrowed first so that the two calls below really have to widen it again.
    SetEndWavelength(panel, "500");
    SetStartWavelength(panel, "250");
    SetStartWavelength(panel, "200");
    SetEndWavelength(panel, "800");
    EXPECT_EQ(TheSpectrometer.startWavelength, 200);
    EXPECT_EQ(TheSpectrometer.endWavelength, 800);

    // Reopening begins a new measurement, since nothing has been saved to the slot yet.
    OpenMeasurementScreen(panel);
    acceptReference("300", "600");
    LoadReference(panel);  // not offered by the screen, but the engine must not limit a reference
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, "250");
    SetEndWavelength(panel, "700");
    EXPECT_EQ(TheSpectrometer.startWavelength, 250);
    EXPECT_EQ(TheSpectrometer.endWavelength, 700);
    EXPECT_TRUE(dialogs.notices.empty());
}

// ---- the scan ----

struct ScanCase {
    ScanSpeed speed;
    const char* start;
    const char* end;
    // Ticks needed until the scan stops by itself, counting a shorter last step.
    int ticks;
    // Position after the first tick, which is already the end when the range is shorter than one
    // step.
    int firstPosition;
};

// Uses the same fixture, so each parameter set starts from a freshly opened screen.
class ScanSpeedTest : public ScanEngineTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanSpeedTest, ScanAdvancesByTheSpeedsStepAndStopsAtTheEnd)
{
    const ScanCase c = GetParam();
    LoadReference(panel);
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, c.start);
    SetEndWavelength(panel, c.end);
    // Read back from the engine, so the checks below use the number it accepted and not the typed
    // text.
    const int end = TheSpectrometer.endWavelength;
    scan(c.speed);

    EXPECT_TRUE(TheSpectrometer.scanning);
    EXPECT_EQ(TheSpectrometer.scanPosition, TheSpectrometer.startWavelength);
    EXPECT_EQ(panel.text(PC::ButtonS1), "Stop");
    for (PC ctl : {PC::EditW1, PC::EditW2, PC::RadioGroup1, PC::RadioGroup2, PC::EditC1, PC::UpDown1, PC::ButtonS2,
                   PC::ButtonS3})
        EXPECT_FALSE(panel.enabled(ctl));
    // The whole spectrum is measured when the scan starts, beyond the range too.
    EXPECT_FALSE(allPoints(TheSpectrometer.referenceAbs, 0.0f));
    // Index 0 is 200 nm, outside the range of the cases that start at 300 or 400. Toluene absorbs
    // strongly there, so the value is clearly not an unmeasured zero.
    EXPECT_GT(TheSpectrometer.referenceAbs[0], 1.0f);

    int ticks = 0;
    while (TheSpectrometer.scanning && ticks < 1000) {
        const int before = TheSpectrometer.scanPosition;
        SpectrometerTick(panel);
        ++ticks;
        if (ticks == 1) {
            EXPECT_EQ(TheSpectrometer.scanPosition, c.firstPosition);
        }
        // The last tick is left out because it may be cut short to land exactly on the end.
        if (TheSpectrometer.scanning) {
            EXPECT_EQ(TheSpectrometer.scanPosition, before + ScanStepOf(c.speed));
            EXPECT_EQ(panel.text(PC::ButtonS1), "Stop");
        }
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(TheSpectrometer.scanPosition, end);
    EXPECT_EQ(panel.text(PC::ButtonS1), "Clear");
    for (PC ctl : {PC::EditC1, PC::UpDown1, PC::ButtonS2, PC::ButtonS3, PC::PaintBox1, PC::RadioGroup2})
        EXPECT_TRUE(panel.enabled(ctl));
    for (PC ctl : {PC::EditW1, PC::EditW2, PC::RadioGroup1})
        EXPECT_FALSE(panel.enabled(ctl));

    // Further ticks leave the finished scan alone.
    const int paints = panel.paints;
    // The temperature is at rest as well, so this tick has nothing to advance and must not
    // repaint.
    SpectrometerTick(panel);
    EXPECT_EQ(TheSpectrometer.scanPosition, end);
    EXPECT_EQ(panel.paints, paints);
}

// Fast moves 25 nm per tick, Medium 5 and Slow 1, and a part step counts as a whole tick. 200 to
// 790 is 590 / 25 = 23.6, so 24 ticks; 300 to 312 goes 305, 310, 312, so 3 ticks; 400 to 410 is
// shorter than one Fast step and ends on the first tick.
INSTANTIATE_TEST_SUITE_P(Speeds, ScanSpeedTest,
                         ::testing::Values(ScanCase{Fast, "200", "790", 24, 225}, ScanCase{Fast, "200", "800", 24, 225},
                                           ScanCase{Medium, "200", "800", 120, 205},
                                           ScanCase{Slow, "200", "800", 600, 201},
                                           ScanCase{Fast, "400", "410", 1, 410},
                                           ScanCase{Medium, "300", "312", 3, 305}));

TEST_F(ScanEngineTest, StopThenClearNeverAllowsSavingAndDiscardsTheScan)
{
    for (bool sample : {false, true}) {
        SCOPED_TRACE(sample ? "sample" : "reference");
        OpenMeasurementScreen(panel);
        if (sample) {
            dialogs.answer(true);
            LoadSample(panel);
        } else {
            LoadReference(panel);
        }
        OpenScanView(panel, true, true);
        SetStartWavelength(panel, "300");
        scan();
        SpectrometerTick(panel);
        SpectrometerTick(panel);
        EXPECT_FALSE(panel.enabled(PC::ButtonS3));

        scan();  // Stop
        EXPECT_FALSE(TheSpectrometer.scanning);
        EXPECT_EQ(panel.text(PC::ButtonS1), "Clear");
        // Two Fast ticks from 300: 300 + 2 * 25 = 350.
        EXPECT_EQ(TheSpectrometer.scanPosition, 350);
        EXPECT_TRUE(panel.enabled(PC::ButtonS2));
        // A stopped scan is incomplete, so it can be cleared or left but not saved.
        EXPECT_FALSE(panel.enabled(PC::ButtonS3));
        SpectrometerTick(panel);
        EXPECT_EQ(TheSpectrometer.scanPosition, 350);  // a stopped scan stays where it stopped

        // References into the instrument, not copies, so the same names show the measured values
        // here and the cleared ones after Clear.
        const Spectrum& abs = sample ? TheSpectrometer.sampleAbs : TheSpectrometer.referenceAbs;
        const Spectrum& tra = sample ? TheSpectrometer.sampleTra : TheSpectrometer.referenceTra;
        EXPECT_FALSE(allPoints(abs, 0.0f));
        scan();  // Clear
        EXPECT_EQ(panel.text(PC::ButtonS1), "Scan");
        EXPECT_FALSE(panel.enabled(PC::ButtonS3));
        for (PC c : {PC::EditW1, PC::EditW2, PC::RadioGroup1, PC::RadioGroup2, PC::ButtonS2})
            EXPECT_TRUE(panel.enabled(c));
        for (PC c : {PC::EditC1, PC::UpDown1, PC::PaintBox1})
            EXPECT_FALSE(panel.enabled(c));
        EXPECT_EQ(TheSpectrometer.scanPosition, 300);
        EXPECT_EQ(TheSpectrometer.cursorIndex, 200);
        // Clearing puts the step back to 1, although this scan moved 25 nm per tick.
        EXPECT_EQ(TheSpectrometer.scanStep, 1);
        EXPECT_TRUE(allPoints(abs, 0.0f));
        EXPECT_TRUE(allPoints(tra, 1.0f));
    }
}

// ---- temperature ----

TEST_F(ScanEngineTest, TargetTemperatureIsClampedAndBadTextKeepsTheRamp)
{
    // Targets are kept in hundredths of a degree and held to 10..30, so 35 becomes 3000. Only
    // whole degrees are accepted, so 21.5 is an error. The three error rows expect 1000 because
    // that is the target set by the row before them.
    const struct {
        const char* text;
        const char* shown;  // nullptr: the edit keeps what was typed
        int target;
    } rows[] = {{"35", "30", 3000}, {"5", "10", 1000}, {" 25", nullptr, 2500}, {"-40", "10", 1000},
                {"99999999999", "Error", 1000}, {"", "Error", 1000}, {"21.5", "Error", 1000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        // Removing the old text shows whether the engine wrote to the edit: for " 25" it must not,
        // so the lookup stays empty.
        panel.texts.erase(PC::EditT1);
        SetTargetTemperature(panel, row.text);
        EXPECT_EQ(panel.text(PC::EditT1), row.shown ? row.shown : "");
        EXPECT_EQ(TheSpectrometer.temperatureTarget, row.target);
        EXPECT_TRUE(TheSpectrometer.temperatureChanging);
    }
    // The ramp toward 10 goes on after the bad texts.
    SpectrometerTick(panel);
    // One tick moves 2000 to 1999. The label shows 19.99 with one decimal, which rounds to 20.0.
    EXPECT_EQ(TheSpectrometer.temperatureNow, 1999);
    EXPECT_EQ(panel.text(PC::LabelT2), "DegC: 20.0");
}

TEST_F(ScanEngineTest, TemperatureRampsOneHundredthPerTickAndBlinks)
{
    SetTargetTemperature(panel, "21");
    std::vector<std::string> labels;
    std::vector<IndicatorColour> colours;
    int ticks = 0;
    while (TheSpectrometer.temperatureChanging && ticks < 2000) {
        SpectrometerTick(panel);
        ++ticks;
        colours.push_back(panel.indicator);
        // Repeated labels are dropped, leaving one entry for each change of the displayed text.
        if (labels.empty() || labels.back() != panel.text(PC::LabelT2))
            labels.push_back(panel.text(PC::LabelT2));
    }
    // From 20 to 21 degrees is 100 hundredths, one per tick.
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(TheSpectrometer.temperatureNow, 2100);
    // During the ramp the label has one decimal, so 20.96 to 20.99 already read 21.0. The tick
    // that reaches the target writes the whole number without a decimal, which adds the last
    // entry.
    const std::vector<std::string> expected = {"DegC: 20.0", "DegC: 20.1", "DegC: 20.2", "DegC: 20.3", "DegC: 20.4",
                                               "DegC: 20.5", "DegC: 20.6", "DegC: 20.7", "DegC: 20.8", "DegC: 20.9",
                                               "DegC: 21.0", "DegC: 21"};
    EXPECT_EQ(labels, expected);
    ASSERT_GE(colours.size(), 3u);
    // The indicator alternates between red and maroon on successive ticks while the temperature
    // changes, and turns green on arrival.
    EXPECT_EQ(colours[0], IndicatorColour::Red);
    EXPECT_EQ(colours[1], IndicatorColour::Maroon);
    EXPECT_EQ(colours[2], IndicatorColour::Red);
    EXPECT_EQ(colours.back(), IndicatorColour::Green);

    // At rest a tick changes nothing; a target equal to the temperature starts no ramp.
    SpectrometerTick(panel);
    EXPECT_EQ(panel.text(PC::LabelT2), "DegC: 21");
    SetTargetTemperature(panel, "21");
    EXPECT_FALSE(TheSpectrometer.temperatureChanging);

    // Downward too, ending on a whole number.
    SetTargetTemperature(panel, "20");
    // Exactly as many ticks as the distance, 2100 down to 2000, so the ramp must end on the last
    // one.
    for (int i = 0; i < 100; ++i)
        SpectrometerTick(panel);
    EXPECT_EQ(panel.text(PC::LabelT2), "DegC: 20");
    EXPECT_FALSE(TheSpectrometer.temperatureChanging);
}

// ---- the cursor ----

TEST_F(ScanEngineTest, CursorFromText)
{
    // Text is turned into the nearest half-nanometre index, with ties going to the even one:
    // 450.25 gives 500.5 and so 500, while 450.75 gives 501.5 and so 502. The result is then held
    // to 200..800. 1e3 is not taken as 1000, which would have gone to 800.
    const struct {
        const char* text;
        int index;
    } rows[] = {
        {"abc", 200}, {"100", 200}, {"", 200}, {"1e3", 200}, {"450.3", 501}, {"450.25", 500}, {"450.75", 502},
        {" 450 ", 500}, {"900", 800}, {"699.9", 800}, {"300", 200},
        // Above the range goes to its end whatever the size; far below, to its start.
        {"99999999999999", 800}, {"3000000000", 800}, {"2147483648", 800}, {"-3000000000", 200},
    };
    LoadReference(panel);
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, "300");
    SetEndWavelength(panel, "600");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        SetCursorWavelength(panel, row.text);
        EXPECT_EQ(TheSpectrometer.cursorIndex, row.index);
        EXPECT_EQ(panel.position, row.index);
    }
}

TEST_F(ScanEngineTest, CursorFromPlotClickAndUpDown)
{
    LoadReference(panel);
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, "300");
    SetEndWavelength(panel, "600");
    // The click is scaled to the range and the fraction dropped: 307 * 600 / 615 = 299.5, so 200 +
    // 299 = 499. The last pixel, 614, gives 799; the end index 800 is reached only by a click
    // beyond the plot.
    const struct {
        int x;
        int index;
    } rows[] = {{0, 200}, {614, 799}, {307, 499}, {-50, 200}, {5000, 800}};
    for (const auto& row : rows) {
        CursorFromPlotClick(panel, row.x, 615);
        EXPECT_EQ(TheSpectrometer.cursorIndex, row.index) << row.x;
        EXPECT_EQ(panel.position, row.index) << row.x;
    }
    const int paints = panel.paints;
    CursorFromUpDown(panel, 333);
    EXPECT_EQ(TheSpectrometer.cursorIndex, 333);
    CursorFromUpDown(panel, 5000);
    EXPECT_EQ(TheSpectrometer.cursorIndex, 800);
    // Each move repaints once, including the one that was clamped.
    EXPECT_EQ(panel.paints, paints + 2);
}

TEST_F(ScanEngineTest, UpDownFollowsTheCursorWhereverItIsPut)
{
    LoadReference(panel);
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, "300");
    SetEndWavelength(panel, "600");
    scan();
    tickUntilFinished();
    CursorFromUpDown(panel, 250);
    // The recorder changes only when the engine calls it, whereas a real up-down moves by itself
    // when clicked. Setting it by hand leaves an old value that the engine has to overwrite.
    panel.position = 250;  // where the up-down stands after the student's clicks

    ScanButtonPress(panel, "Clear", "300", "600", true, true, Fast);
    EXPECT_EQ(TheSpectrometer.cursorIndex, 200);
    EXPECT_EQ(panel.position, 200);

    panel.position = 250;
    // The cursor is already at 200 here, so the engine must set the up-down even when the cursor
    // itself does not move.
    OpenScanView(panel, true, true);  // a new scan view
    EXPECT_EQ(TheSpectrometer.cursorIndex, 200);
    EXPECT_EQ(panel.position, 200);

    CursorFromUpDown(panel, 5000);  // clamped: the up-down stands where the cursor went
    EXPECT_EQ(panel.position, 800);
}

// ---- saving and returning ----

TEST_F(ScanEngineTest, AcceptedReferenceReturnsToTheInstrumentView)
{
    acceptReference("250", "750");
    const Spectrometer& s = TheSpectrometer;
    EXPECT_TRUE(s.referenceSaved);
    EXPECT_EQ(s.referenceStart, 250);
    EXPECT_EQ(s.referenceEnd, 750);
    EXPECT_EQ(panel.view, PanelView::Instrument);
    EXPECT_EQ(panel.text(PC::LabelM1), "Anthracene - 3");
    EXPECT_EQ(panel.text(PC::Label3), "Anthracene - 3");
    for (PC c : {PC::ButtonT1, PC::ButtonM1, PC::ButtonM2})
        EXPECT_TRUE(panel.enabled(c));
    // The holder is empty again, and loading a reference is no longer offered now that one has
    // been accepted.
    for (PC c : {PC::ButtonT2, PC::ButtonT3, PC::ButtonT4})
        EXPECT_FALSE(panel.enabled(c));
    // An accepted reference lives only in the instrument: the slot stays unmeasured, the session
    // control screen is not shown and no file is written.
    EXPECT_EQ(Record.measured[1][2], 0);
    EXPECT_EQ(panel.sessionControlShown, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.sessions() / "ENGINE.kvl"));
}

TEST_F(ScanEngineTest, ReturnFromAnUnsavedScanViewStartsAfresh)
{
    acceptReference("300", "600");
    LoadSample(panel);
    OpenScanView(panel, true, true);
    scan();
    tickUntilFinished();
    // Starts a ramp that is still under way on leaving, to check that returning cancels it as
    // well.
    SetTargetTemperature(panel, "25");
    ReturnFromScanView(panel);

    const Spectrometer& s = TheSpectrometer;
    EXPECT_EQ(panel.sessionControlShown, 0);
    EXPECT_EQ(panel.view, PanelView::Instrument);
    // Leaving without saving discards the accepted reference along with the sample scan, so its
    // limits go back to the full 200 to 800.
    EXPECT_FALSE(s.referenceSaved);
    EXPECT_FALSE(s.sampleLoaded);
    EXPECT_EQ(s.referenceStart, 200);
    EXPECT_EQ(s.referenceEnd, 800);
    EXPECT_EQ(s.temperatureTarget, 2000);
    EXPECT_FALSE(s.temperatureChanging);
    EXPECT_TRUE(allPoints(s.sampleAbs, 0.0f));
    EXPECT_TRUE(allPoints(s.referenceAbs, 0.0f));
    EXPECT_TRUE(allPoints(s.referenceTra, 1.0f));
    EXPECT_TRUE(allPoints(s.cuvetteTra, 1.0f));
    // The accepted reference's range is still offered.
    EXPECT_EQ(s.startWavelength, 300);
    EXPECT_EQ(s.endWavelength, 600);
}

TEST_F(ScanEngineTest, SavingACompoundWritesItsSlotAndTheFile)
{
    acceptReference("300", "600");
    LoadSample(panel);
    OpenScanView(panel, true, true);
    SetEndWavelength(panel, "500");
    scan(Medium);
    tickUntilFinished();
    // Copies taken before saving, so the record and the reopened screen are both compared with
    // what was actually measured.
    const Spectrum measuredAbs = TheSpectrometer.sampleAbs;
    const Spectrum measuredTra = TheSpectrometer.sampleTra;
    // Medium and transmittance differ from the fallback values, so reading them back proves that
    // they were stored.
    SaveMeasurement(panel, Medium, TransmittanceMode);

    EXPECT_EQ(panel.sessionControlShown, 1);
    EXPECT_EQ(LastScanStart, 300);
    EXPECT_EQ(LastScanEnd, 500);
    EXPECT_EQ(Record.measured[1][2], 1);
    EXPECT_EQ(Record.scanStart[1][2], 300);
    EXPECT_EQ(Record.scanEnd[1][2], 500);
    EXPECT_EQ(Record.scanSpeed[1][2], Medium);
    EXPECT_EQ(Record.measurementMode[1][2], TransmittanceMode);
    EXPECT_EQ(std::memcmp(Record.absorbance[1][2], measuredAbs.data(), sizeof Record.absorbance[1][2]), 0);
    EXPECT_EQ(std::memcmp(Record.transmittance[1][2], measuredTra.data(), sizeof Record.transmittance[1][2]), 0);
    // A corrected sample reads 0 where the reference was too dark, and shows Anthracene's band.
    EXPECT_EQ(Record.absorbance[1][2][0], 0.0f);
    EXPECT_GT(Record.absorbance[1][2][WavelengthIndex(359)], 0.15f);
    // The neighbouring slot and the unknown must stay untouched.
    EXPECT_EQ(Record.measured[1][1], 0);
    EXPECT_EQ(Record.unknownMeasured, 0);
    const std::string file = ReadFileBytes(dir.sessions() / "ENGINE.kvl");
    // The file is the record's raw bytes with nothing added, so its size and contents must match
    // the structure exactly.
    ASSERT_EQ(file.size(), sizeof Record);
    EXPECT_EQ(std::memcmp(file.data(), &Record, sizeof Record), 0);

    // Opening the slot again shows what was stored.
    OpenMeasurementScreen(panel);
    EXPECT_EQ(panel.speed, Medium);
    EXPECT_EQ(panel.mode, TransmittanceMode);
    EXPECT_EQ(TheSpectrometer.sampleAbs, measuredAbs);
}

TEST_F(ScanEngineTest, SavingTheUnknownTouchesOnlyItsOwnFields)
{
    Record.currentMaterial = Unknown;
    OpenMeasurementScreen(panel);
    dialogs.answer(true);
    LoadSample(panel);
    OpenScanView(panel, true, true);
    SetStartWavelength(panel, "250");
    scan(Slow);
    tickUntilFinished();
    // Taken after the scan and right before saving, so the comparison covers the save alone.
    const std::string before(reinterpret_cast<const char*>(&Record), sizeof Record);
    SaveMeasurement(panel, Slow, AbsorbanceMode);

    // This check depends on the layout of SessionRecord: every byte ahead of unknownMeasured must
    // be unchanged. A field moved across that point would change what is being checked.
    const std::size_t unknownFrom = offsetof(SessionRecord, unknownMeasured);
    EXPECT_EQ(std::memcmp(&Record, before.data(), unknownFrom), 0);
    EXPECT_EQ(Record.unknownMeasured, 1);
    EXPECT_EQ(Record.unknownScanStart, 250);
    EXPECT_EQ(Record.unknownScanEnd, 800);
    EXPECT_EQ(Record.unknownScanSpeed, Slow);
    EXPECT_EQ(Record.unknownMeasurementMode, AbsorbanceMode);
    EXPECT_EQ(std::memcmp(Record.unknownAbsorbance, TheSpectrometer.sampleAbs.data(), sizeof Record.unknownAbsorbance), 0);
    // Anthracene at 20 µmol/l with the toluene (no reference): well above the solvent at 359 nm.
    EXPECT_GT(Record.unknownAbsorbance[WavelengthIndex(359)], 0.1f);
    EXPECT_EQ(panel.sessionControlShown, 1);

    // The unknown has its own measured flag, which now makes the screen open in the scan view with
    // the stored range and speed.
    OpenMeasurementScreen(panel);
    EXPECT_EQ(panel.view, PanelView::Scan);
    EXPECT_EQ(TheSpectrometer.startWavelength, 250);
    EXPECT_EQ(panel.speed, Slow);
}

TEST_F(ScanEngineTest, FailedFileWriteStillReturnsWithTheMeasurementInMemory)
{
    // Without its directory the session file cannot be created, which forces the failure.
    std::filesystem::remove_all(dir.sessions());
    dialogs.answer(true);
    LoadSample(panel);
    OpenScanView(panel, true, true);
    scan();
    tickUntilFinished();
    SaveMeasurement(panel, Fast, AbsorbanceMode);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_EQ(panel.sessionControlShown, 1);
    // The record is filled in even though the write fails, so the measurement can still be viewed
    // in this run.
    EXPECT_EQ(Record.measured[1][2], 1);
}

} // namespace
