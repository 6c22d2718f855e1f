/*
 * Follows typed texts on their way to disk: each concentration is parsed to a float or refused,
 * generation fills the global Record and saves it as a .kvl file, and a separate call writes the
 * texts to a .txt file. Generation stops at the first bad input, and the optional fields of its
 * result show how far it came. Tests compare that result with Record, the bytes on disk and the
 * recorded notices. Record keeps its content from one call to the next, so it is reset before a
 * test starts and between the rows of a table.
 */
#include "model/session_generation.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ResetMeasurements();  // as the supervisor screen leaves the record when it is shown
    }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

// Gives valid texts for everything not passed in, so a test names just the input it is about. The
// strings are taken by value and moved into the result.
GenerationTexts texts(std::string reference, std::string c1 = "1.00", std::string c2 = "1.00",
                      std::string c3 = "1.00")
{
    return GenerationTexts{std::move(reference), "pw", "Ann Lee", {std::move(c1), std::move(c2), std::move(c3)}};
}

// Loads into a separate record, so the file is judged by its own content and not by what
// generation left in Record.
std::unique_ptr<SessionRecord> loadFile(const std::string& reference)
{
    auto r = std::make_unique<SessionRecord>();
    if (!LoadRecordFile(SessionFileName(reference), *r))
        return nullptr;
    return r;
}

} // namespace

TEST(ParseConcentration, AcceptedTextsAndTheirRewrittenForm)
{
    struct Case {
        const char* text;
        float value;
        const char* shown;
    };
    // The shown form is six characters wide with two decimals: 12.5 becomes " 12.50" and 100 fills
    // the width as "100.00". 1e-50 is too small for a float and is accepted as zero, and so is its
    // negative.
    const Case cases[] = {
        {"0", 0.0f, "  0.00"},        {"100", 100.0f, "100.00"}, {" 5", 5.0f, "  5.00"},
        {"\t 7", 7.0f, "  7.00"},     {"+3", 3.0f, "  3.00"},    {".5", 0.5f, "  0.50"},
        {"5.", 5.0f, "  5.00"},       {"1e1", 10.0f, " 10.00"},  {"1E+1", 10.0f, " 10.00"},
        {"12.5", 12.5f, " 12.50"},    {"  1.00", 1.0f, "  1.00"}, {"-0", 0.0f, "  0.00"},
        {"1e-50", 0.0f, "  0.00"},    {"-1e-50", 0.0f, "  0.00"}, {"2500e-2", 25.0f, " 25.00"},
        // 100.000001 rounds to 100 in single precision, so it lies within the limit.
        {"100.000001", 100.0f, "100.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = ParseConcentration(c.text);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, c.value);
        // The comparison above cannot see this, because -0.0 == 0.0 is true.
        EXPECT_FALSE(std::signbit(*v));  // "-0" and "-1e-50" are a plain zero
    }

    // The shown form comes out of generation, which rewrites the edit texts.
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // All rows generate "REF" in turn, so Record is cleared to keep the previous row's
        // composition from passing for this one's.
        ResetProgramState();
        ResetMeasurements();
        const GenerationResult r = GenerateSession(texts("REF", c.text));
        ASSERT_EQ(r.outcome, GenerationOutcome::Saved);
        EXPECT_EQ(r.concentrations[0], c.shown);
        EXPECT_EQ(Record.unknownComposition[0], c.value);
    }
}

TEST(ParseConcentration, RefusedTexts)
{
    const std::string longText = std::string(254, '0') + "12";  // 256 characters, a fine number otherwise
    // 255 characters, one fewer than the text above and with the same value 12, so length alone
    // decides between them.
    const std::string longestText = std::string(253, '0') + "12";
    // Blanks may lead but not follow, so " 5" passes and "5 " does not. Floats just above 100 lie
    // about 0.0000076 apart, so "100.00001" rounds to the next one up and is over the limit, while
    // 100.000001 rounds down to 100. "inf", "nan" and "0x10" are refused although strtod would
    // read them.
    const char* refused[] = {"-1", "100.5", "abc", "1,5", "", "5 ", ".", "-", "e5", "1e", "1e+", "++1", "5x",
                             "inf", "nan", "0x10", "1.2.3", "100.00001", "1e400", "5\n", "\xC2\xA0" "5"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseConcentration(text).has_value());
    }
    EXPECT_FALSE(ParseConcentration(longText).has_value());
    EXPECT_EQ(ParseConcentration(longestText), 12.0f);
}

