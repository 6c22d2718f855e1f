// The solution preparation screen on the real form: controls and their places, the flask picture and
// the drawing on pixels, the enabling order, Repeat, Restart, Return and the view modes.
#include "model/number_text.h"
#include "model/random_source.h"
#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"
#include "tests/support/screen_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <limits>
#include <memory>

namespace {

// Materials and slots are numbered from 1 in the record's current fields, while its arrays are
// indexed from 0; hence the - 1 wherever the tests write into them.
constexpr int Material2 = Anthracene;
constexpr int Slot3 = 3;

// Alpha is tested along with the colour because a transparent pixel can have all colour bits zero
// too and would otherwise pass for black.
bool isClear(QRgb c) { return qAlpha(c) == 0; }
bool isBlack(QRgb c) { return qAlpha(c) == 255 && (c & 0xFFFFFFu) == 0; }
bool isWhite(QRgb c) { return qAlpha(c) == 255 && (c & 0xFFFFFFu) == 0xFFFFFFu; }

// The first column inside the left wall at a row. The picture is 151 pixels wide and symmetric, so
// the last column inside the right wall is 150 minus this value.
int wallAt(int row) { return FlaskWallTable[static_cast<std::size_t>(row)]; }

template <typename T>
T* ctl(const char* name)
{
    return Control<T>(FRMMS, name);
}

// The mode has to be in place before the screen is shown, because the tests check the state it
// enters with right after this call.
void open(std::int32_t mode)
{
    BenchMode = mode;
    ShowScreen(ScreenId::SolutionPreparation);
}

// Picks a list item with the keyboard, as a user would.
void choose(const char* list, int index)
{
    auto* box = ctl<QComboBox>(list);
    // Home first, so the count of Down keys equals the index whatever the list showed before.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

void setSpeed(int position)
{
    auto* slider = ctl<QSlider>("TrackBar1");
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), position);
}

// Timer ticks driven by the test (no event loop runs, so the real timer never fires by itself).
void tick(int count = 1)
{
    // The check before the call keeps a test from driving a bench whose adding has been stopped;
    // such a tick would prove nothing about the real timer.
    for (int i = 0; i < count; ++i) {
        QVERIFY(FRMMS->Timer1->isActive());
        FRMMS->Timer1Timer();
        QVERIFY(FRMMS->Timer1->isActive());  // started again at the end of the tick
    }
}

// One step forward in the current workflow, through the real controls.
void passStep(BenchStep step)
{
    // Expects the given step to be the current one and ends it with its OK button, which enables
    // the next group. The choices are fixed: item 5 is 100 ml in both flask lists, item 2 is 50
    // µl.
    switch (step) {
    case BenchStep::ChooseStockFlask:
        choose("ComboBoxA1", 5);
        ClickButton(FRMMS, "ButtonA1");
        break;
    case BenchStep::WeighSolute:
        ClickButton(FRMMS, "ButtonB1");
        // The slider goes back to Slow after each OK, so each adding step sets it anew. One tick
        // at 10 weighs at least 15.7 mg, which is enough for OK; a few ticks at Slow are not.
        setSpeed(10);
        tick();
        ClickButton(FRMMS, "ButtonB2");
        ClickButton(FRMMS, "ButtonB3");
        break;
    case BenchStep::FillStockFlask:
        ClickButton(FRMMS, "ButtonC1");
        setSpeed(10);
        tick();
        ClickButton(FRMMS, "ButtonC2");
        ClickButton(FRMMS, "ButtonC3");
        break;
    case BenchStep::ChooseDilutionFlask:
        choose("ComboBoxD1", 5);
        ClickButton(FRMMS, "ButtonD1");
        break;
    case BenchStep::ChoosePipette:
        choose("ComboBoxE1", 2);
        ClickButton(FRMMS, "ButtonE1");
        break;
    case BenchStep::FillDilutionFlask:
        ClickButton(FRMMS, "ButtonF1");
        setSpeed(10);
        tick();
        ClickButton(FRMMS, "ButtonF2");
        ClickButton(FRMMS, "ButtonF3");
        break;
    }
}

// The row of the drawn bench holds liquid from wall to wall. On the mark row the mark covers the
// liquid: that row counts as filled when the row above it is.
bool rowFilled(const QImage& img, int row)
{
    // With the liquid exactly at the mark, row 144 is empty, so row 145 counts as unfilled too and
    // the liquid's top is found at row 146.
    if (row == 145)
        return rowFilled(img, 144);
    // Both ends are included: where the wall value is 4, columns 4 to 146 must all be white.
    for (int x = wallAt(row); x <= 150 - wallAt(row); ++x)
        if (!isWhite(img.pixel(x, row)))
            return false;
    return true;
}

// Lengths of the white runs along the left and right wall of a row (0 when none).
std::pair<int, int> wallRuns(const QImage& img, int row)
{
    // Each run starts at its wall and ends at the first pixel that isn't white. On a filled row
    // the black glass of the opposite wall ends it, so both runs then span the whole width.
    int left = 0, right = 0;
    while (isWhite(img.pixel(wallAt(row) + left, row)))
        ++left;
    while (isWhite(img.pixel(150 - wallAt(row) - right, row)))
        ++right;
    return {left, right};
}

