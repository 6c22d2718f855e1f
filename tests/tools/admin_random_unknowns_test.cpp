// vistrel-admin generate --random-unknowns, run as the real program: a drawn Unknown per student, the
// same again from the same seed and roster, the seed said and kept, slips without compositions, and a
// name cut to fit a session file said.
#include "model/random_unknowns.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace fs = std::filesystem;

namespace {

const std::string Header = "reference,password,student name,acenaphthene,anthracene,perylene\r\n";

// A roster of `count` students with empty concentration cells.
std::string rosterOf(int count)
{
    // Each row has six fields, the last three empty: s = 1 gives "st1,pw1,Student 1,,,". The
    // references are in lower case, while the tests look for files named in upper case, such as
    // ST1.kvl.
    std::string out = Header;
    for (int s = 1; s <= count; ++s)
        out += "st" + std::to_string(s) + ",pw" + std::to_string(s) + ",Student " + std::to_string(s) + ",,,\r\n";
    return out;
}

// Reads the composition back from the session file itself, so the tests compare what was stored
// and not what was printed. The reference is used as the file name as it stands, so pass it in
// upper case. A failed load is reported but does not stop the test, since an ASSERT cannot be used
// in a function that returns a value.
std::array<float, 3> compositionOf(const fs::path& sessions, const std::string& reference)
{
    // On the heap, because a record carries the whole spectrum of every dilution.
    auto r = std::make_unique<SessionRecord>();
    EXPECT_TRUE(LoadRecordFile((sessions / (reference + ".kvl")).string(), *r)) << reference;
    return {r->unknownComposition[0], r->unknownComposition[1], r->unknownComposition[2]};
}

class AdminRandomUnknownsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

TEST_F(AdminRandomUnknownsTest, ThirtyStudentsTheSameFromTheSameSeed)
{
    WriteFileBytes(dir.path() / "class.csv", rosterOf(30));
    // The second run works in a folder of its own, so its files cannot replace those of the first
    // and the two sets can be compared. The roster is written only once, outside that folder, and
    // both runs name it class.csv.
    fs::create_directories(dir.path() / "again" / "Sessions");
    const AdminRun first =
        RunAdmin({"generate", "--roster", "class.csv", "--random-unknowns", "--seed", "20270103", "--text-records"});
    ASSERT_EQ(first.status, 0) << first.err;
    const AdminRun second = RunAdmin({"-C", (dir.path() / "again").string(), "generate", "--roster", "class.csv",
                                      "--random-unknowns", "--seed", "20270103"});
    ASSERT_EQ(second.status, 0) << second.err;
    // Nothing saturates: generate says nothing of a main band.
    EXPECT_EQ(first.err.find("Warning"), std::string::npos) << first.err;
    // Counts the students whose composition is not that of ST1. ST1 compared with itself adds 0
    // and each of the other 29 must add 1, hence 29 and not 30 below.
    int differ = 0;
    for (int s = 1; s <= 30; ++s) {
        const std::string reference = "ST" + std::to_string(s);
        const auto drawn = compositionOf(dir.sessions(), reference);
        // Compared exactly, with no tolerance: one seed and one roster must give the very same
        // floats.
        EXPECT_EQ(compositionOf(dir.path() / "again" / "Sessions", reference), drawn) << reference;
        const std::array<double, 3> umol = {drawn[0], drawn[1], drawn[2]};
        EXPECT_TRUE(JudgeUnknown(umol).fair()) << reference;
        differ += drawn != compositionOf(dir.sessions(), "ST1") ? 1 : 0;
        // The teacher's text record shows the composition.
        const std::string text = ReadFileBytes(dir.sessions() / (reference + ".txt"));
        char line[64];
        // Two decimals, right-aligned in six places, so 7.5 is looked for as "  7.50". Index 2 of
        // the composition is perylene, the last concentration column.
        std::snprintf(line, sizeof line, "Perylene          : %6.2f\r\n", drawn[2]);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    EXPECT_EQ(differ, 29) << "every student has an Unknown of their own";
    // The record of the draw holds the seed, the command that draws the class again and every composition.
    const std::string record = ReadFileBytes(dir.sessions() / "unknowns-20270103.txt");
    EXPECT_NE(record.find("Seed              : 20270103\r\n"), std::string::npos) << record;
    EXPECT_NE(record.find("--random-unknowns --seed 20270103"), std::string::npos);
    // Counts lines that begin with ST, one for each student; the line break in the pattern keeps
    // an ST in the middle of a line from counting.
    EXPECT_EQ(Occurrences(record, "\r\nST"), 30u) << record;
}

TEST_F(AdminRandomUnknownsTest, WithoutASeedTheSeedIsSaidAndKept)
{
    WriteFileBytes(dir.path() / "class.csv", rosterOf(3));
    const AdminRun run = RunAdmin({"generate", "--roster", "class.csv", "--random-unknowns", "--slips", "slips.html"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The match points into run.err, so that string has to stay alive and unchanged until the seed
    // is copied out. The space after the digits in the pattern makes sure the whole number is
    // taken.
    std::smatch said;
    ASSERT_TRUE(std::regex_search(run.err, said, std::regex("Unknowns drawn with --seed ([0-9]+) ")))
        << run.err;
    const std::string seed = said[1];
    EXPECT_TRUE(fs::exists(dir.sessions() / ("unknowns-" + seed + ".txt")));
    EXPECT_NE(run.out.find("Drawn Unknowns and their seed kept in " + (dir.sessions() / ("unknowns-" + seed + ".txt")).string()),
              std::string::npos)
        << run.out;

    // The seed said draws the same class again.
    fs::create_directories(dir.path() / "again" / "Sessions");
    // Only the seed read from the message is passed on, so this fails if the number said is not
    // the one the draw used.
    ASSERT_EQ(RunAdmin({"-C", (dir.path() / "again").string(), "generate", "--roster", "class.csv",
                        "--random-unknowns", "--seed", seed})
                  .status,
              0);
    for (const char* reference : {"ST1", "ST2", "ST3"})
        EXPECT_EQ(compositionOf(dir.path() / "again" / "Sessions", reference), compositionOf(dir.sessions(), reference));

    // The slips never show a composition.
    const std::string slips = ReadFileBytes(dir.path() / "slips.html");
    for (const char* reference : {"ST1", "ST2", "ST3"})
        for (const float umol : compositionOf(dir.sessions(), reference)) {
            char text[16];
            std::snprintf(text, sizeof text, "%.2f", umol);
            // An amount of 0 is not searched for; any other is looked for as the two-decimal text,
            // 12.5 as "12.50".
            if (umol > 0) {
                EXPECT_EQ(slips.find(text), std::string::npos) << text;
            }
        }
}

TEST_F(AdminRandomUnknownsTest, AFilledConcentrationCellIsRefusedAndNothingWritten)
{
    WriteFileBytes(dir.path() / "class.csv", Header + "a1,pw,Ann,,,\r\nb2,pw,Bo,,12.5,\r\n");
    const AdminRun run = RunAdmin({"generate", "--roster", "class.csv", "--random-unknowns", "--seed", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("line 3: the anthracene cell holds \"12.5\"; leave it empty: --random-unknowns draws every "
                           "Unknown"),
              std::string::npos)
        << run.err;
    // is_empty throws when the folder does not exist, so this also relies on the scratch directory
    // having a Sessions folder from the start.
    EXPECT_TRUE(fs::is_empty(dir.sessions()));
    // Without --random-unknowns an empty cell is no concentration.
    const AdminRun typed = RunAdmin({"generate", "--roster", "class.csv"});
    EXPECT_EQ(typed.status, 1);
    EXPECT_TRUE(fs::is_empty(dir.sessions()));
}

TEST_F(AdminRandomUnknownsTest, ANameCutToFitIsSaidAndTheSlipShowsItWhole)
{
    // Three letters take two bytes each in UTF-8, so 42 characters make 45 bytes. The literal is
    // split after \x99 because the c that follows is a hex digit and would be read as part of the
    // escape.
    const std::string longName = "Ma\xC5\x82gorzata Wi\xC5\x9Bniewska-Brz\xC4\x99" "czyszczykiewicza";  // 45 bytes
    WriteFileBytes(dir.path() / "class.csv", Header + "mw1,pw,\"" + longName + "\",1,2,3\r\nok2,pw,Short,1,2,3\r\n");
    const AdminRun run = RunAdmin({"generate", "--roster", "class.csv", "--slips", "slips.html"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("MW1: the student name \"" + longName + "\" is 45 bytes long; the session file holds its "
                           "first 32: \"Ma\xC5\x82gorzata Wi\xC5\x9Bniewska-Brz\xC4\x99" "czy\"\n"),
              std::string::npos)
        << run.err;
    // Only the long name is reported; "Short" fits and must pass without a word.
    EXPECT_EQ(Occurrences(run.err, "the student name"), 1u);
    EXPECT_NE(ReadFileBytes(dir.path() / "slips.html").find("<td>" + longName + "</td>"), std::string::npos);
    // Kept the next time: its slip still shows the whole name, the file holding its first 32 bytes.
    const AdminRun again = RunAdmin({"generate", "--roster", "class.csv", "--slips", "slips.html"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(ReadFileBytes(dir.path() / "slips.html").find("<td>" + longName + "</td>"), std::string::npos);

    // One session: said the same way.
    const AdminRun one = RunAdmin({"generate", "--reference", "one", "--name", longName, "--slips", "one.html"}, "pw\n");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_NE(ReadFileBytes(dir.path() / "one.html").find("<td>" + longName + "</td>"), std::string::npos);
    // With a single session the message opens with the command's name, where a roster's opens with
    // the student's reference, "MW1: ".
    EXPECT_NE(one.err.find("vistrel-admin generate: the student name \"" + longName + "\" is 45 bytes long"),
              std::string::npos)
        << one.err;
}

} // namespace
