#include "model/number_text.h"

#include "session/session_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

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

namespace {
constexpr int SignificantDigits = 10;

// The exact decimal expansion from the library: the first 11 significant digits, truncated, as a
// whole number of 11 digits, and the decimal exponent of the first. 25 digits from the library are
// exact up to the 11th unless its own rounding carried into it, which can only happen when digits 12
// to 25 come out all zero; then take the full expansion (a float never needs more than 112
// significant digits, so 150 leave nothing to the library's rounding).
std::uint64_t elevenDigitsFromLibrary(double magnitude, int& exponent)
{
    char exact[200];
    auto res = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 24);
    if (std::all_of(exact + 2 + SignificantDigits, exact + 26, [](char c) { return c == '0'; }))
        res = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 150);
    // exact: d "." digits "e" sign exponent
    std::uint64_t d = static_cast<std::uint64_t>(exact[0] - '0');
    for (int i = 2; i < 2 + SignificantDigits; ++i)
        d = d * 10 + static_cast<std::uint64_t>(exact[i] - '0');
    const char* ePos = std::find(exact, res.ptr, 'e');
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), res.ptr, exponent);
    return d;
}

using Wide = unsigned __int128;

constexpr int HighestPowerOfFive = 44;  // 2^24 × 5^44 still fits in 128 bits
constexpr std::array<Wide, HighestPowerOfFive + 1> powersOfFive = [] {
    std::array<Wide, HighestPowerOfFive + 1> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * 5;
    return t;
}();
constexpr std::array<Wide, 29> powersOfTen = [] {
    std::array<Wide, 29> t{};
    t[0] = 1;
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * 10;
    return t;
}();
constexpr std::uint64_t TenToThe10 = 10'000'000'000ULL;
constexpr std::uint64_t TenToThe11 = 100'000'000'000ULL;

// The same 11 digits from the single's own bits, with whole-number arithmetic: the value is
// M × 2^E exactly, so floor(value × 10^p) is M × 5^p shifted by E + p (or M × 2^E divided by 10^-p).
std::uint64_t elevenDigits(float value, int& exponent)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 23 & 0xFF);
    std::uint64_t m = bits & 0x7FFFFF;
    int e = -149;  // a subnormal: M × 2^-149
    if (biased != 0) {
        m |= 0x800000;
        e = biased - 150;
    }
    exponent = 0;
    if (m == 0)
        return 0;
    const int log2Floor = e + 63 - std::countl_zero(m);
    // floor(log2Floor × log10 2): the decimal exponent is this or one more.
    const int estimate = (log2Floor * 78913) >> 18;
    const int p = SignificantDigits - estimate;  // scale by 10^p to bring 11 or 12 digits before the point

    Wide scaled;
    if (p > HighestPowerOfFive) {
        // Below about 1e-34: M × 5^p needs up to 152 bits, so take it as a × 5^44 in two 64-bit halves
        // (a = M × 5^(p-44) < 2^50) and shift the 192-bit product right by at least 81.
        const auto fiveToTheRest = static_cast<std::uint64_t>(powersOfFive[static_cast<std::size_t>(p - HighestPowerOfFive)]);
        const std::uint64_t a = m * fiveToTheRest;
        const Wide b = powersOfFive[HighestPowerOfFive];
        const int shift = -(e + p);
        if (shift < 64)
            return elevenDigitsFromLibrary(std::fabs(static_cast<double>(value)), exponent);
        const Wide low = static_cast<Wide>(a) * static_cast<std::uint64_t>(b);
        const Wide high = static_cast<Wide>(a) * static_cast<std::uint64_t>(b >> 64);
        scaled = (high + (low >> 64)) >> (shift - 64);
    } else if (p >= 0) {
        const Wide x = m * powersOfFive[static_cast<std::size_t>(p)];
        const int shift = e + p;
        scaled = shift >= 0 ? x << shift : x >> -shift;
    } else {
        scaled = (static_cast<Wide>(m) << e) / powersOfTen[static_cast<std::size_t>(-p)];
    }
    auto d = static_cast<std::uint64_t>(scaled);
    exponent = estimate;
    if (d >= TenToThe11) {
        d /= 10;
        ++exponent;
    }
    if (d < TenToThe10)  // an estimate off by more than one: never seen, but the library is always right
        return elevenDigitsFromLibrary(std::fabs(static_cast<double>(value)), exponent);
    return d;
}

