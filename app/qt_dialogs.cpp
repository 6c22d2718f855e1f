#include "app/qt_dialogs.h"

#include "app/shell.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QWidget* activeScreen()
{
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
    box.exec();
}

bool QtDialogs::confirm(std::string_view text)
{
    QMessageBox box(QMessageBox::Warning, DisplayText(MessageCaption), DisplayText(text),
                    QMessageBox::Yes | QMessageBox::No, activeScreen());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
