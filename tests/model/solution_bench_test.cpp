/*
 * Exercises the solution bench through its public steps and compares the outcome with the global
 * record, the session file, the notices raised and the timer switches. The fixture sets up a known
 * record, then a test opens a mode, confirms choices and amounts step by step, and saves, repeats
 * or restarts. Amounts are often written straight into the bench, so that limits and results can
 * be checked exactly; the tick tests let the timer path produce them instead. The last part checks
 * the flask picture on its own, from the wall and volume tables to the rows of liquid computed for
 * a given step and fill.
 */
#include "model/random_source.h"
#include "model/solution_bench.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Materials and slots are numbered from 1, while the arrays in Record start at 0, so tests index
// with Material2 - 1 and Slot3 - 1.
constexpr int Material2 = Anthracene;
constexpr int Slot3 = 3;

// Shared setup for the bench tests. Record, BenchMode and the random source live outside the
// fixture and keep their values from one test to the next, so each test starts by putting them
// into a known state.
class BenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resets must come before the assignments below, which build on the cleared state.
        ResetProgramState();
        ResetMeasurements();
        // The reference gives the session file its name: sessionFile() looks for BENCH.kvl because
        // of this value.
        Record.reference.assign("BENCH");
        Record.currentMaterial = Material2;
        Record.currentSlot[Material2 - 1] = Slot3;
        // A fixed seed makes the random part of each tick repeatable from run to run.
        SeedRandom(20240611);
        // Records each on/off report of the timer in order, so timerSwitches.back() is the last
        // thing the screen was told.
        bench.onTimerChange = [this](bool on) { timerSwitches.push_back(on); };
    }

    // Goes the same way as the screen: the mode is put in the global first, because RefreshBench()
    // takes it from there. Refreshing also clears earlier work, so a test can call this again to
    // switch mode halfway.
    void open(std::int32_t mode)
    {
        BenchMode = mode;
        bench.RefreshBench();
    }
    // A stock brought to its fill step with the flask chosen and `mg` weighed.
    void stockReadyToFill(int flask, float mg)
    {
        open(PrepareStock);
        // A failed ASSERT leaves only this helper, not the test that called it. The test then runs
        // on from the wrong step, so the first failure reported is the one to look at.
        ASSERT_TRUE(bench.ConfirmStockFlask(flask));
        bench.weight = mg;
        // Passes only for mg of at least 1.0, so callers must give a weight that the check
        // accepts.
        ASSERT_TRUE(bench.ConfirmWeight());
    }
    // Brings a dilution to its fill step. No amount is entered on the way, as the flask and the
    // pipette are both picked from lists by number.
    void dilutionReadyToFill(int flask, int pipette)
    {
        open(PrepareDilution);
        ASSERT_TRUE(bench.ConfirmDilutionFlask(flask));
        ASSERT_TRUE(bench.ConfirmPipette(pipette));
    }
    // The raw bytes of the whole record. Comparing them before and after an operation shows a
    // change in any field, and the session file is expected to hold exactly these bytes, without a
    // header.
    std::string recordBytes() const { return std::string(reinterpret_cast<const char*>(&Record), sizeof Record); }
    std::string sessionFile() const { return ReadFileBytes(dir.sessions() / "BENCH.kvl"); }

    ScratchDirectory dir;
    RecordingDialogs dialogs;
    SolutionBench bench;
    std::vector<bool> timerSwitches;
};

// --- Checks on confirmation -------------------------------------------------------------------

TEST_F(BenchTest, WeightOfAtLeastOneMilligramIsAccepted)
{
    struct Row {
        float mg;
        bool accepted;
    };
    for (const Row& row : {Row{1.00f, true}, Row{0.99f, false}, Row{0.0f, false}, Row{250.0f, true}}) {
        SCOPED_TRACE(row.mg);
        // Notices pile up across rows, so they are cleared for each row to be compared on its own.
        dialogs.clear();
        open(PrepareStock);
        ASSERT_TRUE(bench.ConfirmStockFlask(2));
        bench.StartSolute();
        bench.weight = row.mg;
        EXPECT_EQ(bench.ConfirmWeight(), row.accepted);
        EXPECT_FALSE(bench.timerRunning());
        EXPECT_EQ(bench.soluteRate, 0.0f);
        EXPECT_EQ(bench.weight, row.mg);
        EXPECT_EQ(bench.step, row.accepted ? BenchStep::FillStockFlask : BenchStep::WeighSolute);
        EXPECT_EQ(dialogs.notices, row.accepted ? std::vector<std::string>{}
                                                : std::vector<std::string>{"You need more than 1.0 mg."});
    }
}

// One flask number with a fill in percent of that flask's volume, and whether the fill is enough.
struct FillCase {
    int flask;
    float fill;
    bool accepted;
};

class FillCheck : public BenchTest, public ::testing::WithParamInterface<FillCase> {};

// Runs the same flask and fill through a stock and then a dilution, as both share the one
// millilitre rule.
TEST_P(FillCheck, StockAndDilutionNeedOneMillilitreOfLiquid)
{
    const FillCase c = GetParam();
    stockReadyToFill(c.flask, 5.0f);
    bench.StartStockSolvent();
    bench.stockFill = c.fill;
    EXPECT_EQ(bench.ConfirmStockFill(), c.accepted);
    // Completion is a state of its own: the step stays at FillStockFlask even after an accepted
    // fill, so the step alone does not tell whether the work is done.
    EXPECT_EQ(bench.complete(), c.accepted);
    EXPECT_EQ(bench.canSave(), c.accepted);
    EXPECT_FALSE(bench.timerRunning());
    EXPECT_EQ(bench.stockFill, c.fill);
    EXPECT_EQ(bench.step, BenchStep::FillStockFlask);

    dilutionReadyToFill(c.flask, 1);
    bench.StartDilutionSolvent();
    bench.dilutionFill = c.fill;
    EXPECT_EQ(bench.ConfirmDilutionFill(), c.accepted);
    EXPECT_EQ(bench.complete(), c.accepted);
    EXPECT_FALSE(bench.timerRunning());
    EXPECT_EQ(bench.dilutionFill, c.fill);

    // A refused case gives two notices, one from the stock half and one from the dilution half.
    const std::vector<std::string> refused(2, "You need more than 1.0 ml.");
    EXPECT_EQ(dialogs.notices, c.accepted ? std::vector<std::string>{} : refused);
}

