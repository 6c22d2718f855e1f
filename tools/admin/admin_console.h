// What the admin commands share: messages on the console, passwords from standard input, options.
#pragma once

#include "session/dialogs.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// Messages of the model operations go to standard error (they all report failures), each line with
// an optional prefix naming what they are about. Questions are never asked: the answer is No.
class ConsoleDialogs : public Dialogs {
public:
    ConsoleDialogs() { InstallDialogs(this); }
    ~ConsoleDialogs() override { InstallDialogs(nullptr); }
    void notice(std::string_view text) override;
    bool confirm(std::string_view) override { return false; }
    std::string prefix;
};

// The first line of standard input, without its line end ("" when there is none).
std::string ReadStdinLine();
// True when standard input is a terminal.
bool StdinIsTerminal();
// Asks on the terminal with the echo off; the answer without its line end.
std::string AskHidden(const char* prompt);

// Letters in upper case, as the reference boxes of the screens turn them.
std::string UpperCaseAsTyped(const std::string& text);

// Text from a file for one line of the terminal: control characters become "?".
std::string PrintableText(std::string text);

// Options of the form --name VALUE or --name=VALUE, and flags --name. `valued` names the options that
// take a value, `flags` those that do not. Anything else, or a missing value, is an error.
struct ParsedOptions {
    std::map<std::string, std::string> values;
    std::vector<std::string> flags;
    bool help = false;
    std::string error;
    bool has(const std::string& flag) const;
    std::optional<std::string> value(const std::string& name) const;
};
ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                           const std::vector<std::string>& flags);
