#include "screens/kvl_b01_f08_analysis/kvl_b01_f08_analysis.h"

#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "app/forms/language.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

TFRMAN* FRMAN = nullptr;

namespace {

//: Analysis screen, the hint LabelH1 beside the wavelength edit (about 500 px)
QString CursorHint() { return QCoreApplication::translate("TFRMAN", "Click the plot, or press Left or Right on it, to move the cursor by 0.5 nm."); }
constexpr int LegendRow = 13;     // pixels per legend line
constexpr int LegendSwatch = 24;  // the line sample before each legend text
// The program's own screen opens larger than the others and may be made larger still (or back to theirs).
constexpr QSize OpeningSize(860, 640);
constexpr QSize SmallestSize(620, 500);

// A compound's pen: its colour, and its dash pattern so that colour is never the only cue.
QPen LinePen(const QColor& colour, LineDash dash, double width)
{
    QPen pen(colour, width);
    switch (dash) {
    case LineDash::Solid: break;
    case LineDash::Dashed: pen.setDashPattern({5, 3}); break;
    case LineDash::Dotted: pen.setDashPattern({1, 2}); break;
    case LineDash::DashDotted: pen.setDashPattern({5, 2, 1, 2}); break;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A calibration point's marker centred on `at`, `r` pixels out.
void DrawMarker(QPainter& p, PointMarker marker, QPointF at, double r)
{
    switch (marker) {
    case PointMarker::Circle: p.drawEllipse(at, r, r); return;
    case PointMarker::Square: p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r)); return;
    case PointMarker::Triangle: {
        const QPointF corners[] = {{at.x(), at.y() - r * 1.2}, {at.x() + r * 1.1, at.y() + r * 0.8}, {at.x() - r * 1.1, at.y() + r * 0.8}};
        p.drawPolygon(corners, 3);
        return;
    }
    case PointMarker::Diamond: {
        const QPointF corners[] = {{at.x(), at.y() - r * 1.3}, {at.x() + r * 1.1, at.y()}, {at.x(), at.y() + r * 1.3}, {at.x() - r * 1.1, at.y()}};
        p.drawPolygon(corners, 4);
        return;
    }
    }
}

QString Text(const std::string& text) { return ModelText(text); }
QColor ColourOf(PlotColour c) { return QColor(c.red, c.green, c.blue); }

// Tick labels with as many decimals as the step needs.
QString TickText(double value, double step)
{
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return ScreenNumber(QString::number(value, 'f', decimals));
}

// A table of read-only rows, one line each, its columns sized as given (the last one takes what is left).
QTableWidget* PlaceTable(QWidget* form, const char* name, const QRect& place, const QStringList& heads,
                         const std::vector<int>& widths, const QString& accessibleName)
{
    auto* t = new QTableWidget(0, static_cast<int>(heads.size()), form);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(accessibleName);
    t->setGeometry(place);
    t->setHorizontalHeaderLabels(heads);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setWordWrap(false);
    t->setCornerButtonEnabled(false);
    t->setTabKeyNavigation(false);  // Tab goes on to the next control; the arrows move within the table
    t->verticalHeader()->hide();
    t->verticalHeader()->setMinimumSectionSize(15);
    t->verticalHeader()->setDefaultSectionSize(15);
    t->horizontalHeader()->setFixedHeight(18);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setStretchLastSection(true);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setIconSize(QSize(10, 10));
    for (std::size_t i = 0; i < widths.size(); ++i)
        t->setColumnWidth(static_cast<int>(i), widths[i]);
    SpeakCurrentCellOnFocus(t);
    return t;
}

// Creates the item on first use and afterwards changes only its text, so an icon set on it stays
// and the number flag counts only at creation. The row and column must already exist; the table
// then owns the item and deletes it when its row is removed.
void SetCell(QTableWidget* table, int row, int column, const std::string& text, bool number)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    item->setText(Text(text));
}

