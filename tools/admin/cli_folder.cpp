#include "tools/admin/cli_folder.h"

#include "appcore/working_folder.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {
fs::path startedIn;      // where the command was started
fs::path enteredFolder;  // the working folder entered; empty until then
fs::path missingFolder;  // the per-user folder chosen when it does not exist yet (nothing is made)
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
    // The admin tool never makes the per-user folder: a command that finds it missing has no Sessions.
    if (choice.perUser && !fs::exists(folder, ec)) {
        missingFolder = folder;
        std::fprintf(stderr, "vistrel-admin: working folder %s (it does not exist yet)\n", PrintableText(folder).c_str());
        return true;
    }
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
    if (const WorkingFolderChoice choice = chosen(); choice.named) {
        // A new class folder is made where -C names it; its parent must be there already, so that a
        // mistyped path makes no tree of folders.
        std::error_code ec;
        fs::path dir = fs::absolute(choice.folder, ec).lexically_normal();
        if (dir.filename().empty())
            dir = dir.parent_path();  // "class/" names the folder class
        if (!fs::exists(dir, ec)) {
            const fs::path parent = dir.parent_path();
            if (!fs::is_directory(parent, ec)) {
                std::fprintf(stderr, "vistrel-admin init: cannot make %s: there is no folder %s\n",
                             PrintableText(dir.string()).c_str(), PrintableText(parent.string()).c_str());
                return false;
            }
            if (!fs::create_directory(dir, ec) && ec) {
                std::fprintf(stderr, "vistrel-admin init: cannot make %s: %s\n", PrintableText(dir.string()).c_str(),
                             ec.message().c_str());
                return false;
            }
            std::printf("Made the folder %s.\n", PrintableText(dir.string()).c_str());
        } else if (!fs::is_directory(dir, ec)) {
            std::fprintf(stderr, "vistrel-admin init: cannot make a class folder of %s: it is not a folder\n",
                         PrintableText(dir.string()).c_str());
            return false;
        }
        return EnterWorkingFolder();
    }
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
    if (missingFolder.empty() && fs::is_directory(SessionsFolder, ec))
        return true;
    const std::string here = missingFolder.empty() ? fs::current_path(ec).string() : missingFolder.string();
    std::fprintf(stderr,
                 "vistrel-admin: there is no folder Sessions in %s; make it (with the demonstration session DEMO) "
                 "with:\n  vistrel-admin -C %s init\n",
                 PrintableText(here).c_str(), PrintableText(forShell(here)).c_str());
    return false;
}
