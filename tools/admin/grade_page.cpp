// The class page of vistrel-admin grade: one self-contained HTML file, charts and plots as inline SVG.
#include "tools/admin/grade_report.h"

#include "model/number_text.h"
#include "tools/admin/grade_notes.h"
#include "tools/admin/html_text.h"
#include "tools/admin/plot_scale.h"

#include <algorithm>
#include <cmath>

namespace {

std::string coordinate(double v) { return FixedText(v, 0, 1); }

std::string text(double x, double y, const std::string& content, const std::string& extra = "")
{
    // Content goes in unescaped because callers pass entities for the minus and micro signs, so
    // text that comes from a session must be escaped by the caller. The extra attributes follow
    // the closing quote directly and need a leading space of their own.
    return "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\"" + extra + ">" + content + "</text>";
}

std::string line(double x1, double y1, double x2, double y2, const std::string& style)
{
    return "<line x1=\"" + coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" + coordinate(x2) + "\" y2=\""
        + coordinate(y2) + "\" " + style + "/>";
}

std::string rect(double x, double y, double w, double h, const std::string& style)
{
    return "<rect x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" width=\"" + coordinate(w) + "\" height=\""
        + coordinate(h) + "\" " + style + "/>";
}

// Indexed from 0, while MaterialName, JudgeSessionAnswer and the material of a standard count from
// 1. That is why loops here pass m + 1 and the standards use material - 1.
const char* const CompoundColour[MaterialCount] = {"#1f5fbf", "#2e8b3a", "#d9731a"};

// ---- The summary and the chart of answer errors ----

struct ClassCounts {
    // studentsAnswering goes up by one for a session with at least one answer, however many
    // compounds it answers. The arrays below count per compound, and passes[m] cannot exceed
    // answers[m].
    int sessions = 0, unknownsMeasured = 0, studentsAnswering = 0;
    std::array<int, MaterialCount> answers{}, passes{};
};

ClassCounts countClass(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    ClassCounts c;
    for (const GradedSession& s : sessions) {
        ++c.sessions;
        c.unknownsMeasured += s.analysis.unknownMeasured ? 1 : 0;
        bool answering = false;
        for (int m = 0; m < MaterialCount; ++m) {
            if (!s.answerUmol[m])
                continue;
            answering = true;
            ++c.answers[m];
            // A judgement without a pass value counts as not passed, yet the answer has already
            // been counted as given. The summary can therefore read "3 of 4" although only three
            // of the four were judged.
            c.passes[m] += JudgeSessionAnswer(s, m + 1, tolerancePercent).pass.value_or(false);
        }
        c.studentsAnswering += answering ? 1 : 0;
    }
    return c;
}

std::string summary(const ClassCounts& c)
{
    std::string out = "<table class=\"summary\">\n<tr><th>Sessions</th><th>Unknowns measured</th><th>Students who "
                      "answered</th>";
    for (int m = 0; m < MaterialCount; ++m)
        out += "<th>" + std::string(MaterialName(m + 1)) + ": answers that pass</th>";
    out += "</tr>\n<tr><td>" + std::to_string(c.sessions) + "</td><td>" + std::to_string(c.unknownsMeasured)
        + "</td><td>" + std::to_string(c.studentsAnswering) + "</td>";
    for (int m = 0; m < MaterialCount; ++m)
        out += "<td>" + std::to_string(c.passes[m]) + " of " + std::to_string(c.answers[m]) + "</td>";
    return out + "</tr>\n</table>\n";
}

// The chart shows each answer's error as a share of the error it is allowed, so that the band from -1
// to +1 is what passes for every answer; its ticks read in per cent of the true value.
constexpr int ChartWidth = 720, ChartHeight = 250;
// Margins around the plotting area, which is 720 - 86 - 20 = 614 wide and 250 - 12 - 40 = 198
// high. The wide left margin holds the tick labels and the rotated axis title; the bottom one
// holds the compound names.
constexpr int ChartLeft = 86, ChartRight = 20, ChartTop = 12, ChartBottom = 40;
constexpr double ChartReach = 3.0;  // allowed errors each way; beyond, a triangle at the edge

// 5 as "5", 2.5 as "2.5": a tick label without a needless ".0".
std::string shortNumber(double v)
{
    // Only a final ".0" is cut, so "10.0" becomes "10" and "2.5" stays. The size test comes first
    // because it keeps the start position given to compare inside the string.
    std::string t = FixedText(v, 0, 1);
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        t.resize(t.size() - 2);
    return t;
}

// Works in two passes: first gather one point for each judged answer, then draw the band, the grid
// and one column of dots per compound. Without points it gives a sentence in place of an empty
// chart.
std::string errorChart(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    struct Point {
        const GradedSession* session;
        int material;
        double share;  // error / allowed error
        bool pass;
        double errorUmol;
    };
    // Points refer to the caller's sessions, and the per-column lists below refer into this
    // vector. It must not grow once those lists are being filled, or their pointers would dangle.
    std::vector<Point> points;
    for (const GradedSession& s : sessions)
        for (int m = 0; m < MaterialCount; ++m) {
            const double truth = s.analysis.trueUmol[m];
            const AnswerJudgement j = JudgeSessionAnswer(s, m + 1, tolerancePercent);
            // An answer that was not judged, or whose true value is not finite, has no place on
            // the chart. The dereference of answerUmol below relies on a pass value being there
            // only when an answer was given.
            if (!j.pass || !std::isfinite(truth))
                continue;
            // The larger of the percentage and the fixed floor is allowed. With a tolerance of 5
            // and a true value of 40 the percentage gives 2, so if the floor is lower an answer of
            // 43 has a share of 3 / 2 = 1.5 and lies outside the band. The floor also keeps the
            // divisor from being zero when the tolerance or the true value is 0.
            const double allowed = std::max(truth * tolerancePercent / 100.0, AnswerFloorUmol);
            const double error = *s.answerUmol[m] - truth;
            points.push_back({&s, m, error / allowed, *j.pass, error});
        }
    if (points.empty())
        return "<p class=\"nothing\">No answers to chart: no session has an answer.</p>\n";

    const double plotWidth = ChartWidth - ChartLeft - ChartRight;
    const double plotHeight = ChartHeight - ChartTop - ChartBottom;
    auto yOf = [&](double share) {
        // Share +3 lands at y 12, 0 at 111 and -3 at 210, since y grows downwards in SVG. The
        // clamp puts an answer further off exactly on the edge, where the triangle is drawn.
        return ChartTop + (ChartReach - std::clamp(share, -ChartReach, ChartReach)) / (2 * ChartReach) * plotHeight;
    };
    const double column = plotWidth / MaterialCount;
    std::string out = "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
        + std::to_string(ChartWidth) + " " + std::to_string(ChartHeight)
        + "\" role=\"img\" aria-label=\"Each student's answer error per compound against the tolerance\">";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
    // SVG paints in document order, so the band comes before the grid and the dots or it would
    // hide them. It runs from y 78 to y 144; the larger y is that of -1, which keeps the height
    // positive.
    out += rect(ChartLeft, yOf(1), plotWidth, yOf(-1) - yOf(1), "fill=\"#dff0d8\"");
    for (int k = -3; k <= 3; ++k) {
        // With a tolerance of 5 the tick for k = 2 reads "+10 %". With a tolerance of 0 every
        // percentage would read 0, so the ticks show multiples of the floor in concentration units
        // instead, and the axis title changes with them.
        const std::string label = k == 0             ? std::string("0")
            : tolerancePercent > 0 ? (k > 0 ? "+" : "&minus;") + shortNumber(std::abs(k) * tolerancePercent) + " %"
                                   : (k > 0 ? "+" : "&minus;") + FixedText(std::abs(k) * AnswerFloorUmol, 0, 2);
        out += line(ChartLeft - 5, yOf(k), ChartLeft + plotWidth, yOf(k),
                    k == 0 ? "stroke=\"#000\" stroke-width=\"0.8\"" : "stroke=\"#ccc\" stroke-width=\"0.6\"");
        out += text(ChartLeft - 8, yOf(k) + 4, label, " text-anchor=\"end\"");
    }
    out += rect(ChartLeft, ChartTop, plotWidth, plotHeight, "fill=\"none\" stroke=\"#000\"");
    out += text(18, ChartTop + plotHeight / 2,
                tolerancePercent > 0 ? "Answer error (% of true)" : "Answer error (&micro;mol/L)",
                " text-anchor=\"middle\" transform=\"rotate(-90 18 " + coordinate(ChartTop + plotHeight / 2) + ")\"");
    for (int m = 0; m < MaterialCount; ++m) {
        const double x0 = ChartLeft + m * column;
        if (m > 0)
            out += line(x0, ChartTop, x0, ChartTop + plotHeight, "stroke=\"#999\"");
        out += text(x0 + column / 2, ChartHeight - 14, std::string(MaterialName(m + 1)), " text-anchor=\"middle\"");
        std::vector<const Point*> here;
        for (const Point& p : points)
            if (p.material == m)
                here.push_back(&p);
        // A column is about 204.7 wide and the dots may use 80 % of it, about 163.7. Up to 11 dots
        // stand 14 apart; 12 dots are squeezed to about 13.6. The lower bound of 1 avoids dividing
        // by zero for a compound without points.
        const double spacing = std::min(14.0, column * 0.8 / std::max<std::size_t>(1, here.size()));
        for (std::size_t i = 0; i < here.size(); ++i) {
            const Point& p = *here[i];
            // Centres the row of dots on the column: three dots get the offsets -1, 0 and +1 times
            // the spacing. The unsigned size - 1 cannot wrap here, as the loop body runs only when
            // there is a dot.
            const double x = x0 + column / 2 + (static_cast<double>(i) - (here.size() - 1) / 2.0) * spacing;
            const double y = yOf(p.share);
            const std::string colour = p.pass ? "#176b23" : "#b00000";
            // A title element inside the shape is what a browser shows on hover. Reference and
            // name are escaped because they come from the session; the rest is text made here.
            const std::string title = "<title>" + HtmlEscaped(p.session->reference)
                + (p.session->studentName.empty() ? "" : " (" + HtmlEscaped(p.session->studentName) + ")") + ": "
                + std::string(MaterialName(m + 1)) + " answer off by " + FixedText(p.errorUmol, 0, 2) + " &micro;mol/L, "
                + (p.pass ? "passes" : "fails") + "</title>";
            if (std::fabs(p.share) > ChartReach) {
                // The triangle points outwards: its tip is 2 beyond the clamped position and its
                // base 7 inside it, so the direction tells whether the answer is too high or too
                // low.
                const double tip = p.share > 0 ? y - 2 : y + 2, base = p.share > 0 ? y + 7 : y - 7;
                out += "<polygon points=\"" + coordinate(x - 5) + "," + coordinate(base) + " " + coordinate(x + 5) + ","
                    + coordinate(base) + " " + coordinate(x) + "," + coordinate(tip) + "\" fill=\"" + colour + "\">"
                    + title + "</polygon>";
            } else {
                out += "<circle cx=\"" + coordinate(x) + "\" cy=\"" + coordinate(y) + "\" r=\"4\" fill=\"" + colour
                    + "\" fill-opacity=\"0.8\">" + title + "</circle>";
            }
        }
    }
    return out + "</svg>\n";
}

// ---- The table ----

std::string cell(const std::string& content, const std::string& cls = "")
{
    return "<td" + (cls.empty() ? std::string() : " class=\"" + cls + "\"") + ">" + content + "</td>";
}

std::string gradeTable(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    std::string out = "<table class=\"grades\">\n<colgroup><col class=\"ref\"><col class=\"name\"><col "
                      "class=\"compound\"><col class=\"n\"><col class=\"n\"><col class=\"n\"><col class=\"n\"><col "
                      "class=\"verdict\"></colgroup>\n<thead><tr><th>Reference</th><th>Student</th><th>Compound</th>"
                      "<th>True</th><th>From own data</th><th>Answer</th><th>Error %</th><th>Verdict</th></tr></thead>\n";
    for (const GradedSession& s : sessions) {
        const std::vector<GradeRow> rows = GradeRows(s, tolerancePercent);
        const std::string notes = SessionNotesLine(s.analysis);
        // Each session gets its own tbody, because the print style keeps a tbody.student on one
        // page. The rows and the notes of a student then stay together.
        out += "<tbody class=\"student\">\n";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const GradeRow& r = rows[i];
            out += "<tr>";
            // Reference and name are written once and span all rows of the session, so later rows
            // must not repeat these two cells or their columns would shift. The notes row lies
            // outside the span and covers all eight columns itself.
            if (i == 0) {
                const std::string span = " rowspan=\"" + std::to_string(rows.size()) + "\"";
                out += "<td" + span + ">" + HtmlEscaped(r.reference) + "</td><td" + span + ">"
                    + HtmlEscaped(r.studentName) + "</td>";
            }
            // The verdict serves as both the text and the class of its cell, which is how "pass"
            // and "fail" pick up the colours of td.pass and td.fail. Changing the wording means
            // changing the style too.
            out += cell(r.compound) + cell(r.trueUmol, "n") + cell(r.ownData, "n") + cell(r.answer, "n")
                + cell(r.errorPercent, "n") + cell(r.verdict, r.verdict);
            out += "</tr>\n";
        }
        if (!notes.empty())
            out += "<tr class=\"notes\"><td colspan=\"8\">Notes: " + HtmlEscaped(notes) + "</td></tr>\n";
        out += "</tbody>\n";
    }
    return out + "</table>\n";
}

