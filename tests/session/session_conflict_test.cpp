// A session saved from two places loses nothing: the version found in the file is kept as a conflict
// copy that the loader never takes, the own record is saved, and one notice names the copy.
#include "model/session_control.h"
#include "session/file_io.h"
#include "session/session_conflict.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string recordBytes(const SessionRecord& r = Record)
{
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// The session ANN with password "pw", written as the supervisor makes it.
void makeSession()
{
    ResetMeasurements();
    Record.reference.assign("ANN");
    Record.password.assign("pw");
    Record.studentName.assign("Ann Lee");
    WriteFileBytes("Sessions/ANN.kvl", recordBytes());
    ResetProgramState();
}

std::vector<fs::path> conflictCopies(const fs::path& sessions)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(sessions))
        if (ParseConflictCopyName(entry.path().filename().string()))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// Puts a file's modification time back, as for a session saved a while before the login.
void ageFile(const fs::path& path, int seconds)
{
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(seconds));
}

// How the session file was found at login: saved just now (its exact bytes are remembered) or a while
// before (it is known by its stamp). Every change elsewhere must be caught either way.
enum class FoundAtLogin { JustSaved, SavedAWhileAgo };

class SessionConflict : public ::testing::TestWithParam<FoundAtLogin> {
protected:
    void SetUp() override
    {
        ResetProgramState();
        makeSession();
        if (GetParam() == FoundAtLogin::SavedAWhileAgo)
            ageFile(dir.sessions() / "ANN.kvl", 3600);
    }
    void TearDown() override { WriteFaultProbe = nullptr; }
    // Logs in; then another computer saves the session with the Unknown measured. That version's bytes.
    std::string loginThenChangedElsewhere()
    {
        EXPECT_TRUE(StudentLogin("ANN", "pw"));
        SessionRecord other = Record;
        other.unknownMeasured = 1;
        WriteFileBytes(dir.sessions() / "ANN.kvl", recordBytes(other));
        return recordBytes(other);
    }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};
} // namespace

TEST(ConflictCopyNames, NeverANameTheLoaderOpens)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const std::time_t when = 1797395460;  // 2026-12-16 04:31:00 UTC
    EXPECT_EQ(ConflictCopyName("Sessions/ANN.kvl", when), "Sessions/ANN.kvl.conflict-20261216-043100");
    EXPECT_EQ(ConflictCopyName("Sessions/ANN.kvl", when, 3), "Sessions/ANN.kvl.conflict-20261216-043100-3");

    EXPECT_TRUE(ParseConflictCopyName("ABCDEFGHIJABCDEFGHIJABCDEFGHIJAB.kvl.conflict-20261216-043100"));
    const auto info = ParseConflictCopyName("A.B.kvl.conflict-20261216-043100-12");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sessionFile, "A.B.kvl");
    EXPECT_EQ(info->keptAt, "2026-12-16 04:31:00");
    for (const char* other : {"ANN.kvl", "ANN.conflict-20261216-043100.kvl", "ANN.kvl.conflict-2026121-043100",
                              "ANN.kvl.conflict-20261216-043100-", "ANN.kvl.conflict-20261216-043100-x",
                              "ANN.kvl.conflict-20261216_043100", ".kvl.conflict-20261216-043100",
                              "ANN.txt.conflict-20261216-043100",
                              "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABC.kvl.conflict-20261216-043100"})
        EXPECT_FALSE(ParseConflictCopyName(other)) << other;

    // Whatever is typed as a reference, even one spelling a copy's name or long enough to be cut, the
    // loader's file name is never a conflict copy's.
    std::vector<std::string> typed = {"ANN.kvl.conflict-20261216-043100", "ANN.KVL.CONFLICT-20261216-043100",
                                      "ANN.kvl.conflict-20261216-043100-2"};
    for (std::size_t length = 230; length <= 270; ++length)
        typed.push_back(std::string(length - 32, 'A') + ".kvl.conflict-20261216-043100-99");
    for (const std::string& reference : typed) {
        const std::string name = SessionFileName(reference);
        ASSERT_FALSE(name.empty());
        EXPECT_FALSE(ParseConflictCopyName(fs::path(name).filename().string())) << name;
    }
}

