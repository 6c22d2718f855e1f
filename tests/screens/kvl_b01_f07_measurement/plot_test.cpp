// PaintPlot, read back from the picture it drew: wavelength ticks, the growing curve and its scale,
// value ticks, the cursor line and the readouts.
#include "tests/screens/kvl_b01_f07_measurement/measurement_fixture.h"

#include "session/session_record.h"

#include <QImage>
#include <QTest>

#include <cmath>
#include <set>

namespace {

constexpr int Wd = 615, Ht = 377, W = Wd - 2, H = Ht - 2;

QImage picture() { return FRMME->PlotPicture.toImage().convertToFormat(QImage::Format_RGB32); }

bool is(const QImage& img, int x, int y, const QColor& c) { return img.pixelColor(x, y) == c; }

// Columns of the black wavelength ticks: row 3 lies below the frame and above the tick labels.
std::vector<int> tickColumns(const QImage& img)
{
    std::vector<int> xs;
    for (int x = 1; x < Wd - 1; ++x)
        if (is(img, x, 3, Qt::black))
            xs.push_back(x);
    return xs;
}

// Rows of the grey value ticks along the left edge.
std::set<int> valueTickRows(const QImage& img)
{
    std::set<int> ys;
    for (int y = 1; y < Ht - 1; ++y)
        if (is(img, 2, y, ScreenColors::Grey))
            ys.insert(y);
    return ys;
}

// The rightmost column holding curve pixels, -1 when there are none.
int rightmostCurveColumn(const QImage& img)
{
    for (int x = Wd - 1; x >= 0; --x)
        for (int y = 0; y < Ht; ++y)
            if (is(img, x, y, ScreenColors::Lime))
                return x;
    return -1;
}

// A stored Anthracene measurement 03 with the given range and one spectrum value everywhere.
void storeMeasurement(int start, int end, float absorbance, float transmittance)
{
    Record.measured[1][2] = 1;
    Record.scanStart[1][2] = start;
    Record.scanEnd[1][2] = end;
    Record.scanSpeed[1][2] = Fast;
    Record.measurementMode[1][2] = AbsorbanceMode;
    for (int k = 0; k < SpectrumPoints; ++k) {
        Record.absorbance[1][2][k] = absorbance;
        Record.transmittance[1][2][k] = transmittance;
    }
}

} // namespace

class PlotTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MeasurementTestScope> scope;

    void openReferenceScanView()
    {
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        ClickButton(FRMME, "ButtonT3");
    }