// The limit is in millilitres but the fill is in percent, so the least percentage depends on the
// flask. Flask 1 holds 5 ml and needs 20 percent, flask 2 holds 10 ml and needs 10 percent, and
// flask 5 holds 100 ml and needs only 1 percent. The values just below, such as 19.9 percent of 5
// ml or 0.995 ml, are refused.
INSTANTIATE_TEST_SUITE_P(Flasks, FillCheck,
                         ::testing::Values(FillCase{2, 10.0f, true}, FillCase{2, 9.9f, false},
                                           FillCase{1, 20.0f, true}, FillCase{1, 19.9f, false},
                                           FillCase{5, 1.0f, true}, FillCase{5, 0.99f, false},
                                           FillCase{3, 0.0f, false}));

// Number 0 means that nothing is chosen. It is refused like a number past the end of the list, and
// in both cases the step stays and the stored choice remains 0.
TEST_F(BenchTest, MissingChoicesAreRefusedWithTheirNotice)
{
    open(PrepareStock);
    EXPECT_FALSE(bench.ConfirmStockFlask(0));
    EXPECT_EQ(bench.step, BenchStep::ChooseStockFlask);
    EXPECT_FALSE(bench.ConfirmStockFlask(6));  // not a list item either
    EXPECT_EQ(bench.stockFlask, 0);

    open(PrepareDilution);
    EXPECT_FALSE(bench.ConfirmDilutionFlask(0));
    EXPECT_EQ(bench.step, BenchStep::ChooseDilutionFlask);
    ASSERT_TRUE(bench.ConfirmDilutionFlask(4));
    EXPECT_FALSE(bench.ConfirmPipette(0));
    EXPECT_FALSE(bench.ConfirmPipette(9));
    EXPECT_EQ(bench.step, BenchStep::ChoosePipette);
    EXPECT_EQ(bench.pipette, 0);
    EXPECT_EQ(bench.dilutionFill, 0.0f);  // pipetting adds no solvent

    // One notice for each of the five refusals, in the order they were made: three for flasks,
    // then two for pipettes.
    EXPECT_EQ(dialogs.notices, (std::vector<std::string>{
                                   "You need to select a flask size.", "You need to select a flask size.",
                                   "You need to select a flask size.", "You need to select a pipette volume.",
                                   "You need to select a pipette volume."}));
}

TEST_F(BenchTest, AddingStopsBeforeTheNoticeIsShown)
{
    // A notice is modal while the timer would go on ticking: the screen must hear "stop" first.
    class OrderRecorder : public Dialogs {
    public:
        // Takes over the notices from the fixture's dialogs, so in this test they arrive here and
        // not in dialogs.notices.
        explicit OrderRecorder(SolutionBench& b) : bench(b) { InstallDialogs(this); }
        // Uninstalled on destruction, because the recorder is a local of the test and would
        // otherwise leave a dangling pointer behind.
        ~OrderRecorder() override { InstallDialogs(nullptr); }
        // Samples the timer at the moment the notice appears. Checking it after ConfirmWeight()
        // returns could not tell whether the stop came before or after the notice.
        void notice(std::string_view) override { runningAtNotice.push_back(bench.timerRunning()); }
        bool confirm(std::string_view) override { return false; }
        SolutionBench& bench;
        std::vector<bool> runningAtNotice;
    } recorder(bench);

    open(PrepareStock);
    ASSERT_TRUE(bench.ConfirmStockFlask(1));
    bench.StartSolute();
    // No tick has run, so the weight is still 0 and the refusal is certain.
    EXPECT_FALSE(bench.ConfirmWeight());
    bench.weight = 3.0f;
    ASSERT_TRUE(bench.ConfirmWeight());
    bench.StartStockSolvent();
    EXPECT_FALSE(bench.ConfirmStockFill());
    EXPECT_EQ(recorder.runningAtNotice, (std::vector<bool>{false, false}));
    EXPECT_EQ(timerSwitches.back(), false);
}

// --- Ticks ------------------------------------------------------------------------------------

TEST(SpeedFactorTest, GrowsExponentiallyWithTheSliderPosition)
{
    const float expected[] = {1.0f, 1.948f, 3.794f, 7.389f, 14.39f, 28.03f, 54.60f, 106.3f, 207.1f, 403.4f, 785.8f};
    for (int position = 0; position <= 10; ++position)
        EXPECT_NEAR(SpeedFactor(position), expected[position], expected[position] * 5e-4) << position;
    EXPECT_EQ(SpeedFactor(0), 1.0f);
    // A position from outside the slider's range is held to it.
    EXPECT_EQ(SpeedFactor(-4), SpeedFactor(0));
    EXPECT_EQ(SpeedFactor(99), SpeedFactor(10));
}