constexpr std::array<char, 200> twoDigits = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// The fast path below, worked out once for each binary exponent of a normal single: the value is
// M × 2^e (e = exponent - 150), the decimal exponent is `decimal` or one more, and scaling by
// 10^q = 5^q × 2^q (q = 9 - decimal) brings ten digits before the point, or eleven when it is one more.
struct DecimalScale {
    std::uint64_t five = 0;      // 5^q
    std::uint64_t fiveLess = 0;  // 5^(q-1), for eleven digits
    int shift = 0;               // s = -(e + q): value × 10^q = M × 5^q / 2^s
    int decimal = 0;
    bool usable = false;         // 1 <= q <= 16 (M × 5^q < 2^24 × 5^16 < 2^62) and 1 <= s <= 61
};
constexpr std::array<DecimalScale, 256> decimalScales = [] {
    std::array<DecimalScale, 256> t{};
    for (int biased = 1; biased < 255; ++biased) {
        DecimalScale& d = t[static_cast<std::size_t>(biased)];
        d.decimal = ((biased - 127) * 78913) >> 18;  // floor(log2 × log10 2)
        const int q = SignificantDigits - 1 - d.decimal;
        d.shift = 150 - biased - q;
        d.usable = q >= 1 && q <= 16 && d.shift >= 1 && d.shift <= 61;
        if (d.usable) {
            d.five = static_cast<std::uint64_t>(powersOfFive[static_cast<std::size_t>(q)]);
            d.fiveLess = static_cast<std::uint64_t>(powersOfFive[static_cast<std::size_t>(q - 1)]);
        }
    }
    return t;
}();

// 0000 .. 9999 as four characters, the first in the lowest byte.
constexpr std::array<std::uint32_t, 10000> fourDigits = [] {
    std::array<std::uint32_t, 10000> t{};
    for (std::uint32_t i = 0; i < 10000; ++i)
        t[i] = ('0' + i / 1000) | ('0' + i / 100 % 10) << 8 | ('0' + i / 10 % 10) << 16 | ('0' + i % 10) << 24;
    return t;
}();

// 10 .. 99 as "d.d" (first digit, point, second digit) from the lowest byte on.
constexpr std::array<std::uint32_t, 100> digitPointDigit = [] {
    std::array<std::uint32_t, 100> t{};
    for (std::uint32_t i = 0; i < 100; ++i)
        t[i] = ('0' + i / 10) | '.' << 8 | ('0' + i % 10) << 16;
    return t;
}();

// "E-99" .. "E+99" for exponents -99 .. 99, at [exponent + 99].
constexpr std::array<std::uint32_t, 199> exponentTexts = [] {
    std::array<std::uint32_t, 199> t{};
    for (int e = -99; e <= 99; ++e) {
        const auto a = static_cast<std::uint32_t>(e < 0 ? -e : e);
        t[static_cast<std::size_t>(e + 99)] = 'E' | (e < 0 ? '-' : '+') << 8 | ('0' + a / 10) << 16 | ('0' + a % 10) << 24;
    }
    return t;
}();

