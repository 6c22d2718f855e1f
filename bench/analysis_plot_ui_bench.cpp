// The analysis screen with all 31 measurements ticked (ten dilutions of each compound and the Unknown, each
// scanned 200 to 800 nm at Slow against a reference): drawing the spectra side by side off-screen, and one
// cursor move (cursor, both tables, the calibration plot). Each must stay far below one 100 ms tick.
#include "model/random_source.h"
#include "model/spectra_comparison.h"
#include "model/spectral_model.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "session/session_record.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// One corrected Slow scan of a cuvette holding the given molar concentrations.
void measure(double c1, double c2, double c3, float* absorbance, float* transmittance)
{
    auto s = std::make_unique<Spectrometer>();
    CuvetteSpectrum(*s);
    MeasureSpectrum(*s, true, true, Slow);
    s->referenceSaved = true;
    CuvetteSpectrum(*s, c1, c2, c3);
    s->sampleLoaded = true;
    MeasureSpectrum(*s, true, true, Slow);
    std::copy(s->sampleAbs.begin(), s->sampleAbs.end(), absorbance);
    std::copy(s->sampleTra.begin(), s->sampleTra.end(), transmittance);
}

TFRMAN* screenWithAll31()
{
    static TFRMAN* form = [] {
        SeedRandom(1);
        const float stockMgPerMl[3] = {1.5f, 1.3f, 0.6f};
        for (int m = 0; m < MaterialCount; ++m) {
            Record.stockPrepared[m] = 1;
            Record.stockConcentration[m] = stockMgPerMl[m];
            for (int s = 0; s < SlotCount; ++s) {
                Record.dilutionPrepared[m][s] = 1;
                Record.dilutionFactor[m][s] = 0.002f * static_cast<float>(s + 1);
                Record.measured[m][s] = 1;
                Record.scanStart[m][s] = 200;
                Record.scanEnd[m][s] = 800;
                Record.scanSpeed[m][s] = Slow;
                double c[3] = {0, 0, 0};
                c[m] = Record.dilutionFactor[m][s] * stockMgPerMl[m] / MolecularWeight(m + 1);
                measure(c[0], c[1], c[2], Record.absorbance[m][s], Record.transmittance[m][s]);
            }
        }
        Record.unknownMeasured = 1;
        Record.unknownScanStart = 200;
        Record.unknownScanEnd = 800;
        Record.unknownScanSpeed = Slow;
        measure(60e-6, 40e-6, 15e-6, Record.unknownAbsorbance, Record.unknownTransmittance);
        for (int m = 1; m <= MaterialCount; ++m)
            for (int s = 1; s <= SlotCount; ++s)
                AnalysisSelection.choose(m, s);
        AnalysisSelection.unknownMixture = true;

        auto* f = new TFRMAN;
        RegisterScreen(ScreenId::Analysis, f);
        ShowScreen(ScreenId::Analysis);
        return f;
    }();
    return form;
}

void BM_DrawSpectra31(benchmark::State& state)
{
    TFRMAN* form = screenWithAll31();
    for (auto _ : state) {
        form->DrawSpectra();
        form->PaintPlot();
        benchmark::DoNotOptimize(form->PaintBox1->Picture.cacheKey());
    }
    state.counters["spectra"] = static_cast<double>(form->Comparison().spectra.size());
}
BENCHMARK(BM_DrawSpectra31)->Unit(benchmark::kMicrosecond);

// What one press of Left or Right costs: the cursor over the drawn spectra, the tables and the calibration.
void BM_MoveCursor31(benchmark::State& state)
{
    TFRMAN* form = screenWithAll31();
    int step = 1;
    for (auto _ : state) {
        step = -step;
        form->SetCursor(form->CursorIndex() + step);
        benchmark::DoNotOptimize(form->PaintBox1->Picture.cacheKey());
    }
}
BENCHMARK(BM_MoveCursor31)->Unit(benchmark::kMicrosecond);

} // namespace

#include "bench/ui_bench_main.h"
