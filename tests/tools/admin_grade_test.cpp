// vistrel-admin grade on a small class of simulated careful students, run as the real program.
#include "session/session_record.h"
#include "tests/support/careful_student.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"
#include "tools/admin/admin_csv.h"
#include "tools/admin/grade_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace {

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The class: three complete students, one without Anthracene dilutions, one without the Unknown.
class AdminGradeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        classDir = new ScratchDirectory;
        RecordingDialogs quiet;
        auto play = [](const char* reference, const char* name, std::array<float, 3> unknown, std::uint64_t seed) {
            CarefulStudentPlan plan;
            plan.reference = reference;
            plan.studentName = name;
            plan.unknownUmol = unknown;
            plan.seed = seed;
            return plan;
        };
        PlayCarefulStudent(play("ANN", "Ann, \"the careful\"", {20.0f, 40.0f, 70.0f}, 1));
        PlayCarefulStudent(play("BEN", "Ben <b>", {0.0f, 100.0f, 12.5f}, 2));
        PlayCarefulStudent(play("CAT", "Cat", {100.0f, 0.0f, 0.0f}, 3));
        CarefulStudentPlan noAnthracene = play("DAN", "Dan", {30.0f, 0.0f, 30.0f}, 4);
        noAnthracene.makeDilutions = {true, false, true};
        PlayCarefulStudent(noAnthracene);
        CarefulStudentPlan noUnknown = play("EVE", "Eve", {10.0f, 10.0f, 10.0f}, 5);
        noUnknown.measureUnknown = false;
        PlayCarefulStudent(noUnknown);
    }
    static void TearDownTestSuite()
    {
        delete classDir;
        classDir = nullptr;
    }
    void SetUp() override { fs::current_path(classDir->path()); }

    AdminRun grade(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"-C", classDir->path().string(), "grade"});
        return RunAdmin(args);
    }
    static std::string sessions(const char* reference) { return "Sessions/" + std::string(reference) + ".kvl"; }

    // Rows of the written CSV by "reference/compound".
    static std::map<std::string, std::vector<std::string>> csvRows(const std::string& text)
    {
        std::map<std::string, std::vector<std::string>> out;
        const std::vector<CsvRow> rows = ParseCsv(text);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].fields.size(), 9u) << "line " << rows[r].line;
            if (rows[r].fields.size() == 9)
                out[rows[r].fields[0] + "/" + rows[r].fields[2]] = rows[r].fields;
        }
        return out;
    }

    static ScratchDirectory* classDir;
};
ScratchDirectory* AdminGradeTest::classDir = nullptr;

enum Column { Reference, Name, Compound, True, OwnData, Answer, ErrorPercent, Verdict, Notes };

