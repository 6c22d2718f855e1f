/*
 * Puts notices on standard error, reads answers from standard input, and splits a command's
 * arguments into options. AskHidden wraps ReadStdinLine, changing the terminal settings only for
 * that one read. ParseOptions prints nothing: it leaves its findings in a ParsedOptions, whose
 * error and help members need a look before has() and value() are relied on.
 */
#include "tools/admin/admin_console.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

void ConsoleDialogs::notice(std::string_view text)
{
    // One message, one console line: its CR LF breaks become blanks.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the pair is joined: "A\r\nB" prints as "A B", while a lone CR or LF is copied as it
        // is.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            line += ' ';
            ++i;
        } else {
            line += text[i];
        }
    }
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), line.c_str());
}

std::string ReadStdinLine()
{
    std::string line;
    // End of input and an empty line both give "", so a caller cannot tell them apart.
    if (!std::getline(std::cin, line))
        return {};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

std::string AskHidden(const char* prompt)
{
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    termios saved{};
    // Fails when standard input is no terminal, so piped input skips the echo switching and the
    // extra line end below.
    const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const std::string answer = ReadStdinLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        // The Enter key was not echoed either, so the cursor is still on the prompt's line.
        std::fputs("\n", stderr);
    }
    return answer;
}

std::string UpperCaseAsTyped(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

bool ParsedOptions::has(const std::string& flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> ParsedOptions::value(const std::string& name) const
{
    // No value means the option was not given; "--name=" gives an empty string instead.
    const auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                           const std::vector<std::string>& flags)
{
    ParsedOptions out;
    auto isOneOf = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            out.help = true;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Split at the first "=": "--a=b=c" gives the name "--a" and the value "b=c".
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        if (isOneOf(valued, name)) {
            // A repeated option keeps its last value. The following argument is taken as the value
            // even when it begins with "--".
            if (inlineValue)
                out.values[name] = *inlineValue;
            else if (i + 1 < args.size())
                out.values[name] = args[++i];
            else
                out.error = "option " + name + " needs a value";
        } else if (isOneOf(flags, name) && !inlineValue) {
            out.flags.push_back(name);
        } else {
            out.error = "unknown argument " + arg;
        }
        if (!out.error.empty())
            break;
    }
    return out;
}

std::string PrintableText(std::string text)
{
    // Bytes from 0x80 up stay, so UTF-8 letters survive; without the cast a signed char would make
    // them negative and turn them into "?".
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            ch = '?';
    return text;
}
