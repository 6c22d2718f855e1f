// Numbers as text, always with "." as the decimal point whatever the user's locale.
#pragma once

#include <string>

// Fixed-point form with `decimals` decimals, right-aligned in at least `width` characters and never
// cut (FixedText(1, 6, 2) is "  1.00"). Non-finite values give "Inf", "-Inf" or "Nan".
std::string FixedText(double value, int width, int decimals);
