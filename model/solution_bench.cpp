/*
 * Runs the preparation of a stock solution or a dilution as a fixed chain of steps, and works out
 * which pixels of the flask picture show the result. RefreshBench starts from the global BenchMode
 * and Record. The Confirm methods then move step forward, and between them the Start methods set a
 * rate that BenchTick turns into a growing weight or fill. SaveBench writes the amounts and the
 * derived concentration or factor back to Record and saves the session. The drawing half depends
 * on a volume table that BuildFlaskVolumeTable must fill before ComputeBenchDrawing is used.
 */
#include "model/solution_bench.h"

#include "model/random_source.h"
#include "session/dialogs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// At factor 1 a tick adds 0.02 to 0.03 mg once the random excess is in, so reaching 1 mg takes
// roughly 34 to 50 ticks.
constexpr float SoluteRatePerTick = 0.02f;   // mg at the slowest speed
constexpr float SolventRatePerTick = 0.01f;  // percentage points at the slowest speed

// A stored index that is not in its table shows as "None".
std::int32_t storedChoice(std::int32_t index, int count) { return index >= 0 && index < count ? index : 0; }

// inc + amount plus a random excess of up to half the increment; one draw per tick.
float grown(float amount, float rate, float factor)
{
    // A rate of 0 makes both the increment and the excess 0, so a tick after adding has stopped
    // leaves the amount as it was, though it still uses up a random draw.
    const float inc = rate * factor;
    const double r = RandomUniform();
    // With rate 0.02, factor 1 and r = 0.5 the amount rises by 0.02 + 0.005 = 0.025. The sum is
    // formed in double and rounded to single once.
    return static_cast<float>((static_cast<double>(inc) + amount) + r * inc / 2.0);
}
} // namespace

// The speed grows exponentially with the slider: three positions further multiply it by e squared,
// about 7.4. Positions outside the slider's range count as its nearest end.
float SpeedFactor(int position)
{
    position = std::clamp(position, SliderSlowest, SliderFastest);
    return std::exp(static_cast<float>(position) / 1.5f);
}

// Weight per millilitre of a full flask, scaled up for a partial fill: 10 mg in 100 ml filled to
// 50 % gives 0.1 * 2 = 0.2 mg/ml. The fill is a divisor, so it must not be 0. An index that is no
// flask size gives 0 instead of reading outside Flasks.
float StockConcentration(float weightMg, std::int32_t flaskIndex, float fillPercent)
{
    if (!IsFlaskSize(flaskIndex))
        return 0.0f;
    const long double v = Flasks[static_cast<std::size_t>(flaskIndex)].millilitres;
    return static_cast<float>((static_cast<long double>(weightMg) / v) * (100.0L / fillPercent));
}

// Ratio of pipetted volume to solution volume: 0.001 l into a 0.1 l flask filled to 50 % gives
// 0.01 * 2 = 0.02. As above, the fill must not be 0.
float DilutionFactor(std::int32_t pipetteIndex, std::int32_t flaskIndex, float fillPercent)
{
    if (!IsPipetteSize(pipetteIndex) || !IsFlaskSize(flaskIndex))
        return 0.0f;
    const long double p = Pipettes[static_cast<std::size_t>(pipetteIndex)].litres;
    const long double w = Flasks[static_cast<std::size_t>(flaskIndex)].litres;
    return static_cast<float>((p / w) * (100.0L / fillPercent));
}

// --- SolutionBench ---------------------------------------------------------------------------------

void SolutionBench::setTimer(bool on)
{
    // The flag is set before the callback runs, so a listener that looks at the bench sees the new
    // state. The listener is called even when the state has not changed.
    timerRunning_ = on;
    if (onTimerChange)
        onTimerChange(on);
}

// Leaves material_ and slot_ alone; RefreshBench sets those right after calling this.
void SolutionBench::ResetBench()
{
    step = BenchStep::ChooseStockFlask;
    weight = stockFill = dilutionFill = 0.0f;
    soluteRate = stockSolventRate = dilutionSolventRate = 0.0f;
    stockFlask = dilutionFlask = pipette = 0;
    complete_ = false;
    mode_ = Inactive;
    setTimer(false);
}

