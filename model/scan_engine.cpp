/*
 * Runs the measurement screen: each entry point changes the spectrometer state shared through S()
 * and tells the panel what to show. OpenMeasurementScreen begins a visit with either a fresh
 * instrument or a stored spectrum; a new measurement then goes through loading a cuvette, opening
 * the scan view and scanning. StartScan measures the spectrum at once, and SpectrometerTick moves
 * scanPosition to reveal it. The sampleLoaded flag decides whether SaveMeasurement writes to the
 * session record or accepts a reference for this visit.
 */
#include "model/scan_engine.h"

#include "model/number_parse.h"
#include "model/number_text.h"
#include "model/spectral_model.h"
#include "session/dialogs.h"
#include "session/session_record.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
constexpr std::int32_t LowestWavelength = 200;
constexpr std::int32_t HighestWavelength = 800;
constexpr std::int32_t NarrowestRange = 10;

Spectrometer& S() { return TheSpectrometer; }

std::string Whole(std::int32_t value) { return std::to_string(value); }

// A scan range as the engine keeps it: 200 <= start, end <= 800 and at least 10 nm wide, whatever
// the numbers it was made from (a damaged file included).
void SaneRange(std::int32_t& start, std::int32_t& end)
{
    // The start is settled first because the end's lower bound depends on it. Capping it at 790
    // keeps start + 10 within 800, as std::clamp needs a lower bound no greater than the upper
    // one. A start of 900 with an end of 100 becomes 790 and 800.
    start = std::clamp(start, LowestWavelength, HighestWavelength - NarrowestRange);
    end = std::clamp(end, start + NarrowestRange, HighestWavelength);
}

// The instrument view and the scan view each have a title label, so both are set and the title is
// right whichever view is shown.
void SetBothTitles(MeasurementPanel& panel, std::string_view title)
{
    panel.SetText(PanelControl::LabelM1, title);
    panel.SetText(PanelControl::Label3, title);
}

void SetEnabled(MeasurementPanel& panel, std::initializer_list<PanelControl> controls, bool enabled)
{
    for (PanelControl c : controls)
        panel.SetEnabled(c, enabled);
}

// The selected material and slot, and whether that slot's measurement is stored. The slot is 1 for
// the Unknown; a material or slot outside its range is never used as an index.
struct Selection {
    std::int32_t material = 0;
    std::int32_t slot = 1;
    bool valid = false;  // (material, slot) names a measurement of the record
    bool stored = false;
};

Selection CurrentSelection()
{
    Selection sel;
    sel.material = Record.currentMaterial;
    if (sel.material == Unknown) {
        sel.slot = 1;
        sel.valid = true;
        sel.stored = Record.unknownMeasured != 0;
    } else if (IsCompound(sel.material)) {
        sel.slot = Record.currentSlot[sel.material - 1];
        sel.valid = IsSlot(sel.slot);
        // The material is known to be a compound here, and && stops at an invalid slot, so
        // measured is not read outside its bounds.
        sel.stored = sel.valid && Record.measured[sel.material - 1][sel.slot - 1] != 0;
    }
    return sel;
}

void ShowUpDownForRange(MeasurementPanel& panel)
{
    panel.SetUpDownBounds(WavelengthIndex(S().startWavelength), WavelengthIndex(S().endWavelength));
    panel.SetUpDownPosition(S().cursorIndex);
}

// Puts the cursor at a Spectrum index; the up-down's position follows, so its next arrow click steps
// from where the cursor is, not from where an earlier one was.
void PlaceCursor(MeasurementPanel& panel, std::int32_t index)
{
    S().cursorIndex = index;
    panel.SetUpDownPosition(index);
}

// Absorbance 0 goes with transmittance 1, since transmittance is 10 to the power of minus
// absorbance. The two arrays have to be reset together to agree.
void ResetMeasuredSpectrum(Spectrum& abs, Spectrum& tra)
{
    abs.fill(0.0f);
    tra.fill(1.0f);
}

// Step 3 of setting the start: the edits, the range and the cursor at the new start.
void ApplyStart(MeasurementPanel& panel, std::int32_t value)
{
    panel.SetText(PanelControl::EditW1, Whole(value));
    panel.SetText(PanelControl::EditC1, Whole(value));
    S().startWavelength = value;
    // The old cursor could lie below the new start, so it moves there, and its index doubles as
    // the up-down's lower bound. Indices count half nanometres from 200, so a start of 350 gives
    // 300.
    S().cursorIndex = WavelengthIndex(value);
    panel.SetUpDownBounds(S().cursorIndex, WavelengthIndex(S().endWavelength));
    panel.SetUpDownPosition(S().cursorIndex);
}

