// The supervisor's credentials: set with vistrel-admin, kept only as a hash, checked by the login.
#include "appcore/supervisor_settings.h"
#include "model/session_control.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {
// VISTREL_CONFIG_DIR points the settings code at the scratch folder, so these tests read and write
// vistrel.ini there. The variable belongs to the whole process, hence its removal after each test.
class SupervisorSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("VISTREL_CONFIG_DIR", dir.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("VISTREL_CONFIG_DIR"); }

    // Reads the settings anew on each call, so a login is checked against what was stored last.
    // The hash check is passed in as a function.
    bool login(const std::string& reference, const std::string& password)
    {
        const SupervisorSettings s = ReadSupervisorSettings();
        return SupervisorLogin(reference, password, s.reference, s.passwordHash, SupervisorPasswordMatches);
    }

    ScratchDirectory dir;
    RecordingDialogs dialogs;
};
} // namespace

TEST_F(SupervisorSettingsTest, NoSupervisorUntilOneIsSet)
{
    EXPECT_EQ(SettingsFilePath(), (dir.path() / "vistrel.ini").string());
    // With nothing stored, an empty reference and password must not count as equal to the empty
    // settings.
    EXPECT_FALSE(login("", ""));
    EXPECT_FALSE(login("ADMIN", "admin"));
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{"Invalid Supervisor Login.", "Invalid Supervisor Login."}));
}

TEST_F(SupervisorSettingsTest, CommandSetsAHashedPasswordThatTheLoginAccepts)
{
    // The password arrives as one line on standard input; the reference is typed in lower case to
    // show that the command stores it as BOSS.
    const AdminRun run = RunAdmin({"supervisor", "--reference", "boss"}, "Tr0ub4dor&3\n");
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string ini = ReadFileBytes(dir.path() / "vistrel.ini");
    EXPECT_NE(ini.find("SupervisorReference=BOSS"), std::string::npos) << ini;
    EXPECT_NE(ini.find("$argon2id$"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Tr0ub4dor"), std::string::npos) << ini;
    EXPECT_EQ(fs::status(dir.path() / "vistrel.ini").permissions() & fs::perms::others_read, fs::perms::none);

    EXPECT_TRUE(login("BOSS", "Tr0ub4dor&3"));
    // Checked before the refused logins below, since a refusal adds a notice.
    EXPECT_TRUE(dialogs.notices.empty());
    EXPECT_FALSE(login("BOSS", "tr0ub4dor&3"));
    // The login compares the reference exactly; only the command turns it into capitals.
    EXPECT_FALSE(login("boss", "Tr0ub4dor&3"));
    EXPECT_FALSE(login("BOSS", ""));
}

TEST_F(SupervisorSettingsTest, HashesAreSaltedAndDamagedOnesNeverMatch)
{
    std::string error;
    ASSERT_TRUE(WriteSupervisorSettings("A", "same", error)) << error;
    const std::string first = ReadSupervisorSettings().passwordHash;
    ASSERT_TRUE(WriteSupervisorSettings("A", "same", error)) << error;
    const std::string second = ReadSupervisorSettings().passwordHash;
    // The same password gives two different hashes, yet both must match it below.
    EXPECT_NE(first, second);
    EXPECT_TRUE(SupervisorPasswordMatches(first, "same"));
    EXPECT_TRUE(SupervisorPasswordMatches(second, "same"));
    // An empty hash, the plain password in place of a hash, a hash cut to 20 characters and 300
    // letters x are all refused, although the password offered is the right one.
    for (const std::string& bad : {std::string(), std::string("same"), first.substr(0, 20), std::string(300, 'x')})
        EXPECT_FALSE(SupervisorPasswordMatches(bad, "same"));
}

TEST_F(SupervisorSettingsTest, CommandRefusesWhatItCannotUse)
{
    EXPECT_EQ(RunAdmin({"supervisor", "--reference", "BOSS"}, "\n").status, 1);  // empty password
    EXPECT_EQ(RunAdmin({"supervisor", "--reference", ""}, "pw\n").status, 2);
    EXPECT_EQ(RunAdmin({"supervisor"}, "pw\n").status, 2);
    // Stands after the three refusals, to show that none of them created the file.
    EXPECT_FALSE(fs::exists(dir.path() / "vistrel.ini"));
    const AdminRun help = RunAdmin({"supervisor", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("vistrel.ini"), std::string::npos);
}
