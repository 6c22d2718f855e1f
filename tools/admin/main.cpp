// vistrel-admin: sets the supervisor's credentials, generates session files, shows a class's
// progress and exports reports, all through the same operations as the program's screens.
#include "tools/admin/admin.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_folder.h"

#include "appcore/working_folder.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {
// The stream is a parameter because main prints this to stderr on wrong usage and also hands the
// function to ParseCommand. The command list is kept by hand alongside the dispatch in main, so a
// new command needs an entry in both.
void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] COMMAND [OPTIONS]\n"
               "\n"
               "Commands:\n"
               "  init        make the working folder a class folder: Sessions, with the session DEMO\n"
               "  supervisor  set the supervisor's reference and password\n"
               "  generate    create session files, one or a whole class from a roster\n"
               "  status      list the session files in Sessions with what each student has done\n"
               "  export      write reports of session files\n"
               "  grade       work out each Unknown from the student's own data and grade the answers\n"
               "\n"
               "  -C DIR      work in DIR, the folder that holds Sessions. Without it: the current folder\n"
               "              when it holds Sessions, else the per-user folder ~/.local/share/vistrel, as\n"
               "              the program chooses. Paths on the command line are taken from the current\n"
               "              folder; messages name files by their absolute paths.\n"
               "  --version   print the version\n"
               "Run 'vistrel-admin COMMAND --help' for a command's options; every command takes --help and\n"
               "--version.\n",
               to);
}
} // namespace

int main(int argc, char* argv[])
{
    // The options before the command; everything from the command on is the command's.
    CLI::App app;
    PrepareCommand(app);
    app.prefix_command();
    std::string folder;  // read again with the rest of the options by ChooseWorkingFolder
    app.add_option("-C", folder);
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = ParseCommand(app, args, "", usage, false))
        return *status;
    std::vector<std::string> rest = app.remaining();
    if (rest.empty())
        return UsageError("", "no command given (init, supervisor, generate, status, export or grade)");
    if (rest.front().empty() || rest.front()[0] == '-')
        return UsageError("", "unknown option " + rest.front());
    // The options before the command say where to work, as they do for the program.
    const WorkingFolderChoice choice =
        ChooseWorkingFolder(std::vector<std::string>(args.begin(), args.end() - static_cast<std::ptrdiff_t>(rest.size())));
    if (choice.named && !choice.refusal.empty())
        return UsageError("", choice.refusal);
    if (choice.named) {
        // Entered by the command once its arguments are right; a folder that is not there is wrong usage,
        // except for init, which makes it.
        std::error_code ec;
        if (rest.front() != "init" && !std::filesystem::is_directory(choice.folder, ec)) {
            std::fprintf(stderr, "vistrel-admin: cannot work in %s: %s\n",
                         PrintableText(std::filesystem::absolute(choice.folder, ec).string()).c_str(),
                         std::filesystem::exists(choice.folder, ec) ? "not a folder" : "no such folder");
            return 2;
        }
    }
    SetFolderChoice(choice);
    const std::string command = rest.front();
    const AdminArgs commandArgs(rest.begin() + 1, rest.end());
    if (command == "supervisor")
        return AdminSupervisor(commandArgs);
    if (command == "generate")
        return AdminGenerate(commandArgs);
    if (command == "status")
        return AdminStatus(commandArgs);
    if (command == "export")
        return AdminExport(commandArgs);
    if (command == "grade")
        return AdminGrade(commandArgs);
    if (command == "init")
        return AdminInit(commandArgs);
    const std::string closest = ClosestName(command, {"init", "supervisor", "generate", "status", "export", "grade"});
    return UsageError("", "unknown command " + command + (closest.empty() ? "" : "; did you mean " + closest + "?"));
}
