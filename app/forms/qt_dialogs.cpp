/*
 * Puts messages and yes/no questions in boxes parented to the visible screen, and returns the
 * answer as a bool.
 */
#include "app/forms/qt_dialogs.h"

#include "app/forms/keyboard_access.h"
#include "app/forms/shell.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QWidget* activeScreen()
{
    // Screen() runs a pending screen maker when a slot is empty, so this search can itself create
    // the screens.
    for (int i = 0; i < ScreenCount; ++i)
        if (VistrelForm* f = Screen(static_cast<ScreenId>(i)); f && f->isVisible())
            return f;
    return nullptr;
}
} // namespace

void QtDialogs::notice(std::string_view text)
{
    QMessageBox box(QMessageBox::Information, DisplayText(MessageCaption), DisplayText(text), QMessageBox::Ok,
                    activeScreen());
    ExecReturningFocus(box);
}

bool QtDialogs::confirm(std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, DisplayText(MessageCaption), DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, activeScreen());
    // Enter on an untouched box answers No, so going ahead takes a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    // The focus goes back to the control that asked.
    return ExecReturningFocus(box) == QMessageBox::Yes;
}
