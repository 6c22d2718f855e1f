#include "tests/fuzz/session_files_harness.h"

#include "tests/fuzz/fuzz_support.h"

#include "model/number_text.h"
#include "model/report_writer.h"
#include "model/scan_engine.h"
#include "model/session_control.h"
#include "model/solution_bench.h"
#include "model/spectra_comparison.h"
#include "model/spectral_model.h"
#include "model/unknown_analysis.h"
#include "model/wide_report.h"
#include "session/dialogs.h"
#include "session/session_record.h"
#include "tools/admin/admin.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A broken promise of a reader: the fuzzer reports the input that led here.
void require(bool holds)
{
    if (!holds)
        std::abort();
}

// Questions are answered Yes, so every road a student could take is walked; notices are dropped.
class AgreeingDialogs : public Dialogs {
public:
    void notice(std::string_view) override {}
    bool confirm(std::string_view) override { return true; }
};

bool isWholeWavelengthText(std::string_view text)
{
    int value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    return res.ec == std::errc{} && res.ptr == text.data() + text.size() && value >= 200 && value <= 800;
}

// Stands in for the measurement screen and checks what the engine asks it to show.
class CheckingPanel : public MeasurementPanel {
public:
    int leaves = 0;

    void ShowView(PanelView) override {}
    void SetEnabled(PanelControl, bool) override {}
    void SetText(PanelControl control, std::string_view text) override
    {
        if (control == PanelControl::EditW1 || control == PanelControl::EditW2)
            require(isWholeWavelengthText(text));
    }
    void SetIndicator(IndicatorColour) override {}
    void SetUpDownBounds(int lower, int upper) override
    {
        require(0 <= lower && lower <= upper && upper < SpectrumPoints);
    }
    void SetUpDownPosition(int position) override { require(0 <= position && position < SpectrumPoints); }
    void SelectSpeedAndMode(ScanSpeed speed, MeasurementModeCode mode) override
    {
        require(speed == Fast || speed == Medium || speed == Slow);
        require(mode == AbsorbanceMode || mode == TransmittanceMode);
    }
    // The range, the scan's progress and the cursor stay inside the spectrum whatever the record held;
    // the readouts are made as the screen makes them (once a scan has come to its end: on the way
    // they only repeat the same numbers).
    void PaintPlot() override
    {
        const Spectrometer& s = TheSpectrometer;
        require(200 <= s.startWavelength && s.startWavelength + 10 <= s.endWavelength && s.endWavelength <= 800);
        require(s.startWavelength <= s.scanPosition && s.scanPosition <= s.endWavelength);
        require(0 <= s.cursorIndex && s.cursorIndex < SpectrumPoints);
        if (s.scanning)
            return;
        const Spectrum& abs = s.sampleLoaded ? s.sampleAbs : s.referenceAbs;
        const Spectrum& tra = s.sampleLoaded ? s.sampleTra : s.referenceTra;
        readouts = FixedText(abs[s.cursorIndex], 6, 4);
        readouts += FixedText(tra[s.cursorIndex], 6, 4);
        readouts += FixedText(s.cursorIndex / 2.0 + 200, 5, 1);
    }
    void ShowSessionControl() override { ++leaves; }

private:
    std::string readouts;
};