// A tick adds a base increment times the speed factor, stretched by a random factor between 1 and
// 1.5. At position 10 that is 0.02 * 785.8 = 15.7 mg up to 23.6 mg for the solute, and half as
// many percent for the solvent.
TEST_F(BenchTest, EachTickAddsOneToOneAndAHalfIncrementsAtTheSliderSpeed)
{
    open(PrepareStock);
    ASSERT_TRUE(bench.ConfirmStockFlask(3));
    bench.StartSolute();
    ASSERT_TRUE(bench.timerRunning());
    // Fast, then back to Slow: the new speed counts from the next tick on.
    for (int position : {10, 10, 0, 0, 5}) {
        const float before = bench.weight;
        bench.BenchTick(position);
        const float inc = 0.02f * SpeedFactor(position);
        // The bounds are widened by a hair, because the difference of two rounded float totals can
        // fall just outside the exact range.
        EXPECT_GE(bench.weight - before, inc * 0.9999f) << position;
        EXPECT_LE(bench.weight - before, inc * 1.5001f) << position;
    }
    EXPECT_EQ(bench.stockFill, 0.0f);
    EXPECT_EQ(bench.dilutionFill, 0.0f);

    // Passes without setting a weight by hand: the two ticks at position 10 alone add at least 31
    // mg.
    ASSERT_TRUE(bench.ConfirmWeight());
    const float weighed = bench.weight;
    bench.StartStockSolvent();
    bench.BenchTick(10);
    EXPECT_GE(bench.stockFill, 0.01f * SpeedFactor(10) * 0.9999f);
    EXPECT_LE(bench.stockFill, 0.01f * SpeedFactor(10) * 1.5001f);
    EXPECT_EQ(bench.weight, weighed);  // only the current step's amount moves
}

// Compares positions in the random sequence. After two ticks the next number must be the third one
// after the seed; a tick that drew twice would leave the source at the fifth, and one that drew
// nothing at the first.
TEST_F(BenchTest, EachTickDrawsOnceFromTheSharedSource)
{
    open(PrepareStock);
    ASSERT_TRUE(bench.ConfirmStockFlask(3));
    bench.StartSolute();
    // Seeded after StartSolute(), so that only draws made by the ticks are counted.
    SeedRandom(77);
    bench.BenchTick(0);
    bench.BenchTick(0);
    const double third = RandomUniform();
    SeedRandom(77);
    RandomUniform();
    RandomUniform();
    EXPECT_EQ(third, RandomUniform());
}

// Stopping has to take effect in the bench itself, not just in the screen's timer, because a tick
// can still arrive afterwards.
TEST_F(BenchTest, StoppingEndsTheGrowth)
{
    open(PrepareStock);
    ASSERT_TRUE(bench.ConfirmStockFlask(3));
    bench.StartSolute();
    bench.BenchTick(4);
    bench.StopAdding();
    EXPECT_FALSE(bench.timerRunning());
    EXPECT_EQ(bench.soluteRate, 0.0f);
    const float stopped = bench.weight;
    bench.BenchTick(10);  // a tick already queued when Stop was pressed
    EXPECT_EQ(bench.weight, stopped);
    EXPECT_EQ(timerSwitches.back(), false);
}

// The tick counts are large enough to reach the caps whatever the random part gives. For the
// solute, 200 ticks of at least 15.7 mg make over 3000 mg against a cap of 1000; for the solvent,
// 100 ticks of at least 7.8 percent make over 780 against 103.4.
TEST_F(BenchTest, AmountsStopAtTheirCapsAfterLongAddingAtFast)
{
    open(PrepareStock);
    ASSERT_TRUE(bench.ConfirmStockFlask(5));
    bench.StartSolute();
    for (int tick = 0; tick < 200; ++tick)
        bench.BenchTick(10);
    EXPECT_EQ(bench.weight, 1000.0f);
    ASSERT_TRUE(bench.ConfirmWeight());
    bench.StartStockSolvent();
    for (int tick = 0; tick < 100; ++tick)
        bench.BenchTick(10);
    EXPECT_EQ(bench.stockFill, 103.4f);

    dilutionReadyToFill(1, 8);
    bench.StartDilutionSolvent();
    for (int tick = 0; tick < 100; ++tick)
        bench.BenchTick(10);
    EXPECT_EQ(bench.dilutionFill, 103.4f);
}

// --- Saving -----------------------------------------------------------------------------------

struct StockCase {
    float mg;
    int flask;
    float fill;
    float concentration;
};

class StockSave : public BenchTest, public ::testing::WithParamInterface<StockCase> {};

// Saves a confirmed stock and checks the result twice: field by field against the inputs, then
// byte by byte against a snapshot that differs only in the five stock fields. The second check
// catches a save that touches another material or a dilution.
TEST_P(StockSave, StoresTheStockWithItsConcentrationAndWritesTheFile)
{
    const StockCase c = GetParam();
    Record.dilutionPrepared[Material2 - 1][4] = 1;  // an earlier dilution stays as it was
    Record.dilutionFactor[Material2 - 1][4] = 0.25f;
    stockReadyToFill(c.flask, c.mg);
    // Set directly instead of by ticks, since the concentration can only be compared with a fixed
    // value when the fill is exact.
    bench.stockFill = c.fill;
    ASSERT_TRUE(bench.ConfirmStockFill());
    SessionRecord before;
    // Taken after the last confirmation, so any difference found later comes from SaveBench()
    // alone.
    std::memcpy(&before, &Record, sizeof Record);

    EXPECT_TRUE(bench.SaveBench());
    const int m = Material2 - 1;
    EXPECT_EQ(Record.stockPrepared[m], 1);
    EXPECT_EQ(Record.stockWeight[m], c.mg);
    EXPECT_EQ(Record.stockFlask[m], c.flask);
    EXPECT_EQ(Record.stockVolume[m], c.fill);
    EXPECT_FLOAT_EQ(Record.stockConcentration[m], c.concentration);
    EXPECT_EQ(Record.stockConcentration[m], static_cast<float>(Record.stockConcentration[m]));

    // Nothing but the five stock fields changed, and the file holds the record.
    SessionRecord expected = before;
    expected.stockPrepared[m] = 1;
    // These fields were compared with the inputs above, so copying them from Record hides nothing;
    // the comparison below is about all the others.
    expected.stockWeight[m] = Record.stockWeight[m];
    expected.stockFlask[m] = Record.stockFlask[m];
    expected.stockVolume[m] = Record.stockVolume[m];
    expected.stockConcentration[m] = Record.stockConcentration[m];
    EXPECT_EQ(std::memcmp(&expected, &Record, sizeof Record), 0);
    EXPECT_EQ(sessionFile(), recordBytes());
    EXPECT_FALSE(bench.timerRunning());
}

