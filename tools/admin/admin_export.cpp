// vistrel-admin export: the Export screen's report for session files, one at a time or a whole class.
#include "tools/admin/admin.h"

#include "model/report_writer.h"
#include "model/wide_report.h"
#include "appcore/report_date_text.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"
#include "tools/admin/cli_folder.h"
#include "tools/admin/cli_sessions.h"
#include "tools/admin/command_options.h"
#include "tools/admin/output_guard.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Handed to ParseCommand as a function, so the stream is chosen there. The exit statuses and
// refusals promised in the text are carried out by runExport and outputsAreSafe; a change in
// either place has to be made in both.
void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] export [--select BOXES | --all] [--wide] [--decimal-comma]\n"
               "                     --output FILE SESSION.kvl\n"
               "       vistrel-admin [-C DIR] export [--select BOXES | --all] [--wide] [--decimal-comma]\n"
               "                     --output-dir DIR SESSION.kvl...\n"
               "\n"
               "Writes the report of the Export screen for session files: the head, then for each chosen\n"
               "measurement its preparation data and spectrum rows.\n"
               "\n"
               "  --select BOXES    the boxes to tick, comma-separated, named as on the Export screen:\n"
               "                    A01..A10 Acenaphthene, B01..B10 Anthracene, C01..C10 Perylene,\n"
               "                    D01 the Unknown mixture. A box whose measurement is not stored is\n"
               "                    left out with a warning.\n"
               "  --all             every stored measurement (the default)\n"
               "  --output FILE     write the report of one session file to FILE; - or /dev/stdout write it\n"
               "                    to standard output as a stream (a shell's >> appends, a pipe works)\n"
               "  --output-dir DIR  write one <REFERENCE>.csv per session file into DIR (made if missing)\n"
               "  --wide            one table for spreadsheets instead: the header wavelength, then a column\n"
               "                    per chosen measurement (\"Acenaphthene 01\", ..., \"Unknown\"), one row per\n"
               "                    0.5 nm over their scan ranges, each cell the stored absorbance (UTF-8 with\n"
               "                    a byte-order mark, as every CSV table the tool writes)\n"
               "  --decimal-comma   \";\" between fields and \",\" as the decimal sign (the report and the wide\n"
               "                    table alike), for spreadsheets set to a European language\n"
               "\n"
               "A SESSION may also be given as a reference when Sessions/<REFERENCE>.kvl exists.\n"
               "A report is never written over a session file: an output that is one of the session files\n"
               "given, already holds a session record, or ends in .kvl is refused and nothing is written.\n"
               "Exit status: 0 when every report was written, 1 when a session file could not be read or a\n"
               "report not written, 2 for wrong arguments or a refused output.\n",
               to);
}


// One measurement as --select names it, with both numbers counted from 1. The Unknown mixture has
// slot 1 only: parseBox sees to that, and isStored does not look at the slot for it.
struct Box {
    int material;  // 1..3, or 4 for the Unknown mixture
    int slot;      // 1..10
};

// The reverse of parseBox: {2, 7} gives "B07", {3, 10} gives "C10" and {4, 1} gives "D01". The
// slot always takes two digits, so a name shown in a warning can be typed back as it stands.
std::string boxName(const Box& box)
{
    std::string name(1, static_cast<char>('A' + box.material - 1));
    if (box.slot < 10)
        name += '0';
    return name + std::to_string(box.slot);
}

// "A01".."C10" or "D01", any case; nothing for anything else.
std::optional<Box> parseBox(std::string text)
{
    // Blanks around a name are dropped, so a quoted list such as "A01, B02" works. The casts
    // matter: isspace and isdigit are undefined for a negative char.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.erase(0, 1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    // Exactly one character and two digits, so "A1" and "A001" are both refused. The length is
    // tested first, which keeps text[1] and text[2] within the string.
    if (text.size() != 3 || !std::isdigit(static_cast<unsigned char>(text[1]))
        || !std::isdigit(static_cast<unsigned char>(text[2])))
        return std::nullopt;
    // "b07" gives material 2 and slot 7. Any other first character gives a number too, so the
    // range tests below are what turn it away.
    const int material = std::toupper(static_cast<unsigned char>(text[0])) - 'A' + 1;
    const int slot = (text[1] - '0') * 10 + (text[2] - '0');
    if (material == Unknown && slot == 1)
        return Box{material, slot};
    if (IsCompound(material) && IsSlot(slot))
        return Box{material, slot};
    return std::nullopt;
}