// The bytes the input gives to the typed and clicked values, cycling; 0 for an empty input.
class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t next()
    {
        if (size_ == 0)
            return 0;
        const std::uint8_t b = data_[at_ % size_];
        ++at_;
        return b;
    }
    std::string text(std::size_t length)
    {
        std::string t;
        for (std::size_t i = 0; i < length; ++i)
            t += static_cast<char>(next());
        return t;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The spectrometer as the student meets it for the selected measurement: a stored one viewed (cursor
// moved by up-down, click and typing), or a new one: a reference scanned and accepted or not (as the
// input says), then a sample made from the record's preparation data scanned to its end. Nothing of
// it reaches the record.
void walkSpectrometer(CheckingPanel& panel, InputBytes& in)
{
    OpenMeasurementScreen(panel);
    Spectrometer& s = TheSpectrometer;
    if (s.sampleLoaded) {
        CursorFromUpDown(panel, in.next() * 5);
        CursorFromPlotClick(panel, in.next() * 3 - 100, 598);
        SetCursorWavelength(panel, in.text(in.next() % 12));
        const int before = panel.leaves;
        ReturnFromScanView(panel);
        require(panel.leaves == before + 1);  // a stored measurement goes back to session control
        return;
    }
    const auto scanToEnd = [&](ScanSpeed speed) {
        OpenScanView(panel, true, true);
        StartScan(panel, true, true, speed);
        for (int tick = 0; s.scanning; ++tick) {
            require(tick <= 600);  // a scan ends within 600 ticks at the slowest speed
            SpectrometerTick(panel);
        }
    };
    if (in.next() & 1) {
        LoadReference(panel);
        scanToEnd(Fast);
        SaveMeasurement(panel, Fast, AbsorbanceMode);  // accepting a reference leaves the record alone
    }
    LoadSample(panel);  // without a reference the question is answered Yes
    scanToEnd(static_cast<ScanSpeed>(1 + in.next() % 3));
}

// The bench in each mode: the stored values it shows, their readouts, the solution's strength and the
// flask drawing, every pixel span of which lies inside the flask's picture.
void walkBench()
{
    for (std::int32_t mode : {PrepareStock, ViewStock, PrepareDilution, ViewDilution}) {
        BenchMode = mode;
        SolutionBench bench;
        bench.RefreshBench();
        require(0 <= bench.stockFlask && bench.stockFlask < FlaskChoiceCount);
        require(0 <= bench.dilutionFlask && bench.dilutionFlask < FlaskChoiceCount);
        require(0 <= bench.pipette && bench.pipette < PipetteChoiceCount);
        const std::string readouts = FixedText(bench.weight, 0, 2) + FixedText(bench.stockFill, 0, 2)
            + FixedText(bench.dilutionFill, 0, 2);
        require(!readouts.empty());
        const float strength = StockConcentration(bench.weight, bench.stockFlask, bench.stockFill)
            + DilutionFactor(bench.pipette, bench.dilutionFlask, bench.dilutionFill);
        static_cast<void>(strength);

        const BenchDrawing d = ComputeBenchDrawing(bench.step, bench.weight, bench.stockFill, bench.dilutionFill);
        require(d.pileSize >= 0 && d.pileSize <= 100);
        for (const auto* spans : {&d.liquid, &d.meniscus})
            for (const PixelSpan& span : *spans)
                require(0 <= span.row && span.row < FlaskPictureHeight && 0 <= span.left
                        && span.right < FlaskPictureWidth);
    }
}

// Rows a section shows for a stored scan range (the writer holds the range to 200..800 nm).
std::size_t rowsOf(std::int32_t start, std::int32_t end)
{
    const int first = std::clamp(start, 200, 800), last = std::clamp(end, 200, 800);
    return last < first ? 0 : static_cast<std::size_t>(2 * (last - first) + 1);
}

// Every line of a text ends with CR LF; returns the number of lines.
std::size_t crlfLines(std::string_view text)
{
    std::size_t lines = 0;
    while (!text.empty()) {
        const auto* lf = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
        require(lf != nullptr && lf > text.data() && lf[-1] == '\r');
        text.remove_prefix(static_cast<std::size_t>(lf - text.data()) + 1);
        ++lines;
    }
    return lines;
}

// " d.dddddddddE+dd" with a sign place, or "Nan", "+Inf", "-Inf" right-aligned.
bool isScientificField(std::string_view f)
{
    if (f[12] == 'E')
        return (f[0] == ' ' || f[0] == '-') && f[2] == '.' && (f[13] == '+' || f[13] == '-');
    const std::string_view word = f.substr(f.find_first_not_of(' '));
    return word == "Nan" || word == "+Inf" || word == "-Inf";
}

// The report of the chosen sections: every line ends with CR LF, the head and section lines are all
// there, and every spectrum row is a wavelength and two 16-character numbers.
void checkReport(const ExportSelection& chosen, const SessionRecord& r)
{
    const std::string text = ReportText(chosen, r, "1/1/2026 12:00:00");
    std::size_t expected = 6;
    for (int m = 1; m <= MaterialCount; ++m)
        for (int s = 1; s <= SlotCount; ++s)
            if (chosen.chosen(m, s))
                expected += 7 + rowsOf(r.scanStart[m - 1][s - 1], r.scanEnd[m - 1][s - 1]);
    if (chosen.unknownMixture)
        expected += 3 + rowsOf(r.unknownScanStart, r.unknownScanEnd);

    require(crlfLines(text) == expected);
    // The spectrum rows follow the head's six lines and each section's six.
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\r');
        const std::string_view line = rest.substr(0, eol);
        if (!line.empty() && line[0] >= '0' && line[0] <= '9') {  // a spectrum row
            require(line.size() == 39 && line[3] == '.' && line[5] == ',' && line[22] == ',');
            require(isScientificField(line.substr(6, 16)) && isScientificField(line.substr(23, 16)));
        }
        rest.remove_prefix(eol + 2);
    }
}

// The wide export of the same choice: a header and one row per 0.5 nm over the union of the ranges,
// each with a cell per chosen measurement.
void checkWideReport(const ExportSelection& chosen, const SessionRecord& r)
{
    const std::string text = WideReportText(chosen, r);
    const std::size_t lines = crlfLines(text);
    std::size_t columns = chosen.unknownMixture ? 1 : 0;
    for (int m = 1; m <= MaterialCount; ++m)
        for (int s = 1; s <= SlotCount; ++s)
            columns += chosen.chosen(m, s);
    require(lines >= 1 && lines <= 1 + static_cast<std::size_t>(SpectrumPoints));
    require(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) == lines * columns);
}

