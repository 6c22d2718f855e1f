// The scan and measurement engine: everything the student does on the measurement screen, run on
// TheSpectrometer and the session record. The engine never touches a widget: it tells the screen
// what to show through a MeasurementPanel.
#pragma once

#include "model/spectrometer.h"

#include <cstdint>
#include <string_view>

// The measurement screen's controls whose state the engine sets.
enum class PanelControl {
    // instrument view
    LabelM1, ButtonT1, ButtonT2, ButtonT3, ButtonT4, ButtonM1, ButtonM2, EditT1, LabelT2, LabelT3,
    // scan view
    Label3, EditW1, EditW2, RadioGroup1, RadioGroup2, EditC1, UpDown1, ButtonS1, ButtonS2, ButtonS3, PaintBox1,
};

// Which view is shown: the instrument view's body (Panel1) or the scan view (Panel2) over everything.
enum class PanelView { Neither, Instrument, Scan };

// Implemented by the measurement screen (and by a recorder in tests).
class MeasurementPanel {
public:
    virtual ~MeasurementPanel() = default;
    virtual void ShowView(PanelView view) = 0;
    virtual void SetEnabled(PanelControl control, bool enabled) = 0;
    // Text of an edit or label, or the scan button's caption.
    virtual void SetText(PanelControl control, std::string_view text) = 0;
    virtual void SetIndicator(IndicatorColour colour) = 0;
    // Bounds of the cursor up-down, as Spectrum indices.
    virtual void SetUpDownBounds(int lower, int upper) = 0;
    virtual void SetUpDownPosition(int position) = 0;
    virtual void SelectSpeedAndMode(ScanSpeed speed, MeasurementModeCode mode) = 0;
    // Redraws the plot (and its readouts) from TheSpectrometer at once.
    virtual void PaintPlot() = 0;
    // Leaves for the session control screen.
    virtual void ShowSessionControl() = 0;
};

inline constexpr std::string_view ReferenceTitle = "Reference / Toluene";

// Every field of TheSpectrometer to its start value; the range from LastScanStart/LastScanEnd.
void ResetSpectrometer();
// Entry to the screen (also Restart and Return of an unsaved scan view): a new measurement, or the
// stored one of the selected material and slot for viewing.
void OpenMeasurementScreen(MeasurementPanel& panel);
// Asks when no reference was accepted; on Yes puts the sample cuvette in.
void LoadSample(MeasurementPanel& panel);
void LoadReference(MeasurementPanel& panel);
// Asks when a lamp is off; on Yes shows the scan view ready to scan.
void OpenScanView(MeasurementPanel& panel, bool uvLampOn, bool visLampOn);

// The scan button: acts by its caption ("Scan", "Stop", "Clear"); refuses while a range edit shows "Error".
void ScanButtonPress(MeasurementPanel& panel, std::string_view caption, std::string_view startText,
                     std::string_view endText, bool uvLampOn, bool visLampOn, ScanSpeed speed);
void StartScan(MeasurementPanel& panel, bool uvLampOn, bool visLampOn, ScanSpeed speed);
void StopScan(MeasurementPanel& panel);
void ClearScan(MeasurementPanel& panel);

// One 100 ms tick: the temperature ramp and the scan's advance.
void SpectrometerTick(MeasurementPanel& panel);

void SetTargetTemperature(MeasurementPanel& panel, std::string_view text);
void SetStartWavelength(MeasurementPanel& panel, std::string_view text);
void SetEndWavelength(MeasurementPanel& panel, std::string_view text);
void SetCursorWavelength(MeasurementPanel& panel, std::string_view text);
// The cursor from the up-down's position (a Spectrum index).
void CursorFromUpDown(MeasurementPanel& panel, int position);
// The cursor from a click x pixels from the plot's left edge, the plot being widthPx wide.
void CursorFromPlotClick(MeasurementPanel& panel, int x, int widthPx);

// Save and Return: a sample measurement goes into the record and the file; a reference is accepted.
void SaveMeasurement(MeasurementPanel& panel, ScanSpeed speed, MeasurementModeCode mode);
// Return of the scan view: back to session control when the slot is stored, else start afresh.
void ReturnFromScanView(MeasurementPanel& panel);

// Speed and mode codes as found in a record; unknown codes give Fast and Absorbance.
ScanSpeed SpeedFromCode(std::int32_t code);
MeasurementModeCode ModeFromCode(std::int32_t code);
// Nanometres advanced per tick at a speed (25, 5, 1).
std::int32_t ScanStepOf(ScanSpeed speed);
