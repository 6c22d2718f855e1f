// The admin tool's text helpers: columns a terminal shows, "did you mean", and CSV for spreadsheets set
// to a European language.
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Runs the text helpers on fixed strings and compares their whole results, so no terminal or
// spreadsheet is involved. Two tables, one of widths and one of CSV texts, feed parameterized
// tests; each row carries a label that operator<< prints for the row under test. Padding and name
// matching also have plain tests of their own. The padding check measures with the same
// DisplayWidth that the check just before it holds to a literal count.
struct WidthCase {
    const char* what;
    std::string text;
    std::size_t columns;
};
std::ostream& operator<<(std::ostream& out, const WidthCase& c) { return out << c.what; }

class DisplayWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(DisplayWidthTest, ColumnsOnATerminal)
{
    EXPECT_EQ(DisplayWidth(GetParam().text), GetParam().columns);
    // Padding fills up to the columns asked for, whatever the bytes.
    EXPECT_EQ(DisplayWidth(PaddedText(GetParam().text, 20, false)), std::max<std::size_t>(20, GetParam().columns));
}

// The Polish name has three two-byte letters, so its 44 bytes fill 41 columns; as that is past the
// 20 asked for, it also shows that padding never cuts. The literal "a\xFF" "b" is split because a
// hex escape takes in every hex digit after it, and b is one.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayWidthTest,
    ::testing::Values(WidthCase{"ASCII", "Ann Lee", 7},
                      WidthCase{"two-byte letters", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", 12},
                      WidthCase{"a 44-byte Polish name", "Ma\xC5\x82gorzata Wi\xC5\x9Bniewska-Brz\xC4\x99"
                                                         "czyszczykiewicz",
                                41},
                      WidthCase{"a combining accent takes no column", "Zoe\xCC\x88", 3},
                      WidthCase{"East Asian characters take two", "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", 6},
                      WidthCase{"Hangul", "\xEA\xB9\x80\xEB\xAF\xBC", 4},
                      WidthCase{"a byte that is no UTF-8 counts once", "a\xFF" "b", 3},
                      WidthCase{"a cut-off character counts once", "ab\xC5", 3},
                      WidthCase{"empty", "", 0}));

TEST(PaddedText, RightAlignedByColumns)
{
    // These four bytes fill three columns, so two blanks make five; padding by bytes would add
    // only one.
    EXPECT_EQ(PaddedText("Zo\xC3\xAB", 5, true), "  Zo\xC3\xAB");
    EXPECT_EQ(PaddedText("Zo\xC3\xAB", 5, false), "Zo\xC3\xAB  ");
    EXPECT_EQ(PaddedText("longer than", 3, false), "longer than");
}

TEST(ClosestName, OnlyALikelyTypo)
{
    const std::vector<std::string> commands = {"init", "supervisor", "generate", "status", "export", "grade"};
    EXPECT_EQ(ClosestName("grde", commands), "grade");
    // Swapped neighbours cost two single-letter edits, as many as "it" needs to become "init"
    // below. A bare limit on such edits could not take one and refuse the other.
    EXPECT_EQ(ClosestName("stauts", commands), "status");
    EXPECT_EQ(ClosestName("genrate", commands), "generate");
    EXPECT_EQ(ClosestName("exprot", commands), "export");
    EXPECT_EQ(ClosestName("frobnicate", commands), "");
    EXPECT_EQ(ClosestName("it", commands), "");  // two letters off "init", half of it
    EXPECT_EQ(ClosestName("--anwsers", {"--answers", "--output", "--html"}), "--answers");
    // One replaced letter would give "-h", but that is half of the text. "grde" is also one letter
    // off and is taken, so length has to count.
    EXPECT_EQ(ClosestName("-Z", {"-h", "--help"}), "");
}

struct CommaCase {
    const char* what;
    std::string csv, european;
};
std::ostream& operator<<(std::ostream& out, const CommaCase& c) { return out << c.what; }

class DecimalCommaTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(DecimalCommaTest, SemicolonsAndDecimalCommas) { EXPECT_EQ(WithDecimalComma(GetParam().csv), GetParam().european); }

// A point turns into a comma only between digits in a field that is a number as a whole: "1.2.3"
// has two points, "1." and ".5" lack digits on one side. Since the semicolon now separates, a
// field holding one must gain quotes, or "a;b" would read as two fields. Text after the last line
// end, such as "end", must still come out.
INSTANTIATE_TEST_SUITE_P(
    Tables, DecimalCommaTest,
    ::testing::Values(
        CommaCase{"numbers get a decimal comma", "a,1.25,-0.5,+3.0\r\n", "a;1,25;-0,5;+3,0\r\n"},
        CommaCase{"the report's forms", "200.0, 1.234567890E-03,  0.9971\r\n", "200,0; 1,234567890E-03;  0,9971\r\n"},
        CommaCase{"whole numbers and words stay", "wavelength,Unknown,12,Nan,+Inf\r\n", "wavelength;Unknown;12;Nan;+Inf\r\n"},
        CommaCase{"not quite numbers stay", "1.2.3,1.,.5,1.5x,1e5,10:15:30,03.01.2027\r\n",
                  "1.2.3;1.;.5;1.5x;1e5;10:15:30;03.01.2027\r\n"},
        CommaCase{"a quoted field stays text and quoted", "\"Lee, Ann\",\"1.5\",\"say \"\"hi\"\"\"\r\n",
                  "\"Lee, Ann\";\"1.5\";\"say \"\"hi\"\"\"\r\n"},
        CommaCase{"a field with a semicolon is quoted", "a;b,2.5\r\n", "\"a;b\";2,5\r\n"},
        CommaCase{"a bare quote inside a field is quoted", "Student : Ann \"A\" Lee,x\r\n",
                  "\"Student : Ann \"\"A\"\" Lee\";x\r\n"},
        CommaCase{"empty fields and blank lines stay", "a,,1.5\r\n\r\n,\r\nend", "a;;1,5\r\n\r\n;\r\nend"},
        CommaCase{"the byte-order mark stays first", "\xEF\xBB\xBFwavelength,A\r\n200.0,0.5\r\n",
                  "\xEF\xBB\xBFwavelength;A\r\n200,0;0,5\r\n"},
        CommaCase{"lone line feeds stay", "1.5,2\n3,4.25\n", "1,5;2\n3;4,25\n"}));

} // namespace
