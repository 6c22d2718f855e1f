/*
 * Turns the chosen measured spectra of a session record into one comparison that a plot, a legend,
 * a cursor table and a calibration can share. CompareSpectra does the gathering: it copies the
 * readings, works out concentrations, then colours, legends and axes. The other functions that
 * take a comparison only read it, so it has to be built again when the record or the selection
 * changes. Positions along the spectrum are indices in half-nanometre steps from 200 nm, so index
 * k stands for 200 + k / 2 nm. CalibrationAt fits the readings at one such index, and the text
 * functions format its lines and the cursor rows.
 */
#include "model/spectra_comparison.h"

#include "model/number_parse.h"
#include "model/number_text.h"
#include "model/spectral_model.h"

#include <algorithm>
#include <cmath>

ExportSelection AnalysisSelection;

namespace {

// Colours told apart with every kind of colour vision: blue, bluish green, vermilion.
constexpr PlotColour BaseColours[MaterialCount] = {{0x00, 0x72, 0xB2}, {0x00, 0x9E, 0x73}, {0xD5, 0x5E, 0x00}};

// Linear mix, rounded to the nearest whole value. A share within 0..1 keeps the result between the
// two ends and so within a byte: from 114 towards 255 at 0.45 gives 177.45, stored as 177.
std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, double share)
{
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

// Slots below 10 get a leading zero, so slot 3 ends in " 03" and slot 12 in " 12".
std::string slotName(int material, int slot)
{
    std::string name(MaterialName(material));
    name += slot < 10 ? " 0" : " ";
    name += std::to_string(slot);
    return name;
}

std::string concentrationText(double umol) { return FixedText(umol, 0, 2); }
std::string absorbanceText(double a) { return FixedText(a, 0, 4); }

// Takes a long long so that a rounded value is limited before it is narrowed to int. std::clamp
// needs the lower bound not to exceed the upper one, which holds because CompareSpectra always
// leaves firstNm below lastNm.
int clampIndex(const SpectraComparison& c, long long index)
{
    return static_cast<int>(std::clamp<long long>(index, FirstIndex(c), LastIndex(c)));
}

// The stored concentration-ordered shades of one compound's spectra.
void colourByConcentration(std::vector<ComparedSpectrum*>& ofCompound)
{
    // Only the pointers are reordered; the spectra keep their place in the comparison. A spectrum
    // without a concentration counts as 0 and so gets one of the lightest shades, and equal
    // concentrations stay in slot order.
    std::stable_sort(ofCompound.begin(), ofCompound.end(), [](const ComparedSpectrum* a, const ComparedSpectrum* b) {
        return a->concentrationUmol.value_or(0) < b->concentrationUmol.value_or(0);
    });
    const std::size_t n = ofCompound.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Spreads the shades evenly over -1..1 by rank, not by the concentration itself: three
        // spectra get -1, 0 and 1. A lone spectrum takes the plain colour, which also avoids
        // dividing by n - 1 = 0.
        const double position = n == 1 ? 0.0 : -1.0 + 2.0 * static_cast<double>(i) / static_cast<double>(n - 1);
        ofCompound[i]->colour = CompoundShade(ofCompound[i]->material, position);
    }
}

} // namespace

// A shade of a compound's colour: -1 is the lightest (towards white), 0 the colour itself, 1 the darkest.
PlotColour CompoundShade(int material, double position)
{
    constexpr double Reach = 0.45;  // the lightest still reads on white, the darkest is not yet black
    // The material must be 1..MaterialCount here; unlike CompoundColour, there is no fallback for
    // other values.
    const PlotColour base = BaseColours[material - 1];
    const std::uint8_t towards = position < 0 ? 0xFF : 0x00;
    const double share = std::fabs(position) * Reach;
    return {mixChannel(base.red, towards, share), mixChannel(base.green, towards, share),
            mixChannel(base.blue, towards, share)};
}

// Depends on the compound alone, so all its dilutions share one dash and marker and differ by
// shade. Anything that is not one of the three compounds is drawn solid with circles.
LineStyle CompoundLineStyle(int material)
{
    switch (material) {
    case Acenaphthene: return {LineDash::Dashed, PointMarker::Square};
    case Anthracene: return {LineDash::Dotted, PointMarker::Triangle};
    case Perylene: return {LineDash::DashDotted, PointMarker::Diamond};
    default: return {LineDash::Solid, PointMarker::Circle};
    }
}

