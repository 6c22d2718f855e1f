// vistrel-admin grade on a small class of simulated careful students, run as the real program.
#include "model/spectrometer.h"
#include "session/session_record.h"
#include "tools/careful_student/careful_student.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"
#include "tools/admin/cli_csv.h"
#include "tools/admin/grade_report.h"
#include "tools/admin/gradebook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace {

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

    // A row by "reference/compound". csvRows keeps only rows of nine fields; a missing row is a failure
    // and reads as nine empty cells, so no cell is ever read past a row's end.
    static const std::vector<std::string>& rowOf(const std::map<std::string, std::vector<std::string>>& rows,
                                                 const std::string& key)
    {
        static const std::vector<std::string> missing(9);
        const auto it = rows.find(key);
        if (it == rows.end()) {
            ADD_FAILURE() << "no row of nine fields for " << key;
            return missing;
        }
        return it->second;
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
    // A byte-order mark first, so that spreadsheets read the names right.
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBFreference,student name,compound,true value,from own data,answer,answer error %,"
                        "verdict,notes\r\n",
                        0),
              0u)
        << csv.substr(0, 200);
    EXPECT_EQ(Occurrences(csv, "\r\n"), 1u + 5 * 3);
    EXPECT_EQ(Occurrences(csv, "\n"), Occurrences(csv, "\r\n"));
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
        const auto& row = rowOf(rows, e.key);
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(row[True], e.truth);
        EXPECT_EQ(row[Answer], e.answer);
        EXPECT_EQ(row[ErrorPercent], e.error);
        EXPECT_EQ(row[Verdict], e.verdict);
    }
    EXPECT_EQ(rowOf(rows, "ANN/Perylene")[Name], "Ann, \"the careful\"");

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
    EXPECT_EQ(rowOf(rows, "DAN/Anthracene")[OwnData], "");
    EXPECT_NE(rowOf(rows, "DAN/Anthracene")[Notes].find("no measured dilution of Anthracene"), std::string::npos);
    EXPECT_EQ(rowOf(rows, "DAN/Acenaphthene")[Notes].find("Anthracene"), std::string::npos);  // on its own row only
    for (const char* compound : {"Acenaphthene", "Anthracene", "Perylene"}) {
        const auto& row = rowOf(rows, std::string("EVE/") + compound);
        EXPECT_EQ(row[OwnData], "");
        EXPECT_NE(row[Notes].find("the Unknown is not measured"), std::string::npos);
    }
    // Perylene at 70 µmol/l saturates its main band.
    EXPECT_NE(rowOf(rows, "ANN/Perylene")[Notes].find("1.9 or more at 439 nm"), std::string::npos);
    EXPECT_EQ(rowOf(rows, "BEN/Perylene")[Notes].find("439 nm"), std::string::npos);

    // Standard output shows the same rows as a table.
    EXPECT_NE(run.out.find("reference"), std::string::npos);
    EXPECT_EQ(Occurrences(run.out, "\n"), 16u);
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
        EXPECT_EQ(rowOf(rows, "ANN/Acenaphthene")[Verdict], verdict) << "tolerance " << tolerance;
        EXPECT_EQ(rowOf(rows, "ANN/Acenaphthene")[ErrorPercent], "7.50");
    }
}

