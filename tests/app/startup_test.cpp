// Start-up as the program does it: the splash is shown and painted before the working screens are
// made, and they follow, all of them, right after its first painting.
#include "app/kvl_b01_f01_splash.h"
#include "app/forms/shell.h"
#include "app/startup.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "session/dialogs.h"

#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void splashFirstThenTheWorkingScreens()
    {
        StartProgram();
        InstallDialogs(nullptr);
        FRMSP->Timer1->stop();
        QVERIFY(FRMSP->isVisible());
        // Nothing but the splash yet.
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        QVERIFY(!FRMSC && !FRMSU && !FRMEX && !FRMMS && !FRMME && !FRMAN);

        QTRY_VERIFY(FRMAN != nullptr);  // the last one made
        const VistrelForm* made[] = {FRMSP, FRMSC, FRMSU, FRMEX, FRMMS, FRMME, FRMAN};
        static_assert(std::size(made) == ScreenCount);
        for (int id = 0; id < ScreenCount; ++id) {
            QCOMPARE(Screen(static_cast<ScreenId>(id)), made[id]);
            QCOMPARE(made[id]->isVisible(), id == 0);  // made, not shown
        }
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