// ---- One student's plot ----

// Wavelength 260 to 520 nm (where the three compounds absorb); absorbance scaled to the data.
constexpr int PlotFromNm = 260, PlotToNm = 520;
// With the margins below, the frame is 720 - 62 - 185 = 473 wide and 330 - 14 - 46 = 270 high.
constexpr int SvgWidth = 720, SvgHeight = 330;
constexpr int Left = 62, Right = 185, Top = 14, Bottom = 46;  // margins; the legend sits on the right
constexpr int PlotWidth = SvgWidth - Left - Right, PlotHeight = SvgHeight - Top - Bottom;
// A stored reading is clipped here; a plot that reaches it marks it.
constexpr double ClipAbsorbance = 2.0;

// The absorbance axis of one plot, with where a value lands.
struct Scale : PlotScale {
    explicit Scale(const PlotScale& s) : PlotScale(s) {}
    // The top of the axis lands at y 14 and the bottom at y 284. Nothing is clamped, so a value
    // off the axis lands outside the frame; polylines cuts curves before that happens.
    double yOf(double a) const { return Top + (top - a) / (top - bottom) * PlotHeight; }
};

// 260 nm lands at x 62, 390 nm at 298.5 and 520 nm at 535. The parameter is a double, so the
// division keeps its fraction even for whole wavelengths.
double xOf(double nm) { return Left + (nm - PlotFromNm) / (PlotToNm - PlotFromNm) * PlotWidth; }

