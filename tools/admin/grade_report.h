// vistrel-admin grade: the class's results as a CSV table, a readable table and a class page.
#pragma once

#include "model/unknown_analysis.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One graded session: who it is, what their own data give and what they answered.
struct GradedSession {
    std::string reference;
    std::string studentName;  // the roster's whole name when the roster is at hand
    std::string platformId;   // the student's identifier on the learning platform; "" for the reference
    UnknownAnalysis analysis;
    std::array<std::optional<double>, MaterialCount> answerUmol;  // empty: no answer given
    bool answered = false;  // the answers file has a row for this session
};

// An answer within tolerancePercent of the true value, or within this many µmol/l, passes.
inline constexpr double AnswerFloorUmol = 0.10;

struct AnswerJudgement {
    std::optional<double> errorPercent;  // empty without an answer or when the true value is 0
    std::optional<bool> pass;            // empty without an answer
};
AnswerJudgement JudgeAnswer(double trueUmol, std::optional<double> answerUmol, double tolerancePercent);
// One compound's answer (material 1..3) in a session; nothing is judged against a damaged composition.
AnswerJudgement JudgeSessionAnswer(const GradedSession& session, int material, double tolerancePercent);

// One note in words, as the CSV's notes column gives it.
std::string NoteText(const AnalysisNote& note);
// The notes of one compound's row: the session's own notes and those about that compound.
std::vector<std::string> RowNotes(const UnknownAnalysis& analysis, int material);

// One table row per session and compound: the CSV's columns, as texts.
struct GradeRow {
    std::string reference, studentName, compound, trueUmol, ownData, answer, errorPercent, verdict, notes;
};
std::vector<GradeRow> GradeRows(const GradedSession& session, double tolerancePercent);

// The CSV: a byte-order mark, the header, CR LF after every line.
std::string GradeCsv(const std::vector<GradedSession>& sessions, double tolerancePercent);
// The same rows as a table for a terminal, columns aligned.
std::string GradeTable(const std::vector<GradedSession>& sessions, double tolerancePercent);
// One self-contained page for the class: the table and, per student, a plot of the Unknown with
// the fit and the student's standards. Prints on A4.
std::string ClassPage(const std::vector<GradedSession>& sessions, double tolerancePercent);
