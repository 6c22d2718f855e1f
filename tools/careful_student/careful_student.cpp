#include "tools/careful_student/careful_student.h"

#include "model/random_source.h"
#include "model/scan_engine.h"
#include "model/solution_bench.h"
#include "session/session_record.h"

#include <stdexcept>

namespace {

// The measurement screen reduced to nothing: the student only needs the engine's results.
class QuietPanel : public MeasurementPanel {
public:
    void ShowView(PanelView) override {}
    void SetEnabled(PanelControl, bool) override {}
    void SetText(PanelControl, std::string_view) override {}
    void SetIndicator(IndicatorColour) override {}
    void SetUpDownBounds(int, int) override {}
    void SetUpDownPosition(int) override {}
    void SelectSpeedAndMode(ScanSpeed, MeasurementModeCode) override {}
    void PaintPlot() override {}
    void ShowSessionControl() override {}
};

void require(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("careful student: ") + what);
}

// Adds with the bench's timer until `amount` reaches `target`: fast while far, then ever slower.
void addUntil(SolutionBench& bench, const float& amount, float target)
{
    for (int tick = 0; amount < target && tick < 100000; ++tick) {
        const float left = target - amount;
        const int position = left > 40 ? 8 : left > 8 ? 6 : left > 1 ? 3 : 0;
        bench.BenchTick(position);
    }
    require(amount >= target, "amount not reached");
}

// Stock: the 25 ml flask, about `weightMg` of solute, filled just to the mark.
void makeStock(int material, float weightMg)
{
    Record.currentMaterial = material;
    BenchMode = PrepareStock;
    SolutionBench bench;
    bench.RefreshBench();
    require(bench.ConfirmStockFlask(3), "stock flask");
    bench.StartSolute();
    addUntil(bench, bench.weight, weightMg);
    require(bench.ConfirmWeight(), "weight");
    bench.StartStockSolvent();
    addUntil(bench, bench.stockFill, 100.0f);
    require(bench.ConfirmStockFill(), "stock fill");
    require(bench.SaveBench(), "stock save");
}

// Dilution into the 10 ml flask with the given pipette.
void makeDilution(int material, int slot, int pipetteIndex)
{
    Record.currentMaterial = material;
    Record.currentSlot[material - 1] = slot;
    BenchMode = PrepareDilution;
    SolutionBench bench;
    bench.RefreshBench();
    require(bench.ConfirmDilutionFlask(2), "dilution flask");
    require(bench.ConfirmPipette(pipetteIndex), "pipette");
    bench.StartDilutionSolvent();
    addUntil(bench, bench.dilutionFill, 100.0f);
    require(bench.ConfirmDilutionFill(), "dilution fill");
    require(bench.SaveBench(), "dilution save");
}

void scanToTheEnd(QuietPanel& panel, ScanSpeed speed)
{
    StartScan(panel, true, true, speed);
    for (int tick = 0; tick < 5000 && TheSpectrometer.scanning; ++tick)
        SpectrometerTick(panel);
    require(!TheSpectrometer.scanning, "scan did not finish");
}

// Reference first, then the sample of the selected material and slot, both over `rangeNm` at `speed`.
void measureSelected(const std::array<int, 2>& rangeNm, ScanSpeed speed)
{
    QuietPanel panel;
    LastScanStart = rangeNm[0];
    LastScanEnd = rangeNm[1];
    OpenMeasurementScreen(panel);
    LoadReference(panel);
    OpenScanView(panel, true, true);
    scanToTheEnd(panel, speed);
    SaveMeasurement(panel, speed, AbsorbanceMode);
    require(TheSpectrometer.referenceSaved, "reference accepted");
    LoadSample(panel);
    require(TheSpectrometer.sampleLoaded, "sample loaded");
    OpenScanView(panel, true, true);
    scanToTheEnd(panel, speed);
    require(TheSpectrometer.startWavelength == rangeNm[0] && TheSpectrometer.endWavelength == rangeNm[1],
            "scan range");
    SaveMeasurement(panel, speed, AbsorbanceMode);
}

// Weights in the 25 ml flask and pipettes (into 10 ml) chosen so that the dilutions read from about
// 0.2 to 1.5 at each compound's main band.
constexpr float StockWeightMg[3] = {38.0f, 33.0f, 15.5f};
constexpr int PipetteChoices[4] = {2, 4, 6, 8};  // 50, 100, 150, 200 µl

} // namespace

void PlayCarefulStudent(const CarefulStudentPlan& plan)
{
    SeedRandom(plan.seed);
    ResetMeasurements();
    Record.reference.assign(plan.reference);
    Record.studentName.assign(plan.studentName);
    Record.title.assign("Kavlo - Vistrel");
    for (int m = 0; m < 3; ++m)
        Record.unknownComposition[m] = plan.unknownUmol[m];
    require(SaveSession(), "session file");

    for (int material = 1; material <= 3; ++material) {
        if (!plan.makeDilutions[material - 1])
            continue;
        makeStock(material, StockWeightMg[material - 1]);
        for (int slot = 1; slot <= 4; ++slot) {
            makeDilution(material, slot, PipetteChoices[slot - 1]);
            Record.currentMaterial = material;
            Record.currentSlot[material - 1] = slot;
            measureSelected(plan.dilutionRangeNm[material - 1], plan.speed);
        }
    }
    if (plan.measureUnknown) {
        Record.currentMaterial = Unknown;
        measureSelected(plan.unknownRangeNm, plan.speed);
    }
}
