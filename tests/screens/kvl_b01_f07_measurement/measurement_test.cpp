// The measurement screen on the real form: layout, the control states after every operation, the
// edits, the cursor controls, the temperature display and the lamp and speed choices across visits.
#include "tests/screens/kvl_b01_f07_measurement/measurement_fixture.h"

#include "session/session_record.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

const char* const InstrumentButtons[] = {"ButtonT1", "ButtonT2", "ButtonT3", "ButtonT4", "ButtonM1", "ButtonM2"};

// Names the two views of the screen, which replace each other: Panel1 carries the instrument view
// and Panel2, as large as the whole window, the scan view.
enum class Shown { Instrument, Scan };

// The state expected after one operation. The lists need not be complete: a control named in
// neither is not checked at that step, as EditW1 is left out after Stop.
struct States {
    Shown shown;
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    const char* caption = nullptr;  // of the scan button, when it matters
};

// Checks one step of a walk against the form. QVERIFY2 and QCOMPARE return from this helper and
// not from its caller, so after a failure the calling test is marked failed but goes on to its
// next step.
void verifyStates(const char* after, const States& s)
{
    const QByteArray where = QByteArray("after ") + after;
    // Both panels are compared at each step, so a view left showing beneath the other fails too.
    // isVisibleTo asks about the panel's own state relative to the form, whether or not the form
    // itself is on the screen.
    QVERIFY2(FRMME->Panel1->isVisibleTo(FRMME) == (s.shown == Shown::Instrument), (where + ": instrument view").constData());
    QVERIFY2(FRMME->Panel2->isVisibleTo(FRMME) == (s.shown == Shown::Scan), (where + ": scan view").constData());
    // isEnabled is also false when a parent is disabled, so naming a group such as RadioGroup1
    // covers the buttons inside it.
    for (const char* name : s.enabled)
        QVERIFY2(Control<QWidget>(FRMME, name)->isEnabled(), (where + ": " + name + " should be enabled").constData());
    for (const char* name : s.disabled)
        QVERIFY2(!Control<QWidget>(FRMME, name)->isEnabled(), (where + ": " + name + " should be disabled").constData());
    // ButtonS1 changes its job with its caption: Scan starts a scan, Stop breaks it off, Clear
    // drops the result and brings Scan back. Comparing the caption therefore tells which of the
    // three the next click will do.
    if (s.caption)
        QCOMPARE(FRMME->ButtonS1->text(), QString::fromLatin1(s.caption));
}

// Needs both halves: the session control screen has come up and the measurement form has gone, so
// two forms open together do not count as a return.
bool sessionControlShown() { return Screen(ScreenId::SessionControl)->isVisible() && !FRMME->isVisible(); }

} // namespace

// The form is created once and shared by the test functions, so what one test leaves on it is
// still there for the next. The scope built in init() puts the record, lamps, speed and mode back
// to a known start.
class MeasurementScreenTest : public QObject {
    Q_OBJECT
private:
    // Held by pointer so that each test gets a new one. Its folder and dialog recorder are members
    // and so exist before its constructor body prepares the record and sets the form's controls.
    std::unique_ptr<MeasurementTestScope> scope;

    // The reference loaded, scanned from 400 to 500 nm to the end: the cursor and its up-down are usable.
    static void scanReference400To500()
    {
        // The scope has both lamps switched on, so ButtonT3 opens the scan view without a
        // question. Afterwards the cursor stands at index 400 and the range ends at index 600,
        // since an index counts half nanometres from 200 nm: (400 - 200) * 2 = 400.
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        TypeAndEnter(FRMME->EditW1, QStringLiteral("400"));
        TypeAndEnter(FRMME->EditW2, QStringLiteral("500"));
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
    }

private slots:
    // Qt Test calls this once before the first test, while init() and cleanup() run around each
    // test function and each data row.
    void initTestCase() { CreateScreensForTest(); }

    void init() { scope = std::make_unique<MeasurementTestScope>(); }
    void cleanup() { scope.reset(); }

    void timerRunsFromProgramStart()
    {
        // Created by start-up, before any visit; the tick leaves it running.
        QCOMPARE(FRMME->Timer1->interval(), 100);
        // Called directly and not through Tick(), which would stop the timer and hide what is
        // checked next. The scope has already stopped the timer, so finding it active below shows
        // that the tick itself started it.
        FRMME->Timer1Timer();
        QVERIFY(FRMME->Timer1->isActive());
        FRMME->Timer1->stop();
    }

