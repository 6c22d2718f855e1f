/*
 * Checks the export command by calling AdminExport inside the test process and comparing the
 * reports it writes with what ReportText gives for the same boxes. saveSession fills the global
 * Record and saves it, runExport catches both output streams, and expectedReport builds the wanted
 * text from Record, which must therefore still hold the session under comparison. The last two
 * tests start the program named by VISTREL_ADMIN through a shell instead, because they depend on
 * the working folder and on redirection.
 */
#include "model/report_writer.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tools/admin/admin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Capturing starts before the call and ends when the texts are fetched, so each run gets only its
// own output.
RunResult runExport(const AdminArgs& args)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = AdminExport(args);
    // Text still buffered by stdio is pushed out while the capture is on.
    std::fflush(nullptr);
    RunResult r{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return r;
}

// The date and time the tool wrote into line 3 (checked for its frame).
std::string dateOf(const std::string& report)
{
    const std::size_t start = report.find("\r\n\r\nReport  : ");
    const std::size_t end = report.find(".\r\nSession : ");
    // The last condition keeps the unsigned subtraction below from wrapping round when the second
    // mark comes too early.
    if (start == std::string::npos || end == std::string::npos || end < start + 14)
        return "<no date line>";
    // 14 is the length of the first mark: four characters of line ends and the ten of "Report  :
    // ".
    return report.substr(start + 14, end - start - 14);
}

class AdminExportTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }

    // Saves a session file in Sessions with the given measurements stored; Record keeps it afterwards.
    void saveSession(const char* reference, std::initializer_list<std::pair<int, int>> measured, bool unknown)
    {
        ResetProgramState();
        ResetMeasurements();
        Record.reference.assign(reference);
        Record.studentName.assign(std::string("Student of ") + reference);
        // Callers count m and s from 1 and the arrays count from 0, so {3, 10} fills [2][9].
        // Stock, dilution and measurement are all marked, so that no box has a spectrum without
        // the solutions it came from.
        for (auto [m, s] : measured) {
            Record.stockPrepared[m - 1] = 1;
            Record.stockWeight[m - 1] = 3.5f;
            Record.stockFlask[m - 1] = 2;
            Record.dilutionPrepared[m - 1][s - 1] = 1;
            Record.measured[m - 1][s - 1] = 1;
            Record.pipette[m - 1][s - 1] = 5;
            Record.dilutionFlask[m - 1][s - 1] = 3;
            Record.scanStart[m - 1][s - 1] = 300;
            Record.scanEnd[m - 1][s - 1] = 305;
            // The value depends on the box, 0.4 for {1, 3} and 1.3 for {3, 10}, so a report that
            // mixes these two up differs.
            Record.absorbance[m - 1][s - 1][200] = 0.1f * static_cast<float>(m + s);
        }
        if (unknown) {
            Record.unknownMeasured = 1;
            Record.unknownScanStart = 790;
            Record.unknownScanEnd = 800;
            Record.unknownAbsorbance[1200] = 0.75f;
        }
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(SaveSession());
    }

    // What the Export screen writes for these boxes at the same moment.
    static std::string expectedReport(std::initializer_list<std::pair<int, int>> boxes, bool unknown,
                                      const std::string& written)
    {
        ExportSelection sel;
        for (auto [m, s] : boxes)
            sel.choose(m, s);
        sel.unknownMixture = unknown;
        // The time of writing cannot be known beforehand, so it is taken from the report itself,
        // and all the rest has to match.
        return ReportText(sel, Record, dateOf(written));
    }

    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

