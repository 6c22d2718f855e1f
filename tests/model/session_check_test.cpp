// The one check of a new session's texts: the screen's rules (only an empty reference is refused before
// the save) and the admin tool's stricter ones for texts handed out on paper.
#include "model/session_check.h"

#include <gtest/gtest.h>

namespace {

using F = SessionTextField;

// One row of the table below: the texts given to CheckSessionTexts, the rules to apply, and the
// problems it must report. The parameterised test builds a GenerationTexts from each row and
// compares the result field by field, so a new rule usually needs only a new row. An empty
// problems list means the texts must pass.
struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    TextRules rules;
    std::string reference;
    std::string password;
    // Index 0 belongs to F::Concentration1 and index 2 to F::Concentration3: in TypedValues "abc"
    // and "101" are reported under those two, while "1" between them passes.
    std::array<std::string, 3> concentrations;
    // Each problem expected, in order: its field and a piece of its reason.
    std::vector<std::pair<F, std::string>> problems;
};

// Values that pass under both rules, so a row using them can only fail on its reference or
// password.
const std::string Ok[3] = {"1.00", "2", "3"};
std::array<std::string, 3> ok() { return {Ok[0], Ok[1], Ok[2]}; }

// Counts copies of s, not bytes: the two-byte "\xC3\x96" taken 16 times is 32 bytes and 17 times
// is 34, either side of the limit. std::string(n, c) repeats a single byte and could not build
// these. Zero or a negative n gives an empty string.
std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

class CheckSessionTextsTable : public ::testing::TestWithParam<Case> {};

TEST_P(CheckSessionTextsTable, FindsEachProblemInTheEditsOrder)
{
    const Case& c = GetParam();
    // Filled by position, and the first three are all texts, so a swapped pair would still
    // compile. The fixed name holds a space and yet adds no problem under Issued: the ban on
    // spaces is the reference's.
    const GenerationTexts texts{c.reference, c.password, "Ann Lee", c.concentrations};
    const SessionTextsCheck check = CheckSessionTexts(texts, c.rules);
    // Must stop the test here: the loop indexes the reported problems by the expected count and
    // would read past the end of a shorter list.
    ASSERT_EQ(check.problems.size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
        EXPECT_EQ(check.problems[i].field, c.problems[i].first) << i;
        // Only a piece of the reason is compared, so the wording around it may change. An empty
        // piece would match any reason.
        EXPECT_NE(check.problems[i].reason.find(c.problems[i].second), std::string::npos)
            << check.problems[i].reason;
    }
    EXPECT_EQ(check.ok(), c.problems.empty());
}

const TextRules Typed = TextRules::Typed, Issued = TextRules::Issued;

