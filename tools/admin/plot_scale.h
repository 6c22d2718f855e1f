// The absorbance axis of a class page plot, scaled to the data it shows.
#pragma once

struct PlotScale {
    double bottom = 0, top = 2, step = 0.5;  // absorbance; ticks every `step` from bottom to top
};

// An axis that holds [low, high] with a little room above, in at most six steps of a round size (0.005
// up to 0.5). It starts at 0 unless the data dip below by a quarter of a step or more.
PlotScale PlotScaleFor(double low, double high);
