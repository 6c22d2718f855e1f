/*
 * Checks the exported report byte for byte, first as text and then as a file on disc. A test fills
 * the global Record with freshRecord and measure, picks measurements in an ExportSelection, and
 * compares the result with text that head, section and rows assemble from literal strings, so the
 * expected numbers do not pass through the formatting under test. Since Record is shared and
 * freshRecord resets it, freshRecord has to come before measure. The file tests reuse one small
 * measurement to cover replacing a file and two ways of failing.
 */
#include "model/report_writer.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <random>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::string_view DateText = "05/03/2024 14:03:07";

std::string head(std::string_view reference = "CHEM01", std::string_view student = "Ann Smith")
{
    return "Havermoor - Vistrel\r\n\r\nReport  : " + std::string(DateText) + ".\r\nSession : " + std::string(reference)
        + "\r\nStudent : " + std::string(student) + "\r\n\r\n";
}

// Rows for a spectrum holding the same absorbance and transmittance text at every point.
std::string rows(int firstNm, int lastNm, const std::string& absorbance, const std::string& transmittance)
{
    std::string out;
    // Counting in whole tenths of a nanometre keeps the half steps exact. 300 to 310 runs from
    // 3000 to 3100 by 5, which is 21 rows, and 3005 prints as 300.5; an end below the start gives
    // no rows.
    for (int tenths = firstNm * 10; tenths <= lastNm * 10; tenths += 5) {
        char wl[16];
        std::snprintf(wl, sizeof wl, "%d.%d", tenths / 10, tenths % 10);
        out += std::string(wl) + "," + absorbance + "," + transmittance + "\r\n";
    }
    return out;
}

// Volumes are passed as text so that a case can expect an empty one, which leaves the label and
// its comma standing. The blank line at the end stays even when there are no rows.
std::string section(std::string_view title, std::string_view weight, std::string_view flask1, std::string_view pipette,
                    std::string_view flask2, const std::string& rowText)
{
    return std::string(title) + "\r\nSolute weight (mg)," + std::string(weight) + "\r\nFlask 1 volume (ml),"
        + std::string(flask1) + "\r\nPipette volume (ul)," + std::string(pipette) + "\r\nFlask 2 volume (ml),"
        + std::string(flask2) + "\r\nWavelength,Absorbance,Transmittance\r\n" + rowText + "\r\n";
}

// The leading space holds the place of a minus sign and belongs to the 16-character field.
const std::string Half = " 5.000000000E-01";
const std::string Quarter = " 2.500000000E-01";
const std::string Zero = " 0.000000000E+00";
const std::string One = " 1.000000000E+00";

// A logged-in student's record: defaults everywhere, the stock of every compound made.
void freshRecord()
{
    ResetProgramState();
    // The cases never fill the Unknown's spectrum: they rely on these resets leaving it at
    // absorbance 0 and transmittance 1.
    ResetMeasurements();
    Record.reference.assign("CHEM01");
    Record.studentName.assign("Ann Smith");
    const float weights[] = {1.5f, 154.21f, 12.0f};
    // These are indices into the flask table, not volumes: 3, 5 and 1 appear in the report as
    // 25.0, 100.0 and 5.0 ml.
    const std::int32_t flasks[] = {3, 5, 1};
    for (int m = 0; m < MaterialCount; ++m) {
        Record.stockPrepared[m] = 1;
        Record.stockWeight[m] = weights[m];
        Record.stockFlask[m] = flasks[m];
    }
}

// A stored measurement (m, s) whose spectrum holds 0.5 / 0.25 at every point.
void measure(int material, int slot, int pipette, int flask2, int startNm = 200, int endNm = 800)
{
    // Callers count from 1 as the report does, the arrays from 0: measurement (2, 10) is stored at
    // [1][9].
    const int m = material - 1, s = slot - 1;
    Record.dilutionPrepared[m][s] = 1;
    Record.measured[m][s] = 1;
    Record.pipette[m][s] = pipette;
    Record.dilutionFlask[m][s] = flask2;
    Record.scanStart[m][s] = startNm;
    Record.scanEnd[m][s] = endNm;
    // Every point is filled, whatever the scan range, so only the stored range decides which rows
    // the report may show. The two values differ so that swapped columns would be noticed.
    for (int k = 0; k < SpectrumPoints; ++k) {
        Record.absorbance[m][s][k] = 0.5f;
        Record.transmittance[m][s][k] = 0.25f;
    }
}

