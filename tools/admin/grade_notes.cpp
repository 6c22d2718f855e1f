/*
 * Condenses the analysis notes of one session into a single line of text. SessionNotesLine first
 * sorts the notes into flags per compound, counts and leftover texts, then words each group in a
 * fixed order, so the order of the notes matters little to the result. The small helpers turn
 * flags into names, names into a list and counts into a phrase. Nothing is kept between calls.
 */
#include "tools/admin/grade_notes.h"

#include "model/number_text.h"
#include "tools/admin/grade_report.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// "Acenaphthene", "Acenaphthene and Perylene", "Acenaphthene, Anthracene and Perylene".
std::string listed(const std::vector<std::string>& names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i)
        out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return out;
}

// Gives the names in compound order, whatever order the flags were set in.
std::vector<std::string> compoundNames(const std::array<bool, MaterialCount>& which)
{
    std::vector<std::string> out;
    for (int m = 0; m < MaterialCount; ++m)
        if (which[m])
            out.emplace_back(MaterialName(m + 1));
    return out;
}

// The total picks the singular: "1 of 1 measurement", but "1 of 2 measurements".
std::string counted(int n, int of, const char* what)
{
    return std::string(what) + ": " + std::to_string(n) + " of " + std::to_string(of)
        + (of == 1 ? " measurement" : " measurements");
}

} // namespace

std::string SessionNotesLine(const UnknownAnalysis& a)
{
    std::array<bool, MaterialCount> noDilution{}, noUsable{}, notSeparable{}, saturated{};
    int fast = 0, withoutReference = 0;
    bool unknownMissing = false;
    std::optional<double> residual;
    std::vector<std::string> others;
    // Notes number compounds from 1 and the arrays from 0. A number outside the range is dropped,
    // since 0 would write before the array.
    auto inRange = [](int material) { return material >= 1 && material <= MaterialCount; };
    for (const AnalysisNote& n : a.notes) {
        switch (n.kind) {
        case AnalysisNoteKind::NoDilutionMeasured:
            if (inRange(n.material))
                noDilution[n.material - 1] = true;
            break;
        case AnalysisNoteKind::NoUsableDilution:
            if (inRange(n.material))
                noUsable[n.material - 1] = true;
            break;
        case AnalysisNoteKind::NotSeparable:
            if (inRange(n.material))
                notSeparable[n.material - 1] = true;
            break;
        case AnalysisNoteKind::SaturatedMainBand:
            if (inRange(n.material))
                saturated[n.material - 1] = true;
            break;
        case AnalysisNoteKind::UnknownNotMeasured: unknownMissing = true; break;
        case AnalysisNoteKind::FastScan: ++fast; break;
        case AnalysisNoteKind::NoReference: ++withoutReference; break;
        // With several such notes the last value stands.
        case AnalysisNoteKind::LargeResidual: residual = n.value; break;
        default:
            // Other kinds keep their own wording, once per distinct text, in the order they first
            // appear.
            if (std::string text = NoteText(n); std::find(others.begin(), others.end(), text) == others.end())
                others.push_back(std::move(text));
        }
    }

    std::vector<std::string> parts;
    if (unknownMissing)
        parts.emplace_back("the Unknown is not measured");
    // A compound can take part in the fit when neither kind of dilution note names it.
    std::array<bool, MaterialCount> usable{};
    for (int m = 0; m < MaterialCount; ++m)
        usable[m] = !noDilution[m] && !noUsable[m];
    const std::vector<std::string> fitted = compoundNames(usable);
    // What a missing compound means for the Unknown's fit, once for all of them.
    const std::string fitConsequence = unknownMissing ? std::string()
        : fitted.empty()                             ? ": the Unknown cannot be fitted"
        : ": the Unknown is fitted with " + listed(fitted) + (fitted.size() == 1 ? " alone" : " only");
    const std::vector<std::string> missing = compoundNames(noDilution);
    const std::vector<std::string> unreadable = compoundNames(noUsable);
    // The consequence goes on the last of the two phrases present, here if no compound is
    // unreadable, otherwise on the next one, so it is said once.
    if (!missing.empty())
        parts.push_back((missing.size() == MaterialCount ? std::string("no dilutions measured")
                                                         : "no dilutions of " + listed(missing))
                        + (unreadable.empty() ? fitConsequence : std::string()));
    if (!unreadable.empty())
        parts.push_back("no reading of the " + listed(unreadable) + " dilutions below 1.9" + fitConsequence);
    if (const std::vector<std::string> names = compoundNames(notSeparable); !names.empty())
        parts.push_back(listed(names) + " cannot be separated from the others in this data");
    if (const std::vector<std::string> names = compoundNames(saturated); !names.empty()) {
        std::vector<std::string> bands;
        // Runs in the same compound order as `names`, so the wavelengths and the compounds in the
        // sentence correspond.
        for (int m = 0; m < MaterialCount; ++m)
            if (saturated[m])
                bands.push_back(std::to_string(MainBandNm[m]));
        parts.push_back("the Unknown reads 1.9 or more at " + listed(bands) + " nm ("
                        + (names.size() == 1 ? names[0] + "'s main band" : "the main bands of " + listed(names)) + ")");
    }
    // The total that the counts are set against: twelve standards and a measured Unknown make 13.
    const int measurements = static_cast<int>(a.standards.size()) + (a.unknownMeasured ? 1 : 0);
    if (fast > 0)
        parts.push_back(counted(fast, measurements, "Fast scans"));
    if (withoutReference > 0)
        parts.push_back(counted(withoutReference, measurements, "read without a reference"));
    if (residual)
        parts.push_back("large fit residual (rms " + FixedText(*residual, 0, 3) + ")");
    parts.insert(parts.end(), others.begin(), others.end());

    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}
