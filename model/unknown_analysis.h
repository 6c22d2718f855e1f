// The Unknown worked out from a student's own data: the molar absorptivities of each compound from the
// student's measured dilutions (Beer's law through the origin, per wavelength), then the Unknown's
// measured spectrum fitted as their weighted sum by linear least squares. Window-free; the result is
// plain data that a caller formats.
#pragma once

#include "model/spectrum.h"
#include "session/session_record.h"

#include <array>
#include <optional>
#include <vector>

// Something a teacher would want to know about a session. `material` is 1..3 for a compound,
// Unknown (4) for the Unknown's own measurement and 0 for the session as a whole.
enum class AnalysisNoteKind {
    NoDilutionMeasured,   // material: a compound without a single measured dilution
    NoUsableDilution,     // material: measured dilutions, but no reading of them below 1.9
    UnknownNotMeasured,   // the Unknown has no stored spectrum
    NotSeparable,         // material: the fit cannot tell this compound from the others
    FastScan,             // material, slot: a spectrum used here was scanned Fast (slot 0 for the Unknown)
    NoReference,          // material, slot: a spectrum read without a saved toluene reference
    SaturatedMainBand,    // material: the Unknown reads 1.9 or more at that compound's main band
    LargeResidual,        // value: root-mean-square difference of measured and fitted Unknown
    DamagedComposition,   // the session's true composition is not finite or lies outside 0..100 µmol/l
};

struct AnalysisNote {
    AnalysisNoteKind kind;
    int material = 0;
    int slot = 0;
    double value = 0;
};

// One measured dilution as the analysis used it.
struct StandardSpectrum {
    int material = 0;           // 1..3
    int slot = 0;               // 1..10
    double concentrationUmol = 0;  // stock concentration × dilution factor / molecular weight, µmol/l
    int scanStart = 200, scanEnd = 800;  // nm, held to 200..800
    Spectrum absorbance{};      // as stored (toluene removed when it was read without a reference)
};

struct UnknownAnalysis {
    std::array<double, MaterialCount> trueUmol{};                 // the composition set by the supervisor
    std::array<std::optional<double>, MaterialCount> fromOwnData;  // empty when it cannot be worked out
    std::vector<AnalysisNote> notes;

    // For plots: the Unknown as measured over its scan range, the fitted sum and each compound's part.
    bool unknownMeasured = false;
    int unknownScanStart = 200, unknownScanEnd = 800;
    Spectrum unknownAbsorbance{};
    std::array<bool, SpectrumPoints> fitted{};  // points the fit used
    std::array<bool, SpectrumPoints> modelled{};  // points where every fitted compound's absorptivity is known
    Spectrum fittedSum{};
    std::array<Spectrum, MaterialCount> parts{};
    std::vector<StandardSpectrum> standards;
    double rmsResidual = 0;  // absorbance units, over the fitted points
    int fittedPoints = 0;
};

// The highest reading the analysis trusts; a reading of 1.9 or more is clipped or too dark to use.
inline constexpr double HighestUsableReading = 1.9;
// Root-mean-square fit residual above which the fit is flagged.
inline constexpr double LargeResidualLimit = 0.02;
// Main band of each compound, nm.
inline constexpr std::array<int, MaterialCount> MainBandNm = {293, 359, 439};

UnknownAnalysis AnalyseUnknown(const SessionRecord& record);

// The highest concentration of a compound in the Unknown that the supervisor can set, µmol/l.
inline constexpr double HighestCompositionUmol = 100.0;
// True when the true composition could have been set by the supervisor: every value finite and within
// 0..100 µmol/l. Anything else is a damaged session file, never a composition to grade against.
bool CompositionIsSound(const std::array<double, MaterialCount>& trueUmol);
// True when the analysis noted the session's composition as damaged: its true values are then to be
// shown and used as no values at all.
bool CompositionIsDamaged(const UnknownAnalysis& analysis);

// The Unknown of a composition (µmol/l) at one compound's main band, as the spectral model computes it.
struct MainBandReading {
    double mixture = 0;  // absorbance of the three compounds, as a reading against the reference shows it
    double cuvette = 0;  // the sample cuvette's absorbance, toluene included: what the detector sees
};
std::array<MainBandReading, MaterialCount> UnknownMainBandReadings(const std::array<float, MaterialCount>& compositionUmol);
