// The in-place road's journal: one left by a rewrite that was killed is put back before the file is read
// or written again; only the user's own journal (or the file owner's) is used, and a rewrite still
// running is waited for, never undone under its feet.
#include "session/file_io.h"
#include "session/session_record.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const std::string Old = "the old content, whole\r\n";
const std::string Newer = "the new one\r\n";  // shorter: the rewrite cuts the file at the end

// A rewrite in place that was killed halfway: the file torn, its synced journal beside it.
void killedRewrite(const fs::path& file)
{
    WriteFileBytes(file, Old);
    ASSERT_TRUE(KillWriteHalfway(file.string(), [&] { WriteFileAtomically(file.string(), Newer); }, true));
    ASSERT_NE(ReadFileBytes(file), Old);
    ASSERT_NE(ReadFileBytes(file), Newer);
    ASSERT_TRUE(fs::exists(file.parent_path() / ("." + file.filename().string() + ".journal")));
}

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string recordBytes() { return std::string(reinterpret_cast<const char*>(&Record), sizeof Record); }
} // namespace

TEST(InPlaceRewrite, AKilledRewritesJournalIsPutBackBeforeTheFileIsRead)
{
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign("ANN");
    Record.password.assign("pw");
    const std::string whole = recordBytes();
    ASSERT_TRUE(SaveSession());
    Record.stockPrepared[0] = 1;
    std::fill_n(Record.unknownTransmittance, SpectrumPoints, 0.5f);  // at the end: a cut leaves it old
    ASSERT_TRUE(KillWriteHalfway("Sessions/ANN.kvl", [] { SaveSession(); }, true));
    ASSERT_NE(ReadFileBytes(dir.sessions() / "ANN.kvl"), whole);  // torn by the kill

    std::memset(&Record, 0, sizeof Record);
    EXPECT_EQ(LoadSession("ANN"), LoadOutcome::Loaded);
    EXPECT_TRUE(recordBytes() == whole);
    EXPECT_TRUE(ReadFileBytes(dir.sessions() / "ANN.kvl") == whole);
    EXPECT_EQ(entriesIn(dir.sessions()), 1u);  // the journal is gone
}

TEST(InPlaceRewrite, AWriteFirstPutsBackWhatAKilledRewriteLeft)
{
    // Else the old journal would later stand in for the content written now.
    ScratchDirectory dir;
    killedRewrite(dir.path() / "report.csv");
    ASSERT_TRUE(WriteFileAtomically((dir.path() / "report.csv").string(), "newer\r\n"));
    EXPECT_EQ(RollBackInterruptedRewrite((dir.path() / "report.csv").string()), RollBack::NothingToDo);
    EXPECT_EQ(ReadFileBytes(dir.path() / "report.csv"), "newer\r\n");
    EXPECT_EQ(entriesIn(dir.path()), 2u);  // Sessions and the report
}

TEST(InPlaceRewrite, ARewriteStillRunningIsNotUndone)
{
    ScratchDirectory dir;
    const fs::path file = dir.path() / "report.csv";
    killedRewrite(file);
    const std::string torn = ReadFileBytes(file);
    // The running rewrite holds its journal locked while its descriptor is open.
    const int running = ::open((dir.path() / ".report.csv.journal").c_str(), O_RDWR);
    ASSERT_GE(running, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(running, F_OFD_SETLK, &lock), 0);
    EXPECT_EQ(RollBackInterruptedRewrite(file.string()), RollBack::Busy);
    EXPECT_EQ(ReadFileBytes(file), torn);
    ::close(running);  // the program died: now it is a hot journal
    EXPECT_EQ(RollBackInterruptedRewrite(file.string()), RollBack::PutBack);
    EXPECT_EQ(ReadFileBytes(file), Old);
}