// Literals such as "\xA0" "03" are split because a hex escape takes every hex digit after it.
// IssuedOverlong spells "/" in two bytes (C0 AF) and must be reported as bad UTF-8, not as a
// slash. IssuedEverything shows that checking goes on past the first problem.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckSessionTextsTable,
    ::testing::Values(
        // The supervisor screen: only an empty reference; the rest is cut or left to the save.
        Case{"TypedPlain", Typed, "ABC", "pw", ok(), {}},
        Case{"TypedEmpty", Typed, "", "pw", ok(), {{F::Reference, "is empty"}}},
        Case{"TypedBlanksAndSlash", Typed, " A B/C ", "p\tw", ok(), {}},
        Case{"TypedForty", Typed, std::string(40, 'A'), std::string(40, 'p'), ok(), {}},
        Case{"TypedValues", Typed, "", "", {"abc", "1", "101"},
             {{F::Reference, "is empty"}, {F::Concentration1, "0.00 to 100.00"}, {F::Concentration3, "100.00"}}},
        // The admin tool: what a student reads off a slip and types.
        Case{"IssuedPlain", Issued, "SP02", "pw", ok(), {}},
        Case{"IssuedEmptyPassword", Issued, "DEMO", "", ok(), {}},
        Case{"IssuedUnicode", Issued, "ZOË-ÅNGSTRÖM", "pässwörd", ok(), {}},
        Case{"IssuedEmpty", Issued, "", "pw", ok(), {{F::Reference, "is empty"}}},
        Case{"IssuedSpace", Issued, "AB 03", "pw", ok(), {{F::Reference, "holds a space"}}},
        Case{"IssuedNoBreakSpace", Issued, "AB\xC2\xA0" "03", "pw", ok(), {{F::Reference, "holds a space"}}},
        Case{"IssuedIdeographicSpace", Issued, "AB\xE3\x80\x80" "03", "pw", ok(), {{F::Reference, "holds a space"}}},
        // U+2000 to U+200A, the spaces of every width, are spaces; U+200B, which prints as nothing, is not.
        Case{"IssuedEnQuad", Issued, "AB\xE2\x80\x80" "03", "pw", ok(), {{F::Reference, "holds a space"}}},
        Case{"IssuedThinSpace", Issued, "AB\xE2\x80\x89" "03", "pw", ok(), {{F::Reference, "holds a space"}}},
        Case{"IssuedHairSpace", Issued, "AB\xE2\x80\x8A" "03", "pw", ok(), {{F::Reference, "holds a space"}}},
        Case{"IssuedTab", Issued, "AB\t03", "pw", ok(), {{F::Reference, "control character (U+0009)"}}},
        Case{"IssuedC1Control", Issued, "AB\xC2\x85", "pw", ok(), {{F::Reference, "control character (U+0085)"}}},
        Case{"IssuedZeroWidth", Issued, "AB\xE2\x80\x8B" "03", "pw", ok(),
             {{F::Reference, "invisible character (U+200B)"}}},
        Case{"IssuedByteOrderMark", Issued, "\xEF\xBB\xBF" "AB", "pw", ok(),
             {{F::Reference, "invisible character (U+FEFF)"}}},
        Case{"IssuedSlash", Issued, "A/B", "pw", ok(), {{F::Reference, "cannot name a file: it holds \"/\""}}},
        Case{"IssuedBackslash", Issued, "A\\B", "pw", ok(), {{F::Reference, "it holds \"\\\""}}},
        Case{"IssuedColon", Issued, "A:B", "pw", ok(), {{F::Reference, "it holds \":\""}}},
        Case{"IssuedLatin1", Issued, "Z\xD6" "E", "pw", ok(), {{F::Reference, "is not UTF-8 text"}}},
        Case{"IssuedOverlong", Issued, "A\xC0\xAF", "pw", ok(), {{F::Reference, "is not UTF-8 text"}}},
        Case{"IssuedSurrogate", Issued, "A\xED\xA0\x80", "pw", ok(), {{F::Reference, "is not UTF-8 text"}}},
        Case{"IssuedCutShort", Issued, "A\xE2\x82", "pw", ok(), {{F::Reference, "is not UTF-8 text"}}},
        // The limit itself: 32 bytes fit, 33 do not; a two-byte letter counts twice.
        Case{"Issued32", Issued, std::string(32, 'A'), std::string(32, 'p'), ok(), {}},
        Case{"Issued33", Issued, std::string(33, 'A'), "pw", ok(), {{F::Reference, "is 33 bytes long"}}},
        Case{"Issued16Umlauts", Issued, repeat("\xC3\x96", 16), "pw", ok(), {}},
        Case{"Issued17Umlauts", Issued, repeat("\xC3\x96", 17), "pw", ok(), {{F::Reference, "at most 32"}}},
        Case{"IssuedLongPassword", Issued, "SP02", std::string(33, 'p'), ok(),
             {{F::Password, "is 33 bytes long; a session password holds at most 32"}}},
        Case{"IssuedPasswordTab", Issued, "SP02", "p\tw", ok(), {{F::Password, "control character (U+0009)"}}},
        Case{"IssuedPasswordLatin1", Issued, "SP02", "p\xE4" "ss", ok(), {{F::Password, "not UTF-8"}}},
        Case{"IssuedEverything", Issued, "A B", "p\x01", {"1", "x", ""},
             {{F::Reference, "space"}, {F::Password, "U+0001"}, {F::Concentration2, "0.00"},
              {F::Concentration3, "0.00"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckSessionTexts, GivesTheValueOfEveryConcentrationThatConverts)
{
    const GenerationTexts texts{"R", "pw", "N", {"12.5", "abc", " 1e1"}};
    for (const TextRules rules : {TextRules::Typed, TextRules::Issued}) {
        const SessionTextsCheck check = CheckSessionTexts(texts, rules);
        // An empty optional never equals a number, so this also fails when no value is given. 12.5
        // and 10 are exact in a float, so no tolerance is needed.
        EXPECT_EQ(check.concentrations[0], 12.5f);
        EXPECT_FALSE(check.concentrations[1].has_value());
        EXPECT_EQ(check.concentrations[2], 10.0f);
    }
}

TEST(IsUtf8Text, WellFormedOnly)
{
    // Empty text counts as well formed. The others cover sequences of one to four bytes, up to
    // U+10FFFF, the last code point.
    for (const char* good : {"", "plain", "Zo\xC3\xAB", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(IsUtf8Text(good)) << good;
    // In order: a stray continuation byte, a cut sequence, three overlong forms (C1 BF would be
    // U+007F), two beyond U+10FFFF, the surrogate U+DFFF, and a byte UTF-8 never uses.
    for (const char* bad : {"\x80", "\xC3", "\xC1\xBF", "\xE0\x9F\xBF", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80",
                            "\xF5\x80\x80\x80", "\xED\xBF\xBF", "a\xFF" "b"})
        EXPECT_FALSE(IsUtf8Text(bad)) << bad;
}

} // namespace
