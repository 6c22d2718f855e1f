// vistrel-admin export --wide: one spreadsheet table with a column per chosen measurement.
#include "model/number_text.h"
#include "model/report_writer.h"
#include "model/spectrum.h"
#include "model/wide_report.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class WideExportTest : public ::testing::Test {
protected:
    // Fills the global Record and saves it, so the program run by a test reads the session from
    // disk while the test takes its expected values from the same Record in memory.
    void SetUp() override
    {
        ResetProgramState();
        ResetMeasurements();
        Record.reference.assign("WIDE");
        // Acenaphthene 03 over 300-305 nm, Perylene 10 over 303-307 nm (overlapping), the Unknown 790-800 nm.
        measure(1, 3, 300, 305);
        measure(3, 10, 303, 307);
        measure(2, 1, 200, 800);  // stored but not chosen below
        Record.unknownMeasured = 1;
        Record.unknownScanStart = 790;
        Record.unknownScanEnd = 800;
        // The value rises with the index, from 1.5 at k = 0 to 1.62 at k = 1200, so a row shifted
        // by one point shows.
        for (int k = 0; k < SpectrumPoints; ++k)
            Record.unknownAbsorbance[k] = 1.5f + k / 10000.0f;
        ASSERT_TRUE(SaveSession());
    }
    // Substance m and dilution s count from 1, the arrays from 0: measure(1, 3, ...) fills [0][2],
    // the column "Acenaphthene 03". The spectrum is filled over the whole grid, beyond start and
    // end, so a blank cell in the table can only come from the scan range.
    void measure(int m, int s, int start, int end)
    {
        Record.stockPrepared[m - 1] = 1;
        Record.dilutionPrepared[m - 1][s - 1] = 1;
        Record.measured[m - 1][s - 1] = 1;
        Record.scanStart[m - 1][s - 1] = start;
        Record.scanEnd[m - 1][s - 1] = end;
        for (int k = 0; k < SpectrumPoints; ++k)
            Record.absorbance[m - 1][s - 1][k] = 0.001f * static_cast<float>(k) + m;
    }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

TEST_F(WideExportTest, AColumnPerMeasurementOverTheUnionOfTheirRanges)
{
    const AdminRun run = RunAdmin({"export", "--wide", "--select", "A03,C10,D01", "--output", "wide.csv", "WIDE"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = CrLfLines(ReadFileBytes(dir.path() / "wide.csv"));
    // The grid has a point every 0.5 nm: 15 points from 300 to 307 and 21 from 790 to 800. The gap
    // between has no rows.
    ASSERT_EQ(rows.size(), 1u + 15 + 21);  // 300.0..307.0 and 790.0..800.0
    EXPECT_EQ(rows[0], "\xEF\xBB\xBFwavelength,Acenaphthene 03,Perylene 10,Unknown");  // a byte-order mark first
    const int k300 = WavelengthIndex(300);
    EXPECT_EQ(rows[1], "300.0," + ScientificText(Record.absorbance[0][2][k300]) + ",,");
    // 303 nm lies six steps after 300, so it is row 7, the first where both substances have a
    // value.
    EXPECT_EQ(rows[7], "303.0," + ScientificText(Record.absorbance[0][2][k300 + 6]) + ","
                           + ScientificText(Record.absorbance[2][9][k300 + 6]) + ",");
    EXPECT_EQ(rows[11], "305.0," + ScientificText(Record.absorbance[0][2][k300 + 10]) + ","
                            + ScientificText(Record.absorbance[2][9][k300 + 10]) + ",");
    EXPECT_EQ(rows[12], "305.5,," + ScientificText(Record.absorbance[2][9][k300 + 11]) + ",");
    EXPECT_EQ(rows[15], "307.0,," + ScientificText(Record.absorbance[2][9][k300 + 14]) + ",");
    // Row 16 follows 307.0 directly.
    EXPECT_EQ(rows[16], "790.0,,," + ScientificText(Record.unknownAbsorbance[WavelengthIndex(790)]));
    EXPECT_EQ(rows.back(), "800.0,,," + ScientificText(Record.unknownAbsorbance[1200]));
}

TEST_F(WideExportTest, EveryStoredMeasurementByDefaultAndOneFilePerSession)
{
    const AdminRun run = RunAdmin({"export", "--wide", "--output-dir", "out", "Sessions/WIDE.kvl"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = CrLfLines(ReadFileBytes(dir.path() / "out" / "WIDE.csv"));
    // The stored Anthracene 01 spans 200 to 800 nm, so the union is now the full grid of 1201
    // points.
    ASSERT_EQ(rows.size(), 1u + 1201);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBFwavelength,Acenaphthene 03,Anthracene 01,Perylene 10,Unknown");
    EXPECT_EQ(rows[1], "200.0,," + ScientificText(Record.absorbance[1][0][0]) + ",,");
}

TEST_F(WideExportTest, DamagedRangesStayOnTheGrid)
{
    // Changed only in memory and handed straight to WideReportText. The wild range is held to
    // 200-800 nm; the reversed one gives the Unknown a heading but no values.
    Record.scanStart[0][2] = -5000;
    Record.scanEnd[0][2] = 99999;
    Record.unknownScanStart = 700;
    Record.unknownScanEnd = 600;  // nothing scanned
    ExportSelection selection;
    selection.choose(1, 3);
    selection.unknownMixture = true;
    const std::vector<std::string> rows = CrLfLines(WideReportText(selection, Record));
    ASSERT_EQ(rows.size(), 1u + 1201);
    EXPECT_EQ(rows[0], "wavelength,Acenaphthene 03,Unknown");
    EXPECT_EQ(rows[1201], "800.0," + ScientificText(Record.absorbance[0][2][1200]) + ",");
    ExportSelection nothing;
    // With nothing chosen the heading line still comes out, holding the wavelength column alone.
    EXPECT_EQ(WideReportText(nothing, Record), "wavelength\r\n");
}

} // namespace