PlotColour CompoundColour(int material)
{
    // The mixture and any number outside the compounds get UnknownColour, which keeps the table
    // index in range.
    return material >= 1 && material <= MaterialCount ? BaseColours[material - 1] : UnknownColour;
}

bool ComparedSpectrum::scanned(int k) const
{
    // The range test comes first because it guards the array access; an index outside the spectrum
    // simply counts as not scanned.
    return k >= 0 && k < SpectrumPoints && readings.use[k] != ReadingUse::NotScanned;
}

SpectraComparison CompareSpectra(const SessionRecord& record, const ExportSelection& selection)
{
    SpectraComparison out;
    // Appends one spectrum. The reference s holds only until the next emplace_back, which may move
    // the vector's elements, so callers fetch the new entry again with back().
    auto add = [&out](int material, int slot, const float* absorbance, const float* transmittance,
                      std::int32_t start, std::int32_t end) {
        ComparedSpectrum& s = out.spectra.emplace_back();
        s.material = material;
        s.slot = slot;
        s.name = material == Unknown ? std::string(MaterialName(Unknown)) : slotName(material, slot);
        // The limits are held to 200..800 nm so that the indices made from them later stay inside
        // the absorbance array. ReadCompounds still receives the limits as recorded.
        s.scanStart = std::clamp<std::int32_t>(start, 200, 800);
        s.scanEnd = std::clamp<std::int32_t>(end, 200, 800);
        std::copy(absorbance, absorbance + SpectrumPoints, s.absorbance.begin());
        s.readings = ReadCompounds(absorbance, transmittance, start, end);
    };
    for (int m = 1; m <= MaterialCount; ++m)
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (selection.chosen(m, slot) && record.measured[m - 1][slot - 1]) {
                add(m, slot, record.absorbance[m - 1][slot - 1], record.transmittance[m - 1][slot - 1],
                    record.scanStart[m - 1][slot - 1], record.scanEnd[m - 1][slot - 1]);
                ComparedSpectrum& s = out.spectra.back();
                // DilutionConcentration yields mol/L; 2.5e-6 becomes 2.5 µmol/L. Without a result
                // the concentration stays empty, and CalibrationAt then passes the spectrum over.
                if (const auto molar = DilutionConcentration(record, m, slot))
                    s.concentrationUmol = *molar * 1e6;
            }
    if (selection.unknownMixture && record.unknownMeasured) {
        add(Unknown, 0, record.unknownAbsorbance, record.unknownTransmittance, record.unknownScanStart,
            record.unknownScanEnd);
        out.spectra.back().colour = UnknownColour;
    }

    // Colouring waits until every spectrum has been added: a shade depends on how many spectra the
    // compound has, and the pointers collected here would dangle if the vector grew afterwards.
    for (int m = 1; m <= MaterialCount; ++m) {
        std::vector<ComparedSpectrum*> ofCompound;
        for (ComparedSpectrum& s : out.spectra)
            if (s.material == m)
                ofCompound.push_back(&s);
        colourByConcentration(ofCompound);
    }
    for (ComparedSpectrum& s : out.spectra)
        s.legend = s.concentrationUmol ? s.name + ", " + concentrationText(*s.concentrationUmol) + " µmol/L" : s.name;

    // The axes: the scanned ranges together, and the largest absorbance on them.
    int first = 800, last = 200;
    float top = 0.0f;
    for (const ComparedSpectrum& s : out.spectra) {
        // A scan whose end lies before its start covers nothing and must not widen the axis.
        if (s.scanEnd < s.scanStart)
            continue;
        first = std::min(first, s.scanStart);
        last = std::max(last, s.scanEnd);
        for (int k = WavelengthIndex(s.scanStart); k <= WavelengthIndex(s.scanEnd); ++k)
            if (s.absorbance[k] > top)  // false for a NaN
                top = s.absorbance[k];
    }
    // Still in the reversed starting order, so no spectrum had a range to show; the axis falls
    // back to the full 200..800 nm.
    if (first > last) {
        first = 200;
        last = 800;
    }
    // A scan of 300 nm alone becomes 300..301, and one of 800 nm alone 799..800, so the axis never
    // has zero width or leaves the range.
    if (first == last) {  // a single point still gets an axis
        if (last < 800)
            ++last;
        else
            --first;
    }
    out.firstNm = first;
    out.lastNm = last;
    // The peak is held to 0.02..2.0 before 5 % headroom is added, so the axis top lies between
    // 0.021 and 2.1. A peak of 1.2 gives 1.26; an empty or flat zero comparison still gets a
    // usable height.
    out.topAbsorbance = std::clamp(top, 0.02f, 2.0f) * 1.05f;
    return out;
}

