// A teacher's week with vistrel-admin, run as the real program: a roster with the platform's own
// identifiers typed in lower case, a name longer than a session file holds and one with a comma and
// quotes; the gradebooks, the answers that do not match, DEMO, decimal commas, drawn Unknowns and the
// class page of a Fast-scan student.
#include "model/demo_session.h"
#include "model/spectrometer.h"
#include "model/spectrum.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"
#include "tools/careful_student/careful_student.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::string Bom = "\xEF\xBB\xBF";
// 45 bytes: a session file holds the first 32, "Małgorzata Wiśniewska-Brzęczy".
const std::string LongName = "Ma\xC5\x82gorzata Wi\xC5\x9Bniewska-Brz\xC4\x99" "czyszczykiewicza";
const std::string QuotedName = "O'Neil, \"Jo\"";
const std::string ZoeName = "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m";

// The roster that made the class: references typed in lower case, one lms id left empty.
const std::string Roster = "reference,password,student name,acenaphthene,anthracene,perylene,lms id\r\n"
                           "s1234567,pw1," + LongName + ",20,40,10,\r\n"
                           "s7654321,pw2,\"O'Neil, \"\"Jo\"\"\",30,0,20,jo.oneil@uni.example\r\n"
                           "s0000042,pw3," + ZoeName + ",0,60,5,u-0042\r\n";

class AdminClassWeekTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        classDir = new ScratchDirectory;
        RecordingDialogs quiet;
        CreateDemoSession();
        auto play = [](const char* reference, const std::string& name, std::array<float, 3> unknown, std::uint64_t seed) {
            CarefulStudentPlan plan;
            plan.reference = reference;
            plan.studentName = name;
            plan.unknownUmol = unknown;
            plan.seed = seed;
            PlayCarefulStudent(plan);
        };
        play("S1234567", LongName, {20, 40, 10}, 11);
        play("S7654321", QuotedName, {30, 0, 20}, 12);
        play("S0000042", ZoeName, {0, 60, 5}, 13);
        WriteFileBytes(classDir->path() / "class.csv", Roster);
        WriteFileBytes(classDir->path() / "answers.csv",
                       "reference,acenaphthene,anthracene,perylene\r\n"
                       "s1234567,20,40,10\r\n"        // all pass: 100.00
                       "S7654321,30,5,20\r\n"         // Anthracene fails: 66.67
                       "s0000042,,,\r\n");            // no answer: no score
    }
    static void TearDownTestSuite()
    {
        delete classDir;
        classDir = nullptr;
    }
    void SetUp() override { fs::current_path(classDir->path()); }

    static AdminRun admin(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"-C", classDir->path().string()});
        return RunAdmin(args);
    }
    static std::vector<std::string> theClass()
    {
        return {"Sessions/S1234567.kvl", "Sessions/S7654321.kvl", "Sessions/S0000042.kvl"};
    }
    static std::vector<std::string> with(std::vector<std::string> front, std::vector<std::string> back = theClass())
    {
        front.insert(front.end(), back.begin(), back.end());
        return front;
    }
    static std::string file(const char* name) { return ReadFileBytes(classDir->path() / name); }

    static ScratchDirectory* classDir;
};
ScratchDirectory* AdminClassWeekTest::classDir = nullptr;

