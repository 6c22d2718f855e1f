// A class roster for vistrel-admin generate and grade: one session per row, read as spreadsheets save it.
#pragma once

#include "model/session_check.h"

#include <string>
#include <vector>

inline constexpr const char* RosterHeader = "reference,password,student name,acenaphthene,anthracene,perylene";
// An optional last column: the student's identifier on the learning platform (username, ID number, email).
inline constexpr const char* RosterLmsIdColumn = "lms id";

// What a roster is read for.
enum class RosterUse {
    Generate,       // every row makes a session; its concentrations are checked
    DrawnUnknowns,  // as Generate, but every concentration cell is empty: the Unknowns are drawn
    Identify,       // who each row is (reference, name, lms id); the other cells are not read
};

struct RosterSession {
    int line = 0;
    GenerationTexts texts;       // the reference in upper case, as the login box turns it; the full name
    std::string typedReference;  // the reference as the roster types it, letter case kept
    std::string lmsId;           // "" without the column or in an empty cell
    // The student's identifier on the learning platform: the lms id, else the reference as typed.
    const std::string& platformId() const { return lmsId.empty() ? typedReference : lmsId; }
};

struct Roster {
    bool hasLmsId = false;                // the header ends in "lms id"
    std::vector<RosterSession> sessions;  // the rows that pass every check, in file order
    std::vector<std::string> problems;    // "line N: why", one per problem found
    std::size_t badRows = 0;
    bool headerUnreadable = false;        // then `problems` holds the header's problem alone
};

// The header's separator (comma, semicolon or tab) separates every row; with a semicolon or a tab a
// decimal comma in a concentration is a decimal point. Spaces around every field are dropped. Each row
// is checked by the admin tool's rules (CheckSessionTexts with TextRules::Issued; for Identify the
// reference alone), and a reference may appear once. With DrawnUnknowns a concentration cell that
// holds anything is a problem; the sessions' concentration texts are then empty.
Roster ReadRoster(const std::string& content, RosterUse use = RosterUse::Generate);

// One problem of CheckSessionTexts as a console line says it: `empty reference`, `reference "AB 03"
// holds a space`, `Invalid value. (perylene "abc" is not a number from 0.00 to 100.00)`; a concentration
// is named by concentrationNames[0..2].
std::string DescribeTextProblem(const SessionTextProblem& problem, const GenerationTexts& texts,
                                const char* const concentrationNames[3]);
