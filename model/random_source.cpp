#include "model/random_source.h"

#include <random>

namespace {
std::mt19937_64& generator()
{
    static std::mt19937_64 g(5489u);
    return g;
}
} // namespace

void SeedRandom(std::uint64_t seed) { generator().seed(seed); }

double RandomUniform()
{
    // 53 random bits give every double in [0, 1) on a regular grid; never 1.0.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}
