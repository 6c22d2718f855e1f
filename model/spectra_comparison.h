// The student's own comparison of stored spectra, window-free: what the analysis screen draws (the ticked
// spectra side by side with their colours, legend and axes), the readings at a cursor wavelength, each
// compound's calibration line there, and the text copied for a spreadsheet. The Unknown is drawn and read
// like any spectrum; its composition is never worked out here: solving it is the student's work.
#pragma once

#include "model/report_writer.h"
#include "model/spectrum.h"
#include "model/unknown_analysis.h"
#include "session/session_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The measurements the analysis screen compares: the export screen's ticks, set before it shows that screen.
extern ExportSelection AnalysisSelection;

struct PlotColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const PlotColour&, const PlotColour&) = default;
};
// Each compound's colour at the middle of its shades (1..3), and the Unknown's.
PlotColour CompoundColour(int material);
inline constexpr PlotColour UnknownColour{0, 0, 0};
// A shade of a compound's colour (1..3): -1 is the lightest (towards white), 0 the colour itself, 1 the darkest.
PlotColour CompoundShade(int material, double position);

// How a compound's lines are drawn beside their colour, so that colour is never the only cue: a dash
// pattern for its spectra and its calibration line, a marker for its calibration points. The Unknown is
// solid (and drawn thicker), each compound has its own pattern and marker.
enum class LineDash { Solid, Dashed, Dotted, DashDotted };
enum class PointMarker { Circle, Square, Triangle, Diamond };
struct LineStyle {
    LineDash dash = LineDash::Solid;
    PointMarker marker = PointMarker::Circle;
    friend bool operator==(const LineStyle&, const LineStyle&) = default;
};
LineStyle CompoundLineStyle(int material);

struct ComparedSpectrum {
    int material = 0;                        // 1..3, or Unknown
    int slot = 0;                            // 1..10; 0 for the Unknown
    std::string name;                        // "Anthracene 03", "Unknown"
    std::string legend;                      // "Anthracene 03, 8.95 µmol/L"; the name alone without a concentration
    std::optional<double> concentrationUmol;  // stock mg/ml × dilution factor ÷ molar mass; never the Unknown's
    int scanStart = 200, scanEnd = 800;      // nm, held to 200..800; no points when the end lies below the start
    Spectrum absorbance{};                   // as stored
    CompoundReadings readings;               // as the grading reads them (toluene out, the 1.9 limit)
    PlotColour colour;                       // a compound's shade, lighter to darker with concentration

    // The point k lies in the scan and holds a number.
    bool scanned(int k) const;
};

struct SpectraComparison {
    std::vector<ComparedSpectrum> spectra;  // Acenaphthene, Anthracene, Perylene slot by slot, then the Unknown
    int firstNm = 200, lastNm = 800;        // the wavelength axis: the scanned ranges together (first < last)
    float topAbsorbance = 0.021f;           // the absorbance axis runs from 0 to this
};

// The chosen measurements that are stored in the record (a choice without a measurement is left out).
SpectraComparison CompareSpectra(const SessionRecord& record, const ExportSelection& selection);

// One line of the legend: a spectrum, or a whole compound's shades when the spectra do not fit in the rows.
struct LegendEntry {
    int material = 0;  // 1..3, or Unknown: the entry's line style
    std::string text;
    std::vector<PlotColour> colours;  // one swatch, or a compound's shades from light to dark
};
// At most `rows` entries: one per spectrum when they fit, else one per compound ("Anthracene, 10 dilutions,
// 5.20 to 103.82 µmol/L") and the Unknown.
std::vector<LegendEntry> Legend(const SpectraComparison& comparison, int rows);

// A tick spacing of 1, 2 or 5 times a power of ten that puts at most `maxTicks` ticks on `span`; 1 for a span
// that is not a positive finite number.
double TickStep(double span, int maxTicks);

// Cursor positions are spectrum indices (index k is 200 + k/2 nm) on the wavelength axis.
int FirstIndex(const SpectraComparison& comparison);
int LastIndex(const SpectraComparison& comparison);
// Where the cursor starts: the main band of the first compound shown when it is on the axis, else the axis's start.
int StartCursor(const SpectraComparison& comparison);
// The index nearest to a place on the axis, 0 at its start and 1 at its end (held to the axis).
int CursorAtFraction(const SpectraComparison& comparison, double fraction);
// A typed wavelength in nm to the nearest point, held to the axis; empty when the text is not a number.
std::optional<int> CursorFromText(const SpectraComparison& comparison, std::string_view text);

// "359.0": the wavelength of an index with one decimal.
std::string CursorWavelengthText(int index);

// One row of the table at the cursor, as shown: "-" where the spectrum was not scanned at the cursor (or has no
// stored concentration); the Unknown's concentration stays empty.
struct CursorRow {
    std::string name, concentration, absorbance;
    PlotColour colour;
};
std::vector<CursorRow> CursorRows(const SpectraComparison& comparison, int index);

struct CalibrationPoint {
    int slot = 0;
    double concentrationUmol = 0;
    double absorbance = 0;  // the compound's absorbance as the grading reads it
    ReadingUse use = ReadingUse::Usable;
    PlotColour colour;
};
// Beer's law through the origin for one compound at the cursor, from its ticked dilutions scanned there.
struct CalibrationLine {
    int material = 0;
    int index = 0;
    std::vector<CalibrationPoint> points;  // every ticked dilution with a concentration scanned at the cursor
    int usedPoints = 0;                    // the readings below 1.9 that the fit uses
    std::optional<double> epsilon;         // L mol⁻¹ cm⁻¹ (1 cm cell): Σ cA / Σ c², with c in mol/L; needs two points
    // As a spreadsheet's fit through the origin gives it: 1 − Σ(A − εc)² / ΣA²; empty without a fit or when ΣA² is 0.
    std::optional<double> rSquared;
    int leftOut(ReadingUse use) const;
};
// One line for each compound with at least two ticked dilutions scanned at the cursor, in compound order.
std::vector<CalibrationLine> CalibrationAt(const SpectraComparison& comparison, int index);
// "Anthracene: ε = 9470 L mol⁻¹ cm⁻¹, R² = 0.99991, 4 points; 1 point left out (saturated)".
std::string CalibrationText(const CalibrationLine& line);
// The same as a table row: compound, ε (whole L mol⁻¹ cm⁻¹), R², points used, what was left out
// ("1 saturated", "2 too dark"); "-" for ε and R² without a fit.
struct CalibrationRow {
    std::string compound, epsilon, rSquared, points, leftOut;
};
CalibrationRow CalibrationRowOf(const CalibrationLine& line);

// For a spreadsheet, tab-separated with "." decimals and a line feed after every line: the table at the
// cursor (spectrum, µmol/L, absorbance), then, after an empty line, the calibration lines (compound,
// wavelength, ε, R², points used).
std::string ClipboardText(const SpectraComparison& comparison, int index);

// What a screen reader says of the plot: what it shows, and its value at the cursor.
std::string PlotDescription(const SpectraComparison& comparison);
std::string CursorValueText(const SpectraComparison& comparison, int index);
