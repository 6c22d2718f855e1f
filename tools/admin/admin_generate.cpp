// vistrel-admin generate: one session file as the supervisor screen makes it, or a whole class from
// a CSV roster. Both go through GenerateSession and WriteTextRecord.
#include "tools/admin/admin.h"

#include "model/session_generation.h"
#include "model/unknown_analysis.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_folder.h"
#include "tools/admin/roster.h"
#include "tools/admin/output_guard.h"
#include "tools/admin/slips.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace {
namespace fs = std::filesystem;

const char* const CompoundOptions[3] = {"--acenaphthene", "--anthracene", "--perylene"};

void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] generate --reference REF [--name NAME] [--acenaphthene TEXT]\n"
               "                     [--anthracene TEXT] [--perylene TEXT] [--text-record] [--overwrite]\n"
               "                     [--slips SLIPS.html]\n"
               "       vistrel-admin [-C DIR] generate --roster FILE.csv [--text-records] [--overwrite]\n"
               "                     [--slips SLIPS.html]\n"
               "\n"
               "The first form makes one session file Sessions/REF.kvl exactly as the supervisor screen's\n"
               "\"Generate session file\" does: REF in upper case, the password from the first line of standard\n"
               "input, each concentration (micromoles per litre, 0.00 to 100.00) 1.00 unless given, and with\n"
               "--text-record the text record Sessions/REF.txt as well. An existing file of that name that\n"
               "holds a student's work (or cannot be read) is kept unless --overwrite is given; an empty one is\n"
               "replaced.\n"
               "\n"
               "The second form makes one session file per row of a CSV roster with the header\n"
               "  reference,password,student name,acenaphthene,anthracene,perylene\n"
               "(fields quoted as in RFC 4180; the header's separator, a comma, a semicolon or a tab, separates\n"
               "every line, and with a semicolon or a tab a concentration may have a decimal comma). Spaces\n"
               "around a field are dropped. Every row is checked first; if any is bad, nothing is written.\n"
               "An existing session file is kept unless --overwrite is given. --text-records writes the text\n"
               "record of every session made.\n"
               "\n"
               "A reference must not hold a space, a control or invisible character, / \\ or :, nor more than\n"
               "32 bytes; a password no control character and at most 32 bytes.\n"
               "--slips SLIPS.html writes one printable page with a slip per student: the name, the session\n"
               "reference, the password and how to start, never the composition (a kept session's slip shows\n"
               "what its file holds). Hand these out; the text records are the teacher's.\n"
               "\n"
               "Exit status: 0 when every session file asked for was written (or, from a roster, kept), 1\n"
               "otherwise (a session holding work that was kept included), 2 for wrong usage. The working\n"
               "folder must hold Sessions (vistrel-admin -C DIR init makes it).\n",
               to);
}

// What the command line asked for; a value is absent when its option was not given.
struct GenerateOptions {
    std::optional<std::string> reference, name, roster, slips;
    std::optional<std::string> concentrations[3];
    bool textRecord = false, textRecords = false, overwrite = false;
};

// The three-wavelength method reads each compound at its main band; where the Unknown's cell reads
// 1.9 or more there the reading saturates. The session file is made all the same.
void warnAboutMainBands(const std::string& prefix)
{
    const std::array<float, 3> composition = {Record.unknownComposition[0], Record.unknownComposition[1],
                                              Record.unknownComposition[2]};
    const auto readings = UnknownMainBandReadings(composition);
    for (int m = 0; m < 3; ++m)
        if (readings[m].cuvette >= HighestUsableReading)
            std::fprintf(stderr,
                         "%sWarning: the Unknown would read %.2f at %d nm, %s's main band (1.9 or more: the reading "
                         "saturates there), so the three-wavelength method will fail there.\n",
                         prefix.c_str(), readings[m].cuvette, MainBandNm[m], std::string(MaterialName(m + 1)).c_str());
}

GenerationTexts textsShown(const GenerationResult& r)
{
    GenerationTexts t;
    t.reference = r.reference.value_or("");
    t.password = r.password.value_or("");
    t.studentName = r.studentName.value_or("");
    for (int c = 0; c < 3; ++c)
        t.concentrations[c] = r.concentrations[c].value_or("");
    return t;
}