// A plot's picture: a white field with a one-pixel black frame, the box's font, black pen.
void BlankPlot(QWidget* box, QPainter& p, QPixmap& picture)
{
    picture = QPixmap(box->size());
    // The painter is left open on the picture for the caller to go on drawing, so the caller must
    // end it before handing the picture on.
    p.begin(&picture);
    p.setFont(box->font());
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // A one-pixel pen draws a rectangle one pixel larger than its given size, hence the -1 that
    // keeps the right and bottom edges inside the picture.
    p.drawRect(0, 0, box->width() - 1, box->height() - 1);
}

// Axes of a plot's area from (x0, 0) to (x1, yTop): ticks at round values with their labels (light grid
// lines across the area when asked), "0" at the foot, and the two titles.
void DrawAxes(QPainter& p, const QRect& area, double x0, double x1, double yTop, int xTickPixels, int yTickPixels,
              bool grid, const QString& xTitle, const QString& yTitle, int xTitleBaseline)
{
    const QFontMetrics metrics(p.font());
    const QColor gridColour(0xE4, 0xE4, 0xE4);
    const auto xOf = [&](double x) { return static_cast<int>(std::lround(area.left() + (x - x0) / (x1 - x0) * area.width())); };
    const auto yOf = [&](double y) { return static_cast<int>(std::lround(area.bottom() - y / yTop * area.height())); };
    // Asks for about one tick per xTickPixels: an area 551 pixels wide at 55 pixels a tick asks
    // for 10. The max keeps the count at 1 or more in a very narrow area.
    const double xStep = TickStep(x1 - x0, std::max(1, area.width() / xTickPixels));
    // Begins at the first multiple of the step that is not below x0: from 210 with a step of 50,
    // ceil(4.2) gives 250. The small tolerance keeps a tick that falls on x1 although repeated
    // addition may have carried it slightly past.
    for (double t = std::ceil(x0 / xStep) * xStep; t <= x1 + 1e-9; t += xStep) {
        const int x = xOf(t);
        if (grid) {
            p.setPen(gridColour);
            p.drawLine(x, area.top(), x, area.bottom());
        }
        p.setPen(Qt::black);
        p.drawLine(x, area.bottom(), x, area.bottom() + 3);
        const QString label = TickText(t, xStep);
        const int w = metrics.horizontalAdvance(label);
        // The label is centred under its tick but held inside the picture, so the first and last
        // labels are not cut off at the edges.
        p.drawText(std::clamp(x - w / 2, 1, p.device()->width() - w - 2), area.bottom() + 4 + metrics.ascent(), label);
    }
    const double yStep = TickStep(yTop, std::max(1, area.height() / yTickPixels));
    // Stops short of yTop, so no label is placed at the very top of the axis, close under the
    // title.
    for (double v = 0; v < yTop; v += yStep) {
        const int y = yOf(v);
        if (grid && v > 0) {
            p.setPen(gridColour);
            p.drawLine(area.left(), y, area.right(), y);
        }
        p.setPen(Qt::black);
        p.drawLine(area.left() - 3, y, area.left(), y);
        const QString label = TickText(v, yStep);
        p.drawText(area.left() - 5 - metrics.horizontalAdvance(label), y - metrics.height() / 2 + metrics.ascent(), label);
    }
    // Drawn after the ticks so that the black axes cover any grid line that falls on the area's
    // edge.
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawText(6, area.top() - 6, yTitle);
    p.drawText(area.center().x() - metrics.horizontalAdvance(xTitle) / 2, xTitleBaseline, xTitle);
}

// A table row's sample: the line as the plot draws it, in its colour and style, on white.
QIcon Swatch(PlotColour colour, int material)
{
    QPixmap swatch(10, 10);
    swatch.fill(Qt::white);
    QPainter p(&swatch);
    p.setPen(LinePen(ColourOf(colour), CompoundLineStyle(material).dash, 2));
    p.drawLine(0, 5, 10, 5);
    return QIcon(swatch);
}

} // namespace

// ---- the plot widget ----

AnalysisPlot::AnalysisPlot(QWidget* parent)
    : PlotBox(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnalysisPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Picture);
}

void AnalysisPlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onPress)
        onPress(event->position().toPoint());
}

void AnalysisPlot::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging moves the cursor along.
    if ((event->buttons() & Qt::LeftButton) && rect().contains(event->position().toPoint()) && onPress)
        onPress(event->position().toPoint());
}

