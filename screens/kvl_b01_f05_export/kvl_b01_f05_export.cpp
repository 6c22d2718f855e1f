/*
 * Lets the user tick measurements, then writes them to a report file or hands them to the analysis
 * screen. RefreshExport enables the boxes whose measurements exist in the shared Record, and
 * selectionFromBoxes turns enabled, ticked boxes into an ExportSelection. That one selection feeds
 * the report, the analysis screen and the test that enables the Analyse button, so the three agree
 * on what is chosen. The save dialog and the clock are called through replaceable members that the
 * constructor sets.
 */
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"

#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "app/forms/keyboard_access.h"
#include "appcore/report_date_text.h"
#include "model/spectra_comparison.h"
#include "session/session_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

TFRMEX* FRMEX = nullptr;

namespace {
using BoxMember = QCheckBox* TFRMEX::*;
// The named box members, [m-1][s-1].
const BoxMember boxMembers[MaterialCount][SlotCount] = {
    {&TFRMEX::CheckBoxA01, &TFRMEX::CheckBoxA02, &TFRMEX::CheckBoxA03, &TFRMEX::CheckBoxA04, &TFRMEX::CheckBoxA05,
     &TFRMEX::CheckBoxA06, &TFRMEX::CheckBoxA07, &TFRMEX::CheckBoxA08, &TFRMEX::CheckBoxA09, &TFRMEX::CheckBoxA10},
    {&TFRMEX::CheckBoxB01, &TFRMEX::CheckBoxB02, &TFRMEX::CheckBoxB03, &TFRMEX::CheckBoxB04, &TFRMEX::CheckBoxB05,
     &TFRMEX::CheckBoxB06, &TFRMEX::CheckBoxB07, &TFRMEX::CheckBoxB08, &TFRMEX::CheckBoxB09, &TFRMEX::CheckBoxB10},
    {&TFRMEX::CheckBoxC01, &TFRMEX::CheckBoxC02, &TFRMEX::CheckBoxC03, &TFRMEX::CheckBoxC04, &TFRMEX::CheckBoxC05,
     &TFRMEX::CheckBoxC06, &TFRMEX::CheckBoxC07, &TFRMEX::CheckBoxC08, &TFRMEX::CheckBoxC09, &TFRMEX::CheckBoxC10},
};
// Indexed by material for the first three columns. The fourth entry belongs to the mixture, which
// has a single box and lies outside the material loops.
constexpr int columnLefts[] = {75, 220, 362, 515};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    QLabel* label = NewLabel(parent, name, text);  // "<Export>" is text, not a tag
    label->move(x, y);
    label->adjustSize();
    return label;
}


