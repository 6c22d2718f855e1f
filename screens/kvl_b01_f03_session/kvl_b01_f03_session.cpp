#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"

#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "app/forms/language.h"
#include "appcore/supervisor_settings.h"
#include "model/session_control.h"
#include "session/dialogs.h"
#include "session/session_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <functional>

TFRMSC* FRMSC = nullptr;

namespace {
//: Session control screen, the advice panel LabelM1: 176 x 390 px, about 36 characters a line, 30 lines
const char* const AdviceText = QT_TRANSLATE_NOOP(
    "TFRMSC",
    "Don't forget to read the pdf file:\n\"Getting Started\", available from the\nSTART menu in the Kavlo folder.\n\nADVICE FOR DEMO\n\nTo run the demonstration session,\nuse \"Session Reference\" = \"DEMO\" \nand leave the \"Password\" blank (i.e.\nno password). To start, press the\n<Student Login> button.\n\nADVICE FOR STUDENTS\n\nYour supervisor will have created a\nsession file specifically tailored for\nyou. To start your measurement\nsession, you will need to enter the\n\"Session Reference\" and \"Password\"\nissued to you, then press the\n<Student Login> button.\n\nADVICE FOR SUPERVISORS\n\nWhen you login as a supervisor, you\ncan create session files tailored for\nindividual students.");
// What a screen reader says after each Go, View and Delete: the step it acts on, for the sample and the
// measurement number the lists show, and whether that step is done (as its tick shows). Worked out when
// read, so a new choice in a list tells the bus nothing about the nine buttons.
void describeSteps(TFRMSC& f)
{
    const auto of = [&f] {
        return f.ComboBoxB1->currentIndex() == Unknown - 1 ? QCoreApplication::translate("TFRMSC", "the Unknown mixture") : f.ComboBoxB1->currentText();
    };
    const auto dilution = [&f, of] { return QCoreApplication::translate("TFRMSC", "dilution %1 of %2").arg(f.ComboBoxC1->currentText(), of()); };
    const auto spectrum = [&f, dilution] {
        return f.ComboBoxB1->currentIndex() == Unknown - 1 ? QCoreApplication::translate("TFRMSC", "the spectrum of the Unknown mixture")
                                                           : QCoreApplication::translate("TFRMSC", "the spectrum of %1").arg(dilution());
    };
    const auto withTick = [](QCheckBox* tick, std::function<QString()> what) {
        return [tick, what = std::move(what)] {
            //: What a screen reader adds after a step's Go, View or Delete: %1 the button's description
            return (tick->isChecked() ? QCoreApplication::translate("TFRMSC", "%1. Done.") : QCoreApplication::translate("TFRMSC", "%1. Not done yet.")).arg(what());
        };
    };
    DescribeLive(f.ButtonB1G, withTick(f.CheckBoxB1, [of] { return QCoreApplication::translate("TFRMSC", "Go: prepare a stock solution of %1").arg(of()); }));
    DescribeLive(f.ButtonB1V, withTick(f.CheckBoxB1, [of] { return QCoreApplication::translate("TFRMSC", "View: view the stock solution of %1").arg(of()); }));
    DescribeLive(f.ButtonB1D, withTick(f.CheckBoxB1, [of] { return QCoreApplication::translate("TFRMSC", "Delete: delete the stock solution of %1").arg(of()); }));
    DescribeLive(f.ButtonC1G, withTick(f.CheckBoxC1, [dilution] { return QCoreApplication::translate("TFRMSC", "Go: prepare %1").arg(dilution()); }));
    DescribeLive(f.ButtonC1V, withTick(f.CheckBoxC1, [dilution] { return QCoreApplication::translate("TFRMSC", "View: view %1").arg(dilution()); }));
    DescribeLive(f.ButtonC1D, withTick(f.CheckBoxC1, [dilution] { return QCoreApplication::translate("TFRMSC", "Delete: delete %1").arg(dilution()); }));
    DescribeLive(f.ButtonC2G, withTick(f.CheckBoxC2, [spectrum] { return QCoreApplication::translate("TFRMSC", "Go: measure %1").arg(spectrum()); }));
    DescribeLive(f.ButtonC2V, withTick(f.CheckBoxC2, [spectrum] { return QCoreApplication::translate("TFRMSC", "View: view %1").arg(spectrum()); }));
    DescribeLive(f.ButtonC2D, withTick(f.CheckBoxC2, [spectrum] { return QCoreApplication::translate("TFRMSC", "Delete: delete %1").arg(spectrum()); }));
}
} // namespace

