// The supervisor screen on the real form: its controls, generation with the rewritten texts, focus
// and messages, the text record and the return to the session control screen.
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QFontMetrics>
#include <QTest>

#include <filesystem>
#include <memory>

namespace {

// Looks the edit up on the supervisor form by its object name each time, so the tests name
// controls with the same strings the form uses and keep no widget pointers of their own.
QLineEdit* edit(const char* name) { return Control<QLineEdit>(FRMSU, name); }
QCheckBox* textRecordBox() { return Control<QCheckBox>(FRMSU, "CheckBox1"); }

// Replaces the whole content of an edit. The clearing comes first because typed keys are added to
// what is there, such as the default "1.00". Sending keys rather than setting the text puts the
// input through the edit's own key handling; an empty text just leaves the edit cleared.
void retype(const char* name, const QString& text)
{
    edit(name)->clear();
    QTest::keyClicks(edit(name), text);
}

// Gives an empty string when no widget has the focus, so a polling comparison can call it
// repeatedly while the focus is still on its way.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Counts the direct entries of the folder, subfolders included, without descending into them. The
// folder has to exist, since the iterator throws otherwise.
std::size_t filesIn(const std::filesystem::path& folder)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

} // namespace

// Qt runs init before and cleanup after every test function and every data row. The forms and
// Record are globals that outlive a single test, so a test may rely only on what init sets up: an
// empty scratch folder, a reset program state, a fresh dialog recorder and a supervisor screen
// reached from session control.
class SupervisorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> dir;
    // Collects notices and questions in the order they appear, so a test can compare the whole
    // list and thereby also show that no further message came. A question gets No until a test
    // calls answer(true).
    std::unique_ptr<RecordingDialogs> dialogs;

    // The window has to be active before focus can be tested. A failing QVERIFY here returns from
    // this helper only: the test is marked as failed, but the caller goes on to its next
    // statement.
    void showSupervisor()
    {
        ShowScreen(ScreenId::Supervisor);
        FRMSU->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FRMSU));
    }

