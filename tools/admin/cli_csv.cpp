#include "tools/admin/cli_csv.h"

#include "model/session_check.h"
#include "session/file_io.h"

#include <array>

std::vector<CsvRow> ParseCsv(const std::string& text, char separator)
{
    std::vector<CsvRow> rows;
    std::size_t i = 0;
    int line = 1;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        i = 3;  // a byte-order mark from a spreadsheet
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                ++i;
                bool closed = false;
                while (i < text.size()) {
                    const char ch = text[i++];
                    if (ch == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                        } else {
                            closed = true;
                            break;
                        }
                    } else {
                        if (ch == '\n')
                            ++line;
                        field += ch;
                    }
                }
                if (!closed && row.error.empty())
                    row.error = "a quoted field is not closed";
                if (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n' && row.error.empty())
                    row.error = "text after a closing quote";
                while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                    ++i;
            } else {
                while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"' && row.error.empty())
                        row.error = "a quote inside an unquoted field";
                    field += text[i++];
                }
            }
            row.fields.push_back(std::move(field));
            if (i < text.size() && text[i] == separator) {
                ++i;
                continue;
            }
            endOfRecord = true;
            if (i < text.size() && text[i] == '\r')
                ++i;
            if (i < text.size() && text[i] == '\n')
                ++i;
            ++line;
        }
        // Blank lines (a trailing one above all) are no rows.
        if (!(row.fields.size() == 1 && row.fields[0].empty() && row.error.empty()))
            rows.push_back(std::move(row));
    }
    return rows;
}

std::string LowerTrimmed(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    std::size_t start = s.find_first_not_of(" \t");
    s.erase(0, start == std::string::npos ? s.size() : start);
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

namespace {
// `text` in quotes, a quote in it doubled.
std::string quotedField(const std::string& text)
{
    std::string quoted = "\"";
    for (const char ch : text)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}
} // namespace

std::string CsvField(const std::string& text)
{
    return text.find_first_of(",\"\r\n") == std::string::npos ? text : quotedField(text);
}

namespace {

std::string trimmed(const std::string& s)
{
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

// The first line of `text` (after a byte-order mark), up to a line break outside quotes.
std::string firstLine(const std::string& text)
{
    std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    const std::size_t start = i;
    bool quoted = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (!quoted && (text[i] == '\r' || text[i] == '\n'))
            break;
    }
    return text.substr(start, i - start);
}

char detectSeparator(const std::string& line)
{
    std::array<std::size_t, 3> counts{};
    static constexpr char candidates[3] = {',', ';', '\t'};
    bool quoted = false;
    for (const char ch : line) {
        if (ch == '"')
            quoted = !quoted;
        for (int c = 0; c < 3; ++c)
            if (!quoted && ch == candidates[c])
                ++counts[c];
    }
    int best = 0;
    for (int c = 1; c < 3; ++c)
        if (counts[c] > counts[best])
            best = c;
    return candidates[best];
}

// A line from the file for a message: tabs shown as <TAB>, other control characters as "?", cut short.
std::string shownLine(const std::string& line)
{
    std::string out;
    for (const char ch : line) {
        if (ch == '\t')
            out += "<TAB>";
        else
            out += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? '?' : ch;
        if (out.size() > 120) {
            out += "...";
            break;
        }
    }
    return out;
}

} // namespace

std::string SeparatorName(char separator)
{
    return separator == ';' ? "semicolons" : separator == '\t' ? "tabs" : "commas";
}

CsvTable ReadCsvTable(const std::string& text, const std::string& header, const std::string& optionalColumn)
{
    CsvTable table;
    if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0) {
        table.problem = "line 1: the file is UTF-16 text; save it as CSV UTF-8";
        return table;
    }
    int line = 1;
    for (std::size_t from = 0; from < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        if (!IsUtf8Text(std::string_view(text).substr(from, end - from))) {
            table.problem = "line " + std::to_string(line) + ": not UTF-8 text; save the file as CSV UTF-8";
            return table;
        }
        from = end + 1;
    }

    const std::string first = firstLine(text);
    table.separator = detectSeparator(first);
    table.rows = ParseCsv(text, table.separator);
    for (CsvRow& row : table.rows)
        for (std::string& field : row.fields)
            field = trimmed(field);

    auto shownHeader = [&](std::string fields) {
        for (char& ch : fields)
            if (ch == ',')
                ch = table.separator;
        return shownLine(fields);
    };
    const std::string wanted = "the first line must be the header " + shownHeader(header)
        + (optionalColumn.empty() ? std::string() : ", optionally followed by " + shownHeader("," + optionalColumn))
        + " (its fields separated by commas, semicolons or tabs)";
    if (table.rows.empty() || first.find_first_not_of(" \t") == std::string::npos) {
        table.problem = "line 1: " + wanted + "; the line is empty";
        return table;
    }
    const CsvRow& found = table.rows.front();
    std::string joined;
    for (std::size_t f = 0; f < found.fields.size(); ++f)
        joined += (f ? "," : "") + LowerTrimmed(found.fields[f]);
    table.optionalColumn = !optionalColumn.empty() && joined == header + "," + optionalColumn;
    if (found.line != 1 || !found.error.empty() || (joined != header && !table.optionalColumn)) {
        const std::size_t n = found.fields.size();
        const bool none = first.find_first_of(",;\t") == std::string::npos;
        table.problem = "line 1: " + wanted + "; found " + std::to_string(n) + (n == 1 ? " field" : " fields")
            + (none ? " (no comma, semicolon or tab)" : " separated by " + SeparatorName(table.separator)) + ": "
            + shownLine(first);
        return table;
    }
    table.rows.erase(table.rows.begin());
    return table;
}

