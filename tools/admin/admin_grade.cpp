// vistrel-admin grade: the Unknown of each session worked out from the student's own data, and the
// student's answers graded against the true composition.
#include "tools/admin/admin.h"

#include "model/demo_session.h"
#include "model/number_parse.h"
#include "model/unknown_analysis.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"
#include "tools/admin/cli_folder.h"
#include "tools/admin/cli_sessions.h"
#include "tools/admin/grade_report.h"
#include "tools/admin/command_options.h"
#include "tools/admin/gradebook.h"
#include "tools/admin/output_guard.h"
#include "tools/admin/roster.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {
namespace fs = std::filesystem;

// Passed to ReadCsvTable as the expected header. readAnswers then takes field 0 as the reference
// and fields 1 to 3 as the compounds with index 0 to 2, so a change of column order here needs the
// same change there and in the usage text.
const char* const AnswersHeader = "reference,acenaphthene,anthracene,perylene";

// Handed to ParseCommand as a callback. The text is a fixed string: the default item name it
// quotes does not follow DefaultGradebookItem, so the two have to be changed together.
void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] grade [--answers FILE.csv] [--tolerance PERCENT] [--output FILE.csv]\n"
               "                     [--html FILE.html] [--gradebook moodle|canvas FILE.csv [--item NAME]]\n"
               "                     [--roster FILE.csv] [--decimal-comma] SESSION.kvl...\n"
               "\n"
               "For each session file: the true composition of the Unknown, and the composition worked out from\n"
               "the student's own data (absorptivities from the student's measured dilutions, the Unknown's\n"
               "spectrum fitted by weighted least squares over the readings below 1.9). Notes say why a value\n"
               "is missing and flag Fast scans, a saturated main band and a large fit residual.\n"
               "\n"
               "  --answers FILE.csv   the students' answers, with the header\n"
               "                       reference,acenaphthene,anthracene,perylene (micromoles per litre);\n"
               "                       a row must name a session given, once; sessions without a row are\n"
               "                       listed on standard error\n"
               "  --tolerance PERCENT  an answer passes within PERCENT of the true value (default 5), or\n"
               "                       within 0.10 micromoles per litre, whichever is larger\n"
               "  --output FILE.csv    one row per session and compound: reference, student name, compound,\n"
               "                       true value, from own data, answer, answer error %, verdict, notes\n"
               "  --decimal-comma      --output with \";\" between fields and \",\" as the decimal sign, for\n"
               "                       spreadsheets set to a European language (gradebooks stay as the\n"
               "                       platforms read them: \",\" and \".\")\n"
               "  --html FILE.html     one page for the class: a summary, the table and a plot per student\n"
               "  --gradebook moodle|canvas FILE.csv\n"
               "                       the scores for a learning platform's gradebook import, one row per\n"
               "                       student the answers name: the share of the three compounds whose\n"
               "                       answer passes, 0 to 100 (needs --answers). Moodle: reference (or\n"
               "                       lms id), student name, score; Canvas: Student, ID, SIS User ID (the\n"
               "                       reference or lms id), SIS Login ID, Section, score, and a Points\n"
               "                       Possible row\n"
               "  --item NAME          the score's column, the grade item or assignment it becomes\n"
               "                       (default \"Vistrel Unknown\")\n"
               "  --roster FILE.csv    the roster that made the sessions: the gradebooks then carry each\n"
               "                       student's platform identifier (its lms id column, else the reference\n"
               "                       as the roster types it, letter case kept) and the whole name; the\n"
               "                       table and the class page the whole name\n"
               "\n"
               "The same table goes to standard output, unless an output is standard output itself (- or\n"
               "/dev/stdout, written as a stream: a shell's >> appends). No output may be the --answers file,\n"
               "a session file or the other output. A SESSION may also be given as a reference when\n"
               "Sessions/<REFERENCE>.kvl exists. The demonstration session DEMO is left out (said once).\n"
               "Exit status: 0 when every file was read, 1 when some could not be (the rest are still graded),\n"
               "an output could not be written, or the answers or the roster cannot be used (nothing graded), 2\n"
               "for wrong usage or a refused output (nothing written).\n",
               to);
}

// One row of the answers file. An empty optional in umol means the compound was left blank, which
// is not the same as an answer of 0.
struct Answer {
    std::array<std::optional<double>, MaterialCount> umol;
    // The row's line in the file, kept so that a duplicate or a reference without a session can be
    // reported by line after the reading is over.
    int line = 0;
};
using Answers = std::map<std::string, Answer>;  // by reference in upper case

