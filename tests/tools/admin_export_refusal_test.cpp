// vistrel-admin export never writes a report over a session file: an output that is one of its inputs,
// already holds a session record, or ends in .kvl is refused with exit status 2 and nothing is written.
#include "model/report_writer.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
using Tree = std::map<std::string, std::string>;  // name -> bytes (a link: "-> target")

Tree treeBelow(const fs::path& root)
{
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(root).string();
        if (it->is_symlink())
            tree[name] = "-> " + fs::read_symlink(it->path()).string();
        else
            tree[name] = it->is_regular_file() ? ReadFileBytes(it->path()) : "<folder>";
    }
    return tree;
}

std::string sessionBytes(const char* reference)
{
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign(reference);
    Record.unknownMeasured = 1;
    return std::string(reinterpret_cast<const char*>(&Record), sizeof Record);
}

// A class folder: two sessions, a session saved under another name, an old report, a link to a session.
void prepareClass()
{
    WriteFileBytes("Sessions/ANN.kvl", sessionBytes("ANN"));
    WriteFileBytes("Sessions/BOB.kvl", sessionBytes("BOB"));
    WriteFileBytes("backup.dat", sessionBytes("ANN"));
    fs::create_directory("out");
    WriteFileBytes("out/BOB.csv", sessionBytes("BOB"));  // someone saved a session under a report's name
    WriteFileBytes("old.csv", "Havermoor - Vistrel\r\n" + std::string(400000, 'x'));  // a long old report
    fs::create_symlink("Sessions/ANN.kvl", "ann-link");
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;
    const char* why;  // part of the message
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class AdminExportRefusal : public testing::TestWithParam<RefusalCase> {
protected:
    void SetUp() override { prepareClass(); }
    ScratchDirectory dir;
};

const RefusalCase Cases[] = {
    {"OwnInput", {"export", "--output", "Sessions/ANN.kvl", "Sessions/ANN.kvl"}, "being exported"},
    {"OwnInputGivenAsReference", {"export", "--output", "./Sessions/../Sessions/ANN.kvl", "ANN"}, "being exported"},
    {"OwnInputThroughALink", {"export", "--output", "ann-link", "Sessions/ANN.kvl"}, "being exported"},
    {"AnotherSessionFile", {"export", "--output", "Sessions/BOB.kvl", "Sessions/ANN.kvl"}, "holds a session record"},
    {"SessionUnderAnotherName", {"export", "--output", "backup.dat", "Sessions/ANN.kvl"}, "holds a session record"},
    {"NewKvlName", {"export", "--output", "results.kvl", "Sessions/ANN.kvl"}, "ends in .kvl"},
    {"NewKvlNameInCapitals", {"export", "--output", "RESULTS.KVL", "Sessions/ANN.kvl"}, "ends in .kvl"},
    {"OutputFolderHoldsASession", {"export", "--output-dir", "out", "Sessions/ANN.kvl", "Sessions/BOB.kvl"},
     "holds a session record"},
};

TEST_P(AdminExportRefusal, RefusedWithExitTwoAndNothingWritten)
{
    const RefusalCase& c = GetParam();
    const Tree before = treeBelow(dir.path());
    const AdminRun run = RunAdmin(c.args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("will not write a report to"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing written"), std::string::npos) << run.err;
    EXPECT_EQ(treeBelow(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdminExportRefusal, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// The guard is no wider than it has to be: an old report, however long, is replaced, and reports go
// beside the sessions when asked.
TEST(AdminExportRefusalLimits, OldReportsAndNewNamesAreWritten)
{
    ScratchDirectory dir;
    prepareClass();
    AdminRun run = RunAdmin({"export", "--output", "old.csv", "Sessions/ANN.kvl"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBytes("old.csv").rfind("Havermoor - Vistrel\r\n\r\nReport  : ", 0), 0u);
    EXPECT_LT(ReadFileBytes("old.csv").size(), 400000u);

    run = RunAdmin({"export", "--output-dir", "Sessions", "Sessions/ANN.kvl", "Sessions/BOB.kvl"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists("Sessions/ANN.csv"));
    EXPECT_EQ(ReadFileBytes("Sessions/ANN.kvl"), sessionBytes("ANN"));

    // Standard output through a pipe: a pipe or device is written as such and never read to look for
    // a session record (reading the pipe would wait for ever).
    const char* admin = std::getenv("VISTREL_ADMIN");
    ASSERT_NE(admin, nullptr);
    const std::string piped = std::string("timeout 60 '") + admin
        + "' export --output /dev/stdout Sessions/ANN.kvl | cat > piped.csv";
    EXPECT_EQ(std::system(piped.c_str()), 0);
    EXPECT_EQ(ReadFileBytes("piped.csv").rfind("Havermoor - Vistrel\r\n\r\nReport  : ", 0), 0u);
}

// The Export screen's writer refuses a session file too, with its usual message.
TEST(ReportOverSessionFile, WriterRefusesAndKeepsTheSession)
{
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    prepareClass();
    const std::string session = ReadFileBytes("Sessions/BOB.kvl");
    ExportSelection all;
    all.unknownMixture = true;
    EXPECT_FALSE(WriteReport("Sessions/BOB.kvl", all, Record, "now"));
    EXPECT_FALSE(WriteReport("backup.dat", all, Record, "now"));
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"File creation failed.", "File creation failed."}));
    EXPECT_EQ(ReadFileBytes("Sessions/BOB.kvl"), session);
    EXPECT_TRUE(WriteReport("old.csv", all, Record, "now"));
}
} // namespace
