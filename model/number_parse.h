// Text to number for the measurement screen's edits: plain decimal numbers, "." as the point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number: optional blanks, an optional sign, decimal digits, optional blanks. Anything else,
// an empty text or a value outside 32 bits gives nothing.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// A real number: optional blanks, an optional sign, digits with an optional "." and fraction (at least
// one digit in all), optional blanks. No exponent, no "inf"/"nan"; a value whose magnitude does not fit
// in 32 bits gives nothing, so callers never convert a huge or non-finite value to an index.
std::optional<double> ParseRealNumber(std::string_view text);

// The same form as ParseRealNumber, of any size: a number too large for a double gives an infinity of
// its sign, one too small a zero. For an edit that holds its value between limits, where a huge number
// is simply above the upper one.
std::optional<double> ParseRealNumberAnySize(std::string_view text);
