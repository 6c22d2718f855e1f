#include "app/forms/keyboard_access.h"

#include "app/forms/focus_mark.h"
#include "app/forms/shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusFrame>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

namespace {

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The program's own windows; message boxes and file dialogs keep Qt's ways.
bool isScreen(const QWidget* window) { return dynamic_cast<const VistrelForm*>(window) != nullptr; }

// Another part of the window lies over the whole control (the scan view over the instrument view).
bool covered(const QWidget* control) { return control->visibleRegion().isEmpty(); }

// An unchecked radio button whose group has a checked one: the group's stop is the checked button.
bool uncheckedInCheckedGroup(const QWidget* control)
{
    const auto* radio = qobject_cast<const QRadioButton*>(control);
    if (!radio || radio->isChecked() || !radio->autoExclusive() || !radio->parentWidget())
        return false;
    for (const QRadioButton* other :
         radio->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != radio && other->autoExclusive() && other->isChecked())
            return true;
    return false;
}

// Keeps the focus on a usable control of each window, presses buttons on Enter, and keeps the focus
// mark in step.
class KeyboardAccess : public QObject {
public:
    KeyboardAccess()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now)
                lastFocus_[now->window()] = now;
            if (old)
                UpdateFocusMark(old->window());
            if (now && (!old || old->window() != now->window()))
                UpdateFocusMark(now->window());
            if (old && !now)
                schedule(old->window());
        });
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: return keyPress(object, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: NoteMousePress(); break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::ZOrderChange:
        case QEvent::Move:
        case QEvent::Resize:
            if (object->isWidgetType() && !qobject_cast<QFocusFrame*>(object)) {
                auto* widget = static_cast<QWidget*>(object);
                QWidget* window = widget->window();
                if (event->type() == QEvent::Hide && widget == window)
                    lastFocus_.remove(window);  // shown again, it starts afresh at its first stop
                schedule(window);
            }
            break;
        default: break;
        }
        return false;
    }

private:
    bool keyPress(QObject* object, QKeyEvent* key)
    {
        switch (key->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr: return false;
        default: break;
        }
        NoteKeyPress();
        // Enter presses the focused button of a screen, as Space does (message boxes keep their own
        // Enter, which presses their default button).
        auto* button = qobject_cast<QAbstractButton*>(object);
        if (button && isEnterKey(key->key()) && !(key->modifiers() & ~Qt::KeypadModifier) && button->hasFocus()
            && isScreen(button->window()) && button->isEnabled()) {
            button->click();
            return true;
        }
        return false;
    }

    void schedule(QWidget* window)
    {
        if (!window)
            return;
        pending_.insert(window, window);
        if (!scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, this, [this] { runChecks(); });
        }
    }

    void runChecks()
    {
        scheduled_ = false;
        const auto windows = pending_;
        pending_.clear();
        for (const QPointer<QWidget>& window : windows)
            if (window)
                check(window);
    }

    // After an action: a focused control that can no longer hold the focus hands it on.
    void check(QWidget* window)
    {
        // A window that is not active takes the new focus when it is active again (after a message box).
        if (window->isVisible() && window->isEnabled() && isScreen(window)) {
            QWidget* focus = window->focusWidget();
            if (!focus || !CanHoldFocus(focus)) {
                QWidget* from = focus ? focus : lastFocus_.value(window).data();
                QWidget* next = from && window->isAncestorOf(from) ? NextTabStop(from) : FirstTabStop(window);
                if (next)
                    next->setFocus(Qt::TabFocusReason);
            }
        }
        UpdateFocusMark(window);
    }

    QHash<QWidget*, QPointer<QWidget>> pending_;
    QHash<QWidget*, QPointer<QWidget>> lastFocus_;
    bool scheduled_ = false;
};

} // namespace

bool CanHoldFocus(const QWidget* control)
{
    return control && control->focusPolicy() != Qt::NoFocus && control->isEnabled()
           && control->isVisibleTo(control->window()) && control->window()->isVisible() && !covered(control);
}

bool IsTabStop(const QWidget* control)
{
    return control && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->isWindow()
           && !control->focusProxy() && CanHoldFocus(control) && !uncheckedInCheckedGroup(control);
}

QWidget* NextTabStop(const QWidget* from, bool forward)
{
    if (!from)
        return nullptr;
    const QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain())
        if (w->window() == window && IsTabStop(w))
            return w;
    return nullptr;
}

QWidget* FirstTabStop(const QWidget* container)
{
    if (!container)
        return nullptr;
    const QWidget* window = container->window();
    // The focus chain starts at the window; the first stop inside the container in that order.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((container == window || container->isAncestorOf(w)) && IsTabStop(w))
            return w;
    return nullptr;
}

int ExecReturningFocus(QDialog& dialog)
{
    const QPointer<QWidget> raiser = QApplication::focusWidget();
    const int result = dialog.exec();
    if (raiser && CanHoldFocus(raiser)) {
        raiser->activateWindow();
        raiser->setFocus(Qt::OtherFocusReason);
    }
    return result;
}

void InstallKeyboardAccess()
{
    static KeyboardAccess* access = nullptr;
    if (access || !qApp)
        return;
    access = new KeyboardAccess;
    access->setParent(qApp);
    qApp->installEventFilter(access);
}
