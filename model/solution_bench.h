// The solution bench: stock solutions and dilutions made by timed weighing and filling, and the
// geometry of the flask drawing. Window-free; the screen passes choices in and shows results.
#pragma once

#include "model/glassware.h"
#include "session/session_record.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

enum class BenchStep : std::int32_t {
    ChooseStockFlask = 1,
    WeighSolute = 2,
    FillStockFlask = 3,
    ChooseDilutionFlask = 4,
    ChoosePipette = 5,
    FillDilutionFlask = 6,
};

inline constexpr int SliderSlowest = 0;
inline constexpr int SliderFastest = 10;
inline constexpr float WeightCapMg = 1000.0f;
inline constexpr float FillCapPercent = 103.4f;

// e^(position / 1.5) in single precision; the position is held to 0..10.
float SpeedFactor(int position);

// mg/ml from what was weighed and filled; 0 for a flask index outside 1..5.
float StockConcentration(float weightMg, std::int32_t flaskIndex, float fillPercent);
// Pipetted volume over flask volume, corrected for the fill; 0 for an index outside its table.
float DilutionFactor(std::int32_t pipetteIndex, std::int32_t flaskIndex, float fillPercent);

class SolutionBench {
public:
    // What the bench was opened for; Inactive when BenchMode, the material or the slot is not one
    // the bench can work on (then only Return is offered).
    enum Mode : std::int32_t { Inactive = 0, PrepareStockMode = 1, ViewStockMode = 2, PrepareDilutionMode = 3,
                               ViewDilutionMode = 4 };
    // The group of the screen that takes input: 0 none, 1..6 for A..F.
    enum Group : std::int32_t { NoGroup = 0, GroupA, GroupB, GroupC, GroupD, GroupE, GroupF };

    // Called with true when adding starts and false when it stops; the screen runs its timer by it.
    std::function<void(bool)> onTimerChange;

    // Working values, single precision as the record holds them.
    float weight = 0;        // mg of solute in the stock flask
    float stockFill = 0;     // percent of the stock flask's nominal volume
    float dilutionFill = 0;  // percent of the dilution flask's nominal volume
    float soluteRate = 0, stockSolventRate = 0, dilutionSolventRate = 0;  // per tick at the slowest speed
    std::int32_t stockFlask = 0, dilutionFlask = 0, pipette = 0;          // list indices, 0 "None"
    BenchStep step = BenchStep::ChooseStockFlask;

    // ResetBench, then the entry of the current BenchMode for Record's current material and slot.
    void RefreshBench();
    // Everything back to the start: step ChooseStockFlask, amounts, rates and choices cleared, not adding.
    void ResetBench();

    // Each confirmation returns true on success; on failure it shows its notice and changes nothing
    // (except that adding stops).
    bool ConfirmStockFlask(int flaskIndex);
    void StartSolute();
    void StopAdding();
    bool ConfirmWeight();
    void StartStockSolvent();
    bool ConfirmStockFill();
    bool ConfirmDilutionFlask(int flaskIndex);
    bool ConfirmPipette(int pipetteIndex);
    void StartDilutionSolvent();
    bool ConfirmDilutionFill();

    // One timer step at slider position 0..10: grows the amount of the current step.
    void BenchTick(int position);
    // Undoes the current step's work only.
    void RepeatStep();
    // Stores a complete stock or dilution in Record and writes the session file. False (nothing
    // stored) when there is nothing complete to store.
    bool SaveBench();
    // Leaving without saving: adding stops, nothing is stored.
    void Return();

    Mode mode() const { return mode_; }
    bool timerRunning() const { return timerRunning_; }
    bool complete() const { return complete_; }
    Group activeGroup() const;
    bool canRestart() const { return mode_ == PrepareStockMode || mode_ == PrepareDilutionMode; }
    bool canRepeat() const { return canRestart() && !complete_; }
    bool canSave() const { return canRestart() && complete_; }
    // The material and slot the bench works on (valid when the mode is not Inactive).
    std::int32_t material() const { return material_; }
    std::int32_t slot() const { return slot_; }

private:
    void setTimer(bool on);
    bool inPrepareStep(BenchStep wanted) const;
    bool confirmFill(float fill, std::int32_t flaskIndex, float& rate);

    Mode mode_ = Inactive;
    bool complete_ = false;
    bool timerRunning_ = false;
    std::int32_t material_ = 0;
    std::int32_t slot_ = 0;
};

// --- The flask ---------------------------------------------------------------------------------

inline constexpr int FlaskPictureWidth = 151;
inline constexpr int FlaskPictureHeight = 391;
inline constexpr int FlaskRows = 387;         // rows 0..386 lie inside the flask
inline constexpr int FlaskBottomRow = 386;    // lowest row inside; 387..390 are the glass of the bottom
inline constexpr int FlaskMarkRow = 145;
inline constexpr int FlaskMarkLeft = 62;
inline constexpr int FlaskMarkRight = 89;

// For each picture row 0..386, the x of the first pixel inside the left wall. The flask is
// symmetric about x = 75.5, so the row's inside runs from x to 150 - x.
extern const std::array<std::int32_t, FlaskRows> FlaskWallTable;
// Share of the nominal volume in a row and all rows below it; 1 at the mark row. Built once.
extern std::array<float, FlaskRows> FlaskVolumeTable;
void BuildFlaskVolumeTable();

// One horizontal run of pixels, both ends included.
struct PixelSpan {
    int row;
    int left;
    int right;
};

// What DrawBench puts on the picture for the bench's current state.
struct BenchDrawing {
    enum class Pile { Keep, Show, Hide };
    Pile pile = Pile::Keep;       // the solute pile: left as it is, shown with size pileSize, or hidden
    int pileSize = 0;             // b: the pile is 2b wide and b high, centred on the flask's bottom
    int firstUnfilledRow = -1;    // -1 when no liquid is drawn
    std::vector<PixelSpan> liquid;    // one span per filled row, from row 386 upwards
    std::vector<PixelSpan> meniscus;  // white segments along both walls above the liquid
    PixelSpan mark{FlaskMarkRow, FlaskMarkLeft, FlaskMarkRight};  // redrawn in black every time
};

// Pile height b for a weight: the natural logarithm of 100 × weight cut to a whole number, never below 0.
int PileSize(float weightMg);
BenchDrawing ComputeBenchDrawing(BenchStep step, float weightMg, float stockFillPercent, float dilutionFillPercent);
