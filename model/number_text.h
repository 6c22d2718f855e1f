// Numbers as text, always with "." as the decimal point whatever the user's locale: the fixed-point
// form of the screens, and the scientific and wavelength forms of the reports.
#pragma once

#include <string>

// Fixed-point form with `decimals` decimals, right-aligned in at least `width` characters and never
// cut (FixedText(1, 6, 2) is "  1.00"). Non-finite values give "Inf", "-Inf" or "Nan".
std::string FixedText(double value, int width, int decimals);

// A single-precision value in 16 characters: sign place, d.ddddddddd, "E", exponent sign, two digits.
// The digits are the first ten significant digits of the exact stored value, the tenth rounded half up.
// "+Inf", "-Inf" and "Nan" come right-aligned in the same 16 characters.
std::string ScientificText(float value);
// 200 + k/2 nm with one decimal in five characters ("200.0", "200.5", ...).
std::string WavelengthText(int k);
// The same two forms appended to a text, without a string of their own.
void AppendScientificText(std::string& out, float value);
void AppendWavelengthText(std::string& out, int k);
// The same two forms written into place, without a terminator: ScientificWidth characters at out, and
// five for the wavelength (k in 0..1200). A report's rows are written straight into their text.
inline constexpr int ScientificWidth = 16;
void ScientificField(float value, char* out);
void WavelengthField(int k, char* out);