void SolutionBench::RefreshBench()
{
    // Resetting first means that each early return below leaves an inactive bench with no amounts
    // from the previous solution.
    ResetBench();
    material_ = Record.currentMaterial;
    // The compound check has to come before the lookup, since material_ - 1 is the array index.
    slot_ = IsCompound(material_) ? Record.currentSlot[material_ - 1] : 0;
    // The mode, material and slot come from outside (a session file among them): the bench only
    // works on a compound and, for a dilution, on a valid slot.
    if (!IsCompound(material_))
        return;
    const std::size_t m = static_cast<std::size_t>(material_ - 1);
    const bool slotOk = IsSlot(slot_);
    // The 0 for an invalid slot is only a placeholder: the stock cases do not use s, and the
    // dilution cases return before using it.
    const std::size_t s = slotOk ? static_cast<std::size_t>(slot_ - 1) : 0;

    switch (BenchMode) {
    case PrepareStock:
        mode_ = PrepareStockMode;
        step = BenchStep::ChooseStockFlask;
        break;
    case ViewStock:
        mode_ = ViewStockMode;
        // Viewing goes straight to the last step, because that is the step for which
        // ComputeBenchDrawing draws the stored fill.
        step = BenchStep::FillStockFlask;
        weight = Record.stockWeight[m];
        stockFlask = storedChoice(Record.stockFlask[m], FlaskChoiceCount);
        stockFill = Record.stockVolume[m];
        break;
    case PrepareDilution:
        if (!slotOk)
            return;
        mode_ = PrepareDilutionMode;
        step = BenchStep::ChooseDilutionFlask;
        break;
    case ViewDilution:
        if (!slotOk)
            return;
        mode_ = ViewDilutionMode;
        step = BenchStep::FillDilutionFlask;
        dilutionFlask = storedChoice(Record.dilutionFlask[m][s], FlaskChoiceCount);
        pipette = storedChoice(Record.pipette[m][s], PipetteChoiceCount);
        dilutionFill = Record.dilutionVolume[m][s];
        break;
    default:
        break;
    }
}

// Gate for the Start and Confirm methods: a call that arrives out of turn, or after the fill was
// confirmed, changes nothing.
bool SolutionBench::inPrepareStep(BenchStep wanted) const
{
    return canRestart() && !complete_ && step == wanted;
}

SolutionBench::Group SolutionBench::activeGroup() const
{
    if (!canRestart() || complete_)
        return NoGroup;
    // The cast needs the Group values to keep the same numbers as the BenchStep values; change
    // both enums together.
    return static_cast<Group>(static_cast<std::int32_t>(step));
}

// Choosing no valid size shows a notice and stays on this step, so the user can simply try again.
bool SolutionBench::ConfirmStockFlask(int flaskIndex)
{
    if (!inPrepareStep(BenchStep::ChooseStockFlask))
        return false;
    if (!IsFlaskSize(flaskIndex)) {
        NoticeBox("You need to select a flask size.");
        return false;
    }
    stockFlask = flaskIndex;
    step = BenchStep::WeighSolute;
    return true;
}

void SolutionBench::StartSolute()
{
    if (!inPrepareStep(BenchStep::WeighSolute))
        return;
    soluteRate = SoluteRatePerTick;
    setTimer(true);
}

// Clears only the current step's rate, and keeps the amount so that adding can be resumed.
void SolutionBench::StopAdding()
{
    setTimer(false);
    switch (step) {
    case BenchStep::WeighSolute: soluteRate = 0.0f; break;
    case BenchStep::FillStockFlask: stockSolventRate = 0.0f; break;
    case BenchStep::FillDilutionFlask: dilutionSolventRate = 0.0f; break;
    default: break;
    }
}

bool SolutionBench::ConfirmWeight()
{
    if (!inPrepareStep(BenchStep::WeighSolute))
        return false;
    setTimer(false);
    soluteRate = 0.0f;
    // Exactly 1.0 mg passes. The negated comparison also refuses a NaN. After a refusal the weight
    // and the step stay, so more solute can be added.
    if (!(weight >= 1.0f)) {
        NoticeBox("You need more than 1.0 mg.");
        return false;
    }
    step = BenchStep::FillStockFlask;
    return true;
}

void SolutionBench::StartStockSolvent()
{
    if (!inPrepareStep(BenchStep::FillStockFlask))
        return;
    stockSolventRate = SolventRatePerTick;
    setTimer(true);
}

