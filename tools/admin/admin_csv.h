// CSV as spreadsheets write it (RFC 4180), for the rosters and answer files the admin tool reads
// and the tables it writes.
#pragma once

#include <string>
#include <vector>

// One record of a CSV file: its fields and the line it starts on.
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
    std::string error;
};

// Fields separated by commas, records by CR LF (a lone LF is taken too); a quoted field may hold
// commas, line breaks and doubled quotes. A byte-order mark is skipped; blank lines are no rows.
std::vector<CsvRow> ParseCsv(const std::string& text);
// Blanks and tabs at both ends removed, A-Z in lower case.
std::string LowerTrimmed(std::string s);
// True when the first row, each field trimmed and in lower case, joined by commas, is `header`.
bool HeaderIs(const std::vector<CsvRow>& rows, const std::string& header);
// A field as a CSV line holds it: quoted when it contains a comma, a quote or a line break.
std::string CsvField(const std::string& text);
