// vistrel-admin generate: one session file as the supervisor screen makes it, or a whole class from
// a CSV roster. Both go through GenerateSession and WriteTextRecord.
#include "tools/admin/admin.h"

#include "model/session_generation.h"
#include "session/session_record.h"
#include "tools/admin/admin_console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {
namespace fs = std::filesystem;

const char* const CompoundOptions[3] = {"--acenaphthene", "--anthracene", "--perylene"};
const char* const CompoundNames[3] = {"acenaphthene", "anthracene", "perylene"};
const char* const RosterHeader = "reference,password,student name,acenaphthene,anthracene,perylene";

void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] generate --reference REF [--name NAME] [--acenaphthene TEXT]\n"
               "                     [--anthracene TEXT] [--perylene TEXT] [--text-record]\n"
               "       vistrel-admin [-C DIR] generate --roster FILE.csv [--text-records] [--overwrite]\n"
               "\n"
               "The first form makes one session file Sessions/REF.kvl exactly as the supervisor screen's\n"
               "\"Generate session file\" does: REF in upper case, the password from the first line of standard\n"
               "input, each concentration (micromoles per litre, 0.00 to 100.00) 1.00 unless given, and with\n"
               "--text-record the text record Sessions/REF.txt as well. An existing file of that name is replaced.\n"
               "\n"
               "The second form makes one session file per row of a CSV roster with the header\n"
               "  reference,password,student name,acenaphthene,anthracene,perylene\n"
               "(fields quoted as in RFC 4180). Every row is checked first; if any is bad, nothing is written.\n"
               "An existing session file is kept unless --overwrite is given. --text-records writes the text\n"
               "record of every session made.\n"
               "\n"
               "Exit status: 0 when every session file asked for was written (or kept), 1 otherwise, 2 for\n"
               "wrong usage. The folder Sessions must exist in the working folder.\n",
               to);
}

void hintWhenNoSessionsFolder()
{
    std::error_code ec;
    if (!fs::is_directory("Sessions", ec))
        std::fprintf(stderr, "(there is no folder Sessions in %s)\n", fs::current_path(ec).string().c_str());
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

int generateOne(const ParsedOptions& opts, ConsoleDialogs& dialogs)
{
    GenerationTexts texts;
    texts.reference = UpperCaseAsTyped(*opts.value("--reference"));
    texts.studentName = opts.value("--name").value_or("");
    for (int c = 0; c < 3; ++c)
        texts.concentrations[c] = opts.value(CompoundOptions[c]).value_or("1.00");
    // On a terminal the session password is asked for (without echo); otherwise the first line.
    texts.password = StdinIsTerminal() ? AskHidden("Session password: ") : ReadStdinLine();

    // A fresh record, as the supervisor screen starts each visit.
    ResetMeasurements();
    const GenerationResult result = GenerateSession(texts);
    switch (result.outcome) {
    case GenerationOutcome::Saved: std::printf("%s\n", result.message.c_str()); break;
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
    }

    bool textRecordOk = true;
    if (opts.has("--text-record") && result.reachedSave()) {
        dialogs.prefix = "text record: ";
        textRecordOk = WriteTextRecord(textsShown(result));
        dialogs.prefix.clear();
    }
    return result.fileWritten() && textRecordOk ? 0 : 1;
}

// One record of the roster: its fields and the line it starts on.
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
    std::string error;
};

