// The built program started for the first time: it makes the per-user folder's Sessions with the
// demonstration session DEMO in it, exactly as vistrel-admin makes DEMO; a folder that already holds
// Sessions (a class folder) is left alone, and a folder named with -C that holds none is refused, as
// is -C without a folder.
#include "app/class_folder_check.h"
#include "model/demo_session.h"
#include "session/session_record.h"
#include "tests/support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Started {
    int exitCode = -1;
    QByteArray out;
};

// Runs the program with a home of its own, until it has painted its splash (the start-up probe ends it
// there), in `cwd` with `args`.
// The program's environment: a home of its own (no XDG folders from outside), drawn offscreen, ending at
// its painted splash.
QProcessEnvironment programEnvironment(const fs::path& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_DIRS"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
    env.insert(QStringLiteral("VISTREL_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

Started startProgram(const fs::path& home, const fs::path& cwd, const QStringList& args = {})
{
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home));
    program.setWorkingDirectory(QString::fromStdString(cwd.string()));
    program.start(qEnvironmentVariable("VISTREL_PROGRAM"), args);
    Started s;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return s;
    }
    s.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    s.out = program.readAllStandardOutput();
    return s;
}

// Runs the program that is to refuse its start: its standard error up to `until`, and whether it was
// still waiting at its message box a second later (then it is ended).
struct Refused {
    QByteArray err;
    bool stillWaiting = false;
};
Refused startRefused(const fs::path& home, const fs::path& cwd, const QStringList& args, const char* until)
{
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home));
    program.setWorkingDirectory(QString::fromStdString(cwd.string()));
    program.setReadChannel(QProcess::StandardError);
    program.start(qEnvironmentVariable("VISTREL_PROGRAM"), args);
    Refused r;
    while (!r.err.contains(until) && program.waitForReadyRead(30000))
        r.err += program.readAllStandardError();
    r.stillWaiting = !program.waitForFinished(1000);
    program.kill();
    program.waitForFinished();
    return r;
}

std::set<std::string> entries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

} // namespace

class FirstStartTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    fs::path root;

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        root = fs::path(scratch.path().toStdString());
        QVERIFY2(!qEnvironmentVariable("VISTREL_PROGRAM").isEmpty(), "VISTREL_PROGRAM names the built program");
    }

    void firstStartInAnEmptyHomeMakesDemo()
    {
        const fs::path home = root / "new-user";
        const fs::path elsewhere = root / "desktop";  // started from a folder without Sessions
        fs::create_directories(home);
        fs::create_directories(elsewhere);
        const Started s = startProgram(home, elsewhere);
        QCOMPARE(s.exitCode, 0);
        const fs::path folder = home / ".local/share/vistrel";
        QVERIFY2(s.out.contains("Created the demonstration session DEMO"), s.out.constData());
        QCOMPARE(entries(folder / "Sessions"), std::set<std::string>{"DEMO.kvl"});
        QVERIFY(fs::is_empty(elsewhere));

        // The same bytes as vistrel-admin's DEMO, made the way ./run used to make it.
        const fs::path admin = root / "admin";
        fs::create_directories(admin / "Sessions");
        const QString demoArgs = QStringLiteral("-C '%1' generate --reference DEMO --name Demonstration "
                                                "--acenaphthene 10.00 --anthracene 5.00 --perylene 2.00")
                                     .arg(QString::fromStdString(admin.string()));
        QProcess tool;
        tool.start(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("printf '\\n' | \"$VISTREL_ADMIN\" ") + demoArgs});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        const std::string made = ReadFileBytes(folder / "Sessions/DEMO.kvl");
        QCOMPARE(made.size(), SessionRecordSize);
        QVERIFY(made == ReadFileBytes(admin / "Sessions/DEMO.kvl"));

        auto record = std::make_unique<SessionRecord>();
        QVERIFY(LoadRecordFile((folder / "Sessions/DEMO.kvl").string(), *record));
        QCOMPARE(record->reference.str(), std::string("DEMO"));
        QCOMPARE(record->password.str(), std::string());
        QCOMPARE(record->unknownComposition[0], 10.0f);
        QCOMPARE(record->unknownComposition[1], 5.0f);
        QCOMPARE(record->unknownComposition[2], 2.0f);

        // A second start finds Sessions and makes nothing again, even with DEMO gone.
        fs::remove(folder / "Sessions/DEMO.kvl");
        const Started again = startProgram(home, elsewhere);
        QCOMPARE(again.exitCode, 0);
        QVERIFY(!again.out.contains("Created"));
        QVERIFY(fs::is_empty(folder / "Sessions"));
    }

    void aClassFolderIsLeftAlone_data()
    {
        QTest::addColumn<bool>("namedWithC");
        QTest::newRow("started in the class folder") << false;
        QTest::newRow("named with -C") << true;
    }

    void aClassFolderIsLeftAlone()
    {
        QFETCH(bool, namedWithC);
        const fs::path home = root / (namedWithC ? "teacher-c" : "teacher");
        const fs::path classFolder = root / (namedWithC ? "class-c" : "class");
        fs::create_directories(home);
        fs::create_directories(classFolder / "Sessions");
        WriteFileBytes(classFolder / "Sessions/ANN.txt", "issued\r\n");
        const Started s = namedWithC
            ? startProgram(home, root, {QStringLiteral("-C"), QString::fromStdString(classFolder.string())})
            : startProgram(home, classFolder);
        QCOMPARE(s.exitCode, 0);
        QVERIFY(!s.out.contains("Created"));
        QCOMPARE(entries(classFolder / "Sessions"), std::set<std::string>{"ANN.txt"});
        QVERIFY(!fs::exists(home / ".local/share/vistrel"));  // the class folder was used, nothing else made
    }

    // A folder named with -C that holds no Sessions (a mistyped path, a share not mounted) is never made
    // into a class of its own: the program says so on the terminal, makes nothing, and does not go on
    // (it waits on its message box; with the start-up probe it would otherwise end at the splash).
    void aFolderNamedWithCWithoutSessionsIsRefused()
    {
        const fs::path home = root / "lab";
        const fs::path mistyped = root / "clas";
        fs::create_directories(home);
        fs::create_directories(mistyped);
        const Refused r = startRefused(home, home, {QStringLiteral("-C"), QString::fromStdString(mistyped.string())},
                                       "init");
        QVERIFY2(r.err.contains(("The folder " + mistyped.string() + " holds no Sessions folder").c_str()),
                 r.err.constData());
        QVERIFY2(r.err.contains(("vistrel-admin -C " + mistyped.string() + " init").c_str()), r.err.constData());
        QVERIFY2(r.stillWaiting, "the program did not stop at its message");
        QVERIFY(fs::is_empty(mistyped));
        QVERIFY(!fs::exists(home / ".local/share/vistrel"));
    }

    // The same check in the program: the message box names the folder and how to make a class folder
    // there, and the answer is to end; a folder that holds Sessions goes on.
    void theRefusalShowsItsMessageBox()
    {
        const fs::path mistyped = root / "shares" / "class";
        RecordingDialogs dialogs;
        QVERIFY(RefuseFolderWithoutSessions(QString::fromStdString(mistyped.string())));
        const std::string expected = "The folder " + mistyped.string() + " holds no Sessions folder, so it is not a "
            "class folder.\r\nCheck the name, and that the shared folder is mounted.\r\nTo make a new class folder "
            "there, run:\r\nvistrel-admin -C " + mistyped.string() + " init";
        QCOMPARE(dialogs.notices, std::vector<std::string>{expected});
        QVERIFY(!fs::exists(root / "shares"));

        // As the program starts: the box first, then the end with status 2; a class folder, or no -C at all
        // (the per-user folder), goes on.
        const auto status = [](const QStringList& args) {
            return RefusalExitStatus(ChooseWorkingFolder(ProgramOptions(args)));
        };
        const QStringList named = {QStringLiteral("vistrel"), QStringLiteral("-C"), QString::fromStdString(mistyped.string())};
        dialogs.clear();
        QCOMPARE(status(named), 2);
        QCOMPARE(dialogs.notices, std::vector<std::string>{expected});
        fs::create_directories(mistyped / "Sessions");
        dialogs.clear();
        QCOMPARE(status(named), 0);
        QCOMPARE(status({QStringLiteral("vistrel")}), 0);
        QVERIFY(dialogs.notices.empty());
    }

    // -C with no folder after it, or an empty one (a launcher whose variable is unset), ends the program
    // with status 2 and a message naming -C, before any folder is chosen, made or entered.
    void minusCWithoutAFolderIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("-C") << QStringList{QStringLiteral("vistrel"), QStringLiteral("-C")};
        QTest::newRow("-C \"\"") << QStringList{QStringLiteral("vistrel"), QStringLiteral("-C"), QString()};
    }
    void minusCWithoutAFolderIsRefused()
    {
        QFETCH(QStringList, args);
        RecordingDialogs dialogs;
        const WorkingFolderChoice choice = ChooseWorkingFolder(ProgramOptions(args));
        QCOMPARE(RefusalExitStatus(choice), 2);
        QCOMPARE(dialogs.notices.size(), std::size_t{1});
        QVERIFY2(dialogs.notices.front().rfind("-C ", 0) == 0, dialogs.notices.front().c_str());

        // The built program says so on the terminal and stops at its message; nothing is made anywhere.
        const fs::path home = root / ("launcher" + std::to_string(args.size()));
        const fs::path desktop = home / "Desktop";
        fs::create_directories(desktop);
        const Refused r = startRefused(home, desktop, args.mid(1), "Sessions");
        QVERIFY2(r.err.contains("vistrel: -C "), r.err.constData());
        QVERIFY2(r.stillWaiting, "the program did not stop at its message");
        QVERIFY(!fs::exists(home / ".local"));
        QVERIFY(fs::is_empty(desktop));
    }

    // In the program: the record in memory stays as it was (the zero record at start).
    void makingDemoLeavesTheRecordAlone()
    {
        ScratchDirectory dir;
        ResetProgramState();
        Record.reference.assign("KEPT");
        Record.currentMaterial = 3;
        const QByteArray before(reinterpret_cast<const char*>(&Record), sizeof Record);
        QVERIFY(CreateDemoSession());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Record), sizeof Record), before);
        QVERIFY(fs::exists(dir.sessions() / "DEMO.kvl"));
    }
};

QTEST_MAIN(FirstStartTest)
#include "first_start_test.moc"