// The usual case, a normal single from about 1e-7 to 1e9 (every absorbance and transmittance of a
// report): the same text as below with 64-bit arithmetic and tables. False, with nothing written, for
// any other value.
//
// Truncating to 11 digits and rounding half up on the 11th is rounding y = value × 10^q half up to a
// whole number, q giving y ten digits before the point: floor((floor(10y) + 5) / 10) = floor(y + 1/2),
// as adding the fraction of 10y to a whole number never reaches the next one. With value = M × 2^-s
// × 5^q that is (M × 5^q + 2^(s-1)) >> s: one multiplication, one addition and one shift.
bool scientificFieldFast(float value, char* out)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const DecimalScale& scale = decimalScales[bits >> 23 & 0xFF];
    if (!scale.usable)
        return false;
    const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
    std::uint64_t x = m * scale.five;
    int shift = scale.shift;
    int exponent = scale.decimal;
    if ((x >> shift) >= TenToThe10) {  // eleven digits: the decimal exponent is one more
        x = m * scale.fiveLess;
        ++shift;
        ++exponent;
    }
    std::uint64_t ten = (x + (std::uint64_t{1} << (shift - 1))) >> shift;
    if (ten == TenToThe10) {  // 9.9999999995 and up rounds to 1.000000000 of the next power
        ten = TenToThe10 / 10;
        ++exponent;
    }
    // The sixteen characters as two words (little-endian): sign, "d.d", four digits; four digits and
    // the exponent's "E+dd".
    static_assert(std::endian::native == std::endian::little);
    const auto firstTwo = static_cast<std::uint32_t>(ten / 100'000'000);
    const auto lastEight = static_cast<std::uint32_t>(ten % 100'000'000);
    const std::uint64_t front = (bits >> 31 ? '-' : ' ') | std::uint64_t{digitPointDigit[firstTwo]} << 8
        | std::uint64_t{fourDigits[lastEight / 10000]} << 32;
    const std::uint64_t back = fourDigits[lastEight % 10000]
        | std::uint64_t{exponentTexts[static_cast<std::size_t>(exponent + 99)]} << 32;
    std::memcpy(out, &front, 8);
    std::memcpy(out + 8, &back, 8);
    return true;
}

} // namespace

// Writes the 16 characters of any single into out: for a finite value ten digits rounded half up on
// the eleventh, else "Nan", "+Inf" or "-Inf" right-aligned.
void ScientificField(float value, char* out)
{
    if (scientificFieldFast(value, out))
        return;
    if (!std::isfinite(value)) {
        const std::string_view word = std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf");
        std::fill_n(out, ScientificWidth - word.size(), ' ');
        std::copy(word.begin(), word.end(), out + ScientificWidth - word.size());
        return;
    }
    int exponent = 0;
    const std::uint64_t eleven = elevenDigits(value, exponent);
    std::uint64_t ten = eleven / 10;
    if (eleven % 10 >= 5 && ++ten == TenToThe10) {
        ten = TenToThe10 / 10;
        ++exponent;
    }
    out[0] = std::signbit(value) && value != 0.0f ? '-' : ' ';
    out[1] = static_cast<char>('0' + ten / (TenToThe10 / 10));
    out[2] = '.';
    // The other nine digits into out[3..11], in parts that do not wait for one another.
    const auto rest = static_cast<std::uint32_t>(ten % (TenToThe10 / 10));
    const std::uint32_t high = rest / 10000, low = rest % 10000;
    out[3] = static_cast<char>('0' + high / 10000);
    std::memcpy(out + 4, &twoDigits[2 * (high / 100 % 100)], 2);
    std::memcpy(out + 6, &twoDigits[2 * (high % 100)], 2);
    std::memcpy(out + 8, &twoDigits[2 * (low / 100)], 2);
    std::memcpy(out + 10, &twoDigits[2 * (low % 100)], 2);
    out[12] = 'E';
    out[13] = exponent < 0 ? '-' : '+';
    // A float's exponent lies within -45..38.
    std::memcpy(out + 14, &twoDigits[static_cast<std::size_t>(2 * std::abs(exponent))], 2);
}

// 200 + k/2 nm in five characters; k is 0..1200, so 200.0 .. 800.0 always fills them exactly.
void WavelengthField(int k, char* out)
{
    const int tenths = 2000 + 5 * k;
    const int nm = tenths / 10;
    out[0] = static_cast<char>('0' + nm / 100);
    std::memcpy(out + 1, &twoDigits[static_cast<std::size_t>(2 * (nm % 100))], 2);
    out[3] = '.';
    out[4] = static_cast<char>('0' + tenths % 10);
}


void AppendScientificText(std::string& out, float value)
{
    char field[ScientificWidth];
    ScientificField(value, field);
    out.append(field, sizeof field);
}

void AppendWavelengthText(std::string& out, int k)
{
    char field[5];
    WavelengthField(std::clamp(k, 0, SpectrumPoints - 1), field);
    out.append(field, sizeof field);
}

std::string ScientificText(float value)
{
    std::string text;
    AppendScientificText(text, value);
    return text;
}

std::string WavelengthText(int k)
{
    std::string text;
    AppendWavelengthText(text, k);
    return text;
}
