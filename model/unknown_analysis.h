// The Unknown worked out from a student's own data: the molar absorptivities of each compound from the
// student's measured dilutions (Beer's law through the origin, per wavelength), then the Unknown's
// measured spectrum fitted as their weighted sum by linear least squares. Window-free; the result is
// plain data that a caller formats.
#pragma once

#include "model/spectrum.h"
#include "session/session_record.h"

#include <array>
#include <cstdint>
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
    // The standard error of each compound's value from the fit, µmol/l (empty for a compound not fitted).
    std::array<std::optional<double>, MaterialCount> standardErrorUmol;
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
// The noise of one stored reading, by which the fit weighs it: the variance in counts squared of one
// detector reading (the instrument's noise of up to one count and the rounding to whole counts), in
// the sample scan and the reference scan alike, and a floor in absorbance below which the two scans'
// noise no longer describes the reading (drift, rounding of the stored value).
inline constexpr double ReadingCountVariance = 0.3125 + 1.0 / 12.0;
inline constexpr double ReadingSigmaFloor = 2e-3;
// Root-mean-square fit residual above which the fit is flagged.
inline constexpr double LargeResidualLimit = 0.02;
// Main band of each compound, nm.
inline constexpr std::array<int, MaterialCount> MainBandNm = {293, 359, 439};

// How the analysis takes one point of a stored spectrum.
enum class ReadingUse : std::uint8_t {
    NotScanned,        // outside the scan range, or not a number (a damaged file)
    Usable,
    Saturated,         // 1.9 or more with the toluene counted: clipped or too dark to trust
    ReferenceTooDark,  // the reference read 1.9 or more there, so the sample reads exactly 0
};
// A stored spectrum as the analysis reads it: the compounds' absorbance alone (a spectrum read without a
// saved reference holds the toluene, which is taken out) and how each point can be used.
struct CompoundReadings {
    Spectrum absorbance{};
    std::array<ReadingUse, SpectrumPoints> use{};
    bool withoutReference = false;
};
CompoundReadings ReadCompounds(const float* absorbance, const float* transmittance, std::int32_t scanStart,
                               std::int32_t scanEnd);

// Molar concentration (mol/l) of a measured dilution of compound `material` (1..3) in `slot` (1..10): stock
// concentration × dilution factor / molecular weight. Empty unless stock, dilution and measurement are all
// stored and the value is a positive number.
std::optional<double> DilutionConcentration(const SessionRecord& record, int material, int slot);

// The analysis of one session:
// - a reading is used where the cuvette, toluene counted, reads below HighestUsableReading and its
//   reference was not too dark; its standard deviation σ comes from the two scans' counts
//   (ReadingCountVariance at the stored speed's full scale) and ReadingSigmaFloor;
// - each compound's absorptivity at a point comes from its dilutions read there, Beer's law through the
//   origin: ε = Σ c·A / Σ c², with standard error √(Σ c²·σ²) / Σ c²;
// - the Unknown is fitted at the points inside its scan range where it is usable and every fitted
//   compound's absorptivity is known, by least squares weighted by 1/σ: a first pass with the Unknown's
//   σ alone, a second with each compound's ε error, scaled by the first pass's concentration, added;
// - standard errors come from the second pass's covariance, scaled by χ²/(n − p) when that is above 1;
//   a compound known no better than 2 µmol/l is not separable and gets no value.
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