// The teacher's grading analysis: amounts from the student's own data are finite where they are given,
// every note and standard names a material and slot it can name, and the counts and ranges hold. (A
// nonsense fit of a damaged file may plot non-finite values; the class page leaves those points out.)
void checkAnalysis(const SessionRecord& r)
{
    const UnknownAnalysis a = AnalyseUnknown(r);
    for (const auto& value : a.fromOwnData)
        require(!value || std::isfinite(*value));
    for (const AnalysisNote& note : a.notes)
        require(note.material >= 0 && note.material <= Unknown && note.slot >= 0 && note.slot <= SlotCount);
    require(a.fittedPoints >= 0 && a.fittedPoints <= SpectrumPoints);
    require(200 <= a.unknownScanStart && a.unknownScanEnd <= 800);
    for (const StandardSpectrum& standard : a.standards)
        require(IsCompound(standard.material) && IsSlot(standard.slot) && std::isfinite(standard.concentrationUmol));
}

// The student's own comparison of the same choice at a cursor the input places: axes on the grid, every
// calibration line of a compound with its points and finite numbers, and the clipboard's lines: a head and
// one per spectrum, then an empty line, a head and one per calibration line.
void checkComparison(const ExportSelection& chosen, const SessionRecord& r, std::uint8_t place)
{
    const SpectraComparison c = CompareSpectra(r, chosen);
    require(200 <= c.firstNm && c.firstNm < c.lastNm && c.lastNm <= 800);
    require(c.topAbsorbance >= 0.02f && c.topAbsorbance <= 2.1f);
    const int k = CursorAtFraction(c, place / 255.0);
    require(k >= FirstIndex(c) && k <= LastIndex(c));
    const std::vector<CalibrationLine> lines = CalibrationAt(c, k);
    for (const CalibrationLine& line : lines) {
        require(IsCompound(line.material) && line.points.size() >= 2);
        require(line.usedPoints >= 0 && line.usedPoints <= static_cast<int>(line.points.size()));
        require(!line.epsilon || std::isfinite(*line.epsilon));
        require(!line.rSquared || std::isfinite(*line.rSquared));
    }
    const std::string text = ClipboardText(c, k);
    const std::size_t expected = 1 + c.spectra.size() + (lines.empty() ? 0 : 2 + lines.size());
    require(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == expected);
}

