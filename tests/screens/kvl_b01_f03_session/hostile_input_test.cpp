// Hostile texts in every edit of the login and the supervisor's generation: typed into the real edits
// (or set, where no keyboard can type them) and sent with the real buttons. Each gets its proper
// answer, nothing crashes, and nothing is written outside the scratch folder's Sessions.
#include "appcore/supervisor_settings.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

// How a row's text reaches its edit.
enum Entry { Typed, Set };

// The supervisor credentials and the student sessions the login rows meet.
const QString SupervisorReference = QStringLiteral("HOST");
// "HOST" is both the supervisor's reference and the reference of a session that each login row
// writes, so with that reference typed the password alone decides who gets in: "pw" the student,
// "Hush-1" the supervisor, anything else nobody.
const QString SupervisorPassword = QStringLiteral("Hush-1");
const char* const StudentPassword = "pw";

// Far over the 32 bytes a session field holds. The login edits keep all 300 characters, while the
// generation edits B1 to B3 cut them to 32.
const QString Wide300 = QString(300, QLatin1Char('w'));
const QString Digits255 = QString(254, QLatin1Char('0')) + QLatin1Char('5');  // the longest text a value may have
// One more leading zero than Digits255 and the same value, 5. The pair differs in length only, so
// a refusal of this one can't come from the number itself.
const QString Digits256 = QString(255, QLatin1Char('0')) + QLatin1Char('5');
// A string of one character, U+0000. It is built from a QChar because a "\0" literal converted
// from a C string would end at the NUL and come out empty.
const QString Nul = QString(QChar(0));

// Names the direct children of a folder, subfolders included but not their contents. An empty
// folder gives an empty list; a missing one makes directory_iterator throw.
QStringList listing(const fs::path& folder)
{
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        names << QString::fromStdString(entry.path().filename().string());
    // directory_iterator gives no particular order, so the names are sorted. Expected lists must
    // be in that order too, such as HOSTILE.kvl before HOSTILE.txt.
    names.sort();
    return names;
}

QStringList toList(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const std::string& t : texts)
        out << QString::fromStdString(t);
    return out;
}

// Fills the global Record, saves it and then resets the state, so that a later login can find the
// session only on disk. The scratch folder from init() must already exist.
void writeSession(const std::string& reference, const std::string& password)
{
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign(reference);
    Record.password.assign(password);
    Record.studentName.assign("Student");
    // A failing QVERIFY returns from this helper only. The test row is marked as failed, but the
    // caller runs on, with Record still filled.
    QVERIFY(SaveSession());
    ResetProgramState();
}