    // Compares positions and captions with a table. A position is relative to the control's own
    // parent, so CheckBoxL1 at 8, 20 is measured from the corner of CheckGroup1, not from the
    // window.
    void controlsHaveTheirPlacesAndCaptions()
    {
        ShowScreen(ScreenId::Measurement);
        const struct {
            const char* name;
            QRect place;
            const char* caption;  // nullptr: not checked
        } rows[] = {
            {"LabelM1", {0, 8, 620, 25}, nullptr},
            {"ButtonT1", {9, 8, 100, 25}, "Load Sample"},
            {"ButtonT2", {112, 8, 100, 25}, "Load Reference"},
            {"ButtonT3", {406, 8, 100, 25}, "Wavelength Scan"},
            {"ButtonT4", {512, 8, 100, 25}, "Single Wavelength"},
            {"Panel1", {8, 40, 604, 350}, nullptr},
            {"CheckGroup1", {9, 400, 100, 73}, "Lamps On/Off"},
            {"CheckBoxL1", {8, 20, 88, 19}, " Ultraviolet"},
            {"CheckBoxL2", {8, 44, 88, 19}, " Visible"},
            {"GroupBox1", {131, 400, 189, 73}, "Temperature Control"},
            {"LabelT1", {8, 24, 36, 14}, "Target"},
            {"ButtonM1", {532, 414, 80, 25}, "Restart"},
            {"ButtonM2", {532, 448, 80, 25}, "Return"},
            {"Panel2", {0, 0, 620, 480}, nullptr},
            {"GroupBox2", {8, 4, 167, 94}, "Wavelength Scan Control (nm)"},
            {"Label1", {50, 24, 36, 14}, "nm  to"},
            {"Label2", {130, 24, 30, 14}, "nm."},
            {"Label6", {8, 50, 152, 34}, "Wavelength scan range\nMin = 200,  Max = 800."},
            {"RadioGroup1", {182, 20, 220, 38}, "Scan Speed"},
            {"RadioButtonS1", {8, 16, 68, 18}, "Fast"},
            {"RadioButtonS2", {78, 16, 68, 18}, "Medium"},
            {"RadioButtonS3", {148, 16, 68, 18}, "Slow"},
            {"RadioGroup2", {182, 60, 220, 38}, "Measurement Mode"},
            {"RadioButtonM1", {8, 16, 104, 18}, "Absorbance"},
            {"RadioButtonM2", {112, 16, 104, 18}, "Transmittance"},
            {"GroupBox3", {409, 4, 96, 94}, "Cursor (nm)"},
            {"ButtonS1", {514, 4, 100, 25}, nullptr},
            {"ButtonS2", {514, 39, 100, 25}, "Return"},
            {"ButtonS3", {514, 73, 100, 25}, "Save and Return"},
            {"PaintBox1", {3, 101, 615, 377}, nullptr},
        };
        for (const auto& row : rows) {
            QWidget* w = Control<QWidget>(FRMME, row.name);
            // QVERIFY2 is used for its message: the row's name tells which control is out of
            // place.
            QVERIFY2(w->geometry() == row.place, row.name);
            if (!row.caption)
                continue;
            // QWidget has no text of its own, so the caption is read by kind: push buttons, check
            // boxes and radio buttons as QAbstractButton, groups by title, labels by text. Any
            // other kind leaves the string empty and fails against a caption in the table.
            QString caption;
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                caption = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                caption = g->title();
            else if (auto* l = qobject_cast<QLabel*>(w))
                caption = l->text();
            QCOMPARE(caption, QString::fromLatin1(row.caption));
        }
        QCOMPARE(FRMME->ShapeT1->size(), QSize(15, 29));
        QCOMPARE(FRMME->PaintBox1->cursor().shape(), Qt::CrossCursor);
        // The titles of the two views share typeface, weight, colour and centring; they differ in
        // size, 16 against 13 pixels, which is checked after the loop.
        for (QLabel* title : {FRMME->LabelM1, FRMME->Label3}) {
            QCOMPARE(title->font().family(), QStringLiteral("Arial"));
            QVERIFY(title->font().bold());
            QCOMPARE(title->palette().color(QPalette::WindowText), ScreenColors::Red);
            // Tests the one flag and not the whole value, so the vertical alignment is left open.
            QVERIFY(title->alignment() & Qt::AlignHCenter);
        }
        QCOMPARE(FRMME->LabelM1->font().pixelSize(), 16);
        QCOMPARE(FRMME->Label3->font().pixelSize(), 13);
        QCOMPARE(FRMME->font().pixelSize(), 11);
    }

