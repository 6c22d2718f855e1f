// The shell on the real forms: splash ticks, the screen switcher and the end of the program.
#include "app/kvl_b01_f01_splash.h"
#include "app/forms/shell.h"
#include "app/startup.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProcess>
#include <QTest>

#include <filesystem>

namespace {
// Stands in for one screen to count how often the switcher runs its refresh routine.
class CountingForm : public VistrelForm {
public:
    CountingForm() : VistrelForm(QStringLiteral("counting"), ScreenColors::Aqua) {}
    // Position and visibility are noted during the call itself, because looking after ShowScreen
    // returns could not tell whether the form was placed and shown before its refresh.
    void Refresh() override
    {
        ++refreshes;
        posAtRefresh = pos();
        visibleAtRefresh = isVisible();
    }
    int refreshes = 0;
    QPoint posAtRefresh;
    bool visibleAtRefresh = false;
};

QList<VistrelForm*> visibleScreens()
{
    QList<VistrelForm*> shown;
    for (int i = 0; i < ScreenCount; ++i)
        if (VistrelForm* f = Screen(static_cast<ScreenId>(i)); f && f->isVisible())
            shown << f;
    return shown;
}
} // namespace

class ShellTest : public QObject {
    Q_OBJECT
private slots:
    // The screens are created once and shared by the tests below, so each test first shows the
    // screen it starts from.
    void initTestCase()
    {
        CreateScreensForTest();
    }