void ApplyEnd(MeasurementPanel& panel, std::int32_t value)
{
    panel.SetText(PanelControl::EditW2, Whole(value));
    S().endWavelength = value;
    panel.SetUpDownBounds(WavelengthIndex(S().startWavelength), WavelengthIndex(value));
}
} // namespace

// Takes a plain integer, so a code read from a record and a ScanSpeed value can both be reduced to
// one of the three known speeds.
ScanSpeed SpeedFromCode(std::int32_t code)
{
    switch (code) {
    case Medium: return Medium;
    case Slow: return Slow;
    default: return Fast;
    }
}

MeasurementModeCode ModeFromCode(std::int32_t code)
{
    return code == TransmittanceMode ? TransmittanceMode : AbsorbanceMode;
}

// With a tick every 100 ms, the full 600 nm takes 2.4 s at Fast, 12 s at Medium and 60 s at Slow.
std::int32_t ScanStepOf(ScanSpeed speed)
{
    switch (speed) {
    case Medium: return 5;
    case Slow: return 1;
    default: return 25;
    }
}

void ResetSpectrometer()
{
    Spectrometer& s = S();
    ResetMeasuredSpectrum(s.cuvetteAbs, s.cuvetteTra);
    ResetMeasuredSpectrum(s.sampleAbs, s.sampleTra);
    ResetMeasuredSpectrum(s.referenceAbs, s.referenceTra);
    s.sampleLoaded = false;
    s.referenceSaved = false;
    s.referenceStart = LowestWavelength;
    s.referenceEnd = HighestWavelength;
    s.scanning = false;
    s.startWavelength = LastScanStart;
    s.endWavelength = LastScanEnd;
    // The scan position and the cursor are taken from the start, so the range has to be put in
    // order before them.
    SaneRange(s.startWavelength, s.endWavelength);
    s.scanPosition = s.startWavelength;
    s.scanStep = 1;
    s.cursorIndex = WavelengthIndex(s.startWavelength);
    // The present and target temperatures are in hundredths of a degree, but the limits below are
    // in whole degrees: 2000 here is 20 degrees.
    s.temperatureNow = 2000;
    s.temperatureTarget = 2000;
    s.temperatureMin = 10;
    s.temperatureMax = 30;
    s.temperatureChanging = false;
    s.indicator = IndicatorColour::Green;
    s.measurementTitle.clear();
}