// Shared end of both fill steps; rate refers to the member of the step being confirmed, so the
// right one is zeroed.
bool SolutionBench::confirmFill(float fill, std::int32_t flaskIndex, float& rate)
{
    setTimer(false);
    rate = 0.0f;
    const long double volumeMl =
        IsFlaskSize(flaskIndex) ? fill * Flasks[static_cast<std::size_t>(flaskIndex)].millilitres / 100.0L : 0.0L;
    // The limit is in millilitres, not percent: in a 100 ml flask a fill of 0.5 % is 0.5 ml and is
    // refused, while 1 % is 1 ml and passes. An invalid flask index counts as 0 ml.
    if (!(volumeMl >= 1.0L)) {
        NoticeBox("You need more than 1.0 ml.");
        return false;
    }
    // The step does not advance here. complete_ closes the preparation to further input, and
    // SaveBench still reads step to tell a stock from a dilution.
    complete_ = true;
    return true;
}

bool SolutionBench::ConfirmStockFill()
{
    if (!inPrepareStep(BenchStep::FillStockFlask))
        return false;
    return confirmFill(stockFill, stockFlask, stockSolventRate);
}

bool SolutionBench::ConfirmDilutionFlask(int flaskIndex)
{
    if (!inPrepareStep(BenchStep::ChooseDilutionFlask))
        return false;
    if (!IsFlaskSize(flaskIndex)) {
        NoticeBox("You need to select a flask size.");
        return false;
    }
    dilutionFlask = flaskIndex;
    step = BenchStep::ChoosePipette;
    return true;
}

bool SolutionBench::ConfirmPipette(int pipetteIndex)
{
    if (!inPrepareStep(BenchStep::ChoosePipette))
        return false;
    if (!IsPipetteSize(pipetteIndex)) {
        NoticeBox("You need to select a pipette volume.");
        return false;
    }
    pipette = pipetteIndex;
    step = BenchStep::FillDilutionFlask;
    return true;
}

void SolutionBench::StartDilutionSolvent()
{
    if (!inPrepareStep(BenchStep::FillDilutionFlask))
        return;
    dilutionSolventRate = SolventRatePerTick;
    setTimer(true);
}

bool SolutionBench::ConfirmDilutionFill()
{
    if (!inPrepareStep(BenchStep::FillDilutionFlask))
        return false;
    return confirmFill(dilutionFill, dilutionFlask, dilutionSolventRate);
}

// Only the amount of the current step can grow, and the slider is read afresh on each tick, so a
// speed change takes effect at once.
void SolutionBench::BenchTick(int position)
{
    const float factor = SpeedFactor(position);
    switch (step) {
    case BenchStep::WeighSolute:
        weight = grown(weight, soluteRate, factor);
        if (weight > WeightCapMg)
            weight = WeightCapMg;
        break;
    case BenchStep::FillStockFlask:
        stockFill = grown(stockFill, stockSolventRate, factor);
        // Written as a negation so that a NaN also ends at the cap.
        if (!(stockFill <= FillCapPercent))
            stockFill = FillCapPercent;
        break;
    case BenchStep::FillDilutionFlask:
        dilutionFill = grown(dilutionFill, dilutionSolventRate, factor);
        if (!(dilutionFill <= FillCapPercent))
            dilutionFill = FillCapPercent;
        break;
    default:
        break;
    }
}

// Clears the current step's own value and stays on that step; the choices and amounts of earlier
// steps are kept.
void SolutionBench::RepeatStep()
{
    if (!canRepeat())
        return;
    setTimer(false);
    soluteRate = stockSolventRate = dilutionSolventRate = 0.0f;
    switch (step) {
    case BenchStep::ChooseStockFlask: stockFlask = 0; break;
    case BenchStep::WeighSolute: weight = 0.0f; break;
    case BenchStep::FillStockFlask: stockFill = 0.0f; break;  // the weighed solute stays in the flask
    case BenchStep::ChooseDilutionFlask: dilutionFlask = 0; break;
    case BenchStep::ChoosePipette: pipette = 0; break;
    case BenchStep::FillDilutionFlask: dilutionFill = 0.0f; break;
    }
}