// Moodle matches the "Map from" column to the user field exactly as the file holds it (on PostgreSQL
// letter case counts); Canvas matches SIS User ID exactly, else the full name. Both take a UTF-8 file
// with a byte-order mark, quoted fields as RFC 4180, "." as the decimal point.
TEST_F(AdminClassWeekTest, GradebooksCarryThePlatformsIdentifiersAndWholeNames)
{
    AdminRun run = admin(with({"grade", "--roster", "class.csv", "--answers", "answers.csv", "--gradebook", "moodle",
                               "moodle.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(file("moodle.csv"), Bom + "lms id,student name,Vistrel Unknown\r\n"
                                        "s1234567," + LongName + ",100.00\r\n"
                                        "jo.oneil@uni.example,\"O'Neil, \"\"Jo\"\"\",66.67\r\n"
                                        "u-0042," + ZoeName + ",-\r\n");
    run = admin(with({"grade", "--roster", "class.csv", "--answers", "answers.csv", "--gradebook", "canvas",
                      "canvas.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(file("canvas.csv"), Bom + "Student,ID,SIS User ID,SIS Login ID,Section,Vistrel Unknown\r\n"
                                        "Points Possible,,,,,100\r\n" + LongName + ",,s1234567,,,100.00\r\n"
                                        "\"O'Neil, \"\"Jo\"\"\",,jo.oneil@uni.example,,,66.67\r\n" + ZoeName
                      + ",,u-0042,,,\r\n");
    // Read back as the platforms read it: every row as many fields as the header, the names whole.
    for (const char* name : {"moodle.csv", "canvas.csv"}) {
        const std::vector<CsvRow> rows = ParseCsv(file(name));
        for (const CsvRow& row : rows)
            EXPECT_EQ(row.fields.size(), rows.front().fields.size()) << name << " line " << row.line;
    }
    // The table and the class page name the student in full too; the session file holds the cut name.
    EXPECT_NE(run.out.find(LongName), std::string::npos) << run.out;

    // A roster without the lms id column: the reference as the roster types it, letter case kept.
    std::string plain = Roster;
    plain.replace(plain.find(",lms id"), 7, "");
    for (const char* cut : {",\r\n", ",jo.oneil@uni.example\r\n", ",u-0042\r\n"})
        plain.replace(plain.find(cut), std::string(cut).size(), "\r\n");
    WriteFileBytes(classDir->path() / "plain.csv", plain);
    run = admin(with({"grade", "--roster", "plain.csv", "--answers", "answers.csv", "--gradebook", "moodle",
                      "moodle.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(file("moodle.csv").rfind(Bom + "reference,student name,Vistrel Unknown\r\ns1234567," + LongName + ",100.00\r\n"
                                             "s7654321,",
                                       0),
              0u)
        << file("moodle.csv");

    // Without the roster, as before: the session file's reference and (cut) name, and no word about rosters.
    run = admin(with({"grade", "--answers", "answers.csv", "--gradebook", "moodle", "moodle.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(file("moodle.csv").find("\r\nS1234567,Ma\xC5\x82gorzata Wi\xC5\x9Bniewska-Brz\xC4\x99" "czy,100.00\r\n"),
              std::string::npos)
        << file("moodle.csv");

    // A session the roster does not name keeps its file's identity, said on standard error.
    auto extra = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadRecordFile("Sessions/S0000042.kvl", *extra));
    extra->reference.assign("EXTRA");
    WriteFileBytes(classDir->path() / "Sessions" / "EXTRA.kvl",
                   std::string(reinterpret_cast<const char*>(extra.get()), sizeof *extra));
    run = admin({"grade", "--roster", "class.csv", "Sessions/S1234567.kvl", "EXTRA"});
    EXPECT_NE(run.err.find("not in the roster, so named by the session file"), std::string::npos) << run.err;
}

TEST_F(AdminClassWeekTest, AnswersThatMatchNoSessionStopTheGrading)
{
    const struct {
        const char* what;
        std::string answers;
        int status;
        std::string message;
    } cases[] = {
        {"a typo in a reference", "reference,acenaphthene,anthracene,perylene\r\ns1234567,1,1,1\r\ns765432,1,1,1\r\n", 1,
         "answers-case.csv: line 3: the reference S765432 matches none of the session files given"},
        {"a reference given twice", "reference,acenaphthene,anthracene,perylene\r\ns1234567,1,1,1\r\nS1234567,2,2,2\r\n",
         1, "answers-case.csv: line 3: the reference S1234567 is answered twice (line 2 first)"},
        {"sessions without an answer, on one line",
         "reference,acenaphthene,anthracene,perylene\r\ns7654321,1,1,1\r\n", 0,
         "vistrel-admin grade: no answers for 2 sessions: S1234567 and S0000042\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(classDir->path() / "answers-case.csv", c.answers);
        fs::remove(classDir->path() / "graded.csv");
        const AdminRun run = admin(with({"grade", "--answers", "answers-case.csv", "--output", "graded.csv"}));
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Nothing is graded from answers that do not match: no file, no table.
        EXPECT_EQ(fs::exists(classDir->path() / "graded.csv"), c.status == 0);
        if (c.status != 0) {
            EXPECT_NE(run.err.find("Nothing graded."), std::string::npos);
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST_F(AdminClassWeekTest, TheDemonstrationSessionIsLeftOutOnce)
{
    const AdminRun run = admin({"grade", "--html", "page.html", "--output", "g.csv", "Sessions/DEMO.kvl",
                                "Sessions/S1234567.kvl", "DEMO"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Occurrences(run.err, "left out the demonstration session DEMO"), 1u) << run.err;
    EXPECT_EQ(file("g.csv").find("DEMO"), std::string::npos);
    // The class counts one session.
    EXPECT_NE(file("page.html").find("<tr><td>1</td><td>1</td><td>0</td>"), std::string::npos);
    EXPECT_EQ(file("page.html").find("DEMO"), std::string::npos);
}

TEST_F(AdminClassWeekTest, DecimalCommasForEuropeanSpreadsheets)
{
    AdminRun run = admin(with({"grade", "--answers", "answers.csv", "--decimal-comma", "--output", "eu.csv",
                               "--gradebook", "moodle", "m.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string eu = file("eu.csv");
    EXPECT_EQ(eu.rfind(Bom + "reference;student name;compound;true value;from own data;answer;answer error %;verdict;"
                             "notes\r\n",
                       0),
              0u)
        << eu;
    EXPECT_NE(eu.find("S1234567;" + std::string("Ma\xC5\x82gorzata Wi\xC5\x9Bniewska-Brz\xC4\x99" "czy")
                      + ";Acenaphthene;20,00;"),
              std::string::npos)
        << eu;
    EXPECT_NE(eu.find("S7654321;\"O'Neil, \"\"Jo\"\"\";"), std::string::npos) << eu;
    EXPECT_EQ(std::regex_search(eu, std::regex("[0-9]\\.[0-9]")), false) << "no decimal point left";
    // The gradebook stays as the platform reads it.
    EXPECT_NE(file("m.csv").find(",66.67\r\n"), std::string::npos);

    // The wide export too: ";" between fields, "," in every number.
    run = admin({"export", "--wide", "--decimal-comma", "--select", "A01,D01", "--output", "wide.csv",
                 "Sessions/S1234567.kvl"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string wide = file("wide.csv");
    EXPECT_EQ(wide.rfind(Bom + "wavelength;Acenaphthene 01;Unknown\r\n200,0;", 0), 0u) << wide.substr(0, 200);
    EXPECT_EQ(std::regex_search(wide, std::regex("[0-9]\\.[0-9]")), false);
    // And the report as the Export screen writes it.
    run = admin({"export", "--decimal-comma", "--select", "D01", "--output", "report.csv", "Sessions/S1234567.kvl"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(file("report.csv").find("\r\nWavelength;Absorbance;Transmittance\r\n"), std::string::npos);
}

TEST_F(AdminClassWeekTest, TheTerminalTableLinesUpByWhatItShows)
{
    const AdminRun run = admin(with({"grade", "--roster", "class.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // Each compound name starts in the same column on every line, whatever bytes the names take.
    std::istringstream lines(run.out);
    std::string line;
    std::set<std::size_t> columns;
    while (std::getline(lines, line))
        for (const char* compound : {"compound", "Acenaphthene", "Anthracene", "Perylene"})
            if (const std::size_t at = line.find(std::string("  ") + compound + " "); at != std::string::npos)
                columns.insert(DisplayWidth(line.substr(0, at)));
    EXPECT_EQ(columns.size(), 1u) << run.out;
}

TEST_F(AdminClassWeekTest, MistypedCommandsAndOptionsGetASuggestion)
{
    AdminRun run = RunAdmin({"grde", "x.kvl"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vistrel-admin: unknown command grde; did you mean grade?\n"
                       "Run 'vistrel-admin --help' for the commands.\n");
    run = RunAdmin({"grade", "--anwsers", "a.csv", "x.kvl"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vistrel-admin grade: unknown option --anwsers; did you mean --answers?\n"
                       "Run 'vistrel-admin grade --help' for its options.\n");
    // A second gradebook is said in the tool's words, not the option library's.
    run = RunAdmin({"grade", "--answers", "a", "--gradebook", "moodle", "m", "--gradebook", "canvas", "c", "x.kvl"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vistrel-admin grade: --gradebook is given 2 times; one gradebook a run\n"
                       "Run 'vistrel-admin grade --help' for its options.\n");
    run = RunAdmin({});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.find("Usage:"), std::string::npos) << run.err;
}

// A student in a hurry scans everything Fast: the Unknown reads 2.0 (clipped) between about 265 and 285 nm,
// where the toluene reference is nearly dark and the fit leaves readings out. The plot keeps the scale of
// what was fitted.
TEST_F(AdminClassWeekTest, AFastScanStudentsPlotIsScaledToWhatWasFitted)
{
    {
        RecordingDialogs quiet;
        CarefulStudentPlan plan;
        plan.reference = "FAST";
        plan.studentName = "In a hurry";
        plan.unknownUmol = {85.08f, 91.3f, 0.0f};
        plan.speed = Fast;
        plan.seed = 1005;
        PlayCarefulStudent(plan);
    }
    auto r = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadRecordFile("Sessions/FAST.kvl", *r));
    float clippedBelow290 = 0;
    for (int k = WavelengthIndex(260); k <= WavelengthIndex(290); ++k)
        clippedBelow290 = std::max(clippedBelow290, r->unknownAbsorbance[k]);
    ASSERT_GE(clippedBelow290, 1.999f) << "the Fast scan reads the clip below 290 nm";

    const AdminRun run = admin({"grade", "--html", "fast.html", "FAST"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = file("fast.html");
    const std::string plot = page.substr(page.find("<h2>FAST"));
    // The fitted Unknown reads at most about 0.9: the axis ends at 1.0, not at 2.5, and the clip is not
    // drawn, as the axis does not reach it.
    double top = 0;
    const std::regex label("text-anchor=\"end\">([0-9.]+)</text>");
    for (std::sregex_iterator it(plot.begin(), plot.end(), label), end; it != end; ++it)
        top = std::max(top, std::stod((*it)[1]));
    EXPECT_GT(top, 0.85);
    EXPECT_LE(top, 1.0);
    EXPECT_EQ(plot.find("readings are clipped here"), std::string::npos);
}

} // namespace
