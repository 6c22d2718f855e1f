#include "screens/kvl_b01_f06_makesolution/kvl_b01_f06_makesolution.h"

#include "app/forms/accessible_text.h"
#include "app/forms/form_controls.h"
#include "app/forms/keyboard_access.h"
#include "app/forms/language.h"
#include "model/glassware.h"
#include "model/number_text.h"
#include "model/spoken_text.h"
#include "session/session_record.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <string>

TFRMMS* FRMMS = nullptr;

namespace {
// Children of a group box sit in its client area: 2 pixels in from the sides, below the caption.
constexpr int GroupClientLeft = 2;
constexpr int GroupClientTop = 15;
// The group boxes on this form are 184 wide; taking 2 pixels off either side leaves 180.
constexpr int GroupClientWidth = 180;

// Controls placed in the returned widget use coordinates relative to it. As a child of the group
// it is disabled and hidden along with it. A group 96 high gets an area of 96 - 15 - 2 = 79.
QWidget* clientArea(QGroupBox* group)
{
    auto* client = new QWidget(group);
    client->setObjectName(group->objectName() + QStringLiteral("Client"));
    client->setGeometry(GroupClientLeft, GroupClientTop, GroupClientWidth, group->height() - GroupClientTop - 2);
    return client;
}

QGroupBox* makeGroup(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(x, y, w, h);
    return group;
}


// Without a width the label shrinks to its text; with one it keeps the given rectangle, which the
// read-outs need while their text changes.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y, int w = -1, int h = -1)
{
    QLabel* label = NewLabel(parent, name, caption);
    if (w < 0) {
        label->move(x, y);
        label->adjustSize();
    } else {
        label->setGeometry(x, y, w, h);
    }
    return label;
}

QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items, int x, int y, int w, int h)
{
    auto* list = new QComboBox(parent);  // not editable: only its own items
    list->setObjectName(QString::fromLatin1(name));
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setGeometry(x, y, w, h);
    list->setCursor(Qt::PointingHandCursor);
    return list;
}

// A QLabel normally lets its parent show through; the Window colour has an effect only once
// autoFillBackground is on.
void makeOpaque(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, colour);
    label->setPalette(pal);
    label->setAutoFillBackground(true);
}

// A read-out keeps its place; it only grows when a long value would not fit.
void setReadout(QLabel* label, int designWidth, const std::string& text)
{
    label->setText(ModelText(text));
    label->resize(std::max(designWidth, label->sizeHint().width()), label->height());
}

// The lists' texts from the glassware table, so the screen shows the volume the bench computes with, each
// in the screen's language (made after the language is chosen).
template <class Glass, std::size_t N>
QStringList glassItems(const std::array<Glass, N>& table)
{
    QStringList items;
    for (const Glass& glass : table)
        items << QCoreApplication::translate("TFRMMS", std::string(glass.label).c_str());
    return items;
}
// The table's labels that are words, for translation (the volumes read the same in every language).
//: Solutions preparation screen, first item of the flask and pipette lists (75 px wide): nothing chosen yet
[[maybe_unused]] const char* const GlassWords[] = {QT_TRANSLATE_NOOP("TFRMMS", "None")};

std::string weightText(float mg) { return "Weight = " + FixedText(mg, 0, 2); }
std::string fillText(float percent) { return "Volume = " + FixedText(percent, 0, 2) + " %"; }

// Both ends are included: left 10 and right 12 paint three pixels. A right end below the left one
// means an empty span and paints nothing.
void fillSpan(QPainter& p, const PixelSpan& s, const QColor& colour)
{
    if (s.right >= s.left)
        p.fillRect(QRect(s.left, s.row, s.right - s.left + 1, 1), colour);
}
} // namespace

// --- The picture ------------------------------------------------------------------------------