// Every reader with one selection of material and slot set in the loaded record.
void readWithSelection(std::int32_t material, std::int32_t slot, InputBytes& in)
{
    Record.currentMaterial = material;
    if (IsCompound(material))
        Record.currentSlot[material - 1] = slot;
    LoggedIn = true;

    const SessionControlView v = StepRules();
    require(v.materialIndex >= -1 && v.materialIndex <= 3);
    require(v.slotIndex >= -1 && v.slotIndex < SlotCount);
    // A step can only be acted on for a material (and slot) the record can hold.
    const bool anyStep = v.stockGo || v.stockView || v.stockDelete || v.dilutionGo || v.dilutionView
        || v.dilutionDelete || v.measureGo || v.measureView || v.measureDelete;
    require(!anyStep || v.materialIndex >= 0);
    require(!(v.dilutionGo || v.dilutionView || v.measureGo || v.measureView) || material == Unknown
            || v.slotIndex >= 0);

    CheckingPanel panel;
    walkSpectrometer(panel, in);
    walkBench();
    require(Record.currentMaterial == material && (!IsCompound(material) || Record.currentSlot[material - 1] == slot));
}

void setUpOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    static AgreeingDialogs dialogs;
    InstallDialogs(&dialogs);
    EnterFuzzScratchFolder();
    BuildFlaskVolumeTable();
}

} // namespace

void FuzzSessionFileReaders(const std::uint8_t* data, std::size_t size)
{
    setUpOnce();
    std::memset(&Record, 0, sizeof Record);
    LastScanStart = 200;
    LastScanEnd = 800;

    // The file exactly as given: a short one must change nothing. The raw bytes and the whole record
    // go to files of their own, each mostly keeping its size from one input to the next.
    WriteFuzzFile("Sessions/RAW.kvl", data, size);
    LoadSession("RAW");
    if (size < sizeof(SessionRecord)) {
        static const SessionRecord zero{};
        require(std::memcmp(&Record, &zero, sizeof Record) == 0);
    }

    // The whole record as a session saved a while ago (the usual login: read straight into the record);
    // the raw file above, just written, takes the other road.
    const std::string& bytes = RecordBytesFromInput(data, size);
    WriteFuzzFile("Sessions/FUZZ.kvl", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    AgeFuzzFile("Sessions/FUZZ.kvl");
    LoadSession("FUZZ");
    require(std::memcmp(&Record, bytes.data(), sizeof Record) == 0);

    InputBytes in(data, size);
    const std::int32_t ownMaterial = Record.currentMaterial;
    const std::int32_t ownSlot = IsCompound(ownMaterial) ? Record.currentSlot[ownMaterial - 1] : 1;
    readWithSelection(ownMaterial, ownSlot, in);
    // Another material and slot on every other input, as the input says.
    const int material = 1 + in.next() % 4;
    const int slot = 1 + in.next() % 10;
    if (in.next() & 1)
        readWithSelection(material, slot, in);

    // The report of the record's own measurement, and as the input says of the other one read above and
    // of the Unknown (the rows of every section are made alike, so a few sections reach all of it).
    ExportSelection chosen;
    chosen.choose(ownMaterial, ownSlot);
    if (in.next() & 1)
        chosen.choose(material, slot);
    chosen.unknownMixture = in.next() & 1;
    checkReport(chosen, Record);
    // The grading analysis, the wide export and the admin tool's status line (which lists and reads the
    // folder again) each on every eighth input, as the input says: under the sanitizers one analysis costs
    // about as much as four inputs without it, the others about as much as one or two.
    const std::uint8_t costly = in.next();
    if ((costly & 0x07) == 0x07)
        checkAnalysis(Record);
    if ((costly & 0x38) == 0x38)
        checkWideReport(chosen, Record);
    if ((costly & 0xC1) == 0xC0) {
        // 1 when a file of the folder is damaged (RAW.kvl is, while the input is shorter than a record).
        const int status = AdminStatus({});
        require(status == 0 || status == 1);
    }
    checkComparison(chosen, Record, in.next());

    // Readers never write the record: with the selection put back it is the file's image still.
    constexpr std::size_t selectionAt = offsetof(SessionRecord, currentMaterial);
    constexpr std::size_t selectionEnd = offsetof(SessionRecord, stockPrepared);
    std::memcpy(reinterpret_cast<char*>(&Record) + selectionAt, bytes.data() + selectionAt, selectionEnd - selectionAt);
    require(std::memcmp(&Record, bytes.data(), sizeof Record) == 0);
}
