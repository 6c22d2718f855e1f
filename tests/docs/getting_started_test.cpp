// The Getting Started guide: the PDF the build made (pages, pictures, contents) and its pictures, which must
// be grabs of the real forms: the size of the form, and a known control's pixels where the form puts it.
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "tests/support/screen_test_support.h"
#include "tools/guide/guide_pdf.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

const QString GuideSource = QStringLiteral(VISTREL_GUIDE_SOURCE);
const QString GuidePdf = QStringLiteral(VISTREL_GUIDE_PDF);
const QString GuidePictures = QStringLiteral(VISTREL_GUIDE_PICTURES);

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString source() { return QString::fromUtf8(readAll(GuideSource)); }

int matches(const QString& pattern, const QByteArray& pdf)
{
    int n = 0;
    for (auto it = QRegularExpression(pattern).globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}
// Page objects of a PDF ("/Type /Page", not the "/Pages" tree) and embedded images.
int pdfPages(const QByteArray& pdf) { return matches(QStringLiteral("/Type\\s*/Page(?!s)"), pdf); }
int pdfImages(const QByteArray& pdf) { return matches(QStringLiteral("/Subtype\\s*/Image"), pdf); }

// The picture names the source uses, in order.
QStringList sourcePictures()
{
    QStringList names;
    auto it = QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\(([\\w-]+)\\.png\\)")).globalMatch(source());
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

QImage picture(const QString& name) { return QImage(GuidePictures + QLatin1Char('/') + name + QStringLiteral(".png")); }

// A control as the form draws it: its own grab laid over the form's background.
QImage controlOnForm(QWidget* control)
{
    QImage out(control->size(), QImage::Format_RGB32);
    out.fill(control->window()->palette().color(QPalette::Window));
    QPainter p(&out);
    p.drawPixmap(0, 0, control->grab());
    return out;
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace

class GettingStartedTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase()
    {
        LoadScreenFonts();  // as the program and the guide's builder draw the screens
        QApplication::setFont(ScreenFont());
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        CreateScreensForTest();
        FRMME->Timer1->stop();
    }

    void cleanupTestCase()
    {
        dialogs.reset();
        dir.reset();
    }

    void theBuildMadeAPdfWithEveryPicture()
    {
        const QByteArray pdf = readAll(GuidePdf);
        QVERIFY2(pdf.startsWith("%PDF-"), qPrintable(GuidePdf));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QVERIFY(pdfPages(pdf) >= 6);
        const QStringList names = sourcePictures();
        QVERIFY(names.size() >= 4);
        QCOMPARE(pdfImages(pdf), static_cast<int>(names.size()));
        for (const QString& name : names)
            QVERIFY2(!picture(name).isNull(), qPrintable(name));
    }

    void contentsListsEveryHeadingWithItsPage()
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("guide.pdf"));
        const GuideLayout layout = WriteGuidePdf(source(), picture, path);

        QVERIFY(layout.pageCount >= 6);
        QCOMPARE(pdfPages(readAll(path)), layout.pageCount);
        QCOMPARE(pdfImages(readAll(path)), static_cast<int>(layout.pictures.size()));
        QCOMPARE(QStringList(layout.pictures.begin(), layout.pictures.end()), sourcePictures());

        // Every part and section of the source, sections numbered in order, on pages after the front.
        QStringList expected;
        int section = 0;
        bool title = true;
        for (const QString& line : source().split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("# "))) {
                if (!title)
                    expected << line.mid(2).trimmed();
                title = false;
            } else if (line.startsWith(QStringLiteral("## "))) {
                expected << QStringLiteral("%1  %2").arg(++section).arg(line.mid(3).trimmed());
            }
        }
        QStringList titles;
        int previous = layout.frontPages + 1;
        for (const GuideContentsEntry& e : layout.contents) {
            titles << e.title;
            QVERIFY2(e.page >= previous && e.page <= layout.pageCount, qPrintable(e.title));
            previous = e.page;
        }
        QCOMPARE(titles, expected);
        QCOMPARE(layout.contents.front().page, layout.frontPages + 1);
        // The two parts each start a page of their own.
        QVERIFY(layout.contents.back().page > layout.contents.front().page);
    }

    void aMissingPictureStopsTheBuild()
    {
        QTemporaryDir out;
        bool thrown = false;
        try {
            WriteGuidePdf(source(), [](const QString&) { return QImage(); }, out.filePath(QStringLiteral("x.pdf")));
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
    }

    void picturesAreGrabsOfTheRealForms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("control");  // drawn the same in the picture's state and the state set here
        QTest::addColumn<QString>("other");    // a control of the same size that looks different
        const int sc = static_cast<int>(ScreenId::SessionControl), me = static_cast<int>(ScreenId::Measurement),
                  ms = static_cast<int>(ScreenId::SolutionPreparation);
        QTest::newRow("login") << "login" << sc << "ButtonA2" << "ButtonA1";
        QTest::newRow("steps") << "steps" << sc << "ButtonM1" << "ButtonM3";
        QTest::newRow("supervisor") << "supervisor" << static_cast<int>(ScreenId::Supervisor) << "Button2" << "";
        QTest::newRow("weighing") << "weighing" << ms << "ButtonM1" << "ButtonM2";
        QTest::newRow("filling") << "filling" << ms << "ButtonM3" << "ButtonM1";
        QTest::newRow("reference") << "reference" << me << "ButtonS2" << "ButtonS1";
        QTest::newRow("spectrum") << "spectrum" << me << "ButtonS2" << "ButtonS1";
        QTest::newRow("unknown") << "unknown" << me << "ButtonS2" << "ButtonS1";
        QTest::newRow("export") << "export" << static_cast<int>(ScreenId::Export) << "ButtonM2" << "ButtonM1";
    }

    void picturesAreGrabsOfTheRealForms()
    {
        QFETCH(QString, name);
        QFETCH(int, screen);
        QFETCH(QString, control);
        QFETCH(QString, other);

        // The form in a state where the chosen control is enabled as in the picture.
        ResetProgramState();
        LoggedIn = name == QStringLiteral("steps");
        Record.currentMaterial = Anthracene;
        Record.currentSlot[Anthracene - 1] = 1;
        Record.stockPrepared[Anthracene - 1] = 1;
        BenchMode = PrepareStock;
        Record.currentMaterial = screen == static_cast<int>(ScreenId::Measurement) ? Unknown : Anthracene;
        Record.unknownMeasured = 1;  // the measurement screen opens its scan view to show it
        Record.unknownScanStart = 280;
        Record.unknownScanEnd = 500;
        Record.unknownScanSpeed = 3;
        Record.unknownMeasurementMode = 1;
        ShowScreen(screen);
        VistrelForm* form = Screen(static_cast<ScreenId>(screen));
        QVERIFY(form->isVisible());

        const QImage shot = picture(name);
        QCOMPARE(shot.size(), QSize(620, 500));
        QCOMPARE(shot.size(), form->size());
        QCOMPARE(shot.size(), form->grab().size());

        auto* c = Control<QWidget>(form, control.toLatin1().constData());
        QVERIFY(c->isEnabled() && c->isVisible());
        const QRect place(c->mapTo(form, QPoint(0, 0)), c->size());
        QVERIFY2(largestDifference(shot.copy(place), controlOnForm(c)) <= 3, qPrintable(control));
        if (!other.isEmpty()) {
            auto* o = Control<QWidget>(form, other.toLatin1().constData());
            QCOMPARE(o->size(), c->size());
            QVERIFY2(largestDifference(shot.copy(place), controlOnForm(o)) > 60, qPrintable(other));
        }
    }

    void installPutsTheGuideInTheDocFolderAndTheMenuOpensIt()
    {
        QTemporaryDir prefix;
        QProcess install;
        install.start(QStringLiteral(VISTREL_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(VISTREL_BINARY_DIR), QStringLiteral("--prefix"),
                       prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        const QString pdf = prefix.filePath(QStringLiteral("share/doc/vistrel/getting-started.pdf"));
        QCOMPARE(readAll(pdf), readAll(GuidePdf));
        const QString entry = QString::fromUtf8(readAll(prefix.filePath(QStringLiteral("share/applications/vistrel.desktop"))));
        QVERIFY(entry.contains(QStringLiteral("Actions=guide;")));
        QVERIFY(entry.contains(QStringLiteral("[Desktop Action guide]\nName=Getting Started guide\nExec=vistrel-guide\n")));
        const QString menu =
            QString::fromUtf8(readAll(prefix.filePath(QStringLiteral("share/applications/vistrel-guide.desktop"))));
        QVERIFY(menu.contains(QStringLiteral("\nExec=vistrel-guide\n")));

        // The launcher hands the installed PDF to xdg-open, wherever the prefix is.
        QTemporaryDir fakeBin;
        const QString fake = fakeBin.filePath(QStringLiteral("xdg-open"));
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/opened\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        QProcess open;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), fakeBin.path() + QStringLiteral(":/usr/bin:/bin"));
        open.setProcessEnvironment(env);
        open.start(prefix.filePath(QStringLiteral("bin/vistrel-guide")), {});
        QVERIFY(open.waitForFinished(30000));
        QCOMPARE(open.exitCode(), 0);
        const QString opened = QString::fromUtf8(readAll(fakeBin.filePath(QStringLiteral("opened")))).trimmed();
        QCOMPARE(QFileInfo(opened).canonicalFilePath(), QFileInfo(pdf).canonicalFilePath());
    }
};

QTEST_MAIN(GettingStartedTest)
#include "getting_started_test.moc"
