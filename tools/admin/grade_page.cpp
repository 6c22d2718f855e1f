// The class page of vistrel-admin grade: one self-contained HTML file, plots as inline SVG.
#include "tools/admin/grade_report.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += static_cast<unsigned char>(ch) < 0x20 ? '?' : ch;
        }
    }
    return out;
}

// The plot: wavelength 260 to 520 nm (where the three compounds absorb), absorbance 0 to 2.
constexpr int PlotFromNm = 260, PlotToNm = 520;
constexpr double PlotTopAbsorbance = 2.0;
constexpr int SvgWidth = 720, SvgHeight = 330;
constexpr int Left = 62, Right = 185, Top = 14, Bottom = 46;  // margins; the legend sits on the right
constexpr int PlotWidth = SvgWidth - Left - Right, PlotHeight = SvgHeight - Top - Bottom;

const char* const CompoundColour[MaterialCount] = {"#1f5fbf", "#2e8b3a", "#d9731a"};

double xOf(double nm) { return Left + (nm - PlotFromNm) / (PlotToNm - PlotFromNm) * PlotWidth; }
double yOf(double absorbance)
{
    const double a = std::clamp(absorbance, -0.05, PlotTopAbsorbance + 0.05);
    return Top + (1.0 - a / PlotTopAbsorbance) * PlotHeight;
}

std::string coordinate(double v) { return FixedText(v, 0, 1); }

// A polyline through the points of `values` where `keep` holds, every `step` points, broken where
// a point is left out. Coordinates to a tenth of a pixel keep a class page small.
template <typename Keep>
std::string polylines(const Spectrum& values, Keep keep, int step, const std::string& style)
{
    std::string out, points;
    auto flush = [&] {
        if (points.find(' ') != std::string::npos)
            out += "<polyline points=\"" + points + "\" " + style + "/>";
        points.clear();
    };
    for (int k = WavelengthIndex(PlotFromNm); k <= WavelengthIndex(PlotToNm); k += step) {
        if (!keep(k) || !std::isfinite(values[k])) {
            flush();
            continue;
        }
        if (!points.empty())
            points += ' ';
        points += coordinate(xOf(200.0 + k / 2.0)) + "," + coordinate(yOf(values[k]));
    }
    flush();
    return out;
}

std::string text(double x, double y, const std::string& content, const std::string& extra = "")
{
    return "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\"" + extra + ">" + content + "</text>";
}

std::string line(double x1, double y1, double x2, double y2, const std::string& style)
{
    return "<line x1=\"" + coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" + coordinate(x2) + "\" y2=\""
        + coordinate(y2) + "\" " + style + "/>";
}

std::string axes()
{
    std::string out;
    const double x0 = Left, x1 = Left + PlotWidth, y0 = Top + PlotHeight, y1 = Top;
    out += "<rect x=\"" + coordinate(x0) + "\" y=\"" + coordinate(y1) + "\" width=\"" + std::to_string(PlotWidth)
        + "\" height=\"" + std::to_string(PlotHeight) + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1\"/>";
    for (int nm = PlotFromNm; nm <= PlotToNm; nm += 20) {
        out += line(xOf(nm), y0, xOf(nm), y0 + 5, "stroke=\"#000\"");
        if (nm > PlotFromNm && nm < PlotToNm)
            out += line(xOf(nm), y0, xOf(nm), y1, "stroke=\"#ddd\" stroke-width=\"0.6\"");
        out += text(xOf(nm), y0 + 18, std::to_string(nm), " text-anchor=\"middle\"");
    }
    for (int i = 0; i <= 4; ++i) {
        const double a = i * 0.5;
        out += line(x0 - 5, yOf(a), x0, yOf(a), "stroke=\"#000\"");
        if (i > 0 && i < 4)
            out += line(x0, yOf(a), x1, yOf(a), "stroke=\"#ddd\" stroke-width=\"0.6\"");
        out += text(x0 - 8, yOf(a) + 4, FixedText(a, 0, 1), " text-anchor=\"end\"");
    }
    out += text((x0 + x1) / 2, SvgHeight - 8, "Wavelength (nm)", " text-anchor=\"middle\"");
    out += text(16, (y0 + y1) / 2, "Absorbance (1 cm cell, no unit)",
                " text-anchor=\"middle\" transform=\"rotate(-90 16 " + coordinate((y0 + y1) / 2) + ")\"");
    return out;
}

