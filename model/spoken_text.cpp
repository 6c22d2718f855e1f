#include "model/spoken_text.h"

#include "model/glassware.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

std::string whole(int value) { return std::to_string(value); }

std::string wavelengthText(int index) { return FixedText(200 + index / 2.0, 0, 1) + " nm"; }

int heldIndex(int index) { return std::clamp(index, 0, SpectrumPoints - 1); }

// "25 ml flask", or an empty text while no flask has been chosen.
std::string flaskText(std::int32_t index)
{
    if (!IsFlaskSize(index))
        return {};
    return std::string(Flasks[static_cast<std::size_t>(index)].label) + " flask";
}

// The liquid as drawn: its volume in ml and its meniscus against the mark.
std::string levelText(std::int32_t flaskIndex, float fillPercent, const BenchDrawing& drawing)
{
    if (drawing.firstUnfilledRow < 0)
        return "no solvent yet";
    std::string text;
    if (IsFlaskSize(flaskIndex)) {
        const double nominal = static_cast<double>(Flasks[static_cast<std::size_t>(flaskIndex)].millilitres);
        // Small flasks to a hundredth of a ml, so a step of the level still shows in the number.
        text = "filled to " + FixedText(nominal * fillPercent / 100.0, 0, nominal < 25 ? 2 : 1) + " ml, ";
    }
    if (drawing.firstUnfilledRow > FlaskMarkRow)
        return text + "below the mark";
    if (drawing.firstUnfilledRow < FlaskMarkRow)
        return text + "above the mark";
    return text + "on the mark";
}

} // namespace

std::string FlaskContentText(const SolutionBench& bench)
{
    const SolutionBench::Mode mode = bench.mode();
    if (mode == SolutionBench::Inactive)
        return "Empty flask";
    const bool dilution = mode == SolutionBench::PrepareDilutionMode || mode == SolutionBench::ViewDilutionMode;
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
    int highest = i0;
    for (int i = i0; i <= ip; ++i)
        if (absorbance[static_cast<std::size_t>(i)] > absorbance[static_cast<std::size_t>(highest)])
            highest = i;
    return text + ", highest absorbance " + FixedText(absorbance[static_cast<std::size_t>(highest)], 0, 3) + " at "
           + wavelengthText(highest);
}

std::string CursorReadingText(int cursorIndex, const Spectrum& absorbance, const Spectrum& transmittance)
{
    const auto i = static_cast<std::size_t>(heldIndex(cursorIndex));
    return wavelengthText(static_cast<int>(i)) + ": absorbance " + FixedText(absorbance[i], 0, 4)
           + ", transmittance " + FixedText(transmittance[i], 0, 4);
}