    void helpTextIsExact()
    {
        // Compared character for character, spacing and spelling included, so any change to the
        // text on the form has to be made here as well.
        const QString expected = QStringLiteral(
            "Load Sample / Load Reference:\n"
            "\n"
            "These buttons allow you to place a cuvette containing liquid into the absorption spectrometer.\n"
            "In the case of \"Load Reference\" the cuvette contains the solvent, which in this experiment is\n"
            "toluene. In the case of \"Load Sample\", the solution prepared in the solution preparation stage\n"
            "is loaded.\n"
            "\n"
            "Wavelength Scan:\n"
            "\n"
            "This allows you to measure the absorption spectrum of the loaded cuvette. If a reference\n"
            "solution is measured, this will be subtracted from subsequent sample measurements to correct\n"
            "for the cuvette and solvent absorbance. Otherwise the reference absorbance values will be zero,\n"
            "which is equivalent to using air as a reference.\n"
            "\n"
            "Single Wavelength:\n"
            "\n"
            "This allows you to monitor a single wavelength and  examine the absorbance and the transmittance.\n"
            "You can select different integaration times to improve the precision of the measurements.");
        QCOMPARE(FRMME->Label5->text(), expected);
        // As a child of Panel1 the help text disappears together with the instrument view.
        QCOMPARE(FRMME->Label5->parentWidget(), FRMME->Panel1);
    }

    // The usual path of a measurement, with the control states checked after every operation.
    void controlStatesFollowEveryOperation()
    {
        // Walks one measurement from entry to viewing. Each step starts from the state the one
        // before it left, so the order of the clicks matters. The scope has chosen measurement 3,
        // which the record keeps at index 2 of its arrays.
        ShowScreen(ScreenId::Measurement);
        verifyStates("entry", {Shown::Instrument, {"ButtonT1", "ButtonT2", "ButtonM1", "ButtonM2"},
                               {"ButtonT3", "ButtonT4"}});
        QCOMPARE(FRMME->LabelM1->text(), QStringLiteral("Anthracene - 3"));
        QCOMPARE(FRMME->Label3->text(), QStringLiteral("Anthracene - 3"));
        QCOMPARE(FRMME->EditT1->text(), QStringLiteral("20"));
        QCOMPARE(FRMME->LabelT2->text(), QStringLiteral("DegC = 20"));
        QCOMPARE(FRMME->LabelT3->text(), QStringLiteral("Min: 10    Max: 30"));
        QCOMPARE(FRMME->ShapeT1->brushColor(), ScreenColors::Green);
        QCOMPARE(FRMME->EditW1->text(), QStringLiteral("200"));
        QCOMPARE(FRMME->EditW2->text(), QStringLiteral("800"));
        // The up-down counts half nanometres from 200 nm, so the full range of 200 to 800 gives 0
        // to (800 - 200) * 2 = 1200.
        QCOMPARE(FRMME->UpDown1->lower(), 0);
        QCOMPARE(FRMME->UpDown1->upper(), 1200);
        QCOMPARE(FRMME->UpDown1->position(), 0);

        // Loading a cuvette opens the two measuring buttons and locks both load buttons, so a
        // second cuvette cannot be put on top of the first.
        ClickButton(FRMME, "ButtonT2");
        verifyStates("Load Reference", {Shown::Instrument, {"ButtonT3", "ButtonT4"}, {"ButtonT1", "ButtonT2"}});
        QCOMPARE(FRMME->LabelM1->text(), QStringLiteral("Reference / Toluene"));
        QCOMPARE(FRMME->Label3->text(), QStringLiteral("Reference / Toluene"));

        ClickButton(FRMME, "ButtonT3");
        QVERIFY(scope->dialogs.questions.empty());
        verifyStates("Wavelength Scan",
                     {Shown::Scan, {"ButtonS1", "EditW1", "EditW2", "RadioGroup1", "RadioGroup2", "ButtonS2"},
                      {"EditC1", "UpDown1", "ButtonS3", "PaintBox1"}, "Scan"});

        // Shared by the two checks during the scan, right after its start and after one tick, so
        // that a tick which unlocked something too early would show.
        const std::vector<const char*> lockedWhileScanning = {"EditW1", "EditW2", "RadioGroup1", "RadioGroup2",
                                                              "EditC1", "UpDown1", "ButtonS2", "ButtonS3"};
        ClickButton(FRMME, "ButtonS1");
        verifyStates("Scan", {Shown::Scan, {"ButtonS1"}, lockedWhileScanning, "Stop"});
        Tick();
        verifyStates("a tick", {Shown::Scan, {"ButtonS1"}, lockedWhileScanning, "Stop"});

        // Stopping before the end leaves a partial scan. It can be cleared or left with Return,
        // but Save and Return stays locked and the cursor cannot be used.
        ClickButton(FRMME, "ButtonS1");
        verifyStates("Stop", {Shown::Scan, {"ButtonS1", "ButtonS2"}, {"ButtonS3", "EditC1", "UpDown1"}, "Clear"});

        ClickButton(FRMME, "ButtonS1");
        verifyStates("Clear", {Shown::Scan, {"EditW1", "EditW2", "RadioGroup1", "RadioGroup2", "ButtonS2"},
                               {"EditC1", "UpDown1", "PaintBox1", "ButtonS3"}, "Scan"});

        // A scan that reaches its end unlocks the cursor, the plot and saving. Range and speed
        // stay locked because they belong to the scan just taken, while the mode can still be
        // changed.
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        verifyStates("the scan's end", {Shown::Scan,
                                        {"EditC1", "UpDown1", "ButtonS2", "ButtonS3", "PaintBox1", "RadioGroup2"},
                                        {"EditW1", "EditW2", "RadioGroup1"}, "Clear"});

        // Accepting a reference keeps the user on this screen, ready for the sample. Load
        // Reference is now locked, and the title goes back from the solvent to the material.
        ClickButton(FRMME, "ButtonS3");
        verifyStates("Save and Return of the reference",
                     {Shown::Instrument, {"ButtonT1", "ButtonM1", "ButtonM2"}, {"ButtonT2", "ButtonT3", "ButtonT4"}});
        QCOMPARE(FRMME->LabelM1->text(), QStringLiteral("Anthracene - 3"));
        QCOMPARE(FRMME->Label3->text(), QStringLiteral("Anthracene - 3"));
        QVERIFY(FRMME->isVisible());

        ClickButton(FRMME, "ButtonT1");
        QVERIFY(scope->dialogs.questions.empty());  // the reference was measured
        verifyStates("Load Sample", {Shown::Instrument, {"ButtonT3", "ButtonT4"}, {"ButtonT1", "ButtonT2"}});
        QCOMPARE(FRMME->LabelM1->text(), QStringLiteral("Anthracene - 3"));

        ClickButton(FRMME, "ButtonT3");
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        // The mode is switched after the scan has ended, and this later choice is the one the
        // record must hold once it is saved.
        FRMME->RadioButtonM2->setChecked(true);
        ClickButton(FRMME, "ButtonS3");
        // Saving a sample finishes the visit and goes to the session control screen, whereas
        // saving the reference stayed here.
        QVERIFY(sessionControlShown());
        QCOMPARE(Record.measured[1][2], std::uint8_t{1});
        QCOMPARE(Record.measurementMode[1][2], std::int32_t{TransmittanceMode});

        // The stored measurement opens for viewing.
        FRMME->RadioButtonM1->setChecked(true);
        ShowScreen(ScreenId::Measurement);
        // A stored measurement opens straight in the scan view. Its range and speed are fixed and
        // there is nothing to scan or save, but the cursor works and the mode can be switched.
        verifyStates("opening a stored measurement",
                     {Shown::Scan, {"ButtonS2", "RadioGroup2", "EditC1", "UpDown1", "PaintBox1"},
                      {"ButtonS1", "ButtonS3", "EditW1", "EditW2", "RadioGroup1"}});
        // Absorbance was selected just before the screen opened, so finding Transmittance here
        // shows that the mode came from the record and was not left over on the form.
        QVERIFY(FRMME->RadioButtonM2->isChecked());
        QVERIFY(FRMME->RadioButtonS1->isChecked());
        // From a stored measurement Return goes directly to the session control screen; from an
        // unsaved scan it goes to the instrument view.
        ClickButton(FRMME, "ButtonS2");
        QVERIFY(sessionControlShown());
    }

