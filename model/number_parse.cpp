/*
 * Turns edit text into numbers in two stages: shared code strips blanks and one sign, then each
 * parser checks the remaining characters before std::from_chars converts them. The checks are
 * needed because from_chars alone would take a further minus sign or the words "inf" and "nan".
 * ParseRealNumber adds only a size limit to ParseRealNumberAnySize.
 */
#include "model/number_parse.h"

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
    // At most one sign is taken, so "--5" leaves "-5" and the callers' digit checks refuse it; "-
    // 5" fails the same way on its inner blank.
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
    const std::string_view body = unsignedBody(text, negative);
    if (body.empty())
        return std::nullopt;
    for (char c : body)
        if (!isDigit(c))
            return std::nullopt;
    // Held in 64 bits because -2147483648 has the magnitude 2147483648, one more than 32 signed
    // bits hold before the negation.
    std::int64_t magnitude = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    if (res.ec != std::errc{} || res.ptr != body.data() + body.size())
        return std::nullopt;  // more digits than 64 bits hold
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<double> ParseRealNumberAnySize(std::string_view text)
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
    // Comes before the range test: for an out-of-range number from_chars still returns the end of
    // the digits, and leaves magnitude unset.
    if (res.ptr != body.data() + body.size())
        return std::nullopt;
    if (res.ec == std::errc::result_out_of_range) {
        // Out of a double's range: huge when a non-zero digit stands before the point, else tiny.
        const std::string_view whole = body.substr(0, body.find('.'));
        // A 1 with 400 zeros after it becomes infinity; "0." with 400 zeros and then a 1 has only
        // zeros before the point and becomes 0.
        const bool huge = whole.find_first_not_of('0') != std::string_view::npos;
        magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<double> ParseRealNumber(std::string_view text)
{
    const std::optional<double> value = ParseRealNumberAnySize(text);
    // The limit is the same for both signs, so -2147483648 gives nothing here although
    // ParseWholeNumber accepts it.
    if (!value || !std::isfinite(*value)
        || std::fabs(*value) > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return value;
}
