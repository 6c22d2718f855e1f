// The export screen on the real form: boxes from the record, Select all / Clear all, the dialog and the
// written report; the date line under two fixed locales in child processes.
#include "model/report_writer.h"
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "appcore/report_date_text.h"
#include "tests/support/screen_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <unistd.h>

namespace {

// Stands in for the modal dialog: records what it offers and answers with a prepared name.
struct DialogStandIn {
    // An empty optional plays the user cancelling; a set value is handed back as the chosen name,
    // even when the string itself is empty.
    std::optional<QString> answer;
    QStringList offered;  // the file name the dialog showed each time
    int runs = 0;

    void install()
    {
        FRMEX->RunSaveDialog = [this](QFileDialog& dialog) {
            ++runs;
            // Only the name part is kept, so the checks do not depend on the folder. With nothing
            // selected, value(0) gives an empty string and not an out-of-range access.
            offered << QFileInfo(dialog.selectedFiles().value(0)).fileName();
            return answer;
        };
    }
};

// No zone is given, so this is local time. The time of day is not midnight, which matters because
// the date text drops the time at exactly midnight.
const QDateTime FixedMoment(QDate(2024, 3, 5), QTime(14, 3, 7));

// Material and slot count from 1 as on the screen, while the record's arrays count from 0: (2, 4)
// fills measured[1][3], the entry behind CheckBoxB04.
void measureInRecord(int material, int slot)
{
    const int m = material - 1, s = slot - 1;
    Record.stockPrepared[m] = 1;
    Record.stockWeight[m] = 2.25f;
    Record.stockFlask[m] = 2;
    Record.dilutionPrepared[m][s] = 1;
    Record.measured[m][s] = 1;
    Record.pipette[m][s] = 3;
    Record.dilutionFlask[m][s] = 4;
    Record.scanStart[m][s] = 400;
    Record.scanEnd[m][s] = 402;
    // A rising ramp (0, 0.001, 0.002 and so on) gives each point its own value, so a report with
    // points shifted or swapped would differ.
    for (int k = 0; k < SpectrumPoints; ++k)
        Record.absorbance[m][s][k] = 0.001f * static_cast<float>(k);
}

// A student's record with the given measurements stored.
void loggedInStudent(std::initializer_list<std::pair<int, int>> measured, bool unknown)
{
    // Both resets come first, so that nothing from an earlier test stays in the shared record; the
    // fields set below would otherwise be mixed with old measurements.
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign("EXP01");
    Record.studentName.assign("Bea Jones");
    for (auto [m, s] : measured)
        measureInRecord(m, s);
    Record.unknownMeasured = unknown ? 1 : 0;
    LoggedIn = true;
}

QCheckBox* box(const char* name) { return Control<QCheckBox>(FRMEX, name); }

// Sends a real mouse click through the widget, unlike setChecked, so the form reacts as it would
// to a user. The point lies in the left part of the 32 by 19 box, at half its height.
void clickBox(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(6, 9)); }

// Splitting at the line feed leaves the carriage return at the end of the line, so callers must
// expect it. A report with fewer than three lines gives an empty string, which then fails the
// comparison.
QString reportLine3(const QByteArray& report)
{
    const QList<QByteArray> lines = report.split('\n');
    return lines.size() > 2 ? QString::fromUtf8(lines[2]) : QString();
}

