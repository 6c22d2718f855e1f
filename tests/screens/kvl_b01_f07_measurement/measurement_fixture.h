// Shared steps for the measurement screen's tests: a record ready to measure, driving the timer by
// hand, typing into an edit.
#pragma once

#include "model/spectrometer.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "tests/support/screen_test_support.h"

#include <QTest>

// Anthracene, measurement 03, with a stock and a dilution; the lamps on; Fast, Absorbance selected.
inline void PrepareAnthraceneSlot3()
{
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign("MEAS");
    Record.currentMaterial = Anthracene;
    Record.currentSlot[1] = 3;
    Record.stockPrepared[1] = 1;
    Record.stockConcentration[1] = 0.2f;
    Record.dilutionPrepared[1][2] = 1;
    Record.dilutionFactor[1][2] = 0.02f;
    FRMME->Timer1->stop();  // the tests drive the ticks themselves
    FRMME->CheckBoxL1->setChecked(true);
    FRMME->CheckBoxL2->setChecked(true);
    FRMME->RadioButtonS1->setChecked(true);
    FRMME->RadioButtonM1->setChecked(true);
}

// What every test of the screen starts from: a scratch folder, a dialog recorder, and the record of
// PrepareAnthraceneSlot3 with a student logged in. Made in init(), dropped in cleanup().
struct MeasurementTestScope {
    MeasurementTestScope()
    {
        PrepareAnthraceneSlot3();
        LoggedIn = true;
    }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

// One tick of the screen's timer, which then stays off again.
inline void Tick()
{
    FRMME->Timer1Timer();
    FRMME->Timer1->stop();
}

inline void TickUntilScanEnds()
{
    for (int i = 0; i < 1000 && TheSpectrometer.scanning; ++i)
        Tick();
}

// Types a text into an edit and presses Enter.
inline void TypeAndEnter(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}
