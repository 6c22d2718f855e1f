#include "tools/admin/admin_folder.h"

#include "appcore/working_folder.h"
#include "session/session_record.h"
#include "tools/admin/admin_console.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {
fs::path startedIn;      // where the command was started
fs::path enteredFolder;  // the working folder entered; empty until then
std::optional<WorkingFolderChoice> folderChoice;  // unset: as without -C

// A folder for a shell command line: quoted when it holds anything a shell would read.
std::string forShell(const std::string& path)
{
    if (path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+,:@%")
        == std::string::npos)
        return path;
    std::string quoted = "'";
    for (const char ch : path)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}
} // namespace

void SetFolderChoice(const WorkingFolderChoice& choice) { folderChoice = choice; }

namespace {
WorkingFolderChoice chosen() { return folderChoice ? *folderChoice : ChooseWorkingFolder({}); }
} // namespace

bool EnterWorkingFolder()
{
    const WorkingFolderChoice choice = chosen();
    if (!choice.refusal.empty()) {
        std::fprintf(stderr, "vistrel-admin: %s\n", choice.refusal.c_str());
        return false;
    }
    std::error_code ec;
    startedIn = fs::current_path(ec);
    const std::string& folder = choice.folder;
    ec = EnterChosenFolder(choice);
    if (ec) {
        std::fprintf(stderr, "vistrel-admin: cannot work in %s: %s\n",
                     PrintableText(fs::absolute(folder, ec).string()).c_str(), ec.message().c_str());
        return false;
    }
    const fs::path here = fs::current_path(ec);
    enteredFolder = here;
    if (!fs::equivalent(here, startedIn, ec))
        std::fprintf(stderr, "vistrel-admin: working folder %s\n", PrintableText(here.string()).c_str());
    return true;
}

bool EnterFolderToMake()
{
    if (chosen().named)
        return EnterWorkingFolder();
    std::error_code ec;
    startedIn = enteredFolder = fs::current_path(ec);
    return true;
}

std::string CommandLinePath(const std::string& arg)
{
    if (arg.empty() || arg == "-")
        return arg;
    const fs::path path(arg);
    if (path.is_absolute())
        return arg;
    // Until the working folder is entered, the current folder is the one the command was started in.
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    const fs::path& base = !enteredFolder.empty() && here == enteredFolder ? startedIn : here;
    // "./" parts go; ".." stays, as a folder reached through a link may have another parent.
    fs::path out = base;
    for (const fs::path& part : path)
        if (part != "." && !part.empty())
            out /= part;
    return out.string();
}

bool SessionsFolderReady()
{
    std::error_code ec;
    if (fs::is_directory(SessionsFolder, ec))
        return true;
    const std::string here = fs::current_path(ec).string();
    std::fprintf(stderr,
                 "vistrel-admin: there is no folder Sessions in %s; make it (with the demonstration session DEMO) "
                 "with:\n  vistrel-admin -C %s init\n",
                 PrintableText(here).c_str(), PrintableText(forShell(here)).c_str());
    return false;
}
