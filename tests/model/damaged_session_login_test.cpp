// Login reads at most one record: a session name that is a link to /dev/zero, a named pipe, a file one
// byte too long or too short, a folder or a file that cannot be read is answered at once, in bounded
// memory, with the notice that the session file is damaged; the record and the file stay as they were.
// A missing file is a wrong reference, as before.
#include "model/session_control.h"
#include "session/session_record.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string recordBytes() { return std::string(reinterpret_cast<const char*>(&Record), sizeof Record); }

// The session file of ANN (password "pw") as the supervisor makes it.
std::string annSession()
{
    ResetMeasurements();
    Record.reference.assign("ANN");
    Record.password.assign("pw");
    const std::string bytes = recordBytes();
    std::memset(&Record, 0, sizeof Record);
    return bytes;
}

struct Case {
    const char* name;
    std::function<void()> make;  // makes Sessions/ANN.kvl (or leaves it missing), as the user
    std::string_view expected;   // the one notice
};

const Case Cases[] = {
    {"LinkToDevZero", [] { fs::create_symlink("/dev/zero", "Sessions/ANN.kvl"); }, DamagedSessionLogin},
    {"NamedPipe", [] { ::mkfifo("Sessions/ANN.kvl", 0644); }, DamagedSessionLogin},
    {"OneByteLongerThanARecord", [] { WriteFileBytes("Sessions/ANN.kvl", annSession() + "x"); }, DamagedSessionLogin},
    {"Truncated", [] { WriteFileBytes("Sessions/ANN.kvl", annSession().substr(0, 200000)); }, DamagedSessionLogin},
    {"Empty", [] { WriteFileBytes("Sessions/ANN.kvl", ""); }, DamagedSessionLogin},
    {"Folder", [] { fs::create_directory("Sessions/ANN.kvl"); }, DamagedSessionLogin},
    {"Unreadable",
     [] {
         WriteFileBytes("Sessions/ANN.kvl", annSession());
         ::chmod("Sessions/ANN.kvl", 0200);
     },
     DamagedSessionLogin},
    {"Missing", [] {}, InvalidStudentLogin},
};

// Leaves this process `headroom` bytes of address space more than it uses now.
void limitMemory(std::size_t headroom)
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + headroom;
    const rlimit r{limit, limit};
    ::setrlimit(RLIMIT_AS, &r);
}

std::string runCase(const Case& c)
{
    ResetProgramState();
    fs::create_directory("Sessions");
    c.make();
    struct stat before {};
    ::lstat("Sessions/ANN.kvl", &before);
    Record.reference.assign("EARLIER");
    const std::string earlier = recordBytes();

    limitMemory(64u << 20);
    ::alarm(20);  // a login that waits for a pipe would hold the test for ever: end it then
    RecordingDialogs dialogs;
    const bool in = StudentLogin("ANN", "pw");
    ::alarm(0);

    std::string failures;
    if (in || LoggedIn)
        failures += "logged in; ";
    if (dialogs.notices != std::vector<std::string>{std::string(c.expected)})
        failures += "shown: " + (dialogs.notices.empty() ? std::string("nothing") : dialogs.notices[0]) + "; ";
    if (recordBytes() != earlier)
        failures += "the record changed; ";
    struct stat after {};
    ::lstat("Sessions/ANN.kvl", &after);
    if (after.st_ino != before.st_ino || after.st_size != before.st_size || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
        failures += "the file changed; ";
    return failures;
}

class DamagedLogin : public testing::TestWithParam<Case> {};

TEST_P(DamagedLogin, RefusedAtOnceInBoundedMemoryWithTheRightNotice)
{
    // As another user, so that a file without read permission means something.
    const Case& c = GetParam();
    EXPECT_EQ(InChildAsUser([&c] { return runCase(c); }), "") << c.name;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Files, DamagedLogin, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });
} // namespace