// The boxes of a --select text; an error text when one is not a box.
std::string parseBoxes(const std::string& text, std::vector<Box>& boxes)
{
    std::size_t from = 0;
    // An empty item is an error as well, so "" and "A01," are both refused. Boxes read before a
    // bad item are already in the list when the error is returned.
    while (true) {
        const std::size_t comma = text.find(',', from);
        // For "A01,B02" the first item starts at 0 with length 3 and the next one starts at 4.
        // Without a further comma the length is npos, which takes the rest of the text.
        const std::string item = text.substr(from, comma == std::string::npos ? comma : comma - from);
        const std::optional<Box> box = parseBox(item);
        if (!box)
            return "unknown box '" + PrintableText(item) + "' (boxes are A01..A10, B01..B10, C01..C10 and D01)";
        boxes.push_back(*box);
        if (comma == std::string::npos)
            return {};
        from = comma + 1;
    }
}

bool isStored(const SessionRecord& record, const Box& box)
{
    if (box.material == Unknown)
        return record.unknownMeasured != 0;
    // Box numbers count from 1 and the record's arrays from 0.
    return record.measured[box.material - 1][box.slot - 1] != 0;
}

// The selection as the screen would build it: only boxes whose measurement is stored.
ExportSelection selectionFor(const SessionRecord& record, const ExportOptions& opts, const std::string& shownName,
                             int& sections)
{
    std::vector<Box> boxes;
    if (opts.select) {
        // The result can be ignored only because CheckExportOptions has parsed the same text.
        // Without that check a bad item would silently cut the list short.
        parseBoxes(*opts.select, boxes);  // checked already
    } else {
        // Taken whenever --select is absent, with or without --all; the --all flag matters only in
        // CheckExportOptions, which refuses it next to --select.
        for (int m = 1; m <= MaterialCount; ++m)
            for (int s = 1; s <= SlotCount; ++s)
                boxes.push_back({m, s});
        boxes.push_back({Unknown, 1});
    }
    ExportSelection selection;
    sections = 0;
    for (const Box& box : boxes) {
        if (!isStored(record, box)) {
            // Only a box asked for by name earns a warning. With every box tried, gaps are normal
            // and are passed over in silence.
            if (opts.select)
                std::fprintf(stderr, "vistrel-admin export: %s: %s has no stored measurement; left out\n",
                             shownName.c_str(), boxName(box).c_str());
            continue;
        }
        // A box named twice, as in "A01,a01", counts once. Otherwise the number of sections in the
        // summary line would be too high.
        const bool already = box.material == Unknown ? selection.unknownMixture : selection.chosen(box.material, box.slot);
        if (already)
            continue;
        if (box.material == Unknown)
            selection.unknownMixture = true;
        else
            selection.choose(box.material, box.slot);
        ++sections;
    }
    return selection;
}