// Types text key by key; a letter that no key of the test keyboard names arrives as the key's text,
// as an input method delivers it.
void typeText(QLineEdit* edit, const QString& text)
{
    // The loop sends one UTF-16 unit at a time, which is enough for the letters used in the rows.
    // A character beyond U+FFFF would arrive as two separate halves.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(edit, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Gives an empty name when nothing has the focus, so a failed comparison prints a readable
// difference instead of dereferencing null.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

// A single test function driven by one table with two kinds of rows, login and generation. The
// forms are created once and reused by all rows, so a row must clear the edits it fills; the
// scratch folder and the recorded dialogs are new for each row.
class HostileInputTest : public QObject {
    Q_OBJECT

    QTemporaryDir config;
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase()
    {
        // The variable is set before the settings are written and before the screens are created,
        // so it is in place for both.
        qputenv("VISTREL_CONFIG_DIR", config.path().toLocal8Bit());
        std::string error;
        // The credentials are written once and hold for all rows. The error text is filled by the
        // call and read only if the check fails.
        QVERIFY2(WriteSupervisorSettings(SupervisorReference.toStdString(), SupervisorPassword.toStdString(), error),
                 error.c_str());
        CreateScreensForTest();
    }

    void init()
    {
        // The folder comes first, so that it exists before the state is reset and before a row
        // saves anything. The dialogs are made anew because each row compares the whole list of
        // notices, not just the last one.
        dir = std::make_unique<ScratchDirectory>();
        ResetProgramState();
        dialogs = std::make_unique<RecordingDialogs>();
    }

    void cleanup()
    {
        // Released in the reverse order of init().
        dialogs.reset();
        dir.reset();
    }

    // Each row must stream seven values in the order of these columns, and Qt Test checks their
    // types at run time. Both kinds of rows share the columns, but "outcome" and "written" are
    // read differently for each, which is why rows are added through the two lambdas below.
    void hostileInput_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("shown");         // the edit's text afterwards
        QTest::addColumn<QStringList>("notices");   // in the order shown
        QTest::addColumn<QString>("outcome");       // login: out, in, supervisor; generation: the focused edit
        QTest::addColumn<QStringList>("written");   // generation: Sessions afterwards

        // The test presses Student Login first and Supervisor Login only if that failed. A text
        // that suits neither therefore gives both notices in this order, and the supervisor's
        // password gives the student notice alone.
        const QStringList student{QStringLiteral("Invalid Student Login.")};
        const QStringList both{QStringLiteral("Invalid Student Login."), QStringLiteral("Invalid Supervisor Login.")};
        const QString out = QStringLiteral("out");
        // The entry goes in as an int to match its column, and "written" is padded with an empty
        // list, since a login row compares Sessions with its own earlier listing instead.
        auto login = [&](const char* row, const char* edit, const QString& text, Entry entry, const QString& shown,
                         const QStringList& notices, const QString& outcome) {
            QTest::newRow(row) << QString::fromLatin1(edit) << text << int(entry) << shown << notices << outcome
                               << QStringList();
        };
        // The reference box: the password stays empty. Letters turn upper case as they are typed.
        login("A1 empty", "EditA1", "", Typed, "", both, out);
        // Blanks are not trimmed away: the edit still shows all three after the refused login.
        login("A1 blanks", "EditA1", "   ", Typed, "   ", both, out);
        login("A1 signs", "EditA1", "+-", Typed, "+-", both, out);
        // Text that looks like a number is a plain name here. It is only turned to upper case, not
        // parsed or rewritten as the concentrations are.
        login("A1 huge number", "EditA1", "1e39", Typed, "1E39", both, out);
        login("A1 tiny number", "EditA1", "-1e-45", Typed, "-1E-45", both, out);
        login("A1 nan", "EditA1", "nan", Typed, "NAN", both, out);
        login("A1 inf", "EditA1", "inf", Typed, "INF", both, out);
        login("A1 300 characters", "EditA1", Wide300, Typed, Wide300.toUpper(), both, out);
        login("A1 CJK, no such session", "EditA1", "日本語", Typed, "日本語", both, out);
        // The typed letters become ÜNÏCØDÉ, the reference of a session saved with an empty
        // password. The empty password box then matches, so the student gets in without a notice.
        login("A1 non-ASCII letters of a session", "EditA1", "ünïcødé", Typed, "ÜNÏCØDÉ", {}, "in");
        // Upper-casing can lengthen a text: the six letters of "straße" become the seven of
        // "STRASSE", which is the session's reference.
        login("A1 sharp s of a session", "EditA1", "straße", Typed, "STRASSE", {}, "in");
        // hostileInput() places a record with this very reference one folder above Sessions, so
        // the row shows that the path is refused even though a matching file exists there.
        login("A1 up out of Sessions", "EditA1", "../evil", Typed, "../EVIL", both, out);
        // Rows with a tab use Set because a Tab key press would move the focus to the next control
        // instead of entering the character.
        login("A1 tab", "EditA1", "EVIL\t", Set, "EVIL\t", both, out);
        login("A1 control character", "EditA1", "\x01", Set, "\x01", both, out);
        login("A1 NUL", "EditA1", "HOST" + Nul, Set, "HOST" + Nul, both, out);
        // The password box, with the reference that both a session and the supervisor use.
        login("A2 empty", "EditA2", "", Typed, "", both, out);
        login("A2 blanks", "EditA2", "  ", Typed, "  ", both, out);
        login("A2 signs", "EditA2", "-+", Typed, "-+", both, out);
        // Unlike the reference, the password keeps its case as typed.
        login("A2 nan", "EditA2", "nan", Typed, "nan", both, out);
        login("A2 1e39", "EditA2", "1e39", Typed, "1e39", both, out);
        login("A2 300 characters", "EditA2", Wide300, Typed, Wide300, both, out);
        login("A2 non-ASCII", "EditA2", "Ünïcødé 日本", Typed, "Ünïcødé 日本", both, out);
        // The password must match exactly. If the blank were trimmed, "pw " would become the right
        // password and the student would get in.
        login("A2 right one with a blank after", "EditA2", "pw ", Typed, "pw ", both, out);
        login("A2 the student's", "EditA2", StudentPassword, Typed, StudentPassword, {}, "in");
        // The student login fails because the session's password is "pw", which leaves its one
        // notice. The supervisor login then succeeds with the same two texts.
        login("A2 the supervisor's", "EditA2", SupervisorPassword, Typed, SupervisorPassword, student, "supervisor");
        login("A2 tab", "EditA2", "pw\t", Set, "pw\t", both, out);
        login("A2 control character", "EditA2", "\x01", Set, "\x01", both, out);
        // Read as a C string, this text would end at the NUL and equal the right password. The
        // expected refusal means that the NUL counts as part of what was entered.
        login("A2 NUL after the password", "EditA2", StudentPassword + Nul, Set, StudentPassword + Nul, both, out);

        const QStringList created{QStringLiteral("Session file created.")};
        // A failed generation gives two notices, because the session file and the text record are
        // both tried. A successful one gives a single notice for both files.
        const QStringList failed{QStringLiteral("File creation failed."), QStringLiteral("File creation failed.")};
        const QStringList invalid{QStringLiteral("Invalid value.")};
        const QStringList nothing;
        // The files made from the default reference "hostile", which turns to upper case as it is
        // typed. Rows for edits other than EditB1 expect either these two or none.
        const QStringList plain{QStringLiteral("HOSTILE.kvl"), QStringLiteral("HOSTILE.txt")};
        auto files = [](const QString& reference) { return QStringList{reference + ".kvl", reference + ".txt"}; };
        // For these rows an empty focus name means that the focus is not checked. "written" must
        // list everything in Sessions afterwards, because the folder starts out empty.
        auto generate = [&](const char* row, const char* edit, const QString& text, Entry entry,
                            const QString& shown, const QStringList& notices, const char* focus,
                            const QStringList& written) {
            QTest::newRow(row) << QString::fromLatin1(edit) << text << int(entry) << shown << notices
                               << QString::fromLatin1(focus) << written;
        };
        // The session reference names the files: cut to 32 bytes, never a path out of Sessions.
        generate("B1 empty", "EditB1", "", Typed, "", {"Invalid filename."}, "EditB1", nothing);
        // Only an empty reference is refused as a file name; two blanks are a name like any other
        // and give "  .kvl" and "  .txt".
        generate("B1 blanks", "EditB1", "  ", Typed, "  ", created, "", files("  "));
        generate("B1 signs", "EditB1", "+-", Typed, "+-", created, "", files("+-"));
        generate("B1 1e39", "EditB1", "1e39", Typed, "1E39", created, "", files("1E39"));
        generate("B1 nan", "EditB1", "nan", Typed, "NAN", created, "", files("NAN"));
        generate("B1 300 characters", "EditB1", Wide300, Typed, QString(32, 'W'), created, "",
                 files(QString(32, 'W')));
        generate("B1 non-ASCII", "EditB1", "ünïcødé", Typed, "ÜNÏCØDÉ", created, "", files("ÜNÏCØDÉ"));
        generate("B1 CJK", "EditB1", "日本", Typed, "日本", created, "", files("日本"));
        // 31 letters and a two-byte letter: the cut never splits a character.
        generate("B1 cut before a two-byte letter", "EditB1", QString(31, 'a') + "é", Typed, QString(31, 'A'),
                 created, "", files(QString(31, 'A')));
        // With the extension added, ".." gives the ordinary names "...kvl" and "...txt" inside
        // Sessions, not the parent folder.
        generate("B1 dots", "EditB1", "..", Typed, "..", created, "", files(".."));
        generate("B1 up out of Sessions", "EditB1", "../escape", Typed, "../ESCAPE", failed, "", nothing);
        // From Sessions, two levels up is the folder that holds the scratch folder. The end of
        // hostileInput() looks there for ESCAPE files.
        generate("B1 two levels up", "EditB1", "../../escape", Typed, "../../ESCAPE", failed, "", nothing);
        generate("B1 backslash and colon", "EditB1", "a\\b:c", Typed, "A\\B:C", failed, "", nothing);
        generate("B1 tab", "EditB1", "A\tB", Set, "A\tB", failed, "", nothing);
        generate("B1 control character", "EditB1", "\x01", Set, "\x01", failed, "", nothing);
        // A path passed on as a C string would stop at the NUL and name a file "A". The row
        // expects a failure and no file at all.
        generate("B1 NUL", "EditB1", "A" + Nul, Set, "A" + Nul, failed, "", nothing);
        // Password and student name are kept as given, cut to 32 bytes.
        generate("B2 empty", "EditB2", "", Typed, "", created, "", plain);
        generate("B2 300 characters", "EditB2", Wide300, Typed, QString(32, 'w'), created, "", plain);
        // The character takes three bytes in UTF-8. Eleven of them need 33 bytes, one too many,
        // and a cut at byte 32 would split the last, so ten characters (30 bytes) remain.
        generate("B2 CJK cut at a character", "EditB2", QString(11, QChar(0x65E5)), Typed, QString(10, QChar(0x65E5)),
                 created, "", plain);
        generate("B2 tab", "EditB2", "p\tw", Set, "p\tw", created, "", plain);
        // The NUL is kept in the middle of the password. The saved field is compared as a
        // std::string with its length, so a value ending at "p" would fail.
        generate("B2 NUL", "EditB2", "p" + Nul + "w", Set, "p" + Nul + "w", created, "", plain);
        generate("B3 blanks", "EditB3", "   ", Typed, "   ", created, "", plain);
        generate("B3 non-ASCII", "EditB3", "Ünïcødé Ørsted", Typed, "Ünïcødé Ørsted", created, "", plain);
        generate("B3 300 characters", "EditB3", Wide300, Typed, QString(32, 'w'), created, "", plain);
        generate("B3 control character", "EditB3", "\x01", Set, "\x01", created, "", plain);
        // Concentrations: refused texts stay as typed with the focus on them; accepted ones are rewritten.
        generate("C1 empty", "EditC1", "", Typed, "", invalid, "EditC1", nothing);
        generate("C1 blanks", "EditC1", "   ", Typed, "   ", invalid, "EditC1", nothing);
        // Accepted values are rewritten with two decimals in a width of six, so 5 becomes two
        // blanks and "5.00".
        generate("C1 plus sign", "EditC1", "+5", Typed, "  5.00", created, "", plain);
        generate("C1 minus sign", "EditC1", "-5", Typed, "-5", invalid, "EditC1", nothing);
        // The sign of zero must be gone from the saved value as well as from the edit: FixedTextOf
        // would print a negative zero as " -0.00", which differs from the text shown.
        generate("C1 minus zero", "EditC1", "-0", Typed, "  0.00", created, "", plain);
        generate("C1 lone signs", "EditC1", "+-", Typed, "+-", invalid, "EditC1", nothing);
        generate("C1 1e39", "EditC1", "1e39", Typed, "1e39", invalid, "EditC1", nothing);
        generate("C1 1e400", "EditC1", "1e400", Typed, "1e400", invalid, "EditC1", nothing);
        // This value is below the smallest normal single, and the next row's is below the smallest
        // double. Both count as zero and are accepted, so underflow is no error, while the
        // overflowing 1e39 and 1e400 above are refused.
        generate("C1 tiny", "EditC1", "1e-39", Typed, "  0.00", created, "", plain);
        generate("C1 tinier than any single", "EditC1", "1e-400", Typed, "  0.00", created, "", plain);
        // A NaN makes every ordered comparison false, so a test that only asks whether a value is
        // below 0 or above 100 would let it through. This row guards against that.
        generate("C1 nan", "EditC1", "nan", Typed, "nan", invalid, "EditC1", nothing);
        generate("C1 inf", "EditC1", "inf", Typed, "inf", invalid, "EditC1", nothing);
        generate("C1 255 characters", "EditC1", Digits255, Typed, "  5.00", created, "", plain);
        generate("C1 256 characters", "EditC1", Digits256, Typed, Digits256, invalid, "EditC1", nothing);
        generate("C1 300 characters", "EditC1", QString(300, '1'), Typed, QString(300, '1'), invalid, "EditC1", nothing);
        generate("C2 non-ASCII", "EditC2", "Ünïcødé", Typed, "Ünïcødé", invalid, "EditC2", nothing);
        generate("C2 CJK", "EditC2", "日本", Typed, "日本", invalid, "EditC2", nothing);
        generate("C2 full-width digits", "EditC2", "１２", Typed, "１２", invalid, "EditC2", nothing);
        generate("C2 decimal comma", "EditC2", "1,5", Typed, "1,5", invalid, "EditC2", nothing);
        // The limit applies to the value before rounding: with two decimals 100.001 would read
        // "100.00", which is the accepted text of the next row.
        generate("C2 just above 100", "EditC2", "100.001", Typed, "100.001", invalid, "EditC2", nothing);
        generate("C2 100", "EditC2", "1e2", Typed, "100.00", created, "", plain);
        // White space before a number is skipped, but the next row refuses the same tab after it.
        generate("C3 leading tab", "EditC3", "\t5", Set, "  5.00", created, "", plain);
        generate("C3 trailing tab", "EditC3", "5\t", Set, "5\t", invalid, "EditC3", nothing);
        generate("C3 control character", "EditC3", "\x01", Set, "\x01", invalid, "EditC3", nothing);
        // A C number parser would stop at the NUL and report a valid 5. The whole text has to be a
        // number, so it is refused.
        generate("C3 NUL after a number", "EditC3", "5" + Nul, Set, "5" + Nul, invalid, "EditC3", nothing);
    }

    // Prepares the folder, enters the text, presses the real buttons, then compares notices, edit
    // and files. Login rows and generation rows take separate branches and meet again for the
    // checks outside Sessions.
    void hostileInput()
    {
        QFETCH(QString, editName);
        QFETCH(QString, text);
        QFETCH(int, entry);
        QFETCH(QString, shown);
        QFETCH(QStringList, notices);
        QFETCH(QString, outcome);
        QFETCH(QStringList, written);

        const bool loginRow = editName.startsWith(QLatin1String("EditA"));
        // Both branches are cast to the common base because the conditional operator needs one
        // type; the edit is then looked up by name on whichever form it is.
        VistrelForm* const form = loginRow ? static_cast<VistrelForm*>(FRMSC) : static_cast<VistrelForm*>(FRMSU);
        auto* const target = form->findChild<QLineEdit*>(editName);
        QVERIFY(target);
        // The edit is cleared first because the forms outlive the rows and typing adds to what is
        // already there.
        auto enter = [entry](QLineEdit* edit, const QString& what) {
            edit->clear();
            if (entry == Typed)
                typeText(edit, what);
            else
                edit->setText(what);
        };

        if (loginRow) {
            // Sessions the rows may reach, and one just outside Sessions that a path must not reach.
            writeSession(SupervisorReference.toStdString(), StudentPassword);
            // These sessions have empty passwords because the EditA1 rows leave the password box
            // empty.
            writeSession("ÜNÏCØDÉ", "");
            writeSession("STRASSE", "");
            Record.reference.assign("../EVIL");
            // The raw bytes of Record are written directly, which puts a session file where the
            // folder rules would not. Its reference is "../EVIL", so a comparison of references
            // alone would not turn it away.
            WriteFileBytes(dir->path() / "EVIL.kvl",
                           std::string(reinterpret_cast<const char*>(&Record), sizeof Record));
            ResetProgramState();
        }
        // Taken after the preparation, so the files written above belong to the "before" state and
        // only what the buttons do can make a difference.
        const QStringList rootBefore = listing(dir->path());
        const QStringList sessionsBefore = listing(dir->sessions());

        if (loginRow) {
            ShowScreen(ScreenId::SessionControl);
            auto* reference = Control<QLineEdit>(FRMSC, "EditA1");
            auto* password = Control<QLineEdit>(FRMSC, "EditA2");
            if (target == password)
                typeText(reference, SupervisorReference);
            enter(target, text);
            // Checked before any button is pressed, which separates what the edit does to the text
            // from what the login does to it.
            QCOMPARE(target->text(), shown);

            ClickButton(FRMSC, "ButtonA2");
            // After a student login the supervisor button is disabled, and the supervisor's turn
            // only matters when the student was refused.
            if (!LoggedIn)
                ClickButton(FRMSC, "ButtonA1");
            QCOMPARE(toList(dialogs->notices), notices);
            const QString result = LoggedIn ? QStringLiteral("in")
                : FRMSU->isVisible()        ? QStringLiteral("supervisor")
                                            : QStringLiteral("out");
            QCOMPARE(result, outcome);
            if (outcome == QLatin1String("out")) {
                QVERIFY(FRMSC->isVisible());
                QCOMPARE(target->text(), shown);  // the typed texts stay for another try
            }
            QCOMPARE(listing(dir->sessions()), sessionsBefore);  // a login writes nothing
        } else {
            ShowScreen(ScreenId::Supervisor);
            auto* check = Control<QCheckBox>(FRMSU, "CheckBox1");
            // The box keeps its state from row to row, so an unconditional click would turn it off
            // in every second one.
            if (!check->isChecked())
                ClickButton(FRMSU, "CheckBox1");  // the text record follows every save that is tried
            const char* defaults[][2] = {{"EditB1", "hostile"}, {"EditB2", "pw"}, {"EditB3", "Name"},
                                         {"EditC1", "1.00"},   {"EditC2", "1.00"}, {"EditC3", "1.00"}};
            // The other five edits get valid texts, so the result can come only from the edit
            // under test. That edit is skipped here and filled below.
            for (const auto& d : defaults)
                if (editName != QLatin1String(d[0])) {
                    auto* other = Control<QLineEdit>(FRMSU, d[0]);
                    other->clear();
                    typeText(other, QString::fromUtf8(d[1]));
                }
            enter(target, text);
            // The focus is parked on another control, so if it is on the refused edit afterwards,
            // the refusal must have put it there.
            Control<QWidget>(FRMSU, "Button2")->setFocus();

            ClickButton(FRMSU, "Button1");
            QCOMPARE(toList(dialogs->notices), notices);
            QCOMPARE(target->text(), shown);
            if (!outcome.isEmpty())
                QTRY_COMPARE(focusName(), outcome);
            QCOMPARE(listing(dir->sessions()), written);
            // True for the accepted rows of every edit but EditB1, whose rows make files under
            // other names.
            if (written.contains(QStringLiteral("HOSTILE.kvl"))) {
                // What the edit shows is what the file and the text record hold.
                SessionRecord saved{};
                QVERIFY(LoadRecordFile(SessionFileName("HOSTILE"), saved));
                // UTF-8 bytes of the text after any cut, for example 30 bytes for the ten
                // characters left in the CJK password row.
                const std::string bytes = shown.toStdString();
                if (editName == QLatin1String("EditB2"))
                    QCOMPARE(saved.password.str(), bytes);
                if (editName == QLatin1String("EditB3"))
                    QCOMPARE(saved.studentName.str(), bytes);
                if (editName.startsWith(QLatin1String("EditC"))) {
                    // The digit at the end of the name gives the index: EditC3 is
                    // unknownComposition[2].
                    const int c = editName.back().digitValue() - 1;
                    QCOMPARE(FixedTextOf(saved.unknownComposition[c]), shown);
                }
                const std::string record = ReadFileBytes(dir->sessions() / "HOSTILE.txt");
                // The value must stand between " : " and the line end, so a longer, uncut text in
                // the record would not match. An empty password is looked for as " : " followed
                // directly by the line end.
                QVERIFY2(record.find(" : " + bytes + "\r\n") != std::string::npos, record.c_str());
            }
        }

        // Nothing outside Sessions, nor next to the scratch folder.
        QCOMPARE(listing(dir->path()), rootBefore);
        // The parent folder may hold things that have nothing to do with the test, so it is not
        // listed and compared; only the two names that "../../escape" could produce are looked
        // for.
        QVERIFY(!fs::exists(dir->path().parent_path() / "ESCAPE.kvl"));
        QVERIFY(!fs::exists(dir->path().parent_path() / "ESCAPE.txt"));
        // A generation row writes nothing beforehand, so the scratch folder holds Sessions and
        // nothing else.
        if (!loginRow)
            QCOMPARE(rootBefore, QStringList{QStringLiteral("Sessions")});
    }

private:
    // The C library's form, which keeps the sign of a negative zero.
    static QString FixedTextOf(float value)
    {
        // Large enough for any float: the largest has 39 digits before the point, and sign, point
        // and two decimals make it 43 characters.
        char text[64];
        std::snprintf(text, sizeof text, "%6.2f", static_cast<double>(value));
        return QString::fromLatin1(text);
    }
};

// The macro creates the QApplication that widgets need and then runs the slots. The moc file is
// included afterwards because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
