#include "tools/admin/gradebook.h"

#include "model/number_text.h"
#include "tools/admin/cli_csv.h"

// Divides by all compounds, not by those answered, so a skipped one costs as much as a wrong one:
// with three compounds, two answers that both pass give 66.67.
std::optional<double> GradebookScore(const GradedSession& session, double tolerancePercent)
{
    // A damaged session file gives no score: its answers cannot be judged.
    if (CompositionIsDamaged(session.analysis))
        return std::nullopt;
    int answered = 0, passed = 0;
    for (int m = 0; m < MaterialCount; ++m) {
        if (!session.answerUmol[m])
            continue;
        ++answered;
        const AnswerJudgement j = JudgeSessionAnswer(session, m + 1, tolerancePercent);
        passed += j.pass.value_or(false) ? 1 : 0;
    }
    // Keeps "no answer" apart from a score of 0, which a student with only wrong answers gets.
    if (answered == 0)
        return std::nullopt;
    return 100.0 * passed / MaterialCount;
}

std::string GradebookCsv(const std::vector<GradedSession>& sessions, GradebookPlatform platform,
                         const std::string& item, double tolerancePercent, const std::string& idColumn)
{
    const bool moodle = platform == GradebookPlatform::Moodle;
    std::string out = Utf8Bom;
    if (moodle) {
        out += CsvRecord({idColumn, "student name", item});
    } else {
        out += CsvRecord({"Student", "ID", "SIS User ID", "SIS Login ID", "Section", item});
        out += CsvRecord({"Points Possible", "", "", "", "", "100"});
    }
    for (const GradedSession& s : sessions) {
        if (!s.answered)
            continue;
        const std::optional<double> score = GradebookScore(s, tolerancePercent);
        // Moodle reads an empty cell of a new grade item as 0, and "-" as no grade.
        const std::string cell = score ? FixedText(*score, 0, 2) : moodle ? "-" : "";
        // The platforms match identifiers exactly: the one the roster typed, letter case kept.
        const std::string& id = s.platformId.empty() ? s.reference : s.platformId;
        if (moodle)
            out += CsvRecord({id, s.studentName, cell});
        else
            out += CsvRecord({s.studentName, "", id, "", "", cell});
    }
    return out;
}