    void questionsAnsweredNoChangeNothing()
    {
        // The recorder answers No until told otherwise, and it keeps the questions in order, so
        // the second one is read with back().
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT1");  // no reference: the recorder answers No
        QCOMPARE(scope->dialogs.questions,
                 std::vector<std::string>{"Reference not measured.\r\nAre you sure you want to continue?"});
        // Both load buttons are still enabled: the refused load put no cuvette in, and the
        // reference can be loaded next.
        verifyStates("Load Sample answered No", {Shown::Instrument, {"ButtonT1", "ButtonT2"}, {"ButtonT3"}});

        ClickButton(FRMME, "ButtonT2");
        // Switched off after loading, because the lamps are looked at when the scan view is asked
        // for. One lamp off is enough to bring the question.
        FRMME->CheckBoxL1->setChecked(false);
        ClickButton(FRMME, "ButtonT3");
        QCOMPARE(scope->dialogs.questions.back(), std::string("One or more lamps is off.\r\nAre you sure you want to continue?"));
        verifyStates("Wavelength Scan answered No", {Shown::Instrument, {"ButtonT3"}, {"ButtonT2"}});

        // From here the recorder answers Yes, and the same click that changed nothing before now
        // opens the scan view.
        scope->dialogs.answer(true);
        ClickButton(FRMME, "ButtonT3");
        verifyStates("Wavelength Scan answered Yes", {Shown::Scan, {"ButtonS1"}, {"ButtonS3"}, "Scan"});
    }

