// vistrel-admin generate, run as the real program in a scratch working folder.
#include "model/session_control.h"
#include "session/session_record.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Runs vistrel-admin generate and init in a scratch class folder, then reads back what they leave
// in Sessions. A test gives either one --reference, with the password on standard input, or a
// roster file, checks status and messages, and loads the resulting .kvl files to compare fields.
// Where a command must refuse or keep something, the test counts files or compares bytes. Many
// runs leave out -C and rely on the scratch folder being the working folder, so a test that moves
// elsewhere goes back before it ends.
class AdminGenerateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }

    // Gives null when the file is missing or cannot be loaded, so a caller asserts the pointer
    // before using it. The reference must be in capitals, as the tool names the file: "abc" is
    // stored as ABC.kvl.
    std::unique_ptr<SessionRecord> session(const std::string& reference)
    {
        auto r = std::make_unique<SessionRecord>();
        if (!LoadRecordFile((dir.sessions() / (reference + ".kvl")).string(), *r))
            return nullptr;
        return r;
    }
    // Counts every entry in Sessions, text records and leftovers included, not only .kvl files.
    // The {} is the end iterator. The folder must exist, as directory_iterator throws otherwise.
    std::size_t sessionFiles() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir.sessions()), {}));
    }
    // Each call replaces class.csv. The relative roster path is taken from the working folder, not
    // from -C, so this works only while the working folder is dir.path().
    AdminRun roster(const std::string& csv, std::vector<std::string> extra = {})
    {
        WriteFileBytes(dir.path() / "class.csv", csv);
        std::vector<std::string> args{"-C", dir.path().string(), "generate", "--roster", "class.csv"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunAdmin(args);
    }

    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

const std::string Header = "reference,password,student name,acenaphthene,anthracene,perylene\r\n";

} // namespace

