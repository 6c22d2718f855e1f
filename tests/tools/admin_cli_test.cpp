// Every command of vistrel-admin takes --help and --version and refuses what it does not know.
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"
#include "tools/admin/cli_console.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Runs vistrel-admin through RunAdmin and checks the replies its commands share: help, version and
// the refusal of unknown options. The parameter is a command name, or the empty string for the
// tool with no command, and with() puts it before the arguments so that one test body serves all
// the listed commands. Answers must come on standard output with status 0, usage errors on
// standard error with status 2. The last test covers the command name itself, -C and a negative
// number as a value.
class AdminCliTest : public ::testing::TestWithParam<std::string> {
protected:
    std::vector<std::string> with(std::vector<std::string> args) const
    {
        // An empty string put in front would still reach the tool as an argument, so the parameter
        // for "no command" adds nothing.
        if (!GetParam().empty())
            args.insert(args.begin(), GetParam());
        return args;
    }
    ScratchDirectory dir;
};

TEST_P(AdminCliTest, HelpVersionAndUnknownOptions)
{
    const AdminRun help = RunAdmin(with({"--help"}));
    EXPECT_EQ(help.status, 0) << help.err;
    // rfind from position 0 can match only at the very start, so this tests "begins with".
    EXPECT_EQ(help.out.rfind("Usage: vistrel-admin", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");

    const AdminRun shortHelp = RunAdmin(with({"-h"}));
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);

    const AdminRun version = RunAdmin(with({"--version"}));
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, VersionText() + "\n");
    EXPECT_EQ(version.out.rfind("vistrel-admin 1.", 0), 0u) << version.out;

    for (const char* bad : {"--no-such-option", "--no-such=1", "-Z"}) {
        const AdminRun refused = RunAdmin(with({bad}));
        EXPECT_EQ(refused.status, 2) << bad;
        EXPECT_EQ(refused.out, "") << bad;
        // The cause, then one line pointing at the help; never the whole help.
        const std::string pointer = "Run 'vistrel-admin" + (GetParam().empty() ? "" : " " + GetParam()) + " --help' for ";
        EXPECT_EQ(refused.err.rfind("vistrel-admin", 0), 0u) << refused.err;
        // The tool names the option without its value: "--no-such=1" is expected as "--no-such".
        // With no "=", find gives npos and substr keeps the whole text.
        EXPECT_NE(refused.err.find("unknown option " + std::string(bad).substr(0, std::string(bad).find('=')) ), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("\n" + pointer), std::string::npos) << refused.err;
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 2) << refused.err;
        EXPECT_EQ(refused.err.find("Usage:"), std::string::npos) << refused.err;
    }
    // Nothing was written by any of them.
    EXPECT_TRUE(std::filesystem::is_empty(dir.sessions()));
}

// GoogleTest does not accept an empty test name, so the empty parameter is shown as "tool".
INSTANTIATE_TEST_SUITE_P(EveryCommand, AdminCliTest,
                         ::testing::Values("", "supervisor", "generate", "status", "export", "grade"),
                         [](const auto& info) { return info.param.empty() ? std::string("tool") : info.param; });

TEST(AdminCli, CommandsAndTheFolderOption)
{
    ScratchDirectory dir;
    EXPECT_EQ(RunAdmin({}).status, 2);
    const AdminRun unknown = RunAdmin({"frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command frobnicate"), std::string::npos);
    EXPECT_EQ(RunAdmin({"-C"}).status, 2);
    const AdminRun nowhere = RunAdmin({"-C", (dir.path() / "nowhere").string(), "status"});
    EXPECT_EQ(nowhere.status, 2);
    EXPECT_NE(nowhere.err.find("cannot work in"), std::string::npos);
    const AdminRun status = RunAdmin({"-C", dir.path().string(), "status"});
    EXPECT_EQ(status.status, 0) << status.err;
    EXPECT_EQ(status.out, "0 session files, 0 damaged.\n");
    // A value that starts like an option is still a value when it is a number.
    const AdminRun negative = RunAdmin({"generate", "--reference", "NEG", "--perylene", "-1"}, "pw\n");
    // Status 1 comes from the check of the value; an option parser refusing "-1" as an unknown
    // option would give 2.
    EXPECT_EQ(negative.status, 1);
    EXPECT_NE(negative.err.find("Invalid value."), std::string::npos) << negative.err;
}

} // namespace
