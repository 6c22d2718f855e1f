// Each admin command's options parsed and checked in this process, no program started: what fits
// together is taken, and what does not is refused with its cause.
#include "tools/admin/command_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Takes a command line through the same two steps for each command: a parse that fills an options
// struct, then a check of that struct as a whole. The helper checked picks the pair by the
// command's name and folds both outcomes into one string, which is empty when the options fit. One
// parameterized test compares that string with the row's refusal, and four tables feed it, one for
// a command. The seed's number format is tested directly at the end.
struct OptionsCase {
    const char* what;
    const char* command;
    std::vector<std::string> args;
    std::string refusal;  // a part of the check's cause; "" when the options fit together
};

std::ostream& operator<<(std::ostream& out, const OptionsCase& c) { return out << c.command << ": " << c.what; }

// Parses and checks one command line; the check's cause, or "parse: N" when parsing itself ended it.
std::string checked(const OptionsCase& c)
{
    // Copied into a std::string so that the == tests below compare characters; on the const char*
    // they would compare addresses.
    const std::string command = c.command;
    // Generic because each command has its own options type and functions. Options arrive by
    // value, so each run starts from a default-constructed struct and no row sees another's
    // settings. The return type is deduced from both returns, so a check has to return std::string
    // exactly, or this does not compile.
    auto run = [&](auto options, auto parse, auto check) {
        // An empty optional means parsing went through and the check may run. A value is the
        // status parsing ended with: 0 after --help, 2 after an unknown option or a missing value.
        // The prefix keeps such an end apart from a cause given by the check.
        if (const std::optional<int> status = parse(c.args, options))
            return "parse: " + std::to_string(*status);
        return check(options);
    };
    if (command == "generate")
        return run(GenerateOptions{}, ParseGenerateOptions, CheckGenerateOptions);
    if (command == "export")
        return run(ExportOptions{}, ParseExportOptions, CheckExportOptions);
    if (command == "grade")
        return run(GradeOptions{}, ParseGradeOptions, CheckGradeOptions);
    // The last command has no test of its name, so any name not matched above lands here. A new
    // command needs its own branch before this line.
    return run(SupervisorOptions{}, ParseSupervisorOptions, CheckSupervisorOptions);
}

class CommandOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(CommandOptionsTest, CheckedAsAWhole)
{
    const OptionsCase& c = GetParam();
    const std::string cause = checked(c);
    // The empty case needs its own branch: find("") succeeds at position 0 in any string, so
    // without it a row meant to be accepted would pass with any cause at all. A refusal need only
    // be contained in the cause, which lets a row quote just the telling part.
    if (c.refusal.empty())
        EXPECT_EQ(cause, "");
    else
        EXPECT_NE(cause.find(c.refusal), std::string::npos) << "cause: \"" << cause << "\"";
}

// The two long seeds sit on either side of the 64-bit limit: 18446744073709551615 is the largest
// value that fits, and one more is refused. The row with "-5" expects the check's cause and not
// "parse: 2", so an argument that starts with a dash must still be taken as the seed's value.
// Likewise an empty --slips must reach the check as given but empty, which is not the same as left
// out.
INSTANTIATE_TEST_SUITE_P(
    Generate, CommandOptionsTest,
    ::testing::Values(
        OptionsCase{"one session", "generate", {"--reference", "ab1", "--perylene", "3"}, ""},
        OptionsCase{"a roster", "generate", {"--roster", "class.csv", "--text-records", "--slips", "s.html"}, ""},
        OptionsCase{"drawn Unknowns with a seed", "generate",
                    {"--roster", "c.csv", "--random-unknowns", "--seed", "18446744073709551615"}, ""},
        OptionsCase{"drawn Unknowns, seed chosen", "generate", {"--roster", "c.csv", "--random-unknowns"}, ""},
        OptionsCase{"nothing to make", "generate", {}, "--reference or --roster is required"},
        OptionsCase{"a roster and one session's option", "generate", {"--roster", "c.csv", "--name", "X"},
                    "--name cannot be used with --roster"},
        OptionsCase{"a roster and a concentration", "generate", {"--roster", "c.csv", "--perylene", "1"},
                    "--perylene cannot be used with --roster"},
        OptionsCase{"one text record for a roster", "generate", {"--roster", "c.csv", "--text-record"},
                    "use --text-records with --roster"},
        OptionsCase{"text records for one session", "generate", {"--reference", "A", "--text-records"},
                    "--text-records goes with --roster"},
        OptionsCase{"a drawn Unknown for one session", "generate", {"--reference", "A", "--random-unknowns"},
                    "--random-unknowns goes with --roster"},
        OptionsCase{"a seed without drawing", "generate", {"--roster", "c.csv", "--seed", "5"},
                    "--seed goes with --random-unknowns"},
        OptionsCase{"a seed that is no whole number", "generate",
                    {"--roster", "c.csv", "--random-unknowns", "--seed", "-5"}, "--seed takes a whole number"},
        OptionsCase{"a seed past 64 bits", "generate",
                    {"--roster", "c.csv", "--random-unknowns", "--seed", "18446744073709551616"},
                    "--seed takes a whole number"},
        OptionsCase{"slips without a name", "generate", {"--reference", "A", "--slips", ""}, "--slips needs a file name"},
        OptionsCase{"an unknown option", "generate", {"--reference", "A", "--bogus"}, "parse: 2"},
        OptionsCase{"an option without its value", "generate", {"--reference"}, "parse: 2"},
        OptionsCase{"help", "generate", {"--help"}, "parse: 0"}));