TEST_F(GenerationTest, DefaultsAndATypedReferenceMakeAFreshSessionFile)
{
    // Taken before generation, which writes to the same global record, so the comparison at the
    // end has an untouched copy to use.
    const auto reset = std::make_unique<SessionRecord>(Record);  // the work block the screen's visit left
    const GenerationResult r = GenerateSession(texts("ABC"));
    EXPECT_EQ(r.outcome, GenerationOutcome::Saved);
    EXPECT_EQ(r.message, "Session file created.");
    EXPECT_EQ(r.focus, GenerationFocus::Unchanged);
    for (const auto& shown : r.concentrations)
        EXPECT_EQ(shown, "  1.00");
    EXPECT_TRUE(dialogs.notices.empty());  // the caller shows the message

    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ABC.kvl").size(), SessionRecordSize);
    const auto file = loadFile("ABC");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title.str(), "Kavlo - Vistrel");
    EXPECT_EQ(file->reference.str(), "ABC");
    EXPECT_EQ(file->password.str(), "pw");
    EXPECT_EQ(file->studentName.str(), "Ann Lee");
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(file->unknownComposition[c], 1.0f);
    EXPECT_EQ(file->currentMaterial, 1);
    // Compares everything from WorkBlockOffset to the end of the record byte for byte: generation
    // may set the title, identity and composition before it, but no work of the student.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(file.get()) + WorkBlockOffset,
                          reinterpret_cast<const char*>(reset.get()) + WorkBlockOffset,
                          SessionRecordSize - WorkBlockOffset),
              0);
}

TEST_F(GenerationTest, StopsAtTheFirstBadInput)
{
    struct Case {
        GenerationTexts in;
        GenerationOutcome outcome;
        const char* message;
        GenerationFocus focus;
        // Counts from the first concentration, so 2 means that indexes 0 and 1 carry rewritten
        // text and index 2 is empty.
        int rewritten;  // how many concentrations were converted before the stop
    };
    const Case cases[] = {
        {texts(""), GenerationOutcome::EmptyReference, "Invalid filename.", GenerationFocus::Reference, 0},
        {texts("R", "abc"), GenerationOutcome::InvalidConcentration1, "Invalid value.", GenerationFocus::Concentration1, 0},
        {texts("R", "2", "-1"), GenerationOutcome::InvalidConcentration2, "Invalid value.", GenerationFocus::Concentration2, 1},
        {texts("R", "2", "3", "100.5"), GenerationOutcome::InvalidConcentration3, "Invalid value.", GenerationFocus::Concentration3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ResetMeasurements();
        // Zeroes the composition so that the 2.0 stored by one row cannot satisfy the check in the
        // next.
        std::memset(Record.unknownComposition, 0, sizeof Record.unknownComposition);
        const GenerationResult r = GenerateSession(c.in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_FALSE(r.reachedSave());
        // The title is set even when generation stops at the reference, the earliest point.
        EXPECT_EQ(Record.title.str(), "Kavlo - Vistrel");
        EXPECT_EQ(r.reference.has_value(), c.outcome != GenerationOutcome::EmptyReference);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r.concentrations[k].has_value(), k < c.rewritten);
        if (c.rewritten >= 1) {
            EXPECT_EQ(r.concentrations[0], "  2.00");
            EXPECT_EQ(Record.unknownComposition[0], 2.0f);
        }
        // No row gets as far as storing the third value; in the last one it is the very input that
        // is refused.
        EXPECT_EQ(Record.unknownComposition[2], 0.0f);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.sessions()));
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(GenerationTest, LongReferenceIsCutTo32AndNamesTheFile)
{
    // 26 letters, 10 digits and 4 more letters make 40 characters; the first 32 end with the digit
    // 5.
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
    const GenerationResult r = GenerateSession(texts(forty));
    ASSERT_EQ(r.outcome, GenerationOutcome::Saved);
    EXPECT_EQ(r.reference, forty.substr(0, 32));
    EXPECT_TRUE(std::filesystem::exists(dir.sessions() / (forty.substr(0, 32) + ".kvl")));
    // Counts the folder's entries, with {} as the end iterator, so a second file under the uncut
    // name would be noticed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.sessions()), {}), 1);
}

TEST_F(GenerationTest, GeneratingAgainFromTheRewrittenTextsWritesTheSameFile)
{
    const GenerationResult first = GenerateSession(texts("SAME", "12.5", "0", "1e1"));
    ASSERT_EQ(first.outcome, GenerationOutcome::Saved);
    const std::string before = ReadFileBytes(dir.sessions() / "SAME.kvl");

    // Feeds back the rewritten texts, such as " 12.50" for "12.5". They must parse to the same
    // floats, leading blanks included, or a second save would change the file.
    GenerationTexts again{*first.reference, *first.password, *first.studentName,
                          {*first.concentrations[0], *first.concentrations[1], *first.concentrations[2]}};
    const GenerationResult second = GenerateSession(again);
    EXPECT_EQ(second.outcome, GenerationOutcome::Saved);
    EXPECT_EQ(second.concentrations, first.concentrations);
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "SAME.kvl"), before);
}

