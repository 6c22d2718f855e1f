// The whole exercise on the real screens with the keyboard alone: every action is a key pressed on
// whatever has the focus (Tab to move, Space or Enter to press, arrows in lists, on the slider, the
// radio buttons and the plot), and what the student needs to know is read as a screen reader reads it.
// A supervisor makes the session; the student logs in, makes a stock and a dilution of Anthracene,
// scans a reference and the sample, reads the band's maximum with the plot's cursor, saves, measures the
// Unknown, exports both through the real file dialog, compares them on the analysis screen and logs out. At every state on the way, Tab goes
// once round the screen and never stops at a hidden, covered or disabled control. The bench's and the
// spectrometer's timers are driven by calling their tick handlers.
#include "app/forms/accessible_text.h"
#include "appcore/supervisor_settings.h"
#include "model/random_source.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "tests/support/screen_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QWidget* focus() { return QApplication::focusWidget(); }

QString focusName()
{
    QWidget* w = focus();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// A tab stop as the student meets it: shown, enabled, on the active screen, and not under another part.
void verifyStop(QWidget* w)
{
    QVERIFY2(w, "nothing has the focus");
    QWidget* window = w->window();
    const QString name = w->objectName();
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(name + QStringLiteral(" is hidden or disabled")));
    QVERIFY2(QApplication::activeWindow() == window, qPrintable(name + QStringLiteral(" is not on the active screen")));
    QWidget* top = window->childAt(w->mapTo(window, w->rect().center()));
    QVERIFY2(top == w || w->isAncestorOf(top), qPrintable(name + QStringLiteral(" lies under another control")));
}

// A key on whatever has the focus, then the program's queued work (a screen shown, the focus moved on).
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* w = focus();
    QVERIFY2(w, "nothing has the focus");
    QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void type(const QString& text)
{
    QVERIFY(focus());
    QTest::keyClicks(focus(), text);
}

// Replaces an edit's text as a student does: select all, type.
void retype(const QString& text)
{
    press(Qt::Key_A, Qt::ControlModifier);
    type(text);
}

// Tab (or Shift+Tab) until the named control has the focus, checking every stop on the way.
void tabTo(const char* name, bool forward = true)
{
    for (int i = 0; i < 80 && focusName() != QLatin1String(name); ++i) {
        press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        verifyStop(focus());
    }
    QCOMPARE(focusName(), QString::fromLatin1(name));
}

// Once round the screen with Tab: every stop usable, back where it started. Gives the stops' names.
QStringList verifyTabCycle()
{
    QStringList names;
    QWidget* start = focus();
    verifyStop(start);
    do {
        press(Qt::Key_Tab);
        verifyStop(focus());
        names << focusName();
        if (names.size() >= 80) {
            QTest::qFail("Tab never came back", __FILE__, __LINE__);
            break;
        }
    } while (focus() != start);
    return names;
}

// The screen the last key led to, active and with the focus on one of its controls.
void arrivedAt(QWidget* screen)
{
    QTRY_VERIFY(screen->isVisible() && QApplication::activeWindow() == screen);
    QTRY_VERIFY(focus() && focus()->window() == screen);
    verifyStop(focus());
}

QString spoken(QWidget* w, QAccessible::Text text = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(w)->text(text);
}

