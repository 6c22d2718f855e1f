// One supervisor login shared by a class: the settings file is new and private, and once a teacher has
// opened it to a group, setting the login again keeps that.
#include "appcore/supervisor_settings.h"
#include "model/session_control.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(SupervisorSharedSettings, NewFileIsPrivateAndAGivenModeIsKept)
{
    ScratchDirectory dir;
    RecordingDialogs dialogs;
    ::setenv("VISTREL_CONFIG_DIR", (dir.path() / "shared").c_str(), 1);
    const fs::path ini = dir.path() / "shared" / "vistrel.ini";
    auto mode = [&ini] {
        struct stat st {};
        ::stat(ini.c_str(), &st);
        return st.st_mode & 07777;
    };
    const mode_t oldMask = ::umask(002);  // a class folder's umask

    // The folder is made when missing; the file is the owner's alone.
    AdminRun run = RunAdmin({"supervisor", "--reference", "boss"}, "first\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(mode(), 0600u);
    // The teacher lets the class group read it; a new password keeps that and replaces the old one.
    fs::permissions(ini, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    run = RunAdmin({"supervisor", "--reference", "boss"}, "second\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(mode(), 0640u);
    const SupervisorSettings s = ReadSupervisorSettings();
    EXPECT_TRUE(SupervisorLogin("BOSS", "second", s.reference, s.passwordHash, SupervisorPasswordMatches));
    EXPECT_FALSE(SupervisorLogin("BOSS", "first", s.reference, s.passwordHash, SupervisorPasswordMatches));
    // No draft or temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(ini.parent_path()), fs::directory_iterator()), 1);

    ::umask(oldMask);
    ::unsetenv("VISTREL_CONFIG_DIR");
}