std::string WithDecimalPoint(std::string number, char separator)
{
    if (separator == ',' || number.find('.') != std::string::npos)
        return number;
    const std::size_t comma = number.find(',');
    if (comma != std::string::npos && number.find(',', comma + 1) == std::string::npos)
        number[comma] = '.';
    return number;
}

std::string CsvRecord(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t f = 0; f < fields.size(); ++f)
        out += (f ? "," : "") + CsvField(fields[f]);
    return out + "\r\n";
}

std::string ForOutput(const std::string& path, std::string content)
{
    const std::string_view bom(Utf8Bom);
    if (content.compare(0, bom.size(), bom) == 0 && ContinuesAFile(path))
        content.erase(0, bom.size());
    return content;
}

namespace {

// " -12.5", "1.234567890E-03": a decimal number with a point, blanks around it allowed.
bool isDecimalNumber(std::string_view field)
{
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9')
            ++i;
        return i > from;
    };
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    if (!digits() || i >= field.size() || field[i] != '.')
        return false;
    ++i;
    if (!digits())
        return false;
    if (i < field.size() && (field[i] == 'E' || field[i] == 'e')) {
        ++i;
        if (i < field.size() && (field[i] == '-' || field[i] == '+'))
            ++i;
        if (!digits())
            return false;
    }
    while (i < field.size() && field[i] == ' ')
        ++i;
    return i == field.size();
}

// A quoted field stays quoted (it was text, even when it reads as a number).
std::string semicolonField(const std::string& text, bool wasQuoted)
{
    return !wasQuoted && text.find_first_of(";\"") == std::string::npos ? text : quotedField(text);
}

} // namespace

std::string WithDecimalComma(std::string_view csv)
{
    std::string out;
    std::size_t i = 0;
    if (csv.substr(0, 3) == Utf8Bom) {
        out += Utf8Bom;
        i = 3;
    }
    while (i < csv.size()) {
        // One field: quoted (as CsvField writes it) or as it stands up to the next comma or line end.
        std::string field;
        bool quoted = false;
        if (csv[i] == '"') {
            quoted = true;
            ++i;
            while (i < csv.size()) {
                if (csv[i] == '"') {
                    if (i + 1 < csv.size() && csv[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += csv[i++];
            }
        }
        while (i < csv.size() && csv[i] != ',' && csv[i] != '\r' && csv[i] != '\n')
            field += csv[i++];
        if (!quoted && isDecimalNumber(field))
            field[field.find('.')] = ',';
        out += semicolonField(field, quoted);
        if (i < csv.size() && csv[i] == ',') {
            out += ';';
            ++i;
        }
        while (i < csv.size() && (csv[i] == '\r' || csv[i] == '\n'))
            out += csv[i++];
    }
    return out;
}
