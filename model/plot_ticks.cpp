/*
 * Places axis ticks by stepping through round values, converting each to a pixel and dropping
 * those too near an edge. Wavelength ticks get their pixel from a SpectrumXScale, which should
 * cover the same range; value ticks work theirs out from the height.
 */
#include "model/plot_ticks.h"

#include "model/number_text.h"
#include "model/spectrum.h"

#include <algorithm>

// Capping first at SpectrumPoints - 2 leaves room for last to be at least first + 1, so the
// division never meets zero. Both must be initialised before pixelsPerPoint.
SpectrumXScale::SpectrumXScale(int startNm, int endNm, int widthPx)
    : first(std::clamp(WavelengthIndex(startNm), 0, SpectrumPoints - 2)),
      last(std::clamp(WavelengthIndex(endNm), first + 1, SpectrumPoints - 1)),
      widthPx(widthPx),
      pixelsPerPoint(static_cast<float>(widthPx) / static_cast<float>(last - first))
{
}

int SpectrumXScale::x(int index) const { return static_cast<int>(static_cast<float>(index - first) * pixelsPerPoint); }

std::vector<PlotTick> WavelengthTicks(int startNm, int endNm, const SpectrumXScale& scale)
{
    const int range = endNm - startNm;
    const int spacing = range >= 200 ? 50 : range >= 100 ? 20 : range >= 50 ? 10 : range >= 21 ? 5 : range >= 11 ? 2 : 1;
    std::vector<PlotTick> ticks;
    // The step is added before the tests, so 200 itself is never marked and the last value can
    // pass endNm; the pixel test then drops it.
    for (int nm = 200; nm < endNm;) {
        nm += spacing;
        if (nm <= startNm)
            continue;
        const int x = scale.x(WavelengthIndex(nm));
        if (20 < x && x < scale.widthPx - 20)
            ticks.push_back({x, std::to_string(nm)});
    }
    return ticks;
}

namespace {
// Value steps and their label format (minimum width, decimals) by the top of the scale: the first row
// whose `above` the top exceeds, else the smallest step.
struct ValueStep {
    float above, step;
    int width, decimals;
};
constexpr ValueStep ValueSteps[] = {{1.1f, 0.2f, 3, 1}, {0.55f, 0.1f, 3, 1}, {0.22f, 0.05f, 4, 2}, {0.11f, 0.02f, 4, 2}};
constexpr ValueStep SmallestValueStep{0.0f, 0.01f, 3, 2};

// Rows run from the highest limit down and the comparison is strict: a top of 0.5 fails 0.55,
// passes 0.22 and gets steps of 0.05.
ValueStep valueStepFor(float top)
{
    for (const ValueStep& row : ValueSteps)
        if (top > row.above)
            return row;
    return SmallestValueStep;
}
} // namespace

std::vector<PlotTick> ValueTicks(float top, int heightPx)
{
    const ValueStep format = valueStepFor(top);
    std::vector<PlotTick> ticks;
    // A top of zero or less gives no ticks and no division. With top 1 and height 200, the first
    // tick, 0.1, lies at 200 - 20 = 180.
    for (float v = 0.0f; v < top;) {
        v += format.step;
        const int y = heightPx - static_cast<int>(static_cast<float>(heightPx) * v / top);
        if (10 < y && y < heightPx - 10)
            ticks.push_back({y, FixedText(v, format.width, format.decimals)});
    }
    return ticks;
}