TEST_F(AdminExportTest, SelectWritesTheTickedStoredBoxesAndWarnsAboutTheOthers)
{
    saveSession("CHEM07", {{1, 3}, {2, 1}, {3, 10}}, true);
    // A, B and C stand for m = 1, 2 and 3, and D01 for the unknown mixture. B05 was never stored,
    // which earns a warning but no failure; {2, 1} is stored but not ticked, so it stays out. The
    // small d and the mixed order of the list make no difference.
    const RunResult r = runExport({"--select", "d01,C10,B05,A03", "--output", "chem7.csv", "Sessions/CHEM07.kvl"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("B05 has no stored measurement; left out"), std::string::npos) << r.err;
    const std::string written = ReadFileBytes(dir.path() / "chem7.csv");
    EXPECT_NE(dateOf(written), "<no date line>");
    EXPECT_EQ(written, expectedReport({{1, 3}, {3, 10}}, true, written));
    EXPECT_NE(r.out.find("chem7.csv: 3 sections"), std::string::npos) << r.out;
}

TEST_F(AdminExportTest, AllTakesEveryStoredMeasurementAndABareReferenceFindsItsFile)
{
    saveSession("CHEM08", {{2, 4}, {2, 9}}, false);
    // Both forms must give the same report: a bare reference with the option's value as a separate
    // argument, and a path with the value after an equals sign. The second run replaces the first
    // one's file.
    for (const AdminArgs& args : {AdminArgs{"--all", "--output", "all.txt", "CHEM08"},
                                  AdminArgs{"--output=all.txt", "Sessions/CHEM08.kvl"}}) {  // --all is the default
        const RunResult r = runExport(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const std::string written = ReadFileBytes(dir.path() / "all.txt");
        EXPECT_EQ(written, expectedReport({{2, 4}, {2, 9}}, false, written));
    }
}

TEST_F(AdminExportTest, AClassGoesToOneFilePerReferenceAndDamagedFilesAreReported)
{
    saveSession("ANN", {{1, 1}}, false);
    // Copied now, because the next saveSession clears Record.
    const std::string annRecord(reinterpret_cast<const char*>(&Record), sizeof Record);
    saveSession("BEN", {}, true);
    WriteFileBytes(dir.sessions() / "SHORT.kvl", annRecord.substr(0, 1000));
    std::string badReference = annRecord;
    // The reference is stored as a length byte followed by its characters, so 5 and "../XY" make a
    // name that points out of the output folder.
    badReference[offsetof(SessionRecord, reference)] = 5;
    badReference.replace(offsetof(SessionRecord, reference) + 1, 5, "../XY");
    WriteFileBytes(dir.sessions() / "ESCAPE.kvl", badReference);
    // The copy has another file name but the same reference BEN, so both would go to BEN.csv.
    fs::copy_file(dir.sessions() / "BEN.kvl", dir.sessions() / "BEN-COPY.kvl");

    const RunResult r = runExport({"--all", "--output-dir", "results", "Sessions/ANN.kvl", "Sessions/SHORT.kvl",
                                   "Sessions/NONE.kvl", "Sessions/ESCAPE.kvl", "Sessions/BEN.kvl",
                                   "Sessions/BEN-COPY.kvl"});
    // Status 1 says that some inputs failed, though the good ones are still written.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("SHORT.kvl: damaged: 1000 bytes"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("NONE.kvl: no such file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("reference '../XY' cannot name a report file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("was already written from"), std::string::npos) << r.err;

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path() / "results"))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"ANN.csv", "BEN.csv"}));
    // This is where results/../XY.csv would have landed.
    EXPECT_FALSE(fs::exists(dir.path() / "XY.csv"));

    const std::string ben = ReadFileBytes(dir.path() / "results" / "BEN.csv");
    EXPECT_EQ(ben, expectedReport({}, true, ben));  // Record still holds BEN
    // Record no longer holds ANN, so this report is checked by two of its lines.
    const std::string ann = ReadFileBytes(dir.path() / "results" / "ANN.csv");
    EXPECT_NE(ann.find("Session : ANN\r\n"), std::string::npos);
    EXPECT_NE(ann.find("Acenaphthene. Measurement number: 1\r\n"), std::string::npos);
}

TEST_F(AdminExportTest, AReportThatCannotBeWrittenFails)
{
    saveSession("CHEM09", {{1, 1}}, false);
    // --output does not make the folder it names, unlike --output-dir, which made results in the
    // test above.
    const RunResult r = runExport({"--output", "missing/r.csv", "Sessions/CHEM09.kvl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing/r.csv: File creation failed."), std::string::npos) << r.err;
}

