// The built program answers --help and --version on standard output without a window: run where no
// display can be opened, it still answers and exits 0.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Answer {
    int exitCode = -1;
    QString out;
    QString err;
};

Answer run(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform that needs a display, and none to be had: making a window would end the program.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("VISTREL_PROGRAM"), args);
    Answer a;
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        return a;
    }
    a.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    a.out = QString::fromUtf8(program.readAllStandardOutput());
    a.err = QString::fromUtf8(program.readAllStandardError());
    return a;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");  // a pattern the whole output matches
        // The help names every language --lang takes.
        const QString help = QStringLiteral("^Usage: vistrel \\[-C DIR\\] \\[--lang CODE\\]\\n[\\s\\S]*-C DIR[\\s\\S]*--lang CODE"
                                            "[\\s\\S]*--version[\\s\\S]*Languages:\\n  en +English\\n  de +Deutsch\\n"
                                            "  fr +Français\\n  es +Español\\n  pt_BR +Português \\(Brasil\\)\\n"
                                            "  zh_CN +中文（简体）\\n$");
        const QString version = QStringLiteral("^vistrel \\d+\\.\\d+\\.\\d+\\n$");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        QTest::newRow("after -C DIR") << QStringList{QStringLiteral("-C"), QStringLiteral("/nowhere"),
                                                     QStringLiteral("--version")}
                                      << version;
        QTest::newRow("a language it has") << QStringList{QStringLiteral("--lang"), QStringLiteral("de"),
                                                          QStringLiteral("--version")}
                                           << version;
    }
    void answersWithoutAWindow()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QVERIFY2(!qEnvironmentVariable("VISTREL_PROGRAM").isEmpty(), "VISTREL_PROGRAM names the built program");
        const Answer a = run(args);
        QCOMPARE(a.exitCode, 0);
        QVERIFY2(QRegularExpression(expected).match(a.out).hasMatch(), qPrintable(a.out));
        QCOMPARE(a.err, QString());
    }

    // A language it does not have is said on standard error, with the languages it has; it goes on.
    void anUnknownLanguageIsSaidAndEnglishGoesOn()
    {
        const Answer a = run({QStringLiteral("--lang"), QStringLiteral("tlh"), QStringLiteral("--version")});
        QCOMPARE(a.exitCode, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^vistrel \\d+\\.\\d+\\.\\d+\\n$")).match(a.out).hasMatch(), qPrintable(a.out));
        QCOMPARE(a.err, QStringLiteral("vistrel: no language tlh; going on in English. Languages: en, de, fr, es, pt_BR, "
                                       "zh_CN\n"));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