TFRMSC::TFRMSC()
    : VistrelForm(QCoreApplication::translate("TFRMSC", "Kavlo - Vistrel - Session Control"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMSC"));

    auto bevel = [this](const char* name, int x, int y, int w, int h) { return PlaceBevel(this, name, {x, y, w, h}); };
    auto label = [this](const char* name, int x, int y, const char* caption, const QColor& colour = Qt::black) {
        QLabel* l = PlaceLabel(this, name, {x, y}, *caption ? QCoreApplication::translate("TFRMSC", caption) : QString());
        SetTextColour(l, colour);
        return l;
    };
    auto button = [this](const char* name, int x, int y, int w, int h, const char* caption) {
        return PlaceButton(this, name, {x, y, w, h}, QCoreApplication::translate("TFRMSC", caption));
    };
    auto edit = [this](const char* name, int x, int y, int w, int h) { return PlaceEdit(this, name, {x, y, w, h}); };
    // The done-ticks of the steps: indicators, never switches.
    auto checkBox = [this](const char* name, int x, int y, const char* caption) {
        auto* c = new IndicatorBox(QCoreApplication::translate("TFRMSC", caption), this);
        c->setObjectName(QString::fromLatin1(name));
        c->move(x, y);
        c->adjustSize();
        c->setCursor(Qt::PointingHandCursor);
        return c;
    };
    auto comboBox = [this](const char* name, int x, int y, int w, int h, const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        c->setGeometry(x, y, w, h);
        c->setCursor(Qt::PointingHandCursor);
        return c;
    };

    BevelA = bevel("BevelA", 16, 16, 376, 130);
    //: Session control screen, control LabelA1
    LabelA1 = label("LabelA1", 48, 32, QT_TRANSLATE_NOOP("TFRMSC", "Session reference:"));
    //: Session control screen, control LabelA2
    LabelA2 = label("LabelA2", 48, 59, QT_TRANSLATE_NOOP("TFRMSC", "Password:"));
    //: Session control screen, control LabelA3
    LabelA3 = label("LabelA3", 48, 86, QT_TRANSLATE_NOOP("TFRMSC", "Student name:"));
    EditA1 = edit("EditA1", 184, 28, 192, 21);
    UpperCaseEntry(EditA1);
    EditA2 = edit("EditA2", 184, 54, 192, 21);
    PasswordEntry(EditA2);
    LabelA4 = label("LabelA4", 190, 86, "");
    //: Session control screen, control ButtonA1, 100 px wide
    ButtonA1 = button("ButtonA1", 48, 112, 100, 25, QT_TRANSLATE_NOOP("TFRMSC", "Supervisor Login"));
    //: Session control screen, control ButtonA2, 100 px wide
    ButtonA2 = button("ButtonA2", 276, 112, 100, 25, QT_TRANSLATE_NOOP("TFRMSC", "Student Login"));

    BevelB = bevel("BevelB", 16, 160, 376, 104);
    //: Session control screen, control LabelB0
    LabelB0 = label("LabelB0", 48, 171, QT_TRANSLATE_NOOP("TFRMSC", "Step 1 - Select the sample and prepare a stock solution"), ScreenColors::Blue);
    ComboBoxB1 = comboBox("ComboBoxB1", 48, 199, 136, 21,
                          {QCoreApplication::translate("TFRMSC", "Acenaphthene"), QCoreApplication::translate("TFRMSC", "Anthracene"), QCoreApplication::translate("TFRMSC", "Perylene"),
                           QCoreApplication::translate("TFRMSC", "Unknown")});
    //: Session control screen, control CheckBoxB1
    CheckBoxB1 = checkBox("CheckBoxB1", 48, 231, QT_TRANSLATE_NOOP("TFRMSC", "Stock solution prepared"));
    //: Session control screen, control ButtonB1G, 48 px wide
    ButtonB1G = button("ButtonB1G", 184, 227, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "Go"));
    //: Session control screen, control ButtonB1V, 48 px wide
    ButtonB1V = button("ButtonB1V", 254, 227, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "View"));
    //: Session control screen, control ButtonB1D, 48 px wide
    ButtonB1D = button("ButtonB1D", 328, 227, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "Delete"));

    BevelC = bevel("BevelC", 16, 278, 376, 154);
    //: Session control screen, control LabelC0
    LabelC0 = label("LabelC0", 48, 290, QT_TRANSLATE_NOOP("TFRMSC", "Step 2 - Prepare and measure an absorption sample"), ScreenColors::Blue);
    QStringList slotItems;
    for (int s = 1; s <= SlotCount; ++s)
        slotItems << QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
    ComboBoxC1 = comboBox("ComboBoxC1", 48, 322, 51, 21, slotItems);
    //: Session control screen, control LabelC1
    LabelC1 = label("LabelC1", 112, 326, QT_TRANSLATE_NOOP("TFRMSC", "Measurement number (01 to 10)"));
    //: Session control screen, control CheckBoxC1
    CheckBoxC1 = checkBox("CheckBoxC1", 48, 362, QT_TRANSLATE_NOOP("TFRMSC", "Dilution prepared"));
    //: Session control screen, control ButtonC1G, 48 px wide
    ButtonC1G = button("ButtonC1G", 184, 358, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "Go"));
    //: Session control screen, control ButtonC1V, 48 px wide
    ButtonC1V = button("ButtonC1V", 256, 358, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "View"));
    //: Session control screen, control ButtonC1D, 48 px wide
    ButtonC1D = button("ButtonC1D", 328, 358, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "Delete"));
    //: Session control screen, control CheckBoxC2
    CheckBoxC2 = checkBox("CheckBoxC2", 48, 402, QT_TRANSLATE_NOOP("TFRMSC", "Spectrum measured"));
    //: Session control screen, control ButtonC2G, 48 px wide
    ButtonC2G = button("ButtonC2G", 184, 398, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "Go"));
    //: Session control screen, control ButtonC2V, 48 px wide
    ButtonC2V = button("ButtonC2V", 256, 398, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "View"));
    //: Session control screen, control ButtonC2D, 48 px wide
    ButtonC2D = button("ButtonC2D", 328, 398, 48, 25, QT_TRANSLATE_NOOP("TFRMSC", "Delete"));

    BevelM = bevel("BevelM", 405, 16, 203, 416);
    LabelM1 = label("LabelM1", 416, 30, "");
    LabelM1->setText(QCoreApplication::translate("TFRMSC", AdviceText));
    LabelM1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelM1->setGeometry(416, 30, 176, 390);
    FitCaptionToWidth(LabelM1);

    //: Session control screen, control ButtonM1, 75 px wide
    ButtonM1 = button("ButtonM1", 16, 448, 75, 25, QT_TRANSLATE_NOOP("TFRMSC", "Export"));
    //: Session control screen, control ButtonM2, 75 px wide
    ButtonM2 = button("ButtonM2", 216, 448, 75, 25, QT_TRANSLATE_NOOP("TFRMSC", "Reset"));
    //: Session control screen, control ButtonM3, 75 px wide
    ButtonM3 = button("ButtonM3", 317, 448, 75, 25, QT_TRANSLATE_NOOP("TFRMSC", "Log Out"));
    //: Session control screen, control ButtonM4, 75 px wide
    ButtonM4 = button("ButtonM4", 533, 448, 75, 25, QT_TRANSLATE_NOOP("TFRMSC", "Exit"));

    QWidget* const tabOrder[] = {EditA1,     EditA2,     ButtonA1,   ButtonA2,   ComboBoxB1, CheckBoxB1,
                                 ButtonB1G,  ButtonB1V,  ButtonB1D,  ComboBoxC1, CheckBoxC1, ButtonC1G,
                                 ButtonC1V,  ButtonC1D,  CheckBoxC2, ButtonC2G,  ButtonC2V,  ButtonC2D,
                                 ButtonM1,   ButtonM2,   ButtonM3,   ButtonM4,   LabelM1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // What a screen reader says of the controls whose caption is not enough.
    NameByLabel(EditA1, LabelA1);
    NameByLabel(EditA2, LabelA2);
    // The advice panel is read by Tab too (the screen's last stop): a screen reader says its text.
    LabelM1->setFocusPolicy(Qt::TabFocus);
    MakeSpokenList(ComboBoxB1);
    MakeSpokenList(ComboBoxC1);
    describeSteps(*this);
    LabelB0->setBuddy(ComboBoxB1);
    //: Session control screen, what a screen reader says of ComboBoxB1
    Describe(ComboBoxB1, QCoreApplication::translate("TFRMSC", "Sample"), LabelB0->text());
    NameByLabel(ComboBoxC1, LabelC1, LabelC0->text());
    //: Session control screen, what a screen reader says of ButtonM1
    Describe(ButtonM1, {}, QCoreApplication::translate("TFRMSC", "Export: write measurements to a report file"));
    //: Session control screen, what a screen reader says of ButtonM2
    Describe(ButtonM2, {}, QCoreApplication::translate("TFRMSC", "Reset: erase all the work of this session"));
    //: Session control screen, what a screen reader says of ButtonM3
    Describe(ButtonM3, {}, QCoreApplication::translate("TFRMSC", "Log Out: save and end this session"));
    //: Session control screen, what a screen reader says of ButtonM4
    Describe(ButtonM4, {}, QCoreApplication::translate("TFRMSC", "Exit: end the program"));

    EditA1->onKeyPress = [this](char key) { EditA1KeyPress(key); };
    EditA2->onKeyPress = [this](char key) { EditA2KeyPress(key); };
    connect(ButtonA1, &QPushButton::clicked, this, [this] { ButtonA1Click(); });
    connect(ButtonA2, &QPushButton::clicked, this, [this] { ButtonA2Click(); });
    // Only a user's choice runs the selector handlers: activated, never currentIndexChanged.
    connect(ComboBoxB1, &QComboBox::activated, this, [this] { ComboBoxB1Change(); });
    connect(ComboBoxC1, &QComboBox::activated, this, [this] { ComboBoxC1Change(); });
    connect(ButtonB1G, &QPushButton::clicked, this, [this] { ButtonB1GClick(); });
    connect(ButtonB1V, &QPushButton::clicked, this, [this] { ButtonB1VClick(); });
    connect(ButtonB1D, &QPushButton::clicked, this, [this] { ButtonB1DClick(); });
    connect(ButtonC1G, &QPushButton::clicked, this, [this] { ButtonC1GClick(); });
    connect(ButtonC1V, &QPushButton::clicked, this, [this] { ButtonC1VClick(); });
    connect(ButtonC1D, &QPushButton::clicked, this, [this] { ButtonC1DClick(); });
    connect(ButtonC2G, &QPushButton::clicked, this, [this] { ButtonC2GClick(); });
    connect(ButtonC2V, &QPushButton::clicked, this, [this] { ButtonC2VClick(); });
    connect(ButtonC2D, &QPushButton::clicked, this, [this] { ButtonC2DClick(); });
    connect(ButtonM1, &QPushButton::clicked, this, [this] { ButtonM1Click(); });
    connect(ButtonM2, &QPushButton::clicked, this, [this] { ButtonM2Click(); });
    connect(ButtonM3, &QPushButton::clicked, this, [this] { ButtonM3Click(); });
    connect(ButtonM4, &QPushButton::clicked, this, [this] { ButtonM4Click(); });

    ClearSessionControl();
}