bool SolutionBench::SaveBench()
{
    setTimer(false);
    if (!canSave())
        return false;
    // The indices are not checked again here, so canSave must hold only for a compound and, in a
    // dilution, a valid slot.
    const std::size_t m = static_cast<std::size_t>(material_ - 1);
    if (step == BenchStep::FillStockFlask) {
        Record.stockPrepared[m] = 1;
        Record.stockWeight[m] = weight;
        Record.stockFlask[m] = stockFlask;
        // The volume fields hold the fill in percent of the flask, not millilitres; RefreshBench
        // reads them back as such.
        Record.stockVolume[m] = stockFill;
        Record.stockConcentration[m] = StockConcentration(weight, stockFlask, stockFill);
    } else {
        const std::size_t s = static_cast<std::size_t>(slot_ - 1);
        Record.dilutionPrepared[m][s] = 1;
        Record.pipette[m][s] = pipette;
        Record.dilutionFlask[m][s] = dilutionFlask;
        Record.dilutionVolume[m][s] = dilutionFill;
        Record.dilutionFactor[m][s] = DilutionFactor(pipette, dilutionFlask, dilutionFill);
    }
    SaveSession();  // reports a failure itself; the values stay in the record either way
    return true;
}

// Stops adding without writing anything to Record, so unsaved amounts are not stored.
void SolutionBench::Return()
{
    setTimer(false);
    soluteRate = stockSolventRate = dilutionSolventRate = 0.0f;
}

// --- The flask ---------------------------------------------------------------------------------

namespace {
// Rows first to last, both included, whose left wall is at pixel column x. The right wall is its
// mirror image, so it is not listed.
struct WallRun {
    int first, last, x;
};
constexpr WallRun WallRuns[] = {
    {0, 3, 60},     {4, 5, 59},     {6, 10, 60},    {11, 37, 63},   {38, 40, 64},   {41, 41, 63},   {42, 42, 62},
    {43, 46, 63},   {47, 232, 62},  {233, 234, 61}, {235, 236, 60}, {237, 237, 59}, {238, 239, 58}, {240, 241, 57},
    {242, 242, 56}, {243, 243, 55}, {244, 244, 54}, {245, 245, 53}, {246, 246, 52}, {247, 248, 51}, {249, 249, 50},
    {250, 250, 49}, {251, 251, 48}, {252, 252, 47}, {253, 254, 46}, {255, 255, 45}, {256, 256, 44}, {257, 258, 43},
    {259, 259, 42}, {260, 260, 41}, {261, 262, 40}, {263, 263, 39}, {264, 264, 38}, {265, 266, 37}, {267, 267, 36},
    {268, 268, 35}, {269, 270, 34}, {271, 272, 33}, {273, 273, 32}, {274, 275, 31}, {276, 276, 30}, {277, 277, 29},
    {278, 279, 28}, {280, 281, 27}, {282, 282, 26}, {283, 284, 25}, {285, 286, 24}, {287, 287, 23}, {288, 289, 22},
    {290, 290, 21}, {291, 292, 20}, {293, 294, 19}, {295, 296, 18}, {297, 298, 17}, {299, 300, 16}, {301, 302, 15},
    {303, 304, 14}, {305, 306, 13}, {307, 308, 12}, {309, 310, 11}, {311, 312, 10}, {313, 314, 9},  {315, 317, 8},
    {318, 320, 7},  {321, 324, 6},  {325, 329, 5},  {330, 350, 4},  {351, 354, 5},  {355, 358, 6},  {359, 361, 7},
    {362, 364, 8},  {365, 366, 9},  {367, 369, 10}, {370, 371, 11}, {372, 372, 12}, {373, 374, 13}, {375, 376, 14},
    {377, 377, 15}, {378, 379, 16}, {380, 380, 17}, {381, 381, 18}, {382, 383, 19}, {384, 384, 20}, {385, 385, 21},
    {386, 386, 22},
};

// Evaluated at compile time, so a gap, an overlap or a missing row in WallRuns stops the build
// instead of distorting the picture.
constexpr std::array<std::int32_t, FlaskRows> expandWallRuns()
{
    std::array<std::int32_t, FlaskRows> table{};
    int next = 0;
    for (const WallRun& run : WallRuns) {
        if (run.first != next)
            throw "wall runs must follow one another";  // fails the constant evaluation
        for (int row = run.first; row <= run.last; ++row)
            table[static_cast<std::size_t>(row)] = run.x;
        next = run.last + 1;
    }
    if (next != FlaskRows)
        throw "wall runs must cover every row";
    return table;
}

// Meniscus segment lengths from the first unfilled row upwards.
constexpr int MeniscusLengths[] = {10, 6, 3, 1};
} // namespace

constexpr std::array<std::int32_t, FlaskRows> FlaskWallTable = expandWallRuns();
// Holds zeros until BuildFlaskVolumeTable has run. With zeros, any positive fill would draw the
// flask full almost to the top of the picture.
std::array<float, FlaskRows> FlaskVolumeTable{};