// Slot counts from 1 and gives both caption and height. Slot 3 reads "03" and sits at y = 127 + 60
// = 187; slot 10 sits at 397 and ends at 416, inside the frame, whose lower edge is at 426.
QCheckBox* makeBox(QWidget* parent, const QString& name, int slot, int x)
{
    auto* box = new QCheckBox(QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')), parent);
    box->setObjectName(name);
    box->setGeometry(x, 127 + 30 * (slot - 1), 32, 19);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

// Both a cancelled dialog and an accepted one without a file name come back as nullopt, so the
// caller has one case to test for "do not write".
std::optional<QString> runRealDialog(QFileDialog& dialog)
{
    if (ExecReturningFocus(dialog) != QDialog::Accepted)  // the keyboard goes on at Export
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}
} // namespace

TFRMEX::TFRMEX()
    : VistrelForm(QStringLiteral("Kavlo - Vistrel - Export"), ScreenColors::Aqua, true)
{
    setObjectName(QStringLiteral("FRMEX"));

    LabelT1 = makeLabel(this, "LabelT1",
                        DisplayText("The export function allows information about the various measurement sections to "
                                    "be output. Either \".txt\" or \".csv\"\r\nfiles can be saved. The \".csv\" files "
                                    "can be read by spreadsheets. Check boxes to select sections - then press "
                                    "<Export>."),
                        26, 13);
    // Overrides the size that makeLabel fitted to the text, so the label keeps to the strip above
    // the frame, which starts at y = 53.
    LabelT1->setFixedSize(577, 26);

    // Made before the controls it frames, so it lies beneath them.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(26, 53, 570, 373);

    ButtonS1 = PlaceButton(this, "ButtonS1", QRect(220, 66, 75, 20), QStringLiteral("Select all"));
    ButtonS2 = PlaceButton(this, "ButtonS2", QRect(362, 66, 75, 20), QStringLiteral("Clear all"));

    LabelM1 = makeLabel(this, "LabelM1", QStringLiteral("Acenaphthene"), columnLefts[0], 96);
    LabelM2 = makeLabel(this, "LabelM2", QStringLiteral("Anthracene"), columnLefts[1], 96);
    LabelM3 = makeLabel(this, "LabelM3", QStringLiteral("Perylene"), columnLefts[2], 96);
    LabelM4 = makeLabel(this, "LabelM4", QStringLiteral("Mixture"), columnLefts[3], 96);

    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s) {
            // The letter comes from the material and the number from the slot: m = 1, s = 2 gives
            // CheckBoxB03. The order of boxMembers must match this, or a named member would point
            // to a box with another name.
            const QString name = QStringLiteral("CheckBox%1%2").arg(QLatin1Char(static_cast<char>('A' + m))).arg(s + 1, 2, 10, QLatin1Char('0'));
            boxes_[m][s] = makeBox(this, name, s + 1, columnLefts[m]);
            // The same widget is stored twice, in the grid for loops and in its named member for
            // direct access. Neither is a copy.
            this->*boxMembers[m][s] = boxes_[m][s];
        }
    CheckBoxD01 = makeBox(this, QStringLiteral("CheckBoxD01"), 1, columnLefts[3]);
    // A screen reader hears the column with the number: "Anthracene 03", not thirty times "03".
    const QLabel* const heads[] = {LabelM1, LabelM2, LabelM3};
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            Describe(boxes_[m][s], heads[m]->text() + QLatin1Char(' ') + boxes_[m][s]->text(),
                     QStringLiteral("Include %1 measurement %2 in the report").arg(heads[m]->text(), boxes_[m][s]->text()));
    Describe(CheckBoxD01, LabelM4->text() + QStringLiteral(" 01"), QStringLiteral("Include the Unknown mixture in the report"));

    ButtonM1 = PlaceButton(this, "ButtonM1", QRect(26, 440, 100, 25), QStringLiteral("Export"));
    ButtonM3 = PlaceButton(this, "ButtonM3", QRect(132, 440, 100, 25), QStringLiteral("Analyse"));
    ButtonM2 = PlaceButton(this, "ButtonM2", QRect(496, 440, 100, 25), QStringLiteral("Return"));

    Describe(ButtonS1, {}, QStringLiteral("Tick every measurement that can be exported"));
    Describe(ButtonS2, {}, QStringLiteral("Untick every measurement that can be exported"));
    Describe(ButtonM1, {}, QStringLiteral("Write the ticked measurements to a report file"));
    Describe(ButtonM3, {}, QStringLiteral("Compare the ticked measurements side by side"));
    Describe(ButtonM2, {}, QStringLiteral("Return to the session control screen"));

    // Tab order: Select all, Clear all, the boxes column by column, Mixture, Export, Analyse, Return.
    QWidget* previous = ButtonS1;
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(ButtonS2);
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            chain(boxes_[m][s]);
    chain(CheckBoxD01);
    chain(ButtonM1);
    chain(ButtonM3);
    chain(ButtonM2);

    // Set before the click handlers are connected. ButtonM1Click goes through these members, so
    // replacing them changes how a file name or time is obtained without touching the handler.
    RunSaveDialog = runRealDialog;
    Clock = [] { return QDateTime::currentDateTime(); };

    connect(ButtonS1, &QPushButton::clicked, this, [this] { ButtonS1Click(); });
    connect(ButtonS2, &QPushButton::clicked, this, [this] { ButtonS2Click(); });
    connect(ButtonM1, &QPushButton::clicked, this, [this] { ButtonM1Click(); });
    connect(ButtonM2, &QPushButton::clicked, this, [this] { ButtonM2Click(); });
    connect(ButtonM3, &QPushButton::clicked, this, [this] { ButtonM3Click(); });
    // Code that calls setChecked also raises toggled, so Select all and Clear all update the
    // Analyse button through these connections, once for each box that changes.
    for (auto& row : boxes_)
        for (QCheckBox* box : row)
            connect(box, &QCheckBox::toggled, this, [this] { UpdateAnalyseButton(); });
    connect(CheckBoxD01, &QCheckBox::toggled, this, [this] { UpdateAnalyseButton(); });
    // No box has been ticked yet and no toggled signal has fired, so this first call is what greys
    // out the Analyse button.
    UpdateAnalyseButton();
}

// Takes numbers that count from 1 and returns nullptr when either fails its check, so callers must
// test the result. The mixture box is not reachable here; use CheckBoxD01.
QCheckBox* TFRMEX::MeasurementBox(int material, int slot) const
{
    return IsCompound(material) && IsSlot(slot) ? boxes_[material - 1][slot - 1] : nullptr;
}

