#include "model/number_parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks, and whether a "-" came first.
std::string_view unsignedBody(std::string_view text, bool& negative)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text)
{
    bool negative = false;
    std::string_view body = unsignedBody(text, negative);
    if (body.empty())
        return std::nullopt;
    for (char c : body)
        if (!isDigit(c))
            return std::nullopt;
    while (body.size() > 1 && body.front() == '0')
        body.remove_prefix(1);
    // Eleven digits or more are beyond 32 bits whatever they are; fewer fit in 64 bits.
    std::int64_t magnitude = std::numeric_limits<std::int64_t>::max();
    if (body.size() <= 10)
        std::from_chars(body.data(), body.data() + body.size(), magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::optional<double> ParseRealNumber(std::string_view text)
{
    bool negative = false;
    const std::string_view body = unsignedBody(text, negative);
    int digits = 0;
    int points = 0;
    for (char c : body) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    double magnitude = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), magnitude, std::chars_format::fixed);
    if (res.ptr != body.data() + body.size())
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Too large when a digit other than 0 stands before the point, else too small.
        const std::string_view whole = body.substr(0, body.find('.'));
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        magnitude = large ? std::numeric_limits<double>::max() : 0.0;
    } else if (res.ec != std::errc{} || !std::isfinite(magnitude)) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}
