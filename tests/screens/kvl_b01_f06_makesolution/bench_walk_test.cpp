// A student's walk over the real screens: log in on the session control screen, make a stock of
// Anthracene on the bench, then a dilution for measurement 02, and find both in the session file.
#include "model/random_source.h"
#include "model/solution_bench.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// A list item picked with the keyboard (the session control screen reacts to a user's choice only).
void chooseWithKeys(QComboBox* list, int index)
{
    // A failed check marks the test as failed but leaves only this helper; the caller carries on
    // with its next line.
    QVERIFY(list->isEnabled());
    QTest::keyClick(list, Qt::Key_Home);
    // Home puts the list on its first item, so index 3 normally takes three Down keys; the last
    // check catches a list that stopped short.
    for (int i = list->currentIndex(); i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

void setSpeed(int position)
{
    // Home brings the slider to its minimum first, so the position counts from 0 whatever speed
    // was left over.
    QTest::keyClick(FRMMS->TrackBar1, Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        QTest::keyClick(FRMMS->TrackBar1, Qt::Key_Right);
}

// Ticks of the bench's timer until `amount` reaches `target`, at the given speed.
void addUntil(const float& amount, float target, int speed)
{
    setSpeed(speed);
    // The amount is a reference into the bench model, so each tick's addition is seen here. The
    // guard ends the loop when ticks add nothing, and the check below then reports the shortfall.
    for (int guard = 0; amount < target && guard < 10000; ++guard) {
        QVERIFY(FRMMS->Timer1->isActive());
        FRMMS->Timer1Timer();
    }
    QVERIFY(amount >= target);
}

// The function returns a value, so QVERIFY, which leaves with a plain return, can't be used; an
// unreadable file ends the run instead.
SessionRecord readSessionFile(const char* reference)
{
    SessionRecord stored{};
    if (!LoadRecordFile(SessionFileName(reference), stored))
        qFatal("session file %s unreadable", reference);
    return stored;
}

} // namespace

class BenchWalkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase() { CreateScreensForTest(); }

    void init()
    {
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        // The session is built in memory, saved to the scratch folder and then wiped from memory,
        // so the log-in in the test has to get everything back from the file.
        ResetProgramState();
        ResetMeasurements();
        Record.reference.assign("WALK");
        Record.password.assign("pw");
        Record.studentName.assign("Ann Lee");
        QVERIFY(SaveSession());
        ResetProgramState();
        // A fixed seed makes the amounts added by the ticks repeat from run to run.
        SeedRandom(99);
    }

    void cleanup()
    {
        // The form outlives the single test, so its timer is stopped before the dialogs and the
        // folder go.
        FRMMS->Timer1->stop();
        dialogs.reset();
        dir.reset();
    }

    void stockThenDilutionReachTheSessionFile()
    {
        // Array indices count from 0: s = 1 is measurement 02, and the current slot is expected in
        // the file as s + 1 = 2.
        const int m = Anthracene - 1, s = 1;  // measurement 02
        ShowScreen(ScreenId::SessionControl);
        // Typed in small letters although the stored reference is WALK; the log-in has to find it
        // all the same.
        QTest::keyClicks(FRMSC->EditA1, QStringLiteral("walk"));
        QTest::keyClicks(FRMSC->EditA2, QStringLiteral("pw"));
        ClickButton(FRMSC, "ButtonA2");
        QVERIFY(LoggedIn);
        chooseWithKeys(FRMSC->ComboBoxB1, Anthracene - 1);

        // A complete stock left with Return stores nothing: step 1 still offers Go.
        const std::string fileBefore = ReadFileBytes(dir->sessions() / "WALK.kvl");
        ClickButton(FRMSC, "ButtonB1G");
        QVERIFY(FRMMS->isVisible());
        QCOMPARE(FRMMS->Label1->text(), QStringLiteral("Anthracene"));
        chooseWithKeys(FRMMS->ComboBoxA1, 1);
        ClickButton(FRMMS, "ButtonA1");
        ClickButton(FRMMS, "ButtonB1");
        // The amounts of this first stock don't matter, only that all three steps are accepted and
        // saving becomes possible.
        addUntil(FRMMS->Bench.weight, 2.0f, 10);
        ClickButton(FRMMS, "ButtonB3");
        ClickButton(FRMMS, "ButtonC1");
        addUntil(FRMMS->Bench.stockFill, 50.0f, 10);
        ClickButton(FRMMS, "ButtonC3");
        ClickButton(FRMMS, "ButtonM3");
        QVERIFY(FRMSC->isVisible());
        QVERIFY(!FRMSC->CheckBoxB1->isChecked());
        QVERIFY(FRMSC->ButtonB1G->isEnabled());
        QCOMPARE(ReadFileBytes(dir->sessions() / "WALK.kvl"), fileBefore);

        // The stock: 25 ml flask, about 25 mg, filled close to the mark.
        ClickButton(FRMSC, "ButtonB1G");
        QCOMPARE(FRMMS->ComboBoxA1->currentIndex(), 0);  // nothing of the last visit
        chooseWithKeys(FRMMS->ComboBoxA1, 3);
        ClickButton(FRMMS, "ButtonA1");
        ClickButton(FRMMS, "ButtonB1");
        // Coarse, then fine: speed 7 gets past 20 mg quickly, and the small ticks of speed 0 then
        // end just above 25 mg. At 0.02 mg or more a tick, the last 5 mg take about 250 ticks at
        // most, far below the guard.
        addUntil(FRMMS->Bench.weight, 20.0f, 7);
        addUntil(FRMMS->Bench.weight, 25.0f, 0);
        ClickButton(FRMMS, "ButtonB2");
        ClickButton(FRMMS, "ButtonB3");
        ClickButton(FRMMS, "ButtonC1");
        addUntil(FRMMS->Bench.stockFill, 85.0f, 10);
        addUntil(FRMMS->Bench.stockFill, 99.5f, 4);
        ClickButton(FRMMS, "ButtonC2");
        ClickButton(FRMMS, "ButtonC3");
        // Taken before saving, while the bench still holds this stock; the file and the later view
        // are compared with these values.
        const float weight = FRMMS->Bench.weight;
        const float fill = FRMMS->Bench.stockFill;
        const QString weightShown = FRMMS->LabelB1->text();
        ClickButton(FRMMS, "ButtonM4");
        QVERIFY(FRMSC->isVisible());
        QVERIFY(FRMSC->CheckBoxB1->isChecked());

        SessionRecord stored = readSessionFile("WALK");
        QCOMPARE(stored.stockPrepared[m], std::uint8_t{1});
        QCOMPARE(stored.stockWeight[m], weight);
        QCOMPARE(stored.stockFlask[m], 3);
        QCOMPARE(stored.stockVolume[m], fill);
        // Milligrams per millilitre of flask, corrected for the fill: 25 mg in 25 ml at 99.5 %
        // gives 1.0 * 100 / 99.5, about 1.005. The sum is done in long double and rounded to float
        // once, at the end.
        const float concentration = static_cast<float>((static_cast<long double>(weight) / 25.0L) * (100.0L / fill));
        QCOMPARE(stored.stockConcentration[m], concentration);
        QVERIFY(concentration > 0.9f && concentration < 1.05f);
        // The neighbouring materials must stay without a stock; a wrong index would show up here.
        QCOMPARE(stored.stockPrepared[0] + stored.stockPrepared[2], 0);

        // Viewing it shows what was stored.
        ClickButton(FRMSC, "ButtonB1V");
        QCOMPARE(FRMMS->LabelB1->text(), weightShown);
        QCOMPARE(FRMMS->ComboBoxA1->currentText(), QStringLiteral("25 ml"));
        QVERIFY(!FRMMS->ButtonM4->isEnabled());
        ClickButton(FRMMS, "ButtonM3");

        // The dilution of measurement 02: 50 µl into the 10 ml flask, filled to about the mark.
        chooseWithKeys(FRMSC->ComboBoxC1, s);
        ClickButton(FRMSC, "ButtonC1G");
        QCOMPARE(FRMMS->Label2->text(), QStringLiteral("Dilution - 2"));
        QVERIFY(FRMMS->GroupBoxD->isEnabled());
        chooseWithKeys(FRMMS->ComboBoxD1, 2);
        ClickButton(FRMMS, "ButtonD1");
        chooseWithKeys(FRMMS->ComboBoxE1, 2);
        ClickButton(FRMMS, "ButtonE1");
        ClickButton(FRMMS, "ButtonF1");
        addUntil(FRMMS->Bench.dilutionFill, 85.0f, 10);
        addUntil(FRMMS->Bench.dilutionFill, 100.0f, 3);
        ClickButton(FRMMS, "ButtonF2");
        ClickButton(FRMMS, "ButtonF3");
        const float dilutionFill = FRMMS->Bench.dilutionFill;
        ClickButton(FRMMS, "ButtonM4");
        QVERIFY(FRMSC->isVisible());
        QVERIFY(FRMSC->CheckBoxC1->isChecked());

        // Keeps the file's state from before the dilution, so that saving the dilution can be
        // shown to leave the stock alone.
        const SessionRecord before = stored;
        stored = readSessionFile("WALK");
        QCOMPARE(stored.dilutionPrepared[m][s], std::uint8_t{1});
        QCOMPARE(stored.pipette[m][s], 2);
        QCOMPARE(stored.dilutionFlask[m][s], 2);
        QCOMPARE(stored.dilutionVolume[m][s], dilutionFill);
        // 50 µl in 10 ml is 5.0e-5 / 0.01 = 0.005. The fill is at least 100 %, so the factor can't
        // exceed 0.005, and the lower bound of 0.0049 allows a fill up to about 102 %.
        const float factor = static_cast<float>((5.0e-5L / 0.01L) * (100.0L / dilutionFill));
        QCOMPARE(stored.dilutionFactor[m][s], factor);
        QVERIFY(factor > 0.0049f && factor <= 0.005f);
        // The stock stays as it was stored; slot 01 has no dilution.
        QCOMPARE(stored.stockWeight[m], before.stockWeight[m]);
        QCOMPARE(stored.stockConcentration[m], before.stockConcentration[m]);
        QCOMPARE(stored.dilutionPrepared[m][0], std::uint8_t{0});
        QCOMPARE(stored.currentSlot[m], s + 1);
        QVERIFY(dialogs->notices.empty());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(BenchWalkTest)
#include "bench_walk_test.moc"