private slots:
    void initTestCase()
    {
        LoadScreenFonts();  // the metrics the program lays its captions out with
        CreateScreensForTest();
    }

    // Session control is shown before the supervisor screen, so the tests enter by the same route
    // that Return leads back to.
    void init()
    {
        dir = std::make_unique<ScratchDirectory>();
        ResetProgramState();
        dialogs = std::make_unique<RecordingDialogs>();
        ShowScreen(ScreenId::SessionControl);
        FRMSC->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FRMSC));
        showSupervisor();
    }

    void cleanup()
    {
        // The tick survives from one visit to the next, so it has to be taken off here. Left on,
        // the single click with which a later test ticks the box would untick it instead.
        if (textRecordBox()->isChecked())
            textRecordBox()->click();
        // Both objects are released here rather than left to the next init, where the assignment
        // would build the new object while the old one still existed.
        dialogs.reset();
        dir.reset();
    }

    void controlsAndTabOrder()
    {
        QCOMPARE(FRMSU->windowTitle(), QStringLiteral("Vistrel - Supervisor Screen"));
        struct Place {
            const char* name;
            QRect rect;
        };
        // Each rectangle is x, y, width and height within the parent widget.
        const Place places[] = {
            {"BevelA", {80, 16, 458, 88}},     {"BevelB", {80, 117, 458, 120}},  {"BevelC", {80, 256, 458, 136}},
            {"LabelA2", {102, 56, 389, 39}},   {"EditB1", {239, 131, 280, 21}}, {"EditB2", {239, 167, 280, 21}},
            {"EditB3", {238, 203, 280, 21}},   {"LabelC0", {102, 272, 417, 16}}, {"EditC1", {443, 297, 75, 21}},
            {"EditC2", {443, 327, 75, 21}},    {"EditC3", {443, 357, 75, 21}},  {"Button1", {80, 437, 168, 25}},
            {"CheckBox1", {264, 441, 106, 19}}, {"Button2", {463, 437, 75, 25}},
        };
        for (const Place& p : places) {
            // Searched as a plain QWidget because the table mixes bevels, labels, edits, buttons
            // and a check box; the null check reports which name is absent.
            auto* w = FRMSU->findChild<QWidget*>(QString::fromLatin1(p.name));
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), p.rect);
        }
        struct Caption {
            const char* name;
            QPoint at;
            const char* text;
        };
        // Only the top left corner and the text are compared here. The sizes of these captions are
        // left open, except for LabelC0, which the table above also holds to its full rectangle.
        const Caption captions[] = {
            {"LabelA1", {102, 24}, "Supervisor Session Creation Screen"},
            {"LabelB1", {102, 136}, "Session reference"},
            {"LabelB2", {102, 172}, "Password"},
            {"LabelB3", {102, 208}, "Student name"},
            {"LabelC0", {102, 272}, "For the \"Unknown\" solution - concentrations in micromoles/litre:"},
            {"LabelC1", {102, 302}, "Acenaphthene (0.00 - 100.00)"},
            {"LabelC2", {102, 332}, "Anthracene (0.00 - 100.00)"},
            {"LabelC3", {102, 362}, "Perylene (0.00 - 100.00)"},
        };
        for (const Caption& c : captions) {
            auto* label = Control<QLabel>(FRMSU, c.name);
            QCOMPARE(label->pos(), c.at);
            QCOMPARE(label->text(), QString::fromLatin1(c.text));
        }
        for (const char* title : {"LabelA1", "LabelC0"}) {
            auto* label = Control<QLabel>(FRMSU, title);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), ScreenColors::Red);
        }
        QCOMPARE(Control<QLabel>(FRMSU, "LabelA1")->font().pixelSize(), 16);
        QCOMPARE(Control<QLabel>(FRMSU, "LabelC0")->font().pixelSize(), 13);
        QCOMPARE(Control<QLabel>(FRMSU, "LabelA2")->text(),
                 QStringLiteral("A different session can be created for each student or group of students running\n"
                                "the experiment. To create a session file, simply fill in the details in the form "
                                "below\nthen press the <Generate session file> button."));
        QCOMPARE(Control<QPushButton>(FRMSU, "Button1")->text(), QStringLiteral("Generate session file"));
        QCOMPARE(Control<QPushButton>(FRMSU, "Button2")->text(), QStringLiteral("Return"));
        QCOMPARE(textRecordBox()->text(), QStringLiteral("Save Text Record"));

        const QStringList order = {"EditB1", "EditB2", "EditB3",  "EditC1", "EditC2",
                                   "EditC3", "Button1", "CheckBox1", "Button2"};
        QStringList chain;
        QWidget* w = edit("EditB1");
        // The focus chain is a ring through the widgets of the window, including those that take
        // no focus, so names outside the expected list are skipped. The walk starts and ends at
        // EditB1, hence the test at the bottom of the loop.
        do {
            if (order.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != edit("EditB1"));
        QCOMPARE(chain, order);
        for (const QString& name : order)
            QCOMPARE(FRMSU->findChild<QWidget*>(name)->cursor().shape(), Qt::PointingHandCursor);
    }

    // Measures the text with the label's own font against the label's size. A text with n line
    // breaks needs n line spacings plus one font height: LabelA2 has two breaks, so with 13 pixels
    // for both measures it needs 2 * 13 + 13 = 39, exactly its height.
    void fixedSizeCaptionsAreNotCut()
    {
        const std::pair<QWidget*, const char*> labels[] = {
            {FRMSU, "LabelA2"}, {FRMSU, "LabelC0"}, {FRMSC, "LabelM1"}};
        for (const auto& [form, name] : labels) {
            auto* label = Control<QLabel>(form, name);
            const QFontMetrics metrics(label->font());
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(name + (": " + line)));
            QVERIFY2(label->text().count(QLatin1Char('\n')) * metrics.lineSpacing() + metrics.height()
                         <= label->height(),
                     name);
        }
        // Shows that the caption fits its intended rectangle, not one that has grown to suit the
        // text.
        QCOMPARE(Control<QLabel>(FRMSU, "LabelC0")->geometry(), QRect(102, 272, 417, 16));
    }

    // Leaves traces in the edits, the check box and Record, goes back to session control and
    // returns. The work and the edits must be reset, while the tick and the stored reference stay.
    void eachVisitStartsClean()
    {
        retype("EditB1", QStringLiteral("OLD"));
        retype("EditC2", QStringLiteral("7"));
        textRecordBox()->click();
        // Whatever the record held before (a student's work), the visit starts from a fresh work block.
        Record.stockPrepared[1] = 1;
        Record.currentMaterial = 3;
        // The reference is kept in Record, yet the edit for it must come up empty: the screen does
        // not fill its edits from the record.
        Record.reference.assign("KEEPME");
        ClickButton(FRMSU, "Button2");
        QVERIFY(FRMSC->isVisible());
        showSupervisor();

        for (const char* name : {"EditB1", "EditB2", "EditB3"})
            QCOMPARE(edit(name)->text(), QString());
        // The defaults appear without padding; only generation rewrites them to six characters, as
        // "  1.00".
        for (const char* name : {"EditC1", "EditC2", "EditC3"})
            QCOMPARE(edit(name)->text(), QStringLiteral("1.00"));
        QVERIFY(textRecordBox()->isChecked());  // kept from the last visit
        QVERIFY(!Record.stockPrepared[1]);
        QCOMPARE(Record.currentMaterial, 1);
        QCOMPARE(Record.reference.str(), std::string("KEEPME"));
    }

    void generatesWithTheDefaults()
    {
        // Typed in lower case to show that this edit turns letters into capitals, which then also
        // name the file. The password and student name keep their case.
        QTest::keyClicks(edit("EditB1"), QStringLiteral("class7a"));
        QCOMPARE(edit("EditB1")->text(), QStringLiteral("CLASS7A"));
        QTest::keyClicks(edit("EditB2"), QStringLiteral("Pw"));
        QTest::keyClicks(edit("EditB3"), QStringLiteral("Group A"));
        ClickButton(FRMSU, "Button1");

        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        for (const char* name : {"EditC1", "EditC2", "EditC3"})
            QCOMPARE(edit(name)->text(), QStringLiteral("  1.00"));
        // Read back from disk, so the comparisons below check what was written and not what Record
        // holds in memory.
        SessionRecord saved{};
        QVERIFY(LoadRecordFile(SessionFileName("CLASS7A"), saved));
        QCOMPARE(saved.reference.str(), std::string("CLASS7A"));
        QCOMPARE(saved.password.str(), std::string("Pw"));
        QCOMPARE(saved.studentName.str(), std::string("Group A"));
        QCOMPARE(saved.unknownComposition[1], 1.0f);
        QVERIFY(!std::filesystem::exists(dir->sessions() / "CLASS7A.txt"));  // not ticked

        // Again without changes: the rewritten texts are read back and the same file is written.
        const std::string first = ReadFileBytes(dir->sessions() / "CLASS7A.kvl");
        // Empties the recorder, so the next comparison sees the second run alone.
        dialogs->clear();
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        QCOMPARE(ReadFileBytes(dir->sessions() / "CLASS7A.kvl"), first);
    }

    // The values are read in order and each accepted one is rewritten before the next is read. The
    // column c1After therefore shows how far generation got before it stopped.
    void refusedInput_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("c3");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("c1After");
        // The reference is checked before any value, so the "5" stays as typed.
        QTest::newRow("empty reference") << "" << "5" << "1.00" << "1.00" << "Invalid filename." << "EditB1" << "5";
        QTest::newRow("first value") << "R" << "abc" << "1.00" << "1.00" << "Invalid value." << "EditC1" << "abc";
        // A leading blank is accepted and " 5" becomes "  5.00"; a decimal comma is not.
        QTest::newRow("only the second") << "R" << " 5" << "1,5" << "1.00" << "Invalid value." << "EditC2" << "  5.00";
        // A plus sign and the lower limit 0 pass, and 100.5 lies above the upper limit of 100.
        QTest::newRow("third above 100") << "R" << "+3" << "0" << "100.5" << "Invalid value." << "EditC3" << "  3.00";
        // Digits may be left out on either side of the point, but a blank after the number is
        // refused.
        QTest::newRow("third with a blank after") << "R" << ".5" << "5." << "5 " << "Invalid value." << "EditC3"
                                                  << "  0.50";
    }

    void refusedInput()
    {
        QFETCH(QString, reference);
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        QFETCH(QString, c3);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, c1After);
        retype("EditB1", reference);
        retype("EditC1", c1);
        retype("EditC2", c2);
        retype("EditC3", c3);
        textRecordBox()->click();  // no text record either when generation stops early
        // Parks the focus on a control that no row expects, so the focus found afterwards must
        // have been moved by the refusal.
        Control<QPushButton>(FRMSU, "Button2")->setFocus();
        ClickButton(FRMSU, "Button1");

        QCOMPARE(dialogs->notices, std::vector<std::string>{message.toStdString()});
        QTRY_COMPARE(focusName(), focus);
        QCOMPARE(edit("EditC1")->text(), c1After);
        QCOMPARE(filesIn(dir->sessions()), 0u);
        if (!reference.isEmpty())
            QCOMPARE(Record.reference.str(), reference.toStdString());  // stored before the values were read
    }

    // The text has 26 letters, 10 digits and 4 more letters, 40 in all. The first 32 end in
    // "Z012345", and both the edit and the file name must stop there.
    void longReferenceIsCutTo32()
    {
        const QString forty = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ");
        QTest::keyClicks(edit("EditB1"), forty.toLower());
        ClickButton(FRMSU, "Button1");
        QCOMPARE(edit("EditB1")->text(), forty.left(32));
        QVERIFY(std::filesystem::exists(dir->sessions() / (forty.left(32).toStdString() + ".kvl")));
        // One entry also rules out a second file under the uncut name.
        QCOMPARE(filesIn(dir->sessions()), 1u);
    }

    void enterMovesOnWithoutGenerating()
    {
        const char* chain[] = {"EditB1", "EditB2", "EditB3", "EditC1", "EditC2", "EditC3", "Button1"};
        // With a usable reference in place, a generation set off by Return would leave a file and
        // a notice, which gives the two checks at the end their meaning.
        QTest::keyClicks(edit("EditB1"), QStringLiteral("ENTER"));
        edit("EditB1")->setFocus();
        QTRY_COMPARE(focusName(), QStringLiteral("EditB1"));
        // Seven names give six key presses. The last one lands on Button1, where Return is not
        // pressed.
        for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
            QTest::keyClick(edit(chain[i]), Qt::Key_Return);
            QTRY_COMPARE(focusName(), QString::fromLatin1(chain[i + 1]));
        }
        QVERIFY(dialogs->notices.empty());
        QCOMPARE(filesIn(dir->sessions()), 0u);
        QCOMPARE(edit("EditC3")->text(), QStringLiteral("1.00"));  // the key changed no text
    }

    void textRecordWhenTicked()
    {
        QTest::keyClicks(edit("EditB1"), QStringLiteral("txt1"));
        QTest::keyClicks(edit("EditB2"), QStringLiteral("pw"));
        QTest::keyClicks(edit("EditB3"), QStringLiteral("Tess"));
        retype("EditC2", QStringLiteral("12.5"));
        textRecordBox()->click();
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        // Compared as raw bytes, so the CR LF line ends count too. The values have the same
        // six-character form as in the edits: 12.5 is written as " 12.50".
        const std::string text = ReadFileBytes(dir->sessions() / "TXT1.txt");
        QCOMPARE(text, std::string("Havermoor - Vistrel\r\n\r\nSession reference : TXT1\r\nPassword          : pw\r\n"
                                   "Student names     : Tess\r\n\r\nComposition of \"unknown\" (micromoles/litre):\r\n"
                                   "\r\nAcenaphthene      :   1.00\r\nAnthracene        :  12.50\r\n"
                                   "Perylene          :   1.00\r\n\r\n"));

        // The session file cannot be written, yet the text record still is.
        std::filesystem::remove(dir->sessions() / "TXT1.kvl");
        // A folder of the same name blocks the session file. The file itself had to be removed
        // first, because a folder cannot take the name of an existing file.
        std::filesystem::create_directory(dir->sessions() / "TXT1.kvl");
        // The changed name proves that the text record was written anew; the one left from the
        // first run says "Tess".
        retype("EditB3", QStringLiteral("Tessa"));
        dialogs->clear();
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"File creation failed."});
        QVERIFY(ReadFileBytes(dir->sessions() / "TXT1.txt").find("Student names     : Tessa\r\n") != std::string::npos);
    }

    // A session that holds a student's work is never replaced unasked: the question names the reference
    // and the work done; No keeps the file and writes no text record, Yes replaces it. A session without
    // work is replaced without a question, as always.
    void regeneratingASessionThatHoldsWorkAsksFirst()
    {
        ResetMeasurements();
        Record.reference.assign("ANN");
        Record.password.assign("old");
        // Together with the next two statements this sets one stock solution, two dilutions, one
        // spectrum and the Unknown's spectrum, the counts the question must name, with singular
        // and plural forms.
        Record.stockPrepared[0] = Record.dilutionPrepared[0][0] = Record.measured[0][0] = 1;
        Record.dilutionPrepared[0][1] = 1;
        Record.unknownMeasured = 1;
        // The bytes of Record serve directly as the session file. They are copied before the
        // screen is shown again, because a new visit clears the work in Record.
        const std::string work(reinterpret_cast<const char*>(&Record), sizeof Record);
        WriteFileBytes(dir->sessions() / "ANN.kvl", work);
        // Leaving and entering again starts a new visit with an empty work block, so the counts in
        // the question can only come from the file on disk.
        ShowScreen(ScreenId::SessionControl);
        showSupervisor();

        QTest::keyClicks(edit("EditB1"), QStringLiteral("ann"));
        QTest::keyClicks(edit("EditB2"), QStringLiteral("new"));
        textRecordBox()->click();
        ClickButton(FRMSU, "Button1");  // answered No
        const std::vector<std::string> question = {
            "Session ANN already holds work:\r\n1 stock solution, 2 dilutions, 1 spectrum and the Unknown's "
            "spectrum.\r\nReplace it with a new, empty session and lose that work?"};
        QCOMPARE(dialogs->questions, question);
        QVERIFY(dialogs->notices.empty());
        QVERIFY(ReadFileBytes(dir->sessions() / "ANN.kvl") == work);
        QVERIFY(!std::filesystem::exists(dir->sessions() / "ANN.txt"));

        dialogs->clear();
        // Questions are answered Yes from here on.
        dialogs->answer(true);
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->questions, question);
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
        auto replaced = std::make_unique<SessionRecord>();
        QVERIFY(LoadRecordFile((dir->sessions() / "ANN.kvl").string(), *replaced));
        QCOMPARE(replaced->password.str(), std::string("new"));
        QVERIFY(!replaced->stockPrepared[0] && !replaced->unknownMeasured);
        QVERIFY(std::filesystem::exists(dir->sessions() / "ANN.txt"));

        // Without work now, the next generation asks nothing.
        dialogs->clear();
        ClickButton(FRMSU, "Button1");
        QVERIFY(dialogs->questions.empty());
        QCOMPARE(dialogs->notices, std::vector<std::string>{"Session file created."});
    }

    // The session file and the text record are reported separately: the first succeeds with its
    // notice, then the second fails with its own, and the session file stays.
    void unwritableTextRecordIsReported()
    {
        QTest::keyClicks(edit("EditB1"), QStringLiteral("TR"));
        std::filesystem::create_directory(dir->sessions() / "TR.txt");  // nothing can replace a folder
        textRecordBox()->click();
        ClickButton(FRMSU, "Button1");
        QCOMPARE(dialogs->notices, (std::vector<std::string>{"Session file created.", "File creation failed."}));
        QVERIFY(std::filesystem::exists(dir->sessions() / "TR.kvl"));
    }

    // When the save fails, the edits already show what generation made of them as the message appears.
    void failedSaveShowsTheRewrittenTextsWithItsMessage()
    {
        // Takes over from the recorder made in init while it exists. Its notice reads the six
        // edits during the call itself, so it captures what the user would see behind the message
        // rather than the state after the click has finished.
        struct SnapshotAtNotice : RecordingDialogs {
            QStringList shown;
            void notice(std::string_view text) override
            {
                RecordingDialogs::notice(text);
                for (const char* name : {"EditB1", "EditB2", "EditB3", "EditC1", "EditC2", "EditC3"})
                    shown << edit(name)->text();
            }
        } snapshot;
        const QString longReference(40, QLatin1Char('R'));
        QTest::keyClicks(edit("EditB1"), longReference);
        QTest::keyClicks(edit("EditB2"), QStringLiteral("pw"));
        QTest::keyClicks(edit("EditB3"), QStringLiteral("Ned"));
        retype("EditC1", QStringLiteral("5"));
        retype("EditC2", QStringLiteral(" .5"));
        // Exponent notation is accepted too: "1e1" is 10 and is shown as " 10.00".
        retype("EditC3", QStringLiteral("1e1"));
        // This removes a folder only when it is empty, which holds because nothing has been
        // generated yet in this test.
        std::filesystem::remove(dir->sessions());  // the session file cannot be written
        ClickButton(FRMSU, "Button1");
        QCOMPARE(snapshot.notices, std::vector<std::string>{"File creation failed."});
        QCOMPARE(snapshot.shown, (QStringList{QString(32, QLatin1Char('R')), QStringLiteral("pw"), QStringLiteral("Ned"),
                                              QStringLiteral("  5.00"), QStringLiteral("  0.50"),
                                              QStringLiteral(" 10.00")}));
        std::filesystem::create_directory(dir->sessions());
    }
};

// Supplies a main function with a QApplication, which the widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(SupervisorTest)
#include "supervisor_test.moc"