    void singleWavelengthRestartAndReturn()
    {
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        // Single Wavelength is enabled once a cuvette is loaded, but it answers with a notice and
        // the instrument view stays.
        ClickButton(FRMME, "ButtonT4");
        QCOMPARE(scope->dialogs.notices, std::vector<std::string>{"Not available for this experiment"});

        ClickButton(FRMME, "ButtonM1");  // Restart: the cuvette is gone
        verifyStates("Restart", {Shown::Instrument, {"ButtonT1", "ButtonT2", "ButtonM1", "ButtonM2"},
                                 {"ButtonT3", "ButtonT4"}});
        QCOMPARE(FRMME->LabelM1->text(), QStringLiteral("Anthracene - 3"));

        // Return without a saved scan leaves the slot marked as not measured.
        ClickButton(FRMME, "ButtonM2");
        QVERIFY(sessionControlShown());
        QCOMPARE(Record.measured[1][2], std::uint8_t{0});
    }

    void returnFromAnUnsavedScanViewStartsAfresh()
    {
        // First gets a reference accepted, then loads a sample and leaves its scan view without
        // scanning. That Return also throws away the accepted reference, so the user is back at
        // the very beginning.
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        ClickButton(FRMME, "ButtonS3");  // reference accepted
        ClickButton(FRMME, "ButtonT1");
        ClickButton(FRMME, "ButtonT3");
        ClickButton(FRMME, "ButtonS2");
        QVERIFY(FRMME->isVisible());
        verifyStates("Return of an unsaved scan view",
                     {Shown::Instrument, {"ButtonT1", "ButtonT2", "ButtonM1", "ButtonM2"}, {"ButtonT3", "ButtonT4"}});
        QVERIFY(!TheSpectrometer.referenceSaved);
        ClickButton(FRMME, "ButtonT1");  // the reference must be measured again
        // Exactly one question: the first Load Sample came while the reference was accepted and
        // asked nothing, the second asks.
        QCOMPARE(scope->dialogs.questions.size(), std::size_t{1});
    }

    void closingTheWindowEndsTheProgram()
    {
        ShowScreen(ScreenId::Measurement);
        // The count is compared with its value before the close, so calls made earlier do not
        // matter.
        const int before = EndProgramCalls();
        // close() returns false because the form refuses the event and hands over to the program's
        // end routine. The form therefore stays visible here, where that routine only counts.
        QVERIFY(!FRMME->close());
        QCOMPARE(EndProgramCalls(), before + 1);
        QVERIFY(FRMME->isVisible());
    }

    void lampsSpeedAndModeAreKeptAcrossVisits()
    {
        ShowScreen(ScreenId::Measurement);
        // Lamp, speed and mode are each moved away from what the scope set, so a screen that went
        // back to those settings on the second visit would be caught. The second lamp is left
        // alone to show that it stays on.
        QTest::mouseClick(FRMME->CheckBoxL1, Qt::LeftButton);
        QVERIFY(!FRMME->CheckBoxL1->isChecked());
        ClickButton(FRMME, "ButtonT2");
        // With a lamp off, ButtonT3 asks first; without this answer the scan view would not open
        // and the speed and mode could not be clicked.
        scope->dialogs.answer(true);
        ClickButton(FRMME, "ButtonT3");
        QTest::mouseClick(FRMME->RadioButtonS3, Qt::LeftButton);
        QTest::mouseClick(FRMME->RadioButtonM2, Qt::LeftButton);
        ClickButton(FRMME, "ButtonS2");  // unsaved: back to the instrument view
        ClickButton(FRMME, "ButtonM2");
        ShowScreen(ScreenId::Measurement);
        QVERIFY(!FRMME->CheckBoxL1->isChecked());
        QVERIFY(FRMME->CheckBoxL2->isChecked());
        QVERIFY(FRMME->RadioButtonS3->isChecked());
        QVERIFY(FRMME->RadioButtonM2->isChecked());
    }

