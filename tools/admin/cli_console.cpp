#include "tools/admin/cli_console.h"

#include "appcore/version.h"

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

// Code points that take no column: combining marks, zero-width spaces and joiners, the byte-order mark.
bool takesNoColumn(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05BD)
        || (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || (c >= 0x1AB0 && c <= 0x1AFF)
        || (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064)
        || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F)
        || c == 0xFEFF;
}

// East Asian wide and full-width characters, and the emoji blocks: two columns.
bool takesTwoColumns(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F)
        || (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The option a CLI11 message is about: "--output: 1 required TEXT missing" names it before the colon.
std::string optionNamed(const std::string& what)
{
    const std::size_t colon = what.find(':');
    return colon == std::string::npos ? std::string() : what.substr(0, colon);
}

// A wrong count of values in the tool's words, never the library's.
std::string valueCountMessage(const CLI::App& app, const CLI::ArgumentMismatch& e)
{
    const std::string what = e.what();
    const std::string name = optionNamed(what);
    int expected = 1;
    for (const CLI::Option* option : app.get_options())
        if (!name.empty() && option->check_name(name))
            expected = option->get_expected_min();
    if (what.find("At Most") != std::string::npos || what.find("at most") != std::string::npos)
        return "option " + name + " is given more than once; give it once";
    if (name.empty())
        return "an option lacks its value";
    return "option " + name + (expected <= 1 ? std::string(" needs a value") : " needs " + std::to_string(expected) + " values");
}

// "unknown option --anwsers; did you mean --answers?"
std::string unknownOption(const CLI::App& app, const std::string& extra)
{
    std::string typed = extra.substr(0, extra.find('='));
    std::vector<std::string> names;
    for (const CLI::Option* option : app.get_options()) {
        for (const std::string& l : option->get_lnames())
            names.push_back("--" + l);
        for (const std::string& s : option->get_snames())
            names.push_back("-" + s);
    }
    const std::string closest = ClosestName(typed, names);
    return "unknown option " + PrintableText(extra) + (closest.empty() ? "" : "; did you mean " + closest + "?");
}

} // namespace

std::size_t DisplayWidth(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            ++width;  // shown as one replacement character
            ++i;
            continue;
        }
        i += length;
        width += takesNoColumn(c) ? 0 : takesTwoColumns(c) ? 2 : 1;
    }
    return width;
}

std::string PaddedText(const std::string& text, std::size_t width, bool alignRight)
{
    const std::size_t used = DisplayWidth(text);
    const std::string pad(width > used ? width - used : 0, ' ');
    return alignRight ? pad + text : text + pad;
}

int UsageError(const std::string& command, const std::string& cause)
{
    const std::string tool = command.empty() ? "vistrel-admin" : "vistrel-admin " + command;
    std::fprintf(stderr, "%s: %s\nRun '%s --help' for %s.\n", tool.c_str(), PrintableText(cause).c_str(),
                 tool.c_str(), command.empty() ? "the commands" : "its options");
    return 2;
}

std::string ClosestName(const std::string& typed, const std::vector<std::string>& names)
{
    std::string best;
    std::size_t bestDistance = 3;
    for (const std::string& name : names) {
        const std::size_t d = editDistance(typed, name);
        if (d < bestDistance && d * 2 < name.size()) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<int> ParseCommand(CLI::App& app, const std::vector<std::string>& args, const std::string& command,
                                void (*usage)(std::FILE*), bool refuseRest)
{
    std::string error;
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them from the back
        app.parse(reversed);
        for (const std::string& extra : refuseRest ? app.remaining() : std::vector<std::string>()) {
            error = extra.size() > 1 && extra[0] == '-' ? unknownOption(app, extra)
                                                        : "unexpected argument " + PrintableText(extra);
            break;
        }
    } catch (const CLI::CallForHelp&) {
        usage(stdout);
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::ArgumentMismatch& e) {
        error = valueCountMessage(app, e);
    } catch (const CLI::ParseError& e) {
        const std::string name = optionNamed(e.what());
        error = name.empty() ? "the command line cannot be read" : "option " + name + " cannot be read";
    }
    if (error.empty())
        return std::nullopt;
    return UsageError(command, error);
}

std::string PrintableText(std::string text)
{
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            ch = '?';
    return text;
}