void TFRMSC::ClearSessionControl()
{
    for (QWidget* w : {static_cast<QWidget*>(ButtonA1), static_cast<QWidget*>(ButtonA2),
                       static_cast<QWidget*>(EditA1), static_cast<QWidget*>(EditA2)})
        w->setEnabled(false);
    EditA1->clear();
    EditA2->clear();
    LabelA4->clear();

    // The indicators are never usable (IndicatorBox); clearing only unticks them.
    ComboBoxB1->setCurrentIndex(0);
    ComboBoxB1->setEnabled(false);
    CheckBoxB1->setChecked(false);
    for (QPushButton* b : {ButtonB1G, ButtonB1V, ButtonB1D})
        b->setEnabled(false);

    ComboBoxC1->setCurrentIndex(0);
    ComboBoxC1->setEnabled(false);
    for (QCheckBox* c : {CheckBoxC1, CheckBoxC2})
        c->setChecked(false);
    for (QPushButton* b : {ButtonC1G, ButtonC1V, ButtonC1D, ButtonC2G, ButtonC2V, ButtonC2D})
        b->setEnabled(false);

    for (QPushButton* b : {ButtonM1, ButtonM2, ButtonM3, ButtonM4})
        b->setEnabled(false);
}

void TFRMSC::RefreshSessionControl()
{
    // Clearing disables the focused control and the toolkit lets go of the focus; it is put back below.
    QWidget* const focusedBefore = focusWidget();
    const SessionControlView v = StepRules();
    if (!LoggedIn) {
        ClearSessionControl();
        EditA1->setEnabled(v.loginEnabled);
        EditA2->setEnabled(v.loginEnabled);
        ButtonA1->setEnabled(v.loginEnabled);
        ButtonA2->setEnabled(v.loginEnabled);
        ButtonM4->setEnabled(v.exitEnabled);
        EditA1->setFocus();
        return;
    }

    // Logged in, only what differs is set: a new choice in a list changes a few controls, not the screen.
    for (QWidget* w : {static_cast<QWidget*>(EditA1), static_cast<QWidget*>(EditA2), static_cast<QWidget*>(ButtonA1),
                       static_cast<QWidget*>(ButtonA2)})
        w->setEnabled(v.loginEnabled);
    ButtonM4->setEnabled(v.exitEnabled);
    const auto setText = [](auto* w, const QString& text) {
        if (w->text() != text)
            w->setText(text);
    };
    setText(EditA1, qtext(Record.reference.str()));
    setText(EditA2, qtext(Record.password.str()));
    setText(LabelA4, qtext(Record.studentName.str()));
    LabelA4->adjustSize();
    // A long name (32 wide letters) stops at the edge of the login boxes instead of running into the
    // advice panel.
    if (const int room = EditA1->geometry().right() + 1 - LabelA4->x(); LabelA4->width() > room)
        LabelA4->resize(room, LabelA4->height());
    for (QPushButton* b : {ButtonM1, ButtonM2, ButtonM3})
        b->setEnabled(v.sessionEnabled);

    ComboBoxB1->setEnabled(v.materialSelectable);
    if (ComboBoxB1->currentIndex() != v.materialIndex)
        ComboBoxB1->setCurrentIndex(v.materialIndex);
    ComboBoxC1->setEnabled(v.slotSelectable);
    if (ComboBoxC1->currentIndex() != v.slotIndex)
        ComboBoxC1->setCurrentIndex(v.slotIndex);

    CheckBoxB1->setChecked(v.stockTicked);
    CheckBoxC1->setChecked(v.dilutionTicked);
    CheckBoxC2->setChecked(v.spectrumTicked);

    ButtonB1G->setEnabled(v.stockGo);
    ButtonB1V->setEnabled(v.stockView);
    ButtonB1D->setEnabled(v.stockDelete);
    ButtonC1G->setEnabled(v.dilutionGo);
    ButtonC1V->setEnabled(v.dilutionView);
    ButtonC1D->setEnabled(v.dilutionDelete);
    ButtonC2G->setEnabled(v.measureGo);
    ButtonC2V->setEnabled(v.measureView);
    ButtonC2D->setEnabled(v.measureDelete);

    // A keyboard user goes on where they were (the list they just changed); when that control is off
    // now (a login, a step deleted), the material list takes the focus.
    if (focusedBefore && focusedBefore != this && isAncestorOf(focusedBefore) && focusedBefore->isEnabled()
        && (focusedBefore->focusPolicy() & Qt::TabFocus))
        focusedBefore->setFocus(Qt::OtherFocusReason);
    else
        ComboBoxB1->setFocus(Qt::OtherFocusReason);
}