// Child mode: export the head alone at a fixed UTC moment in whatever locale and zone we were started with.
int runDateLineChild(int argc, char* argv[])
{
    // The locale and time zone come from the environment the parent test prepared, so they are in
    // place before the application object is built.
    QApplication app(argc, argv);
    RecordingDialogs dialogs;
    CreateScreensForTest();
    ResetProgramState();
    ResetMeasurements();
    Record.reference.assign("DATE");
    // The moment arrives as ISO text ending in Z and is therefore read as UTC; the clock below
    // turns it into local time under the child's own TZ setting.
    const QDateTime moment = QDateTime::fromString(qEnvironmentVariable("EXPORT_CHILD_MOMENT"), Qt::ISODate);
    FRMEX->Clock = [moment] { return moment.toLocalTime(); };
    const QString out = qEnvironmentVariable("EXPORT_CHILD_OUTPUT");
    // Answers with the path from the parent without opening a dialog, since nobody could close one
    // in the child process.
    FRMEX->RunSaveDialog = [out](QFileDialog&) { return std::optional<QString>(out); };
    ShowScreen(ScreenId::Export);
    QTest::mouseClick(FRMEX->ButtonM1, Qt::LeftButton);
    // Any notice, such as a failed file creation, becomes exit code 1, which is how the parent
    // learns that the export did not go through.
    return dialogs.notices.empty() ? 0 : 1;
}

// What a hostile-name row finds in the scratch folder before the export.
enum Prepared { NothingMade, FolderMade, ReadOnlyFolderMade, FileMade };

const std::string OldContent(100000, 'x');  // longer than the report: a partial overwrite would show

// Every path below the scratch folder, relative to it, as raw bytes.
std::set<std::string> treeBelow(const std::filesystem::path& root)
{
    // A sorted set makes two snapshots comparable whatever order the file system lists its entries
    // in.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        names.insert(std::filesystem::relative(entry.path(), root).string());
    return names;
}

// Uses Qt's own file name encoding, so the bytes match those Qt uses when it opens the same name.
// In UTF-8 a letter such as Ü becomes two bytes.
std::string localName(const QString& name) { return QFile::encodeName(name).toStdString(); }

} // namespace

class ExportScreenTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;
    // A member and not a local of init, because the hook keeps a pointer to it while the test
    // runs.
    DialogStandIn standIn;

    // The form lives through the whole run and keeps its ticks, so tests that depend on exact
    // ticks start from here. It clears disabled boxes too, which Clear all on the screen leaves
    // alone. Boxes nested deeper, inside a child widget, are not touched.
    void untickEverything()
    {
        for (QCheckBox* b : FRMEX->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
            b->setChecked(false);
    }

private slots:
    // The screens are built once for all tests, so ticks and LastFileName carry over from one test
    // to the next unless a test resets them.
    void initTestCase() { CreateScreensForTest(); }

    void init()
    {
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        // Assigning in place clears the answer, the offered names and the run count but keeps the
        // object's address. The hook is installed again each time because a test may have put its
        // own in place.
        standIn = DialogStandIn{};
        standIn.install();
        FRMEX->Clock = [] { return FixedMoment; };
    }

    // Runs after each test, also a failed one, and takes things down in the reverse order of init.
    void cleanup()
    {
        dialogs.reset();
        dir.reset();
    }

    void controlsHaveTheirPlacesAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ButtonS1") << "ButtonS1" << QRect(220, 66, 75, 20) << "Select all";
        QTest::newRow("ButtonS2") << "ButtonS2" << QRect(362, 66, 75, 20) << "Clear all";
        QTest::newRow("ButtonM1") << "ButtonM1" << QRect(26, 440, 100, 25) << "Export";
        QTest::newRow("ButtonM2") << "ButtonM2" << QRect(496, 440, 100, 25) << "Return";
        QTest::newRow("ButtonM3") << "ButtonM3" << QRect(132, 440, 100, 25) << "Analyse";
        // The boxes stand 30 pixels apart: number 01 is at 127, so 04 is at 127 + 3 * 30 = 217, 07
        // at 307 and 10 at 397. The rows sample each column and both ends of that range.
        QTest::newRow("CheckBoxA01") << "CheckBoxA01" << QRect(75, 127, 32, 19) << "01";
        QTest::newRow("CheckBoxA10") << "CheckBoxA10" << QRect(75, 397, 32, 19) << "10";
        QTest::newRow("CheckBoxB04") << "CheckBoxB04" << QRect(220, 217, 32, 19) << "04";
        QTest::newRow("CheckBoxC07") << "CheckBoxC07" << QRect(362, 307, 32, 19) << "07";
        QTest::newRow("CheckBoxD01") << "CheckBoxD01" << QRect(515, 127, 32, 19) << "01";
        QTest::newRow("Bevel1") << "Bevel1" << QRect(26, 53, 570, 373) << "";
        QTest::newRow("LabelT1") << "LabelT1" << QRect(26, 13, 577, 26)
                                 << "The export function allows information about the various measurement sections "
                                    "to be output. Either \".txt\" or \".csv\"\nfiles can be saved. The \".csv\" files "
                                    "can be read by spreadsheets. Check boxes to select sections - then press <Export>.";
    }

    void controlsHaveTheirPlacesAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        auto* w = FRMEX->findChild<QWidget*>(name);
        // On failure this returns from the test, so the pointer is not used below when the name is
        // unknown.
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(w->geometry(), geometry);
        // Captions are compared only for buttons and labels; any other widget has just its
        // geometry checked, and its caption column is not used.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            QCOMPARE(l->text(), caption);
        }
    }

    void columnHeadsAndTabOrder()
    {
        const char* heads[][2] = {{"LabelM1", "Acenaphthene"}, {"LabelM2", "Anthracene"}, {"LabelM3", "Perylene"},
                                  {"LabelM4", "Mixture"}};
        // The same left edges as the check boxes of columns A to D, so each head stands flush
        // above its column.
        const int lefts[] = {75, 220, 362, 515};
        for (int i = 0; i < 4; ++i) {
            auto* l = Control<QLabel>(FRMEX, heads[i][0]);
            QCOMPARE(l->text(), QString::fromLatin1(heads[i][1]));
            QCOMPARE(l->pos(), QPoint(lefts[i], 96));
        }
        // The full chain has 36 stops: two selection buttons, 30 boxes in columns A to C, the
        // single box D01 and three buttons.
        QStringList expected{"ButtonS1", "ButtonS2"};
        for (char column : {'A', 'B', 'C'})
            for (int s = 1; s <= 10; ++s)
                expected << QStringLiteral("CheckBox%1%2").arg(column).arg(s, 2, 10, QLatin1Char('0'));
        // The bottom buttons follow their places from left to right (26, 132, 496), which puts
        // ButtonM3 before ButtonM2.
        expected << "CheckBoxD01" << "ButtonM1" << "ButtonM3" << "ButtonM2";
        QStringList chain;
        QWidget* w2 = FRMEX->ButtonS1;
        for (int i = 0; i < expected.size(); ++i, w2 = w2->nextInFocusChain()) {
            // The focus chain also holds widgets that take no focus, such as plain labels; they
            // are stepped over so that only real tab stops are compared.
            while (w2->focusPolicy() == Qt::NoFocus)
                w2 = w2->nextInFocusChain();
            chain << w2->objectName();
        }
        QCOMPARE(chain, expected);
    }

    void boxesAreEnabledFromTheRecordAndSelectAllTicksOnlyThose()
    {
        loggedInStudent({{1, 3}, {3, 10}}, true);
        untickEverything();
        // Set before the screen is shown, because showing it is what enables or disables the boxes
        // from the record.
        box("CheckBoxB05")->setChecked(true);  // ticked while another student had that measurement
        ShowScreen(ScreenId::Export);

        QStringList enabled;
        for (QCheckBox* b : FRMEX->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly))
            if (b->isEnabled())
                enabled << b->objectName();
        // Sorted so that the comparison does not depend on the order in which the form created its
        // boxes.
        enabled.sort();
        QCOMPARE(enabled, (QStringList{"CheckBoxA03", "CheckBoxC10", "CheckBoxD01"}));

        ClickButton(FRMEX, "ButtonS1");
        QVERIFY(box("CheckBoxA03")->isChecked() && box("CheckBoxC10")->isChecked() && box("CheckBoxD01")->isChecked());
        QVERIFY(!box("CheckBoxA01")->isChecked());
        QVERIFY(box("CheckBoxB05")->isChecked());  // disabled: left as it was

        // Clear all, like Select all, acts on enabled boxes only, so the old tick on B05 outlives
        // it.
        ClickButton(FRMEX, "ButtonS2");
        QVERIFY(!box("CheckBoxA03")->isChecked() && !box("CheckBoxC10")->isChecked());
        QVERIFY(!box("CheckBoxD01")->isChecked());
        QVERIFY(box("CheckBoxB05")->isChecked());
    }

    // Analyse is usable exactly while an enabled box is ticked, however the ticks came about.
    void analyseNeedsATickedEnabledBox()
    {
        loggedInStudent({{2, 4}}, true);
        untickEverything();
        box("CheckBoxC02")->setChecked(true);  // ticked for an earlier student: disabled now
        ShowScreen(ScreenId::Export);
        QVERIFY(!FRMEX->ButtonM3->isEnabled());
        // The same box is clicked on and off again, so the button must follow single clicks in
        // both directions, not just the two selection buttons.
        clickBox("CheckBoxB04");
        QVERIFY(FRMEX->ButtonM3->isEnabled());
        clickBox("CheckBoxB04");
        QVERIFY(!FRMEX->ButtonM3->isEnabled());
        clickBox("CheckBoxD01");
        QVERIFY(FRMEX->ButtonM3->isEnabled());
        ClickButton(FRMEX, "ButtonS2");
        QVERIFY(!FRMEX->ButtonM3->isEnabled());
        ClickButton(FRMEX, "ButtonS1");
        QVERIFY(FRMEX->ButtonM3->isEnabled());

        // The measurement gone at the next visit: its tick stays but no longer counts.
        ClickButton(FRMEX, "ButtonS2");
        clickBox("CheckBoxB04");
        // Index [1][3] is material 2, slot 4, the box B04 just ticked. The record is changed
        // behind the form's back; the form takes it in when it is shown again.
        Record.measured[1][3] = 0;
        ShowScreen(ScreenId::Export);
        QVERIFY(box("CheckBoxB04")->isChecked());
        QVERIFY(!FRMEX->ButtonM3->isEnabled());
        // Leaves no ticks behind for the tests that follow on the same form.
        untickEverything();
    }

    void theDialogIsSetUpAndCancellingWritesNothing()
    {
        loggedInStudent({{1, 1}}, true);
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");
        standIn.answer = std::nullopt;
        ClickButton(FRMEX, "ButtonM1");

        QCOMPARE(standIn.runs, 1);
        // This holds only while no earlier test has exported. Qt Test runs the slots in the order
        // they are declared, so a test that exports must not be placed above this one.
        QCOMPARE(standIn.offered, QStringList{"export.csv"});  // nothing exported yet in this run
        QFileDialog* d = FRMEX->SaveDialog1;
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(d->defaultSuffix(), QStringLiteral("csv"));
        QCOMPARE(d->nameFilters(),
                 (QStringList{"Spreadsheet / CSV file (*.csv)", "Text file (*.txt)"}));
        QVERIFY(!d->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(d->viewMode(), QFileDialog::Detail);

        // Counts the entries of the scratch folder; the empty braces stand for the end iterator. A
        // count of two would mean the cancelled export left a file.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(dir->path()), {}), 1);  // Sessions only
        QCOMPARE(FRMEX->LastFileName, QStringLiteral("export.csv"));
        QVERIFY(dialogs->notices.empty());
        QVERIFY(FRMEX->isVisible());
    }

    void aTickKeptWhileDisabledIsNotWrittenUntilEnabledAgain()
    {
        loggedInStudent({{1, 2}, {2, 5}}, false);
        untickEverything();
        ShowScreen(ScreenId::Export);
        clickBox("CheckBoxA02");
        clickBox("CheckBoxB05");
        QVERIFY(box("CheckBoxA02")->isChecked() && box("CheckBoxB05")->isChecked());

        // Leave, delete B05's measurement, come back: the tick stays but does not count.
        ClickButton(FRMEX, "ButtonM2");
        QVERIFY(FRMSC->isVisible() && !FRMEX->isVisible());
        ClearMeasurement(2, 5);
        ShowScreen(ScreenId::Export);
        QVERIFY(box("CheckBoxB05")->isChecked() && !box("CheckBoxB05")->isEnabled());

        const QString file = QString::fromStdString((dir->path() / "first.csv").string());
        standIn.answer = file;
        ClickButton(FRMEX, "ButtonM1");
        // Built by hand with the same numbers as the boxes, from 1, so it is independent of how
        // the form collects its ticks.
        ExportSelection onlyA2;
        onlyA2.choose(1, 2);
        // The expected text comes from the same report function at the same fixed moment. The
        // comparison therefore proves which sections were chosen and that the bytes arrived whole,
        // not that the wording is right.
        const std::string expected = ReportText(onlyA2, Record, ReportDateTimeText(FixedMoment));
        QCOMPARE(ReadFileBytes(file.toStdString()), expected);
        QVERIFY(expected.find("Anthracene.") == std::string::npos);
        QVERIFY(FRMEX->isVisible());

        // Measured again: B05 counts at once, and the dialog offers the name chosen last.
        measureInRecord(2, 5);
        // The box is enabled again only when the form rereads the record, so the screen must be
        // shown once more. Its old tick then counts without another click.
        ShowScreen(ScreenId::Export);
        const QString second = QString::fromStdString((dir->path() / "second.txt").string());
        standIn.answer = second;
        ClickButton(FRMEX, "ButtonM1");
        ExportSelection both = onlyA2;
        both.choose(2, 5);
        QCOMPARE(ReadFileBytes(second.toStdString()), ReportText(both, Record, ReportDateTimeText(FixedMoment)));
        // Entry 1 is the second run of the dialog; it shows the name from the export before it,
        // without the folder.
        QCOMPARE(standIn.offered.value(1), QStringLiteral("first.csv"));
        QVERIFY(dialogs->notices.empty());
    }

    void aReportThatCannotBeWrittenSaysSo()
    {
        loggedInStudent({{3, 3}}, false);
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");
        // The parent folder is never made, so the file cannot be created and the export has to
        // report it.
        standIn.answer = QString::fromStdString((dir->path() / "no-such-folder" / "r.csv").string());
        ClickButton(FRMEX, "ButtonM1");
        QCOMPARE(dialogs->notices, std::vector<std::string>{"File creation failed."});
        QVERIFY(FRMEX->isVisible() && box("CheckBoxC03")->isChecked());

        // The next export works as usual.
        standIn.answer = QString::fromStdString((dir->path() / "r.csv").string());
        ClickButton(FRMEX, "ButtonM1");
        // The search includes the carriage return and line feed, so it also pins the report's line
        // ends.
        QVERIFY(ReadFileBytes(dir->path() / "r.csv").find("Perylene. Measurement number: 3\r\n") != std::string::npos);
    }

    // File names as the save dialog may return them: each is written as a whole report or refused
    // with "File creation failed."; nothing else is left in the scratch folder and the screen stays.
    void hostileFileNames_data()
    {
        QTest::addColumn<QString>("name");        // as the dialog returns it; relative names lie in the scratch folder
        QTest::addColumn<int>("prepared");        // what is made first, under the name `made`
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("writtenAs");   // where the report must land; empty: refused
        // A null string counts as empty, which is how a row says that the export must be refused.
        const QString none;
        const auto row = [&](const char* tag, const QString& name, int prepared, const QString& made,
                             const QString& writtenAs) {
            QTest::newRow(tag) << name << prepared << made << writtenAs;
        };
        const auto written = [&](const char* tag, const QString& name) { row(tag, name, NothingMade, none, name); };
        const auto refused = [&](const char* tag, const QString& name) { row(tag, name, NothingMade, none, none); };

        written("blanks inside", QStringLiteral("my export file.csv"));
        written("blanks only", QStringLiteral("   "));
        written("leading and trailing blanks", QStringLiteral("  r.csv  "));
        written("signs and separators", QStringLiteral("-+,;'\"!.csv"));
        written("nan", QStringLiteral("nan"));
        written("1e39", QStringLiteral("1e39"));
        written("non-ASCII letters", QStringLiteral("Ünïcødé.csv"));
        written("CJK", QStringLiteral("日本.txt"));
        // 120 letters of two bytes each plus four bytes for the ending make 244, just under the
        // usual limit of 255 bytes for one file name. A limit counted in characters would not be
        // tested by this row.
        written("244 bytes of non-ASCII", QString(120, QChar(0x00DC)) + QStringLiteral(".csv"));
        written("tab", QStringLiteral("a\tb.csv"));
        // The literal is split because a hex escape takes in every hex digit that follows:
        // unsplit, the b would join it and give 0x1B.
        written("control character 0x01", QStringLiteral("a\x01" "b.csv"));
        written("CR LF", QStringLiteral("a\r\nb.csv"));
        // 296 + 4 = 300 bytes, beyond the usual limit of 255 for one name.
        refused("300 characters", QString(296, QLatin1Char('x')) + QStringLiteral(".csv"));
        // A QString can hold a NUL in the middle, but a C path would end there and name a file
        // called just "a".
        refused("NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b.csv"));
        // An accepted dialog with an empty name, which is not the same as cancelling: here the
        // failure notice is expected.
        refused("empty", QString());
        refused("the working folder", QStringLiteral("."));
        refused("folder that does not exist", QStringLiteral("missing/r.csv"));
        refused("nothing can be created there", QStringLiteral("/proc/vistrel-export.csv"));
        row("a file in place of a folder", QStringLiteral("afile/r.csv"), FileMade, QStringLiteral("afile"), none);
        row("existing folder", QStringLiteral("existing"), FolderMade, QStringLiteral("existing"), none);
        row("existing folder with a slash", QStringLiteral("existing/"), FolderMade, QStringLiteral("existing"), none);
        // Nothing has to be prepared, since the scratch folder already contains Sessions.
        row("the Sessions folder", QStringLiteral("Sessions"), NothingMade, none, none);
        row("existing report replaced", QStringLiteral("old.csv"), FileMade, QStringLiteral("old.csv"),
            QStringLiteral("old.csv"));
        // Root writes through missing write permission; anyone else is refused.
        row("read-only folder", QStringLiteral("locked/r.csv"), ReadOnlyFolderMade, QStringLiteral("locked"),
            ::geteuid() == 0 ? QStringLiteral("locked/r.csv") : none);
    }

    void hostileFileNames()
    {
        QFETCH(QString, name);
        QFETCH(int, prepared);
        QFETCH(QString, made);
        QFETCH(QString, writtenAs);
        namespace fs = std::filesystem;
        const fs::path root = dir->path();
        if (prepared == FolderMade || prepared == ReadOnlyFolderMade)
            fs::create_directory(root / localName(made));
        if (prepared == FileMade)
            WriteFileBytes(root / localName(made), OldContent);
        // Read and execute without write: the folder can be listed and entered, but no file can be
        // created in it.
        if (prepared == ReadOnlyFolderMade)
            fs::permissions(root / localName(made), fs::perms::owner_read | fs::perms::owner_exec);

        loggedInStudent({{1, 4}, {3, 9}}, true);
        untickEverything();
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");
        // A byte copy of the whole record, so a change to any field during the export shows up
        // without naming the fields.
        const QByteArray recordBefore(reinterpret_cast<const char*>(&Record), sizeof Record);
        // Taken after the preparation and before the export, so the later difference is the work
        // of the export alone.
        std::set<std::string> expectedTree = treeBelow(root);
        standIn.answer = name;
        ClickButton(FRMEX, "ButtonM1");
        // Restored before the first check, because a failing check returns at once and the locked
        // folder would then hinder the removal of its contents.
        if (prepared == ReadOnlyFolderMade)
            fs::permissions(root / localName(made), fs::perms::owner_all);

        QCOMPARE(standIn.runs, 1);
        // What Select all must have ticked for this record: A04, C09 and the mixture box D01.
        ExportSelection chosen;
        chosen.choose(1, 4);
        chosen.choose(3, 9);
        chosen.unknownMixture = true;
        if (writtenAs.isEmpty()) {
            QCOMPARE(dialogs->notices, std::vector<std::string>{"File creation failed."});
        } else {
            QVERIFY(dialogs->notices.empty());
            QCOMPARE(ReadFileBytes(root / localName(writtenAs)),
                     ReportText(chosen, Record, ReportDateTimeText(FixedMoment)));
            // Normalised to the form the folder listing yields. For a replaced file the name is
            // already in the set, and inserting it again changes nothing.
            expectedTree.insert(fs::path(localName(writtenAs)).lexically_normal().string());
        }
        // Nothing else appeared (no temporary or cut-short file), and what was there is untouched.
        QCOMPARE(treeBelow(root), expectedTree);
        if (prepared == FileMade && writtenAs.isEmpty())
            QCOMPARE(ReadFileBytes(root / localName(made)), OldContent);
        // This path is absolute and lies outside the scratch folder, so the tree comparison cannot
        // see it.
        QVERIFY(!fs::exists("/proc/vistrel-export.csv"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Record), sizeof Record), recordBefore);
        QVERIFY(FRMEX->isVisible());
        QVERIFY(box("CheckBoxA04")->isChecked() && box("CheckBoxC09")->isChecked() && box("CheckBoxD01")->isChecked());
        // The name is remembered exactly as the dialog returned it, for refused names as well as
        // written ones; only cancelling leaves the old name in place.
        QCOMPARE(FRMEX->LastFileName, name);
    }

    // The dialog opens where a student looks: Documents (the home folder when there is none) at first,
    // then the folder and name of the last report; never the hidden working folder.
    void theDialogOpensInDocumentsThenWhereTheLastReportWent()
    {
        namespace fs = std::filesystem;
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QString oldLast = FRMEX->LastFileName;
        const fs::path home = dir->path() / "home";
        fs::create_directories(home / ".config");
        qputenv("HOME", QByteArray::fromStdString(home.string()));
        // On Linux, Qt looks up the user's folder settings below this directory. An empty one
        // makes it fall back to Documents in the home folder.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / ".config").string()));
        // Back to the starting name, since earlier tests have exported and the first opening must
        // not lead to their folders.
        FRMEX->LastFileName = QStringLiteral("export.csv");

        QStringList folders, names;
        std::optional<QString> answer;
        FRMEX->RunSaveDialog = [&](QFileDialog& dialog) {
            folders << dialog.directory().absolutePath();
            names << QFileInfo(dialog.selectedFiles().value(0)).fileName();
            return answer;
        };
        auto q = [](const fs::path& p) { return QString::fromStdString(p.string()); };
        loggedInStudent({{1, 1}}, false);
        ShowScreen(ScreenId::Export);

        ClickButton(FRMEX, "ButtonM1");  // no Documents folder: the home folder
        fs::create_directories(home / "Documents");
        ClickButton(FRMEX, "ButtonM1");  // cancelled: still Documents
        fs::create_directories(home / "reports");
        answer = q(home / "reports" / "week1.txt");
        ClickButton(FRMEX, "ButtonM1");
        answer = std::nullopt;
        ClickButton(FRMEX, "ButtonM1");  // where the last report went, with its name
        fs::remove_all(home / "reports");
        ClickButton(FRMEX, "ButtonM1");  // that folder is gone: Documents, with the last name

        QCOMPARE(folders, (QStringList{q(home), q(home / "Documents"), q(home / "Documents"), q(home / "reports"),
                                       q(home / "Documents")}));
        QCOMPARE(names, (QStringList{"export.csv", "export.csv", "export.csv", "week1.txt", "week1.txt"}));
        QVERIFY(!folders.contains(QDir::currentPath()));

        FRMEX->LastFileName = oldLast;
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    void closingTheWindowEndsTheProgram()
    {
        ShowScreen(ScreenId::Export);
        // The counter runs across tests, so the test looks at the difference and not at the total.
        const int before = EndProgramCalls();
        FRMEX->close();
        QCOMPARE(EndProgramCalls(), before + 1);
    }

    void midnightLeavesTheTimeOut()
    {
        // The fixed C locale keeps this check independent of the language settings of the machine.
        const QLocale c(QLocale::C);
        // A time of exactly 00:00:00 yields the date alone, so no colon may appear; one second
        // later the time is shown again.
        QVERIFY(QString::fromStdString(ReportDateTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 0)), c))
                    .indexOf(QLatin1Char(':')) < 0);
        QVERIFY(QString::fromStdString(ReportDateTimeText(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1)), c))
                    .contains(QStringLiteral("00:00:01")));
    }

    void dateLineFollowsTheUsersLocale_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("tz");
        QTest::addColumn<QString>("momentUtc");
        QTest::addColumn<QString>("line3");
        // Berlin is one hour ahead of UTC in March, so 13:04:05 becomes 14:04:05 CET.
        QTest::newRow("German afternoon") << "de_DE.UTF-8" << "Europe/Berlin" << "2024-03-05T13:04:05Z"
                                          << "Report  : 05.03.24 14:04:05 CET.";
        // 23:00 UTC on 4 March is 00:00 on 5 March in Berlin: the date moves on a day and the time
        // is left out. Testing for midnight in UTC would print the time here.
        QTest::newRow("German midnight") << "de_DE.UTF-8" << "Europe/Berlin" << "2024-03-04T23:00:00Z"
                                         << "Report  : 05.03.24.";
        // Summer time in New York is four hours behind UTC, so 13:04:05 becomes 9:04:05 AM EDT.
        QTest::newRow("US morning") << "en_US.UTF-8" << "America/New_York" << "2024-07-05T13:04:05Z"
                                    << "Report  : 7/5/24 9:04:05 AM EDT.";
    }

    void dateLineFollowsTheUsersLocale()
    {
        QFETCH(QString, lang);
        QFETCH(QString, tz);
        QFETCH(QString, momentUtc);
        QFETCH(QString, line3);
        const QString out = QString::fromStdString((dir->path() / "dated.csv").string());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL and LC_TIME take precedence over LANG, so either of them, inherited from the
        // machine, would override the row's language.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_TIME"));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("TZ"), tz);
        // Setting this variable is also what makes main take the child path; without it the child
        // would run the whole test suite again.
        env.insert(QStringLiteral("EXPORT_CHILD_MOMENT"), momentUtc);
        env.insert(QStringLiteral("EXPORT_CHILD_OUTPUT"), out);
        QProcess child;
        child.setProcessEnvironment(env);
        // Starts this same test program a second time. Locale and zone are fixed for a whole
        // process, so each row gets a fresh one.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        // Checked before the file is read, so a failed export shows as such and not as a wrong
        // date line.
        QCOMPARE(child.exitCode(), 0);
        const QByteArray report = QByteArray::fromStdString(ReadFileBytes(out.toStdString()));
        // The lines end in carriage return and line feed, and the split took away only the line
        // feed.
        QCOMPARE(reportLine3(report), line3 + QStringLiteral("\r"));
    }
};

int main(int argc, char* argv[])
{
    // Decided before an application object exists, because the child creates its own and a process
    // may have only one at a time.
    if (!qEnvironmentVariableIsEmpty("EXPORT_CHILD_MOMENT"))
        return runDateLineChild(argc, argv);
    QApplication app(argc, argv);
    ExportScreenTest test;
    // The result is the number of failed tests, so the exit code is zero only when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "export_test.moc"