TEST_F(AdminGenerateTest, DemonstrationSessionAsTheRunScriptMakesIt)
{
    fs::current_path(fs::temp_directory_path());  // -C must do the finding
    // Standard input holds only a line end, so its first line, the password, is empty.
    const AdminRun run = RunAdmin({"-C", dir.path().string(), "generate", "--reference", "DEMO", "--name",
                                   "Demonstration", "--acenaphthene", "10.00", "--anthracene", "5.00", "--perylene",
                                   "2.00"},
                                  "\n");
    // StudentLogin below is given no folder, so the class folder has to be the working folder
    // again.
    fs::current_path(dir.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Session file created.\n");
    const auto demo = session("DEMO");
    ASSERT_TRUE(demo);
    EXPECT_EQ(demo->password.str(), "");
    EXPECT_EQ(demo->studentName.str(), "Demonstration");
    // Exact comparison is sound here: 10, 5 and 2 have exact float values.
    EXPECT_EQ(demo->unknownComposition[0], 10.0f);
    EXPECT_EQ(demo->unknownComposition[1], 5.0f);
    EXPECT_EQ(demo->unknownComposition[2], 2.0f);

    // The advice text's promise: DEMO with an empty password logs in.
    EXPECT_TRUE(StudentLogin("DEMO", ""));
}

TEST_F(AdminGenerateTest, OneSessionOutcomes)
{
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int status;
        const char* message;      // expected in stdout (status 0) or stderr
        const char* file;         // session file expected afterwards, or nullptr for none
    };
    // Spaces around a reference are cut and letters raised, so " spaced " makes SPACED, while a
    // space inside, as in "AB 03", is refused. Amounts take a decimal point only, and 101 is
    // refused where 100 is accepted in a later test. A case that succeeds must type the password
    // Pw and leave out --perylene, because the loop below checks both.
    const Case cases[] = {
        {{"--reference", "abc", "--name", "Ann"}, "Pw\r\nignored\n", 0, "Session file created.", "ABC"},
        {{"--reference", ""}, "", 1, "Invalid filename.", nullptr},
        {{"--reference", "X", "--anthracene", "1,5"}, "", 1, "Invalid value. (--anthracene \"1,5\"", nullptr},
        {{"--reference", "X", "--perylene", "101"}, "", 1, "Invalid value. (--perylene", nullptr},
        {{"--reference", "A/B"}, "", 1, "Invalid filename. (reference \"A/B\" cannot name a file", nullptr},
        {{"--reference", "AB 03"}, "", 1, "Invalid filename. (reference \"AB 03\" holds a space", nullptr},
        {{"--reference", std::string(33, 'r')}, "", 1, "is 33 bytes long", nullptr},
        {{"--reference", "X"}, std::string(33, 'p') + "\n", 1, "password is 33 bytes long", nullptr},
        {{"--reference", " spaced ", "--name", " Ann "}, " Pw \n", 0, "Session file created.", "SPACED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Every case starts with an empty Sessions, so the count of 0 or 1 tells what this case
        // alone wrote.
        fs::remove_all(dir.sessions());
        fs::create_directory(dir.sessions());
        std::vector<std::string> args{"generate"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const AdminRun run = RunAdmin(args, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.message), std::string::npos) << run.out << run.err;
        EXPECT_EQ(sessionFiles(), c.file ? 1u : 0u);
        if (c.file) {
            const auto made = session(c.file);
            ASSERT_TRUE(made);
            EXPECT_EQ(made->reference.str(), c.file);
            EXPECT_EQ(made->password.str(), "Pw");  // the first line, without its line end
            // No amount was given for perylene, so this is the default of 1.
            EXPECT_EQ(made->unknownComposition[2], 1.0f);
        }
    }

    // Without Sessions in the working folder, that is said once, first, with the command that makes it.
    fs::remove_all(dir.sessions());
    const AdminRun noFolder = RunAdmin({"-C", dir.path().string(), "generate", "--reference", "X"});
    EXPECT_EQ(noFolder.status, 1);
    EXPECT_EQ(noFolder.err.rfind("vistrel-admin: there is no folder Sessions in " + dir.path().string(), 0), 0u)
        << noFolder.err;
    // The advice repeats the -C folder, so the command works from wherever the user typed the
    // first one.
    EXPECT_NE(noFolder.err.find("vistrel-admin -C " + dir.path().string() + " init"), std::string::npos);
    EXPECT_EQ(noFolder.err.find("File creation failed."), std::string::npos);
}

TEST_F(AdminGenerateTest, TextRecordHoldsTheRewrittenTexts)
{
    const AdminRun run =
        RunAdmin({"generate", "--reference", "t1", "--name", "Team", "--perylene", "100", "--text-record"}, "pw\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = ReadFileBytes(dir.sessions() / "T1.txt");
    EXPECT_NE(text.find("Session reference : T1\r\n"), std::string::npos);
    // Acenaphthene was not given, so this shows the default. Amounts have two decimals,
    // right-aligned in six columns: 1 becomes "  1.00" and 100 fills the width.
    EXPECT_NE(text.find("Acenaphthene      :   1.00\r\n"), std::string::npos);
    EXPECT_NE(text.find("Perylene          : 100.00\r\n"), std::string::npos);

    // Without the flag there is none.
    ASSERT_EQ(RunAdmin({"generate", "--reference", "t2"}).status, 0);
    EXPECT_FALSE(fs::exists(dir.sessions() / "T2.txt"));
}

TEST_F(AdminGenerateTest, UsageErrorsAndHelp)
{
    EXPECT_EQ(RunAdmin({"generate", "--help"}).status, 0);
    EXPECT_NE(RunAdmin({"generate", "--help"}).out.find("--roster"), std::string::npos);
    EXPECT_EQ(RunAdmin({"generate"}).status, 2);
    EXPECT_EQ(RunAdmin({"generate", "--reference", "A", "--bogus"}).status, 2);
    // Giving both forms is a usage error found before the roster is opened: x.csv does not exist,
    // and an unreadable roster would give status 1.
    EXPECT_EQ(RunAdmin({"generate", "--roster", "x.csv", "--reference", "A"}).status, 2);
    EXPECT_EQ(RunAdmin({"generate", "--reference"}).status, 2);
    EXPECT_EQ(sessionFiles(), 0u);
}

TEST_F(AdminGenerateTest, RosterWithQuotedFields)
{
    // Quoted fields may hold commas, doubled quotes and line breaks, all kept as data: "Lee,
    // ""Ann""" becomes Lee, "Ann". The third row ends in a bare line feed and the last line is
    // blank; neither is an error, and the blank one is not counted as a row. The amounts .5, 5.
    // and 1e1 read as 0.5, 5 and 10.
    const AdminRun run = roster(Header + "a1,\"p,w\",\"Lee, \"\"Ann\"\"\",1,2,3\r\n"
                                         "b2,x,\"Two\r\nlines\",0,0,100\r\n"
                                         "c3,,Cy,.5,5.,1e1\n"
                                         "\r\n",
                                {"--text-records"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("3 session files created, 0 kept, 0 failed."), std::string::npos) << run.out;
    const auto a1 = session("A1");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->password.str(), "p,w");
    EXPECT_EQ(a1->studentName.str(), "Lee, \"Ann\"");
    EXPECT_EQ(session("B2")->studentName.str(), "Two\r\nlines");
    EXPECT_EQ(session("C3")->unknownComposition[0], 0.5f);
    EXPECT_EQ(session("C3")->unknownComposition[2], 10.0f);
    EXPECT_NE(ReadFileBytes(dir.sessions() / "C3.txt").find("Perylene          :  10.00\r\n"), std::string::npos);
}

TEST_F(AdminGenerateTest, OneBadRowWritesNothingAndEveryBadRowIsNamed)
{
    const AdminRun run = roster(Header + "ok1,pw,\"Two\nlines\",1,1,1\r\n"  // lines 2-3
                                         "ok2,pw,Name,1,1,abc\r\n"          // line 4: bad value
                                         "OK1,pw,Again,1,1,1\r\n"           // line 5: repeats line 2
                                         "ok3,pw,Short,1,1\r\n"             // line 6: five fields
                                         ",pw,Nobody,1,1,1\r\n"             // line 7: no reference
                                         "ok4,pw,Fine,1,1,1\r\n");
    EXPECT_EQ(run.status, 1);
    for (const char* expected : {"line 4: Invalid value. (perylene \"abc\"", "line 5: reference \"OK1\" repeats line 2",
                                 "line 6: expected 6 fields, found 5", "line 7: empty reference",
                                 "No session files written: 4 bad rows."})
        EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
    EXPECT_EQ(run.err.find("line 2:"), std::string::npos);
    EXPECT_EQ(run.err.find("line 8:"), std::string::npos);
    // Two of the rows were good, yet neither was written: all rows are checked before the first
    // file is made.
    EXPECT_EQ(sessionFiles(), 0u);

    // Six columns and a good row are not enough; the column names must match too.
    EXPECT_EQ(roster("ref,pw,name,a,b,c\r\nok1,pw,N,1,1,1\r\n").status, 1);  // not the header
    EXPECT_EQ(sessionFiles(), 0u);
}

TEST_F(AdminGenerateTest, RunningTheRosterAgainKeepsTheClassWorkUnlessOverwriteIsGiven)
{
    const std::string csv = Header + "s1,pw,Ann,1,1,1\r\ns2,pw,Bob,1,1,1\r\n";
    ASSERT_EQ(roster(csv).status, 0);

    // Ann has done some work since.
    auto ann = session("S1");
    ann->stockPrepared[0] = 1;
    // A session file is the bytes of SessionRecord as they lie in memory, so the changed record
    // can be written out directly and compared whole later.
    const std::string worked(reinterpret_cast<const char*>(ann.get()), sizeof *ann);
    WriteFileBytes(dir.sessions() / "S1.kvl", worked);

    const AdminRun again = roster(csv);
    // Keeping files is a normal outcome, not a failure. S2 is kept as well although nobody has
    // worked in it: a roster run keeps any session already there, while generate --reference
    // replaces one without work.
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.out.find("0 session files created, 2 kept, 0 failed."), std::string::npos) << again.out;
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "S1.kvl"), worked);

    const AdminRun replaced = roster(csv, {"--overwrite"});
    EXPECT_EQ(replaced.status, 0);
    EXPECT_NE(replaced.out.find("2 session files created, 0 kept, 0 failed."), std::string::npos);
    // The stock flag set above is gone, so the file was made anew and not merely updated.
    EXPECT_FALSE(session("S1")->stockPrepared[0]);
}