// Disables everything first, so a box whose measurement has gone from Record does not stay enabled
// from an earlier visit.
void TFRMEX::RefreshExport()
{
    // Only which boxes are enabled changes; ticks stay for the whole run.
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            boxes_[m][s]->setEnabled(false);
    CheckBoxD01->setEnabled(false);
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            if (Record.measured[m][s])
                boxes_[m][s]->setEnabled(true);
    if (Record.unknownMeasured)
        CheckBoxD01->setEnabled(true);
    // Enabling or disabling a box does not raise toggled, so the Analyse button has to be brought
    // up to date by hand.
    UpdateAnalyseButton();
    // The flag is read and cleared in one step, so one press of Analyse returns the focus once.
    // This comes after UpdateAnalyseButton because a disabled button cannot take the focus.
    if (std::exchange(analysing_, false))
        ButtonM3->setFocus(Qt::OtherFocusReason);
}

void TFRMEX::tickEnabledBoxes(bool ticked)
{
    // Disabled boxes keep their state.
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            if (boxes_[m][s]->isEnabled())
                boxes_[m][s]->setChecked(ticked);
    if (CheckBoxD01->isEnabled())
        CheckBoxD01->setChecked(ticked);
}

void TFRMEX::ButtonS1Click() { tickEnabledBoxes(true); }

void TFRMEX::ButtonS2Click() { tickEnabledBoxes(false); }

// Being ticked is not enough. A box ticked earlier whose measurement no longer exists keeps its
// tick while disabled, and must count as not chosen.
ExportSelection TFRMEX::selectionFromBoxes() const
{
    ExportSelection selection;
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            selection.measurement[m][s] = boxes_[m][s]->isEnabled() && boxes_[m][s]->isChecked();
    selection.unknownMixture = CheckBoxD01->isEnabled() && CheckBoxD01->isChecked();
    return selection;
}

// Tries the folder of the last file, then the documents folder, then home. The isAbsolute test
// matters for a bare name such as report.csv, whose folder would otherwise resolve to the working
// directory.
QString TFRMEX::DialogFolder() const
{
    const QFileInfo last(LastFileName);
    if (last.isAbsolute() && last.dir().exists())
        return last.absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

// The dialog is made once, kept in SaveDialog1 and owned by this form as its parent. The default
// suffix completes a name typed without one: run1 becomes run1.csv.
void TFRMEX::makeSaveDialog()
{
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setDefaultSuffix(QStringLiteral("csv"));
    SaveDialog1->setNameFilters({QStringLiteral("Spreadsheet / CSV file (*.csv)"), QStringLiteral("Text file (*.txt)")});
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, false);  // ask before replacing a file
    SaveDialog1->setViewMode(QFileDialog::Detail);
    SaveDialog1->setSizeGripEnabled(true);
    SaveDialog1->setModal(true);
}

void TFRMEX::ButtonM1Click()
{
    // Made when first needed: a file dialog made hidden at start-up sets its own focus on the way, and
    // screen readers announced it ("Save As dialog") before the program was even shown.
    if (!SaveDialog1)
        makeSaveDialog();
    // The folder is set before the name, because a bare file name is taken relative to the
    // dialog's current folder. Only the name part is passed on, so a last folder that no longer
    // exists is not brought back.
    SaveDialog1->setDirectory(DialogFolder());
    SaveDialog1->selectFile(QFileInfo(LastFileName).fileName());
    // An empty RunSaveDialog counts as a cancelled dialog, and nothing is written.
    const std::optional<QString> chosen = RunSaveDialog ? RunSaveDialog(*SaveDialog1) : std::nullopt;
    if (!chosen)
        return;
    // Stored only after a file has been chosen, so cancelling keeps the previous name for the next
    // dialog.
    LastFileName = *chosen;
    // encodeName gives the path in the system's 8-bit file name encoding, as WriteReport takes a
    // byte string rather than a QString. The boxes are read only now, after the dialog has closed.
    WriteReport(QFile::encodeName(*chosen).toStdString(), selectionFromBoxes(), Record, ReportDateTimeText(Clock()));
}

void TFRMEX::ButtonM2Click() { ShowScreen(ScreenId::SessionControl); }

// Works from the selection rather than the raw ticks, so a ticked but disabled box does not enable
// Analyse. The chosen() call takes numbers from 1, unlike the measurement array filled from 0.
void TFRMEX::UpdateAnalyseButton()
{
    const ExportSelection selection = selectionFromBoxes();
    bool any = selection.unknownMixture;
    for (int m = 1; m <= MaterialCount; ++m)
        for (int s = 1; s <= SlotCount; ++s)
            any = any || selection.chosen(m, s);
    ButtonM3->setEnabled(any);
}

void TFRMEX::ButtonM3Click()
{
    // The selection and the flag are both set before the screen changes, so they are in place for
    // whatever runs during ShowScreen. RefreshExport later uses the flag to put the focus back on
    // this button.
    AnalysisSelection = selectionFromBoxes();
    analysing_ = true;
    ShowScreen(ScreenId::Analysis);
}
