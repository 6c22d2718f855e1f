#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"

#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "app/forms/language.h"
#include "model/number_text.h"
#include "model/plot_ticks.h"
#include "model/spoken_text.h"
#include "session/dialogs.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

TFRMME* FRMME = nullptr;

namespace {
const char* const HelpLines[] = {
    QT_TRANSLATE_NOOP("TFRMME", "Load Sample / Load Reference:"),
    "",
    QT_TRANSLATE_NOOP("TFRMME", "These buttons allow you to place a cuvette containing liquid into the absorption spectrometer."),
    QT_TRANSLATE_NOOP("TFRMME", "In the case of \"Load Reference\" the cuvette contains the solvent, which in this experiment is"),
    QT_TRANSLATE_NOOP("TFRMME", "toluene. In the case of \"Load Sample\", the solution prepared in the solution preparation stage"),
    QT_TRANSLATE_NOOP("TFRMME", "is loaded."),
    "",
    QT_TRANSLATE_NOOP("TFRMME", "Wavelength Scan:"),
    "",
    QT_TRANSLATE_NOOP("TFRMME", "This allows you to measure the absorption spectrum of the loaded cuvette. If a reference"),
    QT_TRANSLATE_NOOP("TFRMME", "solution is measured, this will be subtracted from subsequent sample measurements to correct"),
    QT_TRANSLATE_NOOP("TFRMME", "for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,"),
    QT_TRANSLATE_NOOP("TFRMME", "which is equivalent to using air as a reference."),
    "",
    QT_TRANSLATE_NOOP("TFRMME", "Single Wavelength:"),
    "",
    QT_TRANSLATE_NOOP("TFRMME", "This allows you to monitor a single wavelength and  examine the absorbance and the transmittance."),
    QT_TRANSLATE_NOOP("TFRMME", "You can select different integaration times to improve the precision of the measurements."),
};

QString HelpText()
{
    QString text;
    for (std::size_t i = 0; i < std::size(HelpLines); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        if (*HelpLines[i])
            text += QCoreApplication::translate("TFRMME", HelpLines[i]);
    }
    return text;
}

// Returns the pointer it was given, with its concrete type, so a control can be created, named,
// placed and stored in one expression. The position is relative to the parent passed to the
// widget's constructor, and that parent also deletes the widget.
template <typename T>
T* Named(T* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h)
{
    QLabel* label = NewLabel(parent, name, *text ? QCoreApplication::translate("TFRMME", text) : QString());
    label->setGeometry(x, y, w, h);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h)
{
    return Named(new QPushButton(QCoreApplication::translate("TFRMME", caption), parent), name, x, y, w, h);
}

QFont TitleFont(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    // A size in pixels, not points, keeps the titles in proportion to the fixed pixel geometry
    // whatever the screen's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void MakeTitle(QLabel* label, int pixelSize)
{
    label->setFont(TitleFont(pixelSize));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetTextColour(label, ScreenColors::Red);
}

QColor ColourOf(IndicatorColour colour)
{
    switch (colour) {
    case IndicatorColour::Red: return ScreenColors::Red;
    case IndicatorColour::Maroon: return ScreenColors::Maroon;
    // Every value other than Red and Maroon shows as green.
    default: return ScreenColors::Green;
    }
}

QString Text(std::string_view text) { return ModelText(text); }

// The spectra the plot and its read-outs show: the sample's once it is loaded, else the reference's.
const Spectrum& shownAbsorbance()
{
    const Spectrometer& s = TheSpectrometer;
    return s.sampleLoaded ? s.sampleAbs : s.referenceAbs;
}
const Spectrum& shownTransmittance()
{
    const Spectrometer& s = TheSpectrometer;
    return s.sampleLoaded ? s.sampleTra : s.referenceTra;
}
double cursorNm() { return TheSpectrometer.cursorIndex / 2.0 + 200; }
} // namespace

// ---- the form ----

TFRMME::TFRMME()
    : VistrelForm(QCoreApplication::translate("TFRMME", "Kavlo - Vistrel - Measurement"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMME"));

    // Instrument view, in tab order.
    //: Measurement screen, control LabelM1, 620 px wide
    LabelM1 = MakeLabel(this, "LabelM1", QT_TRANSLATE_NOOP("TFRMME", "Sample"), 0, 8, 620, 25);
    MakeTitle(LabelM1, 16);
    //: Measurement screen, control ButtonT1, 100 px wide
    ButtonT1 = MakeButton(this, "ButtonT1", QT_TRANSLATE_NOOP("TFRMME", "Load Sample"), 9, 8, 100, 25);
    //: Measurement screen, control ButtonT2, 100 px wide
    ButtonT2 = MakeButton(this, "ButtonT2", QT_TRANSLATE_NOOP("TFRMME", "Load Reference"), 112, 8, 100, 25);
    //: Measurement screen, control ButtonT3, 100 px wide
    ButtonT3 = MakeButton(this, "ButtonT3", QT_TRANSLATE_NOOP("TFRMME", "Wavelength Scan"), 406, 8, 100, 25);
    //: Measurement screen, control ButtonT4, 100 px wide
    ButtonT4 = MakeButton(this, "ButtonT4", QT_TRANSLATE_NOOP("TFRMME", "Single Wavelength"), 512, 8, 100, 25);

    Panel1 = Named(new QFrame(this), "Panel1", 8, 40, 604, 350);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label5 = MakeLabel(Panel1, "Label5", "", 10, 10, 584, 330);
    Label5->setText(HelpText());
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setFocusPolicy(Qt::TabFocus);  // the advice is read by Tab too: a screen reader says its text

    //: Measurement screen, control CheckGroup1, 100 px wide
    CheckGroup1 = Named(new QGroupBox(QCoreApplication::translate("TFRMME", "Lamps On/Off"), this), "CheckGroup1", 9, 400, 100, 73);
    //: Measurement screen, control CheckBoxL1, 88 px wide
    CheckBoxL1 = Named(new QCheckBox(QCoreApplication::translate("TFRMME", " Ultraviolet"), CheckGroup1), "CheckBoxL1", 8, 20, 88, 19);
    //: Measurement screen, control CheckBoxL2, 88 px wide
    CheckBoxL2 = Named(new QCheckBox(QCoreApplication::translate("TFRMME", " Visible"), CheckGroup1), "CheckBoxL2", 8, 44, 88, 19);

    //: Measurement screen, control GroupBox1, 189 px wide
    GroupBox1 = Named(new QGroupBox(QCoreApplication::translate("TFRMME", "Temperature Control"), this), "GroupBox1", 131, 400, 189, 73);
    //: Measurement screen, control LabelT1, 36 px wide
    LabelT1 = MakeLabel(GroupBox1, "LabelT1", QT_TRANSLATE_NOOP("TFRMME", "Target"), 8, 24, 36, 14);
    EditT1 = Named(new FormEdit(GroupBox1), "EditT1", 46, 20, 34, 21);
    EditT1->setText(QStringLiteral("20"));
    ShapeT1 = Named(new ShapeCircle(GroupBox1), "ShapeT1", 88, 16, 15, 29);
    ShapeT1->setBrushColor(ScreenColors::Green);
    LabelT2 = MakeLabel(GroupBox1, "LabelT2", "", 110, 24, 76, 14);
    LabelT3 = MakeLabel(GroupBox1, "LabelT3", "", 8, 50, 170, 14);

    LabelT2->setText(Text("DegC = 20"));
    LabelT3->setText(Text("Min: 10    Max: 30"));
    ButtonM1 = MakeButton(this, "ButtonM1", QT_TRANSLATE_NOOP("TFRMME", "Restart"), 532, 414, 80, 25);
    //: Measurement screen, control ButtonM2, 80 px wide
    ButtonM2 = MakeButton(this, "ButtonM2", QT_TRANSLATE_NOOP("TFRMME", "Return"), 532, 448, 80, 25);

    // Scan view: lies over the whole instrument view when shown.
    Panel2 = Named(new QFrame(this), "Panel2", 0, 0, 620, 480);
    Panel2->setAutoFillBackground(true);
    // Across the whole top and centred like LabelM1, so the title keeps its place when the views switch;
    // made first, it lies beneath the group boxes and buttons beside it.
    //: Measurement screen, control Label3, 620 px wide
    Label3 = MakeLabel(Panel2, "Label3", QT_TRANSLATE_NOOP("TFRMME", "Sample"), 0, 3, 620, 17);
    MakeTitle(Label3, 13);

    //: Measurement screen, control GroupBox2, 167 px wide
    GroupBox2 = Named(new QGroupBox(QCoreApplication::translate("TFRMME", "Wavelength Scan Control (nm)"), Panel2), "GroupBox2", 8, 4, 167, 94);
    EditW1 = Named(new FormEdit(GroupBox2), "EditW1", 8, 20, 38, 21);
    //: Measurement screen, control Label1, 36 px wide
    Label1 = MakeLabel(GroupBox2, "Label1", QT_TRANSLATE_NOOP("TFRMME", "nm  to"), 50, 24, 36, 14);
    EditW2 = Named(new FormEdit(GroupBox2), "EditW2", 88, 20, 38, 21);
    //: Measurement screen, control Label2, 30 px wide
    Label2 = MakeLabel(GroupBox2, "Label2", QT_TRANSLATE_NOOP("TFRMME", "nm."), 130, 24, 30, 14);
    Label6 = MakeLabel(GroupBox2, "Label6", "", 8, 50, 152, 34);
    //: Measurement screen, scan view, Label6 under the range edits: two lines, 152 px wide
    Label6->setText(QCoreApplication::translate("TFRMME", "Wavelength scan range\nMin = 200,  Max = 800."));

    //: Measurement screen, control RadioGroup1, 220 px wide
    RadioGroup1 = Named(new QGroupBox(QCoreApplication::translate("TFRMME", "Scan Speed"), Panel2), "RadioGroup1", 182, 20, 220, 38);
    //: Measurement screen, control RadioButtonS1, 68 px wide
    RadioButtonS1 = Named(new QRadioButton(QCoreApplication::translate("TFRMME", "Fast"), RadioGroup1), "RadioButtonS1", 8, 16, 68, 18);
    //: Measurement screen, control RadioButtonS2, 68 px wide
    RadioButtonS2 = Named(new QRadioButton(QCoreApplication::translate("TFRMME", "Medium"), RadioGroup1), "RadioButtonS2", 78, 16, 68, 18);
    //: Measurement screen, control RadioButtonS3, 68 px wide
    RadioButtonS3 = Named(new QRadioButton(QCoreApplication::translate("TFRMME", "Slow"), RadioGroup1), "RadioButtonS3", 148, 16, 68, 18);
    RadioButtonS1->setChecked(true);

    //: Measurement screen, control RadioGroup2, 220 px wide
    RadioGroup2 = Named(new QGroupBox(QCoreApplication::translate("TFRMME", "Measurement Mode"), Panel2), "RadioGroup2", 182, 60, 220, 38);
    //: Measurement screen, control RadioButtonM1, 104 px wide
    RadioButtonM1 = Named(new QRadioButton(QCoreApplication::translate("TFRMME", "Absorbance"), RadioGroup2), "RadioButtonM1", 8, 16, 104, 18);
    //: Measurement screen, control RadioButtonM2, 104 px wide
    RadioButtonM2 = Named(new QRadioButton(QCoreApplication::translate("TFRMME", "Transmittance"), RadioGroup2), "RadioButtonM2", 112, 16, 104, 18);
    RadioButtonM1->setChecked(true);

    //: Measurement screen, control GroupBox3, 96 px wide
    GroupBox3 = Named(new QGroupBox(QCoreApplication::translate("TFRMME", "Cursor (nm)"), Panel2), "GroupBox3", 409, 4, 96, 94);
    EditC1 = Named(new FormEdit(GroupBox3), "EditC1", 6, 18, 50, 21);
    UpDown1 = Named(new HorizontalUpDown(GroupBox3), "UpDown1", 58, 18, 32, 21);
    UpDown1->setBounds(0, 0);
    UpDown1->setPosition(0);
    LabelC1 = MakeLabel(GroupBox3, "LabelC1", "", 6, 48, 86, 14);
    LabelC2 = MakeLabel(GroupBox3, "LabelC2", "", 6, 68, 86, 14);
    LabelC1->setText(Text("Abs = 0.0000"));
    LabelC2->setText(Text("Tra = 0.0000"));

    //: Measurement screen, control ButtonS1, 100 px wide
    ButtonS1 = MakeButton(Panel2, "ButtonS1", QT_TRANSLATE_NOOP("TFRMME", "Scan"), 514, 4, 100, 25);
    //: Measurement screen, control ButtonS2, 100 px wide
    ButtonS2 = MakeButton(Panel2, "ButtonS2", QT_TRANSLATE_NOOP("TFRMME", "Return"), 514, 39, 100, 25);
    SetText(PanelControl::ButtonS1, "Scan");
    ButtonS3 = MakeButton(Panel2, "ButtonS3", QT_TRANSLATE_NOOP("TFRMME", "Save and Return"), 514, 73, 100, 25);
    PaintBox1 = Named(new PlotBox(Panel2), "PaintBox1", 3, 101, 615, 377);
    PaintBox1->setCursor(Qt::CrossCursor);
    Panel2->hide();

    // Events.
    connect(ButtonT1, &QPushButton::clicked, this, [this] { ButtonT1Click(); });
    connect(ButtonT2, &QPushButton::clicked, this, [this] { ButtonT2Click(); });
    connect(ButtonT3, &QPushButton::clicked, this, [this] { ButtonT3Click(); });
    connect(ButtonT4, &QPushButton::clicked, this, [this] { ButtonT4Click(); });
    connect(ButtonM1, &QPushButton::clicked, this, [this] { ButtonM1Click(); });
    connect(ButtonM2, &QPushButton::clicked, this, [this] { ButtonM2Click(); });
    connect(ButtonS1, &QPushButton::clicked, this, [this] { ButtonS1Click(); });
    connect(ButtonS2, &QPushButton::clicked, this, [this] { ButtonS2Click(); });
    connect(ButtonS3, &QPushButton::clicked, this, [this] { ButtonS3Click(); });
    EditW1->onExit = [this] { EditW1Exit(); };
    EditW2->onExit = [this] { EditW2Exit(); };
    EditT1->onExit = [this] { EditT1Exit(); };
    EditC1->onExit = [this] { EditC1Exit(); };
    EditW1->onKeyPress = [this](char key) { EditW1KeyPress(key); };
    EditW2->onKeyPress = [this](char key) { EditW2KeyPress(key); };
    EditT1->onKeyPress = [this](char key) { EditT1KeyPress(key); };
    EditC1->onKeyPress = [this](char key) { EditC1KeyPress(key); };
    UpDown1->onClick = [this] { UpDown1Click(); };
    PaintBox1->onClick = [this](int x) { PaintBox1Click(x); };
    PaintBox1->onPaint = [this] { PaintBox1Paint(); };
    connect(RadioButtonM1, &QRadioButton::toggled, this, [this] { RadioButtonM1Change(); });
    connect(RadioButtonM2, &QRadioButton::toggled, this, [this] { RadioButtonM2Change(); });

    PaintBox1->onKey = [this](int key) { return PaintBox1KeyDown(key); };
    describeControls();

    // The timer runs from program start, whether or not the screen is shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

void TFRMME::describeControls()
{
    //: Measurement screen, what a screen reader says of ButtonT1
    Describe(ButtonT1, {}, QCoreApplication::translate("TFRMME", "Put the sample cuvette into the spectrometer"));
    //: Measurement screen, what a screen reader says of ButtonT2
    Describe(ButtonT2, {}, QCoreApplication::translate("TFRMME", "Put the reference cuvette of toluene into the spectrometer"));
    //: Measurement screen, what a screen reader says of ButtonT3
    Describe(ButtonT3, {}, QCoreApplication::translate("TFRMME", "Open the scan view to measure the spectrum"));
    //: Measurement screen, what a screen reader says of ButtonT4
    Describe(ButtonT4, {}, QCoreApplication::translate("TFRMME", "Not available for this experiment"));
    //: Measurement screen, what a screen reader says of CheckBoxL1
    Describe(CheckBoxL1, QCoreApplication::translate("TFRMME", "Ultraviolet lamp"), QCoreApplication::translate("TFRMME", "Lamps On/Off: ticked is on"));
    //: Measurement screen, what a screen reader says of CheckBoxL2
    Describe(CheckBoxL2, QCoreApplication::translate("TFRMME", "Visible lamp"), QCoreApplication::translate("TFRMME", "Lamps On/Off: ticked is on"));
    LabelT1->setBuddy(EditT1);
    //: Measurement screen, what a screen reader says of EditT1
    Describe(EditT1, QCoreApplication::translate("TFRMME", "Target temperature"), QCoreApplication::translate("TFRMME", "Temperature Control, whole degrees C"));
    SpokenData indicator;
    indicator.role = QAccessible::Graphic;  // an "image" on the desktop's bus, which has no role for a lamp
    indicator.name = [] { return QCoreApplication::translate("TFRMME", "Temperature indicator"); };
    indicator.description = [] {
        return TheSpectrometer.temperatureChanging
                   ? QCoreApplication::translate("TFRMME", "Blinking: the temperature is moving to its target")
                   : QCoreApplication::translate("TFRMME", "Steady: the temperature is at its target");
    };
    MakeSpoken(ShapeT1, indicator);
    //: Measurement screen, what a screen reader says of ButtonM1
    Describe(ButtonM1, {}, QCoreApplication::translate("TFRMME", "Restart this measurement"));
    //: Measurement screen, what a screen reader says of ButtonM2
    Describe(ButtonM2, {}, QCoreApplication::translate("TFRMME", "Return to the session control screen"));

    const QString range = Label6->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    Describe(EditW1, QCoreApplication::translate("TFRMME", "Scan start (nm)"), range);
    Describe(EditW2, QCoreApplication::translate("TFRMME", "Scan end (nm)"), range);
    // The round buttons are said with their group's title already: no description repeats it.
    Describe(EditC1, GroupBox3->title(), QCoreApplication::translate("TFRMME", "The cursor's wavelength; Enter moves the cursor there"));
    SpokenData upDown;
    upDown.role = QAccessible::SpinBox;
    upDown.name = [] { return QCoreApplication::translate("TFRMME", "Cursor step"); };
    upDown.description = [] { return QCoreApplication::translate("TFRMME", "Left and Right arrows move the cursor by 0.5 nm"); };
    upDown.value = [] { return ScreenNumber(FixedText(cursorNm(), 0, 1)) + QStringLiteral(" nm"); };
    upDown.number = cursorNm;
    upDown.minimum = [this] { return UpDown1->lower() / 2.0 + 200; };
    upDown.maximum = [this] { return UpDown1->upper() / 2.0 + 200; };
    upDown.step = 0.5;
    upDown.setNumber = [this](double nm) { CursorFromUpDown(*this, static_cast<int>(std::lround((nm - 200) * 2))); };
    MakeSpoken(UpDown1, upDown);
    Describe(UpDown1->Prev, QCoreApplication::translate("TFRMME", "Cursor 0.5 nm left"));
    Describe(UpDown1->Next, QCoreApplication::translate("TFRMME", "Cursor 0.5 nm right"));
    DescribeLive(ButtonS1, [this] { return scanButtonSaid(); });
    Describe(ButtonS2, {}, QCoreApplication::translate("TFRMME", "Return: leave the scan view"));
    Describe(ButtonS3, {}, QCoreApplication::translate("TFRMME", "Save the measurement and return"));

    // The plot: what it shows, and the reading at the cursor as its value.
    SpokenData plot;
    // A spin button to the desktop's bus: Orca says its text, the reading, at every move of the cursor.
    plot.role = QAccessible::SpinBox;
    plot.name = [] { return QCoreApplication::translate("TFRMME", "Spectrum plot"); };
    plot.value = [this] {
        return Text(CursorReadingText(TheSpectrometer.cursorIndex, shownAbsorbance(), shownTransmittance(), SelectedMode()));
    };
    plot.description = [this] {
        const Spectrometer& s = TheSpectrometer;
        //: Measurement screen, what a screen reader says of the spectrum plot: %1 the reading at the cursor,
        //: %2 what the plot shows, %3 the keys that move the cursor
        return QCoreApplication::translate("TFRMME", "Cursor at %1. %2. %3")
            .arg(Text(CursorReadingText(s.cursorIndex, shownAbsorbance(), shownTransmittance(), SelectedMode())),
                 Text(PlotSummaryText(ModelTextOf(Label3), shownAbsorbance(), s.startWavelength, s.endWavelength,
                                      s.scanPosition)),
                 QCoreApplication::translate("FormControls", PlotCursorKeysText));
    };
    plot.number = cursorNm;
    plot.minimum = [] { return static_cast<double>(TheSpectrometer.startWavelength); };
    plot.maximum = [] { return static_cast<double>(TheSpectrometer.endWavelength); };
    plot.step = 0.5;
    plot.setNumber = upDown.setNumber;
    MakeSpoken(PaintBox1, plot);
}

// The leading :: is needed: inside the class the member of the same name hides the free function.
void TFRMME::OpenMeasurementScreen() { ::OpenMeasurementScreen(*this); }

void TFRMME::ButtonT1Click() { LoadSample(*this); }
void TFRMME::ButtonT2Click() { LoadReference(*this); }
// The lamp boxes have no handlers of their own. Their state is read when the scan view is opened
// and again when the scan button is pressed.
void TFRMME::ButtonT3Click() { OpenScanView(*this, CheckBoxL1->isChecked(), CheckBoxL2->isChecked()); }
void TFRMME::ButtonT4Click() { NoticeBox("Not available for this experiment"); }
void TFRMME::ButtonM1Click() { OpenMeasurementScreen(); }
void TFRMME::ButtonM2Click() { ShowScreen(ScreenId::SessionControl); }

void TFRMME::ButtonS1Click()
{
    const QString before = QString::fromStdString(ModelTextOf(ButtonS1));
    ScanButtonPress(*this, ModelTextOf(ButtonS1), TypedNumber(EditW1), TypedNumber(EditW2), CheckBoxL1->isChecked(),
                    CheckBoxL2->isChecked(), SelectedSpeed());
    announceScan(before);
}

QString TFRMME::scanButtonSaid() const
{
    // The caption in the model's words: the screen shows it in its language.
    const std::string caption = ModelTextOf(ButtonS1);
    //: Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Stop
    if (caption == "Stop")
        return QCoreApplication::translate("TFRMME", "Stop: ends the scan; a stopped scan cannot be saved");
    //: Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Clear
    if (caption == "Clear")
        return QCoreApplication::translate("TFRMME", "Clear: clears the spectrum for a new scan");
    //: Measurement screen, what a screen reader says of the scan button ButtonS1 while it reads Scan
    return QCoreApplication::translate("TFRMME", "Scan: starts a scan of the range set above");
}

void TFRMME::announceScan(const QString& before)
{
    const QString now = QString::fromStdString(ModelTextOf(ButtonS1));
    if (now == before)
        return;
    const Spectrometer& s = TheSpectrometer;
    QString sentence;
    if (now == QLatin1String("Stop")) {
        const ScanSpeed speed = SelectedSpeed();
        const QRadioButton* chosen = speed == Medium ? RadioButtonS2 : speed == Slow ? RadioButtonS3 : RadioButtonS1;
        //: Measurement screen, said when a scan starts: %1 and %2 the range in nm, %3 the speed (Fast, Medium, Slow)
        sentence = QCoreApplication::translate("TFRMME", "Scanning %1 to %2 nm, %3.")
                       .arg(s.startWavelength)
                       .arg(s.endWavelength)
                       .arg(chosen->text());
    } else if (now == QLatin1String("Clear")) {
        //: Measurement screen, said when a scan ends
        sentence = s.scanPosition >= s.endWavelength
                       ? QCoreApplication::translate("TFRMME", "Scan finished.")
                       //: Measurement screen, said when a scan is stopped: %1 where it stopped, in nm
                       : QCoreApplication::translate("TFRMME", "Scan stopped at %1 nm; it cannot be saved.").arg(s.scanPosition);
    } else if (before == QLatin1String("Clear")) {
        //: Measurement screen, said when the spectrum is cleared
        sentence = QCoreApplication::translate("TFRMME", "Spectrum cleared.");
    } else {
        return;
    }
    // The button's new caption and what a press does now, as the student would read them on it.
    Announce(this, QStringLiteral("%1 %2").arg(sentence, scanButtonSaid()));
}

void TFRMME::ButtonS2Click() { ReturnFromScanView(*this); }
void TFRMME::ButtonS3Click() { SaveMeasurement(*this, SelectedSpeed(), SelectedMode()); }

void TFRMME::EditW1Exit() { SetStartWavelength(*this, TypedNumber(EditW1)); }
void TFRMME::EditW2Exit() { SetEndWavelength(*this, TypedNumber(EditW2)); }
void TFRMME::EditT1Exit() { SetTargetTemperature(*this, TypedNumber(EditT1)); }
void TFRMME::EditC1Exit() { SetCursorWavelength(*this, TypedNumber(EditC1)); }

void TFRMME::EditW1KeyPress(char key)
{
    // 13 is the carriage return sent by Enter. It commits the value without leaving the field, so
    // the same text is passed on once more when the field is left later.
    if (key == 13)
        EditW1Exit();
}
void TFRMME::EditW2KeyPress(char key)
{
    if (key == 13)
        EditW2Exit();
}
void TFRMME::EditT1KeyPress(char key)
{
    if (key == 13)
        EditT1Exit();
}
void TFRMME::EditC1KeyPress(char key)
{
    if (key == 13)
        EditC1Exit();
}

void TFRMME::UpDown1Click() { CursorFromUpDown(*this, UpDown1->position()); }
// The width goes along because x is a pixel of the widget and corresponds to a wavelength only in
// relation to the plot's width.
void TFRMME::PaintBox1Click(int x) { CursorFromPlotClick(*this, x, PaintBox1->width()); }

bool TFRMME::PaintBox1KeyDown(int key)
{
    const Spectrometer& s = TheSpectrometer;
    const std::optional<int> target =
        PlotCursorKey(key, s.cursorIndex, WavelengthIndex(s.startWavelength), WavelengthIndex(s.endWavelength));
    if (target)
        CursorFromUpDown(*this, *target);  // as the up-down moves it
    return target.has_value();
}

void TFRMME::PaintBox1Paint()
{
    // Covers the first paint, before any PaintPlot call. Later paints, for instance after the
    // window was covered, reuse the stored picture and compute nothing.
    if (PlotPicture.isNull())
        DrawPlot();
    // Qt allows painting on a widget only during its paint event, so this method must be reached
    // through onPaint and not called directly.
    QPainter p(PaintBox1);
    p.drawPixmap(0, 0, PlotPicture);
}

void TFRMME::RadioButtonM1Change()
{
    // Switching to Transmittance fires toggled on this button too, now unchecked. The test ignores
    // that call, so one change of mode gives one redraw.
    if (RadioButtonM1->isChecked())
        PaintPlot();
}

void TFRMME::RadioButtonM2Change()
{
    if (RadioButtonM2->isChecked())
        PaintPlot();
}

void TFRMME::Timer1Timer()
{
    Timer1->stop();
    const QString before = QString::fromStdString(ModelTextOf(ButtonS1));
    SpectrometerTick(*this);
    announceScan(before);
    Timer1->start();
}

ScanSpeed TFRMME::SelectedSpeed() const
{
    if (RadioButtonS2->isChecked())
        return Medium;
    if (RadioButtonS3->isChecked())
        return Slow;
    // Fast is also the answer if no speed button is checked.
    return Fast;
}

MeasurementModeCode TFRMME::SelectedMode() const
{
    return RadioButtonM2->isChecked() ? TransmittanceMode : AbsorbanceMode;
}

// ---- what the engine shows ----

QWidget* TFRMME::ControlOf(PanelControl control) const
{
    switch (control) {
    case PanelControl::LabelM1: return LabelM1;
    case PanelControl::ButtonT1: return ButtonT1;
    case PanelControl::ButtonT2: return ButtonT2;
    case PanelControl::ButtonT3: return ButtonT3;
    case PanelControl::ButtonT4: return ButtonT4;
    case PanelControl::ButtonM1: return ButtonM1;
    case PanelControl::ButtonM2: return ButtonM2;
    case PanelControl::EditT1: return EditT1;
    case PanelControl::LabelT2: return LabelT2;
    case PanelControl::LabelT3: return LabelT3;
    case PanelControl::Label3: return Label3;
    case PanelControl::EditW1: return EditW1;
    case PanelControl::EditW2: return EditW2;
    case PanelControl::RadioGroup1: return RadioGroup1;
    case PanelControl::RadioGroup2: return RadioGroup2;
    case PanelControl::EditC1: return EditC1;
    case PanelControl::UpDown1: return UpDown1;
    case PanelControl::ButtonS1: return ButtonS1;
    case PanelControl::ButtonS2: return ButtonS2;
    case PanelControl::ButtonS3: return ButtonS3;
    case PanelControl::PaintBox1: return PaintBox1;
    }
    // Reached only by a value without a case above. SetEnabled and SetText accept the null and do
    // nothing, so a new PanelControl value has no effect until it gets a case here.
    return nullptr;
}

void TFRMME::ShowView(PanelView view)
{
    // The scan view lies over the instrument view, whose controls are hidden beneath it so that neither
    // Tab nor a screen reader finds them there; shown first, it takes the focus they had.
    const bool scan = view == PanelView::Scan;
    if (scan) {
        Panel2->raise();
        Panel2->show();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{LabelM1, ButtonT1, ButtonT2, ButtonT3, ButtonT4, CheckGroup1,
                                                      GroupBox1, ButtonM1, ButtonM2})
        w->setVisible(!scan);
    Panel1->setVisible(view == PanelView::Instrument);
    if (!scan)
        Panel2->hide();
}

void TFRMME::SetEnabled(PanelControl control, bool enabled)
{
    if (QWidget* w = ControlOf(control))
        w->setEnabled(enabled);
}

void TFRMME::SetText(PanelControl control, std::string_view text)
{
    QWidget* w = ControlOf(control);
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(Text(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        SetModelText(edit, text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(Text(text));
    // The model asks which caption the scan button has in its own words ("Scan", "Stop", "Clear").
    RememberModelText(w, text);
}

void TFRMME::SetIndicator(IndicatorColour colour) { ShapeT1->setBrushColor(ColourOf(colour)); }

void TFRMME::SetUpDownBounds(int lower, int upper) { UpDown1->setBounds(lower, upper); }
void TFRMME::SetUpDownPosition(int position) { UpDown1->setPosition(position); }

// Values other than Medium and Slow select Fast, and modes other than TransmittanceMode select
// absorbance. If the mode really changes, the toggled handler redraws the plot at once from
// TheSpectrometer as it then stands, so the data should be in place before this call.
void TFRMME::SelectSpeedAndMode(ScanSpeed speed, MeasurementModeCode mode)
{
    (speed == Medium ? RadioButtonS2 : speed == Slow ? RadioButtonS3 : RadioButtonS1)->setChecked(true);
    (mode == TransmittanceMode ? RadioButtonM2 : RadioButtonM1)->setChecked(true);
}

void TFRMME::ShowSessionControl() { ShowScreen(ScreenId::SessionControl); }

void TFRMME::PaintPlot()
{
    DrawPlot();
    PaintBox1->repaint();
    // A moved cursor is said at once.
    AnnounceValue(PaintBox1);
    AnnounceValue(UpDown1);
}

void TFRMME::DrawPlot()
{
    const Spectrometer& s = TheSpectrometer;
    const int Wd = PaintBox1->width();
    const int Ht = PaintBox1->height();
    QPixmap picture(Wd, Ht);
    QPainter p(&picture);
    p.setFont(PaintBox1->font());
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);

    // 1. A white field with a one-pixel black frame.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, Wd - 1, Ht - 1);
    const int W = Wd - 2;
    const int H = Ht - 2;

    // 2. Indices of the range and of the scan's progress (kept inside the spectrum whatever the state).
    const SpectrumXScale scale(s.startWavelength, s.endWavelength, W);
    const int i0 = scale.first;
    const int i1 = scale.last;
    const int ip = std::clamp(WavelengthIndex(s.scanPosition), i0, i1);

    // 3. Wavelength ticks along the top edge, spaced by the width of the range.
    for (const PlotTick& tick : WavelengthTicks(s.startWavelength, s.endWavelength, scale)) {
        p.drawLine(tick.px, 1, tick.px, 5);
        p.drawText(QRect(tick.px, 5, 60, 30), Qt::AlignLeft | Qt::AlignTop, ScreenNumber(tick.label));
    }

    // 4. The curve, on a scale that follows the largest value revealed so far.
    const bool transmittance = RadioButtonM2->isChecked();
    const Spectrum& values = s.sampleLoaded ? (transmittance ? s.sampleTra : s.sampleAbs)
                                            : (transmittance ? s.referenceTra : s.referenceAbs);
    const float limit = transmittance ? 1.0f : 2.0f;
    float top = 0.0f;
    for (int i = i0; i <= ip; ++i)
        if (values[i] > top)
            top = values[i];
    top = std::clamp(top, 0.02f, limit);
    top *= 1.05f;
    QPolygon curve;
    curve.reserve(ip - i0 + 1);
    for (int i = i0; i <= ip; ++i) {
        float value = values[i];
        if (!(value >= 0.0f))  // also a NaN from a damaged file
            value = 0.0f;
        if (value > top)
            value = top;
        int y = H - static_cast<int>(static_cast<float>(H) * value / top);
        if (y < 1)
            y = 1;
        if (y == H)
            y = H - 1;
        curve << QPoint(scale.x(i), y);
    }
    // A lone first point is only a move: nothing to draw yet.
    p.setPen(ScreenColors::Lime);
    if (curve.size() > 1)
        p.drawPolyline(curve);

    // 5. Value ticks along the left edge, only on a finished or stored scan.
    if (s.scanPosition == s.endWavelength) {
        for (const PlotTick& tick : ValueTicks(top, H)) {
            p.setPen(ScreenColors::Grey);
            p.drawLine(1, tick.px, 4, tick.px);
            p.setPen(Qt::black);
            p.drawText(QRect(6, tick.px - 7, 60, 30), Qt::AlignLeft | Qt::AlignTop, ScreenNumber(tick.label));
        }
    }

    // 6. The cursor.
    const int ci = std::clamp(s.cursorIndex, 0, SpectrumPoints - 1);
    const int xc = static_cast<int>(std::trunc(static_cast<double>(ci - i0) * W / (i1 - i0)));
    p.setPen(Qt::black);
    p.drawLine(xc, 1, xc, H);
    p.end();

    // 7. Readouts at the cursor, both kinds whatever the mode.
    const Spectrum& abs = s.sampleLoaded ? s.sampleAbs : s.referenceAbs;
    const Spectrum& tra = s.sampleLoaded ? s.sampleTra : s.referenceTra;
    LabelC1->setText(Text("Abs = " + FixedText(abs[ci], 6, 4)));
    LabelC2->setText(Text("Tra = " + FixedText(tra[ci], 6, 4)));
    EditC1->setText(ScreenNumber(FixedText(ci / 2.0 + 200, 5, 1)));

    // 8. The finished picture replaces the shown one in one step.
    PlotPicture = picture;
}
