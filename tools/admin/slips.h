// The slips a teacher hands out: one printable page with a slip per student (the name, the session
// reference, the password and how to start), never the Unknown's composition.
#pragma once

#include <string>
#include <vector>

struct Slip {
    std::string reference;
    std::string password;
    std::string studentName;
};

// The languages the slips are written in, as --lang takes them ("en" first): those of the program.
const std::vector<std::string>& SlipLanguages();
bool IsSlipLanguage(const std::string& language);

// One self-contained HTML page (no script, nothing from elsewhere): the slips in two columns with
// dashed cut lines between them, laid out for A4 in print, in `language` (one of SlipLanguages(), its
// words those the student's screens show). Every text is escaped.
std::string SlipsPage(const std::vector<Slip>& slips, const std::string& language = "en");
