/*
 * Builds the page of student slips as one HTML string. SlipsPage writes the head with its style
 * sheet inline, a hint for the teacher and then one block per slip, in the order given. Nothing is
 * written to disk here, and the returned string holds the passwords in plain text.
 */
#include "tools/admin/slips.h"

#include "tools/admin/html_text.h"

namespace {

// Five rows of 54 mm make 270 mm, which fits the 277 mm that A4 leaves inside its 10 mm margins:
// ten slips a sheet. The -1px margins lay neighbouring borders over each other, so one cut line
// shows between slips. In print the title and hint vanish and take no height from the first sheet.
const char* const Style = R"(
@page { size: A4; margin: 10mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000; margin: 0 auto; max-width: 190mm; }
h1 { font-size: 13pt; margin: 0 0 2mm; }
p.hint { margin: 0 0 4mm; }
.slips { display: grid; grid-template-columns: 1fr 1fr; }
.slip { box-sizing: border-box; height: 54mm; padding: 4mm 5mm; border: 1px dashed #555; margin: 0 -1px -1px 0;
        break-inside: avoid; page-break-inside: avoid; overflow: hidden; }
.slip h2 { font-size: 11pt; margin: 0 0 2mm; }
.slip table { border-collapse: collapse; margin: 0 0 2mm; }
.slip th { text-align: left; font-weight: normal; padding: 0 3mm 1mm 0; white-space: nowrap; }
.slip td { padding: 0 0 1mm; }
.slip code { font-family: "DejaVu Sans Mono", "Courier New", monospace; font-size: 12pt; font-weight: bold;
             white-space: pre; letter-spacing: 0.04em; }
.slip p { margin: 0; font-size: 9pt; }
@media print { h1, p.hint { display: none; } body { max-width: none; } }
)";

std::string slip(const Slip& s)
{
    std::string out = "<div class=\"slip\">\n<h2>Vistrel &ndash; your session</h2>\n<table>\n";
    out += "<tr><th>Name</th><td>" + (s.studentName.empty() ? std::string("&ndash;") : HtmlEscaped(s.studentName))
        + "</td></tr>\n";
    out += "<tr><th>Session reference</th><td><code>" + HtmlEscaped(s.reference) + "</code></td></tr>\n";
    // An empty password is explained in words, outside the code font, so that it isn't taken for
    // something to type.
    out += "<tr><th>Password</th><td>"
        + (s.password.empty() ? std::string("none: leave the box empty")
                              : "<code>" + HtmlEscaped(s.password) + "</code>")
        + "</td></tr>\n</table>\n";
    out += "<p>Start Vistrel, type the session reference and the password on its first screen, and press "
           "Student Login.</p>\n<p>Keep this slip: you need it each time you log in.</p>\n</div>\n";
    return out;
}

} // namespace

std::string SlipsPage(const std::vector<Slip>& slips)
{
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Vistrel: session slips</title>\n<style>";
    out += Style;
    out += "</style>\n</head>\n<body>\n<h1>Vistrel: session slips</h1>\n<p class=\"hint\">Print this page, cut along "
           "the dashed lines and give each student their slip. It holds the passwords: keep it, and the printout, "
           "away from the class until then.</p>\n<div class=\"slips\">\n";
    for (const Slip& s : slips)
        out += slip(s);
    out += "</div>\n</body>\n</html>\n";
    return out;
}