// Concentration is weight over flask volume, times 100 over the fill. For 10 mg in the 5 ml flask
// filled to 98.5 percent that is 2 * 100 / 98.5 = 2.03, and for 7.5 mg in the 100 ml flask filled
// to 50 percent it is 0.075 * 2 = 0.15. An under-filled flask thus gives a stronger solution.
INSTANTIATE_TEST_SUITE_P(Concentrations, StockSave,
                         ::testing::Values(StockCase{25.0f, 3, 100.0f, 1.0f},
                                           StockCase{25.0f, 3, 101.0f, static_cast<float>(100.0L / 101.0L)},
                                           StockCase{10.0f, 1, 98.5f, static_cast<float>(2.0L * 100.0L / 98.5L)},
                                           StockCase{7.5f, 5, 50.0f, 0.15f}));

// Pins the last bit of the result, so the order of the two divisions and the product matters, as
// does rounding to float only once at the end. Rewriting the formula in an algebraically equal
// form can break this test.
TEST_F(BenchTest, ConcentrationIsComputedInExtendedPrecisionInTheGivenOrder)
{
    // Fills that are not whole numbers make float arithmetic round differently from the stated order.
    for (float fill : {99.87f, 101.37f, 97.013f}) {
        // The weight starts as the float 12.344f and is widened afterwards. A long double literal
        // would be a slightly different number and could round to another result.
        const long double expected = (static_cast<long double>(12.344f) / 25.0L) * (100.0L / fill);
        EXPECT_EQ(StockConcentration(12.344f, 3, fill), static_cast<float>(expected)) << fill;
    }
    // Flask numbers outside 1 to 5 have no volume to divide by and give 0.
    EXPECT_EQ(StockConcentration(10.0f, 0, 100.0f), 0.0f);
    EXPECT_EQ(StockConcentration(10.0f, 6, 100.0f), 0.0f);
}

struct DilutionCase {
    int pipette;
    int flask;
    float fill;
    float factor;
};

class DilutionSave : public BenchTest, public ::testing::WithParamInterface<DilutionCase> {};

// Saves a dilution and checks that only the five dilution fields of the current material and slot
// change, with the same snapshot method as for the stock.
TEST_P(DilutionSave, StoresTheDilutionInItsSlotOnly)
{
    const DilutionCase c = GetParam();
    Record.stockPrepared[Material2 - 1] = 1;
    // The stock concentration of 1.5 must not enter the result: the factor stored is a pure ratio
    // of volumes.
    Record.stockConcentration[Material2 - 1] = 1.5f;
    dilutionReadyToFill(c.flask, c.pipette);
    bench.dilutionFill = c.fill;
    ASSERT_TRUE(bench.ConfirmDilutionFill());
    SessionRecord before;
    std::memcpy(&before, &Record, sizeof Record);

    EXPECT_TRUE(bench.SaveBench());
    const int m = Material2 - 1, s = Slot3 - 1;
    EXPECT_EQ(Record.dilutionPrepared[m][s], 1);
    EXPECT_EQ(Record.pipette[m][s], c.pipette);
    EXPECT_EQ(Record.dilutionFlask[m][s], c.flask);
    EXPECT_EQ(Record.dilutionVolume[m][s], c.fill);
    EXPECT_FLOAT_EQ(Record.dilutionFactor[m][s], c.factor);

    SessionRecord expected = before;
    expected.dilutionPrepared[m][s] = 1;
    expected.pipette[m][s] = c.pipette;
    expected.dilutionFlask[m][s] = c.flask;
    expected.dilutionVolume[m][s] = c.fill;
    expected.dilutionFactor[m][s] = Record.dilutionFactor[m][s];
    EXPECT_EQ(std::memcmp(&expected, &Record, sizeof Record), 0);
    EXPECT_EQ(sessionFile(), recordBytes());
}

// The factor is pipette volume over flask volume, times 100 over the fill. Pipette 1 delivers
// 0.025 ml, so in the 5 ml flask filled to 50 percent it gives 0.005 * 2 = 0.01. Pipette 4
// delivers 0.1 ml, which in 25 ml is 0.004, made a little weaker by filling to 102 percent.
INSTANTIATE_TEST_SUITE_P(Factors, DilutionSave,
                         ::testing::Values(DilutionCase{2, 2, 100.0f, 0.005f},
                                           DilutionCase{8, 5, 100.0f, 0.002f},
                                           DilutionCase{1, 1, 50.0f, 0.01f},
                                           DilutionCase{4, 3, 102.0f, static_cast<float>(0.004L * 100.0L / 102.0L)}));