    void rangeEditsCheckOnEnterAndOnExit()
    {
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");

        // With the end at 800 a start of 795 is pulled back to 790. The up-down's lower limit
        // follows: (790 - 200) * 2 = 1180.
        TypeAndEnter(FRMME->EditW1, QStringLiteral("795"));
        QCOMPARE(FRMME->EditW1->text(), QStringLiteral("790"));
        QCOMPARE(FRMME->UpDown1->lower(), 1180);
        // Puts a valid start back, so that the unreadable end typed next is the one thing that
        // stops the scan.
        TypeAndEnter(FRMME->EditW1, QStringLiteral("300"));
        TypeAndEnter(FRMME->EditW2, QStringLiteral("nine"));
        QCOMPARE(FRMME->EditW2->text(), QStringLiteral("Error"));
        ClickButton(FRMME, "ButtonS1");
        QCOMPARE(scope->dialogs.notices, std::vector<std::string>{"Error in wavelength values."});
        // The caption is still Scan: the click gave the notice and started nothing.
        QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Scan"));

        // Leaving the edit for another control checks it too.
        FRMME->activateWindow();
        // Focus events reach an edit only in an active window, so the checks on leaving an edit
        // need this wait. It runs the event loop, hence the timer is stopped again after it.
        QVERIFY(QTest::qWaitForWindowActive(FRMME));
        FRMME->Timer1->stop();
        FRMME->EditW2->setFocus(Qt::OtherFocusReason);
        FRMME->EditW2->clear();
        QTest::keyClicks(FRMME->EditW2, QStringLiteral("900"));
        // No Enter was pressed, so the correction of 900 to 800 comes from the edit losing the
        // focus.
        FRMME->ButtonS1->setFocus(Qt::TabFocusReason);
        QCOMPARE(FRMME->EditW2->text(), QStringLiteral("800"));
        QCOMPARE(TheSpectrometer.endWavelength, 800);
        QCOMPARE(FRMME->UpDown1->upper(), 1200);
        // A message box taking the focus is no Exit: no second check from inside the first.
        scope->dialogs.clear();
        FRMME->EditW1->setFocus(Qt::OtherFocusReason);
        // The event is built by hand and sent to the edit, which keeps the real focus. The reason
        // it carries, a change of active window, is what must keep the check from running.
        QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        FRMME->EditW1->clear();
        QApplication::sendEvent(FRMME->EditW1, &away);
        // An edit that had been checked would no longer be empty, as text that is no number is
        // replaced by Error.
        QVERIFY(FRMME->EditW1->text().isEmpty());
        // Nor is the scan view being hidden under a focused edit by an operation.
        QTest::keyClicks(FRMME->EditW1, QStringLiteral("350"));
        QVERIFY(FRMME->EditW1->hasFocus());
        FRMME->ShowView(PanelView::Instrument);
        // Still the 300 entered earlier: 350 was typed but never confirmed, and hiding the panel
        // did not take it over.
        QCOMPARE(TheSpectrometer.startWavelength, 300);
        QVERIFY(scope->dialogs.notices.empty());
    }

    void temperatureDisplayRampsAndBlinks()
    {
        ShowScreen(ScreenId::Measurement);
        // A target above the maximum is brought down to it, 35 to 30. The next entry replaces it
        // before any tick, so the ramp starts at 20 towards 21.
        TypeAndEnter(FRMME->EditT1, QStringLiteral("35"));
        QCOMPARE(FRMME->EditT1->text(), QStringLiteral("30"));
        TypeAndEnter(FRMME->EditT1, QStringLiteral("21"));
        // While the temperature is moving the shape alternates between red and maroon, one change
        // a tick, and the display shows one decimal.
        Tick();
        QCOMPARE(FRMME->LabelT2->text(), QStringLiteral("DegC: 20.0"));
        QCOMPARE(FRMME->ShapeT1->brushColor(), ScreenColors::Red);
        Tick();
        QCOMPARE(FRMME->ShapeT1->brushColor(), ScreenColors::Maroon);
        // An unreadable target shows Error in the edit but leaves the ramp running towards the
        // last valid one, 21.
        TypeAndEnter(FRMME->EditT1, QStringLiteral("hot"));
        QCOMPARE(FRMME->EditT1->text(), QStringLiteral("Error"));
        // Two ticks have passed, so these make ten and the display reads 20.1. That is 0.01
        // degrees a tick: 90 more bring it to 100 ticks and a full degree, where the shape turns
        // green and the decimal goes.
        for (int i = 0; i < 8; ++i)
            Tick();
        QCOMPARE(FRMME->LabelT2->text(), QStringLiteral("DegC: 20.1"));
        for (int i = 0; i < 90; ++i)
            Tick();
        QCOMPARE(FRMME->LabelT2->text(), QStringLiteral("DegC: 21"));
        QCOMPARE(FRMME->ShapeT1->brushColor(), ScreenColors::Green);
    }