// A reference that can stand as a file name inside the output folder.
bool usableAsFileName(const std::string& reference)
{
    // The reference comes from inside the session record, not from its file name, so it may hold
    // any text. "." and ".." are turned down because they mean folders.
    if (reference.empty() || reference == "." || reference == "..")
        return false;
    for (char c : reference) {
        const auto u = static_cast<unsigned char>(c);
        // A slash would lead to another folder than the one given with --output-dir. Bytes from
        // 0x80 up are accepted, so a reference with UTF-8 letters can still name a file.
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

// The report file for one loaded session: --output itself, or <REFERENCE>.csv in --output-dir
// ("" when the reference cannot name a file).
std::string reportTarget(const ExportOptions& opts, const SessionRecord& record)
{
    // Used by outputsAreSafe and again by runExport, so the path that was checked is the path that
    // is written. A change to the naming belongs here, not in either caller.
    if (!opts.output.empty())
        return opts.output;
    const std::string reference = record.reference.str();
    if (!usableAsFileName(reference))
        return {};
    // The reference "R1" with the folder "out" gives "out/R1.csv".
    return (fs::path(opts.outputDir) / (reference + ".csv")).string();
}

// Before anything is written: every report file that would land on a session file. Each is named on
// standard error; true when there is none.
bool outputsAreSafe(const ExportOptions& opts)
{
    // All session paths are gathered before the first check, because each target is held against
    // every input and not just the session it is made from.
    std::vector<std::string> inputs;
    for (const std::string& arg : opts.sessions)
        inputs.push_back(SessionPath(arg));
    auto record = std::make_unique<SessionRecord>();
    bool safe = true;
    for (const std::string& input : inputs) {
        // Unreadable sessions are reported by the export itself.
        std::string target = opts.output;
        // With --output the target is known without loading anything. With --output-dir the name
        // depends on the reference, so the record has to be read first.
        if (target.empty() && LoadRecordFile(input, *record))
            target = reportTarget(opts, *record);
        // Empty after a failed load or for a reference that cannot name a file. Both are passed
        // over here because runExport reports them and counts them as failures.
        if (target.empty())
            continue;
        if (const std::string why = ReportOutputRefusal(target, inputs); !why.empty()) {
            std::fprintf(stderr, "vistrel-admin export: will not write a report to %s: %s\n",
                         PrintableText(target).c_str(), PrintableText(why).c_str());
            // The loop goes on after a refusal, so one run names every output that has to change.
            safe = false;
        }
        if (!opts.output.empty())
            break;  // one output for all
    }
    if (!safe)
        std::fputs("vistrel-admin export: nothing written; choose a report name such as results.csv\n", stderr);
    return safe;
}

int runExport(ExportOptions opts)
{
    // Files named on the command line are taken from the folder the command was started in; a bare
    // reference names a session file of the working folder.
    opts.output = CommandLinePath(opts.output);
    // Both paths have to be settled before EnterWorkingFolder, or a relative one would be looked
    // up from the wrong folder. Exactly one of the two is set, and the later tests on
    // opts.output.empty() count on an unset path still being empty after this step.
    opts.outputDir = CommandLinePath(opts.outputDir);
    if (!EnterWorkingFolder())
        return 2;
    // Runs over all sessions before the loop, so one refused output stops the run before any
    // folder or report is made.
    if (!outputsAreSafe(opts))
        return 2;

    ConsoleDialogs console;  // the writer's "File creation failed." goes to standard error
    // Read once, so all reports of a run carry the same date and time.
    const std::string dateTime = ReportDateTimeText(QDateTime::currentDateTime());
    auto record = std::make_unique<SessionRecord>();
    // Two session files may hold the same reference and so lead to the same report file; this map
    // lets the first one keep it.
    std::map<std::string, std::string> written;  // output file -> the session file it came from
    int failures = 0;
    for (const std::string& arg : opts.sessions) {
        const std::string path = SessionPath(arg);
        const std::string shown = PrintableText(path);
        if (!LoadRecordFile(path, *record)) {
            std::fprintf(stderr, "vistrel-admin export: %s: %s\n", shown.c_str(), UnreadableReason(path).c_str());
            // A bad session is counted and skipped, and the others are still exported. The same
            // record object is reused for each session, so nothing below may run after a failed
            // load.
            ++failures;
            continue;
        }

        const std::string target = reportTarget(opts, *record);
        if (target.empty()) {
            std::fprintf(stderr, "vistrel-admin export: %s: its reference '%s' cannot name a report file\n",
                         shown.c_str(), PrintableText(record->reference.str()).c_str());
            ++failures;
            continue;
        }
        if (opts.output.empty()) {
            // The folder is made when the first report is due, so a run that writes nothing leaves none.
            std::error_code ec;
            fs::create_directories(opts.outputDir, ec);
            // The folder's presence decides, not the error code of the call above, so a folder
            // that was already there is fine.
            if (!fs::is_directory(opts.outputDir, ec)) {
                std::fprintf(stderr, "vistrel-admin export: cannot make the folder %s\n",
                             PrintableText(opts.outputDir).c_str());
                // Ends the whole run, unlike the other failures: the remaining reports would need
                // the same folder.
                return 1;
            }
        }
        // With two sessions of reference "R1", the second finds "out/R1.csv" here, is not written
        // and makes the exit status 1.
        if (const auto it = written.find(target); it != written.end()) {
            std::fprintf(stderr, "vistrel-admin export: %s: %s was already written from %s; not replaced\n",
                         shown.c_str(), PrintableText(target).c_str(), it->second.c_str());
            ++failures;
            continue;
        }

        int sections = 0;
        const ExportSelection selection = selectionFor(*record, opts, shown, sections);
        // Set anew for each session, so that a notice raised during the write names the report it
        // concerns.
        console.prefix = "vistrel-admin export: " + PrintableText(target) + ": ";
        // The wide table is the tool's own CSV: a byte-order mark first, as every CSV the tool writes.
        std::string text = opts.wide ? Utf8Bom + WideReportText(selection, *record)
                                     : ReportText(selection, *record, dateTime);
        // Works on the finished text, so the report and the wide table go through the same
        // conversion.
        if (opts.decimalComma)
            text = WithDecimalComma(text);
        // Only the wide table passes through ForOutput; the report goes out as it was built. There
        // is no message on failure here because the writer's notice goes out through console.
        if (!WriteReportFile(target, opts.wide ? ForOutput(target, text) : text)) {
            ++failures;
            continue;
        }
        // Entered only after a successful write, so a later session with the same reference may
        // still fill a target whose first write failed.
        written[target] = shown;
        // A report written to standard output keeps it to itself: the summary goes to standard error then.
        std::fprintf(IsStandardOutput(target) ? stderr : stdout, "%s: %d section%s from %s\n",
                     PrintableText(target).c_str(), sections, sections == 1 ? "" : "s", shown.c_str());
    }
    // One failure is enough for status 1, although the reports already written stay in place.
    return failures == 0 ? 0 : 1;
}
} // namespace

// Returns a status when ParseCommand has settled the command itself, and nothing when the run
// should go on with the filled options. Rules that span several options are left to
// CheckExportOptions.
std::optional<int> ParseExportOptions(const AdminArgs& args, ExportOptions& into)
{
    CLI::App app;
    PrepareCommand(app);
    std::string select;
    // TakeLast lets a repeated option replace the earlier one, where CLI11 would otherwise report
    // an error for a single-valued option.
    CLI::Option* selectOption =
        app.add_option("--select", select)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--all", into.all);
    app.add_flag("--wide", into.wide);
    app.add_flag("--decimal-comma", into.decimalComma);
    app.add_option("--output", into.output)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--output-dir", into.outputDir)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Takes any number of names, none included; CheckExportOptions decides how many are allowed.
    app.add_option("sessions", into.sessions);
    if (const auto status = ParseCommand(app, args, "export", usage))
        return status;
    // The text goes through a local string so that opts.select stays unset when the option is
    // absent. selectionFor tells "every stored box" from a chosen list by that alone.
    if (selectOption->count() > 0)
        into.select = select;
    return std::nullopt;
}

std::string CheckExportOptions(const ExportOptions& opts)
{
    if (opts.select) {
        // The boxes are thrown away; only the error text matters here, and selectionFor parses the
        // list again for each session.
        std::vector<Box> boxes;
        if (const std::string error = parseBoxes(*opts.select, boxes); !error.empty())
            return error;
    }
    if (opts.all && opts.select)
        return "give --select or --all, not both";
    // The two are equal when both are missing or both are given, and either case is wrong. After
    // this test exactly one of them is set, which reportTarget and runExport build on.
    if (opts.output.empty() == opts.outputDir.empty())
        return "give either --output FILE or --output-dir DIR";
    if (opts.sessions.empty())
        return "no session file given";
    // Several sessions would all lead to the same target, and only the first could be written.
    if (!opts.output.empty() && opts.sessions.size() > 1)
        return "--output takes one session file; use --output-dir for several";
    return {};
}

int AdminExport(const AdminArgs& args)
{
    // runExport relies on options that CheckExportOptions has accepted: a --select text that
    // parses, one kind of output and at least one session.
    return ParseCheckRun(args, "export", ParseExportOptions, CheckExportOptions, runExport);
}