// Reads a whole file; false (reported) when it cannot be read.
bool readFile(const std::string& path, const char* what, std::string& content)
{
    // Binary mode hands the bytes on as they are on disk, so line ends reach the CSV and roster
    // readers untranslated.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vistrel-admin grade: cannot read the %s %s\n", what, PrintableText(path).c_str());
        return false;
    }
    // An empty file gives an empty string and still counts as read; whether that is acceptable is
    // left to the parser that gets the content.
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Reads the answers file; false (reported) when it cannot be used.
bool readAnswers(const std::string& path, Answers& answers)
{
    std::string content;
    if (!readFile(path, "answers", content))
        return false;
    const std::string shown = PrintableText(path);
    const CsvTable table = ReadCsvTable(content, AnswersHeader);
    // A problem of the table as a whole ends the reading here, before any row is looked at. Faults
    // in single rows are collected below instead.
    if (!table.problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", shown.c_str(), table.problem.c_str());
        return false;
    }
    // Reading goes on after a bad row, so one run reports the faults of the whole file. A single
    // fault is enough to make the result false, and runGrade then grades nothing.
    bool ok = true;
    for (const CsvRow& row : table.rows) {
        auto bad = [&](const std::string& why) {
            std::fprintf(stderr, "%s: line %d: %s\n", shown.c_str(), row.line, PrintableText(why).c_str());
            ok = false;
        };
        if (!row.error.empty() || row.fields.size() != 4) {
            bad(!row.error.empty() ? row.error
                                   : "expected 4 fields, found " + std::to_string(row.fields.size()) + " separated by "
                        + SeparatorName(table.separator));
            continue;
        }
        // Folded to upper case here and again for each session in runGrade. Both sides must use
        // the same function, or an answer would not find its session.
        const std::string reference = UpperCaseAsTyped(row.fields[0]);
        Answer answer;
        answer.line = row.line;
        for (int m = 0; m < MaterialCount; ++m) {
            const std::string& text = row.fields[1 + m];
            if (text.empty())
                continue;  // no answer for this compound
            // The decimal sign is normalised before parsing, with the table's separator as the
            // guide. Text that does not parse and negative numbers are both refused, while 0 is a
            // valid answer.
            answer.umol[m] = ParseRealNumber(WithDecimalPoint(text, table.separator));
            if (!answer.umol[m] || *answer.umol[m] < 0)
                bad("\"" + text + "\" is no concentration (micromoles per litre, as 12.5)");
        }
        if (reference.empty())
            bad("empty reference");
        else if (const auto [it, fresh] = answers.emplace(reference, answer); !fresh)
            bad("the reference " + reference + " is answered twice (line " + std::to_string(it->second.line)
                + " first)");
    }
    return ok;
}

// Who each student is on the learning platform, from the roster that made the sessions.
struct Identity {
    // platformId is what a gradebook identifies the student by; fullName replaces the name stored
    // in the session file.
    std::string platformId, fullName;
};
// Fills identities and sets hasLmsId even when the roster has problems, and then returns false.
// The caller must not use either of them after a false result.
bool readRoster(const std::string& path, std::map<std::string, Identity>& identities, bool& hasLmsId)
{
    std::string content;
    if (!readFile(path, "roster", content))
        return false;
    const Roster roster = ReadRoster(content, RosterUse::Identify);
    for (const std::string& p : roster.problems)
        std::fprintf(stderr, "%s: %s\n", PrintableText(path).c_str(), p.c_str());
    hasLmsId = roster.hasLmsId;
    // Stored under the reference as ReadRoster delivers it, while runGrade looks it up in upper
    // case, so the two forms have to agree. The assignment lets a later row replace an earlier one
    // with the same reference.
    for (const RosterSession& row : roster.sessions)
        identities[row.texts.reference] = {row.platformId(), row.texts.studentName};
    return roster.problems.empty();
}

// An output must not replace a session file, and an input must not be overwritten.
std::string checkOutput(const std::string& output, const std::vector<std::string>& sessionPaths)
{
    // An empty path means the option was not given, which is no clash.
    if (output.empty())
        return {};
    if (const std::string why = ReportOutputRefusal(output, sessionPaths); !why.empty())
        return output + " would replace a session file: " + why;
    return {};
}

