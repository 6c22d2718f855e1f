// The whole exercise on the real screens, driven as a supervisor and a student would: a session file is
// generated, the student logs in, makes a stock and a dilution of Anthracene, scans a reference and the
// sample, measures the Unknown and exports both; the report is checked against the saved session.
#include "model/random_source.h"
#include "model/report_writer.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "appcore/report_date_text.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Chooses item `index` of a drop-down list with the keyboard, as a user does (runs its handler).
void choose(QComboBox* box, int index)
{
    // Only a Return key is optional here. The login and concentration fields are read when a
    // button is clicked, so they pass false; the wavelength fields pass true.
    box->setFocus();
    // Home gives a known start at item 0, whatever was selected before, so `index` presses of Down
    // land on item `index`, counted from zero.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    // Catches a list with fewer items than expected, where the extra Down presses would stop short
    // of `index`.
    QCOMPARE(box->currentIndex(), index);
}

// Replaces an edit's text by typing, then presses Enter.
void typeInto(QLineEdit* edit, const QString& text, bool enter)
{
    edit->setFocus();
    // Selecting and deleting the old text first keeps the new text from being appended to a value
    // the screen already offers, such as the last wavelength range.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
}

// The number at the end of a read-out such as "Weight = 12.34" or "Volume = 99.87 %".
double readout(const QLabel* label)
{
    const QString text = label->text();
    // " 99.87 %" is left after the equals sign, then the percent sign and blanks go and 99.87
    // remains. Without an equals sign indexOf gives -1 and the whole text is tried. Text that is
    // not a number reads as 0, which addUntil takes as still below its target.
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    return text.mid(eq + 1).remove(QLatin1Char('%')).trimmed().toDouble();
}

// Sets the speed slider with the keyboard.
void slider(QSlider* trackBar, int position)
{
    // Home moves to the slider's minimum, so `position` presses of Right reach `position` only if
    // the scale starts at 0 and moves by 1. The comparison at the end holds the slider to that.
    QTest::keyClick(trackBar, Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        QTest::keyClick(trackBar, Qt::Key_Right);
    QCOMPARE(trackBar->value(), position);
}

// Adds with the bench's timer until the read-out reaches `target`: fast first, then slowly to the mark.
void addUntil(const QLabel* shown, double target, double slowFrom, int fast, int slow)
{
    slider(FRMMS->TrackBar1, fast);
    // The limit of 5000 ticks ends the loop if the read-out stops growing, so a stuck bench gives
    // a failed check below and not an endless run.
    for (int tick = 0; readout(shown) < target && tick < 5000; ++tick) {
        // The second condition moves the slider just once, on the first tick at or past
        // `slowFrom`. With 24.0, 20.0, 5 and 2 the bench runs at speed 5 up to a read-out of 20,
        // then at 2, which keeps the overshoot past 24 small.
        if (readout(shown) >= slowFrom && FRMMS->TrackBar1->value() != slow)
            slider(FRMMS->TrackBar1, slow);
        // The handler is called directly, so the amount added does not depend on waiting for real
        // time to pass.
        FRMMS->Timer1Timer();
    }
    QVERIFY(readout(shown) >= target);
}

// Runs the spectrometer's timer until the scan has finished.
void scanToTheEnd()
{
    ClickButton(FRMME, "ButtonS1");
    // The button's caption is the scan's state: Stop while it runs, Clear when it is done. The
    // loop below relies on this text, so a changed caption must be changed here too.
    QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Stop"));
    for (int tick = 0; FRMME->ButtonS1->text() != QStringLiteral("Clear") && tick < 1000; ++tick)
        FRMME->Timer1Timer();
    QCOMPARE(FRMME->ButtonS1->text(), QStringLiteral("Clear"));
    // Both callers press ButtonS3 next to accept the scan, so it must be enabled by now.
    QVERIFY(FRMME->ButtonS3->isEnabled());
}

// One fixed moment serves both the export screen's clock and the expected report text, so the date
// lines match whenever the test is run.
const QDateTime ExportMoment(QDate(2024, 11, 18), QTime(10, 15, 30));

} // namespace