// Types text into a control key by key, as a keyboard would send it; a popup it opened is closed with
// Escape afterwards, as a user would leave it.
void typeInto(QWidget* w, const QString& text)
{
    // The keys are sent to the widget directly, but focus is set first so that it is in the state
    // a user's typing would find.
    w->setFocus();
    // A list searches its items by what was typed lately; start afresh, as after a pause.
    if (auto* list = qobject_cast<QComboBox*>(w))
        list->view()->keyboardSearch(QString());
    for (const QChar ch : text) {
        // Tab and Space go out as real keys because controls act on them as such. The other
        // characters carry only their text, which also works for those without a key code, such as
        // CJK.
        if (ch == QLatin1Char('\t'))
            QTest::keyClick(w, Qt::Key_Tab);
        else if (ch == QLatin1Char(' '))
            QTest::keyClick(w, Qt::Key_Space);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // An open popup would take the mouse and key events meant for the form, so none may be left
    // when the test goes on to click OK.
    while (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
}

} // namespace

// Each test drives the one form that is created at the start and reads the outcome from three
// places: the controls, the bench model behind them and the pixels of the drawing.
class MakeSolutionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchDirectory> dir;
    // Declared after the folder and so destroyed before it, the same order as in cleanup.
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    // The form is built once and keeps its state between tests, so a test that needs a fresh bench
    // has to open a mode first.
    void initTestCase() { CreateScreensForTest(); }

    void init()
    {
        dir = std::make_unique<ScratchDirectory>();
        dialogs = std::make_unique<RecordingDialogs>();
        ResetProgramState();
        ResetMeasurements();
        // The session is put straight into memory and the log-in flag is set by hand. Nothing is
        // saved here, which is why later tests can demand an empty Sessions folder.
        Record.reference.assign("BENCH");
        Record.currentMaterial = Material2;
        Record.currentSlot[Material2 - 1] = Slot3;
        LoggedIn = true;
        // Fixed so that the random part of each tick, and with it the drawn levels, is the same in
        // each run.
        SeedRandom(4711);
    }

    void cleanup()
    {
        // A test may end in the middle of adding; a timer left running would carry over into the
        // next one, as the form does.
        FRMMS->Timer1->stop();
        dialogs.reset();
        dir.reset();
    }

    // One row per control. Places are relative to the parent's client area, so a control in a
    // group box has small coordinates and the group box itself has form coordinates.
    void controlsSitWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");  // "" for the form, else the group box whose client area holds it
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        // The control's name doubles as the row's tag, so a failure names the control directly.
        const auto row = [](const char* name, const char* parent, QRect place, const char* caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << place
                                << QString::fromUtf8(caption);
        };
        row("Bevel1", "", {12, 16, 210, 416}, "");
        row("Bevel2", "", {400, 16, 210, 416}, "");
        row("GroupBoxA", "", {25, 54, 184, 96}, "Select Flask Size");
        row("ComboBoxA1", "GroupBoxA", {42, 10, 75, 21}, "");
        row("ButtonA1", "GroupBoxA", {7, 42, 160, 25}, "OK");
        row("GroupBoxB", "", {25, 164, 184, 130}, "Weigh Solute (mg)");
        row("ButtonB1", "GroupBoxB", {7, 8, 75, 25}, "Add solute");
        row("ButtonB2", "GroupBoxB", {92, 8, 75, 25}, "Stop");
        row("LabelB1", "GroupBoxB", {42, 48, 70, 13}, "Weight = 0.00");
        row("ButtonB3", "GroupBoxB", {7, 72, 160, 25}, "OK");
        row("GroupBoxC", "", {25, 307, 184, 110}, "Fill Flask");
        row("ButtonC1", "GroupBoxC", {7, 12, 75, 25}, "Add solvent");
        row("ButtonC2", "GroupBoxC", {92, 12, 75, 25}, "Stop");
        row("LabelC1", "GroupBoxC", {45, 40, 84, 13}, "Volume = 0.00 %");
        row("ButtonC3", "GroupBoxC", {7, 56, 160, 25}, "OK");
        row("GroupBoxD", "", {414, 54, 184, 96}, "Select Flask Size");
        row("ComboBoxD1", "GroupBoxD", {42, 10, 75, 21}, "");
        row("ButtonD1", "GroupBoxD", {7, 42, 160, 25}, "OK");
        row("GroupBoxE", "", {414, 164, 184, 96}, "Pipette Stock Solution");
        row("ComboBoxE1", "GroupBoxE", {42, 10, 75, 21}, "");
        row("ButtonE1", "GroupBoxE", {7, 42, 160, 25}, "OK");
        row("GroupBoxF", "", {414, 280, 184, 110}, "Fill Flask");
        row("ButtonF1", "GroupBoxF", {8, 12, 75, 25}, "Add solvent");
        row("ButtonF2", "GroupBoxF", {92, 12, 75, 25}, "Stop");
        row("LabelF1", "GroupBoxF", {47, 42, 84, 13}, "Volume = 0.00 %");
        row("ButtonF3", "GroupBoxF", {7, 56, 160, 25}, "OK");
        row("Image1", "", {234, 29, 151, 391}, "");
        row("TrackBar1", "", {234, 434, 151, 25}, "");
        row("ButtonM1", "", {25, 448, 75, 25}, "Restart");
        row("ButtonM2", "", {134, 448, 75, 25}, "Repeat");
        row("ButtonM3", "", {416, 448, 75, 25}, "Return");
        row("ButtonM4", "", {498, 447, 100, 25}, "Save and Return");
    }

    void controlsSitWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto* w = ctl<QWidget>(name.toLatin1().constData());
        QCOMPARE(w->geometry(), place);
        if (parent.isEmpty()) {
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(FRMMS));
        } else {
            // A control in a group sits on an inner client widget, and that widget's parent is the
            // group box. The client is 180 wide in a box of 184, so coordinates don't start at the
            // box's outer edge.
            QWidget* client = w->parentWidget();
            QCOMPARE(client->parentWidget(), ctl<QWidget>(parent.toLatin1().constData()));
            QCOMPARE(client->width(), 180);
        }
        // The control's real type decides what is compared: buttons by caption and cursor, group
        // boxes and labels by text, lists and the slider by cursor alone.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            QCOMPARE(g->title(), caption);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            QCOMPARE(l->text(), caption);
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QSlider*>(w)) {
            QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // This test doesn't open the screen; it reads the form as it was built. Qt Test runs the slots
    // in the order of declaration, so it belongs before the tests that pick items or move the
    // slider.
    void listsSliderTimerAndLabelsStartAsGiven()
    {
        QCOMPARE(FRMMS->windowTitle(), QStringLiteral("Kavlo - Vistrel - Solutions Preparation"));
        // The order is part of the contract, because the record stores the index and not the size:
        // 3 means 25 ml, and 0 means that nothing has been chosen.
        const QStringList flasks{"None", "5 ml", "10 ml", "25 ml", "50 ml", "100 ml"};
        // The index times 25 gives the volume, so item 2 is 50 µl, item 7 is 175 µl and item 8 is
        // 200 µl.
        const QStringList pipettes{"None", "25 µl", "50 µl", "75 µl", "100 µl", "125 µl", "150 µl", "175 µl", "200 µl"};
        for (const char* name : {"ComboBoxA1", "ComboBoxD1", "ComboBoxE1"}) {
            auto* list = ctl<QComboBox>(name);
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QCOMPARE(items, QString::fromLatin1(name) == "ComboBoxE1" ? pipettes : flasks);
            QVERIFY(!list->isEditable());
            QCOMPARE(list->currentIndex(), 0);
        }
        auto* slider = ctl<QSlider>("TrackBar1");
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 10);
        QCOMPARE(slider->pageStep(), 1);
        QCOMPARE(slider->value(), 0);
        // In milliseconds, so about ten ticks a second when the real timer drives the bench.
        QCOMPARE(FRMMS->Timer1->interval(), 100);
        QVERIFY(!FRMMS->Timer1->isActive());
        QCOMPARE(ctl<QLabel>("Label3")->text(), QStringLiteral("Slow"));
        QCOMPARE(ctl<QLabel>("Label3")->pos(), QPoint(240, 459));
        QCOMPARE(ctl<QLabel>("Label4")->text(), QStringLiteral("Fast"));
        QCOMPARE(ctl<QLabel>("Label4")->pos(), QPoint(350, 459));
        QVERIFY(ctl<QLabel>("Label3")->autoFillBackground());
        QCOMPARE(ctl<QLabel>("Label3")->palette().color(QPalette::Window), ScreenColors::Aqua);
        auto* label1 = ctl<QLabel>("Label1");
        QCOMPARE(label1->pos(), QPoint(31, 24));
        QCOMPARE(ctl<QLabel>("Label2")->pos(), QPoint(423, 24));
        QCOMPARE(label1->font().pixelSize(), 16);
        QVERIFY(label1->font().bold());
        QCOMPARE(label1->palette().color(QPalette::WindowText), ScreenColors::Red);
        // isHidden reads the widget's own flag. isVisible would also be false just because the
        // form isn't shown, and would prove nothing.
        QVERIFY(FRMMS->Shape1->isHidden());
    }

    void pictureIsTheFlaskOnItsWallTable()
    {
        const QImage& pic = FRMMS->FlaskPicture();
        QCOMPARE(pic.size(), QSize(151, 391));
        // Columns run from 0 to 150, so column x mirrors to 150 - x and column 75 to itself.
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                const QRgb c = pic.pixel(x, y);
                QVERIFY2(isClear(c) || isBlack(c), "two colours only: black on transparent");
                QVERIFY2(c == pic.pixel(150 - x, y), "symmetric about x = 75.5");
            }
        // The inner left wall, row by row: glass just outside it, nothing inside.
        for (int row = 0; row <= 386; ++row) {
            // On this row the inside of the neck is black, so the check for clear pixels would
            // fail although the picture is right.
            if (row == 145)
                continue;  // the mark crosses the neck there
            // At a row with wall value 4, column 3 must be glass and columns 4 to 146 clear. The
            // right wall follows from the symmetry checked above.
            const int x = wallAt(row);
            QVERIFY2(isBlack(pic.pixel(x - 1, row)), qPrintable(QString("wall at row %1").arg(row)));
            for (int inside = x; inside <= 150 - x; ++inside)
                QVERIFY2(isClear(pic.pixel(inside, row)), qPrintable(QString("inside at row %1").arg(row)));
        }
        // The mark across the neck from x = 62 to 89, and an arrow on either side pointing at it.
        for (int x = 62; x <= 89; ++x)
            QVERIFY(isBlack(pic.pixel(x, 145)));
        // Column 59 is the gap between the left arrow and the neck. Columns 91 and 100 below are
        // the mirror images of 59 and 50.
        QVERIFY(isClear(pic.pixel(59, 145)));
        QVERIFY(isBlack(pic.pixel(50, 145)));
        // The pixels above and below the mark row show that the arrow has a head near the neck and
        // isn't just a line.
        QVERIFY(isBlack(pic.pixel(56, 144)) && isBlack(pic.pixel(56, 146)));
        QVERIFY(isClear(pic.pixel(91, 145)));
        QVERIFY(isBlack(pic.pixel(100, 145)));
        // Open at the top, closed by the flat bottom.
        QVERIFY(isClear(pic.pixel(75, 0)));
        // Row 386 is the last one inside the flask; the glass of the bottom takes the four rows
        // below it.
        for (int row = 387; row <= 390; ++row)
            QVERIFY(isBlack(pic.pixel(75, row)));
        // The bulb is widest at rows 330 to 350.
        QCOMPARE(wallAt(330), 4);
        QVERIFY(isBlack(pic.pixel(3, 340)) && isClear(pic.pixel(4, 340)));
    }

    // Rows count downwards, so a fuller flask has a smaller number. The third column is the row
    // just above the liquid: 145 puts the liquid's top at 146, and 49 puts it at 50, well above
    // the mark. With -1 the test works the row out from the volume table.
    void liquidFillsTheFlaskToTheStoredLevel_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("fill");
        QTest::addColumn<int>("firstUnfilled");
        QTest::newRow("stock at 100 %") << int(ViewStock) << 100.0f << 145;
        QTest::newRow("dilution at 100 %") << int(ViewDilution) << 100.0f << 145;
        QTest::newRow("stock at 103.4 %") << int(ViewStock) << 103.4f << 49;
        QTest::newRow("dilution at 103.4 %") << int(ViewDilution) << 103.4f << 49;
        QTest::newRow("stock at 98.5 %") << int(ViewStock) << 98.5f << -1;
    }

    void liquidFillsTheFlaskToTheStoredLevel()
    {
        QFETCH(int, mode);
        QFETCH(float, fill);
        QFETCH(int, firstUnfilled);
        const int m = Material2 - 1, s = Slot3 - 1;
        // Both the stock and the dilution get the same fill, so one body serves both view modes
        // and the mode alone decides which one is drawn.
        Record.stockPrepared[m] = 1;
        Record.stockWeight[m] = 20.0f;
        Record.stockFlask[m] = 3;
        Record.stockVolume[m] = fill;
        Record.dilutionPrepared[m][s] = 1;
        Record.dilutionFlask[m][s] = 2;
        Record.pipette[m][s] = 2;
        Record.dilutionVolume[m][s] = fill;
        open(mode);

        const QImage img = FRMMS->BenchPicture();
        int top = 386;
        // Climbs from the lowest inside row for as long as the row above is filled. In an empty
        // flask it would stay at 386, and the loop over the filled rows further down would then
        // fail.
        while (top > 0 && rowFilled(img, top - 1))
            --top;
        if (firstUnfilled < 0) {
            // Below the mark: between 146 and the bottom, the level is what the volume table says.
            QVERIFY(top > 146 && top < 200);
            // The table holds fractions, so 98.5 % is looked up as 0.985. The liquid's top is the
            // row that still lies below that value while the row above it reaches it.
            QVERIFY(FlaskVolumeTable[top] < 0.985f && FlaskVolumeTable[top - 1] >= 0.985f);
            firstUnfilled = top - 1;
        }
        QCOMPARE(top, firstUnfilled + 1);
        // Checks the whole body of liquid down to the bottom, so a gap can't hide under a correct
        // surface.
        for (int row = top; row <= 386; ++row)
            QVERIFY(rowFilled(img, row));
        // The meniscus climbs the walls: 10, 6, 3 and 1 pixels on the four rows above the liquid
        // (on the mark row the mark covers it).
        const int lengths[] = {10, 6, 3, 1};
        // For a first unfilled row of 49, rows 49, 48, 47 and 46 must have runs of 10, 6, 3 and 1.
        // At 100 % the first of the four is the mark row and is skipped, so rows 144 to 142 are
        // checked with 6, 3 and 1.
        for (int k = 0; k < 4; ++k) {
            const int row = firstUnfilled - k;
            if (row == 145)
                continue;
            QCOMPARE(wallRuns(img, row), std::make_pair(lengths[k], lengths[k]));
        }
        // One row higher the wall must be bare again, so the meniscus has exactly four rows.
        QCOMPARE(wallRuns(img, firstUnfilled - 4), std::make_pair(0, 0));
        // The mark is always in view, over the liquid too.
        for (int x = 62; x <= 89; ++x)
            QVERIFY(isBlack(img.pixel(x, 145)));
        // What is shown is that drawing.
        const QImage shown = FRMMS->Image1->grab().toImage();
        // A few probes on the grabbed widget are enough here: the liquid's body, the surface near
        // the wall, the mark, and the middle of the neck just above the liquid, where the meniscus
        // doesn't reach.
        QVERIFY(isWhite(shown.pixel(75, 300)));
        QVERIFY(isWhite(shown.pixel(62, top)));
        QVERIFY(isBlack(shown.pixel(75, 145)));
        QVERIFY(!isWhite(shown.pixel(75, firstUnfilled - 1)));
        // No pile in a view, even though a weight of 20 mg is stored.
        QVERIFY(FRMMS->Shape1->isHidden());
    }

    // The size grows far more slowly than the weight: each tenfold step adds only two or three
    // pixels, from 4 at 1 mg to 11 at 1000 mg.
    void pileGrowsWithTheWeight_data()
    {
        QTest::addColumn<float>("mg");
        QTest::addColumn<int>("b");
        QTest::newRow("1 mg") << 1.0f << 4;
        QTest::newRow("10 mg") << 10.0f << 6;
        QTest::newRow("100 mg") << 100.0f << 9;
        QTest::newRow("1000 mg") << 1000.0f << 11;
    }

    void pileGrowsWithTheWeight()
    {
        QFETCH(float, mg);
        QFETCH(int, b);
        open(PrepareStock);
        passStep(BenchStep::ChooseStockFlask);
        // Written straight into the model, since ticks add random amounts and couldn't hit a round
        // weight. No tick follows, so the drawing has to be asked for explicitly.
        FRMMS->Bench.weight = mg;  // the amount weighed so far
        FRMMS->DrawBench();
        QVERIFY(FRMMS->Shape1->isVisible());
        // The picture's corner is at (234, 29). With b = 4 the shape starts at (306, 412) and is 8
        // by 4, so its last row is 415 = 29 + 386, the lowest row inside the flask.
        QCOMPARE(FRMMS->Shape1->geometry(), QRect(234 + 76 - b, 29 + 387 - b, 2 * b, b));
        // A white pile on the flask's bottom, above the picture, centred on it.
        const QImage screen = FRMMS->grab().toImage();
        // The shape has an even width, so its middle falls between two columns, and both of them
        // must be white.
        const QPoint bottomCentre(234 + 75, 29 + 386);
        QVERIFY(isWhite(screen.pixel(bottomCentre)));
        QVERIFY(isWhite(screen.pixel(bottomCentre + QPoint(1, 0))));
        // Just outside the shape. With b = 4 it covers columns 306 to 313 and rows 412 to 415; the
        // probes lie at row 411, column 304 and column 315.
        QVERIFY(!isWhite(screen.pixel(bottomCentre - QPoint(0, b))));
        QVERIFY(!isWhite(screen.pixel(bottomCentre - QPoint(b + 1, 0))));
        QVERIFY(!isWhite(screen.pixel(bottomCentre + QPoint(b + 2, 0))));
    }

    void enteringShowsOneSideWithItsFirstGroup_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("dilutionSide");
        QTest::addColumn<QString>("enabledGroup");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("restartAndRepeat");
        QTest::newRow("PrepareStock") << int(PrepareStock) << false << "GroupBoxA" << "ComboBoxA1" << true;
        QTest::newRow("ViewStock") << int(ViewStock) << false << "" << "ButtonM3" << false;
        QTest::newRow("PrepareDilution") << int(PrepareDilution) << true << "GroupBoxD" << "ComboBoxD1" << true;
        QTest::newRow("ViewDilution") << int(ViewDilution) << true << "" << "ButtonM3" << false;
    }

    void enteringShowsOneSideWithItsFirstGroup()
    {
        QFETCH(int, mode);
        QFETCH(bool, dilutionSide);
        QFETCH(QString, enabledGroup);
        QFETCH(QString, focus);
        QFETCH(bool, restartAndRepeat);
        // Leftovers of an earlier visit that the refresh must clear.
        open(PrepareStock);
        // A chosen flask and a raised speed are left behind without an OK, so the mode opened next
        // has something to clear.
        choose("ComboBoxA1", 3);
        setSpeed(7);

        open(mode);
        QVERIFY(FRMMS->isVisible());
        // Only one side is on show at a time, and within it the groups stay visible even while
        // they are disabled.
        for (const char* g : {"GroupBoxA", "GroupBoxB", "GroupBoxC"})
            QCOMPARE(ctl<QWidget>(g)->isVisible(), !dilutionSide);
        for (const char* g : {"GroupBoxD", "GroupBoxE", "GroupBoxF", "Label2"})
            QCOMPARE(ctl<QWidget>(g)->isVisible(), dilutionSide);
        // Comparing each group's state with whether its name is the expected one proves two things
        // at once: the right group is enabled, and no other is.
        for (const char* g : {"GroupBoxA", "GroupBoxB", "GroupBoxC", "GroupBoxD", "GroupBoxE", "GroupBoxF"})
            QCOMPARE(ctl<QWidget>(g)->isEnabled(), enabledGroup == QString::fromLatin1(g));
        QCOMPARE(ctl<QPushButton>("ButtonM1")->isEnabled(), restartAndRepeat);
        QCOMPARE(ctl<QPushButton>("ButtonM2")->isEnabled(), restartAndRepeat);
        QVERIFY(ctl<QPushButton>("ButtonM3")->isEnabled());
        QVERIFY(!ctl<QPushButton>("ButtonM4")->isEnabled());
        QCOMPARE(FRMMS->focusWidget(), ctl<QWidget>(focus.toLatin1().constData()));
        QCOMPARE(ctl<QSlider>("TrackBar1")->value(), 0);
        QVERIFY(!FRMMS->Timer1->isActive());
        // The volume readouts stay hidden in all four modes, so the fill has to be judged from the
        // drawing.
        QVERIFY(!ctl<QLabel>("LabelC1")->isVisible());
        QVERIFY(!ctl<QLabel>("LabelF1")->isVisible());
        QCOMPARE(ctl<QLabel>("Label1")->text(), QStringLiteral("Anthracene"));
        // Both headings are filled in whatever the mode, although the second is on show only on
        // the dilution side.
        QCOMPARE(ctl<QLabel>("Label2")->text(), QStringLiteral("Dilution - 3"));
        if (mode == PrepareStock)
            QCOMPARE(ctl<QComboBox>("ComboBoxA1")->currentIndex(), 0);
    }

    void groupsAreEnabledOneAfterAnother_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("passed");  // successful OKs so far
        QTest::addColumn<QString>("enabledGroup");
        QTest::addColumn<bool>("complete");
        QTest::newRow("stock: flask chosen") << int(PrepareStock) << 1 << "GroupBoxB" << false;
        QTest::newRow("stock: weighed") << int(PrepareStock) << 2 << "GroupBoxC" << false;
        QTest::newRow("stock: filled") << int(PrepareStock) << 3 << "" << true;
        QTest::newRow("dilution: flask chosen") << int(PrepareDilution) << 1 << "GroupBoxE" << false;
        QTest::newRow("dilution: pipetted") << int(PrepareDilution) << 2 << "GroupBoxF" << false;
        QTest::newRow("dilution: filled") << int(PrepareDilution) << 3 << "" << true;
    }

    void groupsAreEnabledOneAfterAnother()
    {
        QFETCH(int, mode);
        QFETCH(int, passed);
        QFETCH(QString, enabledGroup);
        QFETCH(bool, complete);
        open(mode);
        // The stock steps have the values 1 to 3 and the dilution steps 4 to 6. A dilution with
        // two steps passed runs steps 4 and 5 and must stand at filling the flask. A change to the
        // values of BenchStep would break this cast.
        const int first = mode == PrepareStock ? 1 : 4;
        for (int i = 0; i < passed; ++i)
            passStep(static_cast<BenchStep>(first + i));
        for (const char* g : {"GroupBoxA", "GroupBoxB", "GroupBoxC", "GroupBoxD", "GroupBoxE", "GroupBoxF"})
            QCOMPARE(ctl<QWidget>(g)->isEnabled(), enabledGroup == QString::fromLatin1(g));
        QVERIFY(ctl<QPushButton>("ButtonM1")->isEnabled());
        // Once all steps are done there is no current step to repeat, so Repeat goes off just as
        // Save and Return comes on. Restart stays available throughout.
        QCOMPARE(ctl<QPushButton>("ButtonM2")->isEnabled(), !complete);
        QVERIFY(ctl<QPushButton>("ButtonM3")->isEnabled());
        QCOMPARE(ctl<QPushButton>("ButtonM4")->isEnabled(), complete);
        QCOMPARE(ctl<QSlider>("TrackBar1")->value(), 0);  // back to Slow after each OK
        QVERIFY(!FRMMS->Timer1->isActive());
        QVERIFY(dialogs->notices.empty());
    }

    // The bench has no edits: whatever is typed into a list only moves among its own items, and the
    // model gets the index of the item shown.
    void listsTakeOnlyTheirOwnItems_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("flaskItem");    // the item a flask list must show afterwards; empty: any of its own
        QTest::addColumn<QString>("pipetteItem");  // the same for the pipette list
        const QString any;
        QTest::newRow("empty") << QString() << "None" << "None";
        QTest::newRow("blanks") << QStringLiteral("   ") << "None" << "None";
        // A list matches typed characters against the beginnings of its items, so a full item name
        // must select that item. Digits or an n inside useless text, as in 300 ml or nan, can
        // still move the choice, and those rows accept any item the list owns.
        QTest::newRow("a flask's name") << QStringLiteral("100 ml") << "100 ml" << any;
        QTest::newRow("a pipette's name") << QStringLiteral("200 µl") << any << "200 µl";
        QTest::newRow("signs") << QStringLiteral("-5 ml") << any << any;
        QTest::newRow("not a size") << QStringLiteral("300 ml") << any << any;
        QTest::newRow("1e39") << QStringLiteral("1e39") << any << any;
        QTest::newRow("nan") << QStringLiteral("nan") << any << any;
        QTest::newRow("inf") << QStringLiteral("inf") << any << any;
        QTest::newRow("300 characters") << QString(300, QLatin1Char('9')) << any << any;
        QTest::newRow("non-ASCII") << QStringLiteral("Ünïcødé") << "None" << "None";
        QTest::newRow("CJK") << QStringLiteral("日本") << "None" << "None";
        QTest::newRow("tab and 0x01") << QStringLiteral("\t\x01") << any << any;
    }

    void listsTakeOnlyTheirOwnItems()
    {
        QFETCH(QString, typed);
        QFETCH(QString, flaskItem);
        QFETCH(QString, pipetteItem);
        struct ListCase {
            int mode;
            const char* list;
            const char* ok;
            const char* group;
            const char* next;
            const char* notice;
        };
        const ListCase cases[] = {
            {PrepareStock, "ComboBoxA1", "ButtonA1", "GroupBoxA", "GroupBoxB", "You need to select a flask size."},
            {PrepareDilution, "ComboBoxD1", "ButtonD1", "GroupBoxD", "GroupBoxE", "You need to select a flask size."},
            {PrepareDilution, "ComboBoxE1", "ButtonE1", "GroupBoxE", "GroupBoxF", "You need to select a pipette volume."},
        };
        // All three lists are checked for each typed text, and opening the mode again gives each
        // of them a fresh bench.
        for (const ListCase& c : cases) {
            const QByteArray where = QByteArray(c.list) + " after typing '" + typed.toUtf8() + "'";
            open(c.mode);
            // The pipette group is enabled only after a dilution flask has been accepted, so that
            // step has to come first.
            if (QByteArray(c.list) == "ComboBoxE1")
                passStep(BenchStep::ChooseDilutionFlask);
            auto* list = ctl<QComboBox>(c.list);
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            typeInto(list, typed);

            // Without a line edit there is no place where free text could be held.
            QVERIFY2(!list->isEditable() && !list->lineEdit(), where.constData());
            QStringList after;
            for (int i = 0; i < list->count(); ++i)
                after << list->itemText(i);
            QVERIFY2(after == items, where.constData());  // nothing typed became an item
            // The list must not fall back to -1, Qt's value for no selection; the index goes on to
            // the model and would be stored from there.
            const int index = list->currentIndex();
            QVERIFY2(index >= 0 && index < items.size(), where.constData());
            const QString expected = QByteArray(c.list) == "ComboBoxE1" ? pipetteItem : flaskItem;
            if (!expected.isEmpty())
                QCOMPARE(list->currentText(), expected);

            // Cleared so that only what this OK raises is compared below.
            dialogs->clear();
            ClickButton(FRMMS, c.ok);
            const std::int32_t taken = QByteArray(c.list) == "ComboBoxA1"   ? FRMMS->Bench.stockFlask
                                       : QByteArray(c.list) == "ComboBoxD1" ? FRMMS->Bench.dilutionFlask
                                                                            : FRMMS->Bench.pipette;
            // The model gets the index even when it is 0. What a 0 changes is that the group stays
            // enabled, the next one stays shut and the notice appears.
            QCOMPARE(taken, index);
            QCOMPARE(ctl<QWidget>(c.group)->isEnabled(), index == 0);
            QCOMPARE(ctl<QWidget>(c.next)->isEnabled(), index != 0);
            QCOMPARE(dialogs->notices, index == 0 ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        }
        // Choosing writes nothing: the scratch folder holds its empty Sessions folder alone.
        QCOMPARE(std::distance(std::filesystem::directory_iterator(dir->path()), {}), 1);
        QVERIFY(std::filesystem::is_empty(dir->sessions()));
    }

    void missingChoicesKeepTheGroup()
    {
        open(PrepareStock);
        ClickButton(FRMMS, "ButtonA1");
        QVERIFY(ctl<QWidget>("GroupBoxA")->isEnabled());
        QVERIFY(!ctl<QWidget>("GroupBoxB")->isEnabled());
        open(PrepareDilution);
        ClickButton(FRMMS, "ButtonD1");
        QVERIFY(ctl<QWidget>("GroupBoxD")->isEnabled());
        // Passing the step right after the refused OK shows that a refusal leaves the group
        // usable.
        passStep(BenchStep::ChooseDilutionFlask);
        ClickButton(FRMMS, "ButtonE1");
        QVERIFY(ctl<QWidget>("GroupBoxE")->isEnabled());
        // Nothing clears the list between the two modes, so it holds one notice for each refused
        // OK, in the order of the clicks.
        QCOMPARE(dialogs->notices, (std::vector<std::string>{"You need to select a flask size.",
                                                             "You need to select a flask size.",
                                                             "You need to select a pipette volume."}));
    }

    void weighingShowsTheReadoutAndThePile()
    {
        open(PrepareStock);
        passStep(BenchStep::ChooseStockFlask);
        ClickButton(FRMMS, "ButtonB1");
        QVERIFY(FRMMS->Timer1->isActive());
        tick();  // at Slow
        const float slow = FRMMS->Bench.weight;
        // Each tick has a random part, so a range is checked and not a single value.
        QVERIFY(slow >= 0.02f && slow <= 0.03f);
        QCOMPARE(ctl<QLabel>("LabelB1")->text(), QString::fromStdString("Weight = " + FixedText(slow, 0, 2)));
        setSpeed(10);  // Fast from the next tick on
        tick();
        // The slow tick's share is taken off, so the range applies to the one fast tick alone.
        const float fast = FRMMS->Bench.weight - slow;
        QVERIFY(fast >= 15.7f && fast <= 23.6f);
        QVERIFY(FRMMS->Shape1->isVisible());
        // The shape's height follows the total weight on the bench, not what the last tick added.
        QCOMPARE(FRMMS->Shape1->height(), PileSize(FRMMS->Bench.weight));
        ClickButton(FRMMS, "ButtonB2");
        QVERIFY(!FRMMS->Timer1->isActive());

        // Too little solute: adding stops before the notice, the weight stays.
        open(PrepareStock);
        passStep(BenchStep::ChooseStockFlask);
        ClickButton(FRMMS, "ButtonB1");
        // Three ticks at Slow make at most about 0.09 mg, too little for OK to accept.
        tick(3);
        const QString before = ctl<QLabel>("LabelB1")->text();
        // Starts as true, so the test also fails when no notice is raised at all and nothing
        // writes to it.
        bool runningAtNotice = true;
        // Stands in for the recording dialogs and notes the timer's state at the very moment of
        // the notice; a check after the click couldn't tell in which order the two happened.
        class TimerAtNotice : public Dialogs {
        public:
            explicit TimerAtNotice(bool& r) : running(r) { InstallDialogs(this); }
            ~TimerAtNotice() override { InstallDialogs(nullptr); }
            void notice(std::string_view) override { running = FRMMS->Timer1->isActive(); }
            bool confirm(std::string_view) override { return false; }
            bool& running;
        };
        {
            // The probe is installed for this block only, so the click that raises the notice has
            // to be inside it. Leaving the block takes the probe out again.
            TimerAtNotice probe(runningAtNotice);
            ClickButton(FRMMS, "ButtonB3");
        }
        QVERIFY(!runningAtNotice);
        QVERIFY(ctl<QWidget>("GroupBoxB")->isEnabled());
        QCOMPARE(ctl<QLabel>("LabelB1")->text(), before);
    }

    void pileStaysUntilTheFirstSolventAndRepeatEmptiesTheFlask()
    {
        open(PrepareStock);
        passStep(BenchStep::ChooseStockFlask);
        passStep(BenchStep::WeighSolute);
        // Kept to show further down that Repeat undoes only the filling and leaves the weighed
        // solute as it was.
        const float weighed = FRMMS->Bench.weight;
        const QString weightShown = ctl<QLabel>("LabelB1")->text();
        QVERIFY(FRMMS->Shape1->isVisible());  // in FillStockFlask until solvent arrives
        ClickButton(FRMMS, "ButtonC1");
        tick();
        QVERIFY(FRMMS->Shape1->isHidden());
        // Row 386 is the lowest one inside the flask, so it is the first to show any liquid and
        // the best sign that some has arrived.
        QVERIFY(rowFilled(FRMMS->BenchPicture(), 386));
        QVERIFY(!ctl<QLabel>("LabelC1")->isVisible());  // the level is judged from the drawing alone
        QVERIFY(ctl<QLabel>("LabelC1")->text() != QStringLiteral("Volume = 0.00 %"));

        ClickButton(FRMMS, "ButtonM2");  // Repeat
        // Repeat is clicked while solvent is still being added, so it has to stop the timer as
        // well as empty the flask.
        QVERIFY(!FRMMS->Timer1->isActive());
        QCOMPARE(ctl<QLabel>("LabelC1")->text(), QStringLiteral("Volume = 0.00 %"));
        QVERIFY(!rowFilled(FRMMS->BenchPicture(), 386));
        QVERIFY(FRMMS->Shape1->isHidden());  // the pile does not come back
        QCOMPARE(ctl<QLabel>("LabelB1")->text(), weightShown);
        QCOMPARE(FRMMS->Bench.weight, weighed);
        QVERIFY(ctl<QWidget>("GroupBoxC")->isEnabled());
    }

    void repeatShowsTheUndoneStep()
    {
        open(PrepareStock);
        choose("ComboBoxA1", 4);
        // Nothing has been confirmed yet, so Repeat only puts the list back to its first item and
        // keeps the step.
        ClickButton(FRMMS, "ButtonM2");
        QCOMPARE(ctl<QComboBox>("ComboBoxA1")->currentIndex(), 0);
        QVERIFY(ctl<QWidget>("GroupBoxA")->isEnabled());

        passStep(BenchStep::ChooseStockFlask);
        ClickButton(FRMMS, "ButtonB1");
        setSpeed(10);
        tick();
        QVERIFY(FRMMS->Shape1->height() > 0);
        ClickButton(FRMMS, "ButtonM2");
        QCOMPARE(ctl<QLabel>("LabelB1")->text(), QStringLiteral("Weight = 0.00"));
        // With no weight left the pile has no height, so the same drawing rule covers the empty
        // flask.
        QCOMPARE(FRMMS->Shape1->height(), 0);
        QVERIFY(ctl<QWidget>("GroupBoxB")->isEnabled());
        QCOMPARE(ctl<QComboBox>("ComboBoxA1")->currentIndex(), 5);  // an earlier choice stays

        open(PrepareDilution);
        choose("ComboBoxD1", 2);
        ClickButton(FRMMS, "ButtonM2");
        QCOMPARE(ctl<QComboBox>("ComboBoxD1")->currentIndex(), 0);
        // The list was just put back by Repeat; passing the step now shows that it still takes a
        // choice.
        passStep(BenchStep::ChooseDilutionFlask);
        choose("ComboBoxE1", 6);
        ClickButton(FRMMS, "ButtonM2");
        QCOMPARE(ctl<QComboBox>("ComboBoxE1")->currentIndex(), 0);
        QVERIFY(ctl<QWidget>("GroupBoxE")->isEnabled());
        passStep(BenchStep::ChoosePipette);
        ClickButton(FRMMS, "ButtonF1");
        setSpeed(10);
        // One tick at full speed brings liquid to the lowest row, so the check after Repeat has
        // something to see disappear.
        tick();
        QVERIFY(rowFilled(FRMMS->BenchPicture(), 386));
        ClickButton(FRMMS, "ButtonM2");
        QCOMPARE(ctl<QLabel>("LabelF1")->text(), QStringLiteral("Volume = 0.00 %"));
        QVERIFY(!rowFilled(FRMMS->BenchPicture(), 386));
        QVERIFY(ctl<QWidget>("GroupBoxF")->isEnabled());
        QVERIFY(dialogs->notices.empty());
    }

    void restartBeginsTheModeAgain()
    {
        open(PrepareStock);
        for (int step = 1; step <= 3; ++step)
            passStep(static_cast<BenchStep>(step));
        // Restart is clicked after the last step, when Repeat is off already; it has to bring back
        // the first group and switch Repeat on again.
        ClickButton(FRMMS, "ButtonM1");
        QVERIFY(ctl<QWidget>("GroupBoxA")->isEnabled());
        QVERIFY(!ctl<QWidget>("GroupBoxC")->isEnabled());
        QCOMPARE(ctl<QComboBox>("ComboBoxA1")->currentIndex(), 0);
        QCOMPARE(ctl<QLabel>("LabelB1")->text(), QStringLiteral("Weight = 0.00"));
        QVERIFY(!rowFilled(FRMMS->BenchPicture(), 386));
        QVERIFY(ctl<QPushButton>("ButtonM2")->isEnabled());
        QVERIFY(!ctl<QPushButton>("ButtonM4")->isEnabled());

        open(PrepareDilution);
        passStep(BenchStep::ChooseDilutionFlask);
        passStep(BenchStep::ChoosePipette);
        ClickButton(FRMMS, "ButtonF1");
        // No speed is set, so this tick runs at Slow. All that matters is that the timer is
        // running when Restart is clicked.
        tick();
        ClickButton(FRMMS, "ButtonM1");
        QVERIFY(!FRMMS->Timer1->isActive());
        QVERIFY(ctl<QWidget>("GroupBoxD")->isEnabled());
        // Restart has to begin the dilution again and not fall back to the stock side.
        QVERIFY(ctl<QWidget>("GroupBoxD")->isVisible());
        QVERIFY(!ctl<QWidget>("GroupBoxA")->isVisible());
        QCOMPARE(ctl<QComboBox>("ComboBoxD1")->currentIndex(), 0);
        QCOMPARE(ctl<QComboBox>("ComboBoxE1")->currentIndex(), 0);
        QCOMPARE(FRMMS->Bench.step, BenchStep::ChooseDilutionFlask);
    }

    void returnAfterACompleteStockStoresNothing()
    {
        open(PrepareStock);
        for (int step = 1; step <= 3; ++step)
            passStep(static_cast<BenchStep>(step));
        // Saving was possible at this point, which gives the checks below their meaning: it is
        // Return that leaves the stock out.
        QVERIFY(ctl<QPushButton>("ButtonM4")->isEnabled());
        // The whole record is compared byte by byte, so a change to any field would be noticed,
        // not just one to the stock.
        const QByteArray before(reinterpret_cast<const char*>(&Record), sizeof Record);
        ClickButton(FRMMS, "ButtonM3");
        QVERIFY(Screen(ScreenId::SessionControl)->isVisible());
        QVERIFY(!FRMMS->isVisible());
        QVERIFY(!FRMMS->Timer1->isActive());
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Record), sizeof Record), before);
        QVERIFY(std::filesystem::is_empty(dir->sessions()));
    }

    void viewStockShowsTheStoredStockGreyed()
    {
        const int m = Material2 - 1;
        Record.stockPrepared[m] = 1;
        // The third decimal is there to show the rounding: 12.344 must read 12.34.
        Record.stockWeight[m] = 12.344f;
        Record.stockFlask[m] = 4;
        Record.stockVolume[m] = 98.5f;
        open(ViewStock);
        QCOMPARE(ctl<QLabel>("LabelB1")->text(), QStringLiteral("Weight = 12.34"));
        QCOMPARE(ctl<QComboBox>("ComboBoxA1")->currentText(), QStringLiteral("50 ml"));
        QVERIFY(!ctl<QComboBox>("ComboBoxA1")->isEnabled());
        QCOMPARE(ctl<QLabel>("LabelC1")->text(), QStringLiteral("Volume = 98.50 %"));
        QVERIFY(!ctl<QLabel>("LabelC1")->isVisible());
        // 1.5 % below the mark is some 40 rows of the neck.
        QVERIFY(rowFilled(FRMMS->BenchPicture(), 200));
        // Together with the check above, this puts the liquid's top somewhere from row 171 to row
        // 200.
        QVERIFY(!rowFilled(FRMMS->BenchPicture(), 170));
        for (const char* b : {"ButtonM1", "ButtonM2", "ButtonM4"})
            QVERIFY(!ctl<QPushButton>(b)->isEnabled());
        ClickButton(FRMMS, "ButtonM3");
        QVERIFY(Screen(ScreenId::SessionControl)->isVisible());
        QVERIFY(std::filesystem::is_empty(dir->sessions()));
    }

    void viewDilutionShowsTheStoredChoicesAndFill()
    {
        const int m = Material2 - 1, s = Slot3 - 1;
        Record.dilutionPrepared[m][s] = 1;
        Record.dilutionFlask[m][s] = 2;
        // Item 7 is the 175 µl pipette. It differs from the flask's index, so mixing up the two
        // fields would show.
        Record.pipette[m][s] = 7;
        Record.dilutionVolume[m][s] = 99.873f;
        open(ViewDilution);
        QCOMPARE(ctl<QComboBox>("ComboBoxD1")->currentText(), QStringLiteral("10 ml"));
        QCOMPARE(ctl<QComboBox>("ComboBoxE1")->currentText(), QStringLiteral("175 µl"));
        QCOMPARE(ctl<QLabel>("LabelF1")->text(), QStringLiteral("Volume = 99.87 %"));
        QVERIFY(!ctl<QWidget>("GroupBoxD")->isEnabled());
        QVERIFY(!ctl<QWidget>("GroupBoxE")->isEnabled());
        QVERIFY(!ctl<QWidget>("GroupBoxF")->isEnabled());
        // At 99.873 % the surface lies just under the mark: row 155 is filled, but row 146,
        // directly below the mark, is not.
        QVERIFY(rowFilled(FRMMS->BenchPicture(), 155));
        QVERIFY(!rowFilled(FRMMS->BenchPicture(), 146));
    }

    void damagedStoredValuesShowSafely_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("flask");
        QTest::addColumn<int>("pipette");
        QTest::addColumn<float>("fill");
        QTest::addColumn<int>("firstUnfilled");  // -1: no liquid drawn
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // NaN and a negative fill must draw no liquid at all, while a huge or infinite one must
        // stop with row 3 as the first unfilled row and not run out of the picture.
        QTest::newRow("stock, flask 17, NaN") << int(ViewStock) << 17 << 0 << nan << -1;
        QTest::newRow("stock, flask -1, huge") << int(ViewStock) << -1 << 0 << 3.0e38f << 3;
        QTest::newRow("dilution, pipette 99, inf") << int(ViewDilution) << 3 << 99 << inf << 3;
        QTest::newRow("dilution, negative fill") << int(ViewDilution) << 2 << -4 << -20.0f << -1;
    }

    void damagedStoredValuesShowSafely()
    {
        QFETCH(int, mode);
        QFETCH(int, flask);
        QFETCH(int, pipette);
        QFETCH(float, fill);
        QFETCH(int, firstUnfilled);
        const int m = Material2 - 1, s = Slot3 - 1;
        // The same values go into the stock and the dilution; the mode picks which of them is
        // shown.
        Record.stockFlask[m] = flask;
        Record.stockVolume[m] = fill;
        Record.dilutionFlask[m][s] = flask;
        Record.pipette[m][s] = pipette;
        Record.dilutionVolume[m][s] = fill;
        open(mode);
        const bool stock = mode == ViewStock;
        // An index outside the flask list has to appear as item 0, None. So 17 and -1 both show
        // None, while 3 stays 25 ml.
        const int shownFlask = flask >= 0 && flask <= 5 ? flask : 0;
        QCOMPARE(ctl<QComboBox>(stock ? "ComboBoxA1" : "ComboBoxD1")->currentIndex(), shownFlask);
        // The pipette list has nine items, so 0 to 8 are kept, and 99 and -4 become 0.
        if (!stock)
            QCOMPARE(ctl<QComboBox>("ComboBoxE1")->currentIndex(), pipette >= 0 && pipette <= 8 ? pipette : 0);
        const QImage img = FRMMS->BenchPicture();
        QCOMPARE(rowFilled(img, 386), firstUnfilled >= 0);
        if (firstUnfilled >= 0) {
            // Pins the surface to one row: with 3 as the first unfilled row, row 4 must be full
            // and row 3 must not.
            QVERIFY(rowFilled(img, firstUnfilled + 1));
            QVERIFY(!rowFilled(img, firstUnfilled));
        }
        // The mark has to be drawn for any fill, even when the flask is full almost to the top.
        QVERIFY(isBlack(img.pixel(75, 145)));
        QVERIFY(ctl<QPushButton>("ButtonM3")->isEnabled());
        QVERIFY(!ctl<QPushButton>("ButtonM4")->isEnabled());
    }

    void aBenchModeOrMaterialFromNowhereOffersOnlyReturn_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("slot");
        QTest::newRow("mode 0") << 0 << 2 << 3;
        QTest::newRow("mode 9") << 9 << 2 << 3;
        QTest::newRow("the Unknown") << int(PrepareStock) << 4 << 1;
        QTest::newRow("material 0") << int(ViewStock) << 0 << 1;
        QTest::newRow("slot 11") << int(PrepareDilution) << 2 << 11;
        QTest::newRow("slot -2") << int(ViewDilution) << 1 << -2;
    }

    void aBenchModeOrMaterialFromNowhereOffersOnlyReturn()
    {
        QFETCH(int, mode);
        QFETCH(int, material);
        QFETCH(int, slot);
        Record.currentMaterial = material;
        // The material indexes the array as material - 1, so material 0 would reach element -1;
        // the slot is written only when the number names a compound.
        if (IsCompound(material))
            Record.currentSlot[material - 1] = slot;
        // Taken before the screen opens, so a change made by merely showing it would be noticed as
        // well.
        const QByteArray before(reinterpret_cast<const char*>(&Record), sizeof Record);
        open(mode);
        // No step can be started, since none of the groups is enabled, yet Return still has to be
        // clickable and must leave the record as it was.
        for (const char* g : {"GroupBoxA", "GroupBoxB", "GroupBoxC", "GroupBoxD", "GroupBoxE", "GroupBoxF"})
            QVERIFY(!ctl<QWidget>(g)->isEnabled());
        for (const char* b : {"ButtonM1", "ButtonM2", "ButtonM4"})
            QVERIFY(!ctl<QPushButton>(b)->isEnabled());
        ClickButton(FRMMS, "ButtonM3");
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&Record), sizeof Record), before);
    }

    void closingStopsTheTimerAndEndsTheProgram()
    {
        open(PrepareStock);
        passStep(BenchStep::ChooseStockFlask);
        ClickButton(FRMMS, "ButtonB1");
        QVERIFY(FRMMS->Timer1->isActive());
        // Only the difference is checked, since the counter may already hold calls from earlier
        // tests.
        const int ends = EndProgramCalls();
        // The window is closed in the middle of weighing, the case in which the timer is running
        // and has to be stopped on the way out.
        FRMMS->close();
        QCOMPARE(EndProgramCalls(), ends + 1);
        QVERIFY(!FRMMS->Timer1->isActive());
        QVERIFY(std::filesystem::is_empty(dir->sessions()));
    }
};

// The QApplication that this main creates is needed before any widget, and so before initTestCase
// builds the form.
QTEST_MAIN(MakeSolutionTest)
#include "makesolution_test.moc"
