// The window-free fuzzer's harness replayed in every build: every input the fuzzers found and kept, the
// hand-made seed session files and a fixed set of damaged variants of them go through every reader of
// the record that needs no window (the harness aborts on a broken promise).
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/session_files_harness.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(FuzzFilesCorpusTest, SeedsAndDamagedVariantsReadSafely)
{
    const auto previous = std::filesystem::current_path();
    const int inputs = ForEachReplayInput(VISTREL_FUZZ_CORPUS, Replay::SeedsAndFound, [](const std::string& bytes) {
        FuzzSessionFileReaders(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    });
    std::filesystem::current_path(previous);
    EXPECT_GE(inputs, 3 * 42);
}