QImage DrawFlaskPicture()
{
    QImage img(FlaskPictureWidth, FlaskPictureHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QRgb black = qRgb(0, 0, 0);
    // Every pixel goes in twice, mirrored about x = 75.5, so the picture is symmetric by construction.
    const auto set = [&](int x, int y) {
        img.setPixel(x, y, black);
        // The two x values add up to FlaskPictureWidth - 1, which is 151: x = 54 is mirrored to
        // 97. The code below therefore draws only the left half.
        img.setPixel(FlaskPictureWidth - 1 - x, y, black);
    };
    // Clamping lets the outline ask for the row above the first and below the last; both get the
    // nearest real row.
    const auto wall = [](int row) { return FlaskWallTable[static_cast<std::size_t>(std::clamp(row, 0, FlaskBottomRow))]; };

    // The glass: two pixels outside the inner wall, reaching out to the neighbouring rows' walls so
    // the outline stays closed where the flask widens.
    for (int row = 0; row <= FlaskBottomRow; ++row) {
        const int inner = wall(row);
        // With walls at 50, 48 and 45 for the row above, this row and the row below, outer is 45 -
        // 2 = 43 and x runs from 43 to 47. Using this row alone would paint just 46 and 47 and
        // leave a gap towards the next row.
        const int outer = std::min({wall(row - 1), inner, wall(row + 1)}) - 2;
        for (int x = outer; x < inner; ++x)
            set(x, row);
    }
    // The lip: a thicker rim around the opening.
    for (int row = 0; row <= 10; ++row)
        for (int x = 54; x < wall(row); ++x)
            set(x, row);
    // The flat bottom the flask stands on.
    for (int row = FlaskBottomRow + 1; row < FlaskPictureHeight; ++row)
        for (int x = wall(FlaskBottomRow) - 2; x <= 75; ++x)
            set(x, row);
    // The graduation mark across the neck and a small arrow pointing at it from either side.
    for (int x = FlaskMarkLeft; x <= 75; ++x)
        set(x, FlaskMarkRow);
    // The shaft ends at x = 57. The loop after it steps back one pixel and moves one row up and
    // down at a time, from 56 to 54, which forms the arrow head; set adds the mirrored arrow on
    // the right.
    for (int x = 44; x <= 57; ++x)
        set(x, FlaskMarkRow);
    for (int k = 1; k <= 3; ++k) {
        set(57 - k, FlaskMarkRow - k);
        set(57 - k, FlaskMarkRow + k);
    }
    return img;
}

// Leaves the drawing to the function it is given, so the owner decides the content and the widget
// only supplies a painter.
BenchImage::BenchImage(QWidget* parent, std::function<void(QPainter&)> paint)
    : QWidget(parent), paint_(std::move(paint))
{
}

void BenchImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // An empty std::function would throw when called, so without one the widget stays unpainted.
    if (paint_)
        paint_(painter);
}

BenchShape::BenchShape(QWidget* parent) : QWidget(parent) {}

// Draws a triangle with its tip at the top centre and its base along the bottom edge. It follows
// the widget's size, so DrawBench changes the pile just by setting the geometry.
void BenchShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF corners[] = {QPointF(width() / 2.0, 0), QPointF(width(), height()), QPointF(0, height())};
    painter.drawPolygon(corners, 3);
}

// --- The form ---------------------------------------------------------------------------------

