// CSV as spreadsheets write it (RFC 4180), for the rosters and answer files the admin tool reads
// and the tables it writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of a CSV file: its fields and the line it starts on.
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
    std::string error;
};

// Fields separated by `separator` (a comma unless told), records by CR LF (a lone LF is taken too); a
// quoted field may hold separators, line breaks and doubled quotes. A byte-order mark is skipped; blank
// lines are no rows.
std::vector<CsvRow> ParseCsv(const std::string& text, char separator = ',');
// Blanks and tabs at both ends removed, A-Z in lower case.
std::string LowerTrimmed(std::string s);
// A field as a CSV line holds it: quoted when it contains a comma, a quote or a line break.
std::string CsvField(const std::string& text);

// A table as spreadsheets save it: the separator is the one of comma, semicolon and tab that the header
// line uses most; spaces (and tabs, unless they separate) around every field are dropped.
struct CsvTable {
    char separator = ',';
    bool optionalColumn = false;  // the header ends in the optional column
    std::vector<CsvRow> rows;  // the records after the header
    std::string problem;       // why the file cannot be read as the table asked for ("" when it can)
};
// Reads `text` as a table whose header, in lower case with its fields joined by commas, is `header`, or
// `header` and then `optionalColumn` when one is given (letter case and spaces around the header's
// fields do not matter). A file that is not UTF-8 text, or whose header differs, gives a problem that
// says what was found and what is expected.
CsvTable ReadCsvTable(const std::string& text, const std::string& header, const std::string& optionalColumn = "");
// "commas", "semicolons" or "tabs".
std::string SeparatorName(char separator);
// A number as a table with `separator` holds it, with "." as its decimal point: where a semicolon or a
// tab separates the fields, a single decimal comma ("60,5") is a decimal point.
std::string WithDecimalPoint(std::string number, char separator);

// Every CSV file the admin tool writes starts with a UTF-8 byte-order mark (so that spreadsheets read
// its names right) and ends each record with CR LF.
inline constexpr const char* Utf8Bom = "\xEF\xBB\xBF";
// `content` (a CSV starting with Utf8Bom) as it goes to `path`: without the mark when it continues a file
// through standard output (a shell's ">>" collecting a class), so the mark stays at the file's start.
std::string ForOutput(const std::string& path, std::string content);
// One record: the fields as CsvField gives them, separated by commas, then CR LF.
std::string CsvRecord(const std::vector<std::string>& fields);
// A CSV text written with "," between fields and "." as the decimal point, as spreadsheets set to a
// European language read it: ";" between fields and "," as the decimal sign of every field that is a
// number ("1.25", " -0.5", "1.234567890E-03"). A field that then holds ";" or a quote is quoted; line
// ends, a byte-order mark and every other text stay as they are.
std::string WithDecimalComma(std::string_view csv);
