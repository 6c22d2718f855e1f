// vistrel-admin finds its working folder as the program does: -C DIR; else the current folder when it
// holds Sessions; else the per-user folder. It says which when that is not the current folder, says a
// missing Sessions once, first, with the command that makes it, and names files by absolute paths.
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace {

class AdminWorkingFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A home of its own: the per-user folder is <scratch>/data/vistrel.
        const char* old = std::getenv("XDG_DATA_HOME");
        oldDataHome = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_DATA_HOME", (scratch.path() / "data").c_str(), 1);
        home = scratch.path() / "home";
        perUser = scratch.path() / "data" / "vistrel";
        classFolder = scratch.path() / "class";
        fs::create_directories(home);
        fs::create_directories(classFolder / "Sessions");
        ResetProgramState();
    }
    void TearDown() override
    {
        if (oldDataHome)
            ::setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
    static void session(const fs::path& sessions, const char* reference)
    {
        ResetMeasurements();
        Record.reference.assign(reference);
        Record.studentName.assign(reference);
        WriteFileBytes(sessions / (std::string(reference) + ".kvl"),
                       std::string(reinterpret_cast<const char*>(&Record), sizeof Record));
    }
    AdminRun runIn(const fs::path& folder, const std::vector<std::string>& args)
    {
        fs::current_path(folder);
        AdminRun run = RunAdmin(args);
        fs::current_path(scratch.path());
        return run;
    }

    ScratchDirectory scratch{false};
    std::optional<std::string> oldDataHome;
    fs::path home, perUser, classFolder;
};

} // namespace

TEST_F(AdminWorkingFolderTest, StatusFromAHomeWithoutSessionsWithDirAndWithNoSessionsAnywhere)
{
    // No Sessions anywhere: said once, first, with the command that makes it; nothing listed.
    AdminRun run = runIn(home, {"status"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vistrel-admin: working folder " + perUser.string() + " (it does not exist yet)\n"
                       "vistrel-admin: there is no folder Sessions in " + perUser.string()
                           + "; make it (with the demonstration session DEMO) with:\n"
                             "  vistrel-admin -C " + perUser.string() + " init\n");
    // Commands that only look, and generate, which needs Sessions, make no per-user folder.
    session(home, "LOOSE");
    const std::vector<std::vector<std::string>> lookers = {
        {"status"},
        {"grade", "LOOSE.kvl"},
        {"export", "--output", "-", "LOOSE.kvl"},
        {"generate", "--reference", "NEW"},
    };
    for (const auto& args : lookers) {
        const AdminRun looked = runIn(home, args);
        EXPECT_FALSE(fs::exists(perUser)) << args.front() << ": " << looked.err;
    }
    fs::remove(home / "LOOSE.kvl");

    // The per-user folder, from a home folder without Sessions.
    fs::create_directories(perUser / "Sessions");
    session(perUser / "Sessions", "MINE");
    run = runIn(home, {"status"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "vistrel-admin: working folder " + perUser.string() + "\n");
    EXPECT_EQ(run.out.rfind("MINE \"MINE\"", 0), 0u) << run.out;

    // -C DIR from anywhere.
    session(classFolder / "Sessions", "CLASS1");
    run = runIn(home, {"-C", classFolder.string(), "status"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "vistrel-admin: working folder " + classFolder.string() + "\n");
    EXPECT_EQ(run.out.rfind("CLASS1 \"CLASS1\"", 0), 0u) << run.out;
    // A relative DIR is taken from the current folder, and named in full.
    run = runIn(scratch.path(), {"-C", "class", "status"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "vistrel-admin: working folder " + classFolder.string() + "\n");

    // The current folder when it holds Sessions: nothing said about the folder.
    run = runIn(classFolder, {"status"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("CLASS1", 0), 0u);
}

// -C with an empty folder name (a script whose variable is unset) is wrong usage, and -C without one too:
// never the per-user folder, for every command, init among them.
TEST_F(AdminWorkingFolderTest, MinusCWithoutAFolderIsRefused)
{
    for (const char* command : {"status", "init", "grade"}) {
        const AdminRun empty = runIn(home, {"-C", "", command});
        EXPECT_EQ(empty.status, 2) << command;
        EXPECT_EQ(empty.err, "vistrel-admin: -C was given an empty folder name; name the class folder (the folder "
                             "that holds Sessions)\nRun 'vistrel-admin --help' for the commands.\n") << command;
        EXPECT_EQ(empty.out, "");
        EXPECT_EQ(runIn(home, {"-C"}).status, 2);
    }
    EXPECT_FALSE(fs::exists(perUser));
    EXPECT_TRUE(fs::is_empty(home));
}

TEST_F(AdminWorkingFolderTest, PathsAreTakenFromWhereTheCommandRunsAndNamedInFull)
{
    session(classFolder / "Sessions", "ANN");
    WriteFileBytes(home / "answers.csv", "reference,acenaphthene,anthracene,perylene\r\nANN,1,1,1\r\n");
    // The answers and the outputs beside the teacher; the session by its reference, in the class folder.
    AdminRun run = runIn(home, {"-C", classFolder.string(), "grade", "--answers", "answers.csv", "--output",
                                "grades.csv", "ANN"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(home / "grades.csv"));
    EXPECT_FALSE(fs::exists(classFolder / "grades.csv"));

    // A file that is not there is named by the path tried.
    run = runIn(home, {"-C", classFolder.string(), "grade", "--answers", "./nowhere.csv", "ANN", "NOBODY"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot read the answers " + (home / "nowhere.csv").string()), std::string::npos) << run.err;
    run = runIn(home, {"-C", classFolder.string(), "export", "--output-dir", "out", "ANN", "NOBODY"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find((home / "NOBODY").string() + ": no such file"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find((home / "out" / "ANN.csv").string() + ": "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" from " + (classFolder / "Sessions" / "ANN.kvl").string()), std::string::npos) << run.out;

    // A roster beside the teacher makes its sessions in the class folder.
    WriteFileBytes(home / "class.csv",
                   "reference,password,student name,acenaphthene,anthracene,perylene\r\nNEW1,pw,Ned,1,1,1\r\n");
    run = runIn(home, {"-C", classFolder.string(), "generate", "--roster", "class.csv", "--slips", "slips.html"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(classFolder / "Sessions" / "NEW1.kvl"));
    EXPECT_NE(run.out.find("1 slip written to " + (home / "slips.html").string()), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(home / "slips.html"));
}

TEST_F(AdminWorkingFolderTest, AMissingDirIsWrongUsageAndHelpNeedsNoFolder)
{
    AdminRun run = runIn(home, {"-C", "nowhere", "status"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vistrel-admin: cannot work in " + (home / "nowhere").string() + ": no such folder\n");
    // Help and wrong usage say nothing about folders.
    run = runIn(home, {"status", "--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    run = runIn(home, {"generate"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find("there is no folder Sessions"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("vistrel-admin: working folder"), std::string::npos) << run.err;
}