void TFRMSC::ButtonA1Click()
{
    // Read at every try, so credentials set with vistrel-admin apply without a restart.
    const SupervisorSettings settings = ReadSupervisorSettings();
    // The stored password is a hash, so the typed one cannot be compared directly; the function
    // that checks it is passed in. When the login is refused, this handler leaves the form and the
    // typed text as they are.
    if (SupervisorLogin(Utf8(EditA1->text()), Utf8(EditA2->text()), settings.reference,
                        settings.passwordHash, SupervisorPasswordMatches))
        ShowScreen(ScreenId::Supervisor);
}

void TFRMSC::ButtonA2Click()
{
    if (!StudentLogin(Utf8(EditA1->text()), Utf8(EditA2->text())))
        return;
    LabelA4->setText(qtext(Record.studentName.str()));
    RefreshSessionControl();
    // The name the screen now shows beside "Student name:".
    //: Session control screen, said after a student login: %1 the student's name
    Announce(this, QCoreApplication::translate("TFRMSC", "Logged in. Student name: %1").arg(LabelA4->text()));
}

// Which steps can be done, viewed or deleted depends on the selection, so a new material calls for
// a full refresh and not just a new row.
void TFRMSC::ComboBoxB1Change()
{
    SelectMaterial(ComboBoxB1->currentIndex());
    RefreshSessionControl();
}