// No output may be a session file or an input, and no two outputs one file: the grades would replace the
// teacher's answer key, or one output the other.
std::string outputRefusal(const std::string& output, const std::string& html, const std::string& gradebook,
                          const std::string& answers, const std::string& roster, const std::vector<std::string>& paths)
{
    // The order of this array matters: index 2 selects the gradebook's wording in the messages
    // below, so a new output placed before it would shift that choice. The members are references
    // to the parameters and are valid only during this call.
    const struct {
        const std::string& path;
        const char* option;
    } outputs[] = {{output, "--output"}, {html, "--html"}, {gradebook, "--gradebook"}};
    const struct {
        const std::string& path;
        const char* option;
    } inputs[] = {{answers, "--answers"}, {roster, "--roster"}};
    // Each output is compared with the session files, then the inputs, then only the outputs
    // before it, which covers each pair once: --html is checked against --output, and --gradebook
    // against both.
    for (std::size_t o = 0; o < std::size(outputs); ++o) {
        if (outputs[o].path.empty())
            continue;
        if (const std::string clash = checkOutput(outputs[o].path, paths); !clash.empty())
            return clash;
        // Builds the message for either wording. With --output a.csv and --answers a.csv it reads
        // "--output a.csv and --answers a.csv name the same file; nothing was written"; for the
        // gradebook it is "--gradebook a.csv names the same file as a.csv; nothing was written".
        auto same = [&](const char* option, const std::string& path) {
            return std::string(outputs[o].option) + " " + outputs[o].path
                + (o == 2 ? " names the same file as " + path
                                                : std::string(" and ") + option + " " + path + " name the same file")
                + "; nothing was written";
        };
        for (const auto& in : inputs)
            if (!in.path.empty() && NameTheSameFile(outputs[o].path, in.path))
                return same(in.option, in.path);
        for (std::size_t other = 0; other < o; ++other)
            if (!outputs[other].path.empty() && NameTheSameFile(outputs[o].path, outputs[other].path))
                return o == 2 ? same(outputs[other].option, outputs[other].path)
                                                    : std::string(outputs[other].option) + " " + outputs[other].path
                        + " and " + outputs[o].option + " " + outputs[o].path + " name the same file; nothing was written";
    }
    return {};
}