// Both steps are functions because Record is global: arrange must run inside the test, after
// freshRecord, or the reset would wipe what it stored.
struct ReportCase {
    const char* name;
    std::function<void(ExportSelection&)> arrange;  // changes Record and picks the selection
    std::function<std::string()> expected;
};

class ReportTextTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportTextTest, WritesTheReportByteForByte)
{
    freshRecord();
    ExportSelection selection;
    GetParam().arrange(selection);
    EXPECT_EQ(ReportText(selection, Record, DateText), GetParam().expected());
}

const ReportCase reportCases[] = {
    {"NothingChosenGivesTheHeadAlone",
     [](ExportSelection&) { measure(1, 1, 4, 2); },  // stored but not chosen
     [] { return head(); }},
    {"OneFullRangeMeasurementHas1201Rows",
     [](ExportSelection& sel) {
         // Pipette index 4 is 100 µl and flask index 2 is 10 ml. The full range gives (8000 -
         // 2000) / 5 + 1 = 1201 rows.
         measure(1, 3, 4, 2);
         sel.choose(1, 3);
     },
     [] {
         return head()
             + section("Acenaphthene. Measurement number: 3", "1.50", "25.0", "100.0", "10.0",
                       rows(200, 800, Half, Quarter));
     }},
    {"APartialRangeGivesItsRowsOnly",
     [](ExportSelection& sel) {
         measure(2, 10, 8, 5, 300, 310);
         sel.choose(2, 10);
     },
     [] {
         return head()
             + section("Anthracene. Measurement number: 10", "154.21", "100.0", "200.0", "100.0",
                       rows(300, 310, Half, Quarter));
     }},
    {"SectionsComeInFixedOrderAndShareTheStockLines",
     [](ExportSelection& sel) {
         measure(3, 2, 1, 1, 500, 500);
         measure(1, 7, 2, 3, 250, 250);
         measure(1, 5, 3, 4, 400, 400);
         Record.unknownMeasured = 1;
         // Both ends count, so this range gives three rows: 799.0, 799.5 and 800.0.
         Record.unknownScanStart = 799;
         Record.unknownScanEnd = 800;
         // Ticked in the opposite order to the report's.
         sel.unknownMixture = true;
         sel.choose(3, 2);
         sel.choose(1, 7);
         sel.choose(1, 5);
     },
     [] {
         return head()
             + section("Acenaphthene. Measurement number: 5", "1.50", "25.0", "75.0", "50.0",
                       rows(400, 400, Half, Quarter))
             + section("Acenaphthene. Measurement number: 7", "1.50", "25.0", "50.0", "25.0",
                       rows(250, 250, Half, Quarter))
             + section("Perylene. Measurement number: 2", "12.00", "5.0", "25.0", "5.0", rows(500, 500, Half, Quarter))
             + "Unknown Mixture.\r\nWavelength,Absorbance,Transmittance\r\n" + rows(799, 800, Zero, One) + "\r\n";
     }},
    {"DamagedIndicesAndRangesStayInsideTheRecord",
     [](ExportSelection& sel) {
         measure(1, 1, 9, -1, -40, 100000);  // indices outside the tables, range outside 200..800
         // The last flask index is 5. The stock flask belongs to the compound, so both
         // Acenaphthene sections below show an empty Flask 1 volume.
         Record.stockFlask[0] = 6;
         measure(1, 2, 0, 0, 700, 300);  // end below start
         Record.unknownMeasured = 1;
         // Both ends lie below 200 and are held there, which leaves one row. The smallest 32-bit
         // integer would overflow if the code subtracted from it before limiting it.
         Record.unknownScanStart = std::numeric_limits<std::int32_t>::min();
         Record.unknownScanEnd = 150;
         sel.choose(1, 1);
         sel.choose(1, 2);
         sel.unknownMixture = true;
     },
     [] {
         return head() + section("Acenaphthene. Measurement number: 1", "1.50", "", "", "", rows(200, 800, Half, Quarter))
             + section("Acenaphthene. Measurement number: 2", "1.50", "", "", "", "")
             + "Unknown Mixture.\r\nWavelength,Absorbance,Transmittance\r\n" + rows(200, 200, Zero, One) + "\r\n";
     }},
};

