#include "model/random_unknowns.h"

#include "model/spectral_model.h"
#include "model/unknown_analysis.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// SplitMix64: a small generator whose output the code itself fixes, so a seed draws the same class
// whatever the standard library (std:: distributions may differ between them).
class Draws {
public:
    Draws(std::uint64_t seed, std::string_view reference)
    {
        // FNV-1a of the reference, so each student's draw depends on the seed and their reference alone.
        std::uint64_t hash = 14695981039346656037ull;
        for (const char ch : reference) {
            hash ^= static_cast<unsigned char>(ch);
            hash *= 1099511628211ull;
        }
        state_ = seed ^ (hash * 0x9E3779B97F4A7C15ull);
    }
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1p-53; }

private:
    std::uint64_t state_;
};

double mainBandAbsorptivity(int m) { return MolarAbsorptivity(m + 1)[WavelengthIndex(MainBandNm[m])]; }

// The texts the Supervisor screen takes hold two decimals; the file holds their single-precision value.
double asTyped(double umol) { return static_cast<float>(std::round(umol * 100.0) / 100.0); }

} // namespace

bool UnknownFairness::fair() const
{
    if (present < 2 || highestMixture > HighestMixtureReading)
        return false;
    int clear = 0;
    for (const double reading : mainBand)
        clear += reading >= LowestMainBandReading ? 1 : 0;
    return clear == present;
}

UnknownFairness JudgeUnknown(const std::array<double, MaterialCount>& umol)
{
    UnknownFairness out;
    auto spectrometer = std::make_unique<Spectrometer>();
    const Spectrum& toluene = TolueneAbsorbance();
    for (int m = 0; m < MaterialCount; ++m) {
        if (!(umol[m] > 0))
            continue;
        ++out.present;
        std::array<double, MaterialCount> alone{};
        alone[m] = umol[m] / 1e6;
        CuvetteSpectrum(*spectrometer, alone[0], alone[1], alone[2]);
        const int k = WavelengthIndex(MainBandNm[m]);
        out.mainBand[m] = spectrometer->cuvetteAbs[k] - static_cast<double>(toluene[k]);
    }
    CuvetteSpectrum(*spectrometer, umol[0] / 1e6, umol[1] / 1e6, umol[2] / 1e6);
    for (int k = 0; k < SpectrumPoints; ++k) {
        // Where the reference itself is too dark, a scan shows nothing of the mixture.
        if (toluene[k] >= HighestUsableReading)
            continue;
        const double mixture = spectrometer->cuvetteAbs[k] - static_cast<double>(toluene[k]);
        if (mixture > out.highestMixture) {
            out.highestMixture = mixture;
            out.highestMixtureIndex = k;
        }
    }
    return out;
}

std::array<double, MaterialCount> DrawUnknown(std::uint64_t seed, std::string_view reference)
{
    Draws draws(seed, reference);
    std::array<bool, MaterialCount> present{true, true, true};
    if (draws.uniform() < 0.5)
        present[std::min(MaterialCount - 1, static_cast<int>(draws.uniform() * MaterialCount))] = false;
    // Each present compound between just visible and the darkest its own main band may be (or the
    // Supervisor screen's 100 µmol/l); a mixture too dark elsewhere is drawn again.
    std::array<double, MaterialCount> lowest{}, highest{};
    for (int m = 0; m < MaterialCount; ++m) {
        const double perUmol = mainBandAbsorptivity(m) / 1e6;
        lowest[m] = std::ceil(LowestMainBandReading / perUmol * 100.0) / 100.0 + 0.01;
        highest[m] = std::min(HighestCompositionUmol, std::floor(HighestMixtureReading / perUmol * 100.0) / 100.0);
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::array<double, MaterialCount> umol{};
        for (int m = 0; m < MaterialCount; ++m)
            if (present[m])
                umol[m] = asTyped(lowest[m] + draws.uniform() * (highest[m] - lowest[m]));
        if (JudgeUnknown(umol).fair())
            return umol;
    }
    // Every present compound at its lowest is always fair; a thousand dark draws in a row never happen.
    std::array<double, MaterialCount> umol{};
    for (int m = 0; m < MaterialCount; ++m)
        if (present[m])
            umol[m] = asTyped(lowest[m]);
    return umol;
}
