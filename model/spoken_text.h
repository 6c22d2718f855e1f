// What a screen reader says of the pictures that carry data: the bench's flask and the spectrum plot.
// The same facts the pictures show to the eye, as short sentences.
#pragma once

#include "model/solution_bench.h"
#include "model/spectrometer.h"
#include "model/spectrum.h"

#include <string>
#include <string_view>

// The flask the bench shows now: its size once chosen, the solute or the pipetted stock in it, and the
// level of the liquid in ml with where its meniscus stands against the mark, as the picture shows it
// ("25 ml flask with 20.03 mg of solute, filled to 24.9 ml, on the mark").
std::string FlaskContentText(const SolutionBench& bench);

// The level of the flask being filled, as the picture shows it: its volume in ml and where the meniscus
// stands against the mark, "just" within four rows of the picture ("24.9 ml, just below the mark";
// "no solvent yet" before any is added).
std::string FillLevelText(const SolutionBench& bench);

// The toluene's absorbance from which its reference lets too little light through (10 %) for a sample
// reading to be more than noise.
inline constexpr float ReferenceOpaqueReading = 1.0f;

// What the plot shows: its title, the range and what has been scanned of it, and the highest absorbance
// revealed so far with its wavelength, looked for where the reference lets light through (below
// ReferenceOpaqueReading of toluene; anywhere when it never does) ("Anthracene - 3: absorbance spectrum from 300 to 500 nm, highest
// absorbance 0.873 at 356.5 nm").
std::string PlotSummaryText(std::string_view title, const Spectrum& absorbance, int startNm, int endNm,
                            int scanPositionNm);

// The reading at the cursor in the plot's mode, as the cursor's read-outs show it ("356.5 nm, absorbance
// 0.8730"; "356.5 nm, transmittance 0.1339"). Indices outside the spectrum are held to its ends.
std::string CursorReadingText(int cursorIndex, const Spectrum& absorbance, const Spectrum& transmittance,
                              MeasurementModeCode mode);
