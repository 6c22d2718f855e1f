// A save interrupted at any moment leaves one complete record, the old one or the new one.
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr std::size_t referenceBegin = offsetof(SessionRecord, reference);
constexpr std::size_t referenceEnd = referenceBegin + sizeof(ShortString32);

// Every byte of generation g's record but the reference holds the same value.
void makeGeneration(int g)
{
    std::memset(&Record, 1 + g % 250, sizeof Record);
    std::memset(&Record.reference, 0, sizeof Record.reference);
    Record.reference.assign("KILLED");
}

// The generation a file holds, or -1 when it is not one complete record of a single generation.
int generationOf(const std::string& bytes)
{
    if (bytes.size() != sizeof(SessionRecord))
        return -1;
    const char value = bytes[0];
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if ((i < referenceBegin || i >= referenceEnd) && bytes[i] != value)
            return -1;
    return static_cast<unsigned char>(value);
}
} // namespace

TEST(SaveKillTest, KilledSavesNeverLeaveATornFile)
{
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    makeGeneration(0);
    ASSERT_TRUE(SaveSession());
    const auto file = dir.sessions() / "KILLED.kvl";

    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int kills = 0;
    std::set<int> seen;
    for (int round = 0; round < 220; ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves one record after another until it is killed, telling the parent after each.
            ::close(done[0]);
            for (int g = 1;; ++g) {
                makeGeneration(g + round);
                SaveSession();
                [[maybe_unused]] const auto n = ::write(done[1], "s", 1);
            }
        }
        ::close(done[1]);
        // Kill at a random moment once the child is busy with its second save or later.
        char byte;
        ASSERT_EQ(::read(done[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ::close(done[0]);
        ++kills;
        const int generation = generationOf(ReadFileBytes(file));
        ASSERT_NE(generation, -1) << "torn session file after kill " << kills;
        seen.insert(generation);
    }
    EXPECT_GE(kills, 200);
    EXPECT_GT(seen.size(), 100u);  // every child replaced the file at least once
    EXPECT_TRUE(dialogs.notices.empty());
}