// Cuts spaces only, so a tab survives and is refused by CheckGradeOptions. For two spaces, "Quiz
// 1" and one space, from is 2 and the last kept character is at 7, so 7 - 2 + 1 = 6 characters
// remain. Text of spaces alone must be caught first, because substr throws when it is started at
// npos.
std::string trimmedItem(const std::string& s)
{
    const std::size_t from = s.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// Reports a failure itself and returns false without ending the run, so that the caller can still
// try the remaining outputs.
bool writeOutput(const std::string& path, const std::string& content)
{
    const WriteOutcome written = WriteFileAtomically(path, ForOutput(path, content));
    if (written)
        return true;
    std::fprintf(stderr, "vistrel-admin grade: cannot write %s%s%s\n", PrintableText(path).c_str(),
                 written.problem.empty() ? "" : ": ", PrintableText(written.problem).c_str());
    return false;
}

// "ANN, BEN and CAT"
std::string listed(const std::vector<std::string>& names)
{
    std::string out;
    // The test for the last name comes before the comma: of three names the second gets ", " and
    // the third " and ", and of two names the second gets " and " straight away.
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + PrintableText(names[i]);
    return out;
}

// Relies on CheckGradeOptions having accepted the options: the tolerance is dereferenced and the
// second gradebook value indexed without another test. The refusals of outputs, answers and roster
// come before any session is loaded, and nothing is written until every answer row has found its
// session.
int runGrade(GradeOptions o)
{
    // Files named on the command line are taken from the folder the command was started in; a bare
    // reference names a session file of the working folder.
    o.answers = CommandLinePath(o.answers);
    o.output = CommandLinePath(o.output);
    o.html = CommandLinePath(o.html);
    o.roster = CommandLinePath(o.roster);
    const std::string gradebookPath = o.gradebook.empty() ? std::string() : CommandLinePath(o.gradebook[1]);
    // Whatever is not "canvas" becomes Moodle here. That holds only because CheckGradeOptions lets
    // no other platform name through, using the same LowerTrimmed form.
    const GradebookPlatform platform =
        !o.gradebook.empty() && LowerTrimmed(o.gradebook[0]) == "canvas" ? GradebookPlatform::Canvas
                                                                         : GradebookPlatform::Moodle;
    const std::string item = trimmedItem(o.item.value_or(DefaultGradebookItem));
    const double tolerance = *ParseRealNumber(o.tolerance);
    // The order counts: the option paths above are resolved before the working folder is entered,
    // and the session arguments below after it. Swapping them would make relative names point to
    // other files.
    if (!EnterWorkingFolder())
        return 2;

    std::vector<std::string> paths;
    for (const std::string& arg : o.sessions)
        paths.push_back(SessionPath(arg));
    // Checked before any input is read, so a refused output costs nothing and leaves each file as
    // it was.
    if (const std::string refusal = outputRefusal(o.output, o.html, gradebookPath, o.answers, o.roster, paths);
        !refusal.empty())
        return UsageError("grade", refusal);

    Answers answers;
    if (!o.answers.empty() && !readAnswers(o.answers, answers)) {
        std::fputs("Nothing graded.\n", stderr);
        return 1;
    }
    std::map<std::string, Identity> identities;
    bool hasLmsId = false;
    if (!o.roster.empty() && !readRoster(o.roster, identities, hasLmsId)) {
        std::fputs("Nothing graded.\n", stderr);
        return 1;
    }

    const std::string demo = DemoSessionTexts().reference;
    // One record serves all files and is overwritten by each load, so whatever is kept of a
    // session has to be put into its GradedSession within the same pass.
    auto record = std::make_unique<SessionRecord>();
    std::vector<GradedSession> graded;
    // Used as a set: only the presence of a key is tested, never the value.
    std::map<std::string, bool> known;  // every reference the sessions given stand for
    std::vector<std::string> unanswered, notInRoster;
    int unreadable = 0;
    bool demoSkipped = false;
    for (const std::string& path : paths) {
        if (!LoadRecordFile(path, *record)) {
            std::fprintf(stderr, "vistrel-admin grade: %s: %s\n", PrintableText(path).c_str(),
                         UnreadableReason(path).c_str());
            ++unreadable;
            // An answer for a file that cannot be read is no typo.
            known[UpperCaseAsTyped(fs::path(path).stem().string())] = true;
            continue;
        }
        GradedSession s;
        s.reference = record->reference.str();
        const std::string key = UpperCaseAsTyped(s.reference);
        // Entered before the test for the demonstration session, so an answer row for DEMO counts
        // as matched and is ignored instead of stopping the run.
        known[key] = true;
        // The demonstration session is nobody's work: it stays out of the grades and the class's counts.
        if (s.reference == demo) {
            if (!demoSkipped)
                std::fprintf(stderr, "vistrel-admin grade: left out the demonstration session %s (%s)\n",
                             demo.c_str(), PrintableText(path).c_str());
            demoSkipped = true;
            continue;
        }
        s.studentName = record->studentName.str();
        // The roster's name takes precedence over the one in the session file. A session the
        // roster lacks is still graded, under its own name and without a platform identifier.
        if (const auto it = identities.find(key); it != identities.end()) {
            s.platformId = it->second.platformId;
            s.studentName = it->second.fullName;
        } else if (!o.roster.empty()) {
            notInRoster.push_back(s.reference);
        }
        s.analysis = AnalyseUnknown(*record);
        // A session without a row stays in the results with answered left unset. It is listed as
        // unanswered only when an answers file was given at all.
        if (const auto it = answers.find(key); it != answers.end()) {
            s.answerUmol = it->second.umol;
            s.answered = true;
        } else if (!o.answers.empty()) {
            unanswered.push_back(s.reference);
        }
        // s must not be used after the move; the two lists above have taken their own copies of
        // the reference.
        graded.push_back(std::move(s));
    }
    // A row that names no session is a typo that would drop a student from the gradebook: nothing is graded.
    bool answersMatch = true;
    // All unmatched rows are reported before the run stops. They come in the order of the
    // references, since the map is sorted by them, not in the order of the lines.
    for (const auto& [reference, answer] : answers)
        if (!known.count(reference)) {
            std::fprintf(stderr, "%s: line %d: the reference %s matches none of the session files given\n",
                         PrintableText(o.answers).c_str(), answer.line, PrintableText(reference).c_str());
            answersMatch = false;
        }
    if (!answersMatch) {
        std::fputs("Nothing graded.\n", stderr);
        return 1;
    }
    // Missing answers and missing roster rows are only reported; neither changes the exit status.
    if (!unanswered.empty())
        std::fprintf(stderr, "vistrel-admin grade: no answers for %zu session%s: %s\n", unanswered.size(),
                     unanswered.size() == 1 ? "" : "s", listed(unanswered).c_str());
    if (!notInRoster.empty())
        std::fprintf(stderr, "vistrel-admin grade: not in the roster, so named by the session file: %s\n",
                     listed(notInRoster).c_str());

    // Standard output may itself be one of the outputs (--output -, or a name of the file it is
    // redirected to): the table then stays out of it.
    if (!IsStandardOutput(o.output) && !IsStandardOutput(o.html) && !IsStandardOutput(gradebookPath))
        std::fputs(GradeTable(graded, tolerance).c_str(), stdout);
    // In each step below the write stands to the left of "&& written". The other way round, one
    // failed output would short-circuit the rest and they would not be attempted.
    bool written = true;
    if (!o.output.empty()) {
        // The table is built with decimal points and converted as a whole afterwards. The
        // gradebook below does not go through that conversion, whatever --decimal-comma says.
        const std::string csv = GradeCsv(graded, tolerance);
        written = writeOutput(o.output, o.decimalComma ? WithDecimalComma(csv) : csv) && written;
    }
    if (!o.html.empty())
        written = writeOutput(o.html, ClassPage(graded, tolerance)) && written;
    // Without a roster hasLmsId is still false, so the identifier column is headed "reference".
    if (!gradebookPath.empty())
        written = writeOutput(gradebookPath, GradebookCsv(graded, platform, item, tolerance,
                                                          hasLmsId ? RosterLmsIdColumn : "reference"))
            && written;
    return unreadable == 0 && written ? 0 : 1;
}

} // namespace

