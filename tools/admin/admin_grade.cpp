// vistrel-admin grade: the Unknown of each session worked out from the student's own data, and the
// student's answers graded against the true composition.
#include "tools/admin/admin.h"

#include "model/number_parse.h"
#include "model/unknown_analysis.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"
#include "tools/admin/cli_folder.h"
#include "tools/admin/cli_sessions.h"
#include "tools/admin/grade_report.h"
#include "tools/admin/gradebook.h"
#include "tools/admin/output_guard.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {
namespace fs = std::filesystem;

const char* const AnswersHeader = "reference,acenaphthene,anthracene,perylene";

void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] grade [--answers FILE.csv] [--tolerance PERCENT] [--output FILE.csv]\n"
               "                     [--html FILE.html] [--gradebook moodle|canvas FILE.csv [--item NAME]]\n"
               "                     SESSION.kvl...\n"
               "\n"
               "For each session file: the true composition of the Unknown, and the composition worked out from\n"
               "the student's own data (absorptivities from the student's measured dilutions, the Unknown's\n"
               "spectrum fitted by weighted least squares over the readings below 1.9). Notes say why a value\n"
               "is missing and flag Fast scans, a saturated main band and a large fit residual.\n"
               "\n"
               "  --answers FILE.csv   the students' answers, with the header\n"
               "                       reference,acenaphthene,anthracene,perylene (micromoles per litre)\n"
               "  --tolerance PERCENT  an answer passes within PERCENT of the true value (default 5), or\n"
               "                       within 0.10 micromoles per litre, whichever is larger\n"
               "  --output FILE.csv    one row per session and compound: reference, student name, compound,\n"
               "                       true, from own data, answer, answer error %, verdict, notes\n"
               "  --html FILE.html     one page for the class: a summary, the table and a plot per student\n"
               "  --gradebook moodle|canvas FILE.csv\n"
               "                       the scores for a learning platform's gradebook import, one row per\n"
               "                       student the answers name: the share of the three compounds whose\n"
               "                       answer passes, 0 to 100 (needs --answers). Moodle: reference,\n"
               "                       student name, score; Canvas: Student, ID, SIS User ID (the\n"
               "                       reference), SIS Login ID, Section, score, and a Points Possible row\n"
               "  --item NAME          the score's column, the grade item or assignment it becomes\n"
               "                       (default \"Vistrel Unknown\")\n"
               "\n"
               "The same table goes to standard output, unless an output is standard output itself (- or\n"
               "/dev/stdout, written as a stream: a shell's >> appends). No output may be the --answers file,\n"
               "a session file or the other output. A SESSION may also be given as a reference when\n"
               "Sessions/<REFERENCE>.kvl exists.\n"
               "Exit status: 0 when every file was read, 1 when some could not be (the rest are still graded)\n"
               "or an output could not be written, 2 for wrong usage or a refused output (nothing written).\n",
               to);
}

using Answers = std::map<std::string, std::array<std::optional<double>, MaterialCount>>;

// Reads the answers file; false (reported) when it cannot be used.
bool readAnswers(const std::string& path, Answers& answers)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "vistrel-admin grade: cannot read %s\n", PrintableText(path).c_str());
        return false;
    }
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string shown = PrintableText(path);
    const CsvTable table = ReadCsvTable(content, AnswersHeader);
    if (!table.problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", shown.c_str(), table.problem.c_str());
        return false;
    }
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
        const std::string reference = UpperCaseAsTyped(row.fields[0]);
        std::array<std::optional<double>, MaterialCount> values;
        for (int m = 0; m < MaterialCount; ++m) {
            const std::string& text = row.fields[1 + m];
            if (text.empty())
                continue;  // no answer for this compound
            values[m] = ParseRealNumber(WithDecimalPoint(text, table.separator));
            if (!values[m] || *values[m] < 0)
                bad("\"" + text + "\" is no concentration (micromoles per litre, as 12.5)");
        }
        if (reference.empty())
            bad("empty reference");
        else if (!answers.emplace(reference, values).second)
            bad("the reference " + reference + " is answered twice");
    }
    return ok;
}

// An output must not replace a session file, and an input must not be overwritten.
std::string checkOutput(const std::string& output, const std::vector<std::string>& sessionPaths)
{
    if (output.empty())
        return {};
    if (const std::string why = ReportOutputRefusal(output, sessionPaths); !why.empty())
        return output + " would replace a session file: " + why;
    return {};
}

// Neither output may be the answers file, and the two outputs may not be one file: the grades would
// replace the teacher's answer key, or one output the other.
std::string outputOverAnswers(const std::string& output, const std::string& html, const std::string& answers)
{
    const struct {
        const std::string& path;
        const char* option;
    } outputs[] = {{output, "--output"}, {html, "--html"}};
    for (const auto& o : outputs)
        if (!o.path.empty() && !answers.empty() && NameTheSameFile(o.path, answers))
            return std::string(o.option) + " " + o.path + " and --answers " + answers
                + " name the same file; nothing was written";
    if (!output.empty() && !html.empty() && NameTheSameFile(output, html))
        return "--output " + output + " and --html " + html + " name the same file; nothing was written";
    return {};
}

std::string trimmedItem(const std::string& s)
{
    const std::size_t from = s.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// Which of `others` names the same file as `path` ("" when none does).
std::string sameFileAs(const std::string& path, const std::vector<std::string>& others)
{
    for (const std::string& other : others)
        if (!other.empty() && NameTheSameFile(path, other))
            return other;
    return {};
}

bool writeOutput(const std::string& path, const std::string& content)
{
    const WriteOutcome written = WriteFileAtomically(path, ForOutput(path, content));
    if (written)
        return true;
    std::fprintf(stderr, "vistrel-admin grade: cannot write %s%s%s\n", PrintableText(path).c_str(),
                 written.problem.empty() ? "" : ": ", PrintableText(written.problem).c_str());
    return false;
}

} // namespace