TEST(InPlaceRewrite, AnotherUsersJournalIsNeverUsed)
{
    // Eve leaves a journal beside Ann's file: putting it back would let her write Ann's session.
    const std::string report = InChildAsUser(
        [] {
            const std::string torn = ReadFileBytes("Sessions/ANN.kvl");
            if (RollBackInterruptedRewrite("Sessions/ANN.kvl") != RollBack::NothingToDo)
                return std::string("another user's journal was used");
            if (ReadFileBytes("Sessions/ANN.kvl") != torn)
                return std::string("the file changed");
            return std::string();
        },
        [] {
            fs::create_directories("Sessions");
            ::chmod("Sessions", 01777);
            killedRewrite(fs::path("Sessions") / "ANN.kvl");
            GiveTo("Sessions/ANN.kvl", Nobody, NoGroup);
            ::chmod("Sessions/ANN.kvl", 0666);
            GiveTo("Sessions/.ANN.kvl.journal", Eve, Eve);
        });
    if (report.rfind("SKIP: ", 0) == 0)
        GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, "");
}

TEST(InPlaceRewrite, AJournalThatCouldNotBePutBackStaysForTheNextReader)
{
    // The in-place road in a read-only folder (its journal in the data folder): the journal cannot be
    // removed, and then putting the old content back fails too. The file holds the whole new content,
    // which its writer never said was saved: the next reader leaves it and keeps the old content aside
    // (a recovery file, as the folder takes no conflict copy).
    const std::string report = InChildAsUser([] {
        fs::create_directories("Sessions");
        WriteFileBytes("Sessions/report.csv", Old);
        ::chmod("Sessions", 0555);
        bool removeFailed = false;
        WriteFaultProbe = [&removeFailed](WriteStep step) {
            if (step == WriteStep::RemoveBackup)
                removeFailed = true;
            return step == WriteStep::RemoveBackup || (removeFailed && step == WriteStep::Write) ? EIO : 0;
        };
        const bool written = WriteFileAtomically("Sessions/report.csv", "new\r\n").written;
        WriteFaultProbe = nullptr;
        std::string failures;
        if (written)
            failures += "reported written; ";
        const fs::path backups = DataFolderOfChild() / "vistrel" / "Backups";
        if (!fs::exists(backups) || fs::is_empty(backups))
            failures += "no journal left for the next reader; ";
        if (RollBackInterruptedRewrite("Sessions/report.csv") != RollBack::SetAside)
            failures += "not set aside; ";
        if (ReadFileBytes("Sessions/report.csv") != "new\r\n")
            failures += "the whole new content was not left; ";
        const fs::path recovered = DataFolderOfChild() / "vistrel" / "Recovered";
        if (!fs::exists(recovered) || fs::is_empty(recovered)
            || ReadFileBytes(fs::directory_iterator(recovered)->path()) != Old)
            failures += "the old content was not kept aside; ";
        if (fs::exists(backups) && !fs::is_empty(backups))
            failures += "the journal stayed after it was set aside; ";
        return failures;
    });
    EXPECT_EQ(report, "");
}

TEST(InPlaceRewrite, AFolderThatRefusesTheTemporaryFileOrTheRenameGetsTheFileRewrittenInPlace)
{
    // As a network folder may: the file is the user's and writable, but the folder says no.
    for (const WriteStep refused : {WriteStep::CreateTemporary, WriteStep::Rename}) {
        ScratchDirectory dir;
        const fs::path file = dir.path() / "report.csv";
        WriteFileBytes(file, Old);
        struct stat before {};
        ::stat(file.c_str(), &before);
        WriteFaultProbe = [refused, seen = 0](WriteStep step) mutable {
            return step == refused && ++seen == 1 ? EACCES : 0;
        };
        const WriteOutcome outcome = WriteFileAtomically(file.string(), "new\r\n");
        WriteFaultProbe = nullptr;
        EXPECT_TRUE(outcome.written) << static_cast<int>(refused);
        EXPECT_EQ(ReadFileBytes(file), "new\r\n");
        struct stat st {};
        ::stat(file.c_str(), &st);
        EXPECT_EQ(st.st_ino, before.st_ino) << "replaced, not rewritten in place";
        EXPECT_EQ(entriesIn(dir.path()), 2u);  // Sessions and the file: no temporary file, no backup
    }
}
