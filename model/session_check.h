// The one check of a new session's texts, as the supervisor screen's generation, vistrel-admin
// generate and a roster's rows make them. Window-free.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The six edit texts of the supervisor screen, in their order.
struct GenerationTexts {
    std::string reference;
    std::string password;
    std::string studentName;
    std::array<std::string, 3> concentrations;  // Acenaphthene, Anthracene, Perylene
};

// Which rules the reference and the password follow.
enum class TextRules {
    // The supervisor screen's: a reference must not be empty; anything else is cut to 32 bytes or makes
    // the save fail, and a password is taken as typed.
    Typed,
    // The admin tool's, for texts a teacher hands out on paper: besides, a reference holds no space, no
    // character a file name or the login box cannot take, and at most 32 bytes; a password holds no
    // control character and at most 32 bytes; both are UTF-8 text.
    Issued,
};

enum class SessionTextField { Reference, Password, Concentration1, Concentration2, Concentration3 };

struct SessionTextProblem {
    SessionTextField field;
    // What is wrong, to follow the field's name: "is empty", "holds a space", "is 40 bytes long; ...".
    std::string reason;
};

struct SessionTextsCheck {
    std::vector<SessionTextProblem> problems;  // every problem, in the order of the screen's edits
    std::array<std::optional<float>, 3> concentrations;  // the value of each concentration that converts
    bool ok() const { return problems.empty(); }
};

// The longest reference or password a session file holds, in bytes.
inline constexpr std::size_t SessionTextBytes = 32;

// The decimal form of a concentration: optional leading blanks or tabs, optional sign, digits with an
// optional "." (at least one digit in all), optional exponent, nothing after. "." is the decimal point
// whatever the locale. Gives the nearest single-precision value when it lies in 0..100, else nothing.
std::optional<float> ParseConcentration(std::string_view text);

// True when `text` is well-formed UTF-8.
bool IsUtf8Text(std::string_view text);

// Checks the reference, the password and the three concentrations under `rules`.
SessionTextsCheck CheckSessionTexts(const GenerationTexts& texts, TextRules rules);