TEST_P(SessionConflict, UnchangedFileSavesWithoutCopies)
{
    ASSERT_TRUE(StudentLogin("ANN", "pw"));
    Record.stockPrepared[0] = 1;
    ASSERT_TRUE(SaveSession());
    Record.stockPrepared[1] = 1;
    ASSERT_TRUE(SaveSession());
    EXPECT_TRUE(conflictCopies(dir.sessions()).empty());
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), recordBytes());
}

TEST_P(SessionConflict, ChangeElsewhereIsKeptBesideBeforeTheOwnSave)
{
    ASSERT_TRUE(StudentLogin("ANN", "pw"));
    // Another computer saves its own work in between.
    SessionRecord other = Record;
    other.stockPrepared[2] = 1;
    other.stockWeight[2] = 4.5f;
    WriteFileBytes(dir.sessions() / "ANN.kvl", recordBytes(other));

    const std::string firstOther = recordBytes(other);
    Record.stockPrepared[0] = 1;
    ASSERT_TRUE(SaveSession());
    const auto copies = conflictCopies(dir.sessions());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFileBytes(copies[0]), firstOther);
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), recordBytes());
    ASSERT_EQ(dialogs.notices.size(), 1u);
    const std::string shown = (fs::path("Sessions") / copies[0].filename()).string();
    EXPECT_NE(dialogs.notices[0].find("\r\n" + shown), std::string::npos) << dialogs.notices[0];

    // Told once; the next save finds its own file and says nothing.
    dialogs.clear();
    Record.stockPrepared[1] = 1;
    ASSERT_TRUE(SaveSession());
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_EQ(conflictCopies(dir.sessions()).size(), 1u);

    // A second change elsewhere makes a second copy, never replacing the first.
    other.stockPrepared[1] = 0;
    WriteFileBytes(dir.sessions() / "ANN.kvl", recordBytes(other));
    ASSERT_TRUE(SaveSession());
    const auto later = conflictCopies(dir.sessions());
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(ReadFileBytes(copies[0]), firstOther);
    EXPECT_EQ(ReadFileBytes(later[0] == copies[0] ? later[1] : later[0]), recordBytes(other));
    EXPECT_EQ(dialogs.notices.size(), 1u);
}

TEST_P(SessionConflict, CopyThatCannotBeMadeStopsTheSave)
{
    const std::string other = loginThenChangedElsewhere();

    // The Sessions folder's disc is full when the copy is to be made: the other version must not be
    // replaced then, and the student's work goes to a recovery file in the data folder.
    WriteFaultProbe = [created = 0](WriteStep step) mutable {
        return step == WriteStep::CreateTemporary && ++created == 1 ? ENOSPC : 0;
    };
    Record.stockPrepared[0] = 1;
    EXPECT_FALSE(SaveSession());
    ASSERT_EQ(RecoveryFiles().size(), 1u);
    EXPECT_EQ(ReadFileBytes(RecoveryFiles()[0]), recordBytes());
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{
                                   "File creation failed.\r\nThe session file was changed elsewhere and that version "
                                   "could not be kept beside it, so it was not replaced.\r\nYour work has been kept "
                                   "in:\r\n" + RecoveryFiles()[0].string()});
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), other);
    EXPECT_TRUE(conflictCopies(dir.sessions()).empty());

    // With room again the next save keeps the copy, saves, and names it.
    WriteFaultProbe = nullptr;
    dialogs.clear();
    ASSERT_TRUE(SaveSession());
    ASSERT_EQ(conflictCopies(dir.sessions()).size(), 1u);
    EXPECT_EQ(ReadFileBytes(conflictCopies(dir.sessions())[0]), other);
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), recordBytes());
    EXPECT_EQ(dialogs.notices.size(), 1u);
}

