// The analysis screen on the real forms: ticks on the export screen, Analyse, the cursor by click, keys and a
// typed wavelength, the tables and the calibration line at it, Copy, what a screen reader gets, and Return with
// the ticks as they were.
#include "app/forms/accessible_text.h"
#include "app/forms/focus_mark.h"
#include "model/number_text.h"
#include "model/spectral_model.h"
#include "screens/kvl_b01_f05_export/kvl_b01_f05_export.h"
#include "screens/kvl_b01_f07_measurement/kvl_b01_f07_measurement.h"
#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"
#include "tools/careful_student/careful_student.h"
#include "tests/support/colour_vision.h"
#include "tests/support/screen_test_support.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QTest>

#include <memory>

namespace {

// Value changes a screen reader would hear: the object and the value.
QList<QPair<QObject*, double>> valueChanges;
// Plugged into FRMAN->Announce by initTestCase, so value changes land in valueChanges with no
// screen reader running. Tests that count them clear the list first.
void recordAccessibilityEvent(QAccessibleEvent* event)
{
    // The type is checked before the cast, since only a ValueChanged event is a
    // QAccessibleValueChangeEvent; reading a value out of another kind would be undefined.
    if (event->type() == QAccessible::ValueChanged)
        valueChanges << qMakePair(event->object(), static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble());
}

QCheckBox* box(const char* name) { return Control<QCheckBox>(FRMEX, name); }
// A click without a position goes to the widget's centre, which in a wide box can miss the part
// that reacts; (6, 9) lies near the left edge. Each click toggles, so tests press ButtonS2 first
// and then expect only the boxes they clicked to be ticked.
void clickBox(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(6, 9)); }