std::string legend(const UnknownAnalysis& a)
{
    std::string out;
    double y = Top + 10;
    const double x = Left + PlotWidth + 14;
    auto entry = [&](const std::string& style, const std::string& label) {
        out += line(x, y - 4, x + 22, y - 4, style);
        out += text(x + 28, y, label);
        y += 17;
    };
    entry("stroke=\"#000\" stroke-width=\"1.6\"", "Unknown, measured");
    entry("stroke=\"#c00\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\"", "fitted sum");
    for (int m = 0; m < MaterialCount; ++m)
        if (a.fromOwnData[m])
            entry(std::string("stroke=\"") + CompoundColour[m] + "\" stroke-width=\"1.4\"",
                  std::string(MaterialName(m + 1)) + " part");
    y += 6;
    out += text(x, y, "Standards (thin):", " font-style=\"italic\"");
    y += 17;
    for (int m = 0; m < MaterialCount; ++m)
        entry(std::string("stroke=\"") + CompoundColour[m] + "\" stroke-width=\"0.8\" stroke-opacity=\"0.55\"",
              std::string(MaterialName(m + 1)));
    entry("fill=\"none\" stroke=\"#e6e6e6\" stroke-width=\"8\"", "not fitted");
    return out;
}

std::string plot(const GradedSession& s)
{
    const UnknownAnalysis& a = s.analysis;
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(SvgWidth) + " "
        + std::to_string(SvgHeight) + "\" role=\"img\" aria-label=\"Spectra of " + escaped(s.reference) + "\">";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
    // Grey behind the stretches of the Unknown that the fit left out (too dark to read).
    if (a.unknownMeasured) {
        for (int k = WavelengthIndex(std::max(PlotFromNm, a.unknownScanStart));
             k <= WavelengthIndex(std::min(PlotToNm, a.unknownScanEnd)); ++k) {
            if (a.fitted[k])
                continue;
            int end = k;
            while (end + 1 <= WavelengthIndex(std::min(PlotToNm, a.unknownScanEnd)) && !a.fitted[end + 1])
                ++end;
            out += "<rect x=\"" + coordinate(xOf(200 + k / 2.0)) + "\" y=\"" + std::to_string(Top) + "\" width=\""
                + coordinate(std::max(1.0, xOf(200 + end / 2.0) - xOf(200 + k / 2.0))) + "\" height=\""
                + std::to_string(PlotHeight) + "\" fill=\"#e6e6e6\"/>";
            k = end;
        }
    }
    out += axes();
    for (const StandardSpectrum& st : a.standards) {
        const int from = WavelengthIndex(st.scanStart), to = WavelengthIndex(st.scanEnd);
        out += polylines(st.absorbance, [&](int k) { return k >= from && k <= to; }, 4,
                         std::string("fill=\"none\" stroke=\"") + CompoundColour[st.material - 1]
                             + "\" stroke-width=\"0.8\" stroke-opacity=\"0.55\"");
    }
    if (a.unknownMeasured) {
        const int from = WavelengthIndex(a.unknownScanStart), to = WavelengthIndex(a.unknownScanEnd);
        for (int m = 0; m < MaterialCount; ++m)
            if (a.fromOwnData[m])
                out += polylines(a.parts[m], [&](int k) { return a.modelled[k]; }, 2,
                                 std::string("fill=\"none\" stroke=\"") + CompoundColour[m] + "\" stroke-width=\"1.4\"");
        out += polylines(a.unknownAbsorbance, [&](int k) { return k >= from && k <= to; }, 2,
                         "fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"");
        if (a.fittedPoints > 0)
            out += polylines(a.fittedSum, [&](int k) { return a.modelled[k]; }, 2,
                             "fill=\"none\" stroke=\"#c00\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\"");
    } else {
        out += text(Left + PlotWidth / 2.0, Top + PlotHeight / 2.0, "The Unknown is not measured.",
                    " text-anchor=\"middle\" font-size=\"16\"");
    }
    out += legend(a);
    return out + "</svg>";
}

const char* const Style = R"(
@page { size: A4; margin: 14mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000; margin: 0 auto; max-width: 182mm; }
h1 { font-size: 16pt; margin: 0 0 4pt; }
h2 { font-size: 12pt; margin: 0 0 4pt; }
p { margin: 0 0 6pt; }
table { border-collapse: collapse; width: 100%; margin-bottom: 10pt; }
th, td { border: 1px solid #999; padding: 2pt 4pt; vertical-align: top; }
th { background: #e8e8e8; text-align: left; }
td.n { text-align: right; white-space: nowrap; }
td.pass { color: #176b23; font-weight: bold; }
td.fail { color: #b00000; font-weight: bold; }
td.notes { font-size: 8.5pt; }
tr.first td { border-top: 2px solid #555; }
thead { display: table-header-group; }
tr { break-inside: avoid; page-break-inside: avoid; }
section.student { break-inside: avoid; page-break-inside: avoid; margin: 0 0 12pt; padding-top: 4pt; border-top: 1px solid #999; }
section.student svg { width: 100%; height: auto; display: block; }
section.student svg text { font-size: 12px; font-family: inherit; }
.plots { break-before: page; page-break-before: always; }
)";

std::string cell(const std::string& content, const std::string& cls = "")
{
    return "<td" + (cls.empty() ? std::string() : " class=\"" + cls + "\"") + ">" + content + "</td>";
}

} // namespace

std::string ClassPage(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Vistrel: the Unknown, graded</title>\n<style>";
    out += Style;
    out += "</style>\n</head>\n<body>\n<h1>Vistrel: the Unknown, graded</h1>\n";
    out += "<p>Concentrations in &micro;mol/L. <b>From own data</b>: the Unknown fitted with the absorptivities each "
           "student's own dilutions give (least squares over the readings below 1.9). An answer passes within "
        + FixedText(tolerancePercent, 0, 1) + " % of the true value or within " + FixedText(AnswerFloorUmol, 0, 2)
        + " &micro;mol/L, whichever is larger.</p>\n";
    out += "<table>\n<thead><tr><th>Reference</th><th>Student</th><th>Compound</th><th>True</th><th>From own "
           "data</th><th>Answer</th><th>Error %</th><th>Verdict</th><th>Notes</th></tr></thead>\n<tbody>\n";
    for (const GradedSession& s : sessions) {
        const std::vector<GradeRow> rows = GradeRows(s, tolerancePercent);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const GradeRow& r = rows[i];
            out += i == 0 ? "<tr class=\"first\">" : "<tr>";
            if (i == 0) {
                const std::string span = " rowspan=\"" + std::to_string(rows.size()) + "\"";
                out += "<td" + span + ">" + escaped(r.reference) + "</td><td" + span + ">" + escaped(r.studentName)
                    + "</td>";
            }
            out += cell(r.compound) + cell(r.trueUmol, "n") + cell(r.ownData, "n") + cell(r.answer, "n")
                + cell(r.errorPercent, "n") + cell(r.verdict, r.verdict) + cell(escaped(r.notes), "notes");
            out += "</tr>\n";
        }
    }
    out += "</tbody>\n</table>\n<div class=\"plots\">\n";
    for (const GradedSession& s : sessions) {
        out += "<section class=\"student\">\n<h2>" + escaped(s.reference)
            + (s.studentName.empty() ? std::string() : " &ndash; " + escaped(s.studentName)) + "</h2>\n<p>";
        for (int m = 0; m < MaterialCount; ++m) {
            const double truth = s.analysis.trueUmol[m];
            const std::optional<double> own = s.analysis.fromOwnData[m];
            out += std::string(m ? "; " : "") + std::string(MaterialName(m + 1)) + " "
                + (CompositionIsDamaged(s.analysis) ? std::string("&ndash;") : FixedText(truth, 0, 2)) + " true, "
                + (own && std::isfinite(*own) ? FixedText(*own, 0, 2) : std::string("&ndash;")) + " from own data";
        }
        out += ".</p>\n" + plot(s) + "\n</section>\n";
    }
    out += "</div>\n</body>\n</html>\n";
    return out;
}
