#include "app/forms/form_controls.h"

#include "app/forms/accessible_text.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>

#include <algorithm>

namespace {
// The platform style picks its own mask (often a dot); the screens show "*".
class StarMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QFrame* PlaceBevel(QWidget* form, const char* name, const QRect& place)
{
    auto* f = new QFrame(form);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(place);
    return f;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    return l;
}

QLabel* PlaceLabel(QWidget* form, const char* name, const QPoint& place, const QString& caption)
{
    QLabel* l = NewLabel(form, name, caption);
    l->move(place);
    l->adjustSize();
    return l;
}

void FitCaptionToWidth(QLabel* label)
{
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QFont font = label->font();
    auto widest = [&lines](const QFont& f) {
        const QFontMetricsF metrics(f);
        qreal w = 0;
        for (const QString& line : lines)
            w = std::max(w, metrics.horizontalAdvance(line));
        return w;
    };
    // A narrower face keeps the spacing even; moving letters closer by fractions of a pixel rounds to
    // whole pixels unevenly and tears words apart.
    for (int stretch = 99; stretch >= 80 && widest(font) > label->width(); --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
    }
}

QPushButton* PlaceButton(QWidget* form, const char* name, const QRect& place, const QString& caption)
{
    auto* b = new QPushButton(caption, form);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);  // Enter in an edit only moves the focus; it never presses a button
    return b;
}

FormEdit* PlaceEdit(QWidget* form, const char* name, const QRect& place)
{
    auto* e = new FormEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(place);
    e->setCursor(Qt::PointingHandCursor);
    return e;
}

void UpperCaseEntry(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // Upper-casing can change the length ("ß" becomes "SS"): keep the cursor as far from the end.
        const int fromEnd = static_cast<int>(text.size()) - edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(std::max(0, static_cast<int>(upper.size()) - fromEnd));
    });
}

void PasswordEntry(QLineEdit* edit)
{
    auto* style = new StarMaskStyle;
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
}

FormEdit::FormEdit(QWidget* parent) : QLineEdit(parent)
{
    RenewAccessibleInterface(this);  // read whole by screen readers (accessible_text)
}

void FormEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Only the user moving to another control of the form is an Exit. A message box or another window
    // taking the focus is not (it would run the check again from inside itself), nor is the edit being
    // hidden or disabled by an operation (that would run a check in the middle of the operation).
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!isVisibleTo(window()) || !isEnabled())
        return;
    if (onExit)
        onExit();
}

void FormEdit::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event->key())) {
        if (onKeyPress)
            onKeyPress(13);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

HorizontalUpDown::HorizontalUpDown(QWidget* parent)
    : QWidget(parent)
{
    Prev = new QToolButton(this);
    Prev->setObjectName(QStringLiteral("UpDown1Prev"));
    Prev->setArrowType(Qt::LeftArrow);
    Next = new QToolButton(this);
    Next->setObjectName(QStringLiteral("UpDown1Next"));
    Next->setArrowType(Qt::RightArrow);
    QObject::connect(Prev, &QToolButton::clicked, this, [this] { step(-1); });
    QObject::connect(Next, &QToolButton::clicked, this, [this] { step(+1); });
    // One control for the keyboard: the arrow keys do what the arrow buttons do.
    setFocusPolicy(Qt::TabFocus);
    Prev->setFocusPolicy(Qt::NoFocus);
    Next->setFocusPolicy(Qt::NoFocus);
}

void HorizontalUpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down: step(-1); break;
    case Qt::Key_Right:
    case Qt::Key_Up: step(+1); break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void HorizontalUpDown::setBounds(int lower, int upper)
{
    lower_ = lower;
    upper_ = std::max(lower, upper);
    position_ = std::clamp(position_, lower_, upper_);
}

void HorizontalUpDown::resizeEvent(QResizeEvent*)
{
    const int half = width() / 2;
    Prev->setGeometry(0, 0, half, height());
    Next->setGeometry(half, 0, width() - half, height());
}

void HorizontalUpDown::setPosition(int position) { position_ = std::clamp(position, lower_, upper_); }

void HorizontalUpDown::step(int delta)
{
    setPosition(position_ + delta);
    if (onClick)
        onClick();
}

void ShapeCircle::setBrushColor(const QColor& colour)
{
    colour_ = colour;
    update();
}

void ShapeCircle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(colour_);
    const int d = std::min(width(), height()) - 1;
    p.drawEllipse((width() - 1 - d) / 2, (height() - 1 - d) / 2, d, d);
}

PlotBox::PlotBox(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

void PlotBox::keyPressEvent(QKeyEvent* event)
{
    if (!(onKey && onKey(event->key())))
        QWidget::keyPressEvent(event);
}

std::optional<int> PlotCursorKey(int key, int index, int first, int last)
{
    int target = index;
    switch (key) {
    case Qt::Key_Left: target -= 1; break;
    case Qt::Key_Right: target += 1; break;
    case Qt::Key_PageDown: target -= 20; break;
    case Qt::Key_PageUp: target += 20; break;
    case Qt::Key_Home: target = first; break;
    case Qt::Key_End: target = last; break;
    default: return std::nullopt;
    }
    return std::clamp(target, first, std::max(first, last));
}

void PlotBox::paintEvent(QPaintEvent*)
{
    if (onPaint)
        onPaint();
}

void PlotBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick(event->position().toPoint().x());
}
