// The keyboard machinery every screen gets from the form library, on a small form of its own: which
// controls Tab stops at, where the focus goes when its control goes away, Enter on buttons, the focus
// back after a message box, the done-indicators, the up-down and the plot box.
#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "app/forms/keyboard_access.h"
#include "app/forms/qt_dialogs.h"
#include "app/forms/shell.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A form with one control of each kind the rules must tell apart, in this tab order:
// First, Off (disabled), Gone (hidden), Under (covered by Cover), the radio group (Two checked),
// Tick, Group (holding Inner), Last; Cover holds Top.
class SampleForm : public VistrelForm {
public:
    SampleForm() : VistrelForm(QStringLiteral("sample"), ScreenColors::Aqua)
    {
        First = PlaceButton(this, "First", {10, 10, 80, 25}, QStringLiteral("First"));
        Off = PlaceButton(this, "Off", {100, 10, 80, 25}, QStringLiteral("Off"));
        Gone = PlaceButton(this, "Gone", {190, 10, 80, 25}, QStringLiteral("Gone"));
        Under = PlaceButton(this, "Under", {10, 300, 80, 25}, QStringLiteral("Under"));
        Radios = new QGroupBox(QStringLiteral("Speed"), this);
        Radios->setGeometry(10, 50, 300, 40);
        One = new QRadioButton(QStringLiteral("One"), Radios);
        One->setGeometry(8, 16, 60, 18);
        Two = new QRadioButton(QStringLiteral("Two"), Radios);
        Two->setGeometry(78, 16, 60, 18);
        Three = new QRadioButton(QStringLiteral("Three"), Radios);
        Three->setGeometry(148, 16, 60, 18);
        Two->setChecked(true);
        One->setObjectName(QStringLiteral("One"));
        Two->setObjectName(QStringLiteral("Two"));
        Three->setObjectName(QStringLiteral("Three"));
        Tick = new QCheckBox(QStringLiteral("Tick"), this);
        Tick->setObjectName(QStringLiteral("Tick"));
        Tick->setGeometry(10, 100, 80, 19);
        Group = new QGroupBox(QStringLiteral("Step"), this);
        Group->setGeometry(10, 130, 200, 60);
        Inner = PlaceButton(Group, "Inner", {8, 20, 80, 25}, QStringLiteral("Inner"));
        Last = PlaceButton(this, "Last", {10, 200, 80, 25}, QStringLiteral("Last"));
        Cover = new QFrame(this);
        Cover->setGeometry(0, 280, 620, 100);
        Cover->setAutoFillBackground(true);
        Top = PlaceButton(Cover, "Top", {200, 30, 80, 25}, QStringLiteral("Top"));
        Off->setEnabled(false);
        Gone->hide();
        connect(First, &QPushButton::clicked, this, [this] { ++firstClicks; });
    }
    QPushButton* First;
    QPushButton* Off;
    QPushButton* Gone;
    QPushButton* Under;
    QGroupBox* Radios;
    QRadioButton* One;
    QRadioButton* Two;
    QRadioButton* Three;
    QCheckBox* Tick;
    QGroupBox* Group;
    QPushButton* Inner;
    QPushButton* Last;
    QFrame* Cover;
    QPushButton* Top;
    int firstClicks = 0;
};

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Presses a key on whatever has the focus, as a keyboard user does, and lets queued work run.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* w = QApplication::focusWidget();
    QVERIFY2(w, "nothing has the focus");
    QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
}

} // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleForm> form;

