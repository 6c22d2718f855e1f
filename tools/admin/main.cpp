// vistrel-admin: sets the supervisor's credentials, generates session files, shows a class's
// progress and exports reports, all through the same operations as the program's screens.
#include "tools/admin/admin.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] COMMAND [OPTIONS]\n"
               "\n"
               "Commands:\n"
               "  supervisor  set the supervisor's reference and password\n"
               "  generate    create session files, one or a whole class from a roster\n"
               "  status      list the session files in Sessions with what each student has done\n"
               "  export      write reports of session files\n"
               "\n"
               "  -C DIR      work in DIR (the folder that holds Sessions) instead of the current one\n"
               "Run 'vistrel-admin COMMAND --help' for a command's options.\n",
               to);
}
} // namespace

int main(int argc, char* argv[])
{
    int i = 1;
    while (i < argc && argv[i][0] == '-') {
        const std::string opt = argv[i];
        if (opt == "-h" || opt == "--help") {
            usage(stdout);
            return 0;
        }
        if (opt == "-C" && i + 1 < argc) {
            std::error_code ec;
            std::filesystem::current_path(argv[i + 1], ec);
            if (ec) {
                std::fprintf(stderr, "vistrel-admin: cannot work in %s: %s\n", argv[i + 1], ec.message().c_str());
                return 2;
            }
            i += 2;
            continue;
        }
        std::fprintf(stderr, "vistrel-admin: unknown option %s\n", opt.c_str());
        usage(stderr);
        return 2;
    }
    if (i >= argc) {
        usage(stderr);
        return 2;
    }
    const std::string command = argv[i++];
    AdminArgs args(argv + i, argv + argc);
    if (command == "supervisor")
        return AdminSupervisor(args);
    if (command == "generate")
        return AdminGenerate(args);
    if (command == "status")
        return AdminStatus(args);
    if (command == "export")
        return AdminExport(args);
    std::fprintf(stderr, "vistrel-admin: unknown command %s\n", command.c_str());
    usage(stderr);
    return 2;
}