// Gives each spectrum its own entry while they fit into the rows. Otherwise the dilutions of a
// compound fold into one entry that carries all their colours, and the mixture keeps its own.
std::vector<LegendEntry> Legend(const SpectraComparison& comparison, int rows)
{
    std::vector<LegendEntry> out;
    if (static_cast<int>(comparison.spectra.size()) <= rows) {
        for (const ComparedSpectrum& s : comparison.spectra)
            out.push_back({s.material, s.legend, {s.colour}});
        return out;
    }
    // The pass beyond MaterialCount is there for the mixture, which therefore comes last.
    for (int m = 1; m <= MaterialCount + 1; ++m) {
        std::vector<const ComparedSpectrum*> of;
        for (const ComparedSpectrum& s : comparison.spectra)
            if (s.material == m)
                of.push_back(&s);
        if (of.empty())
            continue;
        if (m == Unknown) {
            out.push_back({m, of.front()->legend, {of.front()->colour}});
            continue;
        }
        // The same ordering as in colourByConcentration, so the entry's colours run from lightest
        // to darkest.
        std::stable_sort(of.begin(), of.end(), [](const ComparedSpectrum* a, const ComparedSpectrum* b) {
            return a->concentrationUmol.value_or(0) < b->concentrationUmol.value_or(0);
        });
        LegendEntry entry;
        entry.material = m;
        entry.text = std::string(MaterialName(m)) + ", " + std::to_string(of.size())
            + (of.size() == 1 ? " dilution" : " dilutions");
        std::optional<double> low, high;
        for (const ComparedSpectrum* s : of) {
            entry.colours.push_back(s->colour);
            // The range covers only known concentrations, while the count in the text includes
            // every spectrum. Both ends are set together, so testing low is enough below.
            if (s->concentrationUmol) {
                low = std::min(low.value_or(*s->concentrationUmol), *s->concentrationUmol);
                high = std::max(high.value_or(*s->concentrationUmol), *s->concentrationUmol);
            }
        }
        if (low)
            entry.text += ", " + concentrationText(*low) + " to " + concentrationText(*high) + " µmol/L";
        out.push_back(std::move(entry));
    }
    // When even the grouped entries do not fit, the last ones are dropped. A negative row count is
    // treated as 0.
    if (static_cast<int>(out.size()) > rows)
        out.resize(static_cast<std::size_t>(std::max(rows, 0)));
    return out;
}

// Finds the smallest step of the form 1, 2 or 5 times a power of ten that divides the span into at
// most maxTicks intervals. A span that is not positive and finite, or a maxTicks below 1, gives 1.
double TickStep(double span, int maxTicks)
{
    if (!(span > 0) || !std::isfinite(span) || maxTicks < 1)
        return 1;
    // Starts at the power of ten at or below the ideal step. For a span of 600 and 7 ticks the
    // ideal is 85.7, so power is 10; 10, 20 and 50 give 60, 30 and 12 intervals, and the next
    // round's 100 gives 6 and is returned.
    double power = std::pow(10.0, std::floor(std::log10(span / maxTicks)));
    for (;; power *= 10)
        for (const double factor : {1.0, 2.0, 5.0})
            if (span / (factor * power) <= maxTicks)
                return factor * power;
}

int FirstIndex(const SpectraComparison& comparison) { return WavelengthIndex(comparison.firstNm); }
int LastIndex(const SpectraComparison& comparison) { return WavelengthIndex(comparison.lastNm); }

// Starts on the main band of the first compound in the comparison. If that band lies off the axis,
// later compounds are not tried and the cursor goes to the axis start, as it does when only the
// mixture is shown.
int StartCursor(const SpectraComparison& comparison)
{
    for (const ComparedSpectrum& s : comparison.spectra)
        if (s.material >= 1 && s.material <= MaterialCount) {
            const int band = WavelengthIndex(MainBandNm[s.material - 1]);
            if (band >= FirstIndex(comparison) && band <= LastIndex(comparison))
                return band;
            break;
        }
    return FirstIndex(comparison);
}

