// Saving and loading the session file, beside a plain write-and-rename of the same bytes.
#include "session/session_record.h"
#include "tests/support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
struct BenchFolder {
    BenchFolder()
    {
        dir = MakeScratchFolder("bench");
        previous = std::filesystem::current_path();
        std::filesystem::create_directory(dir / "Sessions");
        std::filesystem::current_path(dir);
        ResetMeasurements();
        Record.reference.assign("BENCH");
    }
    ~BenchFolder()
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, previous;
};

void BM_SaveSession(benchmark::State& state)
{
    BenchFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSession());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sizeof(SessionRecord)));
}

// The floor for a save: the same bytes written to a temporary file, synced and renamed over the target.
void BM_PlainWriteAndRename(benchmark::State& state)
{
    BenchFolder folder;
    const char* bytes = reinterpret_cast<const char*>(&Record);
    for (auto _ : state) {
        const int fd = ::open("Sessions/.plain.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes, sizeof Record));
        ::fsync(fd);
        ::close(fd);
        std::rename("Sessions/.plain.tmp", "Sessions/PLAIN.kvl");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sizeof(SessionRecord)));
}

// A login: the session file was last saved a minute ago (or days ago), so it is read straight into the
// record and remembered by its stamp.
void BM_LoadSession(benchmark::State& state)
{
    BenchFolder folder;
    SaveSession();
    const std::time_t aMinuteAgo = std::time(nullptr) - 60;
    const struct timespec times[2] = {{aMinuteAgo, 0}, {aMinuteAgo, 0}};
    ::utimensat(AT_FDCWD, "Sessions/BENCH.kvl", times, 0);
    for (auto _ : state) {
        LoadSession("BENCH");
        benchmark::DoNotOptimize(Record.currentMaterial);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sizeof(SessionRecord)));
}

// A file saved within the last seconds (by another window, say): its exact bytes are remembered as well.
void BM_LoadSessionJustSaved(benchmark::State& state)
{
    BenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        SaveSession();
        state.ResumeTiming();
        LoadSession("BENCH");
        benchmark::DoNotOptimize(Record.currentMaterial);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sizeof(SessionRecord)));
}

// The floor for a load: reading the same number of bytes from the file.
void BM_PlainRead(benchmark::State& state)
{
    BenchFolder folder;
    SaveSession();
    static char buffer[sizeof(SessionRecord)];
    for (auto _ : state) {
        std::FILE* f = std::fopen("Sessions/BENCH.kvl", "rb");
        benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, f));
        std::fclose(f);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sizeof(SessionRecord)));
}
} // namespace

BENCHMARK(BM_SaveSession)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWriteAndRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSession)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSessionJustSaved)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