// A polyline through the points of `values` where `keep` holds, every `step` points, broken where a
// point is left out and cut where it leaves the axis (at the crossing). Coordinates to a tenth of a
// pixel keep a class page small.
template <typename Keep>
std::string polylines(const Spectrum& values, Keep keep, int step, const Scale& scale, const std::string& style)
{
    std::string out, points;
    auto flush = [&] {
        // Points are separated by a space, so text without one holds at most a single point. Such
        // a run has no line to draw and is dropped.
        if (points.find(' ') != std::string::npos)
            out += "<polyline points=\"" + points + "\" " + style + "/>";
        points.clear();
    };
    auto add = [&](double x, double a) {
        if (!points.empty())
            points += ' ';
        points += coordinate(x) + "," + coordinate(scale.yOf(a));
    };
    auto inside = [&](double a) { return a >= scale.bottom && a <= scale.top; };
    bool havePrevious = false;
    double px = 0, pa = 0;
    for (int k = WavelengthIndex(PlotFromNm); k <= WavelengthIndex(PlotToNm); k += step) {
        if (!keep(k) || !std::isfinite(values[k])) {
            flush();
            // Forgetting the previous point stops the next kept one from being joined, or
            // interpolated, across the gap.
            havePrevious = false;
            continue;
        }
        // Index 0 stands for 200 nm and each index for half a nanometre, so 260 nm is index 120. A
        // step of 2 therefore draws a point per nanometre, and a step of 4 one every 2 nm.
        const double x = xOf(200.0 + k / 2.0), a = values[k];
        if (havePrevious && inside(pa) != inside(a)) {
            // Where the line crosses the edge on the side of the point outside.
            const double outside = inside(pa) ? a : pa;
            const double edge = outside > scale.top ? scale.top : scale.bottom;
            // Linear interpolation to the edge. With the axis ending at 1.0, a line from 0.8 at x
            // 100 to 1.2 at x 104 is cut at x 102. On the way out the crossing closes the run; on
            // the way in it opens one and the point itself follows. Two neighbours that are both
            // outside draw nothing.
            add(px + (edge - pa) / (a - pa) * (x - px), edge);
            if (!inside(a))
                flush();
        }
        if (inside(a))
            add(x, a);
        // Points outside the axis are remembered too, because the crossing back into the frame is
        // computed from them.
        havePrevious = true;
        px = x;
        pa = a;
    }
    flush();
    return out;
}

