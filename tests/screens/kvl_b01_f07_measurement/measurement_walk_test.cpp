// A whole measurement walked on the real screens: login on a generated session, Go of the measurement
// step, reference and sample scanned, saved; the session control screen and the file show it, and View
// opens it again.
#include "tests/screens/kvl_b01_f07_measurement/measurement_fixture.h"

#include "model/session_generation.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "session/file_io.h"
#include "session/session_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <cstring>

class MeasurementWalkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CreateScreensForTest(); }

    void referenceThenSampleSavedAndViewedAgain()
    {
        ScratchDirectory dir;
        RecordingDialogs dialogs;
        PrepareAnthraceneSlot3();  // lamps on, Fast, Absorbance

        // A generated session whose Anthracene stock and dilution 02 are already made.
        ResetMeasurements();
        const GenerationResult generated = GenerateSession({"WALK1", "pw", "Ann", {"0", "0", "0"}});
        QVERIFY(generated.fileWritten());
        const std::string file = SessionFileName("WALK1");
        SessionRecord prepared{};
        QVERIFY(LoadRecordFile(file, prepared));
        prepared.stockPrepared[1] = 1;
        prepared.stockConcentration[1] = 0.25f;
        prepared.stockFlask[1] = 3;
        prepared.dilutionPrepared[1][1] = 1;
        prepared.dilutionFactor[1][1] = 0.02f;
        QVERIFY(WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(&prepared), sizeof prepared)));
        ResetProgramState();

        // Login, Anthracene, measurement 02, Go of the measurement step.
        ShowScreen(ScreenId::SessionControl);
        FRMSC->EditA1->setText(QStringLiteral("WALK1"));
        FRMSC->EditA2->setText(QStringLiteral("pw"));
        ClickButton(FRMSC, "ButtonA2");
        QVERIFY(LoggedIn);
        QTest::keyClick(FRMSC->ComboBoxB1, Qt::Key_Down);
        QCOMPARE(Record.currentMaterial, std::int32_t{Anthracene});
        QTest::keyClick(FRMSC->ComboBoxC1, Qt::Key_Down);
        QCOMPARE(Record.currentSlot[1], 2);
        QVERIFY(!FRMSC->CheckBoxC2->isChecked());
        ClickButton(FRMSC, "ButtonC2G");
        QVERIFY(FRMME->isVisible());
        QCOMPARE(FRMME->LabelM1->text(), QStringLiteral("Anthracene - 2"));

        // The reference, scanned and accepted for 250 to 750 nm.
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
        TypeAndEnter(FRMME->EditW1, QStringLiteral("250"));
        TypeAndEnter(FRMME->EditW2, QStringLiteral("750"));
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        ClickButton(FRMME, "ButtonS3");
        QVERIFY(TheSpectrometer.referenceSaved);

        // The sample at Fast, saved in Transmittance mode.
        ClickButton(FRMME, "ButtonT1");
        QVERIFY(dialogs.questions.empty());
        ClickButton(FRMME, "ButtonT3");
        QCOMPARE(FRMME->EditW1->text(), QStringLiteral("250"));
        QCOMPARE(FRMME->EditW2->text(), QStringLiteral("750"));
        ClickButton(FRMME, "ButtonS1");
        int ticks = 0;
        while (TheSpectrometer.scanning) {
            Tick();
            ++ticks;
        }
        QCOMPARE(ticks, 20);
        QTest::mouseClick(FRMME->RadioButtonM2, Qt::LeftButton);
        const Spectrum sampleAbs = TheSpectrometer.sampleAbs;
        ClickButton(FRMME, "ButtonS3");
        QVERIFY(dialogs.notices.empty());

        // The session control screen shows the spectrum measured; the file holds it.
        QVERIFY(FRMSC->isVisible());
        QVERIFY(!FRMME->isVisible());
        QVERIFY(FRMSC->CheckBoxC2->isChecked());
        QVERIFY(FRMSC->ButtonC2V->isEnabled());
        SessionRecord saved{};
        QVERIFY(LoadRecordFile(file, saved));
        QCOMPARE(saved.measured[1][1], std::uint8_t{1});
        QCOMPARE(saved.scanStart[1][1], 250);
        QCOMPARE(saved.scanEnd[1][1], 750);
        QCOMPARE(saved.scanSpeed[1][1], std::int32_t{Fast});
        QCOMPARE(saved.measurementMode[1][1], std::int32_t{TransmittanceMode});
        QCOMPARE(std::memcmp(saved.absorbance[1][1], sampleAbs.data(), sizeof saved.absorbance[1][1]), 0);
        QVERIFY(saved.absorbance[1][1][WavelengthIndex(359)] > 0.15f);  // Anthracene's main band
        QCOMPARE(saved.measured[1][0] + saved.measured[1][2] + saved.unknownMeasured, 0);
        QCOMPARE(LastScanStart, 250);
        QCOMPARE(LastScanEnd, 750);

        // View opens it again with its range, speed and mode, even after other choices on the screen.
        FRMME->RadioButtonS3->setChecked(true);
        FRMME->RadioButtonM1->setChecked(true);
        ClickButton(FRMSC, "ButtonC2V");
        QVERIFY(FRMME->isVisible());
        QVERIFY(FRMME->Panel2->isVisibleTo(FRMME));
        QCOMPARE(FRMME->EditW1->text(), QStringLiteral("250"));
        QCOMPARE(FRMME->EditW2->text(), QStringLiteral("750"));
        QVERIFY(FRMME->RadioButtonS1->isChecked());
        QVERIFY(FRMME->RadioButtonM2->isChecked());
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("250.0"));
        QCOMPARE(TheSpectrometer.sampleAbs, sampleAbs);
        ClickButton(FRMME, "ButtonS2");
        QVERIFY(FRMSC->isVisible());
    }
};

QTEST_MAIN(MeasurementWalkTest)
#include "measurement_walk_test.moc"