std::string trimmed(const std::string& s)
{
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// Writes the slips page; false (reported) when it cannot be written.
bool writeSlips(const std::string& path, const std::vector<Slip>& slips)
{
    if (slips.empty()) {
        std::fprintf(stderr, "vistrel-admin generate: no slips written to %s: no session was made or kept\n",
                     PrintableText(path).c_str());
        return false;
    }
    // The page holds every password: a new file is its owner's alone.
    if (WriteFileAtomically(path, SlipsPage(slips), 0600)) {
        std::printf("%zu slip%s written to %s\n", slips.size(), slips.size() == 1 ? "" : "s",
                    PrintableText(path).c_str());
        return true;
    }
    std::fprintf(stderr, "vistrel-admin generate: cannot write the slips %s\n", PrintableText(path).c_str());
    return false;
}

Slip slipOf(const GenerationTexts& t) { return {t.reference, t.password, t.studentName}; }

int generateOne(const GenerateOptions& opts, ConsoleDialogs& dialogs)
{
    GenerationTexts texts;
    texts.reference = UpperCaseAsTyped(trimmed(*opts.reference));
    texts.studentName = trimmed(opts.name.value_or(""));
    for (int c = 0; c < 3; ++c)
        texts.concentrations[c] = opts.concentrations[c].value_or("1.00");
    // On a terminal the session password is asked for (without echo); otherwise the first line.
    texts.password = trimmed(StdinIsTerminal() ? AskHidden("Session password: ") : ReadStdinLine());

    // The texts a teacher hands out follow the stricter rules; nothing is written when one breaks them.
    const SessionTextsCheck check = CheckSessionTexts(texts, TextRules::Issued);
    for (const SessionTextProblem& p : check.problems) {
        const bool reference = p.field == SessionTextField::Reference;
        std::fprintf(stderr, "%s(%s)\n", reference ? "Invalid filename. " : "",
                     DescribeTextProblem(p, texts, CompoundOptions).c_str());
    }
    if (!check.ok())
        return 1;

    // A fresh record, as the supervisor screen starts each visit.
    ResetMeasurements();
    // A session that holds work is kept unless --overwrite: the console answers every question No.
    const GenerationResult result =
        GenerateSession(texts, {}, opts.overwrite ? ExistingWork::Replace : ExistingWork::Ask);
    switch (result.outcome) {
    case GenerationOutcome::Saved:
        std::printf("%s\n", result.message.c_str());
        warnAboutMainBands("");
        break;
    case GenerationOutcome::EmptyReference:
    case GenerationOutcome::InvalidConcentration1:
    case GenerationOutcome::InvalidConcentration2:
    case GenerationOutcome::InvalidConcentration3: std::fprintf(stderr, "%s\n", result.message.c_str()); break;
    case GenerationOutcome::SaveFailed: break;  // the save has said why
    case GenerationOutcome::KeptExisting:
        std::fprintf(stderr, "vistrel-admin generate: %s %s; kept it. Give --overwrite to replace it.\n",
                     PrintableText(SessionFileName(*result.reference)).c_str(),
                     result.keptWork.empty() ? "cannot be read as a session"
                                             : ("holds work (" + result.keptWork + ")").c_str());
        break;
    }

    bool textRecordOk = true;
    if (opts.textRecord && result.reachedSave()) {
        dialogs.prefix = "text record: ";
        textRecordOk = WriteTextRecord(textsShown(result));
        dialogs.prefix.clear();
    }
    bool slipsOk = true;
    if (opts.slips)
        slipsOk = writeSlips(*opts.slips, result.fileWritten() ? std::vector<Slip>{slipOf(textsShown(result))}
                                                               : std::vector<Slip>{});
    return result.fileWritten() && textRecordOk && slipsOk ? 0 : 1;
}

// The identity a kept session file holds, for its slip; nothing when it cannot be read.
std::optional<Slip> keptSlip(const std::string& reference)
{
    auto record = std::make_unique<SessionRecord>();
    if (!LoadRecordFile(SessionFileName(reference), *record))
        return std::nullopt;
    return Slip{record->reference.str(), record->password.str(), record->studentName.str()};
}

int generateRoster(const GenerateOptions& opts, ConsoleDialogs& dialogs)
{
    const std::string path = *opts.roster;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int why = errno;
        std::fprintf(stderr, "vistrel-admin generate: cannot read the roster %s: %s\n", PrintableText(path).c_str(),
                     std::strerror(why));
        return 1;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // Every row is checked before anything is written, so a bad roster leaves the class as it was.
    const Roster roster = ReadRoster(content);
    if (!roster.problems.empty()) {
        for (const std::string& p : roster.problems)
            std::fprintf(stderr, "%s: %s\n", PrintableText(path).c_str(), p.c_str());
        if (roster.headerUnreadable)
            std::fputs("No session files written.\n", stderr);
        else
            std::fprintf(stderr, "No session files written: %zu bad row%s.\n", roster.badRows,
                         roster.badRows == 1 ? "" : "s");
        return 1;
    }

    const bool overwrite = opts.overwrite;
    const bool textRecords = opts.textRecords;
    const bool showProgress = roster.sessions.size() >= 20;
    std::size_t created = 0, kept = 0, failed = 0, recordsFailed = 0, done = 0;
    std::vector<Slip> slips;
    ResetMeasurements();
    for (const RosterSession& session : roster.sessions) {
        const GenerationTexts& t = session.texts;
        ++done;
        const std::string& reference = t.reference;
        std::error_code ec;
        if (!overwrite && fs::exists(SessionFileName(reference), ec)) {
            std::printf("%s: kept the existing session file\n", reference.c_str());
            ++kept;
            if (opts.slips) {
                if (const std::optional<Slip> slip = keptSlip(reference))
                    slips.push_back(*slip);
                else
                    std::fprintf(stderr, "%s: no slip: the kept session file cannot be read\n", reference.c_str());
            }
        } else {
            dialogs.prefix = reference + ": ";
            // Only a missing file, or one --overwrite names, comes here.
            const GenerationResult result = GenerateSession(t, {}, ExistingWork::Replace);
            if (result.fileWritten()) {
                std::printf("%s: %s\n", reference.c_str(), result.message.c_str());
                warnAboutMainBands(reference + ": ");
                ++created;
                slips.push_back(slipOf(textsShown(result)));
            } else {
                ++failed;
            }
            if (textRecords && result.reachedSave()) {
                dialogs.prefix = reference + ": text record: ";
                if (!WriteTextRecord(textsShown(result)))
                    ++recordsFailed;
            }
            dialogs.prefix.clear();
        }
        if (showProgress && (done % 10 == 0 || done == roster.sessions.size()))
            std::fprintf(stderr, "%zu of %zu rows done\n", done, roster.sessions.size());
    }
    // Rows are counted once each: a text record that failed is counted apart from its session file.
    std::printf("%zu session file%s created, %zu kept, %zu failed.", created, created == 1 ? "" : "s", kept, failed);
    if (recordsFailed)
        std::printf(" %zu text record%s not written.", recordsFailed, recordsFailed == 1 ? "" : "s");
    std::printf("\n");
    const bool slipsOk = !opts.slips || writeSlips(*opts.slips, slips);
    return failed || recordsFailed || !slipsOk ? 1 : 0;
}
// Why the slips may not go to `path` ("" when they may): never over the roster or a session file.
std::string slipsRefusal(const std::string& path, const std::optional<std::string>& roster)
{
    std::error_code ec;
    if (path.empty())
        return "--slips needs a file name";
    if (roster && fs::equivalent(path, *roster, ec) && !ec)
        return "--slips " + path + " is the roster being read";
    if (const std::string why = ReportOutputRefusal(path, {}); !why.empty())
        return "--slips " + path + " would replace a session file: " + why;
    return {};
}
} // namespace

