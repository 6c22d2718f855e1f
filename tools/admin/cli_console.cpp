#include "tools/admin/cli_console.h"

#include "appcore/version.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

void ConsoleDialogs::notice(std::string_view text)
{
    // One message, one console line: its CR LF breaks become blanks.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    const std::string answer = ReadStdinLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    return answer;
}

std::string UpperCaseAsTyped(const std::string& text) { return QString::fromStdString(text).toUpper().toStdString(); }

std::string VersionText() { return std::string("vistrel-admin ") + VISTREL_VERSION; }

void PrepareCommand(CLI::App& app)
{
    app.set_help_flag("-h,--help");
    app.set_version_flag("--version", VersionText());
    // Unknown arguments are refused by ParseCommand with a message in the tool's own words.
    app.allow_extras();
}

namespace {
// "--output: 1 required TEXT missing" names its option before the colon.
std::string missingValueMessage(const CLI::ArgumentMismatch& e)
{
    const std::string what = e.what();
    const std::size_t colon = what.find(':');
    if (colon != std::string::npos && what.find(" required ") != std::string::npos
        && what.find(" missing") != std::string::npos)
        return "option " + what.substr(0, colon) + " needs a value";
    // "--gradebook: At least 2 required but received 1"
    if (colon != std::string::npos && what.find(" required but received ") != std::string::npos) {
        const std::size_t at = what.find("At least ");
        if (at != std::string::npos)
            return "option " + what.substr(0, colon) + " needs " + what.substr(at + 9, what.find(' ', at + 9) - at - 9)
                + " values";
    }
    return what;
}
} // namespace

std::optional<int> ParseCommand(CLI::App& app, const std::vector<std::string>& args, const std::string& command,
                                void (*usage)(std::FILE*), bool refuseRest)
{
    std::string error;
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them from the back
        app.parse(reversed);
        for (const std::string& extra : refuseRest ? app.remaining() : std::vector<std::string>()) {
            error = (extra.size() > 1 && extra[0] == '-' ? "unknown option " : "unexpected argument ")
                + PrintableText(extra);
            break;
        }
    } catch (const CLI::CallForHelp&) {
        usage(stdout);
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::ArgumentMismatch& e) {
        error = missingValueMessage(e);
    } catch (const CLI::ParseError& e) {
        error = e.what();
    }
    if (error.empty())
        return std::nullopt;
    std::fprintf(stderr, "vistrel-admin%s%s: %s\n", command.empty() ? "" : " ", command.c_str(), error.c_str());
    usage(stderr);
    return 2;
}

std::string PrintableText(std::string text)
{
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            ch = '?';
    return text;
}
