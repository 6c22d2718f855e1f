// The message boxes of the running program.
#pragma once

#include "session/dialogs.h"

class QtDialogs : public Dialogs {
public:
    void notice(std::string_view text) override;
    bool confirm(std::string_view text) override;
};