TEST_P(SessionConflict, OwnSaveFailingAfterTheCopyNamesItAtTheNextSave)
{
    const std::string other = loginThenChangedElsewhere();

    int renames = 0;
    WriteFaultProbe = [&renames](WriteStep step) { return step == WriteStep::Rename && ++renames == 2 ? EIO : 0; };
    Record.stockPrepared[0] = 1;
    EXPECT_FALSE(SaveSession());
    ASSERT_EQ(RecoveryFiles().size(), 1u);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{WorkKeptNotice(RecoveryFiles()[0])});
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), other);
    ASSERT_EQ(conflictCopies(dir.sessions()).size(), 1u);

    dialogs.clear();
    ASSERT_TRUE(SaveSession());
    EXPECT_EQ(conflictCopies(dir.sessions()).size(), 1u);  // that version is kept once
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_NE(dialogs.notices[0].find(conflictCopies(dir.sessions())[0].filename().string()), std::string::npos);
}

TEST_P(SessionConflict, ChangeInPlaceKeepingTheTimeIsCaughtWhenReadJustAfterASave)
{
    // Another program rewrites the file in place right after the login and puts its time back: only
    // the bytes show it. A file read a while after its last save is known by its stamp: the same
    // rewrite then needs a clock going backwards, and a chmod is no change.
    if (GetParam() == FoundAtLogin::JustSaved) {
        const fs::file_time_type before = fs::last_write_time(dir.sessions() / "ANN.kvl");
        const std::string other = loginThenChangedElsewhere();
        fs::last_write_time(dir.sessions() / "ANN.kvl", before);
        Record.stockPrepared[0] = 1;
        ASSERT_TRUE(SaveSession());
        ASSERT_EQ(conflictCopies(dir.sessions()).size(), 1u);
        EXPECT_EQ(ReadFileBytes(conflictCopies(dir.sessions())[0]), other);
    } else {
        ASSERT_TRUE(StudentLogin("ANN", "pw"));
        fs::permissions(dir.sessions() / "ANN.kvl", fs::perms::owner_read | fs::perms::owner_write);
        Record.stockPrepared[0] = 1;
        ASSERT_TRUE(SaveSession());
        EXPECT_TRUE(conflictCopies(dir.sessions()).empty());
        EXPECT_TRUE(dialogs.notices.empty());
    }
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), recordBytes());
}