INSTANTIATE_TEST_SUITE_P(Reports, ReportTextTest, ::testing::ValuesIn(reportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportNumberForms, WeightAndVolumeTexts)
{
    const struct {
        float mg;
        const char* text;
    } weights[] = {{1.5f, "1.50"}, {154.21f, "154.21"}, {0.0f, "0.00"}, {0.004f, "0.00"}, {1234.5f, "1234.50"}};
    for (const auto& w : weights)
        EXPECT_EQ(WeightText(w.mg), w.text);

    EXPECT_EQ(FlaskVolumeText(1), "5.0");
    EXPECT_EQ(FlaskVolumeText(5), "100.0");
    EXPECT_EQ(PipetteVolumeText(8), "200.0");
    for (std::int32_t bad : {0, -1, 6, 9, std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(FlaskVolumeText(bad), "") << bad;
        // 6 is past the last flask but is a valid pipette, so only the flask text has to be empty
        // for it.
        if (bad != 6) {
            EXPECT_EQ(PipetteVolumeText(bad), "") << bad;
        }
    }
}

TEST(ReportNumberForms, NonFiniteSpectrumValuesInARow)
{
    freshRecord();
    measure(3, 4, 1, 1, 200, 200);
    // Compound 3, measurement 4 is [2][3], and point 0 is 200 nm, the one row in this range.
    Record.absorbance[2][3][0] = std::numeric_limits<float>::infinity();
    Record.transmittance[2][3][0] = std::nanf("");
    ExportSelection sel;
    sel.choose(3, 4);
    const std::string text = ReportText(sel, Record, DateText);
    EXPECT_NE(text.find("\r\n200.0,            +Inf,             Nan\r\n"), std::string::npos) << text;
}

// A name or reference holding line breaks or other control characters (a damaged file, or a roster's
// quoted field) keeps the head to its six lines: each such character shows as "?".
TEST(ReportHead, ControlCharactersInStoredTextsStayOnTheirLine)
{
    freshRecord();
    // The length is given because the text holds a null character, at which a plain C string would
    // end.
    Record.reference.assign(std::string("A\nB\0C", 5));
    Record.studentName.assign("Ann\r\nSmith\t\x7F");
    const std::string text = ReportText(ExportSelection{}, Record, DateText);
    EXPECT_EQ(text, head("A?B?C", "Ann??Smith??"));
}

class WriteReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshRecord();
        measure(1, 3, 4, 2, 300, 310);
        selection.choose(1, 3);
    }
    // The fault is a global that would break writes in later tests; TearDown also runs when an
    // ASSERT has ended the test early.
    void TearDown() override { WriteFaultAfterBytes = NoWriteFault; }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    ExportSelection selection;
};

TEST_F(WriteReportTest, SameContentWhateverTheFileName)
{
    const std::string expected = ReportText(selection, Record, DateText);
    for (const char* name : {"report.csv", "report.txt", "report.dat", "report"}) {
        // The relative name must land in the scratch directory, where the next line reads it back.
        ASSERT_TRUE(WriteReport(name, selection, Record, DateText)) << name;
        EXPECT_EQ(ReadFileBytes(dir.path() / name), expected) << name;
    }
    // An existing file of that name is replaced as a whole.
    WriteFileBytes(dir.path() / "old.csv", std::string(100000, 'x'));
    // The old file is far longer than the report, so writing over it without cutting it would
    // leave a tail of x.
    ASSERT_TRUE(WriteReport("old.csv", selection, Record, DateText));
    EXPECT_EQ(ReadFileBytes(dir.path() / "old.csv"), expected);
    EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(WriteReportTest, AFailedWriteSaysSoAndLeavesAnyOldFile)
{
    EXPECT_FALSE(WriteReport((dir.path() / "missing" / "r.csv").string(), selection, Record, DateText));
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));

    // Notices add up, and the next comparison expects exactly one.
    dialogs.clear();
    WriteFileBytes(dir.path() / "kept.csv", "previous report");
    // The 21 rows alone take 861 bytes, so the fault strikes before the report is complete.
    WriteFaultAfterBytes = 200;  // the disc fills up halfway through
    EXPECT_FALSE(WriteReport("kept.csv", selection, Record, DateText));
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    // This holds only if the new text does not go straight into the existing file.
    EXPECT_EQ(ReadFileBytes(dir.path() / "kept.csv"), "previous report");
    // No temporary file is left behind: only Sessions and kept.csv.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

} // namespace