TEST_F(AdminGenerateTest, WithoutASessionsFolderNothingIsTried)
{
    fs::remove_all(dir.sessions());
    const AdminRun run = roster(Header + "s1,pw,Ann,1,1,1\r\ns2,pw,Bob,1,1,1\r\n", {"--text-records"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // One message, first, instead of a "File creation failed." per row.
    EXPECT_EQ(Occurrences(run.err, "\n"), 2u) << run.err;
    EXPECT_NE(run.err.find("there is no folder Sessions in " + dir.path().string()), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("File creation failed."), std::string::npos);
    // generate does not make the folder itself; that is left to init.
    EXPECT_FALSE(fs::exists(dir.sessions()));
}

TEST_F(AdminGenerateTest, UnreadableRosterNamesThePathTried)
{
    // A relative path is taken from where the command runs, not from the class folder -C names.
    const fs::path elsewhere = dir.path() / "elsewhere";
    // This folder lies beside Sessions, not in it, so it does not disturb the count at the end.
    fs::create_directory(elsewhere);
    fs::current_path(elsewhere);
    const AdminRun run = RunAdmin({"-C", dir.path().string(), "generate", "--roster", "class list.csv"});
    fs::current_path(dir.path());
    EXPECT_EQ(run.status, 1);
    // The message must give the full path that was tried. Had the tool moved to the -C folder
    // before resolving the name, it would show the class folder here instead of elsewhere.
    EXPECT_NE(run.err.find("cannot read the roster " + (elsewhere / "class list.csv").string()), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
    EXPECT_EQ(sessionFiles(), 0u);
}

// generate --reference keeps a session that holds a student's work (or cannot be read) unless
// --overwrite is given, as the roster form does; an empty session is replaced as always.
TEST_F(AdminGenerateTest, ASessionHoldingWorkIsKeptUnlessOverwriteIsGiven)
{
    ResetMeasurements();
    Record.reference.assign("ANN");
    Record.password.assign("old");
    Record.stockPrepared[2] = 1;
    // With the stock flag above, these two flags give the counts in the message below: 1 stock
    // solution, 1 dilution and 1 spectrum.
    Record.measured[2][4] = Record.dilutionPrepared[2][4] = 1;
    const std::string work(reinterpret_cast<const char*>(&Record), sizeof Record);
    WriteFileBytes(dir.sessions() / "ANN.kvl", work);
    // The first 5000 bytes are not a whole record, so this file cannot be loaded and the tool
    // cannot tell whether it holds work.
    WriteFileBytes(dir.sessions() / "CUT.kvl", work.substr(0, 5000));

    // The reference is typed in small letters but must still find ANN.kvl; otherwise the check for
    // work would miss the session.
    const AdminRun kept = RunAdmin({"generate", "--reference", "ann", "--text-record"}, "new\n");
    EXPECT_EQ(kept.status, 1);
    EXPECT_NE(kept.err.find("Sessions/ANN.kvl holds work (1 stock solution, 1 dilution and 1 spectrum); kept it. "
                            "Give --overwrite to replace it."),
              std::string::npos)
        << kept.err;
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ANN.kvl"), work);
    // A refused run writes no text record either, or the text would describe a session that was
    // never made.
    EXPECT_FALSE(fs::exists(dir.sessions() / "ANN.txt"));
    const AdminRun cut = RunAdmin({"generate", "--reference", "CUT"}, "new\n");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.err.find("Sessions/CUT.kvl cannot be read as a session; kept it."), std::string::npos) << cut.err;
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "CUT.kvl"), work.substr(0, 5000));

    const AdminRun replaced = RunAdmin({"generate", "--reference", "ANN", "--overwrite"}, "new\n");
    ASSERT_EQ(replaced.status, 0) << replaced.err;
    const auto fresh = session("ANN");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->password.str(), "new");
    // Besides the new password, the old work must be gone: --overwrite replaces the whole session.
    EXPECT_FALSE(fresh->stockPrepared[2]);

    // Now without work: replaced without --overwrite.
    const AdminRun again = RunAdmin({"generate", "--reference", "ANN"}, "newer\n");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(session("ANN")->password.str(), "newer");
}

