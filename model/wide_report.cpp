/*
 * Gathers the chosen measurements as columns first, then walks the wavelength grid once and writes
 * a row wherever a column has data. Header and rows loop over the same list, so titles and values
 * stay aligned.
 */
#include "model/wide_report.h"

#include "model/number_text.h"

#include <algorithm>
#include <vector>

namespace {

struct Column {
    std::string title;
    // Points into the caller's record, not a copy, so the record must outlive the column.
    const float* absorbance;
    int first, last;  // Spectrum indices of the scan range; first > last when it is empty
};

// A damaged file's range is held to the grid, so a column never reads outside its spectrum.
Column column(std::string title, const float* absorbance, std::int32_t start, std::int32_t end)
{
    // Two points per nm from 200: 293 nm gives index 186, and a damaged 900 is held to 800, index
    // 1200. Clamping before the arithmetic also keeps extreme values from overflowing.
    const auto index = [](std::int32_t nm) { return (std::clamp<std::int32_t>(nm, 200, 800) - 200) * 2; };
    return {std::move(title), absorbance, index(start), index(end)};
}

} // namespace

std::string WideReportText(const ExportSelection& selection, const SessionRecord& record)
{
    std::vector<Column> columns;
    for (int m = 1; m <= MaterialCount; ++m)
        for (int s = 1; s <= SlotCount; ++s)
            if (selection.chosen(m, s))
                columns.push_back(column(std::string(MaterialName(m)) + (s < 10 ? " 0" : " ") + std::to_string(s),
                                         record.absorbance[m - 1][s - 1], record.scanStart[m - 1][s - 1],
                                         record.scanEnd[m - 1][s - 1]));
    if (selection.unknownMixture)
        columns.push_back(column("Unknown", record.unknownAbsorbance, record.unknownScanStart, record.unknownScanEnd));

    std::string out = "wavelength";
    for (const Column& c : columns)
        out += "," + c.title;
    out += "\r\n";
    for (int k = 0; k < SpectrumPoints; ++k) {
        // Gaps between separate ranges get no row, and with no columns only the header line is
        // written.
        const bool inSomeRange =
            std::any_of(columns.begin(), columns.end(), [k](const Column& c) { return k >= c.first && k <= c.last; });
        if (!inSomeRange)
            continue;
        AppendWavelengthText(out, k);
        for (const Column& c : columns) {
            // The comma is written even outside the range, so later cells keep their column.
            out += ',';
            if (k >= c.first && k <= c.last)
                AppendScientificText(out, c.absorbance[k]);
        }
        out += "\r\n";
    }
    return out;
}