private slots:
    void init()
    {
        form = std::make_unique<SampleForm>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->First->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), QStringLiteral("First"));
    }

    void cleanup() { form.reset(); }

    // Tab passes over disabled, hidden and covered controls, and stops at a radio group once, at its
    // checked button; Shift+Tab goes the same way back.
    void tabStopsOnlyAtUsableControls()
    {
        QStringList forward;
        for (int i = 0; i < 6; ++i) {
            press(Qt::Key_Tab);
            forward << focusName();
        }
        QCOMPARE(forward, (QStringList{"Two", "Tick", "Inner", "Last", "Top", "First"}));
        QStringList back;
        for (int i = 0; i < 6; ++i) {
            press(Qt::Key_Tab, Qt::ShiftModifier);
            back << focusName();
        }
        QCOMPARE(back, (QStringList{"Top", "Last", "Inner", "Tick", "Two", "First"}));

        // Arrows move within the group and check the button they reach; Tab then leaves the group.
        form->Two->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        QCOMPARE(focusName(), QStringLiteral("Three"));
        QVERIFY(form->Three->isChecked());
        press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Tick"));
    }

    // When an action disables the focused control, the focus goes, once the action is over, to the next
    // control after it that can take it then: one the same action enabled counts.
    void focusMovesOnFromADisabledControl()
    {
        form->Last->setEnabled(false);
        form->Inner->setFocus(Qt::TabFocusReason);
        connect(form->Inner, &QPushButton::clicked, form.get(), [this] {
            form->Group->setEnabled(false);  // the step is done ...
            form->Last->setEnabled(true);    // ... and the next one opens
        });
        press(Qt::Key_Space);
        QCOMPARE(focusName(), QStringLiteral("Last"));

        // Disabled directly, with nothing enabled after it: the next stop round the chain.
        form->Last->setEnabled(false);
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Top"));
    }

    void focusMovesOnFromAHiddenOrCoveredControl()
    {
        form->Tick->setFocus(Qt::TabFocusReason);
        form->Tick->hide();
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Inner"));

        // A panel shown over the focused control: the focus goes on to the next stop after it.
        form->Cover->hide();
        form->Under->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), QStringLiteral("Under"));
        form->Cover->show();
        form->Cover->raise();
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Two"));
    }

    // Enter in an edit moves on past covered controls too.
    void enterInAnEditSkipsCoveredControls()
    {
        FormEdit* edit = PlaceEdit(form.get(), "Edit", {400, 200, 80, 21});
        QWidget::setTabOrder(edit, form->Under);
        QWidget::setTabOrder(form->Under, form->Top);
        FocusNextControl(edit);
        QCOMPARE(focusName(), QStringLiteral("Top"));
    }

    // A window shown again starts at its first stop, not where an earlier visit left the focus.
    void aWindowShownAgainStartsAtItsFirstStop()
    {
        form->Last->setFocus(Qt::TabFocusReason);
        form->hide();
        form->Last->setEnabled(false);
        form->First->setEnabled(false);
        QCoreApplication::processEvents();
        form->show();
        QTRY_VERIFY(form->focusWidget());  // the window's own focus, which it takes when it is active
        QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("Two"));
    }

    // Enter presses the focused button once and toggles a focused check box, as Space does.
    void enterPressesButtonsAndCheckBoxes()
    {
        press(Qt::Key_Return);
        QCOMPARE(form->firstClicks, 1);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form->firstClicks, 2);
        form->Tick->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(form->Tick->isChecked());
        press(Qt::Key_Space);
        QVERIFY(!form->Tick->isChecked());
    }

    // After a message box the focus is back on the control that raised it.
    void messageBoxGivesTheFocusBack()
    {
        QtDialogs dialogs;
        form->Inner->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(qobject_cast<QMessageBox*>(box));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        dialogs.notice("Not available for this experiment");
        QCoreApplication::processEvents();
        QCOMPARE(focusName(), QStringLiteral("Inner"));
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
    }

    // A done-indicator: drawn like a usable check box, but no focus, no mouse, no keys; a screen reader
    // hears a read-only check box, "done" or "not done", with nothing to press.
    void indicatorIsReadOnly()
    {
        auto* box = new IndicatorBox(QStringLiteral("Stock solution prepared"), form.get());
        box->setGeometry(300, 100, 160, 19);
        box->show();
        QVERIFY(box->isEnabled());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 9));
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Stock solution prepared"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("not done"));
        QVERIFY(iface->state().readOnly && iface->state().checkable && !iface->state().checked);
        QVERIFY(!iface->state().disabled && !iface->state().focusable);
        QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
        box->setChecked(true);
        QVERIFY(iface->state().checked);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("done"));
        // Its tick and caption are drawn as black as a usable box's.
        auto* live = new QCheckBox(QStringLiteral("Stock solution prepared"), form.get());
        live->setGeometry(300, 130, 160, 19);
        live->setChecked(true);
        live->setFocusPolicy(Qt::NoFocus);
        live->show();
        QCOMPARE(box->grab().toImage(), live->grab().toImage());
    }

    // The up-down is one stop for the keyboard; the arrow keys step it as its arrow buttons do.
    void upDownStepsByArrowKeys()
    {
        auto* upDown = new HorizontalUpDown(form.get());
        upDown->setGeometry(300, 200, 32, 21);
        upDown->setBounds(10, 12);
        upDown->setPosition(11);
        int clicks = 0;
        upDown->onClick = [&clicks] { ++clicks; };
        upDown->show();
        QWidget::setTabOrder(form->Last, upDown);
        form->Last->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), upDown);
        press(Qt::Key_Right);
        press(Qt::Key_Right);  // held at the upper bound, but still a click
        QCOMPARE(upDown->position(), 12);
        press(Qt::Key_Left);
        press(Qt::Key_Down);
        QCOMPARE(upDown->position(), 10);
        press(Qt::Key_Up);
        QCOMPARE(upDown->position(), 11);
        QCOMPARE(clicks, 5);
        QCOMPARE(upDown->Prev->focusPolicy(), Qt::NoFocus);
        QCOMPARE(upDown->Next->focusPolicy(), Qt::NoFocus);
    }

    // The plot box: reached by Tab, never by a click (the edit keeps the focus the user gave it), and its
    // keys go to its owner.
    void plotBoxTakesTheKeyboardNotTheMouse()
    {
        auto* plot = new PlotBox(form.get());
        plot->setGeometry(300, 230, 200, 40);
        QList<int> keys;
        plot->onKey = [&keys](int key) {
            keys << key;
            return true;
        };
        int clicks = 0;
        plot->onClick = [&clicks](int) { ++clicks; };
        plot->show();
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks, 1);
        QCOMPARE(focusName(), QStringLiteral("First"));
        QWidget::setTabOrder(form->Last, plot);
        form->Last->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), plot);
        press(Qt::Key_PageUp);
        press(Qt::Key_Left);
        QCOMPARE(keys, (QList<int>{Qt::Key_PageUp, Qt::Key_Left}));
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
