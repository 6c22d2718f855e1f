// A save interrupted at any moment leaves one complete record: the last one saved or the one being saved,
// on the rename road and on the in-place road (where the next load puts back the backup of a killed
// rewrite before it reads the file).
#include "session/session_conflict.h"
#include "session/session_record.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
// Rounds of one save killed at a random moment. An in-place save takes several times as long (a backup
// written and synced first), so fewer rounds reach as many of its moments; fewer keep the test quick.
int killsFor(bool rename) { return rename ? 1000 : 300; }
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

// The roads a save can take: the saver owning the file in a folder that takes new files (rename), the
// saver owning the file in a read-only folder (in place, the backup in the data folder), and a
// student saving the teacher's file in a sticky folder (in place, the backup beside the file).
enum class Road { Rename, InPlaceBackupInDataFolder, InPlaceBackupBeside };

bool root() { return ::geteuid() == 0; }

// In a child: becomes the saver of the in-place roads (nobody, when the test runs as root).
void becomeTheSaver(Road road)
{
    if (road == Road::Rename || !root())
        return;
    const gid_t groups[] = {ClassGroup};
    if (::setgroups(1, groups) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
        ::_exit(4);
}

// What the next login finds: for the in-place roads the saver's own load (which puts a killed rewrite's
// backup back first) runs in a child process of the saver's.
std::string fileAfterTheNextLoad(Road road, const std::filesystem::path& file)
{
    if (road != Road::Rename) {
        const pid_t loader = ::fork();
        if (loader == 0) {
            becomeTheSaver(road);
            ::_exit(LoadSession("KILLED") == LoadOutcome::Loaded ? 0 : 3);
        }
        int status = 0;
        ::waitpid(loader, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "<the load after the kill failed>";
    }
    return ReadFileBytes(file);
}

// A published journal (not a temporary file on its way to become one), beside or in the data folder.
bool backupLeft(const std::filesystem::path& dir)
{
    std::error_code ec;
    if (std::filesystem::exists(dir / "Sessions/.KILLED.kvl.journal", ec))
        return true;
    for (std::filesystem::directory_iterator it(dir / "data/vistrel/Backups", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.front() != '.' && name.size() > 8 && name.compare(name.size() - 8, 8, ".journal") == 0)
            return true;
    }
    return false;
}

class SaveKillTest : public testing::TestWithParam<Road> {};

TEST_P(SaveKillTest, KilledSavesNeverLeaveATornFile)
{
    const Road road = GetParam();
    if (road == Road::InPlaceBackupBeside && !root())
        GTEST_SKIP() << "a teacher's file for the student to save needs root to make";
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    makeGeneration(0);
    ASSERT_TRUE(SaveSession());
    const auto file = dir.sessions() / "KILLED.kvl";
    if (road != Road::Rename) {
        ::chmod(dir.path().c_str(), 0755);
        if (root()) {
            std::filesystem::create_directories(dir.path() / "data");
            ASSERT_EQ(::chown((dir.path() / "data").c_str(), Nobody, NoGroup), 0);
        }
        if (road == Road::InPlaceBackupInDataFolder) {
            if (root()) {
                ASSERT_EQ(::chown(dir.sessions().c_str(), Nobody, NoGroup), 0);
                ASSERT_EQ(::chown(file.c_str(), Nobody, NoGroup), 0);
            }
            ::chmod(dir.sessions().c_str(), 0555);
        } else {
            ::chmod(dir.sessions().c_str(), 01777);
            ::chmod(file.c_str(), 0666);  // the teacher's (root's), writable by the class
        }
    }

    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int kills = 0, keptFinished = 0;
    std::set<std::uint32_t> savesBeforeKill;
    std::set<std::int64_t> seen;
    const int Kills = killsFor(road == Road::Rename);
    int putBack = 0;  // kills that left a backup for the next load to put back
    for (int round = 1; round <= Kills; ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves one generation after another until it is killed, telling the parent after each.
            ::close(done[0]);
            becomeTheSaver(road);
            // A program of its own: it opens the session (putting back what a killed rewrite left), then saves.
            ForgetSessionFile();
            if (LoadSession("KILLED") != LoadOutcome::Loaded)
                ::_exit(6);
            for (std::uint32_t g = 1;; ++g) {
                makeGeneration(generationId(round, g));
                if (!SaveSession())
                    ::_exit(5);
                [[maybe_unused]] const auto n = ::write(done[1], "s", 1);
            }
        }
        ::close(done[1]);
        // Kill at a random moment once the child has finished its first save.
        char byte;
        ASSERT_EQ(::read(done[0], &byte, 1), 1) << "the first save failed";
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ++kills;
        // Saves the child reported finished: the file holds the last of them, or the next one when the
        // kill came after its rename (or its backup's removal) but before the report.
        std::uint32_t finished = 1;
        while (::read(done[0], &byte, 1) == 1)
            ++finished;
        ::close(done[0]);
        putBack += backupLeft(dir.path());
        const std::int64_t generation = generationOf(fileAfterTheNextLoad(road, file));
        ASSERT_NE(generation, -1) << "torn session file after kill " << kills;
        ASSERT_TRUE(generation == generationId(round, finished) || generation == generationId(round, finished + 1))
            << "kill " << kills << ": file holds generation " << generation << ", " << finished
            << " saves were finished";
        keptFinished += generation == generationId(round, finished);
        savesBeforeKill.insert(finished);
        seen.insert(generation);
    }
    std::printf("%d kills, %zu distinct generations seen; the last finished save kept after %d kills, the one "
                "being saved after %d; %zu different numbers of saves before a kill; %d backups put back\n",
                kills, seen.size(), keptFinished, kills - keptFinished, savesBeforeKill.size(), putBack);
    RecordProperty("kills", kills);
    RecordProperty("distinct_generations", static_cast<int>(seen.size()));
    EXPECT_EQ(kills, Kills);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Kills));  // every round's child replaced the file
    EXPECT_TRUE(dialogs.notices.empty());
    // On the in-place road some kills must land mid-rewrite, or the backup's part was never tried.
    if (road != Road::Rename) {
        EXPECT_GT(putBack, 0);
    }
    ::chmod(dir.sessions().c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Roads, SaveKillTest,
                         testing::Values(Road::Rename, Road::InPlaceBackupInDataFolder, Road::InPlaceBackupBeside),
                         [](const testing::TestParamInfo<Road>& info) {
                             switch (info.param) {
                             case Road::Rename: return "Rename";
                             case Road::InPlaceBackupInDataFolder: return "InPlaceBackupInDataFolder";
                             case Road::InPlaceBackupBeside: return "InPlaceBackupBeside";
                             }
                             return "";
                         });