    void cursorFollowsTheUpDownTheEditAndClicks()
    {
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        TypeAndEnter(FRMME->EditW1, QStringLiteral("400"));
        TypeAndEnter(FRMME->EditW2, QStringLiteral("500"));
        ClickButton(FRMME, "ButtonS1");
        QTest::mouseClick(FRMME->PaintBox1, Qt::LeftButton, {}, QPoint(300, 100));  // disabled: ignored
        // The start of the range as an index: (400 - 200) * 2. The click on the plot during the
        // scan has not moved it.
        QCOMPARE(TheSpectrometer.cursorIndex, 400);
        TickUntilScanEnds();

        // One arrow click is one index, half a nanometre, so two clicks lead from 400.0 to 401.0.
        QTest::mouseClick(FRMME->UpDown1->Next, Qt::LeftButton);
        QTest::mouseClick(FRMME->UpDown1->Next, Qt::LeftButton);
        QCOMPARE(TheSpectrometer.cursorIndex, 402);
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("401.0"));
        QTest::mouseClick(FRMME->UpDown1->Prev, Qt::LeftButton);
        QTest::mouseClick(FRMME->UpDown1->Prev, Qt::LeftButton);
        QTest::mouseClick(FRMME->UpDown1->Prev, Qt::LeftButton);  // no wrap below the start
        QCOMPARE(TheSpectrometer.cursorIndex, 400);
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("400.0"));

        // Typed values go to the nearest half nanometre. 450.25 gives (450.25 - 200) * 2 = 500.5,
        // which lands on 500 and shows 450.0; 450.3 gives 500.6, which lands on 501 and shows
        // 450.5.
        TypeAndEnter(FRMME->EditC1, QStringLiteral("450.25"));
        QCOMPARE(TheSpectrometer.cursorIndex, 500);
        QCOMPARE(FRMME->UpDown1->position(), 500);
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("450.0"));
        TypeAndEnter(FRMME->EditC1, QStringLiteral("450.3"));
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("450.5"));
        // Text that is no number sends the cursor to the start of the range; this edit shows no
        // Error, unlike the range edits.
        TypeAndEnter(FRMME->EditC1, QStringLiteral("x"));
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("400.0"));

        // The two outermost pixel columns of the plot control. Clicks there are held inside the
        // range, at the right one step short of the end: index 599 is 200 + 599 / 2 = 499.5 nm.
        // Typed text can reach 600.
        QTest::mouseClick(FRMME->PaintBox1, Qt::LeftButton, {}, QPoint(0, 100));
        QCOMPARE(TheSpectrometer.cursorIndex, 400);
        QTest::mouseClick(FRMME->PaintBox1, Qt::LeftButton, {}, QPoint(614, 100));
        QCOMPARE(TheSpectrometer.cursorIndex, 599);  // just below the end
        QCOMPARE(FRMME->UpDown1->position(), 599);
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("499.5"));
    }

    // Wherever the cursor is put, the up-down's next arrow click steps from there.
    void upDownFollowsTheCursor()
    {
        // The cursor has several ways to move: arrows, text, clicks on the plot, a clear and a new
        // scan view. After each the up-down must hold the same index, or its next arrow click
        // would jump back to an old place.
        scanReference400To500();
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(FRMME->UpDown1->Next, Qt::LeftButton);
        QCOMPARE(TheSpectrometer.cursorIndex, 406);

        // A clear puts the cursor back at the start: the up-down goes with it.
        ClickButton(FRMME, "ButtonS1");
        QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Scan"));
        QCOMPARE(TheSpectrometer.cursorIndex, 400);
        QCOMPARE(FRMME->UpDown1->position(), 400);
        // The clear locked the up-down, so a new scan has to finish before its arrows can be
        // clicked again.
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        QTest::mouseClick(FRMME->UpDown1->Next, Qt::LeftButton);
        QCOMPARE(TheSpectrometer.cursorIndex, 401);  // one step from the start, not from 406

        // A typed cursor, then a click on the plot.
        TypeAndEnter(FRMME->EditC1, QStringLiteral("480"));
        // (480 - 200) * 2 = 560.
        QCOMPARE(FRMME->UpDown1->position(), 560);
        QTest::mouseClick(FRMME->UpDown1->Prev, Qt::LeftButton);
        QCOMPARE(TheSpectrometer.cursorIndex, 559);
        QTest::mouseClick(FRMME->PaintBox1, Qt::LeftButton, {}, QPoint(123, 100));
        // Where pixel 123 falls depends on how the plot is laid out, so the index is read back and
        // the up-down compared with it.
        const int clicked = TheSpectrometer.cursorIndex;
        QCOMPARE(FRMME->UpDown1->position(), clicked);
        QTest::mouseClick(FRMME->UpDown1->Next, Qt::LeftButton);
        QCOMPARE(TheSpectrometer.cursorIndex, clicked + 1);

        // The reference saved with the cursor moved; the sample's new scan view starts at the range start.
        ClickButton(FRMME, "ButtonS3");
        ClickButton(FRMME, "ButtonT1");
        ClickButton(FRMME, "ButtonT3");
        QCOMPARE(TheSpectrometer.cursorIndex, 400);
        QCOMPARE(FRMME->UpDown1->position(), 400);
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        QTest::mouseClick(FRMME->UpDown1->Next, Qt::LeftButton);
        QCOMPARE(TheSpectrometer.cursorIndex, 401);
    }

    // A cursor text above the range goes to its end whatever its size; one below, to its start.
    void cursorTextBeyondTheRange_data()
    {
        // Qt Test runs the function of the same name without _data once for each row, with its own
        // init() and cleanup(). The typed text is paired with the index the cursor must end at.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("index");
        // 500.5 would be index 601, one past the end at 600.
        QTest::newRow("just above the end") << "500.5" << 600;
        // Larger than 2147483647, so converting it to a 32-bit integer before limiting it to the
        // range would go wrong.
        QTest::newRow("just past 32 bits") << "3000000000" << 600;
        // 400 digits exceed the largest double, about 1.8e308, yet the text still counts as above
        // the range.
        QTest::newRow("more digits than a double holds") << QString(400, QLatin1Char('9')) << 600;
        QTest::newRow("huge and negative") << "-3000000000" << 400;
        // Exponent notation is not accepted as a number, so this goes to the start like any other
        // unreadable text and not to the end as three thousand million would.
        QTest::newRow("no number") << "3e9" << 400;
    }

    void cursorTextBeyondTheRange()
    {
        QFETCH(QString, typed);
        QFETCH(int, index);
        scanReference400To500();
        // Moves the cursor to index 500 first, so that neither expected index can be a leftover
        // from before.
        TypeAndEnter(FRMME->EditC1, QStringLiteral("450"));
        TypeAndEnter(FRMME->EditC1, typed);
        QCOMPARE(TheSpectrometer.cursorIndex, index);
        QCOMPARE(FRMME->UpDown1->position(), index);
        // Turns the index back into nanometres: 600 gives 200 + 300 = 500.0. The expected indexes
        // are even, so the integer division loses nothing.
        QCOMPARE(FRMME->EditC1->text(), QString::number(200 + index / 2) + QStringLiteral(".0"));
    }

    // The scan view's title stands where the instrument view's does: centred across the top, between
    // the range and cursor groups, beneath every control beside it.
    void scanViewTitleIsCentredAcrossTheTop()
    {
        QCOMPARE(FRMME->Label3->geometry(), QRect(0, 3, 620, 17));
        QCOMPARE(FRMME->Label3->geometry().center().x(), FRMME->LabelM1->geometry().center().x());
        const QFontMetrics metrics(FRMME->Label3->font());
        // Measures sample titles in the label's real font. The right side is the tighter one:
        // centred on 310 and kept left of the cursor group at 409, a title must be narrower than
        // 198 pixels.
        for (const char* title : {"Acenaphthene - 10", "Perylene - 7", "Unknown - 1", "Reference / Toluene"}) {
            const int width = metrics.horizontalAdvance(QString::fromLatin1(title));
            const int left = (620 - width) / 2;
            QVERIFY2(left > FRMME->GroupBox2->geometry().right(), title);
            QVERIFY2(left + width < FRMME->GroupBox3->geometry().left(), title);
        }
        // Clicks on the controls beside the title reach them, not the title.
        for (QWidget* beside : {static_cast<QWidget*>(FRMME->GroupBox2), static_cast<QWidget*>(FRMME->GroupBox3),
                                static_cast<QWidget*>(FRMME->ButtonS1)}) {
            // The title label spans the full width and so overlaps these controls. The point lies
            // 3 pixels inside each of them at the label's middle height, and childAt returns the
            // topmost child there, which must not be the label.
            const QPoint inside(beside->geometry().left() + 3, FRMME->Label3->geometry().center().y());
            QWidget* hit = FRMME->Panel2->childAt(inside);
            QVERIFY2(hit && hit != FRMME->Label3, qPrintable(beside->objectName()));
        }
        // Drawn: the red title's letters lie symmetric about the middle of the window.
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        // Takes just the strip of the title, from the scan view opened for the reference.
        const QImage picture = FRMME->Panel2->grab(QRect(0, 3, 620, 17)).toImage();
        int first = -1, last = -1;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y) {
                const QColor c = picture.pixelColor(x, y);
                // Clearly red pixels count as lettering; the limits pass over the grey and black
                // of the neighbouring controls and the pale edges of the letters.
                if (c.red() > 160 && c.green() < 90 && c.blue() < 90) {
                    if (first < 0)
                        first = x;
                    last = x;
                }
            }
        QVERIFY(first > 0);
        // The middle between the first and last red column may be 2 pixels off 310, which allows
        // for the uneven edges of letters. Columns 250 and 371, for instance, give 310.
        QVERIFY2(qAbs((first + last) / 2 - 310) <= 2, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(MeasurementScreenTest)
#include "measurement_test.moc"