// Having amounts in the bench is not enough: saving depends on the last confirmation, and a
// refused save touches neither the record nor the disk.
TEST_F(BenchTest, NothingIsSavedBeforeTheWorkIsComplete)
{
    open(PrepareStock);
    ASSERT_TRUE(bench.ConfirmStockFlask(3));
    bench.weight = 25.0f;
    ASSERT_TRUE(bench.ConfirmWeight());
    bench.stockFill = 100.0f;  // filled, but the fill is not confirmed
    const std::string before = recordBytes();
    EXPECT_FALSE(bench.canSave());
    EXPECT_FALSE(bench.SaveBench());
    EXPECT_EQ(recordBytes(), before);
    EXPECT_EQ(sessionFile(), "");
}

// Leaving without saving discards even finished work, and does so without a notice.
TEST_F(BenchTest, ReturnAfterACompleteStockStoresNothing)
{
    stockReadyToFill(3, 25.0f);
    bench.StartStockSolvent();
    bench.stockFill = 100.0f;
    ASSERT_TRUE(bench.ConfirmStockFill());
    ASSERT_TRUE(bench.canSave());
    const std::string before = recordBytes();
    bench.Return();
    EXPECT_FALSE(bench.timerRunning());
    EXPECT_EQ(recordBytes(), before);
    EXPECT_EQ(Record.stockPrepared[Material2 - 1], 0);
    EXPECT_EQ(sessionFile(), "");
    EXPECT_TRUE(dialogs.notices.empty());
}

// SaveBench() returns true here although the file could not be written. Its result says that the
// values went into the record; a failed write is reported only through the notice, so callers
// cannot learn of it from the return value.
TEST_F(BenchTest, AFailedWriteStillKeepsTheValuesInTheRecord)
{
    Record.reference.assign("NO/FILE");  // names no session file: the save fails
    stockReadyToFill(2, 4.0f);
    bench.stockFill = 100.0f;
    ASSERT_TRUE(bench.ConfirmStockFill());
    EXPECT_TRUE(bench.SaveBench());
    EXPECT_EQ(dialogs.notices, std::vector<std::string>{"File creation failed."});
    EXPECT_EQ(Record.stockWeight[Material2 - 1], 4.0f);
    EXPECT_EQ(Record.stockPrepared[Material2 - 1], 1);
}

// --- Repeat, Restart and the state of the bench -----------------------------------------------

class RepeatInStep : public BenchTest, public ::testing::WithParamInterface<BenchStep> {};

