/*
 * Formats through std::to_chars, which ignores the locale, then drops a meaningless minus and pads
 * on the left: FixedText(-0.001, 6, 2) goes from "-0.00" to "0.00" to "  0.00".
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>

std::string FixedText(double value, int width, int decimals)
{
    std::string text;
    if (std::isnan(value))
        text = "Nan";
    else if (std::isinf(value))
        text = value > 0 ? "Inf" : "-Inf";
    else {
        // The largest double has 309 digits before the point, so sign, point and up to 89 decimals
        // fit.
        char buf[400];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        text.assign(buf, res.ptr);
        if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
            text.erase(0, 1);  // no "-0.00" for a tiny negative value
    }
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}
