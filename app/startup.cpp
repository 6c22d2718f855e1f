#include "app/startup.h"

#include "app/kvl_b01_f01_splash.h"
#include "app/forms/qt_dialogs.h"
#include "app/forms/shell.h"
#include "model/random_source.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <chrono>

namespace {
void createSplash()
{
    FRMSP = new TFRMSP;
    RegisterScreen(ScreenId::Splash, FRMSP);
}

// The working screens, in their fixed order; the student's own analysis after the others.
void createWorkingScreens()
{
    FRMSC = new TFRMSC;
    RegisterScreen(ScreenId::SessionControl, FRMSC);
    FRMSU = new TFRMSU;
    RegisterScreen(ScreenId::Supervisor, FRMSU);
    FRMEX = new TFRMEX;
    RegisterScreen(ScreenId::Export, FRMEX);
    FRMMS = new TFRMMS;
    RegisterScreen(ScreenId::SolutionPreparation, FRMMS);
    FRMME = new TFRMME;
    RegisterScreen(ScreenId::Measurement, FRMME);
    FRMAN = new TFRMAN;
    RegisterScreen(ScreenId::Analysis, FRMAN);
}
} // namespace

void CreateScreens()
{
    createSplash();
    createWorkingScreens();
}

void StartProgram()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    SeedRandom(static_cast<std::uint64_t>(ms));

    static QtDialogs dialogs;
    InstallDialogs(&dialogs);

    // The splash first; the working screens follow, in their order, as soon as it has been painted
    // (or when one is needed earlier), so the splash is up without waiting for them.
    createSplash();
    SetScreenMaker(createWorkingScreens);
    FRMSP->onFirstPaint = [] { QTimer::singleShot(0, [] { MakePendingScreens(); }); };
    FRMSP->FormCreate();

    // The splash opens centred on the desktop; every later screen takes its place.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        FRMSP->move(area.center() - QPoint(FRMSP->width() / 2, FRMSP->height() / 2));
    }
    FRMSP->show();
}
