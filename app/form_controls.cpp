#include "app/form_controls.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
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

QLineEdit* PlaceEdit(QWidget* form, const char* name, const QRect& place)
{
    auto* e = new QLineEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(place);
    e->setCursor(Qt::PointingHandCursor);
    e->installEventFilter(form);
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