// Maps a position across the plot, 0 at the left and 1 at the right, to the nearest index. On an
// axis of 300..400 nm the indices are 200..400, so 0.25 gives 250, which is 325 nm.
int CursorAtFraction(const SpectraComparison& comparison, double fraction)
{
    if (!std::isfinite(fraction))
        return FirstIndex(comparison);
    fraction = std::clamp(fraction, 0.0, 1.0);
    const double span = LastIndex(comparison) - FirstIndex(comparison);
    return clampIndex(comparison, FirstIndex(comparison) + std::llround(fraction * span));
}

std::optional<int> CursorFromText(const SpectraComparison& comparison, std::string_view text)
{
    const std::optional<double> nm = ParseRealNumberAnySize(text);
    if (!nm)
        return std::nullopt;
    // Limiting the wavelength before rounding keeps huge entries within what llround can return.
    // Within range, 254.3 nm gives 108.6, rounded to index 109, so the cursor lands on 254.5 nm.
    const double held = std::clamp(*nm, static_cast<double>(comparison.firstNm), static_cast<double>(comparison.lastNm));
    return clampIndex(comparison, std::llround((held - 200) * 2));
}

std::string CursorWavelengthText(int index) { return FixedText(200 + index / 2.0, 0, 1); }

std::vector<CursorRow> CursorRows(const SpectraComparison& comparison, int index)
{
    std::vector<CursorRow> rows;
    rows.reserve(comparison.spectra.size());
    for (const ComparedSpectrum& s : comparison.spectra) {
        CursorRow& row = rows.emplace_back();
        row.name = s.name;
        row.colour = s.colour;
        // The mixture's concentration is left empty, since it has no single one, while a compound
        // whose concentration is not known shows "-".
        if (s.material != Unknown)
            row.concentration = s.concentrationUmol ? concentrationText(*s.concentrationUmol) : "-";
        row.absorbance = s.scanned(index) ? absorbanceText(s.absorbance[index]) : "-";
    }
    return rows;
}

int CalibrationLine::leftOut(ReadingUse use) const
{
    return static_cast<int>(std::count_if(points.begin(), points.end(), [use](const CalibrationPoint& p) { return p.use == use; }));
}

