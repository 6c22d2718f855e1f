// vistrel-admin init: makes the working folder a class folder, with Sessions and the demonstration
// session DEMO in it. The program itself makes one only in the per-user folder it chooses.
#include "tools/admin/admin.h"

#include "model/demo_session.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {
namespace fs = std::filesystem;

void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] init\n"
               "\n"
               "Makes DIR (without -C, the current folder) a class folder: the folder Sessions, and in it the\n"
               "demonstration session DEMO with an empty password. Where that folder is writable by its\n"
               "group, Sessions takes that group and is group-writable too, and where it passes its group\n"
               "on to new files (chmod g+s), so does Sessions. A folder that already holds Sessions is left as\n"
               "it is. DIR is made when it does not exist yet; the folder it is in must exist.\n"
               "Exit status: 0 when the folder holds Sessions afterwards, 1 when it could not be made, 2 for\n"
               "wrong usage.\n",
               to);
}
} // namespace

// Looks for Sessions before making anything, so running the command again in a finished class
// folder is harmless and ends with 0.
int AdminInit(const AdminArgs& args)
{
    CLI::App app;
    PrepareCommand(app);
    if (const auto status = ParseCommand(app, args, "init", usage))
        return *status;
    if (!EnterFolderToMake())
        return 1;
    std::error_code ec;
    // Taken after the folder has been entered, so the messages name the folder really used. The
    // error_code form does not throw; on failure the name is just empty.
    const std::string here = PrintableText(fs::current_path(ec).string());
    // Only a directory counts as already there. It is not looked into, so DEMO is not added to an
    // existing Sessions that lacks it.
    if (fs::is_directory(SessionsFolder, ec)) {
        std::printf("%s already holds a Sessions folder; nothing changed.\n", here.c_str());
        return 0;
    }
    if (!MakeFolderLikeItsParent(std::string(SessionsFolder))) {
        // errno still holds the reason from the failed call above, so no other call may be put
        // between the two.
        std::fprintf(stderr, "vistrel-admin init: cannot make %s/Sessions: %s\n", here.c_str(), std::strerror(errno));
        return 1;
    }
    ConsoleDialogs dialogs;  // a failed save of DEMO says why on standard error
    // On failure the new Sessions folder stays in place, which is why the message tells the two
    // steps apart.
    if (!CreateDemoSession()) {
        std::fprintf(stderr, "vistrel-admin init: made %s/Sessions, but not the demonstration session DEMO\n",
                     here.c_str());
        return 1;
    }
    std::printf("Made %s/Sessions with the demonstration session DEMO (empty password).\n", here.c_str());
    return 0;
}