// RFC 4180: fields separated by commas, records by CR LF (a lone LF is taken too); a quoted field may
// hold commas, line breaks and doubled quotes.
std::vector<CsvRow> parseCsv(const std::string& text)
{
    std::vector<CsvRow> rows;
    std::size_t i = 0;
    int line = 1;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        i = 3;  // a byte-order mark from a spreadsheet
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char ch = text[i++];
                    if (ch == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        if (ch == '\n')
                            ++line;
                        field += ch;
                    }
                }
                if (!closed && row.error.empty())
                    row.error = "a quoted field is not closed";
                if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n' && row.error.empty())
                    row.error = "text after a closing quote";
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                    ++i;
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"' && row.error.empty())
                        row.error = "a quote inside an unquoted field";
                    field += text[i++];
                }
            }
            row.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            endOfRecord = true;
            if (i < text.size() && text[i] == '\r')
                ++i;
            if (i < text.size() && text[i] == '\n')
                ++i;
            ++line;
        }
        // Blank lines (a trailing one above all) are no rows.
        if (!(row.fields.size() == 1 && row.fields[0].empty() && row.error.empty()))
            rows.push_back(std::move(row));
    }
    return rows;
}

std::string lowerTrimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    std::size_t start = s.find_first_not_of(" \t");
    s.erase(0, start == std::string::npos ? s.size() : start);
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

// The reference as the session file will store it: upper case, cut to 32 bytes.
std::string storedReference(const std::string& typed)
{
    ShortString32 s{};
    s.assign(UpperCaseAsTyped(typed));
    return s.str();
}

int generateRoster(const ParsedOptions& opts, ConsoleDialogs& dialogs)
{
    const std::string path = *opts.value("--roster");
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
    std::vector<CsvRow> rows = parseCsv(content);

    auto headerOk = [&rows] {
        if (rows.empty() || rows.front().line != 1 || !rows.front().error.empty())
            return false;
        std::string joined;
        for (std::size_t f = 0; f < rows.front().fields.size(); ++f)
            joined += (f ? "," : "") + lowerTrimmed(rows.front().fields[f]);
        return joined == RosterHeader;
    };
    if (!headerOk()) {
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

    const bool overwrite = opts.has("--overwrite");
    const bool textRecords = opts.has("--text-records");
    const bool showProgress = sessions.size() >= 20;
    std::size_t created = 0, kept = 0, failed = 0, done = 0;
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
            const GenerationResult result = GenerateSession(t);
            if (result.fileWritten()) {
                std::printf("%s: %s\n", stored.c_str(), result.message.c_str());
                ++created;
            } else {
                ++failed;
            }
            if (textRecords && result.reachedSave()) {
                dialogs.prefix = stored + ": text record: ";
                if (!WriteTextRecord(textsShown(result)))
                    ++failed;
            }
            dialogs.prefix.clear();
        }
        if (showProgress && (done % 10 == 0 || done == sessions.size()))
            std::fprintf(stderr, "%zu of %zu rows done\n", done, sessions.size());
    }
    if (failed)
        hintWhenNoSessionsFolder();
    std::printf("%zu session file%s created, %zu kept, %zu failed.\n", created, created == 1 ? "" : "s", kept,
                failed);
    return failed ? 1 : 0;
}
} // namespace

int AdminGenerate(const AdminArgs& args)
{
    const ParsedOptions opts =
        ParseOptions(args, {"--reference", "--name", "--acenaphthene", "--anthracene", "--perylene", "--roster"},
                     {"--text-record", "--text-records", "--overwrite"});
    if (opts.help) {
        usage(stdout);
        return 0;
    }
    std::string error = opts.error;
    const bool roster = opts.value("--roster").has_value();
    if (error.empty()) {
        if (roster) {
            for (const char* single : {"--reference", "--name", "--acenaphthene", "--anthracene", "--perylene"})
                if (opts.value(single))
                    error = std::string(single) + " cannot be used with --roster";
            if (opts.has("--text-record"))
                error = "use --text-records with --roster";
        } else {
            if (!opts.value("--reference"))
                error = "--reference or --roster is required";
            else if (opts.has("--text-records") || opts.has("--overwrite"))
                error = "--text-records and --overwrite go with --roster";
        }
    }
    if (!error.empty()) {
        std::fprintf(stderr, "vistrel-admin generate: %s\n", error.c_str());
        usage(stderr);
        return 2;
    }
    ConsoleDialogs dialogs;
    return roster ? generateRoster(opts, dialogs) : generateOne(opts, dialogs);
}