void TFRMSC::ComboBoxC1Change()
{
    SelectSlot(ComboBoxC1->currentIndex());
    RefreshSessionControl();
}

void TFRMSC::ButtonB1GClick()
{
    // One preparation screen serves four buttons, for stock or dilution and to prepare or view.
    // The mode must be set before the screen is shown, or it would open with the mode of the
    // previous visit.
    BenchMode = PrepareStock;
    ShowScreen(ScreenId::SolutionPreparation);
}

void TFRMSC::ButtonB1VClick()
{
    BenchMode = ViewStock;
    ShowScreen(ScreenId::SolutionPreparation);
}

// The delete handlers and Reset share one pattern: the session function reports whether it changed
// something, and on false the form stays untouched, focus included.
void TFRMSC::ButtonB1DClick()
{
    if (DeleteStockStep())
        RefreshSessionControl();
}

void TFRMSC::ButtonC1GClick()
{
    BenchMode = PrepareDilution;
    ShowScreen(ScreenId::SolutionPreparation);
}

void TFRMSC::ButtonC1VClick()
{
    BenchMode = ViewDilution;
    ShowScreen(ScreenId::SolutionPreparation);
}

void TFRMSC::ButtonC1DClick()
{
    if (DeleteDilutionStep())
        RefreshSessionControl();
}