// vistrel-admin init makes a class folder: Sessions with DEMO, group-writable and passing its group on
// where the folder holding it does; a folder that holds Sessions already is left as it is.
TEST_F(AdminGenerateTest, InitMakesAClassFolder)
{
    // Fixes the umask the tool inherits. With 022 a new folder gets no group write permission, so
    // finding it on Sessions below shows that init set it on purpose.
    const mode_t umaskBefore = ::umask(022);
    const fs::path plain = dir.path() / "plain";
    const fs::path shared = dir.path() / "shared";     // the README's chmod 2775 class folder
    const fs::path groupOnly = dir.path() / "group";   // group-writable, not passing its group on
    // Root may hand a folder to any group, but another user only to a group that user belongs to,
    // hence the two sources.
    const gid_t classGroup = ::geteuid() == 0 ? ClassGroup : SecondGroup();
    // Sessions is expected to take the group rights of the folder around it: 0755 gives 050, 02775
    // gives 02070 and 0775 gives 070.
    const struct {
        fs::path folder;
        mode_t mode;
        mode_t groupBits;  // expected of Sessions: group rights and set-group-ID
        bool classGroupOwns;
    } folders[] = {
        {plain, 0755, S_IRGRP | S_IXGRP, false},
        {shared, 02775, S_IRWXG | S_ISGID, true},
        {groupOnly, 0775, S_IRWXG, true},
    };
    for (const auto& f : folders) {
        fs::create_directories(f.folder);
        if (f.classGroupOwns) {
            // An owner of -1 leaves the owner unchanged. The mode is set afterwards because chown
            // may clear the set-group-ID bit, and because chmod, unlike folder creation, is not
            // cut by the umask.
            ASSERT_EQ(::chown(f.folder.c_str(), static_cast<uid_t>(-1), classGroup), 0);
        }
        ::chmod(f.folder.c_str(), f.mode);
        const AdminRun run = RunAdmin({"-C", f.folder.string(), "init"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "Made " + f.folder.string() + "/Sessions with the demonstration session DEMO (empty password).\n");
        auto demo = std::make_unique<SessionRecord>();
        ASSERT_TRUE(LoadRecordFile((f.folder / "Sessions" / "DEMO.kvl").string(), *demo));
        EXPECT_EQ(demo->reference.str(), "DEMO");
        EXPECT_EQ(demo->password.str(), "");
        // Starts at zero, so a failed stat shows as a mismatch below: none of the expected group
        // bits is zero.
        struct stat st {};
        ::stat((f.folder / "Sessions").c_str(), &st);
        // Only group rights and set-group-ID are compared; the mask drops the file type and the
        // rights of owner and others.
        EXPECT_EQ(st.st_mode & (S_IRWXG | S_ISGID), f.groupBits) << f.folder << " " << std::oct << st.st_mode;
        if (f.classGroupOwns) {
            // In the folder without set-group-ID, Linux would give a new Sessions the group of the
            // running process, so init has to pass the group on itself.
            EXPECT_EQ(st.st_gid, classGroup) << f.folder;
        }
    }
    ::umask(umaskBefore);

    // A class folder already: nothing changed, not even a DEMO that was deleted.
    fs::remove(plain / "Sessions" / "DEMO.kvl");
    const AdminRun again = RunAdmin({"-C", plain.string(), "init"});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, plain.string() + " already holds a Sessions folder; nothing changed.\n");
    EXPECT_TRUE(fs::is_empty(plain / "Sessions"));

    // A class folder that does not exist yet is made, where its parent is there; a missing parent is a
    // folder that could not be made (exit 1), and nothing is made on the way.
    const AdminRun fresh = RunAdmin({"-C", (dir.path() / "fresh/").string(), "init"});
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(fresh.out, "Made the folder " + (dir.path() / "fresh").string() + ".\nMade " + (dir.path() / "fresh").string()
                             + "/Sessions with the demonstration session DEMO (empty password).\n");
    EXPECT_TRUE(fs::exists(dir.path() / "fresh" / "Sessions" / "DEMO.kvl"));
    const AdminRun missing = RunAdmin({"-C", (dir.path() / "nowhere" / "class").string(), "init"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("there is no folder " + (dir.path() / "nowhere").string()), std::string::npos)
        << missing.err;
    EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
    WriteFileBytes(dir.path() / "afile", "x");
    // A plain file where the class folder should be is a failure to make the folder, status 1,
    // whereas status with a -C folder it cannot enter ends with 2.
    EXPECT_EQ(RunAdmin({"-C", (dir.path() / "afile").string(), "init"}).status, 1);
}