void OpenMeasurementScreen(MeasurementPanel& panel)
{
    // The reset comes before the selection is looked at, so an accepted reference from before is
    // dropped whether a new or a stored measurement follows.
    ResetSpectrometer();
    Spectrometer& s = S();

    // Entry state: nothing of an earlier visit survives.
    panel.ShowView(PanelView::Neither);
    SetEnabled(panel,
               {PanelControl::ButtonT1, PanelControl::ButtonT2, PanelControl::ButtonT3, PanelControl::ButtonT4,
                PanelControl::ButtonM1, PanelControl::ButtonM2},
               false);
    panel.SetText(PanelControl::EditT1, "20");
    panel.SetText(PanelControl::LabelT2, "DegC = 20");
    panel.SetText(PanelControl::LabelT3, "Min: 10    Max: 30");
    panel.SetIndicator(IndicatorColour::Green);
    panel.SetText(PanelControl::EditW1, Whole(s.startWavelength));
    panel.SetText(PanelControl::EditW2, Whole(s.endWavelength));
    ShowUpDownForRange(panel);

    const Selection sel = CurrentSelection();
    s.measurementTitle = std::string(MaterialName(sel.material)) + " - " + Whole(sel.slot);

    if (!sel.stored) {
        panel.ShowView(PanelView::Instrument);
        SetEnabled(panel, {PanelControl::ButtonT1, PanelControl::ButtonT2, PanelControl::ButtonM1, PanelControl::ButtonM2},
                   true);
        SetBothTitles(panel, s.measurementTitle);
        panel.PaintPlot();
        return;
    }

    std::int32_t speedCode = 0;
    std::int32_t modeCode = 0;
    if (sel.material == Unknown) {
        s.startWavelength = Record.unknownScanStart;
        s.endWavelength = Record.unknownScanEnd;
        speedCode = Record.unknownScanSpeed;
        modeCode = Record.unknownMeasurementMode;
        std::copy_n(Record.unknownAbsorbance, SpectrumPoints, s.sampleAbs.begin());
        std::copy_n(Record.unknownTransmittance, SpectrumPoints, s.sampleTra.begin());
    } else {
        const int m = sel.material - 1;
        const int k = sel.slot - 1;
        s.startWavelength = Record.scanStart[m][k];
        s.endWavelength = Record.scanEnd[m][k];
        speedCode = Record.scanSpeed[m][k];
        modeCode = Record.measurementMode[m][k];
        std::copy_n(Record.absorbance[m][k], SpectrumPoints, s.sampleAbs.begin());
        std::copy_n(Record.transmittance[m][k], SpectrumPoints, s.sampleTra.begin());
    }
    // scanPosition and cursorIndex are set from the range, so they wait until it is within limits.
    // A scanPosition at the end means the stored spectrum is revealed in full without a scan.
    SaneRange(s.startWavelength, s.endWavelength);
    s.scanPosition = s.endWavelength;
    s.cursorIndex = WavelengthIndex(s.startWavelength);
    s.sampleLoaded = true;

    panel.ShowView(PanelView::Scan);
    SetEnabled(panel,
               {PanelControl::ButtonS2, PanelControl::RadioGroup2, PanelControl::EditC1, PanelControl::UpDown1,
                PanelControl::PaintBox1},
               true);
    // The scan button and the range edits stay off, so a stored spectrum keeps the range it was
    // measured with.
    SetEnabled(panel,
               {PanelControl::ButtonS1, PanelControl::ButtonS3, PanelControl::EditW1, PanelControl::EditW2,
                PanelControl::RadioGroup1},
               false);
    panel.SelectSpeedAndMode(SpeedFromCode(speedCode), ModeFromCode(modeCode));
    panel.SetText(PanelControl::EditW1, Whole(s.startWavelength));
    panel.SetText(PanelControl::EditW2, Whole(s.endWavelength));
    ShowUpDownForRange(panel);
    SetBothTitles(panel, s.measurementTitle);
    panel.PaintPlot();
}

void LoadSample(MeasurementPanel& panel)
{
    // The question comes before any change, so a No leaves the cuvette and the buttons as they
    // were.
    if (!S().referenceSaved
        && !ConfirmBox("Reference not measured.\r\nAre you sure you want to continue?"))
        return;
    SetEnabled(panel, {PanelControl::ButtonT1, PanelControl::ButtonT2}, false);
    SetEnabled(panel, {PanelControl::ButtonT3, PanelControl::ButtonT4}, true);
    const auto c = SampleConcentrations();
    CuvetteSpectrum(S(), c[0], c[1], c[2]);
    // From here ClearScan resets the sample spectra, SaveMeasurement writes to the record, and the
    // range setters keep within an accepted reference's range.
    S().sampleLoaded = true;
}

void LoadReference(MeasurementPanel& panel)
{
    SetEnabled(panel, {PanelControl::ButtonT1, PanelControl::ButtonT2}, false);
    SetEnabled(panel, {PanelControl::ButtonT3, PanelControl::ButtonT4}, true);
    CuvetteSpectrum(S());
    // With this flag false, ClearScan resets the reference spectra and SaveMeasurement accepts the
    // scan as a reference instead of storing it.
    S().sampleLoaded = false;
    SetBothTitles(panel, ReferenceTitle);
}

void OpenScanView(MeasurementPanel& panel, bool uvLampOn, bool visLampOn)
{
    if (!(uvLampOn && visLampOn)
        && !ConfirmBox("One or more lamps is off.\r\nAre you sure you want to continue?"))
        return;
    panel.ShowView(PanelView::Scan);
    panel.SetText(PanelControl::ButtonS1, "Scan");
    SetEnabled(panel,
               {PanelControl::ButtonS1, PanelControl::EditW1, PanelControl::EditW2, PanelControl::RadioGroup1,
                PanelControl::RadioGroup2, PanelControl::ButtonS2},
               true);
    SetEnabled(panel, {PanelControl::EditC1, PanelControl::UpDown1, PanelControl::ButtonS3, PanelControl::PaintBox1},
               false);
    S().scanPosition = S().startWavelength;
    PlaceCursor(panel, WavelengthIndex(S().startWavelength));
    panel.PaintPlot();
}

