// Where the arguments put vistrel and vistrel-admin to work: the folder -C names, else the current folder
// when it holds Sessions, else the per-user folder; -C without a folder is refused, never taken as no -C.
#include "appcore/working_folder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets up a scratch folder with or without Sessions, asks ChooseWorkingFolder where a list of
// arguments leads, and checks the answer's flags, folder and refusal against one of four outcomes.
// Choosing and entering are separate steps: the table covers the first and also checks that it
// leaves the disk alone, while the last test carries a choice out with EnterChosenFolder and looks
// at the process's current folder.
enum class Where { Named, Current, PerUser, Refused };

struct ChoiceCase {
    const char* name;
    std::vector<std::string> args;
    bool currentHoldsSessions;
    Where where;
    std::string folder;  // for Named
};

class WorkingFolderChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(WorkingFolderChoiceTest, ChoosesOrRefuses)
{
    const ChoiceCase& c = GetParam();
    // Must come before the choice, which depends on whether the current folder holds Sessions.
    ScratchDirectory scratch(c.currentHoldsSessions);
    const WorkingFolderChoice choice = ChooseWorkingFolder(c.args);
    // A refusal still counts as named, since -C was given; named alone does not mean that folder
    // can be used.
    EXPECT_EQ(choice.named, c.where == Where::Named || c.where == Where::Refused);
    EXPECT_EQ(choice.perUser, c.where == Where::PerUser);
    EXPECT_EQ(choice.refusal.empty(), c.where != Where::Refused) << choice.refusal;
    switch (c.where) {
    case Where::Named: EXPECT_EQ(choice.folder, c.folder); break;
    case Where::Current: EXPECT_EQ(fs::path(choice.folder), fs::current_path()); break;
    case Where::PerUser: EXPECT_EQ(fs::path(choice.folder), scratch.path() / "data" / "vistrel"); break;
    case Where::Refused:
        // No fallback folder is filled in beside a refusal.
        EXPECT_EQ(choice.folder, "");
        EXPECT_NE(choice.refusal.find("-C"), std::string::npos) << choice.refusal;
        break;
    }
    // Choosing makes nothing, not even the per-user folder.
    EXPECT_FALSE(fs::exists(scratch.path() / "data"));
}

// Whatever follows -C is its folder, even "--version". The first -C decides: with "a" and "b" it
// is "a", and an empty first one is refused although a usable one follows. Sessions in the current
// folder does not rescue a -C without its folder.
INSTANTIATE_TEST_SUITE_P(
    ArgumentLists, WorkingFolderChoiceTest,
    ::testing::Values(
        ChoiceCase{"none_in_a_class_folder", {}, true, Where::Current, ""},
        ChoiceCase{"none_elsewhere", {}, false, Where::PerUser, ""},
        ChoiceCase{"other_options_only", {"--verbose", "x"}, false, Where::PerUser, ""},
        ChoiceCase{"named", {"-C", "/srv/class"}, true, Where::Named, "/srv/class"},
        ChoiceCase{"named_after_others", {"-style", "fusion", "-C", "rel/class"}, false, Where::Named, "rel/class"},
        ChoiceCase{"named_attached", {"-C/srv/class"}, false, Where::Named, "/srv/class"},
        ChoiceCase{"named_like_an_option", {"-C", "--version"}, false, Where::Named, "--version"},
        ChoiceCase{"first_of_two", {"-C", "a", "-C", "b"}, false, Where::Named, "a"},
        ChoiceCase{"missing_folder", {"-C"}, false, Where::Refused, ""},
        ChoiceCase{"missing_folder_in_a_class_folder", {"-C"}, true, Where::Refused, ""},
        ChoiceCase{"empty_folder", {"-C", ""}, false, Where::Refused, ""},
        ChoiceCase{"empty_folder_then_more", {"-C", "", "-C", "/srv/class"}, true, Where::Refused, ""}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Entering makes the per-user folder when it is missing, and only that one.
TEST(WorkingFolderEnter, MakesOnlyThePerUserFolder)
{
    ScratchDirectory scratch(false);
    const WorkingFolderChoice perUser = ChooseWorkingFolder({});
    // The result is false on success and true on failure, like an error value.
    EXPECT_FALSE(EnterChosenFolder(perUser));
    EXPECT_EQ(fs::current_path(), scratch.path() / "data" / "vistrel");

    const WorkingFolderChoice named = ChooseWorkingFolder({"-C", (scratch.path() / "gone").string()});
    EXPECT_TRUE(EnterChosenFolder(named));
    EXPECT_FALSE(fs::exists(scratch.path() / "gone"));
    // The failed entry leaves the process in the folder entered before it.
    EXPECT_EQ(fs::current_path(), scratch.path() / "data" / "vistrel");
}

} // namespace
