// Rosters as spreadsheets save them: the separator found from the header, decimal commas, a byte-order
// mark, CR LF, spaces around fields, and every row checked by the admin tool's rules with its line.
#include "tools/admin/roster.h"
#include "tools/admin/cli_csv.h"

#include <gtest/gtest.h>

namespace {

// Hands whole roster texts to ReadRoster and compares everything that comes back: the sessions
// accepted, field by field, and the problems, word for word. A row of the table can expect both,
// since one bad line does not stop the lines after it from being read. Two smaller tests cover the
// count of bad rows and the helper that turns a decimal comma into a point. The byte-order mark is
// kept as a constant so that a case can put it before a header.
const std::string Bom = "\xEF\xBB\xBF";

// Concentrations are compared as text, after the decimal comma has become a point but before any
// conversion to a number, so "12,50" must come back as "12.50" with its last zero.
struct Expected {
    std::string reference, password, name;
    std::array<std::string, 3> concentrations;
};

struct Case {
    const char* name;
    std::string content;
    std::vector<Expected> sessions;
    std::vector<std::string> problems;  // exactly, in order
};

class RosterTable : public ::testing::TestWithParam<Case> {};

TEST_P(RosterTable, EachRowsOutcomeAndMessage)
{
    const Case& c = GetParam();
    const Roster roster = ReadRoster(c.content);
    EXPECT_EQ(roster.problems, c.problems);
    // This has to stop the test on a mismatch, because the loop below indexes roster.sessions by
    // the expected count and would read past the end of a shorter list.
    ASSERT_EQ(roster.sessions.size(), c.sessions.size());
    for (std::size_t i = 0; i < c.sessions.size(); ++i) {
        SCOPED_TRACE(c.sessions[i].reference);
        const GenerationTexts& t = roster.sessions[i].texts;
        EXPECT_EQ(t.reference, c.sessions[i].reference);
        EXPECT_EQ(t.password, c.sessions[i].password);
        EXPECT_EQ(t.studentName, c.sessions[i].name);
        EXPECT_EQ(t.concentrations, c.sessions[i].concentrations);
    }
}

// One header for each separator. The messages about a bad header show the expected one in the
// separator found in the file, so the cases build their expected text from these; a tab is shown
// there as <TAB>, and a header with no known separator gets the comma form.
const std::string Header = "reference,password,student name,acenaphthene,anthracene,perylene";
const std::string SemicolonHeader = "reference;password;student name;acenaphthene;anthracene;perylene";
const std::string TabHeader = "reference\tpassword\tstudent name\tacenaphthene\tanthracene\tperylene";

INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, RosterTable,
    ::testing::Values(
        Case{"SemicolonsWithDecimalCommasBomAndCrLf",
             Bom + SemicolonHeader + "\r\nsp01;pw;Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m;60,5;0,25;1\r\nsp02;x;\"Lee; Ann\";0;100;12,50\r\n",
             {{"SP01", "pw", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", {"60.5", "0.25", "1"}},
              {"SP02", "x", "Lee; Ann", {"0", "100", "12.50"}}},
             {}},
        Case{"Tabs", TabHeader + "\nt1\tpw\tTom\t1,5\t2\t3\n", {{"T1", "pw", "Tom", {"1.5", "2", "3"}}}, {}},
        Case{"SpacesAroundEveryField",
             " Reference , Password ,Student Name, acenaphthene,anthracene ,perylene\r\n"
             "\" sp02 \", pw , Ann Lee ,  1 , 2,3 \r\n",
             {{"SP02", "pw", "Ann Lee", {"1", "2", "3"}}},
             {}},
        Case{"ADecimalCommaWithCommasSplitsTheValue", Header + "\r\nok,pw,Ann,60,5,1,1\r\n", {},
             {"line 2: expected 6 fields, found 7 separated by commas"}},
        Case{"ADecimalPointWithSemicolonsStays", SemicolonHeader + "\r\nok;pw;Ann;60.5;1;1\r\n",
             {{"OK", "pw", "Ann", {"60.5", "1", "1"}}}, {}},
        Case{"BadReferencesAndValuesEachWithItsLine",
             SemicolonHeader + "\r\n"
                 "ab 03;pw;Two spaces;1;1;1\r\n"
                 "a/b;pw;Slash;1;1;1\r\n"
                 "abcdefghijklmnopqrstuvwxyz0123456;pw;Long;1;1;1\r\n"
                 "  ;pw;Nobody;1;1;1\r\n"
                 "fine;pw;Fine;1;1;1\r\n"
                 "FINE;pw;Again;1,5;x;101\r\n",
             {{"FINE", "pw", "Fine", {"1", "1", "1"}}},
             {"line 2: reference \"AB 03\" holds a space: a student reading it cannot tell how many",
              "line 3: reference \"A/B\" cannot name a file: it holds \"/\"",
              "line 4: reference \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456\" is 33 bytes long; a session reference holds at "
              "most 32",
              "line 5: empty reference",
              "line 7: Invalid value. (anthracene \"x\" is not a number from 0.00 to 100.00)",
              "line 7: Invalid value. (perylene \"101\" is not a number from 0.00 to 100.00)",
              "line 7: reference \"FINE\" repeats line 6"}},
        Case{"AnUnreadableHeaderSaysWhatItFound", "ref;pw;name;a;b;c\r\nsp01;pw;Ann;1;1;1\r\n", {},
             {"line 1: the first line must be the header " + SemicolonHeader + ", optionally followed by ;lms id"
              + " (its fields separated by commas, semicolons or tabs); found 6 fields separated by semicolons: "
                "ref;pw;name;a;b;c"}},
        Case{"AHeaderWithNoKnownSeparator", "reference|password|student name|a|b|c\r\n", {},
             {"line 1: the first line must be the header " + Header + ", optionally followed by ,lms id"
              + " (its fields separated by commas, semicolons or tabs); found 1 field (no comma, semicolon or tab): "
                "reference|password|student name|a|b|c"}},
        Case{"ATabHeaderMissingAField", "reference\tpassword\tacenaphthene\tanthracene\tperylene\n", {},
             {"line 1: the first line must be the header "
              "reference<TAB>password<TAB>student name<TAB>acenaphthene<TAB>anthracene<TAB>perylene, optionally "
              "followed by <TAB>lms id (its fields "
              "separated by commas, semicolons or tabs); found 5 fields separated by tabs: "
              "reference<TAB>password<TAB>acenaphthene<TAB>anthracene<TAB>perylene"}},
        Case{"AnEmptyFile", "", {},
             {"line 1: the first line must be the header " + Header + ", optionally followed by ,lms id"
              + " (its fields separated by commas, semicolons or tabs); the line is empty"}},
        Case{"Utf16", std::string("\xFF\xFEr\0e\0", 6), {}, {"line 1: the file is UTF-16 text; save it as CSV UTF-8"}},
        Case{"Latin1", Header + "\r\nok,pw,Zo\xEB,1,1,1\r\n", {}, {"line 2: not UTF-8 text; save the file as CSV UTF-8"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRoster, CountsBadRowsOnceEach)
{
    const Roster roster = ReadRoster(Header + "\r\na b,pw,N,x,y,z\r\nok,pw,N,1,1\r\nfine,pw,N,1,1,1\r\n");
    EXPECT_EQ(roster.badRows, 2u);
    EXPECT_EQ(roster.problems.size(), 5u);  // the reference and three values of line 2, line 3's fields
    EXPECT_FALSE(roster.headerUnreadable);
    // The flag is for the header alone; the bad rows above leave it false.
    EXPECT_TRUE(ReadRoster("nonsense\r\n").headerUnreadable);
}

} // namespace

// The helper only swaps the character and does not judge the number: ",5" becomes ".5" with no
// zero added, and an empty field stays empty. Text with two commas, or with a point as well as a
// comma, comes back unchanged.
TEST(WithDecimalPoint, OnlyASingleCommaAfterASemicolonOrATab)
{
    const struct {
        const char* number;
        char separator;
        const char* read;
    } cases[] = {
        {"60,5", ';', "60.5"},   {"60,5", '\t', "60.5"}, {"60,5", ',', "60,5"},  // a comma file splits it anyway
        {"60.5", ';', "60.5"},   {"1.234,5", ';', "1.234,5"},                    // thousands: left to refuse
        {"1,2,3", ';', "1,2,3"}, {",5", ';', ".5"},       {"", ';', ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithDecimalPoint(c.number, c.separator), c.read) << c.number;
}
