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

// One self-contained HTML page (no script, nothing from elsewhere): the slips in two columns with
// dashed cut lines between them, laid out for A4 in print. Every text is escaped.
std::string SlipsPage(const std::vector<Slip>& slips);