TEST_F(AdminExportTest, WrongArgumentsWriteNothing)
{
    saveSession("CHEM10", {{1, 1}}, false);
    // Each row breaks one rule of the command line. A box is a letter with two digits, so A1 is
    // refused; A11 and D02 lie beyond the boxes there are, and two commas in a row leave an empty
    // name.
    const struct {
        AdminArgs args;
        const char* message;
    } cases[] = {
        {{"--output", "r.csv"}, "no session file given"},
        {{"Sessions/CHEM10.kvl"}, "either --output FILE or --output-dir DIR"},
        {{"--output", "r.csv", "--output-dir", "d", "Sessions/CHEM10.kvl"}, "either --output FILE or --output-dir"},
        {{"--output", "r.csv", "Sessions/CHEM10.kvl", "Sessions/CHEM10.kvl"}, "--output takes one session file"},
        {{"--all", "--select", "A01", "--output", "r.csv", "Sessions/CHEM10.kvl"}, "not both"},
        {{"--select", "A11", "--output", "r.csv", "Sessions/CHEM10.kvl"}, "unknown box 'A11'"},
        {{"--select", "D02", "--output", "r.csv", "Sessions/CHEM10.kvl"}, "unknown box 'D02'"},
        {{"--select", "A01,,B01", "--output", "r.csv", "Sessions/CHEM10.kvl"}, "unknown box ''"},
        {{"--select", "A1", "--output", "r.csv", "Sessions/CHEM10.kvl"}, "unknown box 'A1'"},
        {{"--output"}, "--output needs a value"},
        {{"--verbose", "--output", "r.csv", "Sessions/CHEM10.kvl"}, "unknown option --verbose"},
    };
    for (const auto& c : cases) {
        const RunResult r = runExport(c.args);
        // 2 stands for wrong use, where 1 means that the work itself failed.
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "r.csv"));
    EXPECT_FALSE(fs::exists(dir.path() / "d"));

    const RunResult help = runExport({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--output-dir DIR"), std::string::npos);
}

TEST_F(AdminExportTest, TheInstalledToolExportsInAnotherFolder)
{
    const char* admin = std::getenv("VISTREL_ADMIN");
    ASSERT_NE(admin, nullptr);
    saveSession("CHEM11", {{3, 2}}, true);
    // Single quotes keep the shell from splitting the paths at spaces.
    const std::string command = std::string("'") + admin + "' -C '" + dir.path().string()
        + "' export --select C02 --output out.csv CHEM11 >/dev/null 2>&1";
    // -C, not the folder the command runs in, finds the session; the output lands where the command runs.
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // The command started by std::system inherits the working folder, so it is changed before the
    // call and put back after it.
    fs::current_path(elsewhere);
    const int status = std::system(command.c_str());
    fs::current_path(dir.path());
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "out.csv"));
    const std::string written = ReadFileBytes(elsewhere / "out.csv");
    // The unknown mixture is stored too but was not selected, so it must be absent.
    EXPECT_EQ(written, expectedReport({{3, 2}}, false, written));
}

// A loop that collects a class into one file with ">>" appends every report, as the shell was told;
// a pipe works too. The summary lines stay on standard error, out of the report.
TEST_F(AdminExportTest, ReportsToStandardOutputAppendWhereTheShellSays)
{
    const char* admin = std::getenv("VISTREL_ADMIN");
    ASSERT_NE(admin, nullptr);
    saveSession("ANN", {{1, 1}}, false);
    saveSession("BEN", {{2, 3}}, true);
    // The line already in all.csv shows whether a run empties the file instead of appending to it.
    WriteFileBytes(dir.path() / "all.csv", "earlier line\r\n");
    for (const char* output : {"/dev/stdout", "-"}) {
        for (const char* reference : {"ANN", "BEN"}) {
            const std::string command = std::string("'") + admin + "' export --all --output " + output
                + " Sessions/" + reference + ".kvl >> all.csv 2>/dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
    }
    const std::string all = ReadFileBytes(dir.path() / "all.csv");
    EXPECT_EQ(all.rfind("earlier line\r\n", 0), 0u);
    const auto sessionLines = [&all](const char* reference) {
        std::size_t n = 0;
        const std::string line = std::string("Session : ") + reference + "\r\n";
        for (std::size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1))
            ++n;
        return n;
    };
    // Each reference was exported once to /dev/stdout and once to -, which makes two.
    EXPECT_EQ(sessionLines("ANN"), 2u);
    EXPECT_EQ(sessionLines("BEN"), 2u);
    EXPECT_EQ(all.find("sections from"), std::string::npos) << "a summary line went into the report";

    const std::string piped = std::string("'") + admin + "' export --all --output /dev/stdout Sessions/BEN.kvl 2>/dev/null"
        + " | grep -c '^Unknown Mixture.' > count.txt";
    // The shell returns the status of grep, the last command of the pipe, which is 0 only if a
    // line matched.
    ASSERT_EQ(std::system(piped.c_str()), 0);
    EXPECT_EQ(ReadFileBytes(dir.path() / "count.txt"), "1\n");
}

} // namespace
