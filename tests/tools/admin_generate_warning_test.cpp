// vistrel-admin generate warns when the Unknown would saturate at a compound's main band.
#include "session/session_record.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Runs the admin program's generate command on chosen compositions and checks that saturation
// produces a warning on standard error without stopping the session file from being written. The
// parameterised test gives one composition on the command line and compares the warned wavelengths
// with those its case lists; the last test does the same through a roster of two students.
struct Case {
    const char* acenaphthene;
    const char* anthracene;
    const char* perylene;
    std::vector<int> bandsWarned;  // nm
};

class GenerateWarningTest : public ::testing::TestWithParam<Case> {
protected:
    ScratchDirectory dir;
};

TEST_P(GenerateWarningTest, NamesEachSaturatedBandAndStillGenerates)
{
    const Case c = GetParam();
    const AdminRun run = RunAdmin({"generate", "--reference", "W", "--acenaphthene", c.acenaphthene, "--anthracene",
                                   c.anthracene, "--perylene", c.perylene},
                                  "pw\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Session file created.\n");
    EXPECT_TRUE(fs::exists(dir.sessions() / "W.kvl"));
    // Checked in both directions: for perylene 63, " at 439 nm" must appear while 293 and 359 must
    // not.
    for (int nm : {293, 359, 439}) {
        const bool warned = std::find(c.bandsWarned.begin(), c.bandsWarned.end(), nm) != c.bandsWarned.end();
        EXPECT_EQ(run.err.find(" at " + std::to_string(nm) + " nm") != std::string::npos, warned) << nm << run.err;
    }
    if (!c.bandsWarned.empty())
        EXPECT_NE(run.err.find("the three-wavelength method will fail there"), std::string::npos);
    else
        EXPECT_EQ(run.err, "");
}

// Perylene 58 stays silent and 63 warns, so these two rows bracket the threshold; "200e-2" also
// checks that exponent notation is accepted.
INSTANTIATE_TEST_SUITE_P(
    Compositions, GenerateWarningTest,
    ::testing::Values(Case{"1.00", "1.00", "1.00", {}}, Case{"0", "0", "58", {}}, Case{"0", "0", "63", {439}},
                      Case{"0", "0", "100", {439}}, Case{"0", "100", "0", {}}, Case{"0", "200e-2", "64", {439}},
                      Case{"100", "100", "100", {439}}, Case{"0", "100", "40", {}}));

TEST(GenerateWarning, RosterRowsAreNamed)
{
    ScratchDirectory dir;
    // The references are lower case here but are expected in upper case in the warning and the
    // file name.
    WriteFileBytes(dir.path() / "class.csv", "reference,password,student name,acenaphthene,anthracene,perylene\r\n"
                                             "low,pw,Low,10,10,10\r\n"
                                             "high,pw,High,0,0,90\r\n");
    // The roster is passed by bare name, so the run must start in the scratch directory.
    const AdminRun run = RunAdmin({"generate", "--roster", "class.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("HIGH: Warning: the Unknown would read"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("LOW:"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(dir.sessions() / "HIGH.kvl"));
}

} // namespace
