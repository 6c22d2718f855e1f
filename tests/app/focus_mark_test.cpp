// The focus mark on the real screens, pixel by pixel: round every kind of control, at least 2 pixels
// wide on each side, each of those pixels 3:1 or more against the same pixel without the focus and
// against the screens' aqua; shown after a key press and gone after a mouse press, as desktops do.
#include "app/forms/focus_mark.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// From `from` outward in steps of `step` for `count` pixels: the longest run of pixels that the focus
// changed by 3:1 or more and that stand 3:1 or more against aqua.
int longestMarkRun(const QImage& focused, const QImage& unfocused, QPoint from, QPoint step, int count)
{
    int run = 0, best = 0;
    for (QPoint p = from; count-- > 0; p += step) {
        if (!focused.rect().contains(p))
            break;
        const QRgb now = focused.pixel(p), before = unfocused.pixel(p);
        const bool mark = contrast(now, before) >= 3.0 && contrast(now, ScreenColors::Aqua.rgb()) >= 3.0;
        run = mark ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

VistrelForm* showActive(ScreenId id)
{
    ShowScreen(id);
    VistrelForm* form = Screen(id);
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        qFatal("the screen did not become active");
    return form;
}

void sessionControl(bool loggedIn)
{
    Record.currentMaterial = Anthracene;
    Record.stockPrepared[1] = 1;
    LoggedIn = loggedIn;
    showActive(ScreenId::SessionControl);
}

void benchStock()
{
    Record.currentMaterial = Anthracene;
    BenchMode = PrepareStock;
    showActive(ScreenId::SolutionPreparation);
}

// The measurement screen in its instrument view, or viewing a stored spectrum in its scan view.
void measurement(bool stored)
{
    Record.currentMaterial = Anthracene;
    Record.currentSlot[1] = 3;
    Record.stockPrepared[1] = 1;
    Record.dilutionPrepared[1][2] = 1;
    if (stored) {
        Record.measured[1][2] = 1;
        Record.scanStart[1][2] = 300;
        Record.scanEnd[1][2] = 500;
        for (int k = 0; k < SpectrumPoints; ++k)
            Record.absorbance[1][2][k] = 0.2f + 0.5f * std::exp(-std::pow((k - 313) / 12.0f, 2.0f));
    }
    LoggedIn = true;
    FRMME->Timer1->stop();
    showActive(ScreenId::Measurement);
}

void exportScreen()
{
    Record.measured[0][0] = 1;
    LoggedIn = true;
    showActive(ScreenId::Export);
}

// The export screen with a measurement ticked, so that Analyse is usable; `analyse` presses it.
void exportTicked(bool analyse)
{
    exportScreen();
    FRMEX->CheckBoxA01->setChecked(true);
    if (analyse) {
        ClickButton(FRMEX, "ButtonM3");
        showActive(ScreenId::Analysis);
    }
}

// The screens' controls of every kind, each shown where it can take the focus.
struct Case {
    const char* kind;
    std::function<void()> show;
    std::function<QWidget*()> control;
};

const Case cases[] = {
    {"edit", [] { sessionControl(false); }, [] { return FRMSC->EditA1; }},
    {"button", [] { sessionControl(false); }, [] { return FRMSC->ButtonA2; }},
    {"drop-down list", [] { sessionControl(true); }, [] { return FRMSC->ComboBoxB1; }},
    {"step button", [] { sessionControl(true); }, [] { return FRMSC->ButtonB1V; }},
    {"flask list", benchStock, [] { return FRMMS->ComboBoxA1; }},
    {"speed slider", benchStock, [] { return FRMMS->TrackBar1; }},
    {"lamp check box", [] { measurement(false); }, [] { return FRMME->CheckBoxL1; }},
    {"temperature edit", [] { measurement(false); }, [] { return FRMME->EditT1; }},
    {"mode radio button", [] { measurement(true); }, [] { return FRMME->RadioButtonM1; }},
    {"cursor edit", [] { measurement(true); }, [] { return FRMME->EditC1; }},
    {"cursor up-down", [] { measurement(true); }, [] { return FRMME->UpDown1; }},
    {"plot", [] { measurement(true); }, [] { return FRMME->PaintBox1; }},
    {"export box", exportScreen, [] { return FRMEX->CheckBoxA01; }},
    {"analyse button", [] { exportTicked(false); }, [] { return FRMEX->ButtonM3; }},
    {"analysis plot", [] { exportTicked(true); }, [] { return FRMAN->PaintBox1; }},
    {"analysis table", [] { exportTicked(true); }, [] { return FRMAN->StringGrid1; }},
    {"analysis wavelength edit", [] { exportTicked(true); }, [] { return FRMAN->EditW1; }},
};

} // namespace

class FocusMarkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshStart> fresh;

private slots:
    void initTestCase()
    {
        LoadScreenFonts();
        QApplication::setFont(ScreenFont());
        CreateScreensForTest();
    }

    void init()
    {
        fresh = std::make_unique<FreshStart>();
        SetFocusMarkMode(FocusMarkMode::Always);
    }

    void cleanup()
    {
        SetFocusMarkMode(FocusMarkMode::AfterKeyPress);
        fresh.reset();
    }

    void markStandsOutOnEverySide_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
            QTest::newRow(cases[i].kind) << i;
    }

    void markStandsOutOnEverySide()
    {
        QFETCH(int, index);
        cases[index].show();
        QWidget* control = cases[index].control();
        QVERIFY(control && control->isEnabled() && control->isVisible());
        QWidget* window = control->window();
        control->clearFocus();
        const QImage unfocused = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const QImage focused = window->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        const QPoint centre = place.center();
        const int reach = 5;  // pixels beyond the control's edge
        const struct {
            const char* side;
            QPoint step;
            int count;
        } sides[] = {
            {"left", {-1, 0}, centre.x() - place.left() + reach},
            {"right", {1, 0}, place.right() - centre.x() + reach},
            {"top", {0, -1}, centre.y() - place.top() + reach},
            {"bottom", {0, 1}, place.bottom() - centre.y() + reach},
        };
        for (const auto& s : sides)
            QVERIFY2(longestMarkRun(focused, unfocused, centre, s.step, s.count) >= 2,
                     qPrintable(QStringLiteral("%1 side of %2").arg(QLatin1String(s.side), control->objectName())));
    }

    // The mark lies just outside a control, unless there it would run over a neighbour or leave the window:
    // then just inside the control's edge.
    void markLiesOutsideUnlessThereIsNoRoom()
    {
        sessionControl(false);
        const auto placeOf = [](QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); };
        QCOMPARE(FocusMarkFrame(FRMSC->ButtonA2), placeOf(FRMSC->ButtonA2).adjusted(-2, -2, 2, 2));
        benchStock();
        QCOMPARE(FocusMarkFrame(FRMMS->TrackBar1), placeOf(FRMMS->TrackBar1));  // "Slow" and "Fast" lie below it
        QWidget window;
        window.resize(200, 100);
        auto* corner = new QPushButton(QStringLiteral("Corner"), &window);
        corner->setGeometry(0, 0, 80, 25);
        auto* middle = new QPushButton(QStringLiteral("Middle"), &window);
        middle->setGeometry(60, 50, 80, 25);
        QCOMPARE(FocusMarkFrame(corner), QRect(0, 0, 80, 25));
        QCOMPARE(FocusMarkFrame(middle), QRect(58, 48, 84, 29));
    }

    // As desktops do: a mouse user sees no mark; the first key press shows it, a mouse press hides it.
    void markShowsAfterAKeyAndHidesAfterTheMouse()
    {
        SetFocusMarkMode(FocusMarkMode::AfterKeyPress);
        QWidget* window = showActive(ScreenId::SessionControl);
        QWidget* edit = window->findChild<QWidget*>("EditA1");
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        const QImage byMouse = window->grab().toImage();
        QVERIFY(!FocusMarkShown());
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(FocusMarkShown());
        QVERIFY(window->grab().toImage() != byMouse);
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(!FocusMarkShown());
        QCOMPARE(window->grab().toImage(), byMouse);

        // Pictures for the guide: never a mark, keys or not.
        SetFocusMarkMode(FocusMarkMode::Never);
        QTest::keyClick(edit, Qt::Key_End);
        QVERIFY(!FocusMarkShown());
        QCOMPARE(window->grab().toImage(), byMouse);
    }
};

QTEST_MAIN(FocusMarkTest)
#include "focus_mark_test.moc"
