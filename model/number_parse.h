// Text to number for the measurement screen's edits: plain decimal numbers, "." as the point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A whole number: optional blanks, an optional sign, decimal digits, optional blanks. Anything else
// or an empty text gives nothing. Every plain decimal number converts: one beyond 32 bits gives the
// nearest 32-bit value, so the caller's limits apply to it as to any other number.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text);

// A real number: optional blanks, an optional sign, digits with an optional "." and fraction (at least
// one digit in all), optional blanks. No exponent, no "inf"/"nan". The result is always finite: a
// number too large for a double gives the largest double of its sign, one too small gives zero.
std::optional<double> ParseRealNumber(std::string_view text);