std::string axes(const Scale& scale, bool clipReached)
{
    std::string out;
    const double x0 = Left, x1 = Left + PlotWidth, y0 = Top + PlotHeight, y1 = Top;
    out += rect(x0, y1, PlotWidth, PlotHeight, "fill=\"none\" stroke=\"#000\" stroke-width=\"1\"");
    for (int nm = PlotFromNm; nm <= PlotToNm; nm += 20) {
        out += line(xOf(nm), y0, xOf(nm), y0 + 5, "stroke=\"#000\"");
        if (nm > PlotFromNm && nm < PlotToNm)
            out += line(xOf(nm), y0, xOf(nm), y1, "stroke=\"#ddd\" stroke-width=\"0.6\"");
        out += text(xOf(nm), y0 + 18, std::to_string(nm), " text-anchor=\"middle\"");
    }
    // Enough decimals to tell neighbouring ticks apart: a step of 0.2 gives one, 0.05 gives two
    // and 0.005 gives three.
    const int decimals = scale.step < 0.01 ? 3 : scale.step < 0.1 ? 2 : 1;
    // Repeated addition gathers rounding error, so half a step of slack keeps the tick at the top
    // from being lost. For the same reason a tick within 1e-9 of zero is treated as zero below,
    // which avoids a label such as "-0.0".
    for (double a = scale.bottom; a <= scale.top + scale.step / 2; a += scale.step) {
        const double y = scale.yOf(a);
        out += line(x0 - 5, y, x0, y, "stroke=\"#000\"");
        if (y > y1 + 0.5 && y < y0 - 0.5)
            out += line(x0, y, x1, y, std::fabs(a) < 1e-9 ? "stroke=\"#888\" stroke-width=\"0.8\""
                                                          : "stroke=\"#ddd\" stroke-width=\"0.6\"");
        out += text(x0 - 8, y + 4, FixedText(std::fabs(a) < 1e-9 ? 0.0 : a, 0, decimals), " text-anchor=\"end\"");
    }
    if (clipReached) {
        const double y = scale.yOf(ClipAbsorbance);
        out += line(x0, y, x1, y, "stroke=\"#b00000\" stroke-width=\"1\" stroke-dasharray=\"6 3\"");
        out += text(x0 + 4, y - 4, "2.0: readings are clipped here", " fill=\"#b00000\"");
    }
    out += text((x0 + x1) / 2, SvgHeight - 8, "Wavelength (nm)", " text-anchor=\"middle\"");
    out += text(16, (y0 + y1) / 2, "Absorbance (1 cm cell, no unit)",
                " text-anchor=\"middle\" transform=\"rotate(-90 16 " + coordinate((y0 + y1) / 2) + ")\"");
    return out;
}