void ScanButtonPress(MeasurementPanel& panel, std::string_view caption, std::string_view startText,
                     std::string_view endText, bool uvLampOn, bool visLampOn, ScanSpeed speed)
{
    // The range setters write "Error" into an edit they cannot read and keep the earlier
    // wavelength, so a scan now would use a range the edits do not show.
    if (startText == "Error" || endText == "Error") {
        NoticeBox("Error in wavelength values.");
        return;
    }
    // The caption is the button's state: StartScan changes it to "Stop", StopScan or the last tick
    // to "Clear", and ClearScan back to "Scan". Another caption does nothing.
    if (caption == "Scan")
        StartScan(panel, uvLampOn, visLampOn, speed);
    else if (caption == "Stop")
        StopScan(panel);
    else if (caption == "Clear")
        ClearScan(panel);
}

void StartScan(MeasurementPanel& panel, bool uvLampOn, bool visLampOn, ScanSpeed speed)
{
    // ButtonS1 is not in this list, as it has to stay usable to stop the scan. The range edits
    // stay off until ClearScan, so the range cannot drift from the spectrum measured for it.
    SetEnabled(panel,
               {PanelControl::EditW1, PanelControl::EditW2, PanelControl::RadioGroup1, PanelControl::RadioGroup2,
                PanelControl::EditC1, PanelControl::UpDown1, PanelControl::ButtonS2, PanelControl::ButtonS3},
               false);
    Spectrometer& s = S();
    s.scanning = true;
    s.scanPosition = s.startWavelength;
    speed = SpeedFromCode(speed);
    s.scanStep = ScanStepOf(speed);
    // The whole spectrum is measured now; the ticks only reveal it.
    MeasureSpectrum(s, uvLampOn, visLampOn, speed);
    panel.PaintPlot();
    panel.SetText(PanelControl::ButtonS1, "Stop");
}

void StopScan(MeasurementPanel& panel)
{
    // scanPosition stays where the last tick left it, so only the part revealed so far remains.
    // Unlike a finished scan, a stopped one does not enable ButtonS3.
    S().scanning = false;
    panel.PaintPlot();
    panel.SetText(PanelControl::ButtonS1, "Clear");
    panel.SetEnabled(PanelControl::ButtonS2, true);
}

void ClearScan(MeasurementPanel& panel)
{
    SetEnabled(panel,
               {PanelControl::EditW1, PanelControl::EditW2, PanelControl::RadioGroup1, PanelControl::RadioGroup2,
                PanelControl::ButtonS2},
               true);
    SetEnabled(panel, {PanelControl::EditC1, PanelControl::UpDown1, PanelControl::PaintBox1, PanelControl::ButtonS3},
               false);
    Spectrometer& s = S();
    s.scanning = false;
    s.scanPosition = s.startWavelength;
    PlaceCursor(panel, WavelengthIndex(s.startWavelength));
    s.scanStep = 1;
    // The spectrum goes back before the repaint, so the readouts never show the discarded scan.
    if (s.sampleLoaded)
        ResetMeasuredSpectrum(s.sampleAbs, s.sampleTra);
    else
        ResetMeasuredSpectrum(s.referenceAbs, s.referenceTra);
    panel.PaintPlot();
    panel.SetText(PanelControl::ButtonS1, "Scan");
}

void SpectrometerTick(MeasurementPanel& panel)
{
    Spectrometer& s = S();
    if (s.temperatureChanging) {
        s.indicator = s.indicator == IndicatorColour::Red ? IndicatorColour::Maroon : IndicatorColour::Red;
        // The temperature moves a hundredth of a degree per tick, so going from 20 to 25 degrees
        // takes 500 ticks, or 50 s. If the target already equals the present value neither branch
        // moves it, and the test below ends the ramp.
        if (s.temperatureNow < s.temperatureTarget)
            ++s.temperatureNow;
        else if (s.temperatureNow > s.temperatureTarget)
            --s.temperatureNow;
        const double t = s.temperatureNow / 100.0;
        std::string text;
        if (s.temperatureNow == s.temperatureTarget) {
            s.temperatureChanging = false;
            text = FixedText(t, 2, 0);
            s.indicator = IndicatorColour::Green;
        } else {
            text = FixedText(t, 3, 1);
        }
        panel.SetIndicator(s.indicator);
        panel.SetText(PanelControl::LabelT2, "DegC: " + text);
    }
    if (s.scanning) {
        s.scanPosition += s.scanStep;
        // The step need not divide the range: from 200 to 310 at 25 per tick the position passes
        // 300, reaches 325 and is cut back to 310. This final tick ends the scan.
        if (s.scanPosition >= s.endWavelength) {
            s.scanPosition = s.endWavelength;
            s.scanning = false;
            SetEnabled(panel,
                       {PanelControl::EditC1, PanelControl::UpDown1, PanelControl::ButtonS2, PanelControl::ButtonS3,
                        PanelControl::PaintBox1, PanelControl::RadioGroup2},
                       true);
            panel.SetText(PanelControl::ButtonS1, "Clear");
        }
        panel.PaintPlot();
    }
}

