// The session control screen on the real form: login, the step rules on its controls, the selectors,
// the Delete/Reset/Log Out/Exit buttons and the moves to the other screens.
#include "appcore/supervisor_settings.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "tests/support/screen_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// These helpers look the control up by its object name on every call, so they need the forms that
// initTestCase() creates.
QLineEdit* edit(const char* name) { return Control<QLineEdit>(FRMSC, name); }
QPushButton* button(const char* name) { return Control<QPushButton>(FRMSC, name); }
QCheckBox* check(const char* name) { return Control<QCheckBox>(FRMSC, name); }
QComboBox* combo(const char* name) { return Control<QComboBox>(FRMSC, name); }

// Writes a session file with the given identity and whatever `work` puts into the work block.
void writeSession(const char* reference, const char* password, const char* name,
                  const std::function<void()>& work = {})
{
    // Everything is cleared before the identity is set, and the work callback runs last, so a
    // callback states only what differs from a fresh session. It writes into the global Record,
    // not into an argument.
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign(reference);
    Record.password.assign(password);
    Record.studentName.assign(name);
    // The default argument is an empty std::function. It tests as false, and calling it would
    // throw.
    if (work)
        work();
    QVERIFY(SaveSession());
    // Without this reset the data would still be in memory, and a login that failed to read the
    // file could go unnoticed.
    ResetProgramState();
}

// Picks an item from a drop-down list the way a user does: open it, move to the item, press Enter.
void choose(QComboBox* box, int index)
{
    // Real key presses are used because the screen has to react to a user's choice, while
    // selections made by the code itself are meant to run no handler.
    QVERIFY(box->isEnabled());
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    // Moves one row per key press and counts along: from row 0 to index 3 it sends Down three
    // times, and if the item is already current it sends nothing. The count holds as long as each
    // press moves exactly one row.
    for (int at = view->currentIndex().row(); at != index; at += at < index ? 1 : -1)
        QTest::keyClick(view, at < index ? Qt::Key_Down : Qt::Key_Up);
    // Return confirms the choice and closes the list. The wait after it makes sure that the caller
    // sees the finished state.
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
}

// The texts are added to whatever the edits already hold, so both must be empty before the call,
// as they are on a freshly logged-out screen.
void typeAndLogIn(const QString& reference, const QString& password)
{
    QTest::keyClicks(edit("EditA1"), reference);
    QTest::keyClicks(edit("EditA2"), password);
    ClickButton(FRMSC, "ButtonA2");
}

// The names of the enabled step buttons and ticked indicators, for comparing with a table row.
QString enabledSteps()
{
    // The names come out in the fixed order of this list, and the expected strings in the tests
    // must follow it. ComboBoxC1 is included because the measurement number goes on and off with
    // the step buttons.
    QStringList on;
    for (const char* name : {"ButtonB1G", "ButtonB1V", "ButtonB1D", "ComboBoxC1", "ButtonC1G", "ButtonC1V",
                             "ButtonC1D", "ButtonC2G", "ButtonC2V", "ButtonC2D"})
        if (FRMSC->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled())
            on << QString::fromLatin1(name);
    return on.join(QLatin1Char(' '));
}

QString tickedIndicators()
{
    // The same scheme for the three check boxes, which only display the state of the work. An
    // empty string means that none is ticked.
    QStringList on;
    for (const char* name : {"CheckBoxB1", "CheckBoxC1", "CheckBoxC2"})
        if (check(name)->isChecked())
            on << QString::fromLatin1(name);
    return on.join(QLatin1Char(' '));
}

bool visible(ScreenId id) { return Screen(id)->isVisible(); }

} // namespace

// Tests on one shared form. The usual pattern is writeSession() to put a file on disk,
// showLoggedOut() to rebuild the screen from the cleared state, then typeAndLogIn(). The config
// folder lasts for the whole run, while the scratch folder and dialogs are new for each test.
class SessionControlTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

    // Shows the screen again so that it is rebuilt from the current state. It does not log anyone
    // out itself: the caller must have reset the state, as init() and writeSession() do.
    void showLoggedOut()
    {
        ShowScreen(ScreenId::SessionControl);
        FRMSC->activateWindow();
        // A control reports hasFocus() only while its window is the active one, so the focus
        // checks depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(FRMSC));
    }