// A returned value is the exit status with which the command ends at once; nullopt means that into
// is filled and the command goes on. Values are only stored here, their meaning is judged by
// CheckGradeOptions.
std::optional<int> ParseGradeOptions(const AdminArgs& args, GradeOptions& into)
{
    CLI::App app;
    PrepareCommand(app);
    // When one of these options is repeated, the last value wins instead of being an error.
    auto valued = [&app](const char* option, std::string& value) {
        return app.add_option(option, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    valued("--answers", into.answers);
    valued("--tolerance", into.tolerance);
    valued("--output", into.output);
    valued("--html", into.html);
    valued("--roster", into.roster);
    // Read into a local string so that an option left out differs from an empty one: without
    // --item the default name is used later, while --item "" is kept as empty and refused by the
    // check.
    std::string item;
    CLI::Option* itemOption = valued("--item", item);
    // Every value of every --gradebook is kept, so that a second one is refused in words, not lost.
    app.add_option("--gradebook", into.gradebook)
        ->expected(2)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--decimal-comma", into.decimalComma);
    app.add_option("sessions", into.sessions);
    if (const auto status = ParseCommand(app, args, "grade", usage))
        return status;
    // Two values make one gradebook, rounded up so that an incomplete one counts as well: 1 or 2
    // values give 1, 3 or 4 give 2.
    into.gradebookGiven = static_cast<int>((into.gradebook.size() + 1) / 2);
    if (itemOption->count() > 0)
        into.item = item;
    return std::nullopt;
}

// Returns the message for the first fault found, or an empty string when the options can be used.
std::string CheckGradeOptions(const GradeOptions& o)
{
    const std::optional<double> tolerance = ParseRealNumber(o.tolerance);
    if (!tolerance || *tolerance < 0)
        return "--tolerance takes a percentage of 0 or more, as 5 or 2.5";
    // This and the next test together leave gradebook with either no values or exactly two, which
    // makes the indexing of [0] and [1] below and in runGrade valid. Three values count as two
    // gradebooks and are refused here.
    if (o.gradebookGiven > 1)
        return "--gradebook is given " + std::to_string(o.gradebookGiven) + " times; one gradebook a run";
    if (o.gradebook.size() == 1)
        return "--gradebook needs two values: moodle or canvas, then the file to write";
    if (o.sessions.empty())
        return "no session file given";
    // Without a gradebook the remaining tests have nothing to look at, except that an item name
    // alone would have no effect and is refused.
    if (o.gradebook.empty())
        return o.item ? "--item goes with --gradebook" : "";
    const std::string platform = LowerTrimmed(o.gradebook[0]);
    if (platform != "moodle" && platform != "canvas")
        return "--gradebook takes moodle or canvas, then the file to write";
    if (o.answers.empty())
        return "--gradebook needs --answers: the scores come from the students' answers";
    if (o.gradebook[1].empty())
        return "--gradebook needs a file name";
    // Tested in the same trimmed form that runGrade writes, so a name of spaces alone is caught as
    // empty.
    const std::string item = trimmedItem(o.item.value_or(DefaultGradebookItem));
    if (item.empty() || item.find_first_of("\r\n\t") != std::string::npos)
        return "--item takes a name on one line";
    return {};
}

int AdminGrade(const AdminArgs& args)
{
    return ParseCheckRun(args, "grade", ParseGradeOptions, CheckGradeOptions, runGrade);
}
