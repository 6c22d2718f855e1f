// A class roster for vistrel-admin generate: one session per row, read as spreadsheets save it.
#pragma once

#include "model/session_check.h"

#include <string>
#include <vector>

inline constexpr const char* RosterHeader = "reference,password,student name,acenaphthene,anthracene,perylene";

struct RosterSession {
    int line = 0;
    GenerationTexts texts;  // the reference in upper case, as the login box turns it
};

struct Roster {
    std::vector<RosterSession> sessions;  // the rows that pass every check, in file order
    std::vector<std::string> problems;    // "line N: why", one per problem found
    std::size_t badRows = 0;
    bool headerUnreadable = false;        // then `problems` holds the header's problem alone
};

// The header's separator (comma, semicolon or tab) separates every row; with a semicolon or a tab a
// decimal comma in a concentration is a decimal point. Spaces around every field are dropped. Each row
// is checked by the admin tool's rules (CheckSessionTexts with TextRules::Issued), and a reference may
// appear once.
Roster ReadRoster(const std::string& content);

// One problem of CheckSessionTexts as a console line says it: `empty reference`, `reference "AB 03"
// holds a space`, `Invalid value. (perylene "abc" is not a number from 0.00 to 100.00)`; a concentration
// is named by concentrationNames[0..2].
std::string DescribeTextProblem(const SessionTextProblem& problem, const GenerationTexts& texts,
                                const char* const concentrationNames[3]);
