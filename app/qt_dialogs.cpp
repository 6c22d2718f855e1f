#include "app/qt_dialogs.h"

#include "app/keyboard_access.h"
#include "app/shell.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {
QWidget* activeScreen()
{
    for (int i = 0; i < ScreenCount; ++i)
        if (VistrelForm* f = Screen(static_cast<ScreenId>(i)); f && f->isVisible())
            return f;
    return nullptr;
}

// Runs a message box and gives the keyboard focus back to the control that raised it, so a keyboard user
// goes on where they were (the window system does not always give it back on its own).
int runBox(QMessageBox& box)
{
    const QPointer<QWidget> raiser = QApplication::focusWidget();
    const int answer = box.exec();
    if (raiser && CanHoldFocus(raiser)) {
        raiser->activateWindow();
        raiser->setFocus(Qt::OtherFocusReason);
    }
    return answer;
}
} // namespace

void QtDialogs::notice(std::string_view text)
{
    QMessageBox box(QMessageBox::Information, DisplayText(MessageCaption), DisplayText(text), QMessageBox::Ok,
                    activeScreen());
    runBox(box);
}

bool QtDialogs::confirm(std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, DisplayText(MessageCaption), DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, activeScreen());
    box.setDefaultButton(QMessageBox::No);
    return runBox(box) == QMessageBox::Yes;
}
