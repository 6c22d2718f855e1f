/*
 * Copies text byte by byte, replacing the characters that HTML would read as markup.
 */
#include "tools/admin/html_text.h"

std::string HtmlEscaped(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        // Without the cast, bytes of 0x80 and above would be negative where char is signed and
        // turn into "?", destroying UTF-8 text. Tabs and line breaks also become "?".
        default: out += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? '?' : ch;
        }
    }
    return out;
}