// Afterwards each entry is the volume from the flask's bottom up to and including that row, as a
// fraction of the volume at the mark: 1.0 at FlaskMarkRow and more above it.
void BuildFlaskVolumeTable()
{
    std::array<float, FlaskRows> rowVolume{};
    for (std::size_t i = 0; i < FlaskRows; ++i) {
        const float w = static_cast<float>(FlaskPictureWidth - 2 * FlaskWallTable[i]);
        const float r = w / 2.0f;
        rowVolume[i] = std::numbers::pi_v<float> * r * r;  // one row of a solid of revolution: a thin disc
    }
    float sum = 0.0f;
    for (int i = FlaskBottomRow; i >= 0; --i) {
        sum += rowVolume[static_cast<std::size_t>(i)];
        FlaskVolumeTable[static_cast<std::size_t>(i)] = sum;
    }
    // Must be a copy: a reference would become 1 once the loop divided the mark's own entry, and
    // the entries after it would stay unscaled.
    const float atMark = FlaskVolumeTable[FlaskMarkRow];
    for (float& v : FlaskVolumeTable)
        v /= atMark;
}

// The pile grows with the natural logarithm of the weight, quickly at first and then slowly: 1 mg
// gives ln 100 = 4.6, so 4, and 10 mg gives ln 1000 = 6.9, so 6. Below 0.01 mg the logarithm is
// negative and the clamp gives 0.
int PileSize(float weightMg)
{
    if (!(weightMg > 0.0f))
        return 0;
    // Capped weight never gives more than 11; the clamp only guards against a value from elsewhere.
    const double b = std::trunc(std::log(100.0 * static_cast<double>(weightMg)));
    return static_cast<int>(std::clamp(b, 0.0, 100.0));
}

BenchDrawing ComputeBenchDrawing(BenchStep step, float weightMg, float stockFillPercent, float dilutionFillPercent)
{
    BenchDrawing d;
    if (step == BenchStep::WeighSolute) {
        d.pile = BenchDrawing::Pile::Show;
        d.pileSize = PileSize(weightMg);
        return d;
    }
    float f = 0.0f;
    if (step == BenchStep::FillStockFlask)
        f = stockFillPercent / 100.0f;
    else if (step == BenchStep::FillDilutionFlask)
        f = dilutionFillPercent / 100.0f;
    if (!(f > 0.0f))  // also a NaN fill from a damaged file: nothing to draw
        return d;

    d.pile = BenchDrawing::Pile::Hide;
    // Two mirrored segments of one row, each starting at its wall, ends included: wall column 62
    // and length 10 give columns 62 to 71 on the left.
    const auto span = [](int row, int length) {
        const int x = FlaskWallTable[static_cast<std::size_t>(row)];
        return std::pair<PixelSpan, PixelSpan>{{row, x, x + length - 1},
                                               {row, FlaskPictureWidth - x - length, FlaskPictureWidth - 1 - x}};
    };
    int row = FlaskBottomRow;
    d.liquid.reserve(FlaskRows);
    // The bottom row is drawn for any positive fill, so even the first drop is visible.
    d.liquid.push_back({row, FlaskWallTable[FlaskBottomRow], FlaskPictureWidth - 1 - FlaskWallTable[FlaskBottomRow]});
    --row;
    // The meniscus needs three rows above the first unfilled one: an over-full value from a
    // damaged file stops the liquid there instead of running off the picture.
    const int highestUnfilled = static_cast<int>(std::size(MeniscusLengths)) - 1;
    // Entries grow towards the top, so this stops at the first row that reaches f. At 100 % that
    // is the mark row itself, which stays unfilled and carries the lowest part of the meniscus.
    while (row > highestUnfilled && FlaskVolumeTable[static_cast<std::size_t>(row)] < f) {
        const int x = FlaskWallTable[static_cast<std::size_t>(row)];
        d.liquid.push_back({row, x, FlaskPictureWidth - 1 - x});
        --row;
    }
    d.firstUnfilledRow = row;
    // The segments shorten upwards, so the liquid seems to climb the glass: with the first
    // unfilled row at 200, rows 200, 199, 198 and 197 get 10, 6, 3 and 1 pixels at each wall.
    for (int k = 0; k < static_cast<int>(std::size(MeniscusLengths)); ++k) {
        const auto [left, right] = span(row - k, MeniscusLengths[k]);
        d.meniscus.push_back(left);
        d.meniscus.push_back(right);
    }
    return d;
}
