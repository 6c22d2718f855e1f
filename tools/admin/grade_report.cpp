/*
 * Turns graded sessions into text: a session gives one row per compound, each answer is judged
 * against the true amount, and the rows become either CSV or an aligned terminal table. GradeRows
 * feeds both outputs, so they agree on figures and verdicts. Materials are numbered from 1 while
 * the per-compound arrays start at 0, which is why indexes read `material - 1`.
 */
#include "tools/admin/grade_report.h"

#include "model/number_text.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"

#include <algorithm>
#include <cmath>

namespace {

std::string compound(int material) { return std::string(MaterialName(material)); }

std::string measurementName(int material, int slot)
{
    if (material == Unknown)
        return "the Unknown";
    return compound(material) + (slot < 10 ? " 0" : " ") + std::to_string(slot);
}

} // namespace

// The switch has no default, so a kind without a case gives an empty text. The main band case
// indexes with `material - 1`, so such a note has to name a compound, not 0.
std::string NoteText(const AnalysisNote& n)
{
    switch (n.kind) {
    case AnalysisNoteKind::NoDilutionMeasured: return "no measured dilution of " + compound(n.material);
    case AnalysisNoteKind::NoUsableDilution:
        return "no reading of the " + compound(n.material) + " dilutions below 1.9";
    case AnalysisNoteKind::UnknownNotMeasured: return "the Unknown is not measured";
    case AnalysisNoteKind::NotSeparable:
        return compound(n.material) + " cannot be separated from the others in this data";
    case AnalysisNoteKind::FastScan: return "Fast scan: " + measurementName(n.material, n.slot);
    case AnalysisNoteKind::NoReference: return "read without a reference: " + measurementName(n.material, n.slot);
    case AnalysisNoteKind::SaturatedMainBand:
        return "the Unknown reads 1.9 or more at " + std::to_string(MainBandNm[n.material - 1]) + " nm ("
            + compound(n.material) + "'s main band)";
    case AnalysisNoteKind::LargeResidual: return "large fit residual (rms " + FixedText(n.value, 0, 3) + ")";
    case AnalysisNoteKind::DamagedComposition: return "the session's Unknown composition is damaged";
    }
    return {};
}

namespace {

// Notes about one compound belong on its row; those about the Unknown or the session on every row.
bool belongsTo(const AnalysisNote& n, int material)
{
    return n.material == material || n.material == 0 || n.material == Unknown;
}

std::string joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : separator) + p;
    return out;
}

// A number for a cell; a value that is not finite has no text (no "Nan" or "Inf" in a class's results).
std::string number(std::optional<double> value)
{
    return value && std::isfinite(*value) ? FixedText(*value, 0, 2) : std::string();
}

} // namespace

// The error is signed, answer minus truth. With a true value of 1.00 and 5 percent, the tolerance
// alone allows 0.05, so the floor of 0.10 decides: 1.08 passes although its error is +8 percent.
AnswerJudgement JudgeAnswer(double trueUmol, std::optional<double> answerUmol, double tolerancePercent)
{
    AnswerJudgement j;
    if (!answerUmol)
        return j;
    const double error = *answerUmol - trueUmol;
    // A true value of 0 has no relative error, but the verdict still follows from the floor: an
    // answer of 0.05 passes.
    if (trueUmol != 0)
        j.errorPercent = error / trueUmol * 100.0;
    // Answers come with two decimals: 1.90 against 2.00 is within 0.10, whatever binary fractions say.
    const double allowed = std::max(trueUmol * tolerancePercent / 100.0, AnswerFloorUmol);
    // The slack covers rounding in the subtraction but not a wrong second decimal: 1.89 against
    // 2.00 at 5 percent still fails.
    j.pass = std::fabs(error) <= allowed * (1 + 1e-9);
    return j;
}

// `material` must be 1 to MaterialCount, since it indexes both arrays without a check. The
// gradebook score goes through here too, so its passes match the report's verdicts.
AnswerJudgement JudgeSessionAnswer(const GradedSession& session, int material, double tolerancePercent)
{
    // A damaged composition is no truth to grade against: no error, no verdict.
    if (CompositionIsDamaged(session.analysis))
        return {};
    return JudgeAnswer(session.analysis.trueUmol[material - 1], session.answerUmol[material - 1], tolerancePercent);
}

std::vector<std::string> RowNotes(const UnknownAnalysis& analysis, int material)
{
    std::vector<std::string> out;
    for (const AnalysisNote& n : analysis.notes)
        if (belongsTo(n, material))
            out.push_back(NoteText(n));
    return out;
}

std::vector<GradeRow> GradeRows(const GradedSession& session, double tolerancePercent)
{
    std::vector<GradeRow> rows;
    for (int m = 1; m <= MaterialCount; ++m) {
        const bool damaged = CompositionIsDamaged(session.analysis);
        const double truth = session.analysis.trueUmol[m - 1];
        const AnswerJudgement j = JudgeSessionAnswer(session, m, tolerancePercent);
        GradeRow row;
        row.reference = session.reference;
        row.studentName = session.studentName;
        row.compound = compound(m);
        // For a damaged composition the truth is withheld, while own data and the answer still
        // show. The error and verdict stay empty because JudgeSessionAnswer returned an empty
        // judgement.
        row.trueUmol = damaged ? std::string() : number(truth);
        row.ownData = number(session.analysis.fromOwnData[m - 1]);
        row.answer = number(session.answerUmol[m - 1]);
        row.errorPercent = number(j.errorPercent);
        // `!j.pass` asks whether there is a verdict at all, and `*j.pass` which one it is; without
        // the first test an empty optional would be read.
        row.verdict = !j.pass ? "" : *j.pass ? "pass" : "fail";
        row.notes = joined(RowNotes(session.analysis, m), "; ");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string GradeCsv(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    // The header is typed by hand, so its nine names have to keep the order of the fields given to
    // CsvRecord below.
    std::string out = std::string(Utf8Bom)
        + "reference,student name,compound,true value,from own data,answer,answer error %,verdict,notes\r\n";
    for (const GradedSession& s : sessions)
        for (const GradeRow& r : GradeRows(s, tolerancePercent))
            out += CsvRecord({r.reference, r.studentName, r.compound, r.trueUmol, r.ownData, r.answer, r.errorPercent,
                              r.verdict, r.notes});
    return out;
}

std::string GradeTable(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    // All cells are gathered before any line is written, as a late row can widen a column. The
    // headings are the first row and count towards the widths. PrintableText is applied here, so
    // widths are measured on what is printed.
    std::vector<std::array<std::string, 9>> cells = {
        {"reference", "student", "compound", "true", "own data", "answer", "error %", "verdict", "notes"}};
    for (const GradedSession& s : sessions)
        for (const GradeRow& r : GradeRows(s, tolerancePercent))
            cells.push_back({PrintableText(r.reference), PrintableText(r.studentName), r.compound, r.trueUmol,
                             r.ownData, r.answer, r.errorPercent, r.verdict, PrintableText(r.notes)});
    // Columns by what a terminal shows: "Zoë" takes three of them, not its four bytes.
    std::array<std::size_t, 9> width{};
    for (const auto& row : cells)
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], DisplayWidth(row[c]));
    std::string out;
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Names left-aligned, numbers right-aligned; the notes run on to the end of the line.
            const bool number = c >= 3 && c <= 6;
            line += (c ? "  " : "") + (c + 1 < row.size() ? PaddedText(row[c], width[c], number) : row[c]);
        }
        // With empty notes the line ends in the verdict's padding and the two spaces between
        // columns, which are removed here.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}