void SetTargetTemperature(MeasurementPanel& panel, std::string_view text)
{
    const auto parsed = ParseWholeNumber(text);
    if (!parsed) {
        panel.SetText(PanelControl::EditT1, "Error");
        return;
    }
    Spectrometer& s = S();
    std::int32_t value = *parsed;
    // The edit is rewritten only when the number had to be limited: 35 becomes 30, and the target
    // 3000.
    if (value < s.temperatureMin || value > s.temperatureMax) {
        value = std::clamp(value, s.temperatureMin, s.temperatureMax);
        panel.SetText(PanelControl::EditT1, Whole(value));
    }
    s.temperatureTarget = value * 100;
    // The flag is not cleared here when the two are equal. A ramp that is already running is ended
    // by the next tick, which also restores the green indicator and the final reading.
    if (s.temperatureTarget != s.temperatureNow)
        s.temperatureChanging = true;
}

void SetStartWavelength(MeasurementPanel& panel, std::string_view text)
{
    const auto parsed = ParseWholeNumber(text);
    if (!parsed) {
        panel.SetText(PanelControl::EditW1, "Error");
        return;
    }
    Spectrometer& s = S();
    std::int32_t value = *parsed;
    // The end is at least 210, so this upper limit is not below 200 and the two limits cannot
    // conflict. With an end of 400, an entry of 395 becomes 390.
    if (value > s.endWavelength - NarrowestRange)
        value = s.endWavelength - NarrowestRange;
    if (value < LowestWavelength)
        value = LowestWavelength;
    ApplyStart(panel, value);
    // A sample scan must stay within the reference it is corrected by. With a reference from 300,
    // an entry of 250 is applied, reported and then replaced by 300, which also moves the edits,
    // the cursor and the up-down's bounds.
    if (s.sampleLoaded && s.referenceSaved && s.startWavelength < s.referenceStart) {
        NoticeBox("Can't measure lower than wavelength range of reference.");
        ApplyStart(panel, s.referenceStart);
    }
    panel.PaintPlot();
}

void SetEndWavelength(MeasurementPanel& panel, std::string_view text)
{
    const auto parsed = ParseWholeNumber(text);
    if (!parsed) {
        panel.SetText(PanelControl::EditW2, "Error");
        return;
    }
    Spectrometer& s = S();
    std::int32_t value = *parsed;
    // The start is at most 790, so start + 10 cannot pass the upper limit of 800. With a start of
    // 400, an entry of 405 becomes 410.
    if (value < s.startWavelength + NarrowestRange)
        value = s.startWavelength + NarrowestRange;
    if (value > HighestWavelength)
        value = HighestWavelength;
    ApplyEnd(panel, value);
    if (s.sampleLoaded && s.referenceSaved && s.endWavelength > s.referenceEnd) {
        NoticeBox("Can't measure higher than wavelength range of reference.");
        ApplyEnd(panel, s.referenceEnd);
    }
    panel.PaintPlot();
}

void SetCursorWavelength(MeasurementPanel& panel, std::string_view text)
{
    Spectrometer& s = S();
    // A number of any size counts: one far above the range goes to its end.
    const auto parsed = ParseRealNumberAnySize(text);
    // Unreadable text sends the cursor to the start of the range instead of showing "Error".
    double value = parsed ? *parsed : s.startWavelength;
    // The limits come before the conversion to an integer, which is undefined for a value too
    // large for the type. An entry of 350.3 gives 300.6 and so index 301, or 350.5 nm; 350.25
    // gives 300.5 and goes to the even 300.
    if (value < s.startWavelength)
        value = s.startWavelength;
    if (value > s.endWavelength)
        value = s.endWavelength;
    // Ties to even, as the default rounding mode does.
    PlaceCursor(panel, static_cast<std::int32_t>(std::nearbyint((value - LowestWavelength) * 2)));
    panel.PaintPlot();
}

