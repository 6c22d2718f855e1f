// A save that cannot land is never lost: while a student is logged in, the record goes to a recovery
// file in the user's data folder, named in the notice beside "File creation failed.".
#include "session/file_io.h"
#include "session/session_recovery.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// Sets an environment variable for the scope of one test, or removes it (nullptr).
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string recordBytes() { return std::string(reinterpret_cast<const char*>(&Record), sizeof Record); }

class SessionRecovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ResetMeasurements();
        Record.reference.assign("ANN");
        Record.password.assign("pw");
    }
    ScratchDirectory dir;  // the user's data folder is its "data"
    RecordingDialogs dialogs;
    const fs::path data = dir.path() / "data";
    const fs::path recovered = data / "vistrel" / "Recovered";
};
} // namespace

TEST(RecoveryFileNames, InTheUsersDataFolderNamedAfterTheReferenceAndTheTime)
{
    EnvironmentVariable tz("TZ", "UTC");
    ::tzset();
    const std::time_t when = 1797395460;  // 2026-12-16 04:31:00 UTC
    {
        EnvironmentVariable xdg("XDG_DATA_HOME", "/data");
        EXPECT_EQ(RecoveryFileName("ANN", when), "/data/vistrel/Recovered/ANN-20261216-043100.kvl");
        EXPECT_EQ(RecoveryFileName("ANN", when, 2), "/data/vistrel/Recovered/ANN-20261216-043100-2.kvl");
        // Whatever the reference holds, the name stays one file in that folder.
        EXPECT_EQ(RecoveryFileName("A/B:C\\D\x01", when), "/data/vistrel/Recovered/A_B_C_D_-20261216-043100.kvl");
        EXPECT_EQ(RecoveryFileName("", when), "/data/vistrel/Recovered/session-20261216-043100.kvl");
    }
    // Without XDG_DATA_HOME (or with a relative one) the data folder is ~/.local/share.
    EnvironmentVariable home("HOME", "/home/ann");
    for (const char* xdg : {static_cast<const char*>(nullptr), "relative/data"}) {
        EnvironmentVariable unset("XDG_DATA_HOME", xdg);
        EXPECT_EQ(UserDataFolder(), "/home/ann/.local/share/vistrel");
    }
}

TEST_F(SessionRecovery, AFailedSaveOfAStudentKeepsTheWorkInOnePrivateFile)
{
    LoggedIn = true;
    fs::remove(dir.sessions());  // the class folder is gone (an unmounted share): nothing can land there
    Record.stockPrepared[0] = 1;
    EXPECT_FALSE(SaveSession());
    std::vector<fs::path> files = RecoveryFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(ReadFileBytes(files[0]), recordBytes());
    EXPECT_EQ(fs::status(files[0]).permissions() & fs::perms::mask, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(recovered).permissions() & fs::perms::mask, fs::perms::owner_all);
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(dialogs.notices[0], WorkKeptNotice(files[0]));

    // The next failed save of that session keeps the newer work in the same file.
    dialogs.clear();
    Record.stockPrepared[1] = 1;
    EXPECT_FALSE(SaveSession());
    ASSERT_EQ(RecoveryFiles(), files);
    EXPECT_EQ(ReadFileBytes(files[0]), recordBytes());
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_NE(dialogs.notices[0].find(files[0].string()), std::string::npos);
}

TEST_F(SessionRecovery, NoStudentLoggedInNoRecoveryFile)
{
    // The supervisor's generation: its texts are still on the screen or the command line.
    fs::remove(dir.sessions());
    EXPECT_FALSE(SaveSession());
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(SessionRecovery, WhenTheDataFolderTakesNothingEitherTheStudentIsTold)
{
    LoggedIn = true;
    fs::remove(dir.sessions());
    WriteFileBytes(dir.path() / "blocker", "a file where a folder would have to be");
    EnvironmentVariable blocked("XDG_DATA_HOME", (dir.path() / "blocker" / "data").c_str());
    EXPECT_FALSE(SaveSession());
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(dialogs.notices[0], "File creation failed.\r\nYour work could not be kept anywhere else either: tell "
                                  "your supervisor before you log out.");
}
