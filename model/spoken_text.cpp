#include "model/spoken_text.h"

#include "model/glassware.h"
#include "model/number_text.h"
#include "model/spectral_model.h"

#include <algorithm>
#include <cmath>

namespace {

std::string whole(int value) { return std::to_string(value); }

// Dividing by 2.0 keeps the half nanometres: index 313 gives 356.5 nm.
std::string wavelengthText(int index) { return FixedText(200 + index / 2.0, 0, 1) + " nm"; }

int heldIndex(int index) { return std::clamp(index, 0, SpectrumPoints - 1); }

// "25 ml flask", or an empty text while no flask has been chosen.
std::string flaskText(std::int32_t index)
{
    if (!IsFlaskSize(index))
        return {};
    return std::string(Flasks[static_cast<std::size_t>(index)].label) + " flask";
}

// Rows of the picture within which the meniscus is said to be "just" below or above the mark.
constexpr int JustRows = 4;

// Where the meniscus as drawn stands against the mark.
std::string markText(const BenchDrawing& drawing)
{
    const int below = drawing.firstUnfilledRow - FlaskMarkRow;
    if (below == 0)
        return "on the mark";
    if (below > 0)
        return below <= JustRows ? "just below the mark" : "below the mark";
    return -below <= JustRows ? "just above the mark" : "above the mark";
}

// The liquid's volume in ml as the fill gives it, or an empty text without a flask size.
std::string volumeText(std::int32_t flaskIndex, float fillPercent)
{
    if (!IsFlaskSize(flaskIndex))
        return {};
    const double nominal = static_cast<double>(Flasks[static_cast<std::size_t>(flaskIndex)].millilitres);
    // Small flasks to a hundredth of a ml, so a step of the level still shows in the number.
    return FixedText(nominal * fillPercent / 100.0, 0, nominal < 25 ? 2 : 1) + " ml";
}

// The liquid as drawn: its volume in ml and its meniscus against the mark.
std::string levelText(std::int32_t flaskIndex, float fillPercent, const BenchDrawing& drawing)
{
    if (drawing.firstUnfilledRow < 0)
        return "no solvent yet";
    const std::string volume = volumeText(flaskIndex, fillPercent);
    return (volume.empty() ? std::string() : "filled to " + volume + ", ") + markText(drawing);
}

bool dilutionSide(SolutionBench::Mode mode)
{
    return mode == SolutionBench::PrepareDilutionMode || mode == SolutionBench::ViewDilutionMode;
}

} // namespace

std::string FlaskContentText(const SolutionBench& bench)
{
    const SolutionBench::Mode mode = bench.mode();
    if (mode == SolutionBench::Inactive)
        return "Empty flask";
    const bool dilution = dilutionSide(mode);
    const std::int32_t flask = dilution ? bench.dilutionFlask : bench.stockFlask;
    std::string text = flaskText(flask);
    if (text.empty())
        return "Empty flask, its size not chosen yet";

    const BenchDrawing drawing = ComputeBenchDrawing(bench.step, bench.weight, bench.stockFill, bench.dilutionFill);
    std::string content;
    if (!dilution && bench.weight > 0)
        content = "with " + FixedText(bench.weight, 0, 2) + " mg of solute";
    if (dilution && IsPipetteSize(bench.pipette))
        content = "with " + std::string(Pipettes[static_cast<std::size_t>(bench.pipette)].label) + " of stock solution";
    if (!content.empty())
        text += " " + content;

    const bool filling = bench.step == (dilution ? BenchStep::FillDilutionFlask : BenchStep::FillStockFlask);
    if (filling)
        text += ", " + levelText(flask, dilution ? bench.dilutionFill : bench.stockFill, drawing);
    else if (content.empty())
        text += ", empty";
    return text;
}

std::string FillLevelText(const SolutionBench& bench)
{
    const bool dilution = dilutionSide(bench.mode());
    const BenchDrawing drawing = ComputeBenchDrawing(bench.step, bench.weight, bench.stockFill, bench.dilutionFill);
    if (drawing.firstUnfilledRow < 0)
        return "no solvent yet";
    const std::string volume =
        volumeText(dilution ? bench.dilutionFlask : bench.stockFlask, dilution ? bench.dilutionFill : bench.stockFill);
    return (volume.empty() ? std::string() : volume + ", ") + markText(drawing);
}

std::string PlotSummaryText(std::string_view title, const Spectrum& absorbance, int startNm, int endNm,
                            int scanPositionNm)
{
    std::string text(title);
    if (!text.empty())
        text += ": ";
    text += "absorbance spectrum from " + whole(startNm) + " to " + whole(endNm) + " nm";
    const int i0 = heldIndex(WavelengthIndex(startNm));
    const int ip = std::clamp(WavelengthIndex(scanPositionNm), i0, heldIndex(WavelengthIndex(endNm)));
    if (scanPositionNm <= startNm)
        return text + ", not scanned yet";
    if (scanPositionNm < endNm)
        text += ", scanned to " + whole(scanPositionNm) + " nm so far";
    // Below the toluene's cut-off the reference lets no light through and a reading there is noise: the
    // highest band is looked for where it does (the whole revealed range when it never does).
    const Spectrum& toluene = TolueneAbsorbance();
    const auto transmits = [&toluene](int i) { return toluene[static_cast<std::size_t>(i)] < ReferenceOpaqueReading; };
    bool anyTransmits = false;
    for (int i = i0; i <= ip && !anyTransmits; ++i)
        anyTransmits = transmits(i);
    int highest = -1;
    for (int i = i0; i <= ip; ++i)
        if ((!anyTransmits || transmits(i))
            && (highest < 0 || absorbance[static_cast<std::size_t>(i)] > absorbance[static_cast<std::size_t>(highest)]))
            highest = i;
    return text + ", highest absorbance " + FixedText(absorbance[static_cast<std::size_t>(highest)], 0, 3) + " at "
           + wavelengthText(highest);
}

std::string CursorReadingText(int cursorIndex, const Spectrum& absorbance, const Spectrum& transmittance,
                              MeasurementModeCode mode)
{
    const auto i = static_cast<std::size_t>(heldIndex(cursorIndex));
    if (mode == TransmittanceMode)
        return wavelengthText(static_cast<int>(i)) + ", transmittance " + FixedText(transmittance[i], 0, 4);
    return wavelengthText(static_cast<int>(i)) + ", absorbance " + FixedText(absorbance[i], 0, 4);
}