TEST_F(GenerationTest, AShorterPasswordLeavesNothingOfThePreviousSession)
{
    GenerationTexts first = texts("ONE");
    first.password = "a-long-secret-password";
    ASSERT_EQ(GenerateSession(first).outcome, GenerationOutcome::Saved);
    // Record is deliberately not reset between the two sessions, so the rest of the longer
    // password would still be in its field if assigning "ab" did not clear it.
    GenerationTexts second = texts("TWO");
    second.password = "ab";
    ASSERT_EQ(GenerateSession(second).outcome, GenerationOutcome::Saved);

    const std::string bytes = ReadFileBytes(dir.sessions() / "TWO.kvl");
    EXPECT_EQ(bytes.find("secret"), std::string::npos);
    EXPECT_EQ(bytes.find("ONE"), std::string::npos);
}

TEST_F(GenerationTest, FailedSaveReportsOnceAndGivesNoSuccessMessage)
{
    // This call removes a folder only when it is empty, as it is at the start of a test.
    std::filesystem::remove(dir.sessions());
    const GenerationResult r = GenerateSession(texts("NOFOLDER"));
    EXPECT_EQ(r.outcome, GenerationOutcome::SaveFailed);
    EXPECT_TRUE(r.reachedSave());
    // The failed save has already shown its own notice, so the message stays empty and the caller
    // has nothing to show twice.
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});

    // A reference that is no plain file name fails the same way and writes nothing anywhere.
    dialogs.clear();
    // The folder is put back so that the reference itself, and not a missing folder, causes the
    // second failure.
    std::filesystem::create_directory(dir.sessions());
    EXPECT_EQ(GenerateSession(texts("../X")).outcome, GenerationOutcome::SaveFailed);
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "X.kvl"));
}

TEST_F(GenerationTest, TextRecordByteForByte)
{
    // The concentrations are given in their six-character form, which is what lines the numbers up
    // in the expected text.
    GenerationTexts t{"ABC", "pw", "Ann Lee", {"  1.00", " 12.50", "100.00"}};
    ASSERT_TRUE(WriteTextRecord(t));
    // The line ends are compared as raw bytes, so a bare "\n" or a doubled "\r" would fail.
    const std::string expected = "Havermoor - Vistrel\r\n"
                                 "\r\n"
                                 "Session reference : ABC\r\n"
                                 "Password          : pw\r\n"
                                 "Student names     : Ann Lee\r\n"
                                 "\r\n"
                                 "Composition of \"unknown\" (micromoles/litre):\r\n"
                                 "\r\n"
                                 "Acenaphthene      :   1.00\r\n"
                                 "Anthracene        :  12.50\r\n"
                                 "Perylene          : 100.00\r\n"
                                 "\r\n";
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ABC.txt"), expected);

    // A later record of the same reference replaces the earlier one whole.
    t.studentName = "B";
    // The new name is shorter, so the end of the earlier file would show if the file were
    // overwritten without being cut.
    ASSERT_TRUE(WriteTextRecord(t));
    EXPECT_EQ(ReadFileBytes(dir.sessions() / "ABC.txt"), TextRecordContent(t));
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(GenerationTest, UnwritableTextRecordIsReported)
{
    std::filesystem::remove(dir.sessions());
    // Failure is told twice over, by the return value for the caller and by one notice for the
    // user.
    EXPECT_FALSE(WriteTextRecord(texts("ABC")));
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
}