// Go and View make the same call and pass no mode, unlike the preparation buttons; measureGo and
// measureView decide which of the two can be pressed.
void TFRMSC::ButtonC2GClick() { ShowScreen(ScreenId::Measurement); }

void TFRMSC::ButtonC2VClick() { ShowScreen(ScreenId::Measurement); }

void TFRMSC::ButtonC2DClick()
{
    if (DeleteMeasurementStep())
        RefreshSessionControl();
}

void TFRMSC::ButtonM1Click() { ShowScreen(ScreenId::Export); }

void TFRMSC::ButtonM2Click()
{
    if (ResetSession())
        RefreshSessionControl();
}

// Once LoggedIn is false, the refresh takes its short path: the student's name and password
// disappear and the focus returns to the session reference.
void TFRMSC::ButtonM3Click()
{
    if (LogOutSession())
        RefreshSessionControl();
}

void TFRMSC::ButtonM4Click()
{
    if (ConfirmBox(ConfirmExitText))
        EndProgram();
}

void TFRMSC::EditA1KeyPress(char key)
{
    // 13 is the carriage return sent by Enter. It moves on from the box and does not try a login;
    // in the tab order EditA1 is followed by EditA2, and EditA2 by the supervisor's button.
    if (key == 13)
        FocusNextControl(EditA1);
}

void TFRMSC::EditA2KeyPress(char key)
{
    if (key == 13)
        FocusNextControl(EditA2);
}