TEST_F(AdminGradeTest, AnswersAsAEuropeanSpreadsheetSavesThem)
{
    WriteFileBytes(classDir->path() / "answers-eu.csv",
                   "\xEF\xBB\xBFReference;Acenaphthene;Anthracene;Perylene\r\n"
                   " ann ; 20,9 ;;74\r\n");
    const AdminRun run = grade({"--answers", "answers-eu.csv", "--output", "eu.csv", sessions("ANN")});
    ASSERT_EQ(run.status, 0) << run.err;
    auto rows = csvRows(ReadFileBytes(classDir->path() / "eu.csv"));
    EXPECT_EQ(rowOf(rows, "ANN/Acenaphthene")[Answer], "20.90");
    EXPECT_EQ(rowOf(rows, "ANN/Anthracene")[Answer], "");
    EXPECT_EQ(rowOf(rows, "ANN/Perylene")[Answer], "74.00");

    WriteFileBytes(classDir->path() / "answers-bad.csv", "reference;acenaphthene;perylene\r\n");
    const AdminRun bad = grade({"--answers", "answers-bad.csv", "--output", "eu.csv", sessions("ANN")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("found 3 fields separated by semicolons: reference;acenaphthene;perylene"),
              std::string::npos)
        << bad.err;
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
    EXPECT_EQ(Occurrences(page, "<svg"), 3u);
    EXPECT_EQ(Occurrences(page, "</svg>"), 3u);
    EXPECT_EQ(Occurrences(page, "Wavelength (nm)"), 3u);
    EXPECT_EQ(Occurrences(page, "Absorbance"), 3u);
    EXPECT_NE(page.find("@page { size: A4"), std::string::npos);
    // Nothing from elsewhere: no scripts, no links, no images or fonts by address.
    for (const char* outside : {"<script", "<link", "<img", "src=", "@import", "url(", "https:"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_EQ(Occurrences(page, "http://"), 3u);  // the SVG namespace only
    EXPECT_NE(page.find("Ann, &quot;the careful&quot;"), std::string::npos);
    EXPECT_NE(page.find("The Unknown is not measured."), std::string::npos);
    EXPECT_GE(Occurrences(page, "<polyline"), 3u * 12);  // at least the standards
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
        {{"--answers", "missing.csv", "--output", "w.csv", "ANN"}, 1, "cannot read the answers /"},  // named in full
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
    // Messages name files by their absolute paths.
    const std::string dir = classDir->path().string() + "/";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--answers", "answers.csv", "--output", "answers.csv", "ANN"},
         "--output " + dir + "answers.csv and --answers " + dir + "answers.csv name the same file"},
        {{"--answers", "answers.csv", "--html", "key-link.csv", "ANN"},
         "--html " + dir + "key-link.csv and --answers " + dir + "answers.csv name the same file"},
        {{"--output", "class.out", "--html", "./class.out", "ANN"},
         "--output " + dir + "class.out and --html " + dir + "class.out name the same file"},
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
    EXPECT_EQ(Occurrences(all, "reference,student name,compound,"), 2u);
    EXPECT_EQ(Occurrences(all, "\r\nANN,"), 3u);
    EXPECT_EQ(Occurrences(all, "\r\nBEN,"), 3u);
    EXPECT_EQ(all.find("own data  answer"), std::string::npos) << "the terminal table went into the file";
    EXPECT_EQ(Occurrences(all, "\xEF\xBB\xBF"), 0u) << "a byte-order mark in the middle of the file";
    fs::remove(classDir->path() / "all.csv");

    // A file the redirect starts afresh gets the mark at its start, as every CSV the tool writes.
    const std::string command = std::string("'") + admin + "' grade --output - Sessions/ANN.kvl > fresh.csv";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(ReadFileBytes(classDir->path() / "fresh.csv").rfind("\xEF\xBB\xBFreference,", 0), 0u);
    fs::remove(classDir->path() / "fresh.csv");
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
                                     "damaged.html", "--gradebook", "moodle", "damaged-book.csv", sessions("ANN")};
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

    // No score for the learning platform either: "-" is Moodle's "no grade".
    const std::string book = ReadFileBytes(classDir->path() / "damaged-book.csv");
    for (const auto& d : damaged)
        EXPECT_NE(book.find("\r\n" + std::string(d.reference) + ",\"Ann, \"\"the careful\"\"\",-\r\n"), std::string::npos) << book;

    // No "nan" or "inf" as a word anywhere (in any case): not in the CSV, the table or the page.
    const std::regex notANumber("(^|[^a-z])(nan|inf)([^a-z]|$)", std::regex::icase);
    for (const auto& [what, text] : {std::pair<std::string, std::string>{"csv", ReadFileBytes(classDir->path() / "damaged.csv")},
                                     {"table", run.out},
                                     {"page", ReadFileBytes(classDir->path() / "damaged.html")}})
        if (std::smatch m; std::regex_search(text, m, notANumber)) {
            ADD_FAILURE() << what << ": \"" << text.substr(std::max<long>(0, m.position() - 40), 80) << "\"";
        }
    EXPECT_NE(ReadFileBytes(classDir->path() / "damaged.html").find("the session&#39;s Unknown composition is damaged"),
              std::string::npos);
    for (const auto& d : damaged)
        fs::remove(sessions(d.reference));
}

} // namespace

