// One scan's computation (MeasureSpectrum) and a cuvette's true spectrum (CuvetteSpectrum), beside the
// floor they cannot beat: a plain loop of 1201 random draws and base-10 logarithms.
#include "model/random_source.h"
#include "model/spectral_model.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void BM_MeasureSpectrum(benchmark::State& state)
{
    const bool sample = state.range(0) != 0;
    const ScanSpeed speed = static_cast<ScanSpeed>(state.range(1));
    SeedRandom(1);
    Spectrometer s;
    CuvetteSpectrum(s);
    MeasureSpectrum(s, true, true, Slow);
    s.referenceSaved = sample;
    if (sample) {
        CuvetteSpectrum(s, 2e-5, 3e-5, 1e-5);
        s.sampleLoaded = true;
    }
    for (auto _ : state) {
        MeasureSpectrum(s, true, true, speed);
        benchmark::DoNotOptimize(s.sampleAbs.data());
        benchmark::DoNotOptimize(s.referenceAbs.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}

void BM_CuvetteSpectrumSample(benchmark::State& state)
{
    Spectrometer s;
    for (auto _ : state) {
        CuvetteSpectrum(s, 2e-5, 3e-5, 1e-5);
        benchmark::DoNotOptimize(s.cuvetteTra.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}

void BM_CuvetteSpectrumReference(benchmark::State& state)
{
    Spectrometer s;
    for (auto _ : state) {
        CuvetteSpectrum(s);
        benchmark::DoNotOptimize(s.cuvetteTra.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}

// The floor: what every scan point needs at least, one draw and one logarithm.
void BM_PlainDrawAndLog10Loop(benchmark::State& state)
{
    SeedRandom(1);
    Spectrum out{};
    for (auto _ : state) {
        for (int i = 0; i < SpectrumPoints; ++i)
            out[i] = static_cast<float>(-std::log10(0.0001 + RandomUniform()));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}

// The floor of a scan, which also needs an exponential per point: one draw, one exp and one log10.
void BM_PlainDrawExpAndLog10Loop(benchmark::State& state)
{
    SeedRandom(1);
    Spectrum out{};
    for (auto _ : state) {
        for (int i = 0; i < SpectrumPoints; ++i)
            out[i] = static_cast<float>(-std::log10(0.0001 + std::exp(-RandomUniform())));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SpectrumPoints);
}

} // namespace

BENCHMARK(BM_PlainDrawAndLog10Loop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDrawExpAndLog10Loop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MeasureSpectrum)
    ->ArgNames({"corrected", "speed"})
    ->Args({0, Fast})
    ->Args({0, Slow})
    ->Args({1, Fast})
    ->Args({1, Slow})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CuvetteSpectrumSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CuvetteSpectrumReference)->Unit(benchmark::kMicrosecond);
