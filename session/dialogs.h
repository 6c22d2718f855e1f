// Messages and questions reach the window-free code through this interface;
// the application installs message boxes, tests install a recorder.
#pragma once

#include <string_view>

inline constexpr std::string_view MessageCaption = "Kavlo - Vistrel";

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void notice(std::string_view text) = 0;   // NoticeBox
    virtual bool confirm(std::string_view text) = 0;  // ConfirmBox: true only on Yes
};

// Installs the program's dialogs (nullptr: notices are dropped and questions answered No).
void InstallDialogs(Dialogs* dialogs);

// A modal notice with one OK button and the information icon.
void NoticeBox(std::string_view text);
// A modal Yes/No question with the warning icon; true only on Yes.
bool ConfirmBox(std::string_view text);