private slots:
    void initTestCase()
    {
        // No supervisor settings are written here. supervisorLoginNeedsTheStoredCredentials()
        // relies on that for its first step.
        qputenv("VISTREL_CONFIG_DIR", config.path().toLocal8Bit());
        CreateScreensForTest();
    }

    void init()
    {
        // The folder has to exist before anything is saved, and the state must be clean before the
        // screen is shown. The dialogs come before the screen, so they are in place for whatever
        // it might ask.
        dir = std::make_unique<ScratchDirectory>();
        ResetProgramState();
        dialogs = std::make_unique<RecordingDialogs>();
        showLoggedOut();
    }

    void cleanup()
    {
        // Both are gone before the next init() makes new ones, so no notice, answer or file is
        // carried from one test to the next.
        dialogs.reset();
        dir.reset();
    }

    void controlsSitWhereTheyBelong()
    {
        // The caption is null for controls without a button text. An entry that has a caption must
        // be a QPushButton, because it is cast to one.
        struct Place {
            const char* name;
            QRect rect;
            const char* caption;
        };
        // The rectangles are x, y, width and height within the parent widget, as geometry()
        // reports them.
        const Place places[] = {
            {"BevelA", {16, 16, 376, 130}, nullptr},         {"EditA1", {184, 28, 192, 21}, nullptr},
            {"EditA2", {184, 54, 192, 21}, nullptr},         {"ButtonA1", {48, 112, 100, 25}, "Supervisor Login"},
            {"ButtonA2", {276, 112, 100, 25}, "Student Login"}, {"BevelB", {16, 160, 376, 104}, nullptr},
            {"ComboBoxB1", {48, 199, 136, 21}, nullptr},     {"ButtonB1G", {184, 227, 48, 25}, "Go"},
            {"ButtonB1V", {254, 227, 48, 25}, "View"},       {"ButtonB1D", {328, 227, 48, 25}, "Delete"},
            {"BevelC", {16, 278, 376, 154}, nullptr},        {"ComboBoxC1", {48, 322, 51, 21}, nullptr},
            {"ButtonC1G", {184, 358, 48, 25}, "Go"},         {"ButtonC1V", {256, 358, 48, 25}, "View"},
            {"ButtonC1D", {328, 358, 48, 25}, "Delete"},     {"ButtonC2G", {184, 398, 48, 25}, "Go"},
            {"ButtonC2V", {256, 398, 48, 25}, "View"},       {"ButtonC2D", {328, 398, 48, 25}, "Delete"},
            {"BevelM", {405, 16, 203, 416}, nullptr},        {"LabelM1", {416, 30, 176, 390}, nullptr},
            {"ButtonM1", {16, 448, 75, 25}, "Export"},       {"ButtonM2", {216, 448, 75, 25}, "Reset"},
            {"ButtonM3", {317, 448, 75, 25}, "Log Out"},     {"ButtonM4", {533, 448, 75, 25}, "Exit"},
        };
        for (const Place& p : places) {
            auto* w = FRMSC->findChild<QWidget*>(QString::fromLatin1(p.name));
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), p.rect);
            if (p.caption)
                QCOMPARE(qobject_cast<QPushButton*>(w)->text(), QString::fromLatin1(p.caption));
        }
        // For labels and check boxes only the place and the text are fixed here, not the size.
        struct Caption {
            const char* name;
            QPoint at;
            const char* text;
        };
        const Caption captions[] = {
            {"LabelA1", {48, 32}, "Session reference:"},
            {"LabelA2", {48, 59}, "Password:"},
            {"LabelA3", {48, 86}, "Student name:"},
            {"LabelB0", {48, 171}, "Step 1 - Select the sample and prepare a stock solution"},
            {"LabelC0", {48, 290}, "Step 2 - Prepare and measure an absorption sample"},
            {"LabelC1", {112, 326}, "Measurement number (01 to 10)"},
            {"CheckBoxB1", {48, 231}, "Stock solution prepared"},
            {"CheckBoxC1", {48, 362}, "Dilution prepared"},
            {"CheckBoxC2", {48, 402}, "Spectrum measured"},
        };
        for (const Caption& c : captions) {
            auto* w = FRMSC->findChild<QWidget*>(QString::fromLatin1(c.name));
            QVERIFY2(w, c.name);
            QCOMPARE(w->pos(), c.at);
            // The table mixes two widget types: whatever is not a QLabel is read as a QCheckBox,
            // so an entry of a third type would need its own case.
            const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                          : qobject_cast<QCheckBox*>(w)->text();
            QCOMPARE(text, QString::fromLatin1(c.text));
        }
        QCOMPARE(Control<QLabel>(FRMSC, "LabelB0")->palette().color(QPalette::WindowText), ScreenColors::Blue);
        // Only the position of the student's name is checked, since the label has no text while
        // nobody is logged in.
        QCOMPARE(Control<QLabel>(FRMSC, "LabelA4")->pos(), QPoint(190, 86));

        // The item index is the material number less one, so "Unknown" at index 3 is material 4.
        // The measurement numbers work the same way: index 0 is "01" and index 9 is "10".
        QCOMPARE(combo("ComboBoxB1")->count(), 4);
        QCOMPARE(combo("ComboBoxB1")->itemText(3), QStringLiteral("Unknown"));
        QCOMPARE(combo("ComboBoxC1")->count(), 10);
        QCOMPARE(combo("ComboBoxC1")->itemText(0), QStringLiteral("01"));
        QCOMPARE(combo("ComboBoxC1")->itemText(9), QStringLiteral("10"));
        QCOMPARE(edit("EditA2")->echoMode(), QLineEdit::Password);
        // The masking character comes from the widget's style and differs between platform styles,
        // so it is asked from the edit's own style.
        QCOMPARE(edit("EditA2")->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), int('*'));

        QCOMPARE(Control<QLabel>(FRMSC, "LabelM1")->text(),
                 DisplayText("Don't forget to read the pdf file:\r\n\"Getting Started\", available from the\r\n"
                             "START menu in the Kavlo folder.\r\n\r\nADVICE FOR DEMO\r\n\r\n"
                             "To run the demonstration session,\r\nuse \"Session Reference\" = \"DEMO\" \r\n"
                             "and leave the \"Password\" blank (i.e.\r\nno password). To start, press the\r\n"
                             "<Student Login> button.\r\n\r\nADVICE FOR STUDENTS\r\n\r\n"
                             "Your supervisor will have created a\r\nsession file specifically tailored for\r\n"
                             "you. To start your measurement\r\nsession, you will need to enter the\r\n"
                             "\"Session Reference\" and \"Password\"\r\nissued to you, then press the\r\n"
                             "<Student Login> button.\r\n\r\nADVICE FOR SUPERVISORS\r\n\r\n"
                             "When you login as a supervisor, you\r\ncan create session files tailored for\r\n"
                             "individual students."));
    }

    // The order can be checked while logged out because disabled controls stay in the focus chain;
    // only the Tab key skips them.
    void tabOrderAndCursors()
    {
        const QStringList expected = {
            "EditA1",    "EditA2",    "ButtonA1",  "ButtonA2",   "ComboBoxB1", "CheckBoxB1", "ButtonB1G", "ButtonB1V",
            "ButtonB1D", "ComboBoxC1", "CheckBoxC1", "ButtonC1G", "ButtonC1V", "ButtonC1D", "CheckBoxC2", "ButtonC2G",
            "ButtonC2V", "ButtonC2D", "ButtonM1",  "ButtonM2",   "ButtonM3",   "ButtonM4"};
        QStringList chain;
        QWidget* w = edit("EditA1");
        // The chain is a ring, so the walk ends when it is back at EditA1. It also passes widgets
        // that are not in the list, such as labels, and these are left out before the comparison.
        do {
            if (expected.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != edit("EditA1"));
        QCOMPARE(chain, expected);
        for (const QString& name : expected)
            QCOMPARE(FRMSC->findChild<QWidget*>(name)->cursor().shape(), Qt::PointingHandCursor);
    }

    // The state left by init(): no session is open, so nothing that would work on one may be
    // enabled. Exit is the one button outside the login frame that stays available.
    void loggedOutOffersLoginAndExitWithFocusOnTheReference()
    {
        for (const char* name : {"EditA1", "EditA2", "ButtonA1", "ButtonA2", "ButtonM4"})
            QVERIFY2(FRMSC->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        QCOMPARE(enabledSteps(), QString());
        for (const char* name : {"ComboBoxB1", "ButtonM1", "ButtonM2", "ButtonM3", "CheckBoxB1"})
            QVERIFY2(!FRMSC->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        // The focus can arrive a little after the window becomes active, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(edit("EditA1")->hasFocus());
    }

    void studentLogin_data()
    {
        QTest::addColumn<QString>("typedReference");
        QTest::addColumn<QString>("typedPassword");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("shownReference");
        // Shows two things at once: the reference turns to upper case while it is typed, and an
        // empty password matches a session saved without one.
        QTest::newRow("demo typed in lower case, empty password") << "demo" << "" << true << "DEMO";
        QTest::newRow("right password") << "ABC" << "Secret" << true << "ABC";
        // The reference ignores case because it is upper-cased, but the password doesn't: "secret"
        // is not "Secret".
        QTest::newRow("password differs in case") << "ABC" << "secret" << false << "ABC";
        // The file ".kvl" exists and its password is empty as well, so nothing but the empty
        // reference itself can be the reason for the refusal.
        QTest::newRow("empty reference with a file of the empty name") << "" << "" << false << "";
        QTest::newRow("no such session") << "XYZ" << "" << false << "XYZ";
    }

    void studentLogin()
    {
        QFETCH(QString, typedReference);
        QFETCH(QString, typedPassword);
        QFETCH(bool, succeeds);
        QFETCH(QString, shownReference);
        // All three sessions are present in every row, so a wrong file could be opened and would
        // show up as the wrong name or result.
        writeSession("DEMO", "", "Demonstration");
        writeSession("ABC", "Secret", "Ann Lee");
        writeSession("", "", "Nobody");  // Sessions/.kvl
        // writeSession() has reset the state since init() showed the screen, so the screen is
        // built again before typing.
        showLoggedOut();

        typeAndLogIn(typedReference, typedPassword);
        QCOMPARE(LoggedIn, succeeds);
        QCOMPARE(edit("EditA1")->text(), shownReference);
        // The password stays in its box whether the login succeeds or not.
        QCOMPARE(edit("EditA2")->text(), typedPassword);
        if (succeeds) {
            QVERIFY(dialogs->notices.empty());
            // A successful login locks its own controls, so a second login needs a Log Out first.
            for (const char* name : {"EditA1", "EditA2", "ButtonA1", "ButtonA2"})
                QVERIFY2(!FRMSC->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
            QCOMPARE(Control<QLabel>(FRMSC, "LabelA4")->text(), QString::fromStdString(Record.studentName.str()));
            // Without this line the comparison above would also pass if the label and the record
            // were both empty.
            QVERIFY(!Control<QLabel>(FRMSC, "LabelA4")->text().isEmpty());
            for (const char* name : {"ComboBoxB1", "ButtonM1", "ButtonM2", "ButtonM3", "ButtonM4"})
                QVERIFY2(FRMSC->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        } else {
            // The whole list is compared, so a second notice would fail the test as well.
            QCOMPARE(dialogs->notices, std::vector<std::string>{"Invalid Student Login."});
            QVERIFY(edit("EditA1")->isEnabled() && button("ButtonA2")->isEnabled());
        }
    }

    void longStudentNameStaysInTheLoginFrame()
    {
        const std::string name(32, 'W');  // the widest name a record holds
        writeSession("WIDE", "", name.c_str());
        showLoggedOut();
        typeAndLogIn("WIDE", "");
        QVERIFY(LoggedIn);
        auto* label = Control<QLabel>(FRMSC, "LabelA4");
        QCOMPARE(label->text(), QString::fromStdString(name));
        QCOMPARE(label->pos(), QPoint(190, 86));
        // The edit ends at pixel 184 + 192 - 1 = 375. The label starts at 190, so the 32 wide
        // letters have 186 pixels to fit into.
        QVERIFY2(label->geometry().right() <= edit("EditA1")->geometry().right(),
                 qPrintable(QString::number(label->geometry().right())));
    }

    // Both the main Return key and the keypad's Enter are tried, since Qt reports them as
    // different keys.
    void enterMovesTheFocusForward()
    {
        edit("EditA1")->setFocus();
        QTest::keyClick(edit("EditA1"), Qt::Key_Return);
        QTRY_VERIFY(edit("EditA2")->hasFocus());
        QTest::keyClick(edit("EditA2"), Qt::Key_Enter);
        QTRY_VERIFY(button("ButtonA1")->hasFocus());  // Supervisor Login, the next in the tab order
        QVERIFY(dialogs->notices.empty());        // and nothing was pressed
        QVERIFY(!LoggedIn);
    }

    // The first four rows have compound 3 selected and the last two the Unknown. The columns from
    // "stock" to "measured" describe compound 3 in all rows, so the Unknown rows show which of its
    // flags must be ignored.
    void stepRules_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<bool>("dilution");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<bool>("unknownMeasured");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("slotShown");
        // The record's current slot is 6, yet the list shows "01" because without a stock solution
        // there is nothing to number. The set unknownMeasured must have no effect while a compound
        // is selected.
        QTest::newRow("compound, no stock") << 3 << false << false << false << true << "ButtonB1G" << "" << "01";
        QTest::newRow("stock, no dilution") << 3 << true << false << false << true
                                            << "ButtonB1V ButtonB1D ComboBoxC1 ButtonC1G" << "CheckBoxB1" << "06";
        // A finished step swaps its buttons: Go turns off and View and Delete turn on, while the
        // next step's Go becomes available.
        QTest::newRow("stock and dilution")
            << 3 << true << true << false << true << "ButtonB1V ButtonB1D ComboBoxC1 ButtonC1V ButtonC1D ButtonC2G"
            << "CheckBoxB1 CheckBoxC1" << "06";
        QTest::newRow("stock, dilution, spectrum")
            << 3 << true << true << true << false
            << "ButtonB1V ButtonB1D ComboBoxC1 ButtonC1V ButtonC1D ButtonC2V ButtonC2D"
            << "CheckBoxB1 CheckBoxC1 CheckBoxC2" << "06";
        // For the Unknown a fully measured compound 3 in the record must not show through.
        QTest::newRow("Unknown, not measured") << 4 << true << true << true << false << "ButtonC2G"
                                               << "CheckBoxB1 CheckBoxC1" << "01";
        // The Unknown needs no preparation by the student, so the first two boxes are ticked
        // although both flags in the record are false. Only the measurement is left to do, view or
        // delete.
        QTest::newRow("Unknown, measured") << 4 << false << false << false << true << "ButtonC2V ButtonC2D"
                                           << "CheckBoxB1 CheckBoxC1 CheckBoxC2" << "01";
    }

    void stepRules()
    {
        QFETCH(int, material);
        QFETCH(bool, stock);
        QFETCH(bool, dilution);
        QFETCH(bool, measured);
        QFETCH(bool, unknownMeasured);
        QFETCH(QString, enabled);
        QFETCH(QString, ticked);
        QFETCH(QString, slotShown);
        // Array indexes are one less than the numbers on the screen: compound 3 is index 2 and
        // slot 6 is index 5.
        writeSession("STEP", "", "Steps", [&] {
            Record.currentMaterial = material;
            Record.currentSlot[2] = 6;
            Record.stockPrepared[2] = stock;
            Record.dilutionPrepared[2][5] = dilution;
            Record.measured[2][5] = measured;
            Record.unknownMeasured = unknownMeasured;
        });
        showLoggedOut();
        typeAndLogIn("STEP", "");
        QVERIFY(LoggedIn);

        QCOMPARE(enabledSteps(), enabled);
        QCOMPARE(tickedIndicators(), ticked);
        QCOMPARE(combo("ComboBoxB1")->currentIndex(), material - 1);
        QCOMPARE(combo("ComboBoxC1")->currentText(), slotShown);
        QCOMPARE(Record.currentMaterial, material);  // the refresh's own selections ran no handler
        // The stored slot stays 6 even in the rows where the list shows "01", so the display must
        // not be written back into the record.
        QCOMPARE(Record.currentSlot[2], 6);
        // The check boxes only report, so they stay disabled even when ticked; a click must not
        // change the work.
        for (const char* name : {"CheckBoxB1", "CheckBoxC1", "CheckBoxC2"})
            QVERIFY2(!check(name)->isEnabled(), name);
    }

    void choosingASlotWithoutDilutionOffersOnlyItsGo()
    {
        // Slot 1 of the first compound is complete and the other nine are empty, so changing the
        // slot has a visible effect on the buttons.
        writeSession("SLOT", "", "Slots", [] {
            Record.stockPrepared[0] = 1;
            Record.dilutionPrepared[0][0] = 1;
            Record.measured[0][0] = 1;
        });
        // The bytes are kept to show at the end that changing the slot and the material leaves the
        // file untouched.
        const std::string fileBefore = ReadFileBytes(dir->sessions() / "SLOT.kvl");
        showLoggedOut();
        typeAndLogIn("SLOT", "");
        QCOMPARE(enabledSteps(), QStringLiteral("ButtonB1V ButtonB1D ComboBoxC1 ButtonC1V ButtonC1D ButtonC2V ButtonC2D"));

        // Index 3 is slot 4, which has no dilution. The stock buttons stay as they were, and of
        // step 2 only the dilution's Go is left.
        choose(combo("ComboBoxC1"), 3);
        QCOMPARE(Record.currentSlot[0], 4);
        QCOMPARE(combo("ComboBoxC1")->currentText(), QStringLiteral("04"));
        QCOMPARE(enabledSteps(), QStringLiteral("ButtonB1V ButtonB1D ComboBoxC1 ButtonC1G"));
        QCOMPARE(tickedIndicators(), QStringLiteral("CheckBoxB1"));

        // The slot list falls back to "01" because the Unknown has a single measurement and no
        // slots to choose from.
        choose(combo("ComboBoxB1"), 3);  // the Unknown
        QCOMPARE(Record.currentMaterial, 4);
        QCOMPARE(combo("ComboBoxC1")->currentText(), QStringLiteral("01"));
        QCOMPARE(enabledSteps(), QStringLiteral("ButtonC2G"));
        QCOMPARE(ReadFileBytes(dir->sessions() / "SLOT.kvl"), fileBefore);  // choices are not saved by themselves
    }

    void deletingTheStockClearsItsMeasurementsAndSaves()
    {
        // Compound 2 gets two complete slots, 3 and 7, with a gap between them, and slot 7 is
        // current. Deleting must therefore reach beyond the slot that is selected.
        writeSession("DEL", "pw", "Del", [] {
            Record.currentMaterial = 2;
            Record.stockPrepared[1] = 1;
            for (int s : {3, 7}) {
                Record.dilutionPrepared[1][s - 1] = 1;
                Record.measured[1][s - 1] = 1;
            }
            Record.currentSlot[1] = 7;
        });
        showLoggedOut();
        typeAndLogIn("DEL", "pw");
        QCOMPARE(combo("ComboBoxC1")->currentText(), QStringLiteral("07"));

        // First the refusal: with "no" as the answer the record and the button must stay as they
        // are.
        dialogs->answer(false);
        ClickButton(FRMSC, "ButtonB1D");
        QVERIFY(Record.stockPrepared[1] && Record.measured[1][2]);
        QVERIFY(button("ButtonB1D")->isEnabled());

        dialogs->answer(true);
        ClickButton(FRMSC, "ButtonB1D");
        QCOMPARE(dialogs->questions.back(),
                 std::string("This will reset the stock solution. It will also delete\r\nall measurements made using "
                             "the stock solution.\r\nAre you sure?"));
        // Read back from the file, not from Record, which proves that the deletion was saved at
        // once and not just made in memory.
        SessionRecord saved{};
        QVERIFY(LoadRecordFile(SessionFileName("DEL"), saved));
        QVERIFY(!saved.stockPrepared[1] && !saved.measured[1][2] && !saved.measured[1][6]);
        QVERIFY(!saved.dilutionPrepared[1][2] && !saved.dilutionPrepared[1][6]);
        // With the stock gone the current slot returns to 1, so a new stock solution starts at the
        // first measurement and not at 7.
        QCOMPARE(saved.currentSlot[1], 1);
        QCOMPARE(combo("ComboBoxC1")->currentText(), QStringLiteral("01"));
        // Back to the state of a compound without stock, where preparing one is the only step
        // offered.
        QCOMPARE(enabledSteps(), QStringLiteral("ButtonB1G"));
        QCOMPARE(tickedIndicators(), QString());
    }

    void resetKeepsTheIdentity()
    {
        // The selected material is 3 and has a stock solution, so both the return to the first
        // material and the lost work can be seen.
        writeSession("RST", "pw", "Rosa", [] {
            Record.currentMaterial = 3;
            Record.stockPrepared[2] = 1;
        });
        showLoggedOut();
        typeAndLogIn("RST", "pw");
        dialogs->answer(true);
        ClickButton(FRMSC, "ButtonM2");
        QCOMPARE(dialogs->questions.back(), std::string("This will erase all data.\r\nAre you sure?"));
        QCOMPARE(combo("ComboBoxB1")->currentText(), QStringLiteral("Acenaphthene"));
        QCOMPARE(edit("EditA1")->text(), QStringLiteral("RST"));
        QCOMPARE(Control<QLabel>(FRMSC, "LabelA4")->text(), QStringLiteral("Rosa"));
        // Reset clears the work and not the login: the student stays in the session and goes on
        // with an empty record.
        QVERIFY(LoggedIn);
        SessionRecord saved{};
        // The file must hold the reset state together with the old password, otherwise the student
        // could not log in again.
        QVERIFY(LoadRecordFile(SessionFileName("RST"), saved));
        QCOMPARE(saved.currentMaterial, 1);
        QVERIFY(!saved.stockPrepared[2]);
        QCOMPARE(saved.password.str(), std::string("pw"));
    }

    void logOutThenLogInGivesTheSavedWorkBack()
    {
        writeSession("OUT", "pw", "Otto");
        showLoggedOut();
        typeAndLogIn("OUT", "pw");
        // Work done meanwhile on another screen, in memory and not yet saved.
        Record.stockPrepared[0] = 1;
        // 3.5 has an exact binary form, so it comes back from the file unchanged.
        Record.stockWeight[0] = 3.5f;
        // Record was changed behind the screen's back, so the controls are brought into line by
        // hand, as a return from another screen would do.
        FRMSC->RefreshSessionControl();

        // Logging out saves the open session, which the second login below proves: nothing else in
        // this test writes the stock solution to the file.
        dialogs->answer(true);
        ClickButton(FRMSC, "ButtonM3");
        QCOMPARE(dialogs->questions.back(), std::string("This will end your session.\r\nAre you sure?"));
        QVERIFY(!LoggedIn);
        // The record in memory is cleared as well, so the work found after the next login can only
        // have come from the file.
        QVERIFY(!Record.stockPrepared[0]);
        QCOMPARE(edit("EditA1")->text(), QString());
        QCOMPARE(Control<QLabel>(FRMSC, "LabelA4")->text(), QString());
        QVERIFY(edit("EditA1")->isEnabled());
        QTRY_VERIFY(edit("EditA1")->hasFocus());

        // Both edits are empty again after the logout, which typeAndLogIn() needs because it adds
        // to what is there.
        typeAndLogIn("OUT", "pw");
        QVERIFY(LoggedIn);
        QVERIFY(Record.stockPrepared[0]);
        QCOMPARE(Record.stockWeight[0], 3.5f);
        QCOMPARE(tickedIndicators(), QStringLiteral("CheckBoxB1"));
    }

    void exitAsksFirst()
    {
        writeSession("EXIT", "", "Eve");
        showLoggedOut();
        typeAndLogIn("EXIT", "");
        Record.stockPrepared[0] = 1;  // unsaved
        const std::string fileBefore = ReadFileBytes(dir->sessions() / "EXIT.kvl");
        // The counter may already have been raised earlier in the run, so the test looks at the
        // difference and not at the absolute value.
        const int endsBefore = EndProgramCalls();

        // Answering "no" must leave everything alone: the program, the login, the unsaved work and
        // the visible screen.
        dialogs->answer(false);
        ClickButton(FRMSC, "ButtonM4");
        QCOMPARE(dialogs->questions.back(), std::string("This will end the program.\r\nAre you sure?"));
        QCOMPARE(EndProgramCalls(), endsBefore);
        QVERIFY(LoggedIn && Record.stockPrepared[0]);
        QVERIFY(FRMSC->isVisible());

        dialogs->answer(true);
        ClickButton(FRMSC, "ButtonM4");
        QCOMPARE(EndProgramCalls(), endsBefore + 1);
        // This is the difference from Log Out, which does save: the stock solution set above is
        // lost on exit and the file keeps its old bytes.
        QCOMPARE(ReadFileBytes(dir->sessions() / "EXIT.kvl"), fileBefore);  // nothing saved on the way out
    }

    // Each row's material is chosen so that its button is enabled with the record written by the
    // test. The modes and screens are passed as int to fit the columns.
    void goAndViewOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("benchMode");
        QTest::addColumn<int>("screen");
        const int bench = static_cast<int>(ScreenId::SolutionPreparation);
        const int measure = static_cast<int>(ScreenId::Measurement);
        QTest::newRow("stock Go") << "ButtonB1G" << 1 << int(PrepareStock) << bench;
        QTest::newRow("stock View") << "ButtonB1V" << 2 << int(ViewStock) << bench;
        QTest::newRow("dilution Go") << "ButtonC1G" << 2 << int(PrepareDilution) << bench;
        QTest::newRow("dilution View") << "ButtonC1V" << 3 << int(ViewDilution) << bench;
        // A bench mode of 0 means that the button leads somewhere other than the bench and must
        // leave BenchMode as the reset state had it.
        QTest::newRow("measurement Go") << "ButtonC2G" << 3 << 0 << measure;
        QTest::newRow("measurement View") << "ButtonC2V" << 4 << 0 << measure;
        QTest::newRow("Export") << "ButtonM1" << 1 << 0 << static_cast<int>(ScreenId::Export);
    }

    void goAndViewOpenTheirScreens()
    {
        QFETCH(QString, buttonName);
        QFETCH(int, material);
        QFETCH(int, benchMode);
        QFETCH(int, screen);
        // One record serves all rows: material 1 has nothing, so stock Go is enabled; 2 has a
        // stock, for stock View and dilution Go; 3 has a dilution too, for dilution View and
        // measurement Go; 4 is measured, for its View.
        writeSession("GO", "", "Gus", [material] {
            Record.currentMaterial = material;
            Record.stockPrepared[1] = 1;  // compound 2: stock only
            Record.stockPrepared[2] = 1;  // compound 3: stock and dilution in slot 1
            Record.dilutionPrepared[2][0] = 1;
            Record.unknownMeasured = 1;
        });
        showLoggedOut();
        typeAndLogIn("GO", "");

        // The byte array is a named variable so that the pointer passed to ClickButton stays
        // valid.
        const QByteArray name = buttonName.toLatin1();
        ClickButton(FRMSC, name.constData());
        QCOMPARE(BenchMode, benchMode);
        QVERIFY(visible(static_cast<ScreenId>(screen)));
        // One screen is shown at a time: opening the other one hides the hub.
        QVERIFY(!FRMSC->isVisible());

        // Coming back rebuilds the hub from the record.
        ShowScreen(ScreenId::SessionControl);
        QVERIFY(FRMSC->isVisible());
        QVERIFY(LoggedIn);
        QCOMPARE(edit("EditA1")->text(), QStringLiteral("GO"));
        // The selection is compared with the record rather than with the row, since the record is
        // what the screen is rebuilt from.
        QCOMPARE(combo("ComboBoxB1")->currentIndex(), Record.currentMaterial - 1);
    }

    // Runs through refusal without settings, refusal with a wrong password, success, and the use
    // of the new session. It writes the settings into the shared config folder, where they remain
    // for the tests that follow.
    void supervisorLoginNeedsTheStoredCredentials()
    {
        ClickButton(FRMSC, "ButtonA1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Invalid Supervisor Login."});  // none set yet
        QVERIFY(FRMSC->isVisible());

        std::string error;
        // Written while the screen is already open. The following logins find the new credentials,
        // so they are read when the button is pressed and not just at the start.
        QVERIFY2(WriteSupervisorSettings("BOSS", "Hush-1", error), error.c_str());
        edit("EditA1")->clear();
        edit("EditA2")->clear();
        // The typed "boss" becomes BOSS and matches, so the wrong case of "hush-1" is the only
        // reason for the refusal.
        QTest::keyClicks(edit("EditA1"), QStringLiteral("boss"));
        QTest::keyClicks(edit("EditA2"), QStringLiteral("hush-1"));
        // Clears the notice of the first attempt, so the next comparison covers this attempt
        // alone.
        dialogs->clear();
        ClickButton(FRMSC, "ButtonA1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Invalid Supervisor Login."});
        QCOMPARE(edit("EditA2")->text(), QStringLiteral("hush-1"));  // the typed texts stay

        // Only the password is typed again. The reference is still in its box from the refused
        // attempt.
        edit("EditA2")->clear();
        QTest::keyClicks(edit("EditA2"), QStringLiteral("Hush-1"));
        dialogs->clear();
        ClickButton(FRMSC, "ButtonA1");
        QVERIFY(dialogs->notices.empty());
        QVERIFY(visible(ScreenId::Supervisor));
        // LoggedIn stands for a student's session; the supervisor gets the other screen without
        // setting it.
        QVERIFY(!LoggedIn);

        // The supervisor makes a session, returns, and the student logs into it at once.
        QTest::keyClicks(Control<QLineEdit>(FRMSU, "EditB1"), QStringLiteral("stu1"));
        QTest::keyClicks(Control<QLineEdit>(FRMSU, "EditB2"), QStringLiteral("pw"));
        QTest::keyClicks(Control<QLineEdit>(FRMSU, "EditB3"), QStringLiteral("Stu"));
        // The concentrations are not touched, so the values the form starts with must be
        // acceptable as they are.
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        ClickButton(FRMSU, "Button2");
        QVERIFY(FRMSC->isVisible());
        // The supervisor's reference must not be left behind. Otherwise "stu1" would be added to
        // it and the student's login would fail.
        QCOMPARE(edit("EditA1")->text(), QString());
        typeAndLogIn("stu1", "pw");
        QVERIFY(LoggedIn);
        QCOMPARE(Control<QLabel>(FRMSC, "LabelA4")->text(), QStringLiteral("Stu"));
    }

    // A name is shown as typed: nothing in it is read as markup.
    void studentNameIsShownAsPlainText_data()
    {
        // The names contain what Qt's automatic text format could take for rich text, or what
        // could be taken for an entity or a shortcut mark. Each is shorter than the 32 bytes a
        // name may have.
        QTest::addColumn<QString>("name");
        QTest::newRow("angle brackets") << "Class <A>";
        QTest::newRow("a bold tag") << "<b>Ann</b>";
        QTest::newRow("ampersand and entity") << "Tom & Jerry &lt;3";
        QTest::newRow("a line break tag") << "Ann<br>Lee";
    }

    void studentNameIsShownAsPlainText()
    {
        QFETCH(QString, name);
        // The temporary byte array lives until the end of the whole call, so the pointer is valid
        // while the name is copied into the record.
        writeSession("NAMED", "", name.toUtf8().constData());
        showLoggedOut();
        typeAndLogIn("NAMED", "");
        QVERIFY(LoggedIn);
        auto* label = Control<QLabel>(FRMSC, "LabelA4");
        // text() returns what was set, whether or not it is drawn as markup, so this check alone
        // is not enough. The format, the width and the font below cover how it looks.
        QCOMPARE(label->text(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Drawn as text, the label is as wide as every character of the name side by side; markup would
        // hide the tags (or make it bold and wider).
        const int asText = label->fontMetrics().horizontalAdvance(name);
        // Two pixels are allowed for rounding. Hiding even a short tag such as <b> would make a
        // larger difference.
        QVERIFY2(qAbs(label->sizeHint().width() - asText) <= 2,
                 qPrintable(QStringLiteral("%1 wide, the text %2").arg(label->sizeHint().width()).arg(asText)));
        QCOMPARE(label->font().bold(), false);
    }

    // Rebuilding the screen disables the focused control; the keyboard user is never left without focus.
    void focusSurvivesTheRebuilds()
    {
        // Slot 2 has a dilution and slots 1 and 3 have none, so moving through the numbers
        // switches buttons on and off next to the focused list.
        writeSession("KEYS", "", "Kim", [] {
            Record.currentMaterial = 1;
            Record.stockPrepared[0] = 1;
            Record.dilutionPrepared[0][1] = 1;
        });
        showLoggedOut();
        QTRY_COMPARE(QApplication::focusWidget(), edit("EditA1"));
        QTest::keyClicks(edit("EditA1"), QStringLiteral("keys"));
        // The keys are sent to the control that should have the focus at that moment; the check
        // after the third Tab confirms that it went from the reference through the password and
        // Supervisor Login to Student Login.
        QTest::keyClick(edit("EditA1"), Qt::Key_Tab);
        QTest::keyClick(edit("EditA2"), Qt::Key_Tab);
        QTest::keyClick(button("ButtonA1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("ButtonA2"));
        QTest::keyClick(button("ButtonA2"), Qt::Key_Space);  // Student Login from the keyboard
        QVERIFY(LoggedIn);
        // The login disables the very button that was pressed. Left alone, Qt would move the focus
        // or drop it, so the screen has to place it on the material list itself.
        QCOMPARE(QApplication::focusWidget(), combo("ComboBoxB1"));

        // Arrow keys in the material list: each one changes the material and the list keeps the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Record.currentMaterial, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Record.currentMaterial, 3);
        QCOMPARE(QApplication::focusWidget(), combo("ComboBoxB1"));
        // Two steps up lead back from material 3 to material 1, the one with the stock solution,
        // so that the measurement number is enabled for the next part.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(Record.currentMaterial, 1);
        QCOMPARE(QApplication::focusWidget(), combo("ComboBoxB1"));

        // The measurement number likewise.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Three Tabs are needed because the disabled check box and Go button are skipped: the
        // focus goes from the material list to View, to Delete and then to the measurement number.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), combo("ComboBoxC1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Record.currentSlot[0], 2);
        QVERIFY(button("ButtonC1V")->isEnabled());  // slot 2 holds a dilution
        // Slot 3 has no dilution, so this step turns the dilution's View and Delete off again, and
        // the list must keep the focus through that rebuild too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(Record.currentSlot[0], 3);
        QCOMPARE(QApplication::focusWidget(), combo("ComboBoxC1"));

        // A control that goes off with the rebuild hands the focus to the material list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Back on slot 2, the only one with a dilution, because Delete is disabled for the others
        // and could not take the focus.
        QCOMPARE(Record.currentSlot[0], 2);
        button("ButtonC1D")->setFocus(Qt::TabFocusReason);
        dialogs->answer(true);
        QTest::keyClick(button("ButtonC1D"), Qt::Key_Space);
        // With the dilution deleted its button goes off while it has the focus. The material list
        // is the place to go because it is enabled during the whole session.
        QVERIFY(!button("ButtonC1D")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), combo("ComboBoxB1"));

        // Log Out: back to the reference box.
        button("ButtonM3")->setFocus(Qt::TabFocusReason);
        dialogs->answer(true);
        QTest::keyClick(button("ButtonM3"), Qt::Key_Space);
        QVERIFY(!LoggedIn);
        // Compared directly and without waiting, so the focus must have moved by the time the key
        // press has been handled.
        QCOMPARE(QApplication::focusWidget(), edit("EditA1"));
    }
};

// Creates the QApplication and runs the slots in the order they are declared, each between init()
// and cleanup().
QTEST_MAIN(SessionControlTest)
#include "session_control_test.moc"
