/*
 * Starts the program's one spectrometer with full transmittance, matching its zero absorbance.
 */
#include "model/spectrometer.h"

Spectrometer TheSpectrometer;

Spectrometer::Spectrometer()
{
    cuvetteTra.fill(1.0f);
    sampleTra.fill(1.0f);
    referenceTra.fill(1.0f);
}
