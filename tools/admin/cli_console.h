// What the admin commands share: messages on the console, passwords from standard input, options.
#pragma once

#include "session/dialogs.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include <optional>
#include <string>
#include <string_view>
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

// Columns `text` takes on a terminal: UTF-8 decoded, combining marks and invisible characters 0, East
// Asian wide characters 2, every other character 1 (a byte that is no UTF-8 counts as one "?").
std::size_t DisplayWidth(std::string_view text);
// `text` padded with blanks to `width` columns, on the left (right-aligned) or the right.
std::string PaddedText(const std::string& text, std::size_t width, bool alignRight);

// Wrong usage said the tool's way on standard error: "vistrel-admin COMMAND: CAUSE", then one line
// pointing at the help (of the command, or of the tool when `command` is empty). Returns 2.
int UsageError(const std::string& command, const std::string& cause);
// Of `names`, the one `typed` most likely misspells (at most two letters off, and fewer than half of
// them), for "did you mean"; "" when none is that close.
std::string ClosestName(const std::string& typed, const std::vector<std::string>& names);

// A command's parser: -h/--help prints the command's usage, --version the tool's version, a later
// copy of a valued option overrides an earlier one. Anything it does not know is kept for
// ParseCommand to refuse.
void PrepareCommand(CLI::App& app);
// Parses a command's arguments (in the order given). Returns the exit status to end with at once
// (0 after --help or --version, 2 for wrong usage, said through UsageError in the tool's own words,
// with "did you mean" for a misspelt option), or nothing to carry on. With refuseRest false what the
// parser does not take stays in app.remaining().
std::optional<int> ParseCommand(CLI::App& app, const std::vector<std::string>& args, const std::string& command,
                                void (*usage)(std::FILE*), bool refuseRest = true);
// The tool's name and version, as --version prints it.
std::string VersionText();
