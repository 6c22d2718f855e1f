// The physics of the simulated spectrometer: true cuvette spectra and what one scan measures.
#pragma once

#include "model/spectrometer.h"
#include "model/spectrum.h"

#include <array>

// Constant tables, 1201 points each, generated at build time from their fixed values and the
// measured band shapes (tools/spectral_tables).
extern const Spectrum& MolarAbsorptivity(int material);  // material 1..3; litres per mole per cm
extern const Spectrum& TolueneAbsorbance();
extern const Spectrum& UvLampOutput();
extern const Spectrum& VisLampOutput();

// Grams per mole of compound 1..3.
float MolecularWeight(int material);

// The detector: counts at full scale by scan speed (a code outside the three speeds is read as the
// nearest speed), and the lamps' output that reads as full scale.
constexpr double FullScaleCounts(ScanSpeed speed)
{
    return speed >= Slow ? 16384.0 : speed == Medium ? 4096.0 : 1024.0;
}
inline constexpr double LampNormaliser = 1.61;

// Molar concentrations (mol/l) of the three compounds in the sample cuvette, from Record.
std::array<double, 3> SampleConcentrations();
// Fills cuvetteAbs/cuvetteTra of `s` for the sample cuvette.
void CuvetteSpectrum(Spectrometer& s, double c1, double c2, double c3);
// Fills cuvetteAbs/cuvetteTra of `s` for the toluene reference cuvette.
void CuvetteSpectrum(Spectrometer& s);
// One complete scan of all 1201 points into the reference or sample spectra of `s`.
void MeasureSpectrum(Spectrometer& s, bool uvLampOn, bool visLampOn, ScanSpeed speed);
