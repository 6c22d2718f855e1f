// Unknowns drawn at random, one per student, each fair to analyse: two or three compounds present, each
// clearly above the noise at its main band, and the mixture nowhere too dark to read on a Slow scan.
// The draw is repeatable: the same seed and reference give the same composition on every machine.
#pragma once

#include "session/session_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A present compound reads at least this at its main band (the compound alone, 1 cm cell).
inline constexpr double LowestMainBandReading = 0.05;
// The mixture reads at most this wherever the toluene reference can be read.
inline constexpr double HighestMixtureReading = 1.5;

// What the spectral model says of a composition in µmol/l (Acenaphthene, Anthracene, Perylene).
struct UnknownFairness {
    int present = 0;                                     // compounds above 0
    std::array<double, MaterialCount> mainBand{};        // each compound's own reading at its main band
    double highestMixture = 0;                           // the mixture's highest reading where the reference reads
    int highestMixtureIndex = 0;                         // where (spectrum index)
    bool fair() const;
};
UnknownFairness JudgeUnknown(const std::array<double, MaterialCount>& umol);

// One student's Unknown, in µmol/l with two decimals, as the Supervisor screen takes it: which
// compounds are present and their amounts come from `seed` and the session reference alone.
std::array<double, MaterialCount> DrawUnknown(std::uint64_t seed, std::string_view reference);
