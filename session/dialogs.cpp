/*
 * Notices and questions are forwarded through one shared pointer, which is borrowed and never
 * deleted here.
 */
#include "session/dialogs.h"

namespace {
Dialogs* installed = nullptr;
}

void InstallDialogs(Dialogs* dialogs) { installed = dialogs; }

void NoticeBox(std::string_view text)
{
    if (installed)
        installed->notice(text);
}

bool ConfirmBox(std::string_view text)
{
    return installed ? installed->confirm(text) : false;
}