TEST_F(AdminGradeTest, TheCsvHasARowPerSessionAndCompound)
{
    WriteFileBytes(classDir->path() / "answers.csv",
                   "Reference,Acenaphthene,Anthracene,Perylene\r\n"
                   "ann,20.9,38.5,74\r\n"       // +4.5 % pass, -3.75 % pass, +5.7 % fail
                   "BEN,0.08,,12.0\r\n"          // 0.08 from 0 passes, no answer, -4 % pass
                   "CAT,\"99.0\",0.15,0.0\r\n");  // -1 % pass, 0.15 from 0 fails, 0 exact passes
    const AdminRun run = grade({"--answers", "answers.csv", "--output", "grades.csv", sessions("ANN"),
                                sessions("BEN"), "CAT", sessions("DAN"), sessions("EVE")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string csv = ReadFileBytes(classDir->path() / "grades.csv");
    ASSERT_EQ(csv.rfind("reference,student name,compound,true,from own data,answer,answer error %,verdict,notes\r\n",
                        0),
              0u)
        << csv.substr(0, 200);
    EXPECT_EQ(count(csv, "\r\n"), 1u + 5 * 3);
    EXPECT_EQ(count(csv, "\n"), count(csv, "\r\n"));
    auto rows = csvRows(csv);
    ASSERT_EQ(rows.size(), 15u);

    const struct {
        const char* key;
        const char* truth;
        const char* answer;
        const char* error;
        const char* verdict;
    } expected[] = {
        {"ANN/Acenaphthene", "20.00", "20.90", "4.50", "pass"}, {"ANN/Anthracene", "40.00", "38.50", "-3.75", "pass"},
        {"ANN/Perylene", "70.00", "74.00", "5.71", "fail"},     {"BEN/Acenaphthene", "0.00", "0.08", "", "pass"},
        {"BEN/Anthracene", "100.00", "", "", ""},                {"BEN/Perylene", "12.50", "12.00", "-4.00", "pass"},
        {"CAT/Acenaphthene", "100.00", "99.00", "-1.00", "pass"}, {"CAT/Anthracene", "0.00", "0.15", "", "fail"},
        {"CAT/Perylene", "0.00", "0.00", "", "pass"},            {"DAN/Perylene", "30.00", "", "", ""},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.key);
        const auto& row = rows[e.key];
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(row[True], e.truth);
        EXPECT_EQ(row[Answer], e.answer);
        EXPECT_EQ(row[ErrorPercent], e.error);
        EXPECT_EQ(row[Verdict], e.verdict);
    }
    EXPECT_EQ(rows["ANN/Perylene"][Name], "Ann, \"the careful\"");

    // From own data: within 2 % (or 0.2 µmol/l) wherever the student did the work.
    for (const auto& [key, row] : rows) {
        if (row[Reference] == "EVE" || key == "DAN/Anthracene")
            continue;
        SCOPED_TRACE(key);
        ASSERT_FALSE(row[OwnData].empty()) << row[Notes];
        const double truth = std::atof(row[True].c_str());
        EXPECT_NEAR(std::atof(row[OwnData].c_str()), truth, std::max(0.02 * truth, 0.2));
        EXPECT_NE(row[OwnData].find('.'), std::string::npos);
        EXPECT_EQ(row[OwnData].size() - row[OwnData].find('.'), 3u);  // two decimals
    }
    EXPECT_EQ(rows["DAN/Anthracene"][OwnData], "");
    EXPECT_NE(rows["DAN/Anthracene"][Notes].find("no measured dilution of Anthracene"), std::string::npos);
    EXPECT_EQ(rows["DAN/Acenaphthene"][Notes].find("Anthracene"), std::string::npos);  // on its own row only
    for (const char* compound : {"Acenaphthene", "Anthracene", "Perylene"}) {
        const auto& row = rows[std::string("EVE/") + compound];
        EXPECT_EQ(row[OwnData], "");
        EXPECT_NE(row[Notes].find("the Unknown is not measured"), std::string::npos);
    }
    // Perylene at 70 µmol/l saturates its main band.
    EXPECT_NE(rows["ANN/Perylene"][Notes].find("1.9 or more at 439 nm"), std::string::npos);
    EXPECT_EQ(rows["BEN/Perylene"][Notes].find("439 nm"), std::string::npos);

    // Standard output shows the same rows as a table.
    EXPECT_NE(run.out.find("reference"), std::string::npos);
    EXPECT_EQ(count(run.out, "\n"), 16u);
    EXPECT_NE(run.out.find("74.00"), std::string::npos);
    EXPECT_NE(run.out.find("fail"), std::string::npos);
}

TEST_F(AdminGradeTest, TheToleranceDecidesBothWays)
{
    WriteFileBytes(classDir->path() / "answers2.csv",
                   "reference,acenaphthene,anthracene,perylene\n"
                   "ANN,21.5,,\n");  // 7.5 % above the truth
    for (const auto& [tolerance, verdict] : {std::pair{"5", "fail"}, {"7.4", "fail"}, {"7.6", "pass"}, {"10", "pass"}}) {
        const AdminRun run = grade({"--answers", "answers2.csv", "--tolerance", tolerance, "--output", "t.csv",
                                    sessions("ANN")});
        ASSERT_EQ(run.status, 0) << run.err;
        auto rows = csvRows(ReadFileBytes(classDir->path() / "t.csv"));
        EXPECT_EQ(rows["ANN/Acenaphthene"][Verdict], verdict) << "tolerance " << tolerance;
        EXPECT_EQ(rows["ANN/Acenaphthene"][ErrorPercent], "7.50");
    }
}

TEST(JudgeAnswer, TheLargerOfThePercentageAndTheFloor)
{
    const struct {
        double truth, answer, tolerance;
        bool pass;
    } cases[] = {
        {100, 105, 5, true},  {100, 105.01, 5, false}, {100, 94.99, 5, false}, {100, 95, 5, true},
        {1, 1.1, 5, true},    {1, 1.11, 5, false},     {0, 0.1, 5, true},      {0, 0.11, 5, false},
        {2, 1.9, 0, true},    {40, 40, 0, true},       {40, 40.2, 0, false},
    };
    for (const auto& c : cases) {
        const AnswerJudgement j = JudgeAnswer(c.truth, c.answer, c.tolerance);
        ASSERT_TRUE(j.pass.has_value());
        EXPECT_EQ(*j.pass, c.pass) << c.truth << " " << c.answer << " " << c.tolerance;
        EXPECT_EQ(j.errorPercent.has_value(), c.truth != 0);
    }
    EXPECT_FALSE(JudgeAnswer(10, std::nullopt, 5).pass.has_value());
}

TEST_F(AdminGradeTest, TheClassPageIsSelfContainedWithAPlotPerStudent)
{
    const AdminRun run = grade({"--html", "class.html", sessions("ANN"), sessions("DAN"), sessions("EVE")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = ReadFileBytes(classDir->path() / "class.html");
    EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_EQ(count(page, "<svg"), 3u);
    EXPECT_EQ(count(page, "</svg>"), 3u);
    EXPECT_EQ(count(page, "Wavelength (nm)"), 3u);
    EXPECT_EQ(count(page, "Absorbance"), 3u);
    EXPECT_NE(page.find("@page { size: A4"), std::string::npos);
    // Nothing from elsewhere: no scripts, no links, no images or fonts by address.
    for (const char* outside : {"<script", "<link", "<img", "src=", "@import", "url(", "https:"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_EQ(count(page, "http://"), 3u);  // the SVG namespace only
    EXPECT_NE(page.find("Ann, &quot;the careful&quot;"), std::string::npos);
    EXPECT_NE(page.find("The Unknown is not measured."), std::string::npos);
    EXPECT_GE(count(page, "<polyline"), 3u * 12);  // at least the standards
}

TEST_F(AdminGradeTest, UnreadableFilesAreReportedAndTheRestGraded)
{
    WriteFileBytes(classDir->path() / "Sessions" / "SHORT.kvl", std::string(1000, 'x'));
    const AdminRun run = grade({"--output", "partial.csv", sessions("ANN"), sessions("SHORT"), "NOBODY"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("SHORT.kvl: damaged: 1000 bytes"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("NOBODY: no such file"), std::string::npos) << run.err;
    EXPECT_EQ(csvRows(ReadFileBytes(classDir->path() / "partial.csv")).size(), 3u);
    fs::remove(classDir->path() / "Sessions" / "SHORT.kvl");
}

TEST_F(AdminGradeTest, WrongUsageWritesNothing)
{
    WriteFileBytes(classDir->path() / "bad-answers.csv", "reference,acenaphthene\r\nANN,1\r\n");
    WriteFileBytes(classDir->path() / "bad-number.csv", "reference,acenaphthene,anthracene,perylene\r\nANN,1,x,\r\n");
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"--output", "w.csv"}, 2, "no session file given"},
        {{"--tolerance", "five", "--output", "w.csv", "ANN"}, 2, "--tolerance takes a percentage"},
        {{"--tolerance", "-1", "--output", "w.csv", "ANN"}, 2, "--tolerance takes a percentage"},
        {{"--frobnicate", "--output", "w.csv", "ANN"}, 2, "unknown option --frobnicate"},
        {{"--output"}, 2, "--output needs a value"},
        {{"--output", "Sessions/ANN.kvl", "ANN"}, 2, "would replace a session file"},
        {{"--html", "w.html", "--output", "Sessions/BEN.kvl", "BEN"}, 2, "would replace a session file"},
        {{"--answers", "bad-answers.csv", "--output", "w.csv", "ANN"}, 1, "the first line must be the header"},
        {{"--answers", "bad-number.csv", "--output", "w.csv", "ANN"}, 1, "\"x\" is no concentration"},
        {{"--answers", "missing.csv", "--output", "w.csv", "ANN"}, 1, "cannot read missing.csv"},
    };
    const std::string annBefore = ReadFileBytes(classDir->path() / "Sessions" / "ANN.kvl");
    for (const auto& c : cases) {
        const AdminRun run = grade(c.args);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(classDir->path() / "w.csv"));
    EXPECT_FALSE(fs::exists(classDir->path() / "w.html"));
    EXPECT_EQ(ReadFileBytes(classDir->path() / "Sessions" / "ANN.kvl"), annBefore);
}

// An output is never one of the inputs: the answer key, the other output, or (as before) a session file.
// Refused before anything is read or written, with both names in the message.
TEST_F(AdminGradeTest, AnOutputOverAnInputIsRefusedBeforeAnythingIsWritten)
{
    const std::string key = "reference,acenaphthene,anthracene,perylene\r\nANN,20,40,70\r\n";
    WriteFileBytes(classDir->path() / "answers.csv", key);
    fs::create_symlink("answers.csv", classDir->path() / "key-link.csv");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--answers", "answers.csv", "--output", "answers.csv", "ANN"},
         "--output answers.csv and --answers answers.csv name the same file"},
        {{"--answers", "answers.csv", "--html", "key-link.csv", "ANN"},
         "--html key-link.csv and --answers answers.csv name the same file"},
        {{"--output", "class.out", "--html", "./class.out", "ANN"},
         "--output class.out and --html ./class.out name the same file"},
        {{"--output", "-", "--html", "/dev/stdout", "ANN"}, "--output - and --html /dev/stdout name the same file"},
    };
    for (const auto& c : cases) {
        const AdminRun run = grade(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.message;
    }
    EXPECT_EQ(ReadFileBytes(classDir->path() / "answers.csv"), key);
    EXPECT_FALSE(fs::exists(classDir->path() / "class.out"));
    fs::remove(classDir->path() / "key-link.csv");
    fs::remove(classDir->path() / "answers.csv");
}

// Grades collected with ">>" from a loop: each run appends its rows, the table stays out of the file.
TEST_F(AdminGradeTest, GradesToStandardOutputAppendWhereTheShellSays)
{
    WriteFileBytes(classDir->path() / "all.csv", "earlier line\r\n");
    const char* admin = std::getenv("VISTREL_ADMIN");
    ASSERT_NE(admin, nullptr);
    for (const char* reference : {"ANN", "BEN"}) {
        const std::string command = std::string("'") + admin + "' grade --output /dev/stdout Sessions/" + reference
            + ".kvl >> all.csv";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const std::string all = ReadFileBytes(classDir->path() / "all.csv");
    EXPECT_EQ(all.rfind("earlier line\r\n", 0), 0u) << all;
    EXPECT_EQ(count(all, "reference,student name,compound,"), 2u);
    EXPECT_EQ(count(all, "\r\nANN,"), 3u);
    EXPECT_EQ(count(all, "\r\nBEN,"), 3u);
    EXPECT_EQ(all.find("own data  answer"), std::string::npos) << "the terminal table went into the file";
    fs::remove(classDir->path() / "all.csv");
}

// A session file whose Unknown composition is damaged is never graded against it: no true value, no
// verdict, a note that says so, and no "nan" or "inf" in the CSV, the table or the page.
TEST_F(AdminGradeTest, DamagedCompositionsAreGradedAsDamaged)
{
    auto record = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadRecordFile(sessions("ANN"), *record));
    const struct {
        const char* reference;
        float composition[3];
    } damaged[] = {
        {"NOTNUM", {std::numeric_limits<float>::quiet_NaN(), 40.0f, 70.0f}},
        {"ENDLESS", {20.0f, std::numeric_limits<float>::infinity(), 70.0f}},
        {"HUGE", {20.0f, 40.0f, 1e30f}},
        {"NEGATIVE", {-1.0f, 40.0f, 70.0f}},
    };
    std::string answers = "reference,acenaphthene,anthracene,perylene\r\nANN,20,40,70\r\n";
    std::vector<std::string> args = {"--answers", "damaged-answers.csv", "--output", "damaged.csv", "--html",
                                     "damaged.html", sessions("ANN")};
    for (const auto& d : damaged) {
        SessionRecord copy = *record;
        copy.reference.assign(d.reference);
        std::copy(std::begin(d.composition), std::end(d.composition), copy.unknownComposition);
        WriteFileBytes(sessions(d.reference), std::string(reinterpret_cast<const char*>(&copy), sizeof copy));
        answers += std::string(d.reference) + ",20,40,70\r\n";
        args.push_back(sessions(d.reference));
    }
    WriteFileBytes(classDir->path() / "damaged-answers.csv", answers);
    const AdminRun run = grade(args);
    ASSERT_EQ(run.status, 0) << run.err;

    const auto rows = csvRows(ReadFileBytes(classDir->path() / "damaged.csv"));
    for (const auto& d : damaged)
        for (const char* compound : {"Acenaphthene", "Anthracene", "Perylene"}) {
            const auto it = rows.find(std::string(d.reference) + "/" + compound);
            ASSERT_NE(it, rows.end()) << d.reference << " " << compound;
            const std::vector<std::string>& row = it->second;
            EXPECT_EQ(row[3], "") << d.reference << " " << compound << ": true value";
            EXPECT_EQ(row[6], "") << d.reference << " " << compound << ": answer error";
            EXPECT_EQ(row[7], "") << d.reference << " " << compound << ": verdict";
            EXPECT_NE(row[8].find("the session's Unknown composition is damaged"), std::string::npos) << row[8];
            EXPECT_NE(row[4], "") << "the value from the student's own data is still worked out";
        }
    EXPECT_EQ(rows.at("ANN/Anthracene")[7], "pass");  // the sound session beside them is graded as ever

    // No "nan" or "inf" as a word anywhere (in any case): not in the CSV, the table or the page.
    const std::regex notANumber("(^|[^a-z])(nan|inf)([^a-z]|$)", std::regex::icase);
    for (const auto& [what, text] : {std::pair<std::string, std::string>{"csv", ReadFileBytes(classDir->path() / "damaged.csv")},
                                     {"table", run.out},
                                     {"page", ReadFileBytes(classDir->path() / "damaged.html")}})
        if (std::smatch m; std::regex_search(text, m, notANumber))
            ADD_FAILURE() << what << ": \"" << text.substr(std::max<long>(0, m.position() - 40), 80) << "\"";
    EXPECT_NE(ReadFileBytes(classDir->path() / "damaged.html").find("the session's Unknown composition is damaged"),
              std::string::npos);
    for (const auto& d : damaged)
        fs::remove(sessions(d.reference));
}

} // namespace