void CursorFromUpDown(MeasurementPanel& panel, int position)
{
    Spectrometer& s = S();
    // Clamping again keeps cursorIndex inside the scan range even if the position passed in is
    // not.
    PlaceCursor(panel, std::clamp(position, WavelengthIndex(s.startWavelength), WavelengthIndex(s.endWavelength)));
    panel.PaintPlot();
}

void CursorFromPlotClick(MeasurementPanel& panel, int x, int widthPx)
{
    if (widthPx <= 0)
        return;
    Spectrometer& s = S();
    x = std::clamp(x, 0, widthPx);
    // The cast makes the division a real one; in integers it would give 0 for every click short of
    // the right edge. With a range of 200 to 800 and a width of 500, a click at 1 gives 201.2 nm.
    const double w = static_cast<double>(x) / widthPx * (s.endWavelength - s.startWavelength) + s.startWavelength;
    // The half-nanometre step is cut off, not rounded as for a typed wavelength: 201.2 nm gives
    // 2.4 and so index 2, or 201 nm.
    const auto index = static_cast<std::int32_t>(std::trunc((w - LowestWavelength) * 2));
    PlaceCursor(panel, std::clamp(index, WavelengthIndex(s.startWavelength), WavelengthIndex(s.endWavelength)));
    panel.PaintPlot();
}

void SaveMeasurement(MeasurementPanel& panel, ScanSpeed speed, MeasurementModeCode mode)
{
    Spectrometer& s = S();
    // Kept for a reference as well as a sample, so the next ResetSpectrometer starts from the
    // range saved last.
    LastScanStart = s.startWavelength;
    LastScanEnd = s.endWavelength;

    if (s.sampleLoaded) {
        const Selection sel = CurrentSelection();
        if (sel.material == Unknown) {
            Record.unknownScanStart = s.startWavelength;
            Record.unknownScanEnd = s.endWavelength;
            Record.unknownScanSpeed = SpeedFromCode(speed);
            Record.unknownMeasurementMode = ModeFromCode(mode);
            std::copy(s.sampleAbs.begin(), s.sampleAbs.end(), Record.unknownAbsorbance);
            std::copy(s.sampleTra.begin(), s.sampleTra.end(), Record.unknownTransmittance);
            Record.unknownMeasured = 1;
        } else if (sel.valid) {
            const int m = sel.material - 1;
            const int k = sel.slot - 1;
            Record.scanStart[m][k] = s.startWavelength;
            Record.scanEnd[m][k] = s.endWavelength;
            Record.scanSpeed[m][k] = SpeedFromCode(speed);
            Record.measurementMode[m][k] = ModeFromCode(mode);
            std::copy(s.sampleAbs.begin(), s.sampleAbs.end(), Record.absorbance[m][k]);
            std::copy(s.sampleTra.begin(), s.sampleTra.end(), Record.transmittance[m][k]);
            Record.measured[m][k] = 1;
        }
        // The file is written after the spectra and the measured flag are in the record, so it
        // gets them together. A selection that names no slot stores nothing, but the session is
        // still saved and the screen left.
        SaveSession();
        panel.ShowSessionControl();
        return;
    }

    // A reference scan: accepted for correcting the sample scans of this visit.
    panel.ShowView(PanelView::Instrument);
    SetEnabled(panel, {PanelControl::ButtonT1, PanelControl::ButtonM1, PanelControl::ButtonM2}, true);
    SetEnabled(panel, {PanelControl::ButtonT2, PanelControl::ButtonT3, PanelControl::ButtonT4}, false);
    // LoadSample now stops asking about the reference. Its range is copied because the start and
    // end may be narrowed for the sample while the limits must remain those of the reference.
    s.referenceSaved = true;
    s.referenceStart = s.startWavelength;
    s.referenceEnd = s.endWavelength;
    SetBothTitles(panel, s.measurementTitle);
}

void ReturnFromScanView(MeasurementPanel& panel)
{
    // Opening the screen afresh resets the spectrometer, so returning from an unsaved sample scan
    // also discards the reference accepted in this visit.
    if (CurrentSelection().stored)
        panel.ShowSessionControl();
    else
        OpenMeasurementScreen(panel);
}
