// A save interrupted at any moment leaves one complete record: the last one saved or the one being saved.
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr int Kills = 1000;
constexpr std::size_t referenceBegin = offsetof(SessionRecord, reference);
constexpr std::size_t referenceEnd = referenceBegin + sizeof(ShortString32);

// Generation `id` fills every byte of the record but the reference with the id's four bytes, repeated.
void makeGeneration(std::uint32_t id)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&Record);
    for (std::size_t i = 0; i < sizeof Record; ++i)
        bytes[i] = static_cast<unsigned char>(id >> (8 * (i % 4)));
    std::memset(&Record.reference, 0, sizeof Record.reference);
    Record.reference.assign("KILLED");
}

// The generation a file holds, or -1 when it is not one complete record of a single generation.
std::int64_t generationOf(const std::string& bytes)
{
    if (bytes.size() != sizeof(SessionRecord))
        return -1;
    std::uint32_t id = 0;
    std::memcpy(&id, bytes.data(), sizeof id);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if ((i < referenceBegin || i >= referenceEnd)
            && static_cast<unsigned char>(bytes[i]) != static_cast<unsigned char>(id >> (8 * (i % 4))))
            return -1;
    return id;
}

// Round r's g-th save; the generations of different rounds never meet.
std::uint32_t generationId(int round, std::uint32_t g) { return static_cast<std::uint32_t>(round) * 1'000'000u + g; }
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
    int kills = 0, keptFinished = 0;
    std::set<std::uint32_t> savesBeforeKill;
    std::set<std::int64_t> seen;
    for (int round = 1; round <= Kills; ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves one generation after another until it is killed, telling the parent after each.
            ::close(done[0]);
            for (std::uint32_t g = 1;; ++g) {
                makeGeneration(generationId(round, g));
                SaveSession();
                [[maybe_unused]] const auto n = ::write(done[1], "s", 1);
            }
        }
        ::close(done[1]);
        // Kill at a random moment once the child has finished its first save.
        char byte;
        ASSERT_EQ(::read(done[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        // Saves the child reported finished: the file holds the last of them, or the next one when the
        // kill came after its rename but before the report.
        std::uint32_t finished = 1;
        while (::read(done[0], &byte, 1) == 1)
            ++finished;
        ::close(done[0]);
        const std::int64_t generation = generationOf(ReadFileBytes(file));
        ASSERT_NE(generation, -1) << "torn session file after kill " << kills;
        ASSERT_TRUE(generation == generationId(round, finished) || generation == generationId(round, finished + 1))
            << "kill " << kills << ": file holds generation " << generation << ", " << finished
            << " saves were finished";
        keptFinished += generation == generationId(round, finished);
        savesBeforeKill.insert(finished);
        seen.insert(generation);
    }
    std::printf("%d kills, %zu distinct generations seen; the last finished save kept after %d kills, the one "
                "being saved after %d; %zu different numbers of saves before a kill\n",
                kills, seen.size(), keptFinished, kills - keptFinished, savesBeforeKill.size());
    RecordProperty("kills", kills);
    RecordProperty("distinct_generations", static_cast<int>(seen.size()));
    EXPECT_EQ(kills, Kills);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Kills));  // every round's child replaced the file
    EXPECT_TRUE(dialogs.notices.empty());
}