// ---- the form ----

TFRMAN::TFRMAN()
    : VistrelForm(QCoreApplication::translate("TFRMAN", "Kavlo - Vistrel - Analysis"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMAN"));
    setMinimumSize(SmallestSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    PaintBox1 = new AnalysisPlot(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setGeometry(8, 8, 604, 240);
    PaintBox1->setCursor(Qt::CrossCursor);
    PaintBox1->setFocusPolicy(Qt::StrongFocus);
    PaintBox1->setAccessibleName(QCoreApplication::translate("TFRMAN", "Spectra"));

    //: Analysis screen, LabelW1 before the cursor's wavelength edit: at most 86 px
    LabelW1 = PlaceLabel(this, "LabelW1", QPoint(8, 259), QCoreApplication::translate("TFRMAN", "Wavelength (nm)", "edit label"));
    EditW1 = PlaceEdit(this, "EditW1", QRect(96, 255, 56, 21));
    EditW1->onExit = [this] { EditW1Exit(); };
    EditW1->onKeyPress = [this](char key) { EditW1KeyPress(key); };
    LabelH1 = NewLabel(this, "LabelH1", CursorHint());
    LabelH1->setGeometry(160, 259, 452, 14);

    StringGrid1 = PlaceTable(this, "StringGrid1", QRect(8, 282, 290, 182),
                             {QCoreApplication::translate("TFRMAN", "Spectrum"), QCoreApplication::translate("TFRMAN", "µmol/L"), QCoreApplication::translate("TFRMAN", "Absorbance")},
                             {112, 62}, QCoreApplication::translate("TFRMAN", "Readings at the cursor"));

    PaintBox2 = new AnalysisPlot(this);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->setGeometry(306, 282, 306, 112);
    PaintBox2->setFocusPolicy(Qt::NoFocus);
    PaintBox2->setAccessibleName(QCoreApplication::translate("TFRMAN", "Calibration at the cursor"));

    StringGrid2 = PlaceTable(this, "StringGrid2", QRect(306, 398, 306, 66),
                             {QCoreApplication::translate("TFRMAN", "Compound"), QCoreApplication::translate("TFRMAN", "ε"), QCoreApplication::translate("TFRMAN", "R²"),
                              QCoreApplication::translate("TFRMAN", "Points"), QCoreApplication::translate("TFRMAN", "Left out")},
                             {96, 42, 54, 40}, QCoreApplication::translate("TFRMAN", "Calibration lines at the cursor"));

    //: Analysis screen, control ButtonM1, 100 px wide
    ButtonM1 = PlaceButton(this, "ButtonM1", QRect(8, 470, 100, 25), QCoreApplication::translate("TFRMAN", "Copy"));
    //: Analysis screen, control ButtonM2, 100 px wide
    ButtonM2 = PlaceButton(this, "ButtonM2", QRect(512, 470, 100, 25), QCoreApplication::translate("TFRMAN", "Return"));

    setTabOrder(PaintBox1, EditW1);
    setTabOrder(EditW1, StringGrid1);
    setTabOrder(StringGrid1, StringGrid2);
    setTabOrder(StringGrid2, ButtonM1);
    setTabOrder(ButtonM1, ButtonM2);

    connect(ButtonM1, &QPushButton::clicked, this, [this] { ButtonM1Click(); });
    connect(ButtonM2, &QPushButton::clicked, this, [this] { ButtonM2Click(); });
    PaintBox1->onPress = [this](QPoint at) { PaintBox1Click(at); };
    PaintBox1->onKey = [this](int key) { return PaintBox1KeyDown(key); };
    describeControls();
    resize(OpeningSize);
    placeControls();
}

void TFRMAN::placeControls()
{
    // At 620 x 500 every control has the place it had on a screen of the others' size; what is more goes to
    // the spectra (both ways) and to the two halves below them (across).
    const int W = width(), H = height();
    const int more = (W - SmallestSize.width()) / 2;
    PaintBox1->setGeometry(8, 8, W - 16, H - 260);
    LabelW1->move(8, H - 241);
    EditW1->setGeometry(96, H - 245, 56, 21);
    LabelH1->setGeometry(160, H - 241, W - 168, 14);
    StringGrid1->setGeometry(8, H - 218, 290 + more, 182);
    PaintBox2->setGeometry(306 + more, H - 218, W - 314 - more, 112);
    StringGrid2->setGeometry(306 + more, H - 102, W - 314 - more, 66);
    StringGrid1->setColumnWidth(0, 112 + more);  // the names first get what is more
    StringGrid2->setColumnWidth(0, 96 + more);
    ButtonM1->setGeometry(8, H - 30, 100, 25);
    ButtonM2->setGeometry(W - 108, H - 30, 100, 25);
}

void TFRMAN::resizeEvent(QResizeEvent* event)
{
    VistrelForm::resizeEvent(event);
    placeControls();
    DrawSpectra();
    PaintPlot();
}

void TFRMAN::describeControls()
{
    NameByLabel(EditW1, LabelW1);
    //: Analysis screen, what a screen reader says of ButtonM1
    Describe(ButtonM1, {}, QCoreApplication::translate("TFRMAN", "Copies the readings and the calibration lines for a spreadsheet"));
    //: Analysis screen, what a screen reader says of ButtonM2
    Describe(ButtonM2, {}, QCoreApplication::translate("TFRMAN", "Back to the export screen"));

    // The spectra: what they are, and the readings at the cursor as the plot's value, which the description
    // starts with (the desktop's bus carries a value only as a number). A screen reader may move the cursor.
    SpokenData spectra;
    spectra.role = QAccessible::SpinBox;  // as the measurement's plot: its reading said at every move
    spectra.value = [this] { return comparison_.spectra.empty() ? QString() : Text(CursorValueText(comparison_, cursor_)); };
    spectra.description = [this] {
        const QString shows = Text(PlotDescription(comparison_));
        if (comparison_.spectra.empty())
            return shows;
        return Text(CursorValueText(comparison_, cursor_)) + QStringLiteral(". ") + shows + QLatin1Char(' ')
               + QCoreApplication::translate("FormControls", PlotCursorKeysText);
    };
    spectra.number = [this] { return 200 + cursor_ / 2.0; };
    spectra.minimum = [this] { return static_cast<double>(comparison_.firstNm); };
    spectra.maximum = [this] { return static_cast<double>(comparison_.lastNm); };
    spectra.step = 0.5;
    spectra.setNumber = [this](double nm) { SetCursor(static_cast<int>(std::lround((nm - 200) * 2))); };
    MakeSpoken(PaintBox1, spectra);

    SpokenData calibration;
    calibration.role = QAccessible::Chart;
    calibration.description = [this] {
        QString text;
        for (const CalibrationLine& line : lines_)
            text += (text.isEmpty() ? QString() : QStringLiteral(". ")) + Text(CalibrationText(line));
        return text.isEmpty() ? QCoreApplication::translate("TFRMAN", "No calibration line at the cursor.") : text + QLatin1Char('.');
    };
    MakeSpoken(PaintBox2, calibration);
}

QRect TFRMAN::SpectraArea() const
{
    // The margins leave room for the tick labels and titles. With no legend beside it, a 604 by
    // 240 plot gives x from 44 to 594 and y from 20 to 206, so 551 by 187 pixels. Drawing, cursor
    // line and click test all take the area from here, which keeps them in step as legendWidth_
    // changes.
    const int left = 44, top = 20;
    const int right = PaintBox1->width() - 10 - legendWidth_;
    const int bottom = PaintBox1->height() - 34;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TFRMAN::RefreshAnalysis()
{
    // Cleared and disabled first; then filled from the record and the chosen measurements.
    StringGrid1->setRowCount(0);
    StringGrid2->setRowCount(0);
    EditW1->clear();
    LabelH1->setText(CursorHint());
    for (QWidget* w : std::initializer_list<QWidget*>{PaintBox1, EditW1, StringGrid1, StringGrid2, ButtonM1})
        w->setEnabled(false);

    comparison_ = CompareSpectra(Record, AnalysisSelection);
    const bool any = !comparison_.spectra.empty();
    for (QWidget* w : std::initializer_list<QWidget*>{PaintBox1, EditW1, StringGrid1, StringGrid2, ButtonM1})
        w->setEnabled(any);
    if (!any)
        LabelH1->setText(QCoreApplication::translate("TFRMAN", "No stored measurement is ticked: return and tick some."));

    // The Unknown's row first, so its reading (the one the exercise is about) is always in view.
    rowOrder_.clear();
    for (std::size_t i = 0; i < comparison_.spectra.size(); ++i)
        if (comparison_.spectra[i].material == Unknown)
            rowOrder_.push_back(i);
    for (std::size_t i = 0; i < comparison_.spectra.size(); ++i)
        if (comparison_.spectra[i].material != Unknown)
            rowOrder_.push_back(i);
    StringGrid1->setRowCount(static_cast<int>(rowOrder_.size()));
    for (std::size_t row = 0; row < rowOrder_.size(); ++row) {
        const ComparedSpectrum& spectrum = comparison_.spectra[rowOrder_[row]];
        SetCell(StringGrid1, static_cast<int>(row), 0, spectrum.name, false);
        StringGrid1->item(static_cast<int>(row), 0)->setIcon(Swatch(spectrum.colour, spectrum.material));
    }
    cursor_ = StartCursor(comparison_);
    DrawSpectra();
    PaintPlot();
    if (any)
        PaintBox1->setFocus(Qt::OtherFocusReason);
}

void TFRMAN::SetCursor(int index)
{
    cursor_ = std::clamp(index, FirstIndex(comparison_), LastIndex(comparison_));
    if (!comparison_.spectra.empty())
        LabelH1->setText(CursorHint());  // what Copy said belongs to the cursor it had
    PaintPlot();
}

void TFRMAN::ButtonM1Click()
{
    // What is copied is read like a file: the same in every language.
    QGuiApplication::clipboard()->setText(qtext(ClipboardText(comparison_, cursor_)));
    LabelH1->setText(QCoreApplication::translate("TFRMAN", "Copied at %1 nm: paste into a spreadsheet.").arg(Text(CursorWavelengthText(cursor_))));
}

void TFRMAN::ButtonM2Click() { ShowScreen(ScreenId::Export); }

void TFRMAN::EditW1Exit()
{
    const std::optional<int> index = CursorFromText(comparison_, TypedNumber(EditW1));
    if (!index) {
        EditW1->setText(QCoreApplication::translate("TFRMAN", "Error"));  // the cursor stays where it was
        return;
    }
    SetCursor(*index);
}

void TFRMAN::EditW1KeyPress(char key)
{
    // 13 is the carriage return that Enter sends, so Enter takes the typed value in the same way
    // as leaving the field.
    if (key == 13)
        EditW1Exit();
}

void TFRMAN::PaintBox1Click(QPoint at)
{
    const QRect area = SpectraArea();
    // Clicks on the legend or far outside the axis do not move the cursor.
    if (at.x() < area.left() - 6 || at.x() > area.right() + 6 || legendBox_.contains(at))
        return;
    // A click at x 319 in an area starting at 44 and 551 wide gives 275 / 551, about 0.5. The
    // 6-pixel margin allows fractions slightly below 0 or above 1, which SetCursor brings back to
    // the ends. The height of the click has no influence except on the legend.
    SetCursor(CursorAtFraction(comparison_, static_cast<double>(at.x() - area.left()) / area.width()));
}

bool TFRMAN::PaintBox1KeyDown(int key)
{
    const std::optional<int> target = PlotCursorKey(key, cursor_, FirstIndex(comparison_), LastIndex(comparison_));
    if (target)
        SetCursor(*target);
    return target.has_value();
}

void TFRMAN::DrawSpectra()
{
    const int Wd = PaintBox1->width(), Ht = PaintBox1->height();
    QPixmap picture;
    QPainter p;
    BlankPlot(PaintBox1, p, picture);
    const QFontMetrics metrics(p.font());

    // The legend: inside the spectra's area at its top right where no curve comes up under it (beyond about
    // 500 nm nothing of this exercise absorbs), else beside the area, which then gets narrower.
    const std::vector<LegendEntry> legend = Legend(comparison_, (Ht - 14) / LegendRow);
    int textWidth = 0;
    for (const LegendEntry& e : legend)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(Text(e.text)));
    const int boxWidth = std::min(LegendSwatch + 4 + textWidth, Wd * 3 / 5) + 12;
    const int boxHeight = static_cast<int>(legend.size()) * LegendRow + 6;
    legendWidth_ = 0;
    legendBox_ = QRect();
    QRect area = SpectraArea();
    const double first = comparison_.firstNm, last = comparison_.lastNm;
    const float top = comparison_.topAbsorbance;
    const int i0 = FirstIndex(comparison_), i1 = LastIndex(comparison_);
    // Whole pixels: the points of a spectrum across the area, and the height of an absorbance in it.
    const auto xOf = [&](int k) { return area.left() + static_cast<int>(static_cast<double>(k - i0) * area.width() / (i1 - i0) + 0.5); };
    float pixelsPerUnit = static_cast<float>(area.height()) / top;
    const auto yOf = [&](float a) { return area.bottom() - static_cast<int>(std::clamp(a, 0.0f, top) * pixelsPerUnit + 0.5f); };
    if (!legend.empty()) {
        const QRect inside(area.right() - 3 - boxWidth, area.top() + 3, boxWidth, boxHeight);
        const int under = i0 + static_cast<int>(static_cast<double>(inside.left() - 2 - area.left()) * (i1 - i0) / area.width());
        bool clear = true;
        for (const ComparedSpectrum& s : comparison_.spectra)
            for (int k = std::max(WavelengthIndex(s.scanStart), under); clear && k <= WavelengthIndex(s.scanEnd); ++k)
                clear = !s.scanned(k) || yOf(s.absorbance[k]) > inside.bottom() + 2;
        if (clear) {
            legendBox_ = inside;
        } else {
            legendWidth_ = boxWidth;
            area = SpectraArea();
            pixelsPerUnit = static_cast<float>(area.height()) / top;
            legendBox_ = QRect(Wd - 4 - boxWidth, 4, boxWidth, boxHeight);
        }
    }

    DrawAxes(p, area, first, last, static_cast<double>(top), 55, 28, true, QCoreApplication::translate("TFRMAN", "Wavelength (nm)"), QCoreApplication::translate("TFRMAN", "Absorbance"),
             Ht - 4);

    // The spectra, each over its own scan, the Unknown last and so on top.
    // Thin lines of whole pixels take the painter's fastest road; every point lies inside the area already.
    std::vector<int> xAt(static_cast<std::size_t>(i1 - i0 + 1));
    for (int k = i0; k <= i1; ++k)
        xAt[k - i0] = xOf(k);
    std::vector<QPoint> curve;
    curve.reserve(SpectrumPoints);
    for (const ComparedSpectrum& s : comparison_.spectra) {
        QPen pen = LinePen(ColourOf(s.colour), CompoundLineStyle(s.material).dash, s.material == Unknown ? 1 : 1.5);
        pen.setCosmetic(true);
        p.setPen(pen);
        curve.clear();
        const auto flush = [&] {
            const int n = static_cast<int>(curve.size());
            if (n > 1) {
                p.drawPolyline(curve.data(), n);
                if (s.material == Unknown) {  // twice as thick: the same line once more a pixel lower
                    for (QPoint& point : curve)
                        point.ry() += 1;
                    p.drawPolyline(curve.data(), n);
                }
            }
            curve.clear();
        };
        const std::uint8_t* use = reinterpret_cast<const std::uint8_t*>(s.readings.use.data());
        for (int k = WavelengthIndex(s.scanStart); k <= WavelengthIndex(s.scanEnd); ++k) {
            if (use[k] == static_cast<std::uint8_t>(ReadingUse::NotScanned)) {  // a damaged point breaks the line
                flush();
                continue;
            }
            const QPoint next(xAt[k - i0], yOf(s.absorbance[k]));
            // A point on the straight line through the last two (along a row of pixels, as the flat stretches
            // where nothing absorbs, or down a column between them) draws nothing new: the line goes on.
            const std::size_t n = curve.size();
            if (n >= 2) {
                const QPoint a = curve[n - 2];
                QPoint& b = curve[n - 1];
                const bool alongRow = a.y() == b.y() && b.y() == next.y();
                const bool downColumn = a.x() == b.x() && b.x() == next.x() && (a.y() <= b.y()) == (b.y() <= next.y());
                if (alongRow || downColumn) {
                    b = next;
                    continue;
                }
            }
            curve.push_back(next);
        }
        flush();
    }

    // The legend: a colour sample (a compound's shades side by side) and the text.
    if (!legend.empty()) {
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.setBrush(Qt::white);
        p.drawRect(legendBox_.adjusted(0, 0, -1, -1));
    }
    const int textLeft = legendBox_.left() + 4 + LegendSwatch + 4;
    const int textRoom = legendBox_.right() - 3 - textLeft;
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const int y = legendBox_.top() + 3 + static_cast<int>(i) * LegendRow;
        const auto& colours = legend[i].colours;
        // The line as drawn (its style, in the middle shade), over the compound's shades from light to dark.
        if (!colours.empty()) {
            const QColor middle = ColourOf(colours[colours.size() / 2]);
            const int left = legendBox_.left() + 4;
            p.setPen(LinePen(middle, CompoundLineStyle(legend[i].material).dash, legend[i].material == Unknown ? 2 : 1.5));
            p.drawLine(left, y + 4, left + LegendSwatch, y + 4);
        }
        for (std::size_t c = 0; c < colours.size(); ++c) {
            const int x0 = legendBox_.left() + 4 + static_cast<int>(c * LegendSwatch / colours.size());
            const int x1 = legendBox_.left() + 4 + static_cast<int>((c + 1) * LegendSwatch / colours.size());
            p.fillRect(x0, y + 8, std::max(1, x1 - x0), 2, ColourOf(colours[c]));
        }
        p.setPen(Qt::black);
        p.drawText(textLeft, y + (LegendRow - metrics.height()) / 2 + metrics.ascent(),
                   metrics.elidedText(Text(legend[i].text), Qt::ElideRight, textRoom));
    }
    p.end();
    spectra_ = picture;
}

void TFRMAN::PaintPlot()
{
    // The cursor over the spectra, with its wavelength.
    QPixmap picture = spectra_;
    if (!comparison_.spectra.empty()) {
        QPainter p(&picture);
        p.setFont(PaintBox1->font());
        const QRect area = SpectraArea();
        const double fraction = static_cast<double>(cursor_ - FirstIndex(comparison_))
            / std::max(1, LastIndex(comparison_) - FirstIndex(comparison_));
        const int x = area.left() + static_cast<int>(std::lround(fraction * area.width()));
        p.setPen(Qt::black);
        const bool throughLegend = legendBox_.contains(x, legendBox_.center().y());
        p.drawLine(x, throughLegend ? legendBox_.bottom() + 1 : area.top(), x, area.bottom());
        const QString nm = Text(CursorWavelengthText(cursor_)) + QStringLiteral(" nm");
        const int w = p.fontMetrics().horizontalAdvance(nm) + 4;
        const QRect label(x + w + 2 <= area.right() ? x + 2 : x - w - 2, area.top() - 14, w, 13);
        p.fillRect(label, Qt::white);
        p.drawText(label, Qt::AlignCenter, nm);
    }
    PaintBox1->Picture = picture;

    lines_ = CalibrationAt(comparison_, cursor_);
    drawCalibration();
    fillTables();
    if (!comparison_.spectra.empty())
        EditW1->setText(Text(CursorWavelengthText(cursor_)));

    PaintBox1->repaint();
    PaintBox2->repaint();
    AnnounceValue(PaintBox1);  // a screen reader hears the new readings
}

void TFRMAN::fillTables()
{
    const std::vector<CursorRow> rows = CursorRows(comparison_, cursor_);
    for (std::size_t row = 0; row < rowOrder_.size() && static_cast<int>(row) < StringGrid1->rowCount(); ++row) {
        if (rowOrder_[row] >= rows.size())
            continue;
        SetCell(StringGrid1, static_cast<int>(row), 1, rows[rowOrder_[row]].concentration, true);
        SetCell(StringGrid1, static_cast<int>(row), 2, rows[rowOrder_[row]].absorbance, true);
    }
    StringGrid1->horizontalHeaderItem(2)->setText(QCoreApplication::translate("TFRMAN", "A at %1").arg(Text(CursorWavelengthText(cursor_))));
    StringGrid2->setRowCount(static_cast<int>(lines_.size()));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const CalibrationRow row = CalibrationRowOf(lines_[i]);
        const int r = static_cast<int>(i);
        SetCell(StringGrid2, r, 0, row.compound, false);
        StringGrid2->item(r, 0)->setIcon(Swatch(CompoundColour(lines_[i].material), lines_[i].material));
        SetCell(StringGrid2, r, 1, row.epsilon, true);
        SetCell(StringGrid2, r, 2, row.rSquared, true);
        SetCell(StringGrid2, r, 3, row.points, true);
        SetCell(StringGrid2, r, 4, row.leftOut, false);
    }
}

void TFRMAN::drawCalibration()
{
    const int Wd = PaintBox2->width(), Ht = PaintBox2->height();
    QPixmap picture;
    QPainter p;
    BlankPlot(PaintBox2, p, picture);
    const QFontMetrics metrics(p.font());
    const QString nm = Text(CursorWavelengthText(cursor_));
    p.drawText(6, 3 + metrics.ascent(), QCoreApplication::translate("TFRMAN", "Beer's law at %1 nm (ε in L mol⁻¹ cm⁻¹)").arg(nm));
    if (lines_.empty()) {
        p.drawText(QRect(0, 16, Wd, Ht - 16), Qt::AlignCenter,
                   comparison_.spectra.empty()
                       ? QString()
                       : QCoreApplication::translate("TFRMAN", "No compound has two ticked dilutions\nscanned at %1 nm.").arg(nm));
        p.end();
        PaintBox2->Picture = picture;
        return;
    }

    const QRect area(QPoint(36, 30), QPoint(Wd - 12, Ht - 30));
    double cMax = 0, aMax = 0.02;
    for (const CalibrationLine& line : lines_)
        for (const CalibrationPoint& pt : line.points) {
            cMax = std::max(cMax, pt.concentrationUmol);
            if (std::isfinite(pt.absorbance))
                aMax = std::max(aMax, pt.absorbance);
        }
    cMax *= 1.08;
    aMax *= 1.1;
    const auto xOf = [&](double c) { return area.left() + c / cMax * area.width(); };
    const auto yOf = [&](double a) { return area.bottom() - std::clamp(a, 0.0, aMax) / aMax * area.height(); };

    DrawAxes(p, area, 0, cMax, aMax, 45, 22, false, QCoreApplication::translate("TFRMAN", "c (µmol/L)"), QCoreApplication::translate("TFRMAN", "A"), Ht - 3);

    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(area.adjusted(-4, -4, 4, 4));
    for (const CalibrationLine& line : lines_) {
        if (line.epsilon) {
            // Ended where it leaves the area, so that it keeps its slope.
            const double slope = *line.epsilon * 1e-6;  // absorbance per µmol/L
            const double cEnd = slope > 0 ? std::min(cMax, aMax / slope) : cMax;
            p.setPen(LinePen(ColourOf(CompoundColour(line.material)), CompoundLineStyle(line.material).dash, 1.2));
            p.drawLine(QPointF(xOf(0), yOf(0)), QPointF(xOf(cEnd), yOf(slope * cEnd)));
        }
        for (const CalibrationPoint& pt : line.points) {
            // A point the fit leaves out is drawn hollow.
            p.setPen(QPen(ColourOf(pt.colour), 1.4));
            p.setBrush(pt.use == ReadingUse::Usable ? QBrush(ColourOf(pt.colour)) : QBrush(Qt::white));
            DrawMarker(p, CompoundLineStyle(line.material).marker, QPointF(xOf(pt.concentrationUmol), yOf(pt.absorbance)), 3.2);
        }
    }
    p.end();
    PaintBox2->Picture = picture;
}
