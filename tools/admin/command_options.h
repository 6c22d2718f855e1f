// What each vistrel-admin command's command line asks for, as plain values, and the check of it as a
// whole. A command parses its arguments into its options, checks them, then runs: the checks read no
// file and start nothing, so they are tested as tables.
#pragma once

#include "tools/admin/admin.h"
#include "tools/admin/cli_console.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Each Parse* takes the arguments after the command's name. It gives the exit status to end with at
// once (after --help, --version or wrong usage, all said already), or nothing when `into` holds the
// options. Each Check* gives "" when the options fit together, else the cause of a usage error.

struct SupervisorOptions {
    std::optional<std::string> reference;  // as typed
};
std::optional<int> ParseSupervisorOptions(const AdminArgs& args, SupervisorOptions& into);
std::string CheckSupervisorOptions(const SupervisorOptions& options);

struct GenerateOptions {
    std::optional<std::string> reference, name, roster, slips, seed;  // as typed; absent when not given
    std::array<std::optional<std::string>, 3> concentrations;
    bool textRecord = false, textRecords = false, overwrite = false, randomUnknowns = false;
};
std::optional<int> ParseGenerateOptions(const AdminArgs& args, GenerateOptions& into);
std::string CheckGenerateOptions(const GenerateOptions& options);
// The seed --seed gives (a whole number 0 to 18446744073709551615); nothing for any other text.
std::optional<std::uint64_t> SeedFromText(const std::string& text);

struct ExportOptions {
    std::optional<std::string> select;  // the --select text; absent: every stored measurement
    bool all = false, wide = false, decimalComma = false;
    std::string output, outputDir;
    std::vector<std::string> sessions;
};
std::optional<int> ParseExportOptions(const AdminArgs& args, ExportOptions& into);
std::string CheckExportOptions(const ExportOptions& options);

struct GradeOptions {
    std::string answers, output, html, roster;  // "" when not given
    std::string tolerance = "5";
    std::vector<std::string> gradebook;  // the values after --gradebook: platform and file
    int gradebookGiven = 0;              // how many times --gradebook was given
    std::optional<std::string> item;
    bool decimalComma = false;
    std::vector<std::string> sessions;
};
std::optional<int> ParseGradeOptions(const AdminArgs& args, GradeOptions& into);
std::string CheckGradeOptions(const GradeOptions& options);

// A command as a whole: its options parsed, then checked (a usage error when they do not fit together),
// then `run` with them; the exit status.
template <typename Options, typename Run>
int ParseCheckRun(const AdminArgs& args, const std::string& command,
                  std::optional<int> (*parse)(const AdminArgs&, Options&), std::string (*check)(const Options&), Run run)
{
    Options options;
    if (const std::optional<int> status = parse(args, options))
        return *status;
    if (const std::string error = check(options); !error.empty())
        return UsageError(command, error);
    return run(std::move(options));
}