int AdminGrade(const AdminArgs& args)
{
    CLI::App app;
    PrepareCommand(app);
    std::string answersPath, output, html, toleranceText = "5";
    std::vector<std::string> sessions;
    auto valued = [&app](const char* option, std::string& into) {
        app.add_option(option, into)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    valued("--answers", answersPath);
    valued("--tolerance", toleranceText);
    valued("--output", output);
    valued("--html", html);
    std::vector<std::string> gradebook;
    std::string item = DefaultGradebookItem;
    app.add_option("--gradebook", gradebook)->expected(2)->allow_extra_args(false);
    CLI::Option* itemOption =
        app.add_option("--item", item)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("sessions", sessions);
    if (const auto status = ParseCommand(app, args, "grade", usage))
        return *status;
    // Files named on the command line are taken from the folder the command was started in; a bare
    // reference names a session file of the working folder.
    answersPath = CommandLinePath(answersPath);
    output = CommandLinePath(output);
    html = CommandLinePath(html);
    if (!EnterWorkingFolder())
        return 2;

    std::vector<std::string> paths;
    for (const std::string& arg : sessions)
        paths.push_back(SessionPath(arg));
    std::string error;
    const std::optional<double> tolerance = ParseRealNumber(toleranceText);
    if (!tolerance || *tolerance < 0)
        error = "--tolerance takes a percentage of 0 or more, as 5 or 2.5";
    else if (sessions.empty())
        error = "no session file given";
    else if (const std::string clash = checkOutput(output, paths); !clash.empty())
        error = clash;
    else if (const std::string htmlClash = checkOutput(html, paths); !htmlClash.empty())
        error = htmlClash;
    else if (const std::string inputClash = outputOverAnswers(output, html, answersPath); !inputClash.empty())
        error = inputClash;
    GradebookPlatform platform = GradebookPlatform::Moodle;
    std::string gradebookPath;
    item = trimmedItem(item);
    if (error.empty() && !gradebook.empty()) {
        const std::string name = gradebook.size() == 2 ? LowerTrimmed(gradebook[0]) : "";
        gradebookPath = gradebook.size() == 2 ? CommandLinePath(gradebook[1]) : "";
        platform = name == "canvas" ? GradebookPlatform::Canvas : GradebookPlatform::Moodle;
        if (name != "moodle" && name != "canvas")
            error = "--gradebook takes moodle or canvas, then the file to write";
        else if (answersPath.empty())
            error = "--gradebook needs --answers: the scores come from the students' answers";
        else if (gradebookPath.empty())
            error = "--gradebook needs a file name";
        else if (const std::string clash = checkOutput(gradebookPath, paths); !clash.empty())
            error = clash;
        else if (const std::string same = sameFileAs(gradebookPath, {answersPath, output, html}); !same.empty())
            error = "--gradebook " + gradebookPath + " names the same file as " + same;
    } else if (error.empty() && itemOption->count() > 0) {
        error = "--item goes with --gradebook";
    }
    if (error.empty() && !gradebook.empty() && (item.empty() || item.find_first_of("\r\n\t") != std::string::npos))
        error = "--item takes a name on one line";
    if (!error.empty()) {
        std::fprintf(stderr, "vistrel-admin grade: %s\n", PrintableText(error).c_str());
        usage(stderr);
        return 2;
    }

    Answers answers;
    if (!answersPath.empty() && !readAnswers(answersPath, answers)) {
        std::fputs("Nothing graded.\n", stderr);
        return 1;
    }

    auto record = std::make_unique<SessionRecord>();
    std::vector<GradedSession> graded;
    std::map<std::string, bool> answerUsed;
    int unreadable = 0;
    for (const std::string& path : paths) {
        if (!LoadRecordFile(path, *record)) {
            std::fprintf(stderr, "vistrel-admin grade: %s: %s\n", PrintableText(path).c_str(),
                         UnreadableReason(path).c_str());
            ++unreadable;
            continue;
        }
        GradedSession s;
        s.reference = record->reference.str();
        s.studentName = record->studentName.str();
        s.analysis = AnalyseUnknown(*record);
        if (const auto it = answers.find(UpperCaseAsTyped(s.reference)); it != answers.end()) {
            s.answerUmol = it->second;
            s.answered = true;
            answerUsed[it->first] = true;
        }
        graded.push_back(std::move(s));
    }
    for (const auto& [reference, values] : answers)
        if (!answerUsed.count(reference))
            std::fprintf(stderr, "vistrel-admin grade: the answers name %s, which is none of the session files\n",
                         PrintableText(reference).c_str());

    // Standard output may itself be one of the outputs (--output -, or a name of the file it is
    // redirected to): the table then stays out of it.
    if (!IsStandardOutput(output) && !IsStandardOutput(html) && !IsStandardOutput(gradebookPath))
        std::fputs(GradeTable(graded, *tolerance).c_str(), stdout);
    bool written = true;
    if (!output.empty())
        written = writeOutput(output, GradeCsv(graded, *tolerance)) && written;
    if (!html.empty())
        written = writeOutput(html, ClassPage(graded, *tolerance)) && written;
    if (!gradebookPath.empty())
        written = writeOutput(gradebookPath, GradebookCsv(graded, platform, item, *tolerance)) && written;
    return unreadable == 0 && written ? 0 : 1;
}