// Brings the bench to the step under test, repeats it, and compares each amount and choice with a
// copy taken before. Only the value belonging to that step may be cleared.
TEST_P(RepeatInStep, UndoesTheCurrentStepOnly)
{
    const BenchStep step = GetParam();
    // Relies on the order of the enumerators: the three stock steps must stand before the dilution
    // steps in BenchStep.
    const bool stock = step <= BenchStep::FillStockFlask;
    open(stock ? PrepareStock : PrepareDilution);
    // Walk to the step, doing some work in each earlier one.
    if (stock) {
        if (step == BenchStep::ChooseStockFlask) {
            bench.stockFlask = 4;  // as the list shows it
        } else {
            ASSERT_TRUE(bench.ConfirmStockFlask(4));
            bench.StartSolute();
            // Twenty ticks at position 6 add at least 1.09 mg each, well above the 1.0 mg needed
            // to confirm the weight for the fill step.
            for (int i = 0; i < 20; ++i)
                bench.BenchTick(6);
            if (step == BenchStep::FillStockFlask) {
                ASSERT_TRUE(bench.ConfirmWeight());
                bench.StartStockSolvent();
                for (int i = 0; i < 20; ++i)
                    bench.BenchTick(7);
            }
        }
    } else {
        if (step == BenchStep::ChooseDilutionFlask) {
            bench.dilutionFlask = 2;
        } else {
            ASSERT_TRUE(bench.ConfirmDilutionFlask(2));
            if (step == BenchStep::ChoosePipette) {
                bench.pipette = 5;
            } else {
                ASSERT_TRUE(bench.ConfirmPipette(5));
                bench.StartDilutionSolvent();
                for (int i = 0; i < 20; ++i)
                    bench.BenchTick(7);
            }
        }
    }
    ASSERT_EQ(bench.step, step);
    // A copy of the whole bench, with the timer still running in the steps that add something. It
    // serves for comparison only and is never operated.
    const SolutionBench before = bench;

    bench.RepeatStep();
    EXPECT_EQ(bench.step, step);  // never back to an earlier step
    EXPECT_FALSE(bench.timerRunning());
    // Rates are not negative, so a sum of zero means that all three are zero.
    EXPECT_EQ(bench.soluteRate + bench.stockSolventRate + bench.dilutionSolventRate, 0.0f);
    EXPECT_EQ(bench.stockFlask, step == BenchStep::ChooseStockFlask ? 0 : before.stockFlask);
    EXPECT_EQ(bench.weight, step == BenchStep::WeighSolute ? 0.0f : before.weight);
    EXPECT_EQ(bench.stockFill, step == BenchStep::FillStockFlask ? 0.0f : before.stockFill);
    EXPECT_EQ(bench.dilutionFlask, step == BenchStep::ChooseDilutionFlask ? 0 : before.dilutionFlask);
    EXPECT_EQ(bench.pipette, step == BenchStep::ChoosePipette ? 0 : before.pipette);
    EXPECT_EQ(bench.dilutionFill, step == BenchStep::FillDilutionFlask ? 0.0f : before.dilutionFill);
    // What was undone had something in it.
    if (step == BenchStep::WeighSolute) {
        EXPECT_GT(before.weight, 0.0f);
    }
    if (step == BenchStep::FillStockFlask) {
        EXPECT_GT(before.stockFill, 0.0f);
        EXPECT_GT(bench.weight, 1.0f);  // the solute stays in the flask
    }
    if (step == BenchStep::FillDilutionFlask) {
        EXPECT_GT(before.dilutionFill, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RepeatInStep,
                         ::testing::Values(BenchStep::ChooseStockFlask, BenchStep::WeighSolute,
                                           BenchStep::FillStockFlask, BenchStep::ChooseDilutionFlask,
                                           BenchStep::ChoosePipette, BenchStep::FillDilutionFlask));

// Follows a repeated fill through to the record: 25 mg in 25 ml filled to 100 percent gives
// exactly 1.0. Neither the discarded 60 percent nor a lost weight could lead to that value.
TEST_F(BenchTest, RepeatedFillIsSavedWithTheWeightKept)
{
    stockReadyToFill(3, 25.0f);
    bench.stockFill = 60.0f;
    bench.RepeatStep();
    bench.stockFill = 100.0f;
    ASSERT_TRUE(bench.ConfirmStockFill());
    ASSERT_TRUE(bench.SaveBench());
    EXPECT_EQ(Record.stockWeight[Material2 - 1], 25.0f);
    EXPECT_EQ(Record.stockConcentration[Material2 - 1], 1.0f);
}

// Restart is the same call that opens the bench. BenchMode still holds the mode, so the work
// begins again in it, whether it is interrupted while adding or already complete.
TEST_F(BenchTest, RestartGoesBackToTheFirstStepOfTheMode)
{
    dilutionReadyToFill(3, 6);
    bench.StartDilutionSolvent();
    bench.BenchTick(10);
    bench.RefreshBench();  // Restart
    EXPECT_EQ(bench.mode(), SolutionBench::PrepareDilutionMode);
    EXPECT_EQ(bench.step, BenchStep::ChooseDilutionFlask);
    EXPECT_EQ(bench.activeGroup(), SolutionBench::GroupD);
    EXPECT_EQ(bench.dilutionFlask, 0);
    EXPECT_EQ(bench.pipette, 0);
    EXPECT_EQ(bench.dilutionFill, 0.0f);
    EXPECT_EQ(bench.dilutionSolventRate, 0.0f);
    EXPECT_FALSE(bench.timerRunning());

    stockReadyToFill(2, 5.0f);
    bench.stockFill = 50.0f;
    ASSERT_TRUE(bench.ConfirmStockFill());
    bench.RefreshBench();
    EXPECT_EQ(bench.step, BenchStep::ChooseStockFlask);
    EXPECT_FALSE(bench.complete());
    EXPECT_EQ(bench.weight, 0.0f);
    EXPECT_EQ(bench.stockFill, 0.0f);
    EXPECT_EQ(bench.stockFlask, 0);
}

// One group is active at a time: A to C for the three stock steps, D to F for the three dilution
// steps, and none once the work is complete. After completion Restart stays available, while
// Repeat gives way to Save.
TEST_F(BenchTest, GroupsAndButtonsFollowTheWorkflow)
{
    using B = SolutionBench;
    open(PrepareStock);
    EXPECT_EQ(bench.activeGroup(), B::GroupA);
    ASSERT_TRUE(bench.ConfirmStockFlask(1));
    EXPECT_EQ(bench.activeGroup(), B::GroupB);
    bench.weight = 2.0f;
    ASSERT_TRUE(bench.ConfirmWeight());
    EXPECT_EQ(bench.activeGroup(), B::GroupC);
    EXPECT_TRUE(bench.canRepeat());
    EXPECT_FALSE(bench.canSave());
    bench.stockFill = 100.0f;
    ASSERT_TRUE(bench.ConfirmStockFill());
    EXPECT_EQ(bench.activeGroup(), B::NoGroup);
    EXPECT_TRUE(bench.canRestart());
    EXPECT_FALSE(bench.canRepeat());
    EXPECT_TRUE(bench.canSave());
    // Complete: nothing more can be added or confirmed.
    bench.StartStockSolvent();
    EXPECT_FALSE(bench.timerRunning());
    EXPECT_FALSE(bench.ConfirmStockFill());
    bench.RepeatStep();
    EXPECT_EQ(bench.stockFill, 100.0f);

    open(PrepareDilution);
    EXPECT_EQ(bench.activeGroup(), B::GroupD);
    ASSERT_TRUE(bench.ConfirmDilutionFlask(1));
    EXPECT_EQ(bench.activeGroup(), B::GroupE);
    ASSERT_TRUE(bench.ConfirmPipette(1));
    EXPECT_EQ(bench.activeGroup(), B::GroupF);
}

// Viewing loads the stored values and stands at the fill step, the step for which the drawing
// shows liquid. It must stay without effect on the record, the file and the amounts, whichever
// operation is tried.
TEST_F(BenchTest, ViewStockShowsTheStoredStockReadOnly)
{
    const int m = Material2 - 1;
    Record.stockPrepared[m] = 1;
    Record.stockWeight[m] = 12.34f;
    Record.stockFlask[m] = 4;
    Record.stockVolume[m] = 98.5f;
    Record.stockConcentration[m] = 0.25f;
    const std::string before = recordBytes();

    open(ViewStock);
    EXPECT_EQ(bench.mode(), SolutionBench::ViewStockMode);
    EXPECT_EQ(bench.step, BenchStep::FillStockFlask);
    EXPECT_EQ(bench.weight, 12.34f);
    EXPECT_EQ(bench.stockFlask, 4);
    EXPECT_EQ(bench.stockFill, 98.5f);
    EXPECT_EQ(bench.activeGroup(), SolutionBench::NoGroup);
    EXPECT_FALSE(bench.canRestart());
    EXPECT_FALSE(bench.canRepeat());
    EXPECT_FALSE(bench.canSave());
    // No operation but Return does anything.
    bench.StartStockSolvent();
    bench.BenchTick(10);
    EXPECT_FALSE(bench.timerRunning());
    EXPECT_EQ(bench.stockFill, 98.5f);
    EXPECT_FALSE(bench.ConfirmStockFill());
    bench.RepeatStep();
    EXPECT_EQ(bench.stockFill, 98.5f);
    EXPECT_FALSE(bench.SaveBench());
    EXPECT_EQ(recordBytes(), before);
    EXPECT_EQ(sessionFile(), "");
    EXPECT_TRUE(dialogs.notices.empty());
}

// The slot comes from Record.currentSlot for the current material, so the values shown must match
// index s and not the neighbour filled below with another flask.
TEST_F(BenchTest, ViewDilutionShowsTheStoredDilutionOfTheCurrentSlot)
{
    const int m = Material2 - 1, s = Slot3 - 1;
    Record.dilutionPrepared[m][s] = 1;
    Record.dilutionFlask[m][s] = 2;
    Record.pipette[m][s] = 7;
    Record.dilutionVolume[m][s] = 100.0f;
    Record.dilutionFlask[m][s + 1] = 5;  // a neighbouring slot is not shown

    open(ViewDilution);
    EXPECT_EQ(bench.mode(), SolutionBench::ViewDilutionMode);
    EXPECT_EQ(bench.step, BenchStep::FillDilutionFlask);
    EXPECT_EQ(bench.dilutionFlask, 2);
    EXPECT_EQ(bench.pipette, 7);
    EXPECT_EQ(bench.dilutionFill, 100.0f);
    EXPECT_EQ(bench.slot(), Slot3);
    EXPECT_FALSE(bench.canRestart());
    EXPECT_FALSE(bench.canSave());
}

// Flask and pipette numbers are used as indexes, so numbers off the list become 0, meaning nothing
// chosen. Fills are not indexes and are passed on even as NaN; the drawing copes with those
// itself.
TEST_F(BenchTest, ValuesFromADamagedFileNeverReachAnIndex)
{
    const int m = Material2 - 1, s = Slot3 - 1;
    Record.stockFlask[m] = 17;
    Record.stockVolume[m] = std::numeric_limits<float>::quiet_NaN();
    Record.pipette[m][s] = -3;
    Record.dilutionFlask[m][s] = 1 << 30;
    Record.dilutionVolume[m][s] = 3.0e38f;

    open(ViewStock);
    EXPECT_EQ(bench.stockFlask, 0);
    EXPECT_TRUE(std::isnan(bench.stockFill));
    open(ViewDilution);
    EXPECT_EQ(bench.pipette, 0);
    EXPECT_EQ(bench.dilutionFlask, 0);

    // Modes, materials and slots the bench cannot work on leave it with nothing to do.
    struct Row {
        std::int32_t mode, material, slot;
    };
    const Row rows[] = {{0, 2, 3},  {5, 2, 3},          {-1, 2, 3},         {PrepareStock, 4, 1},
                        {PrepareStock, 0, 1}, {ViewStock, 99, 1}, {PrepareDilution, 2, 0},
                        {ViewDilution, 2, 11}, {PrepareDilution, -7, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mode << " " << row.material << " " << row.slot);
        Record.currentMaterial = row.material;
        // Material numbers such as 0, -7 and 99 would index outside currentSlot, so the slot is
        // stored only for a real compound.
        if (IsCompound(row.material))
            Record.currentSlot[row.material - 1] = row.slot;
        // Taken after the row's own changes to Record, so the later comparison covers only what
        // the bench does.
        const std::string before = recordBytes();
        open(row.mode);
        EXPECT_EQ(bench.mode(), SolutionBench::Inactive);
        EXPECT_EQ(bench.activeGroup(), SolutionBench::NoGroup);
        EXPECT_FALSE(bench.canRestart());
        EXPECT_FALSE(bench.ConfirmStockFlask(1));
        EXPECT_FALSE(bench.ConfirmDilutionFlask(1));
        EXPECT_FALSE(bench.SaveBench());
        EXPECT_EQ(recordBytes(), before);
    }
    EXPECT_TRUE(dialogs.notices.empty());
}

// --- The flask --------------------------------------------------------------------------------

TEST(FlaskTables, WallTableHoldsTheOutlineOfTheFlask)
{
    const std::pair<int, int> samples[] = {{0, 60},   {4, 59},   {10, 60},  {11, 63},  {38, 64},  {41, 63},
                                           {42, 62},  {46, 63},  {47, 62},  {145, 62}, {232, 62}, {233, 61},
                                           {246, 52}, {276, 30}, {329, 5},  {330, 4},  {350, 4},  {351, 5},
                                           {372, 12}, {385, 21}, {386, 22}};
    for (auto [row, x] : samples)
        EXPECT_EQ(FlaskWallTable[static_cast<std::size_t>(row)], x) << row;
}

// Each entry is the volume from the bottom up to that row, as a share of the volume at the mark.
// Rows count downwards, so the values must fall strictly with the row number; two equal entries
// would make the row for a given fill ambiguous.
TEST(FlaskTables, VolumeTableIsOneAtTheMark)
{
    BuildFlaskVolumeTable();
    EXPECT_EQ(FlaskVolumeTable[FlaskMarkRow], 1.0f);
    EXPECT_NEAR(FlaskVolumeTable[FlaskBottomRow], 0.006f, 0.001f);
    EXPECT_NEAR(FlaskVolumeTable[0], 1.05f, 0.01f);
    EXPECT_NEAR(FlaskVolumeTable[100] - FlaskVolumeTable[101], 0.0004f, 0.00005f);  // one neck row
    for (int row = 1; row < FlaskRows; ++row)
        EXPECT_GT(FlaskVolumeTable[row - 1], FlaskVolumeTable[row]) << row;
}

class FlaskDrawing : public ::testing::Test {
protected:
    // Builds the table here too, so the drawing tests do not depend on the table test having run
    // before them.
    static void SetUpTestSuite() { BuildFlaskVolumeTable(); }
};

// A fill of 100 percent fills rows 386 up to 146 and leaves the mark row 145 as the first unfilled
// one, where the meniscus begins. Spans are listed from the bottom up and include both end pixels.
TEST_F(FlaskDrawing, FullToTheMarkPutsTheMeniscusOnTheMark)
{
    const BenchDrawing d = ComputeBenchDrawing(BenchStep::FillStockFlask, 25.0f, 100.0f, 0.0f);
    EXPECT_EQ(d.pile, BenchDrawing::Pile::Hide);
    ASSERT_EQ(d.liquid.size(), 386u - 146u + 1u);
    EXPECT_EQ(d.liquid.front().row, 386);
    EXPECT_EQ(d.liquid.back().row, 146);
    EXPECT_EQ(d.firstUnfilledRow, 145);
    for (const PixelSpan& s : d.liquid) {
        const int x = FlaskWallTable[static_cast<std::size_t>(s.row)];
        EXPECT_EQ(s.left, x);
        EXPECT_EQ(s.right, 150 - x);
    }
    // Two segments per row along the walls: 10, 6, 3 and 1 pixels long from row 145 up.
    const int lengths[] = {10, 6, 3, 1};
    ASSERT_EQ(d.meniscus.size(), 8u);
    for (int k = 0; k < 4; ++k) {
        // The segments come in pairs, left then right, for each row. In row 145 the left one
        // covers 62 to 71 and the right one 79 to 88.
        const PixelSpan& left = d.meniscus[2 * k];
        const PixelSpan& right = d.meniscus[2 * k + 1];
        EXPECT_EQ(left.row, 145 - k);
        EXPECT_EQ(right.row, 145 - k);
        EXPECT_EQ(left.left, 62);
        EXPECT_EQ(left.right - left.left + 1, lengths[k]);
        EXPECT_EQ(right.right, 88);
        EXPECT_EQ(right.left, 150 - left.right);  // mirror image about x = 75.5
    }
    EXPECT_EQ(d.mark.row, 145);
    EXPECT_EQ(d.mark.left, 62);
    EXPECT_EQ(d.mark.right, 89);
}

// Only the two fill steps draw liquid, each from its own flask's fill. Fills that are zero,
// negative or NaN draw nothing and leave the pile as it is, while a positive fill hides it.
TEST_F(FlaskDrawing, LiquidLevelFollowsTheFill)
{
    struct Row {
        BenchStep step;
        float stock, dilution;
        int firstUnfilled;  // -1: nothing drawn
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Row rows[] = {
        {BenchStep::FillStockFlask, 103.4f, 0.0f, 49},
        {BenchStep::FillDilutionFlask, 0.0f, 103.4f, 49},
        {BenchStep::FillDilutionFlask, 0.0f, 100.0f, 145},
        {BenchStep::FillStockFlask, 0.001f, 0.0f, 385},  // the bottom row is always drawn
        {BenchStep::FillStockFlask, 0.0f, 100.0f, -1},   // the other flask's fill does not count
        {BenchStep::ChooseStockFlask, 100.0f, 100.0f, -1},
        {BenchStep::ChoosePipette, 100.0f, 100.0f, -1},
        {BenchStep::FillStockFlask, -5.0f, 0.0f, -1},
        {BenchStep::FillStockFlask, nan, 0.0f, -1},
        // Over-full values from a damaged file stay on the picture with room for the meniscus.
        {BenchStep::FillStockFlask, 3.0e38f, 0.0f, 3},
        {BenchStep::FillDilutionFlask, 0.0f, std::numeric_limits<float>::infinity(), 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.step) << " " << row.stock << " " << row.dilution);
        const BenchDrawing d = ComputeBenchDrawing(row.step, 10.0f, row.stock, row.dilution);
        EXPECT_EQ(d.firstUnfilledRow, row.firstUnfilled);
        if (row.firstUnfilled < 0) {
            EXPECT_EQ(d.pile, BenchDrawing::Pile::Keep);
            EXPECT_TRUE(d.liquid.empty());
            EXPECT_TRUE(d.meniscus.empty());
        } else {
            EXPECT_EQ(d.pile, BenchDrawing::Pile::Hide);
            EXPECT_EQ(d.liquid.back().row, row.firstUnfilled + 1);
            EXPECT_EQ(d.meniscus.back().row, row.firstUnfilled - 3);
        }
    }
}

// The size grows with the logarithm of the weight, by two or three pixels for each tenfold
// increase. It reaches 11 at 1000 mg, the cap for the solute, and is held at 0 for tiny weights
// and for zero, where the logarithm would be negative or undefined.
TEST_F(FlaskDrawing, PileGrowsWithTheWeightInWholePixels)
{
    const std::pair<float, int> sizes[] = {{0.0f, 0}, {0.02f, 0}, {1.0f, 4},   {10.0f, 6},
                                           {100.0f, 9}, {1000.0f, 11}, {0.001f, 0}};
    for (auto [mg, b] : sizes) {
        EXPECT_EQ(PileSize(mg), b) << mg;
        const BenchDrawing d = ComputeBenchDrawing(BenchStep::WeighSolute, mg, 0.0f, 0.0f);
        EXPECT_EQ(d.pile, BenchDrawing::Pile::Show);
        EXPECT_EQ(d.pileSize, b);
        EXPECT_TRUE(d.liquid.empty());
    }
}

} // namespace
