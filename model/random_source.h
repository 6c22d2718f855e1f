// The program's one random source: uniform values in [0, 1), seeded once at start-up.
// Tests seed it themselves for repeatable runs.
#pragma once

#include <cstdint>

void SeedRandom(std::uint64_t seed);
// One draw, uniform in [0, 1).
double RandomUniform();
