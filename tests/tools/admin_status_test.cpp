// vistrel-admin status on a small class: worked, fresh and damaged session files.
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// Writes the record's raw bytes, so the file is exactly sizeof r long. The explicit length keeps
// zero bytes, which would otherwise end the string early.
void writeRecord(const fs::path& path, const SessionRecord& r)
{
    WriteFileBytes(path, std::string(reinterpret_cast<const char*>(&r), sizeof r));
}
} // namespace

TEST(AdminStatus, OneLinePerSessionFileWithWhatIsDone)
{
    ScratchDirectory dir;
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign("ANN");
    Record.studentName.assign("Ann Lee");
    // Index 1 is anthracene in the expected output, between acenaphthene at 0 and perylene at 2.
    // The two dilution flags set below print as "2 dilutions" and the single measured flag as "1
    // measured".
    Record.stockPrepared[1] = 1;
    Record.dilutionPrepared[1][0] = Record.dilutionPrepared[1][4] = 1;
    Record.measured[1][4] = 1;
    Record.unknownMeasured = 1;
    writeRecord(dir.sessions() / "ANN.kvl", Record);

    // Record is shared, so ANN's stock, dilutions and measurements must be cleared or they would
    // show up in BOB's line.
    ResetMeasurements();
    Record.reference.assign("BOB");
    // The control byte has to print as a question mark, not reach the terminal.
    Record.studentName.assign("Bob\x01");
    Record.currentMaterial = 77;  // nonsense selections must not matter here
    // Any nonzero value counts as a prepared stock, not just 1.
    Record.stockPrepared[2] = 0xFF;
    // The file name differs from the reference, so the line must show both. Lines follow file
    // names: BAD.kvl comes before BOB, whose file is RENAMED.kvl.
    writeRecord(dir.sessions() / "RENAMED.kvl", Record);

    WriteFileBytes(dir.sessions() / "BAD.kvl", std::string(100, '\xFF'));
    // Not a .kvl file, so it is left out of the count of 3.
    WriteFileBytes(dir.sessions() / "ANN.txt", "not a session");

    const AdminRun run = RunAdmin({"-C", dir.path().string(), "status"});
    EXPECT_EQ(run.status, 1) << run.err;  // BAD.kvl is damaged, as grade and export would say
    EXPECT_EQ(run.out,
              "ANN \"Ann Lee\" Acenaphthene: no stock | Anthracene: stock, 2 dilutions, 1 measured | "
              "Perylene: no stock | Unknown: measured\n"
              "BAD.kvl: damaged (100 bytes, a session file has 299184)\n"
              "BOB [file RENAMED.kvl] \"Bob?\" Acenaphthene: no stock | Anthracene: no stock | "
              "Perylene: stock, 0 dilutions, 0 measured | Unknown: not measured\n"
              "3 session files, 1 damaged.\n");

    // Every file read: 0; an empty file is damaged too.
    fs::remove(dir.sessions() / "BAD.kvl");
    EXPECT_EQ(RunAdmin({"-C", dir.path().string(), "status"}).status, 0);
    WriteFileBytes(dir.sessions() / "EMPTY.kvl", "");
    const AdminRun empty = RunAdmin({"-C", dir.path().string(), "status"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_NE(empty.out.find("EMPTY.kvl: damaged (0 bytes"), std::string::npos) << empty.out;
}

TEST(AdminStatus, MissingSessionsFolderIsAnError)
{
    ScratchDirectory dir(false);
    const AdminRun run = RunAdmin({"status"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Sessions"), std::string::npos);
    // Help succeeds even without the folder that made the plain command fail.
    EXPECT_EQ(RunAdmin({"status", "--help"}).status, 0);
}
