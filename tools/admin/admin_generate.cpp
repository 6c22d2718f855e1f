// vistrel-admin generate: one session file as the supervisor screen makes it, or a whole class from
// a CSV roster. Both go through GenerateSession and WriteTextRecord.
#include "tools/admin/admin.h"

#include "model/session_generation.h"
#include "model/unknown_analysis.h"
#include "session/session_record.h"
#include "tools/admin/admin_console.h"
#include "tools/admin/admin_csv.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace {
namespace fs = std::filesystem;

const char* const CompoundOptions[3] = {"--acenaphthene", "--anthracene", "--perylene"};
const char* const CompoundNames[3] = {"acenaphthene", "anthracene", "perylene"};
const char* const RosterHeader = "reference,password,student name,acenaphthene,anthracene,perylene";

void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] generate --reference REF [--name NAME] [--acenaphthene TEXT]\n"
               "                     [--anthracene TEXT] [--perylene TEXT] [--text-record] [--overwrite]\n"
               "       vistrel-admin [-C DIR] generate --roster FILE.csv [--text-records] [--overwrite]\n"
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
               "(fields quoted as in RFC 4180). Every row is checked first; if any is bad, nothing is written.\n"
               "An existing session file is kept unless --overwrite is given. --text-records writes the text\n"
               "record of every session made.\n"
               "\n"
               "Exit status: 0 when every session file asked for was written (or, from a roster, kept), 1\n"
               "otherwise (a session holding work that was kept included), 2 for wrong usage. The folder\n"
               "Sessions must exist in the working folder (vistrel-admin init makes it).\n",
               to);
}

void hintWhenNoSessionsFolder()
{
    std::error_code ec;
    if (!fs::is_directory("Sessions", ec))
        std::fprintf(stderr, "(there is no folder Sessions in %s)\n", fs::current_path(ec).string().c_str());
}