TFRMMS::TFRMMS()
    : VistrelForm(QCoreApplication::translate("TFRMMS", "Kavlo - Vistrel - Solutions Preparation"), ScreenColors::Aqua)
{
    setObjectName(QStringLiteral("FRMMS"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(12, 16, 210, 416);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(400, 16, 210, 416);
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);

    QFont heading(QStringLiteral("Arial"));
    heading.setPixelSize(16);
    heading.setBold(true);
    //: Solutions preparation screen, control Label1
    Label1 = makeLabel(this, "Label1", QCoreApplication::translate("TFRMMS", "Material"), 31, 24);
    //: Solutions preparation screen, control Label2
    Label2 = makeLabel(this, "Label2", QCoreApplication::translate("TFRMMS", "Dilution"), 423, 24);
    for (QLabel* label : {Label1, Label2}) {
        label->setFont(heading);
        SetTextColour(label, ScreenColors::Red);
        label->adjustSize();
    }

    GroupBoxA = makeGroup(this, "GroupBoxA", QCoreApplication::translate("TFRMMS", "Select Flask Size"), 25, 54, 184, 96);
    QWidget* a = clientArea(GroupBoxA);
    ComboBoxA1 = makeList(a, "ComboBoxA1", glassItems(Flasks), 42, 10, 75, 21);
    //: Solutions preparation screen, control ButtonA1, 160 px wide
    ButtonA1 = PlaceButton(a, "ButtonA1", QRect(7, 42, 160, 25), QCoreApplication::translate("TFRMMS", "OK"));

    GroupBoxB = makeGroup(this, "GroupBoxB", QCoreApplication::translate("TFRMMS", "Weigh Solute (mg)"), 25, 164, 184, 130);
    QWidget* b = clientArea(GroupBoxB);
    //: Solutions preparation screen, control ButtonB1, 75 px wide
    ButtonB1 = PlaceButton(b, "ButtonB1", QRect(7, 8, 75, 25), QCoreApplication::translate("TFRMMS", "Add solute"));
    //: Solutions preparation screen, control ButtonB2, 75 px wide
    ButtonB2 = PlaceButton(b, "ButtonB2", QRect(92, 8, 75, 25), QCoreApplication::translate("TFRMMS", "Stop"));
    //: Solutions preparation screen, control LabelB1
    LabelB1 = makeLabel(b, "LabelB1", QCoreApplication::translate("TFRMMS", "Weight = 0.00"), 42, 48, 70, 13);
    makeOpaque(LabelB1, ScreenColors::Aqua);
    //: Solutions preparation screen, control ButtonB3, 160 px wide
    ButtonB3 = PlaceButton(b, "ButtonB3", QRect(7, 72, 160, 25), QCoreApplication::translate("TFRMMS", "OK"));

    GroupBoxC = makeGroup(this, "GroupBoxC", QCoreApplication::translate("TFRMMS", "Fill Flask"), 25, 307, 184, 110);
    QWidget* c = clientArea(GroupBoxC);
    //: Solutions preparation screen, control ButtonC1, 75 px wide
    ButtonC1 = PlaceButton(c, "ButtonC1", QRect(7, 12, 75, 25), QCoreApplication::translate("TFRMMS", "Add solvent"));
    //: Solutions preparation screen, control ButtonC2, 75 px wide
    ButtonC2 = PlaceButton(c, "ButtonC2", QRect(92, 12, 75, 25), QCoreApplication::translate("TFRMMS", "Stop"));
    //: Solutions preparation screen, control LabelC1
    LabelC1 = makeLabel(c, "LabelC1", QCoreApplication::translate("TFRMMS", "Volume = 0.00 %"), 45, 40, 84, 13);
    LabelC1->hide();  // the level is judged from the drawn liquid only
    //: Solutions preparation screen, control ButtonC3, 160 px wide
    ButtonC3 = PlaceButton(c, "ButtonC3", QRect(7, 56, 160, 25), QCoreApplication::translate("TFRMMS", "OK"));

    GroupBoxD = makeGroup(this, "GroupBoxD", QCoreApplication::translate("TFRMMS", "Select Flask Size"), 414, 54, 184, 96);
    QWidget* d = clientArea(GroupBoxD);
    ComboBoxD1 = makeList(d, "ComboBoxD1", glassItems(Flasks), 42, 10, 75, 21);
    //: Solutions preparation screen, control ButtonD1, 160 px wide
    ButtonD1 = PlaceButton(d, "ButtonD1", QRect(7, 42, 160, 25), QCoreApplication::translate("TFRMMS", "OK"));

    GroupBoxE = makeGroup(this, "GroupBoxE", QCoreApplication::translate("TFRMMS", "Pipette Stock Solution"), 414, 164, 184, 96);
    QWidget* e = clientArea(GroupBoxE);
    ComboBoxE1 = makeList(e, "ComboBoxE1", glassItems(Pipettes), 42, 10, 75, 21);
    //: Solutions preparation screen, control ButtonE1, 160 px wide
    ButtonE1 = PlaceButton(e, "ButtonE1", QRect(7, 42, 160, 25), QCoreApplication::translate("TFRMMS", "OK"));

    GroupBoxF = makeGroup(this, "GroupBoxF", QCoreApplication::translate("TFRMMS", "Fill Flask"), 414, 280, 184, 110);
    QWidget* f = clientArea(GroupBoxF);
    //: Solutions preparation screen, control ButtonF1, 75 px wide
    ButtonF1 = PlaceButton(f, "ButtonF1", QRect(8, 12, 75, 25), QCoreApplication::translate("TFRMMS", "Add solvent"));
    //: Solutions preparation screen, control ButtonF2, 75 px wide
    ButtonF2 = PlaceButton(f, "ButtonF2", QRect(92, 12, 75, 25), QCoreApplication::translate("TFRMMS", "Stop"));
    //: Solutions preparation screen, control LabelF1
    LabelF1 = makeLabel(f, "LabelF1", QCoreApplication::translate("TFRMMS", "Volume = 0.00 %"), 47, 42, 84, 13);
    LabelF1->hide();
    //: Solutions preparation screen, control ButtonF3, 160 px wide
    ButtonF3 = PlaceButton(f, "ButtonF3", QRect(7, 56, 160, 25), QCoreApplication::translate("TFRMMS", "OK"));

    Image1 = new BenchImage(this, [this](QPainter& p) { Image1Paint(p); });
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(234, 29, FlaskPictureWidth, FlaskPictureHeight);
    Shape1 = new BenchShape(this);  // created after Image1, so it lies above it
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->hide();

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(234, 434, 151, 25);
    TrackBar1->setRange(SliderSlowest, SliderFastest);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setValue(SliderSlowest);
    TrackBar1->setCursor(Qt::PointingHandCursor);
    //: Solutions preparation screen, control Label3
    Label3 = makeLabel(this, "Label3", QCoreApplication::translate("TFRMMS", "Slow"), 240, 459);
    //: Solutions preparation screen, control Label4
    Label4 = makeLabel(this, "Label4", QCoreApplication::translate("TFRMMS", "Fast"), 350, 459);
    makeOpaque(Label3, ScreenColors::Aqua);
    makeOpaque(Label4, ScreenColors::Aqua);

    //: Solutions preparation screen, control ButtonM1, 75 px wide
    ButtonM1 = PlaceButton(this, "ButtonM1", QRect(25, 448, 75, 25), QCoreApplication::translate("TFRMMS", "Restart"));
    //: Solutions preparation screen, control ButtonM2, 75 px wide
    ButtonM2 = PlaceButton(this, "ButtonM2", QRect(134, 448, 75, 25), QCoreApplication::translate("TFRMMS", "Repeat"));
    //: Solutions preparation screen, control ButtonM3, 75 px wide
    ButtonM3 = PlaceButton(this, "ButtonM3", QRect(416, 448, 75, 25), QCoreApplication::translate("TFRMMS", "Return"));
    //: Solutions preparation screen, control ButtonM4, 100 px wide
    ButtonM4 = PlaceButton(this, "ButtonM4", QRect(498, 447, 100, 25), QCoreApplication::translate("TFRMMS", "Save and Return"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    // What a screen reader says: the lists by their steps, the OK, Add and Stop buttons of the steps told
    // apart, and the flask by what is in it now.
    // (On the desktop's bus a list is named by its chosen item: its step goes in the description.)
    Describe(ComboBoxA1, QCoreApplication::translate("TFRMMS", "Flask size"), QCoreApplication::translate("TFRMMS", "%1: the stock solution's flask").arg(GroupBoxA->title()));
    Describe(ComboBoxD1, QCoreApplication::translate("TFRMMS", "Flask size"), QCoreApplication::translate("TFRMMS", "%1: the dilution's flask").arg(GroupBoxD->title()));
    Describe(ComboBoxE1, QCoreApplication::translate("TFRMMS", "Pipette volume"), QCoreApplication::translate("TFRMMS", "%1: the volume to pipette").arg(GroupBoxE->title()));
    Describe(ButtonA1, {}, QCoreApplication::translate("TFRMMS", "OK: use this flask for the stock solution"));
    Describe(ButtonB1, {}, QCoreApplication::translate("TFRMMS", "Add solute: start weighing solute into the flask"));
    Describe(ButtonB2, {}, QCoreApplication::translate("TFRMMS", "Stop adding solute"));
    DescribeLive(ButtonB3, [this] { return QCoreApplication::translate("TFRMMS", "OK: accept this weight, %1").arg(weightSaid()); });
    Describe(ButtonC1, {}, QCoreApplication::translate("TFRMMS", "Add solvent: start filling the stock flask"));
    Describe(ButtonC2, {}, QCoreApplication::translate("TFRMMS", "Stop filling the stock flask"));
    DescribeLive(ButtonC3, [this] { return QCoreApplication::translate("TFRMMS", "OK: accept the stock flask's fill, %1").arg(fillSaid()); });
    Describe(ButtonD1, {}, QCoreApplication::translate("TFRMMS", "OK: use this flask for the dilution"));
    Describe(ButtonE1, {}, QCoreApplication::translate("TFRMMS", "OK: use this pipette"));
    Describe(ButtonF1, {}, QCoreApplication::translate("TFRMMS", "Add solvent: start filling the dilution flask"));
    Describe(ButtonF2, {}, QCoreApplication::translate("TFRMMS", "Stop filling the dilution flask"));
    DescribeLive(ButtonF3, [this] { return QCoreApplication::translate("TFRMMS", "OK: accept the dilution flask's fill, %1").arg(fillSaid()); });
    Describe(TrackBar1, QCoreApplication::translate("TFRMMS", "Speed of adding"), QCoreApplication::translate("TFRMMS", "From Slow to Fast"));
    Describe(ButtonM1, {}, QCoreApplication::translate("TFRMMS", "Restart: start this preparation again"));
    Describe(ButtonM2, {}, QCoreApplication::translate("TFRMMS", "Repeat: undo the current step"));
    Describe(ButtonM3, {}, QCoreApplication::translate("TFRMMS", "Return without saving"));
    Describe(ButtonM4, {}, QCoreApplication::translate("TFRMMS", "Save and Return to the session control screen"));
    SpokenData flask;
    flask.role = QAccessible::Graphic;
    flask.name = [this] { return ModelText(FlaskContentText(Bench)); };
    flask.description = [] { return QCoreApplication::translate("TFRMMS", "The flask on the bench"); };
    MakeSpoken(Image1, flask);
    // The flask is a stop of its own, between the steps and the speed, so everything the bench shows
    // (the weight, the level against the mark) can be read again by Tab.
    Image1->setFocusPolicy(Qt::TabFocus);
    for (QComboBox* list : {ComboBoxA1, ComboBoxD1, ComboBoxE1})
        MakeSpokenList(list);

    const std::pair<QPushButton*, void (TFRMMS::*)()> clicks[] = {
        {ButtonA1, &TFRMMS::ButtonA1Click}, {ButtonB1, &TFRMMS::ButtonB1Click}, {ButtonB2, &TFRMMS::ButtonB2Click},
        {ButtonB3, &TFRMMS::ButtonB3Click}, {ButtonC1, &TFRMMS::ButtonC1Click}, {ButtonC2, &TFRMMS::ButtonC2Click},
        {ButtonC3, &TFRMMS::ButtonC3Click}, {ButtonD1, &TFRMMS::ButtonD1Click}, {ButtonE1, &TFRMMS::ButtonE1Click},
        {ButtonF1, &TFRMMS::ButtonF1Click}, {ButtonF2, &TFRMMS::ButtonF2Click}, {ButtonF3, &TFRMMS::ButtonF3Click},
        {ButtonM1, &TFRMMS::ButtonM1Click}, {ButtonM2, &TFRMMS::ButtonM2Click}, {ButtonM3, &TFRMMS::ButtonM3Click},
        {ButtonM4, &TFRMMS::ButtonM4Click},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QPushButton::clicked, this, handler);
    connect(Timer1, &QTimer::timeout, this, &TFRMMS::Timer1Timer);
    // The bench says when adding starts and stops; the timer follows it at once (before any notice).
    Bench.onTimerChange = [this](bool on) {
        if (on)
            Timer1->start();
        else
            Timer1->stop();
    };

    for (QGroupBox* group : {GroupBoxA, GroupBoxB, GroupBoxC, GroupBoxD, GroupBoxE, GroupBoxF})
        group->setEnabled(false);
    ButtonM4->setEnabled(false);

    FormCreate();
}

// flaskPicture_ stays the bare flask that DrawBench copies, and benchPicture_ is what gets
// painted. Starting them equal means a paint before the first DrawBench shows an empty flask.
void TFRMMS::FormCreate()
{
    BuildFlaskVolumeTable();
    flaskPicture_ = DrawFlaskPicture();
    benchPicture_ = flaskPicture_;
}

// The timer is stopped first, so no tick is started while the program is ending.
void TFRMMS::FormClose()
{
    Timer1->stop();
    EndProgram();
}

QString TFRMMS::weightSaid() const { return ScreenNumber(FixedText(Bench.weight, 0, 2)) + QStringLiteral(" mg"); }

QString TFRMMS::fillSaid() const { return ModelText(FillLevelText(Bench)); }

// The widths 70 and 84 used in these three methods repeat the label widths given in the
// constructor and have to change together with them.
void TFRMMS::showWeight() { setReadout(LabelB1, 70, weightText(Bench.weight)); }
void TFRMMS::showStockFill() { setReadout(LabelC1, 84, fillText(Bench.stockFill)); }
void TFRMMS::showDilutionFill() { setReadout(LabelF1, 84, fillText(Bench.dilutionFill)); }

void TFRMMS::RefreshBench()
{
    // Everything cleared and disabled first: nothing of an earlier visit survives.
    for (QGroupBox* group : {GroupBoxA, GroupBoxB, GroupBoxC, GroupBoxD, GroupBoxE, GroupBoxF})
        group->setEnabled(false);
    for (QComboBox* list : {ComboBoxA1, ComboBoxE1, ComboBoxD1})
        list->setCurrentIndex(0);
    ButtonM1->setEnabled(true);
    ButtonM2->setEnabled(true);
    ButtonM3->setEnabled(true);
    ButtonM4->setEnabled(false);
    Timer1->stop();
    TrackBar1->setValue(SliderSlowest);
    Shape1->hide();
    Bench.RefreshBench();
    showWeight();
    showStockFill();
    showDilutionFill();
    DrawBench();

    const std::int32_t m = Record.currentMaterial;
    Label1->setText(ModelText(MaterialName(m)));
    Label1->adjustSize();
    Label2->setText(IsCompound(m) ? QCoreApplication::translate("TFRMMS", "Dilution - %1").arg(Record.currentSlot[m - 1])
                                  : QCoreApplication::translate("TFRMMS", "Dilution"));
    Label2->adjustSize();

    const bool dilutionSide = BenchMode == PrepareDilution || BenchMode == ViewDilution;
    for (QWidget* w : {static_cast<QWidget*>(GroupBoxA), static_cast<QWidget*>(GroupBoxB),
                       static_cast<QWidget*>(GroupBoxC)})
        w->setVisible(!dilutionSide);
    for (QWidget* w : {static_cast<QWidget*>(GroupBoxD), static_cast<QWidget*>(GroupBoxE),
                       static_cast<QWidget*>(GroupBoxF), static_cast<QWidget*>(Label2)})
        w->setVisible(dilutionSide);

    switch (Bench.mode()) {
    case SolutionBench::PrepareStockMode:
        GroupBoxA->setEnabled(true);
        ComboBoxA1->setFocus();
        return;
    case SolutionBench::PrepareDilutionMode:
        GroupBoxD->setEnabled(true);
        ComboBoxD1->setFocus();
        return;
    case SolutionBench::ViewStockMode:
        ComboBoxA1->setCurrentIndex(Bench.stockFlask);
        break;
    case SolutionBench::ViewDilutionMode:
        ComboBoxD1->setCurrentIndex(Bench.dilutionFlask);
        ComboBoxE1->setCurrentIndex(Bench.pipette);
        break;
    case SolutionBench::Inactive:
        break;
    }
    // Read only: the stored values show greyed and only Return leaves.
    ButtonM1->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM3->setFocus();
}

void TFRMMS::moveOn(QGroupBox* done, QGroupBox* next)
{
    done->setEnabled(false);
    next->setEnabled(true);
    TrackBar1->setValue(SliderSlowest);
    // The keyboard goes on with the next step's first control.
    if (QWidget* first = FirstTabStop(next))
        first->setFocus(Qt::TabFocusReason);
}

void TFRMMS::completed(QGroupBox* done)
{
    done->setEnabled(false);
    ButtonM2->setEnabled(false);
    ButtonM4->setEnabled(true);
    TrackBar1->setValue(SliderSlowest);
    ButtonM4->setFocus(Qt::TabFocusReason);  // the next step is Save and Return
}

// If Bench refuses the choice, nothing on the form changes: the same group stays open and the
// student can choose again. The other confirming handlers work the same way.
void TFRMMS::ButtonA1Click()
{
    if (Bench.ConfirmStockFlask(ComboBoxA1->currentIndex()))
        moveOn(GroupBoxA, GroupBoxB);
}

void TFRMMS::ButtonB1Click() { Bench.StartSolute(); }
void TFRMMS::ButtonB2Click()
{
    Bench.StopAdding();
    Announce(this, weightSaid());
}

void TFRMMS::ButtonB3Click()
{
    if (Bench.ConfirmWeight())
        moveOn(GroupBoxB, GroupBoxC);
}

void TFRMMS::ButtonC1Click() { Bench.StartStockSolvent(); }
void TFRMMS::ButtonC2Click()
{
    Bench.StopAdding();
    Announce(this, fillSaid());
}

// Filling is the last stock step, so this calls completed instead of moveOn; ButtonF3Click does
// the same for the dilution.
void TFRMMS::ButtonC3Click()
{
    if (Bench.ConfirmStockFill())
        completed(GroupBoxC);
}

void TFRMMS::ButtonD1Click()
{
    if (Bench.ConfirmDilutionFlask(ComboBoxD1->currentIndex()))
        moveOn(GroupBoxD, GroupBoxE);
}

void TFRMMS::ButtonE1Click()
{
    if (Bench.ConfirmPipette(ComboBoxE1->currentIndex()))
        moveOn(GroupBoxE, GroupBoxF);
}

void TFRMMS::ButtonF1Click() { Bench.StartDilutionSolvent(); }
void TFRMMS::ButtonF2Click()
{
    Bench.StopAdding();
    Announce(this, fillSaid());
}

void TFRMMS::ButtonF3Click()
{
    if (Bench.ConfirmDilutionFill())
        completed(GroupBoxF);
}

// Restart takes the same path as entering the screen. BenchMode is not changed, so the same kind
// of preparation begins again from its first step.
void TFRMMS::ButtonM1Click()
{
    Timer1->stop();
    RefreshBench();
}

void TFRMMS::ButtonM2Click()
{
    Bench.RepeatStep();
    // The step is read after RepeatStep, so the switch acts on the step Bench is in now. Choosing
    // steps put their list back to "None"; adding steps renew the read-out and the picture.
    switch (Bench.step) {
    case BenchStep::ChooseStockFlask: ComboBoxA1->setCurrentIndex(0); break;
    case BenchStep::WeighSolute:
        showWeight();
        DrawBench();
        break;
    case BenchStep::FillStockFlask:
        showStockFill();
        DrawBench();
        break;
    case BenchStep::ChooseDilutionFlask: ComboBoxD1->setCurrentIndex(0); break;
    case BenchStep::ChoosePipette: ComboBoxE1->setCurrentIndex(0); break;
    case BenchStep::FillDilutionFlask:
        showDilutionFill();
        DrawBench();
        break;
    }
}

void TFRMMS::ButtonM3Click()
{
    Bench.Return();
    ShowScreen(ScreenId::SessionControl);
}

// When SaveBench returns false the screen stays open with its values, and the student can try
// again or leave by Return.
void TFRMMS::ButtonM4Click()
{
    if (Bench.SaveBench())
        ShowScreen(ScreenId::SessionControl);
}

void TFRMMS::Timer1Timer()
{
    Timer1->stop();  // a slow tick must not overlap the next
    // The slider is read on each tick, so a change of speed takes effect while adding is under
    // way.
    Bench.BenchTick(TrackBar1->value());
    switch (Bench.step) {
    case BenchStep::WeighSolute: showWeight(); break;
    case BenchStep::FillStockFlask: showStockFill(); break;
    case BenchStep::FillDilutionFlask: showDilutionFill(); break;
    default: break;
    }
    DrawBench();
    // The tick itself may have ended the adding, so Bench is asked again before restarting. The
    // 100 ms count from here, after the drawing, which makes the real period a little longer than
    // the interval.
    if (Bench.timerRunning())
        Timer1->start();
}

// Works from the values in Bench alone and can be called at any time; it changes the picture and
// the pile but not the state of the preparation.
void TFRMMS::DrawBench()
{
    const BenchDrawing d = ComputeBenchDrawing(Bench.step, Bench.weight, Bench.stockFill, Bench.dilutionFill);
    switch (d.pile) {
    case BenchDrawing::Pile::Show: {
        const int b = d.pileSize;
        // The pile is twice as wide as it is high, centred on x = 76 of the picture with its base
        // at row 387. With Image1 at 234, 29 and b = 10 it starts at 300, 406, is 20 by 10, and
        // its base lies at 416.
        Shape1->setGeometry(Image1->x() + 76 - b, Image1->y() + 387 - b, 2 * b, b);
        Shape1->show();
        Shape1->raise();
        Shape1->update();
        break;
    }
    case BenchDrawing::Pile::Hide: Shape1->hide(); break;
    // Leaves the pile exactly as the previous drawing left it, shown or hidden.
    case BenchDrawing::Pile::Keep: break;
    }

    // A fresh copy of the bare picture every time, so nothing of an earlier content remains.
    QImage next = flaskPicture_;
    {
        // The inner block ends the painter before the image is moved; an image must not be handed
        // on while a painter is still active on it. Painting detaches the copy, so flaskPicture_
        // stays bare.
        QPainter p(&next);
        for (const PixelSpan& s : d.liquid)
            fillSpan(p, s, Qt::white);
        for (const PixelSpan& s : d.meniscus)
            fillSpan(p, s, Qt::white);
        fillSpan(p, d.mark, Qt::black);  // the liquid never hides the mark
    }
    benchPicture_ = std::move(next);
    // Unlike update, repaint draws at once instead of waiting for the event loop, so the new level
    // is visible when DrawBench returns.
    Image1->repaint();
}

// Only copies the finished picture, so uncovering the window costs no new calculation.
void TFRMMS::Image1Paint(QPainter& painter) { painter.drawImage(0, 0, benchPicture_); }
