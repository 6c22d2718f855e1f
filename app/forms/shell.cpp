#include "app/forms/shell.h"

#include "app/forms/accessible_text.h"
#include "app/forms/keyboard_access.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {
std::array<VistrelForm*, ScreenCount> screens{};
std::function<void()> endProgramHandler;
std::function<void()> screenMaker;
} // namespace

void SetScreenMaker(std::function<void()> maker) { screenMaker = std::move(maker); }

void MakePendingScreens()
{
    if (!screenMaker)
        return;
    const auto maker = std::move(screenMaker);
    screenMaker = nullptr;
    maker();
}

QFont ScreenFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

QFont BoldScreenFont(int pixelSize)
{
    QFont font = ScreenFont();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void LoadScreenFonts()
{
    // The regular face only: the clone's bold file draws thin, wide letters that look nothing like bold.
    // Without it, bold captions are the regular outlines emboldened, a true bold of the same family.
    const QString regular = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFile::exists(regular))
        QFontDatabase::addApplicationFont(regular);
}

QString DisplayText(std::string_view text)
{
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

VistrelForm::VistrelForm(const QString& caption, const QColor& background, bool stayOnTop)
    : QWidget(nullptr)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setFixedSize(620, 500);
    setFont(ScreenFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    SetTextColour(this, Qt::black);
    setAutoFillBackground(true);
    InstallKeyboardAccess();
    InstallAccessibleInterfaces();
}

bool VistrelForm::focusNextPrevChild(bool next)
{
    QWidget* const focus = focusWidget();
    // The focused control was just disabled or hidden: the focus moves on once the action that did it is
    // over, when the controls it enables can take it (KeyboardAccess).
    if (focus && focus != this && !CanHoldFocus(focus))
        return false;
    QWidget* const target = NextTabStop(focus ? focus : this, next);
    if (!target)
        return false;
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, ScreenColors::DisabledText);
    widget->setPalette(pal);
}

void VistrelForm::FormClose() { EndProgram(); }

void VistrelForm::closeEvent(QCloseEvent* event)
{
    // Closing a window never just closes it: it ends the program.
    event->ignore();
    FormClose();
}

void RegisterScreen(ScreenId id, VistrelForm* form)
{
    screens[static_cast<std::size_t>(id)] = form;
}

VistrelForm* Screen(ScreenId id)
{
    const auto i = static_cast<std::size_t>(id);
    if (i >= screens.size())
        return nullptr;
    if (!screens[i])
        MakePendingScreens();
    return screens[i];
}

void ShowScreen(int target)
{
    if (target < static_cast<int>(ScreenId::SessionControl) || target >= ScreenCount)
        return;
    MakePendingScreens();  // every screen exists before any is switched to
    VistrelForm* next = screens[static_cast<std::size_t>(target)];
    if (!next)
        return;

    // The place: the splash's while it is visible, else the first visible working screen's.
    QPoint place;
    bool found = false;
    if (VistrelForm* splash = screens[0]; splash && splash->isVisible()) {
        place = splash->pos();
        found = true;
    }
    for (std::size_t i = 1; !found && i < screens.size(); ++i)
        if (screens[i] && screens[i]->isVisible()) {
            place = screens[i]->pos();
            found = true;
        }
    if (!found)
        place = next->pos();

    for (VistrelForm* form : screens)
        if (form)
            form->move(place);
    for (VistrelForm* form : screens)
        if (form)
            form->setEnabled(false);

    next->setEnabled(true);
    next->show();
    next->Refresh();

    // Shown before the others are hidden, so there is never a moment without a window.
    for (VistrelForm* form : screens)
        if (form && form != next)
            form->hide();
}

void ShowScreen(ScreenId target) { ShowScreen(static_cast<int>(target)); }

void SetEndProgramHandler(std::function<void()> handler) { endProgramHandler = std::move(handler); }

void EndProgram()
{
    if (endProgramHandler) {
        endProgramHandler();
        return;
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

void FocusNextControl(QWidget* from)
{
    if (QWidget* next = NextTabStop(from))
        next->setFocus(Qt::TabFocusReason);
}
