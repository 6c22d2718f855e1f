// PaintPlot on the real measurement screen for a finished full-range scan (all 1,201 points, value
// ticks and readouts). During a scan it runs on every 100 ms tick, so it must stay far below that.
#include "model/random_source.h"
#include "model/scan_engine.h"
#include "model/spectral_model.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "session/dialogs.h"
#include "session/session_record.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The screen showing a stored Anthracene measurement of 200 to 800 nm, measured at Slow.
TFRMME* fullSpectrumScreen(MeasurementModeCode mode)
{
    static TFRMME* form = [] {
        auto* f = new TFRMME;
        f->Timer1->stop();
        RegisterScreen(ScreenId::Measurement, f);
        SeedRandom(1);
        Record.currentMaterial = Anthracene;
        Record.currentSlot[Anthracene - 1] = 1;
        Record.stockConcentration[Anthracene - 1] = 0.25f;
        Record.dilutionFactor[Anthracene - 1][0] = 0.02f;
        Spectrometer s;
        const auto c = SampleConcentrations();
        CuvetteSpectrum(s, c[0], c[1], c[2]);
        s.sampleLoaded = true;
        MeasureSpectrum(s, true, true, Slow);
        Record.measured[Anthracene - 1][0] = 1;
        Record.scanStart[Anthracene - 1][0] = 200;
        Record.scanEnd[Anthracene - 1][0] = 800;
        Record.scanSpeed[Anthracene - 1][0] = Slow;
        Record.measurementMode[Anthracene - 1][0] = AbsorbanceMode;
        std::copy(s.sampleAbs.begin(), s.sampleAbs.end(), Record.absorbance[Anthracene - 1][0]);
        std::copy(s.sampleTra.begin(), s.sampleTra.end(), Record.transmittance[Anthracene - 1][0]);
        ShowScreen(ScreenId::Measurement);
        return f;
    }();
    (mode == TransmittanceMode ? form->RadioButtonM2 : form->RadioButtonM1)->setChecked(true);
    return form;
}

void BM_PaintPlotFullSpectrum(benchmark::State& state)
{
    TFRMME* form = fullSpectrumScreen(static_cast<MeasurementModeCode>(state.range(0)));
    for (auto _ : state) {
        form->PaintPlot();
        benchmark::DoNotOptimize(form->PlotPicture.cacheKey());
    }
    state.counters["points"] = SpectrumPoints;
}
BENCHMARK(BM_PaintPlotFullSpectrum)->Arg(AbsorbanceMode)->Arg(TransmittanceMode)->Unit(benchmark::kMicrosecond);

} // namespace

#include "bench/ui_bench_main.h"