// Fits absorbance against concentration separately for each compound at one index. A compound with
// fewer than two points gets no line; one with enough points but too few usable ones is still
// returned, without epsilon, so that the reasons can be shown.
std::vector<CalibrationLine> CalibrationAt(const SpectraComparison& comparison, int index)
{
    std::vector<CalibrationLine> lines;
    if (index < 0 || index >= SpectrumPoints)
        return lines;
    const float toluene = TolueneAbsorbance()[index];
    for (int m = 1; m <= MaterialCount; ++m) {
        CalibrationLine line;
        line.material = m;
        line.index = index;
        for (const ComparedSpectrum& s : comparison.spectra) {
            // A point needs both a known concentration and a reading at this very index. Saturated
            // and too dark readings pass here and are kept out of the sums below.
            if (s.material != m || !s.concentrationUmol || !s.scanned(index))
                continue;
            CalibrationPoint& p = line.points.emplace_back();
            p.slot = s.slot;
            p.concentrationUmol = *s.concentrationUmol;
            p.use = s.readings.use[index];
            p.colour = s.colour;
            // A point left out is still drawn where it read, the toluene taken out as for the others.
            p.absorbance = p.use == ReadingUse::Usable ? s.readings.absorbance[index]
                : s.readings.withoutReference ? s.absorbance[index] - toluene
                                               : s.absorbance[index];
        }
        if (line.points.size() < 2)
            continue;
        double sumCA = 0, sumCC = 0, sumAA = 0;
        for (const CalibrationPoint& p : line.points)
            if (p.use == ReadingUse::Usable) {
                const double molar = p.concentrationUmol * 1e-6;
                sumCA += molar * p.absorbance;
                sumCC += molar * molar;
                sumAA += p.absorbance * p.absorbance;
                ++line.usedPoints;
            }
        // Least squares for a line through the origin, A = ε c, with the slope ΣcA / Σc². Readings
        // of 0.1 and 0.2 at 1 and 2 µmol/L give 5e-7 / 5e-12 = 100000. No path length enters, so
        // the unit per cm holds for a 1 cm path. If all concentrations are 0 there is no slope.
        if (line.usedPoints >= 2 && sumCC > 0) {
            const double epsilon = sumCA / sumCC;
            line.epsilon = epsilon;
            double residual = 0;
            for (const CalibrationPoint& p : line.points)
                if (p.use == ReadingUse::Usable) {
                    const double d = p.absorbance - epsilon * p.concentrationUmol * 1e-6;
                    residual += d * d;
                }
            // R² is taken against ΣA², not against the scatter about the mean, to match a line
            // without an intercept. If all absorbances are 0 it stays empty instead of dividing by
            // zero.
            if (sumAA > 0)
                line.rSquared = 1 - residual / sumAA;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string CalibrationText(const CalibrationLine& line)
{
    std::string text(MaterialName(line.material));
    text += ": ";
    if (line.epsilon) {
        text += "ε = " + FixedText(*line.epsilon, 0, 0) + " L mol⁻¹ cm⁻¹, R² = "
            + (line.rSquared ? FixedText(*line.rSquared, 0, 5) : std::string("-")) + ", "
            + std::to_string(line.usedPoints) + " points";
    } else {
        text += "no line: fewer than two readings below 1.9";
    }
    // Adds a clause only for reasons that occur, whether or not a line could be fitted.
    auto leftOutText = [&text](int n, const char* why) {
        if (n > 0)
            text += "; " + std::to_string(n) + (n == 1 ? " point" : " points") + " left out (" + why + ")";
    };
    leftOutText(line.leftOut(ReadingUse::Saturated), "saturated");
    leftOutText(line.leftOut(ReadingUse::ReferenceTooDark), "reference too dark");
    return text;
}

CalibrationRow CalibrationRowOf(const CalibrationLine& line)
{
    CalibrationRow row;
    row.compound = MaterialName(line.material);
    row.epsilon = line.epsilon ? FixedText(*line.epsilon, 0, 0) : "-";
    row.rSquared = line.rSquared ? FixedText(*line.rSquared, 0, 5) : "-";
    row.points = std::to_string(line.usedPoints);
    // The comma goes in only after an earlier reason, giving for example "2 saturated, 1 too
    // dark"; with nothing left out the cell stays empty.
    auto add = [&row](int n, const char* why) {
        if (n > 0)
            row.leftOut += (row.leftOut.empty() ? "" : ", ") + std::to_string(n) + " " + why;
    };
    add(line.leftOut(ReadingUse::Saturated), "saturated");
    add(line.leftOut(ReadingUse::ReferenceTooDark), "too dark");
    return row;
}

// Two tab-separated tables with a blank line between them, so that pasting into a spreadsheet
// fills columns. The second is omitted when no compound has a calibration. Here ε keeps one
// decimal, where the texts for the screen round it to a whole number.
std::string ClipboardText(const SpectraComparison& comparison, int index)
{
    const std::string nm = CursorWavelengthText(index);
    std::string text = "Spectrum\tµmol/L\tAbsorbance at " + nm + " nm\n";
    for (const CursorRow& row : CursorRows(comparison, index))
        text += row.name + '\t' + row.concentration + '\t' + row.absorbance + '\n';
    const std::vector<CalibrationLine> lines = CalibrationAt(comparison, index);
    if (lines.empty())
        return text;
    text += "\nCompound\tWavelength (nm)\tε (L mol⁻¹ cm⁻¹)\tR²\tPoints\n";
    for (const CalibrationLine& line : lines) {
        text += std::string(MaterialName(line.material)) + '\t' + nm + '\t';
        text += (line.epsilon ? FixedText(*line.epsilon, 0, 1) : std::string("-")) + '\t';
        text += (line.rSquared ? FixedText(*line.rSquared, 0, 5) : std::string("-")) + '\t';
        text += std::to_string(line.usedPoints) + '\n';
    }
    return text;
}

std::string PlotDescription(const SpectraComparison& comparison)
{
    if (comparison.spectra.empty())
        return "No spectra.";
    std::string text = "Absorbance against wavelength from " + std::to_string(comparison.firstNm) + " to "
        + std::to_string(comparison.lastNm) + " nm, " + std::to_string(comparison.spectra.size())
        + (comparison.spectra.size() == 1 ? " spectrum: " : " spectra: ");
    for (std::size_t i = 0; i < comparison.spectra.size(); ++i)
        text += (i ? "; " : "") + comparison.spectra[i].legend;
    return text + ".";
}

std::string CursorValueText(const SpectraComparison& comparison, int index)
{
    std::string text = "Cursor at " + CursorWavelengthText(index) + " nm";
    // Relies on CursorRows writing exactly "-" for a point that was not scanned; changing that
    // placeholder there means changing this test too.
    for (const CursorRow& row : CursorRows(comparison, index))
        text += "; " + row.name + " " + (row.absorbance == "-" ? std::string("not scanned") : "A = " + row.absorbance);
    return text;
}