private slots:
    void initTestCase() { CreateScreensForTest(); }

    void init() { scope = std::make_unique<MeasurementTestScope>(); }
    void cleanup() { scope.reset(); }

    void frameAndPictureSize()
    {
        openReferenceScanView();
        const QImage img = picture();
        QCOMPARE(img.size(), QSize(Wd, Ht));
        for (auto [x, y] : {std::pair{0, 0}, {Wd - 1, 0}, {0, Ht - 1}, {Wd - 1, Ht - 1}, {300, 0}, {300, Ht - 1},
                            {Wd - 1, 200}})
            QVERIFY2(is(img, x, y, Qt::black), qPrintable(QStringLiteral("frame at %1,%2").arg(x).arg(y)));
        QVERIFY(is(img, 300, 200, Qt::white));
    }

    void wavelengthTicksFollowTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("10 nm: every 1") << 400 << 410 << 1 << 401 << 409;
        QTest::newRow("11 nm: every 2") << 400 << 411 << 2 << 402 << 410;
        QTest::newRow("20 nm: every 2") << 400 << 420 << 2 << 402 << 418;
        QTest::newRow("ticks count from 200, not from the start") << 203 << 217 << 2 << 204 << 216;
        QTest::newRow("21 nm: every 5") << 400 << 421 << 5 << 405 << 420;
        QTest::newRow("49 nm: every 5") << 400 << 449 << 5 << 405 << 445;
        QTest::newRow("50 nm: every 10") << 400 << 450 << 10 << 410 << 440;
        QTest::newRow("tick too near the left edge is left out") << 409 << 460 << 10 << 420 << 450;
        QTest::newRow("99 nm: every 10") << 400 << 499 << 10 << 410 << 490;
        QTest::newRow("100 nm: every 20") << 400 << 500 << 20 << 420 << 480;
        QTest::newRow("199 nm: every 20") << 400 << 599 << 20 << 420 << 580;
        QTest::newRow("200 nm: every 50") << 400 << 600 << 50 << 450 << 550;
        QTest::newRow("full range: 250 to 750") << 200 << 800 << 50 << 250 << 750;
    }

    void wavelengthTicksFollowTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, spacing);
        QFETCH(int, first);
        QFETCH(int, last);
        openReferenceScanView();
        TypeAndEnter(FRMME->EditW1, QString::number(start));
        TypeAndEnter(FRMME->EditW2, QString::number(end));
        QCOMPARE(TheSpectrometer.startWavelength, start);
        QCOMPARE(TheSpectrometer.endWavelength, end);

        // x of a wavelength: its index from the start times W / (index span), truncated.
        const float xs = static_cast<float>(W) / static_cast<float>((end - start) * 2);
        std::vector<int> expected;
        for (int t = first; t <= last; t += spacing)
            expected.push_back(static_cast<int>(static_cast<float>((t - start) * 2) * xs));
        QCOMPARE(tickColumns(picture()), expected);
    }

    void fullRangeTicksStartAt250AndEndAt750()
    {
        openReferenceScanView();
        QCOMPARE(tickColumns(picture()).front(), 51);   // 250 nm
        QCOMPARE(tickColumns(picture()).back(), 561);   // 750 nm
    }

    void allZeroSpectrumIsAFlatLineAtTheBottom()
    {
        storeMeasurement(200, 800, 0.0f, 1.0f);
        ShowScreen(ScreenId::Measurement);
        const QImage img = picture();
        int lime = 0;
        for (int y = 0; y < Ht; ++y)
            for (int x = 0; x < Wd; ++x)
                if (is(img, x, y, ScreenColors::Lime)) {
                    QCOMPARE(y, H - 1);
                    ++lime;
                }
        QVERIFY(lime >= W - 2);  // the whole width but where the cursor line crosses it
        QVERIFY(is(img, 300, H - 1, ScreenColors::Lime));
        QVERIFY(is(img, W, H - 1, ScreenColors::Lime));
        // Top of scale 0.021: value ticks at 0.01 and 0.02 only.
        QCOMPARE(valueTickRows(img), (std::set<int>{H - 178, H - 357}));
    }

    void valueTickStepFollowsTheTopOfTheScale()
    {
        storeMeasurement(200, 800, 0.5f, 0.3f);  // absorbance top 0.525: every 0.05
        ShowScreen(ScreenId::Measurement);
        std::set<int> rows = valueTickRows(picture());
        QCOMPARE(rows.size(), std::size_t{10});
        QCOMPARE(*rows.rbegin(), H - static_cast<int>(H * 0.05f / 0.525f));
        // Transmittance has its own scale: top 0.315, every 0.05 too, fewer ticks. The readouts stay.
        const QString abs = FRMME->LabelC1->text();
        QTest::mouseClick(FRMME->RadioButtonM2, Qt::LeftButton);
        rows = valueTickRows(picture());
        QCOMPARE(rows.size(), std::size_t{6});
        QCOMPARE(*rows.rbegin(), H - static_cast<int>(H * 0.05f / (0.3f * 1.05f)));
        QCOMPARE(FRMME->LabelC1->text(), abs);
        // The flat curve moves with the scale: value/top of the scale is 1/1.05 in both modes.
        QVERIFY(is(picture(), 300, H - static_cast<int>(H * 0.3f / (0.3f * 1.05f)), ScreenColors::Lime));
    }

    void curveGrowsWithTheScanAndValueTicksWaitForItsEnd()
    {
        openReferenceScanView();
        ClickButton(FRMME, "ButtonS1");
        QCOMPARE(rightmostCurveColumn(picture()), -1);  // only the first point: a move, no line
        for (int i = 0; i < 4; ++i)
            Tick();
        QCOMPARE(TheSpectrometer.scanPosition, 300);
        QCOMPARE(rightmostCurveColumn(picture()), static_cast<int>(200 * (static_cast<float>(W) / 1200)));
        QVERIFY(valueTickRows(picture()).empty());

        // The scale follows the largest value revealed: toluene's 2.0 below 273 nm gives a top of 2.1
        // (column 20 holds the point of index 40).
        const QImage img = picture();
        QVERIFY(is(img, 20, H - static_cast<int>(H * TheSpectrometer.referenceAbs[40] / 2.1f), ScreenColors::Lime));

        ClickButton(FRMME, "ButtonS1");  // Stop
        QVERIFY(valueTickRows(picture()).empty());
        ClickButton(FRMME, "ButtonS1");  // Clear
        ClickButton(FRMME, "ButtonS1");  // Scan again
        TickUntilScanEnds();
        QCOMPARE(rightmostCurveColumn(picture()), W);
        QVERIFY(!valueTickRows(picture()).empty());
    }

    void cursorLineAndReadouts()
    {
        storeMeasurement(300, 600, 0.0f, 1.0f);
        Record.absorbance[1][2][501] = 0.5f;
        Record.transmittance[1][2][501] = 0.31623f;
        ShowScreen(ScreenId::Measurement);
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("300.0"));
        QCOMPARE(FRMME->LabelC1->text(), QStringLiteral("Abs = 0.0000"));
        QCOMPARE(FRMME->LabelC2->text(), QStringLiteral("Tra = 1.0000"));

        TypeAndEnter(FRMME->EditC1, QStringLiteral("450.3"));
        QCOMPARE(FRMME->EditC1->text(), QStringLiteral("450.5"));
        QCOMPARE(FRMME->LabelC1->text(), QStringLiteral("Abs = 0.5000"));
        QCOMPARE(FRMME->LabelC2->text(), QStringLiteral("Tra = 0.3162"));
        // Cursor line at (501 - 200) * 613 / 600, from the top to the bottom of the field.
        const int x = 301 * W / 600;
        const QImage img = picture();
        QVERIFY(is(img, x, 150, Qt::black));
        QVERIFY(is(img, x, H, Qt::black));
        QVERIFY(is(img, x + 3, 150, Qt::white));
    }

    void referenceWithBothLampsOffReadsTheLimits()
    {
        FRMME->CheckBoxL1->setChecked(false);
        FRMME->CheckBoxL2->setChecked(false);
        ShowScreen(ScreenId::Measurement);
        ClickButton(FRMME, "ButtonT2");
        scope->dialogs.answer(true);
        ClickButton(FRMME, "ButtonT3");
        ClickButton(FRMME, "ButtonS1");
        TickUntilScanEnds();
        for (int x : {0, 100, 307, 500, 614}) {
            QTest::mouseClick(FRMME->PaintBox1, Qt::LeftButton, {}, QPoint(x, 50));
            QCOMPARE(FRMME->LabelC1->text(), QStringLiteral("Abs = 2.0000"));
            QCOMPARE(FRMME->LabelC2->text(), QStringLiteral("Tra = 0.0100"));
        }
    }

    void damagedValuesDrawWithinTheField()
    {
        storeMeasurement(200, 800, std::nanf(""), INFINITY);
        Record.absorbance[1][2][7] = -INFINITY;
        ShowScreen(ScreenId::Measurement);
        QCOMPARE(picture().size(), QSize(Wd, Ht));
        QCOMPARE(FRMME->LabelC1->text(), QStringLiteral("Abs =    Nan"));
    }
};

QTEST_MAIN(PlotTest)
#include "plot_test.moc"
