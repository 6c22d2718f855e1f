/*
 * Reads CSV text into rows and quotes single fields for writing. ParseCsv goes through the text
 * once, with one index and one line counter; a malformed record gets an error text in its own row
 * and reading goes on. HeaderIs works on those rows through LowerTrimmed, and a field quoted by
 * CsvField comes back unchanged from ParseCsv.
 */
#include "tools/admin/admin_csv.h"

std::vector<CsvRow> ParseCsv(const std::string& text)
{
    std::vector<CsvRow> rows;
    std::size_t i = 0;
    int line = 1;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        i = 3;  // a byte-order mark from a spreadsheet
    while (i < text.size()) {
        CsvRow row;
        // Kept from the start of the record, because line breaks inside quoted fields move the
        // counter on.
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
                        // A doubled quote stands for one: "a""b" is read as a"b.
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
                // Only the first error of a row is kept, here and in the checks below.
                if (!closed && row.error.empty())
                    row.error = "a quoted field is not closed";
                if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n' && row.error.empty())
                    row.error = "text after a closing quote";
                // Skips to the next delimiter so that the fields after the faulty one are still
                // split correctly.
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                    ++i;
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
                    if (text[i] == '"' && row.error.empty())
                        row.error = "a quote inside an unquoted field";
                    field += text[i++];
                }
            }
            row.fields.push_back(std::move(field));
            // A comma promises another field, even at the end of the text: "a," gives "a" and an
            // empty field.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            endOfRecord = true;
            // CR LF, a lone LF and a lone CR each end a record and count as one line.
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
    // A text of blanks only is already empty here, and then nothing is erased.
    s.erase(0, start == std::string::npos ? s.size() : start);
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char ch : text)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

bool HeaderIs(const std::vector<CsvRow>& rows, const std::string& header)
{
    if (rows.empty() || rows.front().line != 1 || !rows.front().error.empty())
        return false;
    // A missing, extra or reordered column changes the joined text, so the whole header has to
    // match.
    std::string joined;
    for (std::size_t f = 0; f < rows.front().fields.size(); ++f)
        joined += (f ? "," : "") + LowerTrimmed(rows.front().fields[f]);
    return joined == header;
}
