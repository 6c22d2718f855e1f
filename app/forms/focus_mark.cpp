/*
 * Keeps a thin frame round the focused control, using one FocusMark child per top-level window,
 * made when first needed. UpdateFocusMark does the work: it weighs the mode, the last kind of
 * input and the focus, has FocusMarkFrame choose the rectangle, and then places or hides the mark.
 * Two file-level variables, the mode and whether a key came last, are shared by all windows; the
 * functions that change them refresh the windows concerned afterwards. As widgets are touched
 * throughout, the calls belong on the GUI thread.
 */
#include "app/forms/focus_mark.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

FocusMarkMode markMode = FocusMarkMode::AfterKeyPress;
bool keyPressed = false;

// A focus frame, so the accessibility tree leaves it out: it is drawing, not a control.
class FocusMark : public QFocusFrame {
public:
    explicit FocusMark(QWidget* window) : QFocusFrame(window)
    {
        setObjectName(QStringLiteral("FocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void place(const QRect& frame)
    {
        // The mask depends on the size alone, so an unchanged frame needs no new one. setGeometry
        // comes first because rect() must already give the new size.
        if (geometry() != frame) {
            setGeometry(frame);
            const QRect all = rect();
            // With a width of 2, a 100 by 20 frame loses its inner 96 by 16 pixels, so the control
            // beneath stays visible.
            setMask(QRegion(all).subtracted(QRegion(all.adjusted(FocusMarkWidth, FocusMarkWidth, -FocusMarkWidth,
                                                                 -FocusMarkWidth))));
        }
        raise();  // above every part of the window, a scan view shown later included
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), FocusMarkColour);  // the mask keeps only the band
    }
};

FocusMark* markOf(QWidget* window, bool make)
{
    // FocusMark has no Q_OBJECT, so the type search works at the level of QFocusFrame; the object
    // name set in the constructor tells the mark from other focus frames.
    auto* mark = window->findChild<FocusMark*>(QStringLiteral("FocusMark"), Qt::FindDirectChildrenOnly);
    if (!mark && make)
        mark = new FocusMark(window);
    return mark;
}

// The part of a check box or radio button that the mark goes round: its box and caption.
QRect markedArea(const QWidget* control)
{
    const QRect all = control->rect();
    QStyle::SubElement element;
    if (qobject_cast<const QCheckBox*>(control))
        element = QStyle::SE_CheckBoxClickRect;
    else if (qobject_cast<const QRadioButton*>(control))
        element = QStyle::SE_RadioButtonClickRect;
    else
        return all;
    const auto* button = static_cast<const QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The style may report a rectangle reaching beyond the widget, hence the clipping; if nothing
    // is left, the whole control is marked.
    const QRect area = control->style()->subElementRect(element, &option, control).intersected(all);
    return area.isEmpty() ? all : area;
}

// Whether a band round `area` (window coordinates) runs over another shown control beside `control`.
bool bandMeetsNeighbour(const QWidget* control, const QRect& area, const QRect& outer)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return false;
    const QWidget* window = control->window();
    const QRegion band = QRegion(outer).subtracted(QRegion(area));
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        // The mark can itself be a sibling lying exactly on this band. Without the focus frame
        // test it would count as a neighbour and push itself inward at the next update.
        if (!other || other == control || other->isWindow() || !other->isVisibleTo(window)
            || qobject_cast<const QFocusFrame*>(other))
            continue;
        const QRect place(other->mapTo(window, QPoint(0, 0)), other->size());
        if (place.contains(area))
            continue;  // a frame or a title the control lies on
        if (band.intersects(place))
            return true;
    }
    return false;
}

} // namespace

void SetFocusMarkMode(FocusMarkMode mode)
{
    markMode = mode;
    for (QWidget* w : QApplication::topLevelWidgets())
        UpdateFocusMark(w);
}

FocusMarkMode GetFocusMarkMode() { return markMode; }

bool FocusMarkShown()
{
    switch (markMode) {
    case FocusMarkMode::Always: return true;
    case FocusMarkMode::Never: return false;
    case FocusMarkMode::AfterKeyPress: return keyPressed;
    }
    return false;
}

QRect FocusMarkFrame(const QWidget* control)
{
    if (!control || control->isWindow())
        return {};
    const QWidget* window = control->window();
    const QRect area = markedArea(control).translated(control->mapTo(window, QPoint(0, 0)));
    const QRect outer = area.adjusted(-FocusMarkWidth, -FocusMarkWidth, FocusMarkWidth, FocusMarkWidth);
    // An area of 100 by 20 at (10, 10) gives an outer frame of 104 by 24 at (8, 8). At x = 1 the
    // outer frame would start at -1, outside the window, so the area itself becomes the frame.
    if (window->rect().contains(outer) && !bandMeetsNeighbour(control, area, outer))
        return outer;
    return area;
}

void NoteKeyPress()
{
    if (keyPressed)
        return;
    keyPressed = true;
    // One window has the focus, so one refresh is enough here.
    if (markMode == FocusMarkMode::AfterKeyPress)
        if (QWidget* focus = QApplication::focusWidget())
            UpdateFocusMark(focus->window());
}

void NoteMousePress()
{
    if (!keyPressed)
        return;
    keyPressed = false;
    if (markMode == FocusMarkMode::AfterKeyPress)
        for (QWidget* w : QApplication::topLevelWidgets())
            UpdateFocusMark(w);
}

void UpdateFocusMark(QWidget* window)
{
    if (!window || !window->isWindow() || (window->windowType() == Qt::Popup))
        return;
    QWidget* focus = QApplication::focusWidget();
    // The focus belongs to one window at a time, so the same test hides the mark in the window
    // that has just lost it.
    const bool show = FocusMarkShown() && window->isVisible() && focus && focus != window
                      && focus->window() == window && focus->isVisible();
    if (!show) {
        if (FocusMark* mark = markOf(window, false))
            mark->hide();
        return;
    }
    const QRect frame = FocusMarkFrame(focus);
    if (frame.isEmpty())
        return;
    // The mark is created here and nowhere else; the hiding path above asks for an existing one
    // and makes none.
    markOf(window, true)->place(frame);
}
