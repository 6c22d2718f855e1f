// The six constant tables of the spectral model. Their data is generated at build time by
// tools/spectral_tables from their fixed values and the measured band shapes.
#include "model/spectral_model.h"

namespace {

#include "spectral_tables_data.inc"

const Spectrum NoAbsorption{};

} // namespace

const Spectrum& MolarAbsorptivity(int material)
{
    switch (material) {
    case 1: return AcenaphtheneAbsorptivityData;
    case 2: return AnthraceneAbsorptivityData;
    case 3: return PeryleneAbsorptivityData;
    default: return NoAbsorption;
    }
}

const Spectrum& TolueneAbsorbance() { return TolueneAbsorbanceData; }
const Spectrum& UvLampOutput() { return UvLampOutputData; }
const Spectrum& VisLampOutput() { return VisLampOutputData; }
