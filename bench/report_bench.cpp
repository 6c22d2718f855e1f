// Writing the report of all 31 full-range measurements, beside a plain write-and-rename of the same bytes
// and the text building alone.
#include "model/report_writer.h"
#include "model/random_source.h"
#include "session/session_record.h"
#include "tests/support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <fcntl.h>

namespace {
// Measures how much of a report's cost is text and how much is file work. Each benchmark builds
// its own FullSession, which fills the global Record and a selection naming every measurement, and
// removes its scratch folder at the end. The same seed and the fixed date text give the three
// benchmarks the same input, so their times and byte rates can be set side by side.
constexpr std::string_view DateText = "05/03/2024 14:03:07";

// Every measurement stored over 200..800 nm with varied values, and every box chosen.
struct FullSession {
    FullSession()
    {
        dir = MakeScratchFolder("bench");
        // Record is global and still holds what an earlier benchmark left, so the reset has to
        // come before the fields are filled.
        ResetMeasurements();
        Record.reference.assign("BENCH");
        Record.studentName.assign("Bench Student");
        // The draws below depend on this seed and on their order: 31 spectra of 1,201 points,
        // absorbance and transmittance each, make 74,462 draws.
        SeedRandom(7);
        for (int m = 0; m < MaterialCount; ++m) {
            Record.stockWeight[m] = 12.34f;
            Record.stockFlask[m] = 3;
            for (int s = 0; s < SlotCount; ++s) {
                Record.measured[m][s] = 1;
                Record.pipette[m][s] = 4;
                Record.dilutionFlask[m][s] = 2;
                // The selection counts materials and slots from 1, while the arrays of Record
                // count from 0: m = 0, s = 9 is chosen as (1, 10).
                selection.choose(m + 1, s + 1);
                for (int k = 0; k < SpectrumPoints; ++k) {
                    Record.absorbance[m][s][k] = static_cast<float>(2.0 * RandomUniform());
                    Record.transmittance[m][s][k] = static_cast<float>(RandomUniform());
                }
            }
        }
        Record.unknownMeasured = 1;
        selection.unknownMixture = true;
        for (int k = 0; k < SpectrumPoints; ++k) {
            Record.unknownAbsorbance[k] = static_cast<float>(RandomUniform());
            Record.unknownTransmittance[k] = static_cast<float>(RandomUniform());
        }
    }
    ~FullSession() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    ExportSelection selection;
};

void BM_WriteReportAll31(benchmark::State& state)
{
    FullSession session;
    const std::string target = (session.dir / "report.csv").string();
    std::size_t bytes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteReport(target, session.selection, Record, DateText));
        // The size is read from the finished file because the report's length is known only once
        // it is written; the last size stands for all iterations in the byte rate.
        bytes = std::filesystem::file_size(target);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The text alone, without the file.
void BM_ReportTextAll31(benchmark::State& state)
{
    FullSession session;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ReportText(session.selection, Record, DateText);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The floor: the same bytes written to a temporary file, synced and renamed over the target.
void BM_PlainWriteAndRenameSameBytes(benchmark::State& state)
{
    FullSession session;
    // Built once outside the loop, so the text's cost stays out of the floor.
    const std::string text = ReportText(session.selection, Record, DateText);
    const std::string tmp = (session.dir / ".plain.tmp").string();
    const std::string target = (session.dir / "plain.csv").string();
    for (auto _ : state) {
        // The rename below takes the temporary name away, so each iteration creates the file anew.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
        ::fsync(fd);
        ::close(fd);
        // Both names lie in the same folder, so the rename replaces the target without copying its
        // bytes.
        std::rename(tmp.c_str(), target.c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
} // namespace

BENCHMARK(BM_WriteReportAll31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportTextAll31)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteAndRenameSameBytes)->Unit(benchmark::kMillisecond);