// Qt Test runs the private slots in the order they are declared, and each step builds on the
// screens, the global Record and the session file left by the earlier ones. A slot cannot be
// moved, or run without those before it. Material 1 is Anthracene, and dilution "03" is index 2 in
// the Record arrays.
class ExerciseTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ScratchDirectory> dir;
    // Collects the notices and questions the screens raise and replies with what was set through
    // answer(), so no step waits for a person.
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase()
    {
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        CreateScreensForTest();
        ResetProgramState();
        // A fixed seed keeps the random part of the measurements the same from run to run.
        SeedRandom(20241118);
        FRMME->Timer1->stop();  // the walk runs the spectrometer's ticks itself
    }

    void cleanupTestCase()
    {
        dialogs.reset();
        dir.reset();
    }

    void supervisorGeneratesTheSession()
    {
        ShowScreen(ScreenId::Supervisor);  // where a supervisor login leads
        typeInto(FRMSU->EditB1, QStringLiteral("kim01"), false);
        typeInto(FRMSU->EditB2, QStringLiteral("Secret7"), false);
        typeInto(FRMSU->EditB3, QStringLiteral("Kim Lee"), false);
        typeInto(FRMSU->EditC1, QStringLiteral("12.5"), false);
        typeInto(FRMSU->EditC2, QStringLiteral("20"), false);
        typeInto(FRMSU->EditC3, QStringLiteral("7.25"), false);
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        // The id is typed in small letters, but the file carries it in capitals. The file holds
        // exactly one record of fixed size.
        QCOMPARE(ReadFileBytes(dir->sessions() / "KIM01.kvl").size(), SessionRecordSize);
        ClickButton(FRMSU, "Button2");
        QVERIFY(FRMSC->isVisible());
    }

    void studentLogsInFromTheFile()
    {
        // A new day: nothing of the session is left in memory.
        std::memset(&Record, 0, sizeof Record);
        ShowScreen(ScreenId::SessionControl);
        // Drops the "Session file created." notice of the previous step; otherwise the check for
        // no notices after the login would fail.
        dialogs->clear();
        typeInto(FRMSC->EditA1, QStringLiteral("kim01"), false);
        typeInto(FRMSC->EditA2, QStringLiteral("Secret7"), false);
        ClickButton(FRMSC, "ButtonA2");
        QVERIFY(dialogs->notices.empty());
        QVERIFY(LoggedIn);
        QCOMPARE(FRMSC->LabelA4->text(), QStringLiteral("Kim Lee"));
        // Record was zeroed above, so the 20 typed by the supervisor as the second concentration
        // can only have come back from the file.
        QCOMPARE(Record.unknownComposition[1], 20.0f);
    }

    void stockSolutionOfAnthracene()
    {
        choose(FRMSC->ComboBoxB1, 1);
        ClickButton(FRMSC, "ButtonB1G");
        QVERIFY(FRMMS->isVisible());
        QCOMPARE(FRMMS->Label1->text(), QStringLiteral("Anthracene"));

        choose(FRMMS->ComboBoxA1, 3);  // 25 ml
        ClickButton(FRMMS, "ButtonA1");
        ClickButton(FRMMS, "ButtonB1");
        // The weight must end between 24 and 25, as checked at the end of this step, hence the
        // slow speed from 20 on.
        addUntil(FRMMS->LabelB1, 24.0, 20.0, 5, 2);
        ClickButton(FRMMS, "ButtonB2");
        ClickButton(FRMMS, "ButtonB3");
        ClickButton(FRMMS, "ButtonC1");
        // This read-out is a percentage of the flask's volume, so the same limits also serve the
        // 10 ml flask of the dilution.
        addUntil(FRMMS->LabelC1, 99.6, 92.0, 10, 2);
        ClickButton(FRMMS, "ButtonC2");
        ClickButton(FRMMS, "ButtonC3");
        QVERIFY(dialogs->notices.empty());
        ClickButton(FRMMS, "ButtonM4");

        QVERIFY(FRMSC->isVisible());
        QVERIFY(FRMSC->CheckBoxB1->isChecked());
        QVERIFY(Record.stockPrepared[1]);
        // The record keeps the position in the drop-down list, not the volume: 3 stands for 25 ml,
        // which the report later prints as 25.0.
        QCOMPARE(Record.stockFlask[1], 3);
        QVERIFY(Record.stockWeight[1] >= 24.0f && Record.stockWeight[1] < 25.0f);
    }

    void dilutionInSlotThree()
    {
        choose(FRMSC->ComboBoxC1, 2);  // "03"
        ClickButton(FRMSC, "ButtonC1G");
        QVERIFY(FRMMS->isVisible());
        QCOMPARE(FRMMS->Label2->text(), QStringLiteral("Dilution - 3"));
        choose(FRMMS->ComboBoxD1, 2);  // 10 ml
        ClickButton(FRMMS, "ButtonD1");
        choose(FRMMS->ComboBoxE1, 4);  // 100 µl
        ClickButton(FRMMS, "ButtonE1");
        ClickButton(FRMMS, "ButtonF1");
        addUntil(FRMMS->LabelF1, 99.6, 92.0, 10, 2);
        ClickButton(FRMMS, "ButtonF2");
        ClickButton(FRMMS, "ButtonF3");
        ClickButton(FRMMS, "ButtonM4");

        QVERIFY(FRMSC->isVisible());
        QVERIFY(FRMSC->CheckBoxC1->isChecked());
        // The list shows "03" and the label says 3, but the arrays count from zero, so the slot is
        // index 2.
        QVERIFY(Record.dilutionPrepared[1][2]);
        QCOMPARE(Record.pipette[1][2], 4);
        QCOMPARE(Record.dilutionFlask[1][2], 2);
    }

    void referenceThenSampleFrom300To500()
    {
        ClickButton(FRMSC, "ButtonC2G");
        QVERIFY(FRMME->isVisible());
        // A click toggles the box, so it is sent only when the box is off. It aims near the left
        // edge because a check box reacts on its mark and text, and the widget's centre may lie
        // beyond a short text.
        if (!FRMME->CheckBoxL1->isChecked())
            QTest::mouseClick(FRMME->CheckBoxL1, Qt::LeftButton, {}, QPoint(6, 8));
        if (!FRMME->CheckBoxL2->isChecked())
            QTest::mouseClick(FRMME->CheckBoxL2, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(FRMME->CheckBoxL1->isChecked() && FRMME->CheckBoxL2->isChecked());

        ClickButton(FRMME, "ButtonT2");  // Load Reference
        ClickButton(FRMME, "ButtonT3");  // Wavelength Scan
        typeInto(FRMME->EditW1, QStringLiteral("300"), true);
        typeInto(FRMME->EditW2, QStringLiteral("500"), true);
        scanToTheEnd();
        ClickButton(FRMME, "ButtonS3");  // the reference is accepted
        QVERIFY(FRMME->ButtonT1->isEnabled());

        ClickButton(FRMME, "ButtonT1");  // Load Sample: no question, the reference is there
        ClickButton(FRMME, "ButtonT3");
        // The range is not typed again; the sample scan takes over 300 to 500 from the reference,
        // which the stored start and end confirm below.
        scanToTheEnd();
        ClickButton(FRMME, "ButtonS3");
        QVERIFY(dialogs->questions.empty());
        QVERIFY(dialogs->notices.empty());

        QVERIFY(FRMSC->isVisible());
        QVERIFY(FRMSC->CheckBoxC2->isChecked());
        QVERIFY(Record.measured[1][2]);
        QCOMPARE(Record.scanStart[1][2], 300);
        QCOMPARE(Record.scanEnd[1][2], 500);
        // Anthracene absorbs strongly in the near UV: the stored spectrum is not flat.
        QVERIFY(Record.absorbance[1][2][(360 - 200) * 2] > Record.absorbance[1][2][(500 - 200) * 2]);
    }

    void unknownOverTheFullRangeAtMediumSpeed()
    {
        choose(FRMSC->ComboBoxB1, 3);  // Unknown
        ClickButton(FRMSC, "ButtonC2G");
        QVERIFY(FRMME->isVisible());
        // The answer has to be set before the click, because the question is raised while the
        // click is being handled.
        dialogs->answer(true);  // no reference this time: go on anyway
        ClickButton(FRMME, "ButtonT1");
        QCOMPARE(dialogs->questions,
                 std::vector<std::string>{"Reference not measured.\r\nAre you sure you want to continue?"});
        ClickButton(FRMME, "ButtonT3");
        QCOMPARE(FRMME->EditW1->text(), QStringLiteral("300"));  // the last range is offered again
        typeInto(FRMME->EditW1, QStringLiteral("200"), true);
        typeInto(FRMME->EditW2, QStringLiteral("800"), true);
        QTest::mouseClick(FRMME->RadioButtonS2, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(FRMME->RadioButtonS2->isChecked());
        scanToTheEnd();
        ClickButton(FRMME, "ButtonS3");

        QVERIFY(FRMSC->isVisible());
        QVERIFY(Record.unknownMeasured);
        QCOMPARE(Record.unknownScanSpeed, 2);
        QCOMPARE(Record.unknownScanStart, 200);
        QCOMPARE(Record.unknownScanEnd, 800);
    }

    void exportBothAndCheckTheReport()
    {
        ClickButton(FRMSC, "ButtonM1");
        QVERIFY(FRMEX->isVisible());
        QStringList enabled;
        // Only measurements that exist may be ticked: B03 for the Anthracene dilution and D01 for
        // the Unknown. The names are sorted so that the comparison does not depend on the order of
        // the child widgets.
        for (QCheckBox* b : FRMEX->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->isEnabled())
                enabled << b->objectName();
        enabled.sort();
        QCOMPARE(enabled, (QStringList{"CheckBoxB03", "CheckBoxD01"}));

        ClickButton(FRMEX, "ButtonS1");
        const std::string reportPath = (dir->path() / "kim01.csv").string();
        QStringList offered;
        // Stands in for the file dialog: it notes the file name the screen proposes, then returns
        // a path in the scratch directory.
        FRMEX->RunSaveDialog = [&](QFileDialog& dialog) {
            offered << QFileInfo(dialog.selectedFiles().value(0)).fileName();
            return std::optional<QString>(QString::fromStdString(reportPath));
        };
        FRMEX->Clock = [] { return ExportMoment; };
        ClickButton(FRMEX, "ButtonM1");
        QCOMPARE(offered, QStringList{"export.csv"});
        QVERIFY(dialogs->notices.size() == 0);

        const std::string report = ReadFileBytes(reportPath);
        // Against the session as it lies on disc.
        auto saved = std::make_unique<SessionRecord>();
        QVERIFY(LoadRecordFile((dir->sessions() / "KIM01.kvl").string(), *saved));
        // The whole record is compared byte by byte, so every change made in memory during the
        // exercise must have reached the file by now.
        QVERIFY(std::memcmp(saved.get(), &Record, sizeof Record) == 0);
        ExportSelection both;
        // Measurement numbers count from 1 here, so 3 is the slot stored at index 2.
        both.choose(Anthracene, 3);
        both.unknownMixture = true;
        QCOMPARE(report, ReportText(both, *saved, ReportDateTimeText(ExportMoment)));

        // And read back line by line, as a spreadsheet would.
        const std::vector<std::string> l = CrLfLines(report);
        // 6 head lines, 6 for the Anthracene heading, 401 rows (300 to 500 nm in steps of 0.5), a
        // blank line, 2 heading lines, 1201 rows (200 to 800 nm) and the empty piece after the
        // last line end: 1618. Checked first, since the fixed indexes below rely on it.
        QCOMPARE(l.size(), std::size_t(6 + 6 + 401 + 1 + 2 + 1201 + 1));
        QCOMPARE(l[3], std::string("Session : KIM01"));
        QCOMPARE(l[4], std::string("Student : Kim Lee"));
        QCOMPARE(l[6], std::string("Anthracene. Measurement number: 3"));
        char weight[32];
        // The weight depends on how the ticks fell, so the expected line is built from the saved
        // value and not written out.
        std::snprintf(weight, sizeof weight, "Solute weight (mg),%.2f", static_cast<double>(saved->stockWeight[1]));
        QCOMPARE(l[7], std::string(weight));
        QCOMPARE(l[8], std::string("Flask 1 volume (ml),25.0"));
        QCOMPARE(l[9], std::string("Pipette volume (ul),100.0"));
        QCOMPARE(l[10], std::string("Flask 2 volume (ml),10.0"));
        QCOMPARE(l[11], std::string("Wavelength,Absorbance,Transmittance"));
        for (int row = 0; row <= 400; ++row) {
            const std::string& text = l[12 + row];
            std::istringstream in(text);
            double wavelength = 0, absorbance = 0, transmittance = 0;
            char c1 = 0, c2 = 0;
            in >> wavelength >> c1 >> absorbance >> c2 >> transmittance;
            QVERIFY2(in && c1 == ',' && c2 == ',', text.c_str());
            QCOMPARE(wavelength, 300.0 + row * 0.5);
            // The stored spectrum starts at 200 nm with two points per nm, so 300 nm is index (300
            // - 200) * 2 = 200, and row 400 is index 600, or 500 nm.
            const int k = 200 + row;
            // The relative tolerance allows for rounding in the printed text; the added 1e-30
            // leaves a little room when the printed value is 0.
            QVERIFY2(std::fabs(absorbance - saved->absorbance[1][2][k]) <= 1e-9 * std::fabs(absorbance) + 1e-30,
                     text.c_str());
            QVERIFY2(std::fabs(transmittance - saved->transmittance[1][2][k]) <= 1e-9 * std::fabs(transmittance) + 1e-30,
                     text.c_str());
        }
        QCOMPARE(l[413], std::string());
        QCOMPARE(l[414], std::string("Unknown Mixture."));
        QCOMPARE(l[416].substr(0, 6), std::string("200.0,"));
        QCOMPARE(l[416 + 1200].substr(0, 6), std::string("800.0,"));
        QCOMPARE(l.back(), std::string());
    }

    void returnAndLogOut()
    {
        ClickButton(FRMEX, "ButtonM2");
        QVERIFY(FRMSC->isVisible());
        dialogs->answer(true);
        ClickButton(FRMSC, "ButtonM3");
        QVERIFY(!LoggedIn);
        // The work stays in the session file for the next login.
        auto saved = std::make_unique<SessionRecord>();
        // Read from disc again after the log out, so the check does not lean on what is still in
        // memory.
        QVERIFY(LoadRecordFile((dir->sessions() / "KIM01.kvl").string(), *saved));
        QVERIFY(saved->measured[1][2] && saved->unknownMeasured);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ExerciseTest)
#include "exercise_test.moc"