// Box names are taken in either case, as "a01,D01" shows. In "A01,E01" the first box is good, and
// the cause must name the one that is not. D01 is accepted while D02 is refused, so a valid row
// letter with a valid-looking number is not enough.
INSTANTIATE_TEST_SUITE_P(
    Export, CommandOptionsTest,
    ::testing::Values(
        OptionsCase{"one report", "export", {"--output", "r.csv", "A.kvl"}, ""},
        OptionsCase{"a class, wide, decimal comma", "export",
                    {"--output-dir", "out", "--wide", "--decimal-comma", "--select", "a01,D01", "A.kvl", "B.kvl"}, ""},
        OptionsCase{"no output", "export", {"A.kvl"}, "give either --output FILE or --output-dir DIR"},
        OptionsCase{"both outputs", "export", {"--output", "r.csv", "--output-dir", "o", "A.kvl"}, "give either"},
        OptionsCase{"no session", "export", {"--output", "r.csv"}, "no session file given"},
        OptionsCase{"one output for two", "export", {"--output", "r.csv", "A.kvl", "B.kvl"},
                    "--output takes one session file"},
        OptionsCase{"select and all", "export", {"--all", "--select", "A01", "--output", "r", "A.kvl"},
                    "give --select or --all, not both"},
        OptionsCase{"a box that is none", "export", {"--select", "A01,E01", "--output", "r", "A.kvl"},
                    "unknown box 'E01'"},
        OptionsCase{"the Unknown has one box", "export", {"--select", "D02", "--output", "r", "A.kvl"},
                    "unknown box 'D02'"}));

// --gradebook takes a platform and a file, so "moodle" alone leaves it one value short. That row
// has no session file either, because A.kvl after "moodle" would be taken as the gradebook's file;
// the cause must therefore speak of the gradebook even though the session is missing too. The
// platform's case does not matter: both "Canvas" and "canvas" are used. The misspelt option never
// reaches the check and ends in parsing with 2.
INSTANTIATE_TEST_SUITE_P(
    Grade, CommandOptionsTest,
    ::testing::Values(
        OptionsCase{"a table", "grade", {"A.kvl"}, ""},
        OptionsCase{"everything", "grade",
                    {"--answers", "a.csv", "--roster", "c.csv", "--output", "g.csv", "--decimal-comma", "--html", "c.html",
                     "--gradebook", "Canvas", "c.csv", "--item", "Lab 3", "--tolerance", "2.5", "A.kvl"},
                    ""},
        OptionsCase{"no session", "grade", {"--output", "g.csv"}, "no session file given"},
        OptionsCase{"a tolerance in words", "grade", {"--tolerance", "five", "A.kvl"}, "--tolerance takes a percentage"},
        OptionsCase{"a negative tolerance", "grade", {"--tolerance", "-1", "A.kvl"}, "--tolerance takes a percentage"},
        OptionsCase{"two gradebooks", "grade",
                    {"--answers", "a", "--gradebook", "moodle", "m.csv", "--gradebook", "canvas", "c.csv", "A.kvl"},
                    "--gradebook is given 2 times; one gradebook a run"},
        OptionsCase{"a gradebook without its file", "grade", {"--answers", "a", "--gradebook", "moodle"},
                    "--gradebook needs two values"},
        OptionsCase{"another platform", "grade", {"--answers", "a", "--gradebook", "blackboard", "b.csv", "A.kvl"},
                    "--gradebook takes moodle or canvas"},
        OptionsCase{"a gradebook without answers", "grade", {"--gradebook", "moodle", "m.csv", "A.kvl"},
                    "--gradebook needs --answers"},
        OptionsCase{"a gradebook with no file name", "grade", {"--answers", "a", "--gradebook", "moodle", "", "A.kvl"},
                    "--gradebook needs a file name"},
        OptionsCase{"an item without a gradebook", "grade", {"--item", "X", "A.kvl"}, "--item goes with --gradebook"},
        OptionsCase{"an item of blanks", "grade",
                    {"--answers", "a", "--gradebook", "moodle", "m.csv", "--item", "  ", "A.kvl"},
                    "--item takes a name on one line"},
        OptionsCase{"an item on two lines", "grade",
                    {"--answers", "a", "--gradebook", "moodle", "m.csv", "--item", "a\nb", "A.kvl"},
                    "--item takes a name on one line"},
        OptionsCase{"a misspelt option", "grade", {"--anwsers", "a.csv", "A.kvl"}, "parse: 2"}));

// An option left out and one given as "" have different causes, so the options must keep the two
// apart; testing the text for emptiness would merge them.
INSTANTIATE_TEST_SUITE_P(
    Supervisor, CommandOptionsTest,
    ::testing::Values(OptionsCase{"a reference", "supervisor", {"--reference", "boss"}, ""},
                      OptionsCase{"no reference", "supervisor", {}, "--reference is required"},
                      OptionsCase{"an empty reference", "supervisor", {"--reference", ""},
                                  "the reference must not be empty"}));

// The seed's text, exactly: digits only, within 64 bits.
TEST(SeedFromText, WholeNumbersWithinSixtyFourBits)
{
    // Zero is a real seed, so callers have to test has_value() and not the number to learn whether
    // the text was read.
    EXPECT_EQ(SeedFromText("0"), 0u);
    EXPECT_EQ(SeedFromText("20270103"), 20270103u);
    EXPECT_EQ(SeedFromText("18446744073709551615"), UINT64_MAX);
    // "99999999999999999999" has 20 digits, as many as the largest seed, so counting digits cannot
    // find the overflow. Blanks in front and a plus sign are listed because the standard strtoull
    // would accept them.
    for (const char* bad : {"", "18446744073709551616", "99999999999999999999", "1e3", " 5", "5 ", "+5", "0x10"})
        EXPECT_FALSE(SeedFromText(bad).has_value()) << bad;
}

} // namespace
