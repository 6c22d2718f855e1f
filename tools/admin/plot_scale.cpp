#include "tools/admin/plot_scale.h"

#include <algorithm>
#include <cmath>

PlotScale PlotScaleFor(double low, double high)
{
    static constexpr double steps[] = {0.005, 0.01, 0.02, 0.025, 0.05, 0.1, 0.2, 0.25, 0.5};
    // A little room above the highest point, so that a curve never runs along the frame.
    const double room = std::max(high, 0.004) * 1.02;
    PlotScale s;
    for (const double step : steps) {
        s.step = step;
        if (std::ceil(room / step - 1e-9) <= 6)
            break;
    }
    s.top = std::ceil(room / s.step - 1e-9) * s.step;
    s.bottom = low <= -0.25 * s.step ? std::floor(low / s.step) * s.step : 0.0;
    return s;
}
