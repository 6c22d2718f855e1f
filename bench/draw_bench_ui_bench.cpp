// Drawing the flask: DrawBench on the real screen for a flask filled to the highest level (the most
// rows), and the window-free part alone. Ten drawings a second while adding must stay far cheaper
// than the 100 ms tick.
#include "model/solution_bench.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "session/dialogs.h"
#include "session/session_record.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

TFRMMS* fullFlaskScreen()
{
    static TFRMMS* form = [] {
        auto* f = new TFRMMS;
        RegisterScreen(ScreenId::SolutionPreparation, f);
        Record.currentMaterial = Anthracene;
        Record.currentSlot[Anthracene - 1] = 1;
        Record.stockVolume[Anthracene - 1] = FillCapPercent;
        BenchMode = ViewStock;
        ShowScreen(ScreenId::SolutionPreparation);
        return f;
    }();
    return form;
}

void BM_DrawBenchFullFlask(benchmark::State& state)
{
    TFRMMS* form = fullFlaskScreen();
    for (auto _ : state) {
        form->DrawBench();
        benchmark::DoNotOptimize(form->BenchPicture().constBits());
    }
    state.counters["rows"] = static_cast<double>(
        ComputeBenchDrawing(form->Bench.step, form->Bench.weight, form->Bench.stockFill, 0.0f).liquid.size());
}
BENCHMARK(BM_DrawBenchFullFlask)->Unit(benchmark::kMicrosecond);

void BM_BenchGeometryFullFlask(benchmark::State& state)
{
    BuildFlaskVolumeTable();
    for (auto _ : state) {
        BenchDrawing d = ComputeBenchDrawing(BenchStep::FillStockFlask, 25.0f, FillCapPercent, 0.0f);
        benchmark::DoNotOptimize(d.liquid.data());
    }
}
BENCHMARK(BM_BenchGeometryFullFlask)->Unit(benchmark::kMicrosecond);

void BM_BuildFlaskVolumeTable(benchmark::State& state)
{
    for (auto _ : state) {
        BuildFlaskVolumeTable();
        benchmark::DoNotOptimize(FlaskVolumeTable.data());
    }
}
BENCHMARK(BM_BuildFlaskVolumeTable)->Unit(benchmark::kMicrosecond);

} // namespace

#include "bench/ui_bench_main.h"
