// The state of the simulated spectrometer: one instance for the program's lifetime.
#pragma once

#include "model/spectrum.h"

#include <cstdint>
#include <string>

enum ScanSpeed : std::int32_t { Fast = 1, Medium = 2, Slow = 3 };
enum MeasurementModeCode : std::int32_t { AbsorbanceMode = 1, TransmittanceMode = 2 };
// Colour of the temperature indicator: green at rest, blinking red and maroon while the temperature moves.
enum class IndicatorColour { Green, Red, Maroon };

struct Spectrometer {
    Spectrum cuvetteAbs{}, cuvetteTra{};      // true spectrum of the cuvette in the holder
    Spectrum sampleAbs{}, sampleTra{};        // last measured sample spectrum
    Spectrum referenceAbs{}, referenceTra{};  // last measured reference spectrum
    bool sampleLoaded = false;                // the cuvette is the sample (else the reference or nothing)
    bool referenceSaved = false;              // a finished reference scan was accepted
    std::int32_t referenceStart = 200, referenceEnd = 800;
    bool scanning = false;
    std::int32_t startWavelength = 200, endWavelength = 800;
    std::int32_t scanPosition = 200;
    std::int32_t scanStep = 1;
    std::int32_t cursorIndex = 0;
    std::int32_t temperatureNow = 2000, temperatureTarget = 2000;  // hundredths of a degree C
    std::int32_t temperatureMin = 10, temperatureMax = 30;         // whole degrees C
    bool temperatureChanging = false;
    IndicatorColour indicator = IndicatorColour::Green;  // what the indicator shows now (it blinks from it)
    std::string measurementTitle;

    Spectrometer();
};

// The program's one spectrometer.
extern Spectrometer TheSpectrometer;