QString cell(QTableWidget* table, int row, int column)
{
    // item() is null where no item was ever set. Such a cell reads as an empty string, just as an
    // item with no text does, so a check for QString() accepts either.
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

// Expected edit text for a cursor index. One index step is 0.5 nm counted from 200 nm, so 359 nm
// is index (359 - 200) * 2 = 318.
QString nm(int index) { return QString::fromStdString(CursorWavelengthText(index)); }

// Types into an edit as a user does, then Enter.
void typeAndEnter(QLineEdit* edit, const QString& text)
{
    // Selecting everything first lets the typed characters replace the old text; otherwise they
    // would be inserted into it. Return is what hands the text over.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class AnalysisScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchDirectory> dir;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void initTestCase()
    {
        CreateScreensForTest();
        FRMME->Timer1->stop();
        SetAnnouncementHandler(recordAccessibilityEvent);
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        ResetProgramState();
        PlayCarefulStudent(CarefulStudentPlan{});  // four dilutions of each compound and the Unknown
        QVERIFY(dialogs->notices.empty());
        LoggedIn = true;
    }

    void cleanupTestCase()
    {
        SetAnnouncementHandler({});
        dialogs.reset();
        dir.reset();
    }

    // Twelve dilutions and the Unknown: the Unknown's row is the first and in view, and the spectra grow
    // with the screen (back to the others' layout at 620 x 500). With VISTREL_SHOT_DIR set, the screen is
    // also written there as seen (analysis-colour.png) and as a tritanope sees it (analysis-tritan.png).
    void twelveDilutionsAndTheUnknownOnAScreenThatGrows()
    {
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");  // Select all
        ClickButton(FRMEX, "ButtonM3");
        QTableWidget* table = FRMAN->StringGrid1;
        QCOMPARE(table->rowCount(), 13);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("Unknown"));
        QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(0, 2))));
        const QSize opening = FRMAN->size();
        const QSize plot = FRMAN->PaintBox1->size();
        FRMAN->resize(opening + QSize(140, 100));
        QCOMPARE(FRMAN->PaintBox1->size(), plot + QSize(140, 100));
        QCOMPARE(FRMAN->PaintBox1->Picture.size(), FRMAN->PaintBox1->size());
        QVERIFY(FRMAN->ButtonM2->geometry().right() < FRMAN->width());
        FRMAN->resize(620, 500);
        QCOMPARE(FRMAN->PaintBox1->geometry(), QRect(8, 8, 604, 240));
        QCOMPARE(FRMAN->StringGrid1->geometry(), QRect(8, 282, 290, 182));
        QCOMPARE(FRMAN->ButtonM2->geometry(), QRect(512, 470, 100, 25));
        FRMAN->resize(opening);
        typeAndEnter(FRMAN->EditW1, QStringLiteral("359"));

        if (const QByteArray dir = qgetenv("VISTREL_SHOT_DIR"); !dir.isEmpty()) {
            const QImage seen = FRMAN->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage tritan = seen;
            for (int y = 0; y < tritan.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(tritan.scanLine(y));
                for (int x = 0; x < tritan.width(); ++x) {
                    const Rgb8 c = Simulate(ColourVision::Tritan, {static_cast<std::uint8_t>(qRed(line[x])),
                                                                   static_cast<std::uint8_t>(qGreen(line[x])),
                                                                   static_cast<std::uint8_t>(qBlue(line[x]))});
                    line[x] = qRgb(c.r, c.g, c.b);
                }
            }
            QVERIFY(seen.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("analysis-colour.png"))));
            QVERIFY(tritan.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("analysis-tritan.png"))));
        }
        ClickButton(FRMAN, "ButtonM2");
    }

    void formHasItsCaptionSizeAndNamedControls()
    {
        QCOMPARE(FRMAN->windowTitle(), QStringLiteral("Kavlo - Vistrel - Analysis"));
        // Larger than the other screens, and never smaller than them.
        QVERIFY(FRMAN->width() > 620 && FRMAN->height() > 500);
        QCOMPARE(FRMAN->minimumSize(), QSize(620, 500));
        QCOMPARE(FRMAN->palette().color(QPalette::Window), ScreenColors::Aqua);
        QCOMPARE(Screen(ScreenId::Analysis), FRMAN);
        for (QWidget* w : std::initializer_list<QWidget*>{FRMAN->PaintBox1, FRMAN->LabelW1, FRMAN->EditW1, FRMAN->LabelH1,
                                                          FRMAN->StringGrid1, FRMAN->PaintBox2, FRMAN->StringGrid2,
                                                          FRMAN->ButtonM1, FRMAN->ButtonM2}) {
            QVERIFY(!w->objectName().isEmpty());
            QVERIFY(w->geometry().right() < FRMAN->width() && w->geometry().bottom() < FRMAN->height());
            if (w->focusPolicy() != Qt::NoFocus || dynamic_cast<PlotBox*>(w))
                QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                         qPrintable(w->objectName()));
        }
        QCOMPARE(FRMAN->EditW1->accessibleName(), QStringLiteral("Wavelength (nm)"));
        QCOMPARE(FRMAN->LabelW1->text(), QStringLiteral("Wavelength (nm)"));
        QCOMPARE(FRMAN->ButtonM1->text(), QStringLiteral("Copy"));
        QCOMPARE(FRMAN->ButtonM2->text(), QStringLiteral("Return"));
        // The plot first, then the edit, the tables and the buttons.
        QWidgetList chain;
        for (QWidget* w = FRMAN->PaintBox1; chain.size() < 6; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w;
        QCOMPARE(chain, (QWidgetList{FRMAN->PaintBox1, FRMAN->EditW1, FRMAN->StringGrid1, FRMAN->StringGrid2,
                                     FRMAN->ButtonM1, FRMAN->ButtonM2}));
    }

    void tickedMeasurementsSideBySideThenBackWithTheTicksKept()
    {
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS2");
        const QPoint place(120, 80);
        FRMEX->move(place);
        const char* ticked[] = {"CheckBoxA01", "CheckBoxB01", "CheckBoxB02", "CheckBoxB04", "CheckBoxD01"};
        for (const char* name : ticked)
            clickBox(name);
        ClickButton(FRMEX, "ButtonM3");

        QVERIFY(FRMAN->isVisible() && !FRMEX->isVisible());
        QCOMPARE(FRMAN->pos(), place);
        QCOMPARE(FRMAN->StringGrid1->rowCount(), 5);
        // The Unknown's row first, always in view; then the compounds in the plot's order.
        const QStringList names{"Unknown", "Acenaphthene 01", "Anthracene 01", "Anthracene 02", "Anthracene 04"};
        for (int row = 0; row < 5; ++row)
            QCOMPARE(cell(FRMAN->StringGrid1, row, 0), names[row]);
        QCOMPARE(cell(FRMAN->StringGrid1, 0, 1), QString());  // never a concentration for the Unknown
        // The cursor starts on the first compound's main band, and the plot has the keyboard.
        QCOMPARE(FRMAN->EditW1->text(), QStringLiteral("293.0"));
        QCOMPARE(FRMAN->focusWidget(), FRMAN->PaintBox1);

        // Back: the export screen with exactly the ticks it had.
        ClickButton(FRMAN, "ButtonM2");
        QVERIFY(FRMEX->isVisible() && !FRMAN->isVisible());
        for (QCheckBox* b : FRMEX->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            const bool shouldBe = std::find_if(std::begin(ticked), std::end(ticked), [b](const char* n) {
                                      return b->objectName() == QLatin1String(n);
                                  }) != std::end(ticked);
            QCOMPARE(b->isChecked(), shouldBe);
        }
        QVERIFY(FRMEX->ButtonM3->isEnabled());
    }

    void cursorByClickKeysAndTypedWavelength()
    {
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS2");
        for (const char* name : {"CheckBoxB01", "CheckBoxB02", "CheckBoxB03", "CheckBoxC01", "CheckBoxD01"})
            clickBox(name);
        ClickButton(FRMEX, "ButtonM3");
        const SpectraComparison& cmp = FRMAN->Comparison();
        QCOMPARE(cmp.firstNm, 200);
        QCOMPARE(cmp.lastNm, 800);
        valueChanges.clear();

        // A click: the nearest point to where it lands on the axis.
        const QRect area = FRMAN->SpectraArea();
        const int x = area.left() + area.width() * 159 / 600;  // about 359 nm
        QTest::mouseClick(FRMAN->PaintBox1, Qt::LeftButton, {}, QPoint(x, area.center().y()));
        const int clicked = CursorAtFraction(cmp, static_cast<double>(x - area.left()) / area.width());
        QCOMPARE(FRMAN->CursorIndex(), clicked);
        QVERIFY(std::abs(clicked - WavelengthIndex(359)) <= 2);
        QCOMPARE(FRMAN->EditW1->text(), nm(clicked));
        QCOMPARE(FRMAN->focusWidget(), FRMAN->PaintBox1);
        // A click on the legend leaves the cursor.
        QVERIFY(FRMAN->PaintBox1->rect().contains(FRMAN->LegendBox()));
        QTest::mouseClick(FRMAN->PaintBox1, Qt::LeftButton, {}, FRMAN->LegendBox().center());
        QCOMPARE(FRMAN->CursorIndex(), clicked);

        // Keys on the plot: 0.5 nm a press.
        QTest::keyClick(FRMAN->PaintBox1, Qt::Key_Right);
        QTest::keyClick(FRMAN->PaintBox1, Qt::Key_Right);
        QTest::keyClick(FRMAN->PaintBox1, Qt::Key_Left);
        QCOMPARE(FRMAN->CursorIndex(), clicked + 1);
        QCOMPARE(FRMAN->EditW1->text(), nm(clicked + 1));

        // A typed wavelength and Enter.
        typeAndEnter(FRMAN->EditW1, QStringLiteral("359"));
        QCOMPARE(FRMAN->CursorIndex(), WavelengthIndex(359));
        QCOMPARE(FRMAN->EditW1->text(), QStringLiteral("359.0"));
        QCOMPARE(FRMAN->StringGrid1->horizontalHeaderItem(2)->text(), QStringLiteral("A at 359.0"));
        const int k = WavelengthIndex(359);
        QCOMPARE(cell(FRMAN->StringGrid1, 1, 2), QString::fromStdString(FixedText(Record.absorbance[1][0][k], 0, 4)));
        QCOMPARE(cell(FRMAN->StringGrid1, 0, 2), QString::fromStdString(FixedText(Record.unknownAbsorbance[k], 0, 4)));
        // Left and Right in the edit move within its text, not the cursor.
        QTest::keyClick(FRMAN->EditW1, Qt::Key_Left);
        QCOMPARE(FRMAN->CursorIndex(), k);
        // Not a number: "Error", and the cursor stays.
        typeAndEnter(FRMAN->EditW1, QStringLiteral("blue"));
        QCOMPARE(FRMAN->EditW1->text(), QStringLiteral("Error"));
        QCOMPARE(FRMAN->CursorIndex(), k);
        // Beyond the axis: its end, written back.
        typeAndEnter(FRMAN->EditW1, QStringLiteral("950"));
        QCOMPARE(FRMAN->EditW1->text(), QStringLiteral("800.0"));
        typeAndEnter(FRMAN->EditW1, QStringLiteral("359"));

        // Anthracene's three dilutions make a line at 359 nm; Perylene's one does not.
        QCOMPARE(FRMAN->StringGrid2->rowCount(), 1);
        QCOMPARE(cell(FRMAN->StringGrid2, 0, 0), QStringLiteral("Anthracene"));
        QCOMPARE(cell(FRMAN->StringGrid2, 0, 3), QStringLiteral("3"));
        const double epsilon = cell(FRMAN->StringGrid2, 0, 1).toDouble();
        QVERIFY2(std::abs(epsilon - MolarAbsorptivity(Anthracene)[k]) < 0.01 * MolarAbsorptivity(Anthracene)[k],
                 qPrintable(cell(FRMAN->StringGrid2, 0, 1)));

        // Every move was announced, from the plot.
        QVERIFY2(valueChanges.size() >= 6, qPrintable(QString::number(valueChanges.size())));
        for (const auto& [object, value] : valueChanges)
            QCOMPARE(object, FRMAN->PaintBox1);
        QCOMPARE(valueChanges.back().second, 359.0);

        // What a screen reader reads of the plot.
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(FRMAN->PaintBox1);
        QVERIFY(plot);
        // As the measurement's plot: a spin button to the bus, whose text (the readings) Orca says at each move.
        QCOMPARE(plot->role(), QAccessible::SpinBox);
        QVERIFY(plot->textInterface());
        QCOMPARE(plot->textInterface()->text(0, -1), plot->text(QAccessible::Value));
        QCOMPARE(plot->text(QAccessible::Name), QStringLiteral("Spectra"));
        QCOMPARE(plot->text(QAccessible::Value), QString::fromStdString(CursorValueText(cmp, k)));
        QVERIFY(plot->text(QAccessible::Description).startsWith(plot->text(QAccessible::Value) + QStringLiteral(". ")));
        QVERIFY(plot->text(QAccessible::Description).contains(QString::fromStdString(PlotDescription(cmp))));
        QVERIFY(plot->text(QAccessible::Value).startsWith(QStringLiteral("Cursor at 359.0 nm; Anthracene 01 A = ")));
        QVERIFY(plot->valueInterface());
        QCOMPARE(plot->valueInterface()->currentValue().toDouble(), 359.0);
        plot->valueInterface()->setCurrentValue(439.5);  // a screen reader may move it too
        QCOMPARE(FRMAN->EditW1->text(), QStringLiteral("439.5"));
        QVERIFY(QAccessible::queryAccessibleInterface(FRMAN->PaintBox2)->text(QAccessible::Description).startsWith(
            QStringLiteral("Anthracene: ε = ")));
    }

    // Dragging with the button held takes the cursor along; the plot has the program's focus mark while it has
    // the keyboard, and no second one of its own.
    void dragAndFocusMark()
    {
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS2");
        clickBox("CheckBoxC01");
        ClickButton(FRMEX, "ButtonM3");
        const QRect area = FRMAN->SpectraArea();
        const auto indexAt = [&](int x) {
            return CursorAtFraction(FRMAN->Comparison(), static_cast<double>(x - area.left()) / area.width());
        };
        const int from = area.left() + 40, to = area.left() + 120;
        QTest::mousePress(FRMAN->PaintBox1, Qt::LeftButton, {}, QPoint(from, area.center().y()));
        QCOMPARE(FRMAN->CursorIndex(), indexAt(from));
        QTest::mouseMove(FRMAN->PaintBox1, QPoint(to, area.center().y()));
        QTest::mouseRelease(FRMAN->PaintBox1, Qt::LeftButton, {}, QPoint(to, area.center().y()));
        QCOMPARE(FRMAN->CursorIndex(), indexAt(to));

        // The plot's own picture stays as it is with the keyboard; the program's mark goes round it.
        FRMAN->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FRMAN));
        SetFocusMarkMode(FocusMarkMode::Always);
        const QImage picture = FRMAN->PaintBox1->Picture.toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place = FRMAN->PaintBox1->geometry();
        FRMAN->EditW1->setFocus();
        QCOMPARE(FRMAN->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
        QVERIFY(FRMAN->grab().toImage().pixelColor(place.left() - 1, place.center().y()) != FocusMarkColour);
        FRMAN->PaintBox1->setFocus();
        QVERIFY(FRMAN->PaintBox1->hasFocus());
        QCOMPARE(FRMAN->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
        QCOMPARE(FocusMarkFrame(FRMAN->PaintBox1), place.adjusted(-FocusMarkWidth, -FocusMarkWidth, FocusMarkWidth, FocusMarkWidth));
        QCOMPARE(FRMAN->grab().toImage().pixelColor(place.left() - 1, place.center().y()), FocusMarkColour);
        SetFocusMarkMode(FocusMarkMode::AfterKeyPress);
        ClickButton(FRMAN, "ButtonM2");
    }

    void copyPutsTheTableAndTheLinesOnTheClipboard()
    {
        ShowScreen(ScreenId::Export);
        ClickButton(FRMEX, "ButtonS1");  // all twelve dilutions and the Unknown
        ClickButton(FRMEX, "ButtonM3");
        QCOMPARE(FRMAN->StringGrid1->rowCount(), 13);
        typeAndEnter(FRMAN->EditW1, QStringLiteral("439"));
        QCOMPARE(FRMAN->StringGrid2->rowCount(), 3);
        QGuiApplication::clipboard()->clear();
        ClickButton(FRMAN, "ButtonM1");

        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, QString::fromStdString(ClipboardText(FRMAN->Comparison(), WavelengthIndex(439))));
        const QStringList lines = copied.split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("Spectrum\tµmol/L\tAbsorbance at 439.0 nm"));
        QCOMPARE(lines[1].split(QLatin1Char('\t')).size(), 3);
        QCOMPARE(lines[1].section(QLatin1Char('\t'), 0, 1), QStringLiteral("Acenaphthene 01\t") + cell(FRMAN->StringGrid1, 1, 1));
        QCOMPARE(lines[13], QStringLiteral("Unknown\t\t") + cell(FRMAN->StringGrid1, 0, 2));
        QCOMPARE(lines[15], QStringLiteral("Compound\tWavelength (nm)\tε (L mol⁻¹ cm⁻¹)\tR²\tPoints"));
        QVERIFY(lines[18].startsWith(QStringLiteral("Perylene\t439.0\t")));
        QVERIFY(FRMAN->LabelH1->text().startsWith(QStringLiteral("Copied at 439.0 nm")));
        ClickButton(FRMAN, "ButtonM2");
        ClickButton(FRMEX, "ButtonS2");
    }
};

QTEST_MAIN(AnalysisScreenTest)
#include "analysis_test.moc"
