#include "model/spectral_model.h"

#include "model/random_source.h"
#include "session/session_record.h"

#include <cmath>

namespace {

constexpr float Ln10 = 2.3025851f;
constexpr float HighestTrueAbsorbance = 6.0f;
constexpr float NoiseGate = 1.99f;
constexpr float LowestRawTransmittance = 0.0001f;
constexpr float LowestTransmittance = 0.01f;
constexpr float HighestAbsorbance = 2.0f;
constexpr float HighestUsableReference = 1.9f;

// The nearest whole number, ties to even (as nearbyint in the default rounding mode), without a call:
// adding 2^52 leaves no fraction bits, so the addition itself rounds. A value of 2^52 or more (or not
// a number) is whole already; the sign is put back so that -0.3 gives -0.0 as nearbyint does.
double NearestWhole(double x)
{
    constexpr double twoTo52 = 4503599627370496.0;
    const double magnitude = std::fabs(x);
    if (!(magnitude < twoTo52))
        return x;
    return std::copysign(magnitude + twoTo52 - twoTo52, x);
}

float TransmittanceOf(float absorbance)
{
    return static_cast<float>(std::exp(-static_cast<double>(absorbance) * static_cast<double>(Ln10)));
}

} // namespace

float MolecularWeight(int material)
{
    switch (material) {
    case Acenaphthene: return 154.21f;
    case Anthracene: return 178.23f;
    case Perylene: return 252.31f;
    default: return 0.0f;
    }
}

std::array<double, 3> SampleConcentrations()
{
    std::array<double, 3> c{0.0, 0.0, 0.0};
    const std::int32_t m = Record.currentMaterial;
    if (m >= 1 && m <= MaterialCount) {
        const std::int32_t s = Record.currentSlot[m - 1];
        if (s >= 1 && s <= SlotCount)
            c[m - 1] = static_cast<double>(Record.dilutionFactor[m - 1][s - 1]) *
                       static_cast<double>(Record.stockConcentration[m - 1]) /
                       static_cast<double>(MolecularWeight(m));
    } else if (m == Unknown) {
        // Micromoles per litre; dividing by 10^6 keeps 10 µmol/l exactly 1e-5 mol/l.
        for (int k = 0; k < MaterialCount; ++k)
            c[k] = static_cast<double>(Record.unknownComposition[k]) / 1e6;
    }
    // A damaged file may hold infinities or NaNs; such a sample holds nothing measurable.
    for (double& value : c)
        if (!std::isfinite(value))
            value = 0.0;
    return c;
}

void CuvetteSpectrum(Spectrometer& s, double c1, double c2, double c3)
{
    const Spectrum& e1 = MolarAbsorptivity(Acenaphthene);
    const Spectrum& e2 = MolarAbsorptivity(Anthracene);
    const Spectrum& e3 = MolarAbsorptivity(Perylene);
    const Spectrum& toluene = TolueneAbsorbance();
    for (int i = 0; i < SpectrumPoints; ++i) {
        double a = c1 * e1[i] + c2 * e2[i] + c3 * e3[i] + toluene[i];
        // "Not at least 0" also catches a NaN from opposite infinities.
        if (!(a >= 0.0))
            a = 0.0;
        if (a > HighestTrueAbsorbance)
            a = HighestTrueAbsorbance;
        s.cuvetteAbs[i] = static_cast<float>(a);
        s.cuvetteTra[i] = TransmittanceOf(s.cuvetteAbs[i]);
    }
}

void CuvetteSpectrum(Spectrometer& s)
{
    const Spectrum& toluene = TolueneAbsorbance();
    for (int i = 0; i < SpectrumPoints; ++i) {
        s.cuvetteAbs[i] = toluene[i];
        s.cuvetteTra[i] = TransmittanceOf(toluene[i]);
    }
}

void MeasureSpectrum(Spectrometer& s, bool uvLampOn, bool visLampOn, ScanSpeed speed)
{
    const double n = FullScaleCounts(speed);
    const double perCount = 1.0 / n;  // n is a power of two, so multiplying by this divides exactly
    const Spectrum& uv = UvLampOutput();
    const Spectrum& vis = VisLampOutput();
    const bool corrected = s.sampleLoaded && s.referenceSaved;
    Spectrum& tra = s.sampleLoaded ? s.sampleTra : s.referenceTra;
    Spectrum& abs = s.sampleLoaded ? s.sampleAbs : s.referenceAbs;

    // First the noise, drawn point by point in order; then the detector's counts give the raw
    // transmittance; the logarithms follow. Loops of their own keep the processor busier.
    std::array<double, SpectrumPoints> noise;
    for (int i = 0; i < SpectrumPoints; ++i)
        noise[i] = s.cuvetteAbs[i] < NoiseGate ? (RandomUniform() - 0.5) * 2.0 : 0.0;

    for (int i = 0; i < SpectrumPoints; ++i) {
        double lamp = 0.0;
        if (uvLampOn)
            lamp += uv[i];
        if (visLampOn)
            lamp += vis[i];
        const double signal = lamp * s.cuvetteTra[i];
        double x = n * signal / LampNormaliser;

        const double r = noise[i];
        // Half a count off or on at each threshold. Written without branches (the noise makes them
        // unpredictable); adding or taking away 0.0 leaves x exactly as it was, as x is never -0.0.
        x -= 0.5 * static_cast<double>(r < -0.75);
        x -= 0.5 * static_cast<double>(r < -0.5);
        x += 0.5 * static_cast<double>(r > 0.5);
        x += 0.5 * static_cast<double>(r > 0.75);

        const double counts = NearestWhole(x);
        const double measured = counts * LampNormaliser * perCount;
        if (lamp < 0.0001)
            lamp = 1.0;

        float t = static_cast<float>(measured / lamp);
        if (t < LowestRawTransmittance)
            t = LowestRawTransmittance;
        if (t > 1.0f)
            t = 1.0f;
        tra[i] = t;
    }

    for (int i = 0; i < SpectrumPoints; ++i) {
        float t = tra[i];
        float a = static_cast<float>(-std::log10(static_cast<double>(t)));

        if (!corrected) {
            if (t < LowestTransmittance)
                t = LowestTransmittance;
            if (a > HighestAbsorbance)
                a = HighestAbsorbance;
        } else if (s.referenceAbs[i] < HighestUsableReference) {
            t = t / s.referenceTra[i];
            if (t < LowestTransmittance)
                t = LowestTransmittance;
            if (t > 1.0f)
                t = 1.0f;
            a = a - s.referenceAbs[i];
            if (a < 0.0f)
                a = 0.0f;
            if (a > HighestAbsorbance)
                a = HighestAbsorbance;
        } else {
            // The reference itself was too dark here to correct anything.
            t = 1.0f;
            a = 0.0f;
        }
        tra[i] = t;
        abs[i] = a;
    }
}