// The fitted sum stands for the table's values from own data: it is drawn only when every compound the
// fit used has one.
bool showFit(const UnknownAnalysis& a)
{
    if (a.fittedPoints <= 0)
        return false;
    bool any = false;
    for (int m = 0; m < MaterialCount; ++m)
        any = any || a.fromOwnData[m].has_value();
    // One such note hides the sum and the parts of all compounds, even when some have a value of
    // their own.
    for (const AnalysisNote& n : a.notes)
        if (n.kind == AnalysisNoteKind::NotSeparable)
            return false;
    return any;
}

// The conditions here repeat those in plot, so a change to what is drawn there needs the same
// change here. Each entry moves y down by 17, which makes the order of the calls the order on the
// page.
std::string legend(const UnknownAnalysis& a, bool fit)
{
    std::string out;
    double y = Top + 10;
    const double x = Left + PlotWidth + 14;
    auto entry = [&](const std::string& style, const std::string& label) {
        out += line(x, y - 4, x + 22, y - 4, style);
        out += text(x + 28, y, label);
        y += 17;
    };
    if (a.unknownMeasured)
        entry("stroke=\"#000\" stroke-width=\"1.6\"", "Unknown, measured");
    if (fit) {
        entry("stroke=\"#c00\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\"", "fitted sum");
        for (int m = 0; m < MaterialCount; ++m)
            if (a.fromOwnData[m])
                entry(std::string("stroke=\"") + CompoundColour[m] + "\" stroke-width=\"1.4\"",
                      std::string(MaterialName(m + 1)) + " part");
    }
    if (!a.standards.empty()) {
        y += 6;
        out += text(x, y, "Standards (thin):", " font-style=\"italic\"");
        y += 17;
        for (int m = 0; m < MaterialCount; ++m)
            entry(std::string("stroke=\"") + CompoundColour[m] + "\" stroke-width=\"0.8\" stroke-opacity=\"0.55\"",
                  std::string(MaterialName(m + 1)));
    }
    // The swatch is an ordinary legend line, made 8 thick so that it looks like the grey band
    // behind the spectrum.
    if (a.unknownMeasured)
        entry("fill=\"none\" stroke=\"#e6e6e6\" stroke-width=\"8\"", "not fitted");
    return out;
}

