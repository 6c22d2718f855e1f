// The Getting Started guide: the PDF the build made (pages, pictures, contents) and its pictures, which must
// be grabs of the real forms: the size of the form, and a known control's pixels where the form puts it.
#include "screens/kvl_b01_f03_session/kvl_b01_f03_session.h"
#include "screens/kvl_b01_f04_supervisor/kvl_b01_f04_supervisor.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "tests/support/screen_test_support.h"
#include "model/spectral_model.h"
#include "tools/guide/guide_pdf.h"
#include "tools/guide/guide_shots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

// The three paths come from the build as macros. The translations are found from them: their texts
// lie beside GuideSource, their PDFs and picture folders beside GuidePdf.
const QString GuideSource = QStringLiteral(VISTREL_GUIDE_SOURCE);
const QString GuidePdf = QStringLiteral(VISTREL_GUIDE_PDF);
const QString GuidePictures = QStringLiteral(VISTREL_GUIDE_PICTURES);

// A file that cannot be opened reads as empty, so a missing PDF shows up as a failed "%PDF-" check
// in the test that wanted it.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Decoded as UTF-8 because the recipe table is compared with texts holding µ and ≈.
QString source() { return QString::fromUtf8(readAll(GuideSource)); }

// Counts matches in the raw bytes. Latin-1 turns each byte into one character, so the binary parts
// of a PDF cannot upset the decoding. Only objects written in plain, not those inside a compressed
// stream, can be counted.
int matches(const QString& pattern, const QByteArray& pdf)
{
    int n = 0;
    for (auto it = QRegularExpression(pattern).globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}
// Page objects of a PDF ("/Type /Page", not the "/Pages" tree) and embedded images.
int pdfPages(const QByteArray& pdf) { return matches(QStringLiteral("/Type\\s*/Page(?!s)"), pdf); }
// A soft mask is an image object too, so a count equal to the number of pictures also means that
// no picture brought a separate mask along.
int pdfImages(const QByteArray& pdf) { return matches(QStringLiteral("/Subtype\\s*/Image"), pdf); }

// The picture names the source uses, in order.
QStringList sourcePictures()
{
    QStringList names;
    // "![Logging in](login.png)" gives "login". A name with a folder or another ending is not
    // matched, and a picture used twice is listed twice.
    auto it = QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\(([\\w-]+)\\.png\\)")).globalMatch(source());
    while (it.hasNext())
        names << it.next().captured(1);
    return names;
}

// Gives a null image when the file is missing or unreadable. It also serves as the picture loader
// handed to WriteGuidePdf.
QImage picture(const QString& name) { return QImage(GuidePictures + QLatin1Char('/') + name + QStringLiteral(".png")); }

// A control as the form draws it: its own grab laid over the form's background.
QImage controlOnForm(QWidget* control)
{
    // What a control leaves unpainted is transparent in its own grab. Filling with the window
    // colour first makes it comparable with pixels cut out of a picture of the whole form.
    QImage out(control->size(), QImage::Format_RGB32);
    out.fill(control->window()->palette().color(QPalette::Window));
    QPainter p(&out);
    p.drawPixmap(0, 0, control->grab());
    return out;
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    // One more than two channels can differ by (255), so images of different sizes fail an upper
    // limit. They would pass a lower limit, so a caller testing for "different enough" must
    // compare the sizes first.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Pixels (10, 20, 30) and (12, 20, 25) differ by 2, 0 and 5, which counts as 5. One
            // bad pixel decides the result, as nothing is averaged.
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// The table rows of the source whose first cell is `first` (cells trimmed, outer bars dropped).
QList<QStringList> tableRows(const QString& first)
{
    // Searches every table of the source, so rows of several tables may come back together, in
    // source order. The caller tells them apart by their other cells or by their number.
    QList<QStringList> rows;
    for (const QString& line : source().split(QLatin1Char('\n'))) {
        QStringList cells = line.trimmed().split(QLatin1Char('|'));
        // The outer bars leave an empty piece at either end: "| a | b |" splits into four, of
        // which the middle two are kept. A row needs at least two cells to count.
        if (cells.size() < 4)
            continue;
        cells = cells.mid(1, cells.size() - 2);
        for (QString& c : cells)
            c = c.trimmed();
        // `first` is a regular expression that must match the whole cell. The group keeps ^ and $
        // around all alternatives; without it, in "A|B|C", ^ would bind to A alone and $ to C
        // alone.
        if (QRegularExpression(QStringLiteral("^(?:") + first + QStringLiteral(")$")).match(cells.front()).hasMatch())
            rows << cells;
    }
    return rows;
}

// Gives the number the model's functions take, counted from 1, or 0 for a name not in the list.
// The order of the names therefore has to be that of the model's materials.
int materialNamed(const QString& name)
{
    const QStringList names{QStringLiteral("Acenaphthene"), QStringLiteral("Anthracene"), QStringLiteral("Perylene")};
    const int i = static_cast<int>(names.indexOf(name));
    return i < 0 ? 0 : i + 1;
}

// The spectrum starts at 200 nm and has a value every 0.5 nm, so 356.5 nm is index (356.5 - 200) *
// 2 = 313. Wavelengths below 200 would give a negative index and must not be passed.
float absorptivity(int material, double nm) { return MolarAbsorptivity(material)[static_cast<std::size_t>(std::lround((nm - 200) * 2))]; }

// QString::number writes a decimal point whatever the locale, so the results can be compared with
// the English guide's text character by character.
QString fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

} // namespace

// Most tests only read what the build left behind, so the guides must have been built before this
// runs. The forms made in initTestCase are needed just by picturesAreGrabsOfTheRealForms, which
// sets the global program state anew for each row.
class GettingStartedTest : public QObject {
    Q_OBJECT
private:
    // Held for the whole run: made before the screens and let go in the reverse order in
    // cleanupTestCase.
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase()
    {
        // The fonts must be in place before the screens are made. With other fonts the captions
        // would be drawn differently and the pixel comparisons would fail.
        LoadScreenFonts();  // as the program and the guide's builder draw the screens
        QApplication::setFont(ScreenFont());
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        CreateScreensForTest();
        // Without its timer the measurement screen does not change by itself while its pixels are
        // compared.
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
        // A file cut off while being written lacks this end mark. It is trimmed first because a
        // line end usually follows the mark.
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QVERIFY(pdfPages(pdf) >= 6);
        const QStringList names = sourcePictures();
        // Keeps the next comparison from passing as 0 = 0 should the pattern find no pictures.
        QVERIFY(names.size() >= 4);
        QCOMPARE(pdfImages(pdf), static_cast<int>(names.size()));
        for (const QString& name : names)
            QVERIFY2(!picture(name).isNull(), qPrintable(name));
    }

    // Each translated guide: the same pictures, made by the program in its language.
    void aTranslatedGuideShowsItsLanguagesScreens_data()
    {
        QTest::addColumn<QString>("language");
        const QDir docs = QFileInfo(GuideSource).dir();
        // One row for each translation present, so a new one is tested without a change here. The
        // English "getting-started.md" lacks the second dot and is not matched.
        for (const QString& file : docs.entryList({QStringLiteral("getting-started.*.md")}, QDir::Files)) {
            // The part between the first and second dot: "getting-started.pt_BR.md" gives "pt_BR".
            const QString language = file.section(QLatin1Char('.'), 1, 1);
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void aTranslatedGuideShowsItsLanguagesScreens()
    {
        QFETCH(QString, language);
        const QString docs = QFileInfo(GuidePdf).path();
        const QByteArray pdf = readAll(docs + QStringLiteral("/getting-started.%1.pdf").arg(language));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdfPages(pdf) >= 6);
        const QStringList names = sourcePictures();
        // The translation shows the English guide's pictures, in their order.
        const QString translated = QString::fromUtf8(
            readAll(QFileInfo(GuideSource).dir().filePath(QStringLiteral("getting-started.%1.md").arg(language))));
        QStringList itsPictures;
        for (auto it = QRegularExpression(QStringLiteral("!\\[[^\\]]*\\]\\(([\\w-]+)\\.png\\)")).globalMatch(translated); it.hasNext();)
            itsPictures << it.next().captured(1);
        // Names and order must both agree, since the loop below looks up each translated picture
        // under its English name.
        QCOMPARE(itsPictures, names);
        QCOMPARE(pdfImages(pdf), static_cast<int>(names.size()));
        for (const QString& name : names) {
            const QImage shown(docs + QStringLiteral("/pictures-%1/%2.png").arg(language, name));
            QVERIFY2(!shown.isNull(), qPrintable(name));
            QCOMPARE(shown.size(), picture(name).size());
            // One differing pixel is enough. Equal images would mean the screens were drawn
            // without switching the language.
            QVERIFY2(shown != picture(name), qPrintable(name + QStringLiteral(" is the English picture")));
        }
    }

    void contentsListsEveryHeadingWithItsPage()
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("guide.pdf"));
        // The guide is written once more, into a scratch folder, because the layout (page count,
        // pictures, contents) is known only from the writer's return value.
        const GuideLayout layout = WriteGuidePdf(source(), picture, path);

        QVERIFY(layout.pageCount >= 6);
        QCOMPARE(pdfPages(readAll(path)), layout.pageCount);
        QCOMPARE(pdfImages(readAll(path)), static_cast<int>(layout.pictures.size()));
        QCOMPARE(QStringList(layout.pictures.begin(), layout.pictures.end()), sourcePictures());

        // Every part and section of the source, sections numbered in order, on pages after the front.
        QStringList expected;
        // Runs on through the parts without starting again, as the contents list does.
        int section = 0;
        // The first "# " line is the guide's own title, which the contents leave out. Later ones
        // are parts and appear without a number.
        bool title = true;
        for (const QString& line : source().split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("# "))) {
                if (!title)
                    expected << line.mid(2).trimmed();
                title = false;
            } else if (line.startsWith(QStringLiteral("## "))) {
                // The third "## Weighing" of the source is expected as "3  Weighing", with two
                // spaces after the number.
                expected << QStringLiteral("%1  %2").arg(++section).arg(line.mid(3).trimmed());
            }
        }
        QStringList titles;
        // Pages may repeat, as several headings can share one, but may never go back. Starting
        // here also rules out an entry that points into the front pages.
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

    void molarMassesAndBandsAreTheModels()
    {
        // More than one table has the compounds in its first column. The unit in the second cell
        // tells which value a row gives, and rows with neither unit are passed over.
        const QList<QStringList> masses = tableRows(QStringLiteral("Acenaphthene|Anthracene|Perylene"));
        int checkedMasses = 0, checkedBands = 0;
        for (const QStringList& row : masses) {
            const int m = materialNamed(row[0]);
            if (row[1].endsWith(QStringLiteral(" g/mol"))) {
                QCOMPARE(row[1], fixed(MolecularWeight(m), 2) + QStringLiteral(" g/mol"));
                ++checkedMasses;
            } else if (row[1].endsWith(QStringLiteral(" nm"))) {
                // The main band is the compound's highest molar absorptivity.
                const Spectrum& e = MolarAbsorptivity(m);
                const auto top = std::max_element(e.begin(), e.end()) - e.begin();
                // Index 313 stands for 200 + 156.5 = 356.5 nm. Dividing by 2.0 keeps the half; a
                // whole value is printed without decimals.
                QCOMPARE(row[1], QString::number(200 + top / 2.0) + QStringLiteral(" nm"));
                ++checkedBands;
            }
        }
        // If the rows were not found, the loop would check nothing and pass, so the counts demand
        // one mass and one band per compound.
        QCOMPARE(checkedMasses, 3);
        QCOMPARE(checkedBands, 3);
    }

    void recipesGiveTheConcentrationsAndAbsorbancesPrinted()
    {
        const QList<QStringList> head = tableRows(QStringLiteral("pipette into the 10 ml flask"));
        QCOMPARE(head.size(), 1);
        // A column heading such as "Anthracene: 20 mg in 100 ml, read at 356.5 nm" gives compound,
        // mass, volume and wavelength. The first column holds the pipette volumes, so the loop
        // starts at 1.
        const QRegularExpression stock(QStringLiteral("^(\\w+): (\\d+) mg in (\\d+) ml, read at ([\\d.]+) nm$"));
        const QList<QStringList> rows = tableRows(QStringLiteral("\\d+ \u00b5l"));
        QCOMPARE(rows.size(), 4);
        for (int col = 1; col < head[0].size(); ++col) {
            const QRegularExpressionMatch s = stock.match(head[0][col]);
            QVERIFY2(s.hasMatch(), qPrintable(head[0][col]));
            const int m = materialNamed(s.captured(1));
            QVERIFY(m > 0);
            // mg per ml is the same number as g per litre, so dividing by g/mol below gives mol
            // per litre directly.
            const double stockMgPerMl = s.captured(2).toDouble() / s.captured(3).toDouble();
            for (const QStringList& row : rows) {
                const double pipetteLitres = row[0].split(QLatin1Char(' ')).front().toDouble() * 1e-6;
                // With 500 µl of a 0.2 mg/ml stock, 0.0005 / 0.010 = 0.05 of the stock's strength
                // is left, 0.01 g/l. At 200 g/mol that is 0.00005 mol/l, printed as 50.0 µmol/L.
                const double molar = (pipetteLitres / 0.010) * stockMgPerMl / MolecularWeight(m);
                // Beer's law for a 1 cm light path: 0.00005 mol/l at an absorptivity of 10000
                // gives 0.50.
                const double absorbance = molar * absorptivity(m, s.captured(4).toDouble());
                QVERIFY2(absorbance >= 0.1 && absorbance <= 1.5, qPrintable(row[col]));
                // The whole cell is compared, so spacing, signs and rounding in the guide must be
                // exactly these.
                QCOMPARE(row[col], QStringLiteral("%1 \u00b5mol/L, A \u2248 %2").arg(fixed(molar * 1e6, 1), fixed(absorbance, 2)));
            }
        }
    }

    void theWorkedUnknownIsTheModelsAndThePictures()
    {
        const QList<QStringList> rows = tableRows(QStringLiteral("\\d+ nm"));
        // The pattern takes whole-number wavelengths only. A further row anywhere in the source
        // that starts with such a cell would raise this count.
        QCOMPARE(rows.size(), 3);
        for (const QStringList& row : rows) {
            const double nm = row[0].split(QLatin1Char(' ')).front().toDouble();
            // Absorbances of a mixture add up, so the reading is the sum over the three compounds,
            // with GuideUnknown taken as µmol/L.
            double reading = 0;
            for (int m = 1; m <= 3; ++m) {
                // The calibration's values: the model's, to about three figures.
                const double e = absorptivity(m, nm);
                // Rounding to three figures is off by at most half a percent; the 0.05 covers
                // small values printed to one decimal. For 10000 the limit is 50.05.
                QVERIFY2(std::fabs(row[m].toDouble() - e) <= 0.005 * e + 0.05, qPrintable(row[0] + QLatin1Char(' ') + row[m]));
                reading += GuideUnknown[m - 1] * 1e-6 * e;
            }
            // Worked out from the model's exact values, not from the rounded ones printed in the
            // row.
            QCOMPARE(row[4], QStringLiteral("A = ") + fixed(reading, 3));
        }
        // The ".0" is fixed text, so the sentence comes out right only while the concentrations in
        // GuideUnknown are whole numbers.
        QVERIFY(source().contains(QStringLiteral("Result: Acenaphthene %1.0, Anthracene %2.0, Perylene %3.0 \u00b5mol/L.")
                                      .arg(GuideUnknown[0]).arg(GuideUnknown[1]).arg(GuideUnknown[2])));
    }

    void aMissingPictureStopsTheBuild()
    {
        QTemporaryDir out;
        bool thrown = false;
        try {
            // The loader returns a null image for every name, as picture() does for a missing
            // file. Only std::runtime_error counts as the expected refusal.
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
        // The row's name is also the picture's file name.
        QTest::newRow("login") << "login" << sc << "ButtonA2" << "ButtonA1";
        QTest::newRow("steps") << "steps" << sc << "ButtonM1" << "ButtonM3";
        // An empty last column skips the comparison with a second control.
        QTest::newRow("supervisor") << "supervisor" << static_cast<int>(ScreenId::Supervisor) << "Button2" << "";
        QTest::newRow("weighing") << "weighing" << ms << "ButtonM1" << "ButtonM2";
        QTest::newRow("filling") << "filling" << ms << "ButtonM3" << "ButtonM1";
        QTest::newRow("reference") << "reference" << me << "ButtonS2" << "ButtonS1";
        QTest::newRow("spectrum") << "spectrum" << me << "ButtonS2" << "ButtonS1";
        QTest::newRow("unknown") << "unknown" << me << "ButtonS2" << "ButtonS1";
        QTest::newRow("export") << "export" << static_cast<int>(ScreenId::Export) << "ButtonM2" << "ButtonM1";
        QTest::newRow("analysis") << "analysis" << static_cast<int>(ScreenId::Analysis) << "ButtonM2" << "ButtonM1";
    }

    void picturesAreGrabsOfTheRealForms()
    {
        QFETCH(QString, name);
        QFETCH(int, screen);
        QFETCH(QString, control);
        QFETCH(QString, other);

        // The form in a state where the chosen control is enabled as in the picture.
        ResetProgramState();
        // Has to follow ResetProgramState and, like all the settings below, come before
        // ShowScreen, so that the form opens in this state.
        LoggedIn = name == QStringLiteral("steps");
        Record.currentMaterial = Anthracene;
        Record.currentSlot[Anthracene - 1] = 1;
        Record.stockPrepared[Anthracene - 1] = 1;
        BenchMode = PrepareStock;
        // Replaces the Anthracene chosen above for the measurement screen only, where the
        // Unknown's record set below is to be shown.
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
        // Every screen at 620 x 500 but the Analysis screen, which opens larger.
        if (screen != static_cast<int>(ScreenId::Analysis))
            QCOMPARE(shot.size(), QSize(620, 500));
        QCOMPARE(shot.size(), form->size());
        // A grab is sized in device pixels. On a display scaled by 2, a form of 620 x 500 would be
        // grabbed as 1240 x 1000 and fail here rather than in the pixel comparison.
        QCOMPARE(shot.size(), form->grab().size());

        auto* c = Control<QWidget>(form, control.toLatin1().constData());
        QVERIFY(c->isEnabled() && c->isVisible());
        // The control may sit inside panels, so its place is worked out in the form's coordinates,
        // which are also the picture's.
        const QRect place(c->mapTo(form, QPoint(0, 0)), c->size());
        // A difference of up to 3 per channel is let through as drawing noise.
        QVERIFY2(largestDifference(shot.copy(place), controlOnForm(c)) <= 3, qPrintable(control));
        if (!other.isEmpty()) {
            auto* o = Control<QWidget>(form, other.toLatin1().constData());
            // Needed before the next line: images of unequal size count as 256 apart and would
            // pass as "different" without a pixel being compared.
            QCOMPARE(o->size(), c->size());
            // Shows that the comparison above can tell controls apart: another one of the same
            // size must differ clearly in at least one pixel.
            QVERIFY2(largestDifference(shot.copy(place), controlOnForm(o)) > 60, qPrintable(other));
        }
    }

    void installPutsTheGuideInTheDocFolderAndTheMenuOpensIt()
    {
        QTemporaryDir prefix;
        QProcess install;
        // Runs the real install step of the build folder into an empty prefix, so the installed
        // files are tested where the install rules put them.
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
        // The leading line break makes this match a whole line, not the end of a longer key such
        // as TryExec.
        QVERIFY(menu.contains(QStringLiteral("\nExec=vistrel-guide\n")));

        // The launcher hands the installed PDF to xdg-open, wherever the prefix is.
        QTemporaryDir fakeBin;
        const QString fake = fakeBin.filePath(QStringLiteral("xdg-open"));
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/opened\"\n");
        // Closed before it is run, so that its text is written out and the system does not refuse
        // to execute a file still open for writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        // In the desktop's language when the guide is translated into it, else in English.
        const struct {
            // The cases follow the usual precedence: LC_MESSAGES goes before LANG, and the
            // LANGUAGE list before both, taking the first language that has a guide (ja has none,
            // so zh_CN). LC_ALL=C turns LANGUAGE off.
            QMap<QString, QString> locale;
            const char* guide;
        } opens[] = {
            {{}, "getting-started.pdf"},
            {{{"LANG", "de_DE.UTF-8"}}, "getting-started.de.pdf"},
            {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pt_BR.UTF-8"}}, "getting-started.pt_BR.pdf"},
            {{{"LANGUAGE", "ja:zh_CN"}, {"LANG", "ja_JP.UTF-8"}}, "getting-started.zh_CN.pdf"},
            {{{"LANGUAGE", "fr"}, {"LC_ALL", "C"}}, "getting-started.pdf"},
            {{{"LANG", "ja_JP.UTF-8"}}, "getting-started.pdf"},
        };
        for (const auto& o : opens) {
            QProcess open;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Clears the locale of whoever runs the test, so only the variables of this case
            // count.
            for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
                env.remove(QString::fromLatin1(variable));
            for (auto it = o.locale.begin(); it != o.locale.end(); ++it)
                env.insert(it.key(), it.value());
            env.insert(QStringLiteral("PATH"), fakeBin.path() + QStringLiteral(":/usr/bin:/bin"));
            open.setProcessEnvironment(env);
            open.start(prefix.filePath(QStringLiteral("bin/vistrel-guide")), {});
            QVERIFY(open.waitForFinished(30000));
            QCOMPARE(open.exitCode(), 0);
            const QString opened = QString::fromUtf8(readAll(fakeBin.filePath(QStringLiteral("opened")))).trimmed();
            const QString expected = prefix.filePath(QStringLiteral("share/doc/vistrel/")) + QString::fromLatin1(o.guide);
            // Without this the comparison below could pass on nothing, since canonicalFilePath
            // gives an empty string for any file that does not exist.
            QVERIFY(QFile::exists(expected));
            // Canonical paths are compared because the launcher may name the file by another
            // route, such as bin/../share, or the temporary folder may be reached through a link.
            QCOMPARE(QFileInfo(opened).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());
        }
    }
};

// Makes the QApplication that the forms need before any test runs. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GettingStartedTest)
#include "getting_started_test.moc"