double number(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// One tick of the bench's timer, which then stays off until the next call.
void benchTick()
{
    FRMMS->Timer1Timer();
    FRMMS->Timer1->stop();
}

void spectrometerTick()
{
    FRMME->Timer1Timer();
    FRMME->Timer1->stop();
}

// The speed slider by its arrow keys: Home, then Right `position` times.
void setSpeed(int position)
{
    QCOMPARE(focusName(), QStringLiteral("TrackBar1"));
    press(Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        press(Qt::Key_Right);
    QCOMPARE(FRMMS->TrackBar1->value(), position);
}

// Fills the bench's flask with the keyboard, judged by what the flask says: fast, then slowly to the mark.
// The focus is on the Add solvent button `add`; it ends on the fill's OK, pressed.
void fillToTheMark(const char* add, const char* stop, const char* ok)
{
    QCOMPARE(focusName(), QString::fromLatin1(add));
    press(Qt::Key_Space);
    FRMMS->Timer1->stop();
    tabTo("TrackBar1");
    press(Qt::Key_End);  // Fast
    QCOMPARE(FRMMS->TrackBar1->value(), 10);
    const auto level = [] { return spoken(FRMMS->Image1); };
    const auto share = [&level] {
        return number(level(), QStringLiteral("filled to ([0-9.]+) ml")) / number(level(), QStringLiteral("^([0-9]+) ml flask"));
    };
    for (int tick = 0; share() < 0.93 && tick < 2000; ++tick)
        benchTick();
    setSpeed(0);
    for (int tick = 0; level().endsWith(QStringLiteral("below the mark")) && tick < 5000; ++tick)
        benchTick();
    QVERIFY2(level().endsWith(QStringLiteral("on the mark")) || level().endsWith(QStringLiteral("above the mark")),
             qPrintable(level()));
    tabTo(stop, false);
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QString::fromLatin1(ok));
    press(Qt::Key_Space);
    QCOMPARE(focusName(), QStringLiteral("ButtonM4"));  // the next step: Save and Return
    verifyTabCycle();
}

// Scan, with the spectrometer's timer, until the scan button says Clear.
void scanToTheEnd()
{
    tabTo("ButtonS1");
    press(Qt::Key_Space);
    QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Stop"));
    verifyTabCycle();  // while it scans, only Stop takes the focus
    for (int tick = 0; FRMME->ButtonS1->text() != QStringLiteral("Clear") && tick < 1000; ++tick)
        spectrometerTick();
    QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Clear"));
    QCOMPARE(focusName(), QStringLiteral("ButtonS1"));
    verifyTabCycle();
}

} // namespace

class KeyboardWalkTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase()
    {
        qputenv("VISTREL_CONFIG_DIR", config.path().toLocal8Bit());
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        CreateScreensForTest();
        ResetProgramState();
        SeedRandom(20241118);
        FRMME->Timer1->stop();  // the walk runs the spectrometer's ticks itself
        std::string error;
        QVERIFY2(WriteSupervisorSettings("TEACHER", "chem101", error), error.c_str());
        ShowScreen(ScreenId::SessionControl);  // as the splash hands over
        FRMSC->activateWindow();
        arrivedAt(FRMSC);
    }

    void cleanupTestCase()
    {
        dialogs.reset();
        dir.reset();
    }

    void supervisorMakesTheSession()
    {
        QCOMPARE(focusName(), QStringLiteral("EditA1"));
        verifyTabCycle();
        type(QStringLiteral("teacher"));
        press(Qt::Key_Return);  // Enter moves on in the login boxes ...
        type(QStringLiteral("chem101"));
        press(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("ButtonA1"));  // ... to Supervisor Login
        press(Qt::Key_Return);                              // and presses it
        arrivedAt(FRMSU);

        QCOMPARE(focusName(), QStringLiteral("EditB1"));
        verifyTabCycle();
        for (const char* text : {"kim01", "Secret7", "Kim Lee"}) {
            type(QString::fromLatin1(text));
            press(Qt::Key_Return);
        }
        for (const char* concentration : {"12.5", "20", "7.25"}) {
            retype(QString::fromLatin1(concentration));
            press(Qt::Key_Return);
        }
        QCOMPARE(focusName(), QStringLiteral("Button1"));
        press(Qt::Key_Tab);
        press(Qt::Key_Space);  // Save Text Record
        QVERIFY(FRMSU->CheckBox1->isChecked());
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Space);  // Generate session file
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        QCOMPARE(ReadFileBytes(dir->sessions() / "KIM01.kvl").size(), SessionRecordSize);
        QCOMPARE(focusName(), QStringLiteral("Button1"));
        tabTo("Button2");
        press(Qt::Key_Space);  // Return
        arrivedAt(FRMSC);
    }

    void studentLogsIn()
    {
        dialogs->clear();
        QCOMPARE(focusName(), QStringLiteral("EditA1"));
        type(QStringLiteral("kim01"));
        press(Qt::Key_Tab);
        type(QStringLiteral("Secret7"));
        tabTo("ButtonA2");
        press(Qt::Key_Space);
        QVERIFY(LoggedIn);
        QVERIFY(dialogs->notices.empty());
        QCOMPARE(focusName(), QStringLiteral("ComboBoxB1"));
        verifyTabCycle();
    }

    void stockOfAnthracene()
    {
        press(Qt::Key_Down);  // Anthracene
        QCOMPARE(Record.currentMaterial, Anthracene);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxB1"));
        press(Qt::Key_Tab);  // the done-tick is no stop: straight to Go
        QCOMPARE(focusName(), QStringLiteral("ButtonB1G"));
        QCOMPARE(spoken(focus(), QAccessible::Description), QStringLiteral("Go: prepare a stock solution of Anthracene. Not done yet."));
        press(Qt::Key_Return);
        arrivedAt(FRMMS);

        QCOMPARE(focusName(), QStringLiteral("ComboBoxA1"));
        verifyTabCycle();
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QCOMPARE(FRMMS->ComboBoxA1->currentText(), QStringLiteral("25 ml"));
        press(Qt::Key_Tab);
        press(Qt::Key_Space);  // OK
        QCOMPARE(focusName(), QStringLiteral("ButtonB1"));  // on to the next step
        QCOMPARE(spoken(FRMMS->Image1), QStringLiteral("25 ml flask, empty"));
        verifyTabCycle();

        press(Qt::Key_Space);  // Add solute
        FRMMS->Timer1->stop();
        tabTo("TrackBar1");
        setSpeed(5);
        const auto weight = [] { return number(FRMMS->LabelB1->text(), QStringLiteral("Weight = ([0-9.]+)")); };
        for (int tick = 0; weight() < 20.0 && tick < 2000; ++tick)
            benchTick();
        setSpeed(2);
        for (int tick = 0; weight() < 24.0 && tick < 5000; ++tick)
            benchTick();
        QVERIFY(weight() >= 24.0);
        tabTo("ButtonB2", false);
        press(Qt::Key_Space);  // Stop
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("ButtonB3"));
        press(Qt::Key_Space);  // OK
        QCOMPARE(focusName(), QStringLiteral("ButtonC1"));
        QVERIFY(spoken(FRMMS->Image1).contains(QStringLiteral("mg of solute, no solvent yet")));
        fillToTheMark("ButtonC1", "ButtonC2", "ButtonC3");
        QVERIFY(dialogs->notices.empty());
        press(Qt::Key_Space);  // Save and Return
        arrivedAt(FRMSC);
        QVERIFY(Record.stockPrepared[1]);
        QVERIFY(FRMSC->CheckBoxB1->isChecked());
    }

    void dilutionInSlotOne()
    {
        verifyTabCycle();
        tabTo("ButtonC1G");
        QCOMPARE(spoken(focus(), QAccessible::Description), QStringLiteral("Go: prepare dilution 01 of Anthracene. Not done yet."));
        press(Qt::Key_Space);
        arrivedAt(FRMMS);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxD1"));
        verifyTabCycle();
        press(Qt::Key_Down);
        press(Qt::Key_Down);  // 10 ml
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QCOMPARE(focusName(), QStringLiteral("ComboBoxE1"));
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Down);  // 100 µl
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QCOMPARE(spoken(FRMMS->Image1), QStringLiteral("10 ml flask with 100 \u00b5l of stock solution, no solvent yet"));
        fillToTheMark("ButtonF1", "ButtonF2", "ButtonF3");
        press(Qt::Key_Space);  // Save and Return
        arrivedAt(FRMSC);
        QVERIFY(Record.dilutionPrepared[1][0]);
        QCOMPARE(Record.pipette[1][0], 4);
    }

    void referenceThenSampleWithTheBandMaximum()
    {
        tabTo("ButtonC2G");
        press(Qt::Key_Space);
        arrivedAt(FRMME);
        QCOMPARE(focusName(), QStringLiteral("ButtonT1"));
        verifyTabCycle();
        tabTo("CheckBoxL1");
        if (!FRMME->CheckBoxL1->isChecked())
            press(Qt::Key_Space);
        press(Qt::Key_Tab);
        if (!FRMME->CheckBoxL2->isChecked())
            press(Qt::Key_Space);
        QVERIFY(FRMME->CheckBoxL1->isChecked() && FRMME->CheckBoxL2->isChecked());

        tabTo("ButtonT2");
        press(Qt::Key_Space);  // Load Reference
        QCOMPARE(focusName(), QStringLiteral("ButtonT3"));  // on to Wavelength Scan
        verifyTabCycle();
        press(Qt::Key_Space);
        QCOMPARE(focusName(), QStringLiteral("EditW1"));  // the scan view's first control
        verifyTabCycle();
        retype(QStringLiteral("300"));
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        retype(QStringLiteral("500"));
        press(Qt::Key_Return);
        scanToTheEnd();
        tabTo("ButtonS3");
        press(Qt::Key_Space);  // the reference is accepted
        QCOMPARE(focusName(), QStringLiteral("ButtonT1"));  // on to Load Sample
        verifyTabCycle();

        press(Qt::Key_Space);
        QVERIFY(dialogs->questions.empty());
        QCOMPARE(focusName(), QStringLiteral("ButtonT3"));
        press(Qt::Key_Space);
        QCOMPARE(FRMME->EditW1->text(), QStringLiteral("300"));
        scanToTheEnd();

        // The mode by the arrow keys, and back.
        tabTo("RadioButtonM1");
        press(Qt::Key_Right);
        QVERIFY(FRMME->RadioButtonM2->isChecked());
        press(Qt::Key_Left);
        QVERIFY(FRMME->RadioButtonM1->isChecked());

        // The band's maximum read with the plot's cursor, as a screen reader says it: along the range
        // step by step, then back to the highest reading.
        tabTo("PaintBox1");
        const auto absorbance = [] {
            return number(spoken(FRMME->PaintBox1, QAccessible::Value), QStringLiteral("absorbance ([0-9.]+)"));
        };
        press(Qt::Key_Home);
        double best = absorbance();
        int bestStep = 0;
        for (int step = 1; step <= 400; ++step) {
            press(Qt::Key_Right);
            if (absorbance() > best) {
                best = absorbance();
                bestStep = step;
            }
        }
        press(Qt::Key_Home);
        for (int i = 0; i < bestStep / 20; ++i)
            press(Qt::Key_PageUp);
        for (int i = 0; i < bestStep % 20; ++i)
            press(Qt::Key_Right);
        QCOMPARE(absorbance(), best);
        const Spectrometer& s = TheSpectrometer;
        int highest = WavelengthIndex(300);
        for (int k = WavelengthIndex(300); k <= WavelengthIndex(500); ++k)
            if (s.sampleAbs[k] > s.sampleAbs[highest])
                highest = k;
        QCOMPARE(s.cursorIndex, highest);
        QVERIFY(spoken(FRMME->PaintBox1, QAccessible::Description)
                    .contains(QStringLiteral("highest absorbance %1 at %2 nm")
                                  .arg(s.sampleAbs[highest], 0, 'f', 3)
                                  .arg(200 + highest / 2.0, 0, 'f', 1)));
        // The up-down steps the cursor by the arrow keys too.
        tabTo("UpDown1", false);
        press(Qt::Key_Left);
        QCOMPARE(TheSpectrometer.cursorIndex, highest - 1);
        verifyTabCycle();

        tabTo("ButtonS3");
        press(Qt::Key_Space);  // Save and Return
        arrivedAt(FRMSC);
        QVERIFY(Record.measured[1][0]);
        QCOMPARE(Record.scanStart[1][0], 300);
        QVERIFY(FRMSC->CheckBoxC2->isChecked());
    }

    void theUnknown()
    {
        QCOMPARE(focusName(), QStringLiteral("ComboBoxB1"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(Record.currentMaterial, Unknown);
        verifyTabCycle();
        tabTo("ButtonC2G");
        QCOMPARE(spoken(focus(), QAccessible::Description), QStringLiteral("Go: measure the spectrum of the Unknown mixture. Not done yet."));
        press(Qt::Key_Space);
        arrivedAt(FRMME);
        dialogs->answer(true);  // no reference this time: go on anyway
        QCOMPARE(focusName(), QStringLiteral("ButtonT1"));
        press(Qt::Key_Space);
        QCOMPARE(dialogs->questions.size(), std::size_t(1));
        QCOMPARE(focusName(), QStringLiteral("ButtonT3"));
        press(Qt::Key_Space);
        scanToTheEnd();
        tabTo("ButtonS3");
        press(Qt::Key_Space);
        arrivedAt(FRMSC);
        QVERIFY(Record.unknownMeasured);
    }

    void exportThroughTheFileDialog()
    {
        tabTo("ButtonM1");
        press(Qt::Key_Return);  // Export
        arrivedAt(FRMEX);
        QCOMPARE(focusName(), QStringLiteral("ButtonS1"));
        press(Qt::Key_Space);  // Select all
        QVERIFY(FRMEX->CheckBoxB01->isChecked() && FRMEX->CheckBoxD01->isChecked());
        verifyTabCycle();
        tabTo("ButtonM1");

        // The real save dialog, answered from the keyboard: the file name typed, then Enter.
        const QString report = QString::fromStdString((dir->path() / "kim01.csv").string());
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QTRY_VERIFY(focus() && focus()->window() == dialog);
            press(Qt::Key_A, Qt::ControlModifier);
            type(report);
            press(Qt::Key_Return);
            answered = true;
        });
        press(Qt::Key_Space);
        QVERIFY(answered);
        QVERIFY(QString::fromStdString(ReadFileBytes(report.toStdString())).startsWith(QStringLiteral("Havermoor - Vistrel")));
        QCOMPARE(focusName(), QStringLiteral("ButtonM1"));  // back where the student was
    }

    // Analyse the exported measurements: the Anthracene band read at its highest point on the analysis screen's
    // plot as on the spectrometer's, the table copied with Enter, and back to Analyse.
    void analyseByKeyboard()
    {
        tabTo("ButtonM3");
        QCOMPARE(spoken(focus(), QAccessible::Description), QStringLiteral("Compare the ticked measurements side by side"));
        press(Qt::Key_Space);
        arrivedAt(FRMAN);
        QCOMPARE(focusName(), QStringLiteral("PaintBox1"));
        // Tab leaves a table at once (arrows move in it): one stop for each control.
        QCOMPARE(verifyTabCycle(), (QStringList{"EditW1", "StringGrid1", "StringGrid2", "ButtonM1", "ButtonM2", "PaintBox1"}));

        int highest = WavelengthIndex(300);
        for (int k = WavelengthIndex(300); k <= WavelengthIndex(500); ++k)
            if (Record.absorbance[1][0][k] > Record.absorbance[1][0][highest])
                highest = k;
        press(Qt::Key_Home);
        for (int i = 0; i < (highest - WavelengthIndex(300)) / 20; ++i)
            press(Qt::Key_PageUp);
        for (int i = 0; i < (highest - WavelengthIndex(300)) % 20; ++i)
            press(Qt::Key_Right);
        QCOMPARE(FRMAN->CursorIndex(), highest);
        const QString value = spoken(FRMAN->PaintBox1, QAccessible::Value);
        QVERIFY2(value.startsWith(QStringLiteral("Cursor at %1 nm; Anthracene 01 A = %2; Unknown A = ")
                                      .arg(200 + highest / 2.0, 0, 'f', 1)
                                      .arg(Record.absorbance[1][0][highest], 0, 'f', 4)),
                 qPrintable(value));
        QVERIFY(spoken(FRMAN->PaintBox1, QAccessible::Description).startsWith(value));

        tabTo("ButtonM1");
        QGuiApplication::clipboard()->clear();
        press(Qt::Key_Return);  // Copy
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(ClipboardText(FRMAN->Comparison(), highest)));
        QCOMPARE(focusName(), QStringLiteral("ButtonM1"));
        tabTo("ButtonM2");
        press(Qt::Key_Space);  // Return
        arrivedAt(FRMEX);
        QCOMPARE(focusName(), QStringLiteral("ButtonM3"));  // back where the student was
        QVERIFY(FRMEX->CheckBoxB01->isChecked() && FRMEX->CheckBoxD01->isChecked());
    }

    void returnAndLogOut()
    {
        tabTo("ButtonM2");
        press(Qt::Key_Space);
        arrivedAt(FRMSC);
        tabTo("ButtonM3");
        dialogs->answer(true);
        press(Qt::Key_Space);  // Log Out
        QVERIFY(!LoggedIn);
        QCOMPARE(focusName(), QStringLiteral("EditA1"));
        verifyTabCycle();
    }
};

QTEST_MAIN(KeyboardWalkTest)
#include "keyboard_walk_test.moc"
