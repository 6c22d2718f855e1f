// A class of 200 students generated from a roster, beside writing and renaming the same 200 files plainly.
#include "session/session_record.h"
#include "tools/admin/admin.h"
#include "tests/support/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <fcntl.h>

namespace {
// Compares generating a class through the admin command with bare file writes of the same count.
// ClassFolder supplies a scratch working directory with a Sessions folder and the roster, and both
// benchmarks rely on relative paths inside it. The command runs through quietly, so its messages
// don't mix with the benchmark's own output.
constexpr int students = 200;

struct ClassFolder {
    ClassFolder()
    {
        dir = MakeScratchFolder("roster");
        previous = std::filesystem::current_path();
        std::filesystem::create_directory(dir / "Sessions");
        std::filesystem::current_path(dir);
        std::ofstream roster("class.csv", std::ios::binary);
        roster << "reference,password,student name,acenaphthene,anthracene,perylene\r\n";
        // Student 150 gets reference S1150 and the amounts 50.50, 1050 % 100 = 50 with .25, and
        // 1.00. The name holds a comma, so it must stay in quotes to remain one field.
        for (int i = 0; i < students; ++i)
            roster << "S" << 1000 + i << ",pw" << i << ",\"Student " << i << ", Group " << i % 8 << "\","
                   << (i % 100) << ".50," << (i * 7 % 100) << ".25,1.00\r\n";
    }
    ~ClassFolder()
    {
        // Leaves the scratch folder before deleting it, so the process isn't left in a removed
        // directory.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, previous;
};

// Runs a command with its standard output and error sent nowhere.
template <typename F>
int quietly(F&& run)
{
    // Text already buffered must go out before descriptor 1 is redirected, or it would be lost in
    // /dev/null.
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = ::dup(1), err = ::dup(2);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    const int status = run();
    // Flushed while still redirected; otherwise the command's buffered text would appear once the
    // descriptors are restored.
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(out);
    ::close(err);
    ::close(null);
    return status;
}

void BM_Roster200(benchmark::State& state)
{
    ClassFolder folder;
    for (auto _ : state) {
        // From the second iteration on the session files already exist, hence the overwrite
        // option.
        const int status = quietly([] { return AdminGenerate({"--roster", "class.csv", "--overwrite"}); });
        if (status != 0)
            state.SkipWithError("roster generation failed");
    }
    state.SetItemsProcessed(state.iterations() * students);
}

// The floor: the same number of whole records written to temporary files, synced and renamed.
void BM_PlainWriteAndRename200(benchmark::State& state)
{
    ClassFolder folder;
    // Static, so the whole record stays off the stack and starts zeroed.
    static SessionRecord record{};
    for (auto _ : state) {
        for (int i = 0; i < students; ++i) {
            const std::string tmp = "Sessions/.plain.tmp", name = "Sessions/P" + std::to_string(i) + ".kvl";
            const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            benchmark::DoNotOptimize(::write(fd, &record, sizeof record));
            ::fsync(fd);
            ::close(fd);
            std::rename(tmp.c_str(), name.c_str());
        }
    }
    state.SetItemsProcessed(state.iterations() * students);
}
} // namespace

BENCHMARK(BM_Roster200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainWriteAndRename200)->Unit(benchmark::kMillisecond)->Iterations(3);