// The highest and lowest value of `values` over the plotted wavelengths where `keep` holds.
template <typename Keep>
void widen(double& low, double& high, const Spectrum& values, Keep keep)
{
    // low and high only move outwards from what the caller passes in, so several spectra can be
    // gathered by calling this again. Starting both at 0, as plot does, keeps zero within the
    // range. A spectrum with no finite reading to keep changes nothing.
    for (int k = WavelengthIndex(PlotFromNm); k <= WavelengthIndex(PlotToNm); ++k)
        if (keep(k) && std::isfinite(values[k])) {
            low = std::min<double>(low, values[k]);
            high = std::max<double>(high, values[k]);
        }
}

// Settles the vertical scale first, since every curve needs it, then collects the layers from back
// to front: grey stretches, standards, compound parts, the Unknown and the fitted sum. Axes and
// legend follow on top.
std::string plot(const GradedSession& s)
{
    const UnknownAnalysis& a = s.analysis;
    const bool fit = showFit(a);
    const int unknownFrom = WavelengthIndex(a.unknownScanStart), unknownTo = WavelengthIndex(a.unknownScanEnd);
    auto inUnknownRange = [&](int k) { return k >= unknownFrom && k <= unknownTo; };

    // What was fitted sets the scale: the Unknown's readings the fit used and the fitted sum there. A
    // clipped or too dark reading the fit left out (grey), as a Fast scan gives where the toluene
    // reference is nearly dark, leaves the frame rather than squeeze the data into its foot; the clip is
    // marked when the axis reaches it and the Unknown reads it there. Without a fit the whole Unknown sets
    // the scale; without the Unknown the standards, and a standard that reaches higher leaves the frame.
    double low = 0, high = 0;
    bool clipReached = false;
    if (a.unknownMeasured) {
        // The highest reading of the whole scan is kept apart from the scale, because a clipped
        // reading may be one the fit left out. Only the upper end matters here, so the lower one
        // is thrown away.
        double unknownHigh = 0, ignored = 0;
        widen(ignored, unknownHigh, a.unknownAbsorbance, inUnknownRange);
        if (a.fittedPoints > 0) {
            auto used = [&](int k) { return inUnknownRange(k) && a.fitted[k]; };
            widen(low, high, a.unknownAbsorbance, used);
            if (fit)
                widen(low, high, a.fittedSum, used);
        } else {
            widen(low, high, a.unknownAbsorbance, inUnknownRange);
        }
        // Both conditions must hold: the Unknown reads the clip, and the axis chosen from the
        // fitted data reaches it. The margin of 1e-3 lets a stored 1.9995 count as clipped, while
        // 1e-9 only absorbs rounding in the axis.
        clipReached = unknownHigh >= ClipAbsorbance - 1e-3 && PlotScaleFor(low, high).top >= ClipAbsorbance - 1e-9;
    } else {
        for (const StandardSpectrum& st : a.standards) {
            const int from = WavelengthIndex(st.scanStart), to = WavelengthIndex(st.scanEnd);
            widen(low, high, st.absorbance, [&](int k) { return k >= from && k <= to; });
        }
        clipReached = high >= ClipAbsorbance - 1e-3;
    }
    // When the clip is to be marked the range is stretched to 2.0 at least, so that the dashed
    // line has its place even if the highest reading is 1.9995.
    const Scale scale(PlotScaleFor(low, clipReached ? std::max(high, ClipAbsorbance) : high));

    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(SvgWidth) + " "
        + std::to_string(SvgHeight) + "\" role=\"img\" aria-label=\"Spectra of " + HtmlEscaped(s.reference) + "\">";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
    std::string data;
    // Grey behind the stretches of the Unknown that the fit left out (too dark to read).
    if (a.unknownMeasured) {
        const int last = std::min(WavelengthIndex(PlotToNm), unknownTo);
        // Both ends are limited to what is plotted and what was scanned, so wavelengths the
        // Unknown never covered are not shaded as left out.
        for (int k = std::max(WavelengthIndex(PlotFromNm), unknownFrom); k <= last; ++k) {
            if (a.fitted[k])
                continue;
            int end = k;
            while (end + 1 <= last && !a.fitted[end + 1])
                ++end;
            // Neighbouring readings left out become one rectangle: indices 120 to 139 give 260 to
            // 269.5 nm, about 17.3 wide. A lone reading would have no width, hence the minimum of
            // 1. Setting k to the end of the run lets the loop go on after it.
            data += rect(xOf(200 + k / 2.0), Top, std::max(1.0, xOf(200 + end / 2.0) - xOf(200 + k / 2.0)), PlotHeight,
                         "fill=\"#e6e6e6\"");
            k = end;
        }
    }
    for (const StandardSpectrum& st : a.standards) {
        const int from = WavelengthIndex(st.scanStart), to = WavelengthIndex(st.scanEnd);
        data += polylines(st.absorbance, [&](int k) { return k >= from && k <= to; }, 4, scale,
                          std::string("fill=\"none\" stroke=\"") + CompoundColour[st.material - 1]
                              + "\" stroke-width=\"0.8\" stroke-opacity=\"0.55\"");
    }
    if (a.unknownMeasured) {
        // The parts and the sum are drawn wherever the model has values, which need not be where
        // readings were fitted. Only fitted readings set the scale, so elsewhere these curves may
        // leave the axis and be cut.
        if (fit)
            for (int m = 0; m < MaterialCount; ++m)
                if (a.fromOwnData[m])
                    data += polylines(a.parts[m], [&](int k) { return a.modelled[k]; }, 2, scale,
                                      std::string("fill=\"none\" stroke=\"") + CompoundColour[m]
                                          + "\" stroke-width=\"1.4\"");
        data += polylines(a.unknownAbsorbance, inUnknownRange, 2, scale,
                          "fill=\"none\" stroke=\"#000\" stroke-width=\"1.6\"");
        // Drawn after the Unknown so that the dashes stay visible where the two curves coincide.
        if (fit)
            data += polylines(a.fittedSum, [&](int k) { return a.modelled[k]; }, 2, scale,
                              "fill=\"none\" stroke=\"#c00\" stroke-width=\"1.6\" stroke-dasharray=\"5 3\"");
    }
    out += data;
    out += axes(scale, clipReached);
    if (!a.unknownMeasured)
        out += text(Left + PlotWidth / 2.0, Top + 22, "The Unknown is not measured.",
                    " text-anchor=\"middle\" font-size=\"14\"");
    out += legend(a, fit);
    return out + "</svg>";
}

