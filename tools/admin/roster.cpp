/*
 * Turns roster text into sessions, checking each row and collecting problems instead of stopping
 * at the first bad row, so the caller can report them together. A row becomes a session only when
 * it added no problem. The RosterUse decides what happens to the concentration cells: checked,
 * required to be empty, or ignored.
 */
#include "tools/admin/roster.h"

#include "tools/admin/cli_console.h"
#include "tools/admin/cli_csv.h"

#include <map>

namespace {
const char* const CompoundNames[3] = {"acenaphthene", "anthracene", "perylene"};
// Also the index of the optional lms id, which comes right after these six fields.
constexpr std::size_t RosterFields = 6;
const char* const DrawnText = "0";  // stands for a drawn concentration while a row is checked
} // namespace

// Values are quoted from `texts`, so the caller chooses whether the typed or the normalised form
// appears. The password's value is not put in the message.
std::string DescribeTextProblem(const SessionTextProblem& problem, const GenerationTexts& texts,
                                const char* const concentrationNames[3])
{
    switch (problem.field) {
    case SessionTextField::Reference:
        if (texts.reference.empty())
            return "empty reference";
        return "reference \"" + PrintableText(texts.reference) + "\" " + problem.reason;
    case SessionTextField::Password: return "password " + problem.reason;
    case SessionTextField::Concentration1:
    case SessionTextField::Concentration2:
    case SessionTextField::Concentration3: {
        // Gives 0, 1 or 2 (Concentration2 gives 1), which holds only while the three enumerators
        // stay consecutive and in column order.
        const int c = static_cast<int>(problem.field) - static_cast<int>(SessionTextField::Concentration1);
        return std::string("Invalid value. (") + concentrationNames[c] + " \""
            + PrintableText(texts.concentrations[c]) + "\" " + problem.reason + ")";
    }
    }
    return problem.reason;
}

Roster ReadRoster(const std::string& content, RosterUse use)
{
    Roster roster;
    const CsvTable table = ReadCsvTable(content, RosterHeader, RosterLmsIdColumn);
    if (!table.problem.empty()) {
        roster.problems.push_back(table.problem);
        roster.headerUnreadable = true;
        return roster;
    }
    roster.hasLmsId = table.optionalColumn;
    const std::size_t fields = RosterFields + (roster.hasLmsId ? 1 : 0);
    std::map<std::string, int> firstLineOf;
    for (const CsvRow& row : table.rows) {
        // A row is judged by whether the list grew past this size. A row with two bad cells adds
        // two problems but counts once in badRows.
        const std::size_t before = roster.problems.size();
        auto bad = [&](const std::string& why) {
            roster.problems.push_back("line " + std::to_string(row.line) + ": " + why);
        };
        // This test has to come before any field is read by index: with the lms id a row has seven
        // fields, and index 6 is the last.
        if (!row.error.empty() || row.fields.size() != fields) {
            bad(!row.error.empty() ? row.error
                                   : "expected " + std::to_string(fields) + " fields, found "
                        + std::to_string(row.fields.size()) + " separated by " + SeparatorName(table.separator));
            ++roster.badRows;
            continue;
        }
        RosterSession session;
        session.line = row.line;
        session.typedReference = row.fields[0];
        session.lmsId = roster.hasLmsId ? row.fields[RosterFields] : std::string();
        GenerationTexts& t = session.texts;
        t.reference = UpperCaseAsTyped(row.fields[0]);
        t.password = row.fields[1];
        t.studentName = row.fields[2];
        for (int c = 0; c < 3; ++c) {
            t.concentrations[c] = use == RosterUse::Generate ? WithDecimalPoint(row.fields[3 + c], table.separator)
                                                             : std::string(DrawnText);
            if (use == RosterUse::DrawnUnknowns && !row.fields[3 + c].empty())
                bad(std::string("the ") + CompoundNames[c] + " cell holds \"" + PrintableText(row.fields[3 + c])
                    + "\"; leave it empty: --random-unknowns draws every Unknown");
        }
        const SessionTextsCheck check = CheckSessionTexts(t, TextRules::Issued);
        for (const SessionTextProblem& p : check.problems) {
            if (use == RosterUse::Identify && p.field != SessionTextField::Reference)
                continue;  // only who the row is matters here
            GenerationTexts shown = t;  // a value as the file holds it, decimal comma and all
            for (int c = 0; c < 3; ++c)
                shown.concentrations[c] = row.fields[3 + c];
            bad(DescribeTextProblem(p, shown, CompoundNames));
        }
        // The "0" placeholders served the check alone; they are cleared so that no session seems
        // to have concentrations of 0.
        if (use != RosterUse::Generate)
            t.concentrations = {};
        if (!t.reference.empty())
            if (const auto [it, fresh] = firstLineOf.emplace(t.reference, row.line); !fresh)
                bad("reference \"" + PrintableText(t.reference) + "\" repeats line " + std::to_string(it->second));
        if (roster.problems.size() == before)
            roster.sessions.push_back(std::move(session));
        else
            ++roster.badRows;
    }
    return roster;
}