// What the command line asked for; a value is absent when its option was not given.
struct GenerateOptions {
    std::optional<std::string> reference, name, roster;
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

int generateOne(const GenerateOptions& opts, ConsoleDialogs& dialogs)
{
    GenerationTexts texts;
    texts.reference = UpperCaseAsTyped(*opts.reference);
    texts.studentName = opts.name.value_or("");
    for (int c = 0; c < 3; ++c)
        texts.concentrations[c] = opts.concentrations[c].value_or("1.00");
    // On a terminal the session password is asked for (without echo); otherwise the first line.
    texts.password = StdinIsTerminal() ? AskHidden("Session password: ") : ReadStdinLine();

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
    case GenerationOutcome::EmptyReference: std::fprintf(stderr, "%s\n", result.message.c_str()); break;
    case GenerationOutcome::InvalidConcentration1:
    case GenerationOutcome::InvalidConcentration2:
    case GenerationOutcome::InvalidConcentration3: {
        const int c = static_cast<int>(result.outcome) - static_cast<int>(GenerationOutcome::InvalidConcentration1);
        std::fprintf(stderr, "%s (%s \"%s\": a number from 0.00 to 100.00)\n", result.message.c_str(),
                     CompoundOptions[c], texts.concentrations[c].c_str());
        break;
    }
    case GenerationOutcome::SaveFailed: hintWhenNoSessionsFolder(); break;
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
    return result.fileWritten() && textRecordOk ? 0 : 1;
}

// The reference as the session file will store it: upper case, cut to 32 bytes.
std::string storedReference(const std::string& typed)
{
    ShortString32 s{};
    s.assign(UpperCaseAsTyped(typed));
    return s.str();
}

int generateRoster(const GenerateOptions& opts, ConsoleDialogs& dialogs)
{
    const std::string path = *opts.roster;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const int why = errno;
        // The path as it was tried: with -C a relative name is taken from DIR.
        std::error_code ec;
        const fs::path tried = fs::absolute(path, ec);
        std::fprintf(stderr, "vistrel-admin generate: cannot read the roster %s: %s\n",
                     (ec ? fs::path(path) : tried).string().c_str(), std::strerror(why));
        return 1;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<CsvRow> rows = ParseCsv(content);

    if (!HeaderIs(rows, RosterHeader)) {
        std::fprintf(stderr, "%s: line 1: the first line must be the header %s\n", path.c_str(), RosterHeader);
        std::fputs("No session files written.\n", stderr);
        return 1;
    }
    rows.erase(rows.begin());

    // Every row is checked before anything is written, so a bad roster leaves the class as it was.
    std::vector<std::string> problems;
    std::size_t badRows = 0;
    std::map<std::string, int> firstLineOf;
    std::vector<GenerationTexts> sessions;
    for (const CsvRow& row : rows) {
        auto bad = [&](const std::string& why) {
            problems.push_back(path + ": line " + std::to_string(row.line) + ": " + why);
        };
        if (!row.error.empty() || row.fields.size() != 6) {
            bad(!row.error.empty() ? row.error : "expected 6 fields, found " + std::to_string(row.fields.size()));
            ++badRows;
            continue;
        }
        GenerationTexts t;
        t.reference = UpperCaseAsTyped(row.fields[0]);
        t.password = row.fields[1];
        t.studentName = row.fields[2];
        for (int c = 0; c < 3; ++c)
            t.concentrations[c] = row.fields[3 + c];
        const std::size_t before = problems.size();
        const std::string stored = storedReference(row.fields[0]);
        if (stored.empty())
            bad("empty reference");
        else if (SessionFileName(stored).empty())
            bad("reference \"" + stored + "\" cannot name a file");
        else if (const auto [it, fresh] = firstLineOf.emplace(stored, row.line); !fresh)
            bad("reference \"" + stored + "\" repeats line " + std::to_string(it->second));
        for (int c = 0; c < 3; ++c)
            if (!ParseConcentration(t.concentrations[c]))
                bad(std::string("Invalid value. (") + CompoundNames[c] + " \"" + t.concentrations[c]
                    + "\": a number from 0.00 to 100.00)");
        if (problems.size() == before)
            sessions.push_back(std::move(t));
        else
            ++badRows;
    }
    if (!problems.empty()) {
        for (const std::string& p : problems)
            std::fprintf(stderr, "%s\n", p.c_str());
        std::fprintf(stderr, "No session files written: %zu bad row%s.\n", badRows, badRows == 1 ? "" : "s");
        return 1;
    }

    const bool overwrite = opts.overwrite;
    const bool textRecords = opts.textRecords;
    const bool showProgress = sessions.size() >= 20;
    std::size_t created = 0, kept = 0, failed = 0, recordsFailed = 0, done = 0;
    ResetMeasurements();
    for (const GenerationTexts& t : sessions) {
        ++done;
        const std::string stored = storedReference(t.reference);
        std::error_code ec;
        if (!overwrite && fs::exists(SessionFileName(stored), ec)) {
            std::printf("%s: kept the existing session file\n", stored.c_str());
            ++kept;
        } else {
            dialogs.prefix = stored + ": ";
            // Only a missing file, or one --overwrite names, comes here.
            const GenerationResult result = GenerateSession(t, {}, ExistingWork::Replace);
            if (result.fileWritten()) {
                std::printf("%s: %s\n", stored.c_str(), result.message.c_str());
                warnAboutMainBands(stored + ": ");
                ++created;
            } else {
                ++failed;
            }
            if (textRecords && result.reachedSave()) {
                dialogs.prefix = stored + ": text record: ";
                if (!WriteTextRecord(textsShown(result)))
                    ++recordsFailed;
            }
            dialogs.prefix.clear();
        }
        if (showProgress && (done % 10 == 0 || done == sessions.size()))
            std::fprintf(stderr, "%zu of %zu rows done\n", done, sessions.size());
    }
    if (failed || recordsFailed)
        hintWhenNoSessionsFolder();
    // Rows are counted once each: a text record that failed is counted apart from its session file.
    std::printf("%zu session file%s created, %zu kept, %zu failed.", created, created == 1 ? "" : "s", kept, failed);
    if (recordsFailed)
        std::printf(" %zu text record%s not written.", recordsFailed, recordsFailed == 1 ? "" : "s");
    std::printf("\n");
    return failed || recordsFailed ? 1 : 0;
}
} // namespace

int AdminGenerate(const AdminArgs& args)
{
    CLI::App app;
    PrepareCommand(app);
    std::string reference, name, roster, concentrations[3];
    GenerateOptions opts;
    auto valued = [&app](const char* option, std::string& into) {
        return app.add_option(option, into)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    CLI::Option* referenceOption = valued("--reference", reference);
    CLI::Option* nameOption = valued("--name", name);
    CLI::Option* rosterOption = valued("--roster", roster);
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
    opts.roster = given(rosterOption, roster);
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
    if (!error.empty()) {
        std::fprintf(stderr, "vistrel-admin generate: %s\n", error.c_str());
        usage(stderr);
        return 2;
    }
    ConsoleDialogs dialogs;
    return fromRoster ? generateRoster(opts, dialogs) : generateOne(opts, dialogs);
}