    void screensHaveTheirCaptionsAndFixedSize()
    {
        // Indexed by ScreenId value, so the order must follow the enumeration and there must be
        // one caption for each of the ScreenCount screens.
        const char* captions[] = {"Havermoor Limited - Vistrel", "Kavlo - Vistrel - Session Control",
                                  "Vistrel - Supervisor Screen", "Kavlo - Vistrel - Export",
                                  "Kavlo - Vistrel - Solutions Preparation", "Kavlo - Vistrel - Measurement",
                                  "Kavlo - Vistrel - Analysis"};
        for (int i = 0; i < ScreenCount; ++i) {
            VistrelForm* f = Screen(static_cast<ScreenId>(i));
            QVERIFY(f);
            QCOMPARE(f->windowTitle(), QString::fromLatin1(captions[i]));
            QCOMPARE(f->minimumSize(), QSize(620, 500));
            // The Analysis screen is the program's own: larger, and the student may make it larger still.
            if (i == static_cast<int>(ScreenId::Analysis)) {
                QVERIFY(f->width() > 620 && f->height() > 500);
                // QWIDGETSIZE_MAX is Qt's value for no upper limit.
                QCOMPARE(f->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
                QVERIFY(f->windowFlags() & Qt::WindowMaximizeButtonHint);
            } else {
                // Equal minimum and maximum sizes are what stop the user resizing the window.
                QCOMPARE(f->maximumSize(), QSize(620, 500));
                QVERIFY(!(f->windowFlags() & Qt::WindowMaximizeButtonHint));
            }
            QVERIFY(f->windowFlags() & Qt::WindowMinimizeButtonHint);
            const QColor background = f->palette().color(QPalette::Window);
            QCOMPARE(background, i == 0 ? ScreenColors::White : ScreenColors::Aqua);
            const bool onTop = f->windowFlags() & Qt::WindowStaysOnTopHint;
            QCOMPARE(onTop, i == 0 || i == static_cast<int>(ScreenId::Export));
        }
    }

    void splashHandsOverAtTheFiftiethTick()
    {
        FRMSP->FormCreate();
        FRMSP->Timer1->stop();  // the test drives the ticks itself
        FRMSP->move(140, 90);
        FRMSP->show();
        // Read back instead of assuming 140, 90, since the window system may adjust the place.
        const QPoint splashPlace = FRMSP->pos();

        FRMSP->Timer1Timer();
        QCOMPARE(FRMSP->ProgressBar1->value(), 2);
        // A tick starts the timer again. The test therefore stops it after each call, or a real
        // timeout could add a tick of its own.
        QVERIFY(FRMSP->Timer1->isActive());
        FRMSP->Timer1->stop();
        // Ticks 2 to 49 add 2 each, so the bar stands at 98 with only the splash visible. The
        // fiftieth brings 100 and the handover.
        for (int tick = 2; tick < 50; ++tick) {
            FRMSP->Timer1Timer();
            FRMSP->Timer1->stop();
            QCOMPARE(visibleScreens(), QList<VistrelForm*>{FRMSP});
        }
        QCOMPARE(FRMSP->ProgressBar1->value(), 98);
        FRMSP->Timer1Timer();
        QCOMPARE(FRMSP->ProgressBar1->value(), 100);
        QVERIFY(!FRMSP->Timer1->isActive());
        VistrelForm* control = Screen(ScreenId::SessionControl);
        QCOMPARE(visibleScreens(), QList<VistrelForm*>{control});
        QCOMPARE(control->pos(), splashPlace);
        QVERIFY(control->isEnabled());
    }

    void showScreenIgnoresTheSplashAndUnknownTargets()
    {
        ShowScreen(ScreenId::SessionControl);
        VistrelForm* control = Screen(ScreenId::SessionControl);
        control->move(77, 66);
        const QPoint place = control->pos();
        // The splash is a real screen but no target for switching; -1 and ScreenCount lie just
        // outside the valid range, and 1000 far outside. After each, the current screen must be
        // still shown, unmoved and enabled.
        for (int target : {static_cast<int>(ScreenId::Splash), -1, ScreenCount, 1000}) {
            ShowScreen(target);
            QCOMPARE(visibleScreens(), QList<VistrelForm*>{control});
            QCOMPARE(control->pos(), place);
            QVERIFY(control->isEnabled());
        }
    }

    void nextScreenOpensWhereTheUserMovedTheLastOne()
    {
        CountingForm counting;
        VistrelForm* real = Screen(ScreenId::Export);
        // The registry now points at a local object, so the real form has to be put back before
        // this function returns.
        RegisterScreen(ScreenId::Export, &counting);

        ShowScreen(ScreenId::SessionControl);
        VistrelForm* control = Screen(ScreenId::SessionControl);
        control->move(210, 130);
        const QPoint moved = control->pos();

        ShowScreen(ScreenId::Export);
        QCOMPARE(counting.refreshes, 1);
        QVERIFY(counting.visibleAtRefresh);  // shown before its refresh runs
        QCOMPARE(counting.posAtRefresh, moved);
        QCOMPARE(visibleScreens(), QList<VistrelForm*>{&counting});
        QVERIFY(!control->isEnabled());  // a hidden screen stays disabled

        // Showing the visible screen again rebuilds it where it stands.
        counting.move(260, 150);
        const QPoint there = counting.pos();
        ShowScreen(ScreenId::Export);
        QCOMPARE(counting.refreshes, 2);
        QCOMPARE(counting.pos(), there);
        QCOMPARE(visibleScreens(), QList<VistrelForm*>{&counting});

        ShowScreen(ScreenId::SessionControl);
        QCOMPARE(control->pos(), there);
        RegisterScreen(ScreenId::Export, real);
    }

    // Closing a window ends the whole process, so each screen is closed in a child: this same
    // executable, told by an environment variable which screen to use.
    void closingAnyWindowEndsTheProgramWithExitCodeZero()
    {
        for (int screen = 0; screen < ScreenCount; ++screen) {
            // A new directory for each child, so a file found in it can only come from that run.
            ScratchDirectory dir;
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("VISTREL_CLOSE_SCREEN"), QString::number(screen));
            child.setProcessEnvironment(env);
            child.setWorkingDirectory(QString::fromStdString(dir.path().string()));
            child.start(QCoreApplication::applicationFilePath(), {});
            // Also false if the child could not be started, or still runs after 30 seconds.
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            // Without this marker, a child that quit early with code 0 would pass as well.
            QVERIFY2(child.readAllStandardOutput().contains("closing"), "the child reached the close");
            QVERIFY(std::filesystem::is_empty(dir.sessions()));  // nothing saved
        }
    }
};

// In the child: start as the program does, show one screen, close it from its close box.
static int closeOneScreen(int screen)
{
    StartProgram();
    InstallDialogs(nullptr);
    // Otherwise the splash could hand over to the next screen by itself.
    FRMSP->Timer1->stop();
    Record.reference.assign("CLOSED");
    // ShowScreen ignores the splash as a target, so screen 0 is closed as the program start left
    // it.
    if (screen != 0)
        ShowScreen(screen);
    std::fputs("closing\n", stdout);
    // Flushed before the close, so the marker reaches the parent however the process then ends.
    std::fflush(stdout);
    Screen(static_cast<ScreenId>(screen))->close();
    // Any value but 0 would do: if close() did return, the parent's exit code check would fail.
    return 3;  // not reached: closing ends the program with 0
}

// Written out in place of QTEST_MAIN because the child must branch off before any test runs.
// Screen 0 arrives as the text "0", which is not empty, so it still selects the child's path.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const QByteArray which = qgetenv("VISTREL_CLOSE_SCREEN"); !which.isEmpty())
        return closeOneScreen(which.toInt());
    ShellTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shell_test.moc"