namespace {

// A copy of a session file under another reference and name, changed by `edit`.
void copySession(const fs::path& sessions, const char* from, const char* reference, const std::string& name,
                 void (*edit)(SessionRecord&) = nullptr)
{
    auto r = std::make_unique<SessionRecord>();
    ASSERT_TRUE(LoadRecordFile((sessions / (std::string(from) + ".kvl")).string(), *r));
    r->reference.assign(reference);
    r->studentName.assign(name);
    if (edit)
        edit(*r);
    WriteFileBytes(sessions / (std::string(reference) + ".kvl"),
                   std::string(reinterpret_cast<const char*>(r.get()), sizeof *r));
}

// The part of the page from `from` up to the next `to` (or the end).
std::string between(const std::string& page, const std::string& from, const std::string& to)
{
    const std::size_t at = page.find(from);
    if (at == std::string::npos)
        return {};
    const std::size_t end = page.find(to, at + from.size());
    return page.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

} // namespace

// The import rules each platform documents, which these files are checked against:
// - Moodle (Grades > Import > CSV file): UTF-8 (a byte-order mark is dropped), every line with as many
//   fields as the header; on the import screen "Map from" a column of the file ("reference") to the
//   username or ID number, and the score column to a new or an existing grade item. An empty cell of a
//   new grade item is read as 0, "-" as no grade; "." is a decimal point.
// - Canvas (Grades > Import): a header whose first columns are Student, ID, then SIS User ID and SIS Login
//   ID, then Section, then one column per assignment; a row whose first cell is "Points Possible" gives a
//   new assignment its points; students are matched by ID, else SIS User ID, else SIS Login ID, else name.
TEST_F(AdminGradeTest, GradebookFilesForMoodleAndCanvas)
{
    WriteFileBytes(classDir->path() / "book-answers.csv",
                   "reference,acenaphthene,anthracene,perylene\r\n"
                   "ANN,20.9,38.5,74\r\n"  // pass, pass, fail: 66.67
                   "CAT,99,0.05,0\r\n"     // all three pass: 100.00
                   "DAN,50,50,50\r\n"      // all three fail: 0.00
                   "EVE,,,\r\n");          // no answer: no score; BEN is not named: no row
    const std::vector<std::string> all = {sessions("ANN"), sessions("BEN"), sessions("CAT"), sessions("DAN"),
                                          sessions("EVE")};
    const std::string bom = "\xEF\xBB\xBF";

    auto args = [&](std::vector<std::string> front) {
        front.insert(front.end(), all.begin(), all.end());
        return front;
    };
    AdminRun run = grade(args({"--answers", "book-answers.csv", "--gradebook", "moodle", "moodle.csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFileBytes(classDir->path() / "moodle.csv"),
              bom + "reference,student name,Vistrel Unknown\r\n"
                    "ANN,\"Ann, \"\"the careful\"\"\",66.67\r\n"
                    "CAT,Cat,100.00\r\n"
                    "DAN,Dan,0.00\r\n"
                    "EVE,Eve,-\r\n");

    run = grade(args({"--answers", "book-answers.csv", "--gradebook", "Canvas", "canvas.csv", "--item",
                      " Lab 3, the Unknown "}));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string canvas = ReadFileBytes(classDir->path() / "canvas.csv");
    EXPECT_EQ(canvas, bom + "Student,ID,SIS User ID,SIS Login ID,Section,\"Lab 3, the Unknown\"\r\n"
                            "Points Possible,,,,,100\r\n"
                            "\"Ann, \"\"the careful\"\"\",,ANN,,,66.67\r\n"
                            "Cat,,CAT,,,100.00\r\n"
                            "Dan,,DAN,,,0.00\r\n"
                            "Eve,,EVE,,,\r\n");
    // Read back as a spreadsheet would: every row as long as the header, the score a number or empty.
    const std::vector<CsvRow> rows = ParseCsv(canvas);
    ASSERT_EQ(rows.size(), 6u);
    for (const CsvRow& row : rows) {
        ASSERT_EQ(row.fields.size(), 6u) << "line " << row.line;
        EXPECT_TRUE(row.error.empty());
    }
    EXPECT_EQ(rows[0].fields[5], "Lab 3, the Unknown");
    EXPECT_EQ(rows[2].fields[2], "ANN");
    // No true composition anywhere in either file.
    for (const char* truth : {"20.00", "40.00", "70.00", "30.00"}) {
        EXPECT_EQ(canvas.find(truth), std::string::npos) << truth;
        EXPECT_EQ(ReadFileBytes(classDir->path() / "moodle.csv").find(truth), std::string::npos) << truth;
    }
}

TEST(GradebookScore, TheShareOfTheThreeCompoundsThatPass)
{
    GradedSession s;
    s.analysis.trueUmol = {10, 20, 0};
    const struct {
        std::array<std::optional<double>, MaterialCount> answers;
        std::optional<double> score;
    } cases[] = {
        {{10.0, 20.0, 0.0}, 100.0},
        {{10.0, std::nullopt, std::nullopt}, 100.0 / 3},  // one answer, passing: a third
        {{10.5, 21.0, 0.1}, 100.0},                       // each at its limit
        {{10.51, 21.0, 0.11}, 100.0 / 3},
        {{std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        {{0.0, 0.0, 5.0}, 0.0},
    };
    for (const auto& c : cases) {
        s.answerUmol = c.answers;
        const std::optional<double> score = GradebookScore(s, 5);
        ASSERT_EQ(score.has_value(), c.score.has_value());
        if (score) {
            EXPECT_NEAR(*score, *c.score, 1e-9);
        }
    }
}

TEST_F(AdminGradeTest, GradebookUsageErrorsWriteNothing)
{
    WriteFileBytes(classDir->path() / "ok-answers.csv", "reference,acenaphthene,anthracene,perylene\r\nANN,1,,\r\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--gradebook", "moodle", "g.csv", "ANN"}, "--gradebook needs --answers"},
        {{"--answers", "ok-answers.csv", "--gradebook", "blackboard", "g.csv", "ANN"}, "moodle or canvas"},
        {{"--answers", "ok-answers.csv", "--gradebook", "moodle"}, "--gradebook"},
        {{"--answers", "ok-answers.csv", "--item", "X", "ANN"}, "--item goes with --gradebook"},
        {{"--answers", "ok-answers.csv", "--gradebook", "canvas", "g.csv", "--item", " ", "ANN"}, "--item takes"},
        {{"--answers", "ok-answers.csv", "--gradebook", "moodle", "ok-answers.csv", "ANN"}, "names the same file"},
        {{"--answers", "ok-answers.csv", "--output", "g.csv", "--gradebook", "moodle", "./g.csv", "ANN"},
         "names the same file"},
        {{"--answers", "ok-answers.csv", "--gradebook", "moodle", "Sessions/ANN.kvl", "ANN"},
         "would replace a session file"},
    };
    const std::string answersBefore = ReadFileBytes(classDir->path() / "ok-answers.csv");
    for (const auto& c : cases) {
        const AdminRun run = grade(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_FALSE(fs::exists(classDir->path() / "g.csv"));
    EXPECT_EQ(ReadFileBytes(classDir->path() / "ok-answers.csv"), answersBefore);
}

// A class with full, partial, Fast and empty students, and a name that would be markup.
TEST_F(AdminGradeTest, TheClassPageReadAtAGlance)
{
    const fs::path sessionsDir = classDir->path() / "Sessions";
    const std::string markup = "Zo\xC3\xAB <b>&</b> \"Q\"";
    copySession(sessionsDir, "ANN", "FAST", markup, [](SessionRecord& r) {
        for (auto& material : r.scanSpeed)
            for (auto& speed : material)
                speed = Fast;
        r.unknownScanSpeed = Fast;
    });
    // Nothing measured at all.
    copySession(sessionsDir, "ANN", "NONE", "Nobody", [](SessionRecord& r) {
        std::memset(r.measured, 0, sizeof r.measured);
        r.unknownMeasured = 0;
    });
    // The Unknown read over 380 to 390 nm only: Acenaphthene does not absorb there.
    copySession(sessionsDir, "BEN", "NARROW", "Narrow", [](SessionRecord& r) {
        r.unknownScanStart = 380;
        r.unknownScanEnd = 390;
    });
    WriteFileBytes(classDir->path() / "page-answers.csv",
                   "reference,acenaphthene,anthracene,perylene\r\n"
                   "ANN,20.9,38.5,74\r\n"
                   "FAST,20,40,90\r\n");
    const AdminRun run = grade({"--answers", "page-answers.csv", "--html", "page.html", sessions("ANN"),
                                sessions("DAN"), sessions("EVE"), sessions("FAST"), sessions("NONE"),
                                sessions("NARROW")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = ReadFileBytes(classDir->path() / "page.html");

    // The summary: sessions, Unknowns measured, students who answered, passes per compound.
    EXPECT_NE(page.find("<tr><td>6</td><td>4</td><td>2</td><td>2 of 2</td><td>2 of 2</td><td>0 of 2</td></tr>"),
              std::string::npos)
        << between(page, "<table class=\"summary\">", "</table>");
    // The chart: a mark per answer (six), green for the four that pass, red for the two that fail.
    const std::string chart = between(page, "<svg class=\"chart\"", "</svg>");
    ASSERT_FALSE(chart.empty());
    EXPECT_EQ(Occurrences(chart, "<circle") + Occurrences(chart, "<polygon"), 6u);
    EXPECT_EQ(Occurrences(chart, "fill=\"#176b23\""), 4u);
    EXPECT_EQ(Occurrences(chart, "fill=\"#b00000\""), 2u);

    // Notes once per student, condensed.
    EXPECT_EQ(Occurrences(page, "Fast scans: 13 of 13 measurements"), 1u);
    EXPECT_EQ(Occurrences(page, "Fast scan"), 1u);
    EXPECT_NE(page.find("no dilutions of Anthracene: the Unknown is fitted with Acenaphthene and Perylene only"),
              std::string::npos);
    EXPECT_EQ(Occurrences(page, "the Unknown is not measured"), 2u);  // EVE and NONE

    // The name that would be markup is escaped in the table, the heading, the chart and the label.
    const std::string escaped = "Zo\xC3\xAB &lt;b&gt;&amp;&lt;/b&gt; &quot;Q&quot;";
    EXPECT_NE(page.find("<td rowspan=\"3\">" + escaped + "</td>"), std::string::npos);
    EXPECT_NE(page.find("<h2>FAST &ndash; " + escaped + "</h2>"), std::string::npos);
    EXPECT_NE(chart.find("FAST (" + escaped + ")"), std::string::npos);
    EXPECT_EQ(page.find("<b>&</b>"), std::string::npos);
    EXPECT_EQ(page.find("\"Q\""), std::string::npos);

    // Plots: none for the student with nothing measured, a line instead.
    EXPECT_EQ(Occurrences(page, "<svg"), 1u + 5u);
    const std::string none = between(page, "<h2>NONE", "</section>");
    EXPECT_NE(none.find("Nothing to plot: no spectrum is measured."), std::string::npos);
    EXPECT_EQ(none.find("<svg"), std::string::npos);
    // Perylene at 70 µmol/l reaches the clip: that plot marks it; Dan's Unknown does not.
    EXPECT_NE(between(page, "<h2>ANN", "</section>").find("readings are clipped here"), std::string::npos);
    const std::string danPlot = between(page, "<h2>DAN", "</section>");
    EXPECT_EQ(danPlot.find("readings are clipped here"), std::string::npos);
    // Each plot scaled to its data: Dan's Unknown reads below 1.0, so the axis ends there, not at 2.0.
    EXPECT_NE(danPlot.find(">1.0</text>"), std::string::npos);
    EXPECT_EQ(danPlot.find(">2.0</text>"), std::string::npos);
    // A fitted sum only where the table has values from own data.
    const std::string narrowRows = between(page, "<td rowspan=\"3\">NARROW</td>", "</tbody>");
    const std::string narrowPlot = between(page, "<h2>NARROW", "</section>");
    EXPECT_NE(narrowRows.find("<td class=\"n\"></td>"), std::string::npos) << narrowRows;
    EXPECT_EQ(narrowPlot.find("fitted sum"), std::string::npos);
    EXPECT_EQ(narrowPlot.find("stroke-dasharray=\"5 3\""), std::string::npos);
    EXPECT_NE(between(page, "<h2>ANN", "</section>").find("fitted sum"), std::string::npos);

    // Print: two plots to an A4 page, the table within the page width; nothing from elsewhere.
    EXPECT_NE(page.find("section.student:nth-of-type(2n+1):not(:first-of-type) { break-before: page;"),
              std::string::npos);
    EXPECT_NE(page.find("table.grades { table-layout: fixed; }"), std::string::npos);
    for (const char* outside : {"<script", "<link", "<img", "src=", "@import", "url(http", "https:"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}