// The selectors must match the class names written by the functions above and by ClassPage. In
// print, sections 3, 5, 7 and so on start a new sheet; the first is left out because the plots
// block already breaks before itself.
const char* const Style = R"(
@page { size: A4; margin: 14mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000; margin: 0 auto; max-width: 182mm; }
h1 { font-size: 16pt; margin: 0 0 4pt; }
h2 { font-size: 12pt; margin: 0 0 4pt; }
p { margin: 0 0 6pt; }
table { border-collapse: collapse; width: 100%; margin-bottom: 10pt; }
th, td { border: 1px solid #999; padding: 2pt 4pt; vertical-align: top; overflow-wrap: break-word; }
th { background: #e8e8e8; text-align: left; }
table.summary th { font-weight: normal; font-size: 9pt; }
table.summary td { font-size: 13pt; font-weight: bold; text-align: center; }
table.grades { table-layout: fixed; }
table.grades th { font-size: 9pt; }
col.ref { width: 13%; } col.name { width: 20%; } col.compound { width: 17%; } col.n { width: 9.5%; } col.verdict { width: 12%; }
td.n { text-align: right; white-space: nowrap; }
td.pass { color: #176b23; font-weight: bold; }
td.fail { color: #b00000; font-weight: bold; }
tr.notes td { font-size: 8.5pt; background: #f6f6f6; }
tbody.student { break-inside: avoid; page-break-inside: avoid; }
tbody.student tr:first-child td { border-top: 2px solid #555; }
thead { display: table-header-group; }
svg.chart { width: 100%; height: auto; display: block; margin-bottom: 4pt; }
svg.chart text, section.student svg text { font-size: 12px; font-family: inherit; }
p.key { font-size: 8.5pt; color: #333; }
p.nothing { font-style: italic; padding: 6pt 0; }
section.student { break-inside: avoid; page-break-inside: avoid; margin: 0 0 12pt; padding-top: 4pt; border-top: 1px solid #999; }
section.student svg { width: 100%; height: auto; display: block; }
.plots { break-before: page; page-break-before: always; }
@media print {
  body { max-width: none; font-size: 9pt; }
  section.student { margin: 0; padding-top: 3mm; }
  section.student svg { max-height: 100mm; }
  svg.chart { max-height: 62mm; width: auto; max-width: 100%; }
  table.grades { font-size: 8.5pt; }
  /* Two students to an A4 page. */
  section.student:nth-of-type(2n+1):not(:first-of-type) { break-before: page; page-break-before: always; }
}
)";

} // namespace

// Builds the page as one string: summary, error chart, table, then a section per session, with the
// sessions in the order given in both table and sections. An empty list still gives a complete
// page, with zero counts and the sentence that there is nothing to chart.
std::string ClassPage(const std::vector<GradedSession>& sessions, double tolerancePercent)
{
    const std::string tolerance = FixedText(tolerancePercent, 0, 1) + " %";
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Vistrel: the Unknown, graded</title>\n<style>";
    out += Style;
    out += "</style>\n</head>\n<body>\n<h1>Vistrel: the Unknown, graded</h1>\n";
    // The limit of 1.9 is plain text here, so it has to be changed by hand together with the limit
    // the fit uses. The tolerance and the floor are filled in from the values used for judging.
    out += "<p>Concentrations in &micro;mol/L. <b>From own data</b>: the Unknown fitted with the absorptivities each "
           "student's own dilutions give (least squares over the readings below 1.9). An answer passes within "
        + tolerance + " of the true value or within " + FixedText(AnswerFloorUmol, 0, 2)
        + " &micro;mol/L, whichever is larger.</p>\n";
    out += summary(countClass(sessions, tolerancePercent));
    out += errorChart(sessions, tolerancePercent);
    out += "<p class=\"key\">Each dot is one answer: green passes, red fails; the green band is what passes. Where "
           + FixedText(AnswerFloorUmol, 0, 2) + " &micro;mol/L is more than " + tolerance
        + " of the true value, the dot is placed by that allowance. A triangle at the edge is further off.</p>\n";
    out += gradeTable(sessions, tolerancePercent);
    out += "<div class=\"plots\">\n";
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const GradedSession& s = sessions[i];
        const UnknownAnalysis& a = s.analysis;
        out += "<section class=\"student\">\n<h2>" + HtmlEscaped(s.reference)
            + (s.studentName.empty() ? std::string() : " &ndash; " + HtmlEscaped(s.studentName)) + "</h2>\n<p>";
        // For a damaged composition the true values are replaced by dashes, while a value from the
        // student's own data is still shown if it is finite.
        const bool damaged = CompositionIsDamaged(a);
        for (int m = 0; m < MaterialCount; ++m) {
            const std::optional<double> own = a.fromOwnData[m];
            out += std::string(m ? "; " : "") + std::string(MaterialName(m + 1)) + " "
                + (damaged ? std::string("&ndash;") : FixedText(a.trueUmol[m], 0, 2)) + " true, "
                + (own && std::isfinite(*own) ? FixedText(*own, 0, 2) : std::string("&ndash;")) + " from own data";
        }
        out += ".</p>\n";
        // Only when there is neither an Unknown nor a standard is the plot left out. Standards
        // alone are still drawn, and plot then writes into the frame that the Unknown is not
        // measured.
        if (!a.unknownMeasured && a.standards.empty())
            out += "<p class=\"nothing\">Nothing to plot: no spectrum is measured.</p>\n";
        else
            out += plot(s) + "\n";
        out += "</section>\n";
    }
    out += "</div>\n</body>\n</html>\n";
    return out;
}