int AdminGenerate(const AdminArgs& args)
{
    CLI::App app;
    PrepareCommand(app);
    std::string reference, name, roster, slips, concentrations[3];
    GenerateOptions opts;
    auto valued = [&app](const char* option, std::string& into) {
        return app.add_option(option, into)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    CLI::Option* referenceOption = valued("--reference", reference);
    CLI::Option* nameOption = valued("--name", name);
    CLI::Option* rosterOption = valued("--roster", roster);
    CLI::Option* slipsOption = valued("--slips", slips);
    CLI::Option* concentrationOptions[3];
    for (int c = 0; c < 3; ++c)
        concentrationOptions[c] = valued(CompoundOptions[c], concentrations[c]);
    app.add_flag("--text-record", opts.textRecord);
    app.add_flag("--text-records", opts.textRecords);
    app.add_flag("--overwrite", opts.overwrite);
    if (const auto status = ParseCommand(app, args, "generate", usage))
        return *status;
    auto given = [](const CLI::Option* option, const std::string& value) {
        return option->count() > 0 ? std::optional<std::string>(value) : std::nullopt;
    };
    opts.reference = given(referenceOption, reference);
    opts.name = given(nameOption, name);
    // Files named on the command line are taken from the folder the command was started in.
    opts.roster = given(rosterOption, CommandLinePath(roster));
    opts.slips = given(slipsOption, CommandLinePath(slips));
    for (int c = 0; c < 3; ++c)
        opts.concentrations[c] = given(concentrationOptions[c], concentrations[c]);

    std::string error;
    const bool fromRoster = opts.roster.has_value();
    if (fromRoster) {
        for (const CLI::Option* single : {referenceOption, nameOption, concentrationOptions[0],
                                          concentrationOptions[1], concentrationOptions[2]})
            if (single->count() > 0)
                error = single->get_name() + " cannot be used with --roster";
        if (opts.textRecord)
            error = "use --text-records with --roster";
    } else {
        if (!opts.reference)
            error = "--reference or --roster is required";
        else if (opts.textRecords)
            error = "--text-records goes with --roster; use --text-record for one session";
    }
    if (error.empty() && opts.slips)
        error = slipsRefusal(*opts.slips, opts.roster);
    if (!error.empty()) {
        std::fprintf(stderr, "vistrel-admin generate: %s\n", PrintableText(error).c_str());
        usage(stderr);
        return 2;
    }
    if (!EnterWorkingFolder())
        return 2;
    // Without Sessions no session file can be made: said once, before anything is tried.
    if (!SessionsFolderReady())
        return 1;
    ConsoleDialogs dialogs;
    return fromRoster ? generateRoster(opts, dialogs) : generateOne(opts, dialogs);
}
