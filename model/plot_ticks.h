// The axes of a spectrum plot without a window: where the ticks go and what they say, so that every
// plot of a spectrum marks its axes by the same rules.
#pragma once

#include <string>
#include <vector>

// The horizontal scale of a plot of the spectrum from startNm to endNm across widthPx pixels. The range
// is held inside the spectrum and at least one point wide; the x of a point is truncated toward zero
// from its distance to the left edge times the single-precision pixels per point.
struct SpectrumXScale {
    SpectrumXScale(int startNm, int endNm, int widthPx);
    int x(int index) const;

    int first;             // spectrum index at the left edge
    int last;              // spectrum index at the right edge, above `first`
    int widthPx;
    float pixelsPerPoint;
};

struct PlotTick {
    int px;             // x of a wavelength tick, y (from the top) of a value tick
    std::string label;  // written beside it
};

// Wavelength ticks of the range startNm..endNm, counted from 200 nm: every 50 nm for a range of 200 nm
// or more, 20 from 100, 10 from 50, 5 from 21, 2 from 11, else every nm. Only those above startNm and
// below endNm, and more than 20 pixels inside either edge of the scale; labelled in whole nm.
std::vector<PlotTick> WavelengthTicks(int startNm, int endNm, const SpectrumXScale& scale);

// Value ticks up a scale from 0 at the bottom to `top` at the top, heightPx pixels high: every 0.2
// (labels "0.2") above a top of 1.1, 0.1 above 0.55, 0.05 (labels "0.05") above 0.22, 0.02 above 0.11,
// else 0.01. Steps are summed in single precision; only ticks below the top and more than 10 pixels
// inside either edge are given, y truncated toward zero from the top.
std::vector<PlotTick> ValueTicks(float top, int heightPx);
