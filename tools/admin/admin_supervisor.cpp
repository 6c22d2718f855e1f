// vistrel-admin supervisor: sets the supervisor's login for the session control screen.
#include "tools/admin/admin.h"

#include "appcore/supervisor_settings.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/command_options.h"

#include <cstdio>

namespace {
// Uses fprintf because the settings path is filled in at run time, so a literal percent sign added
// to this text must be doubled.
void usage(std::FILE* to)
{
    std::fprintf(to,
                 "Usage: vistrel-admin supervisor --reference REF\n"
                 "\n"
                 "Sets the supervisor's login of the session control screen. REF is stored in upper case, as the\n"
                 "reference box types it. The password is read from standard input: asked twice without echo on\n"
                 "a terminal, otherwise the first line. Only a salted hash of it is kept.\n"
                 "Settings file: %s\n",
                 SettingsFilePath().c_str());
}
} // namespace

std::optional<int> ParseSupervisorOptions(const AdminArgs& args, SupervisorOptions& into)
{
    CLI::App app;
    PrepareCommand(app);
    std::string typed;
    CLI::Option* referenceOption =
        app.add_option("--reference", typed)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    if (const auto status = ParseCommand(app, args, "supervisor", usage))
        return status;
    // Set only when the option was given, so that a missing --reference and an empty one get
    // different messages from the check.
    if (referenceOption->count() > 0)
        into.reference = typed;
    return std::nullopt;
}

std::string CheckSupervisorOptions(const SupervisorOptions& options)
{
    if (!options.reference)
        return "--reference is required";
    // Tested in the form in which it will be stored, so input that the conversion reduces to
    // nothing is refused as well.
    if (UpperCaseAsTyped(*options.reference).empty())
        return "the reference must not be empty";
    return {};
}

namespace {
// Needs a reference that has passed CheckSupervisorOptions, since the optional is dereferenced
// untested. The settings are written only after the password has been accepted.
int runSupervisor(const SupervisorOptions& options)
{
    const std::string reference = UpperCaseAsTyped(*options.reference);
    std::string password;
    // Typing without echo hides slips, hence the second question. Piped input is read once, with
    // nothing to compare it with.
    if (StdinIsTerminal()) {
        password = AskHidden("Supervisor password: ");
        if (AskHidden("Repeat the password: ") != password) {
            std::fputs("vistrel-admin supervisor: the two passwords differ; nothing changed\n", stderr);
            return 1;
        }
    } else {
        password = ReadStdinLine();
    }
    // Needed after both ways of reading: two empty entries at the terminal are equal and pass the
    // comparison above.
    if (password.empty()) {
        std::fputs("vistrel-admin supervisor: the password must not be empty; nothing changed\n", stderr);
        return 1;
    }

    std::string error;
    if (!WriteSupervisorSettings(reference, password, error)) {
        std::fprintf(stderr, "vistrel-admin supervisor: %s\n", error.c_str());
        return 1;
    }
    std::printf("Supervisor reference set to %s (settings in %s).\n", reference.c_str(), SettingsFilePath().c_str());
    return 0;
}
} // namespace

int AdminSupervisor(const AdminArgs& args)
{
    return ParseCheckRun(args, "supervisor", ParseSupervisorOptions, CheckSupervisorOptions, runSupervisor);
}
