/*
 * Checks the texts a session is made from and reports what is wrong with each field. Everything
 * about characters rests on codePoints, which decodes UTF-8 strictly; the problem functions walk
 * its result and return a phrase without a subject, or an empty string when the text will do.
 * CheckSessionTexts gathers these phrases with their fields and also returns the parsed
 * concentrations.
 */
#include "model/session_check.h"

#include <cstdio>

namespace {

// The code points of `text` as UTF-8; nothing when it is not well-formed (overlong forms, surrogates and
// values past U+10FFFF included).
std::optional<std::vector<char32_t>> codePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut short by the end of the text is refused before its missing bytes are
        // read: E2 82 alone needs two more bytes after the lead but has one.
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 = 233,
            // or U+00E9.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Two-byte forms need no test, since the leads C0 and C1, which could only begin overlong
        // ones, are refused above. E0 80 AF decodes to 2F, below 800, and is refused here.
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Blanks of every width: on paper each looks like a plain space.
bool isSpace(char32_t cp)
{
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028
        || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// Characters that print as nothing at all.
bool isInvisible(char32_t cp)
{
    return cp == 0xAD || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E)
        || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF;
}

// Pads to at least four hex digits, so a tab is U+0009. The longest decoded value, U+10FFFF, fits
// the buffer with room to spare.
std::string codeName(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// The limit counts bytes, not characters, so an accented letter encoded in two bytes uses two of
// them.
std::string tooLong(std::size_t bytes, const char* what)
{
    return "is " + std::to_string(bytes) + " bytes long; a session " + what + " holds at most "
        + std::to_string(SessionTextBytes);
}

// Why an issued reference will not do, or "" when it will.
std::string referenceProblem(const std::string& reference)
{
    if (reference.empty())
        return "is empty";
    const auto cps = codePoints(reference);
    if (!cps)
        return "is not UTF-8 text";
    for (const char32_t cp : *cps) {
        if (isSpace(cp))
            return "holds a space: a student reading it cannot tell how many";
        if (isControl(cp))
            return "holds a control character (" + codeName(cp) + "), which cannot be typed";
        if (isInvisible(cp))
            return "holds an invisible character (" + codeName(cp) + "), which cannot be typed";
        // Only these three ASCII characters reach the cast to char, so it loses nothing.
        if (cp == '/' || cp == '\\' || cp == ':')
            return std::string("cannot name a file: it holds \"") + static_cast<char>(cp) + "\"";
    }
    if (reference.size() > SessionTextBytes)
        return tooLong(reference.size(), "reference");
    return {};
}

// Looser than the reference check: an empty password, spaces and invisible characters are
// accepted.
std::string passwordProblem(const std::string& password)
{
    const auto cps = codePoints(password);
    if (!cps)
        return "is not UTF-8 text";
    for (const char32_t cp : *cps)
        if (isControl(cp))
            return "holds a control character (" + codeName(cp) + "), which cannot be typed";
    if (password.size() > SessionTextBytes)
        return tooLong(password.size(), "password");
    return {};
}

} // namespace

bool IsUtf8Text(std::string_view text) { return codePoints(text).has_value(); }

SessionTextsCheck CheckSessionTexts(const GenerationTexts& texts, TextRules rules)
{
    SessionTextsCheck check;
    // Under the Typed rules the reference only has to be non-empty and the password is not looked
    // at.
    if (rules == TextRules::Typed) {
        if (texts.reference.empty())
            check.problems.push_back({SessionTextField::Reference, "is empty"});
    } else {
        if (std::string why = referenceProblem(texts.reference); !why.empty())
            check.problems.push_back({SessionTextField::Reference, std::move(why)});
        if (std::string why = passwordProblem(texts.password); !why.empty())
            check.problems.push_back({SessionTextField::Password, std::move(why)});
    }
    static constexpr SessionTextField fields[3] = {SessionTextField::Concentration1, SessionTextField::Concentration2,
                                                   SessionTextField::Concentration3};
    // The concentrations are parsed whatever was found above, so one call reports the problems of
    // all fields. One that fails stays without a value and adds its own entry.
    for (int c = 0; c < 3; ++c) {
        check.concentrations[c] = ParseConcentration(texts.concentrations[c]);
        if (!check.concentrations[c])
            check.problems.push_back({fields[c], "is not a number from 0.00 to 100.00"});
    }
    return check;
}