TEST_P(SessionConflict, GenerationReplacesAFileThisProgramNeverRead)
{
    // The supervisor's generation replaces an existing session file as it always did.
    ResetMeasurements();
    Record.reference.assign("ANN");
    Record.password.assign("new");
    ASSERT_TRUE(SaveSession());
    EXPECT_TRUE(conflictCopies(dir.sessions()).empty());
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST(SessionFileStamp, SettledOnlyWhenSeveralSecondsOldByThisClock)
{
    const std::time_t now = 1797395460;
    const struct {
        std::int64_t modified;
        bool settled;
    } cases[] = {{now - 86400, true}, {now - 3, true}, {now - 2, false}, {now, false}, {now + 3600, false}};
    for (const auto& c : cases) {
        FileStamp stamp;
        stamp.modifiedSeconds = c.modified;
        EXPECT_EQ(StampIsSettled(stamp, now), c.settled) << c.modified - now;
    }
}

namespace {
// One copy of the program in a child process: logs in, says so, waits for the word, does its step and
// saves, then sends back the notices it showed, each ended by '\x1e'.
struct Program {
    pid_t pid = -1;
    int toChild = -1;
    int fromChild = -1;
};

Program startProgram(const std::function<void()>& step)
{
    int down[2], up[2];
    if (::pipe(down) != 0 || ::pipe(up) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(down[1]);
        ::close(up[0]);
        ResetProgramState();
        RecordingDialogs dialogs;
        const bool in = StudentLogin("ANN", "pw");
        [[maybe_unused]] ssize_t n = ::write(up[1], in ? "L" : "X", 1);
        char go;
        if (::read(down[0], &go, 1) != 1)
            ::_exit(3);
        step();
        SaveSession();
        std::string report;
        for (const std::string& notice : dialogs.notices)
            report += notice + "\x1e";
        n = ::write(up[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(down[0]);
    ::close(up[1]);
    char loggedIn = 0;
    if (::read(up[0], &loggedIn, 1) != 1 || loggedIn != 'L')
        ADD_FAILURE() << "the program did not log in";
    return {pid, down[1], up[0]};
}

// Lets the program save; what it showed.
std::string finishProgram(const Program& p)
{
    [[maybe_unused]] const ssize_t n = ::write(p.toChild, "G", 1);
    ::close(p.toChild);
    std::string report;
    char buffer[1024];
    ssize_t got;
    while ((got = ::read(p.fromChild, buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(got));
    ::close(p.fromChild);
    int status = 0;
    ::waitpid(p.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return report;
}
} // namespace

TEST_P(SessionConflict, TwoProgramsOnOneSessionKeepBothVersionsAndStatusListsTheCopy)
{
    // Both open the session; the first saves a stock solution, then the second saves a measurement.
    const Program first = startProgram([] {
        Record.stockPrepared[0] = 1;
        Record.stockWeight[0] = 2.5f;
    });
    const Program second = startProgram([] { Record.unknownMeasured = 1; });
    EXPECT_EQ(finishProgram(first), "");
    const std::string shownBySecond = finishProgram(second);

    const auto copies = conflictCopies(dir.sessions());
    ASSERT_EQ(copies.size(), 1u);
    auto kept = std::make_unique<SessionRecord>();
    auto saved = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadRecordFile(copies[0].string(), *kept));
    ASSERT_TRUE(LoadRecordFile((dir.sessions() / "ANN.kvl").string(), *saved));
    EXPECT_TRUE(kept->stockPrepared[0] && !kept->unknownMeasured) << "the copy holds the first program's work";
    EXPECT_TRUE(saved->unknownMeasured && !saved->stockPrepared[0]) << "the file holds the second's";
    // Exactly one notice, naming the copy.
    EXPECT_EQ(std::count(shownBySecond.begin(), shownBySecond.end(), '\x1e'), 1) << shownBySecond;
    EXPECT_NE(shownBySecond.find((fs::path("Sessions") / copies[0].filename()).string()), std::string::npos)
        << shownBySecond;

    // A copy whose session file is gone is listed too.
    WriteFileBytes(dir.sessions() / "GONE.kvl.conflict-20250101-120000", recordBytes(*kept));
    const AdminRun run = RunAdmin({"status"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::regex expected(
        "ANN \"Ann Lee\" Acenaphthene: no stock \\| Anthracene: no stock \\| Perylene: no stock \\| Unknown: measured\n"
        "  conflict copy ANN\\.kvl\\.conflict-\\d{8}-\\d{6} \\(kept \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\): "
        "Acenaphthene: stock, 0 dilutions, 0 measured \\| Anthracene: no stock \\| Perylene: no stock \\| "
        "Unknown: not measured\n"
        "GONE\\.kvl: missing, but it has conflict copies\n"
        "  conflict copy GONE\\.kvl\\.conflict-20250101-120000 \\(kept 2025-01-01 12:00:00\\): Acenaphthene: stock.*\n"
        "1 session file, 0 damaged, 2 conflict copies\\.\n");
    EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Login, SessionConflict,
                         ::testing::Values(FoundAtLogin::JustSaved, FoundAtLogin::SavedAWhileAgo),
                         [](const auto& info) {
                             return info.param == FoundAtLogin::JustSaved ? "JustSaved" : "SavedAWhileAgo";
                         });
