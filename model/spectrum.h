// A spectrum: 1201 single-precision values, index k standing for 200 + k/2 nm.
#pragma once

#include "session/session_record.h"

#include <array>

using Spectrum = std::array<float, SpectrumPoints>;

// Spectrum index of a whole wavelength in nm.
constexpr int WavelengthIndex(int wavelengthNm) { return (wavelengthNm - 200) * 2; }
