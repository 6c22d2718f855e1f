#include "model/report_writer.h"

#include "model/number_text.h"
#include "session/dialogs.h"
#include "session/file_io.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

void ExportSelection::choose(int material, int slot, bool chosen)
{
    if (IsCompound(material) && IsSlot(slot))
        measurement[material - 1][slot - 1] = chosen;
}

bool ExportSelection::chosen(int material, int slot) const
{
    return IsCompound(material) && IsSlot(slot) && measurement[material - 1][slot - 1];
}

namespace {
template <std::size_t N>
std::string_view volumeText(const std::array<std::string_view, N>& table, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)]
                                                              : std::string_view{};
}

constexpr int ScientificWidth = 16;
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

// Writes the 16 characters of any single into out: for a finite value ten digits rounded half up on
// the eleventh, else "Nan", "+Inf" or "-Inf" right-aligned.
void scientificField(float value, char* out)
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
void wavelengthField(int k, char* out)
{
    const int tenths = 2000 + 5 * k;
    const int nm = tenths / 10;
    out[0] = static_cast<char>('0' + nm / 100);
    std::memcpy(out + 1, &twoDigits[static_cast<std::size_t>(2 * (nm % 100))], 2);
    out[3] = '.';
    out[4] = static_cast<char>('0' + tenths % 10);
}

constexpr std::string_view Eol = "\r\n";
constexpr std::string_view ColumnLine = "Wavelength,Absorbance,Transmittance";

// A scan range from the file, put within 200..800 nm (a damaged file may hold anything).
int clampToScanRange(std::int32_t nm) { return std::clamp<std::int32_t>(nm, 200, 800); }

void appendRows(std::string& out, std::int32_t scanStart, std::int32_t scanEnd, const float* absorbance,
                const float* transmittance)
{
    const int first = 2 * (clampToScanRange(scanStart) - 200);
    const int last = 2 * (clampToScanRange(scanEnd) - 200);
    if (last < first)  // an end below the start gives no rows
        return;
    // Each row is wavelength "," absorbance "," transmittance CR LF, written straight into the text.
    constexpr std::size_t rowBytes = 5 + 1 + ScientificWidth + 1 + ScientificWidth + 2;
    std::size_t at = out.size();
    out.resize(at + rowBytes * static_cast<std::size_t>(last - first + 1));
    for (int k = first; k <= last; ++k, at += rowBytes) {
        char* row = out.data() + at;
        wavelengthField(k, row);
        row[5] = ',';
        scientificField(absorbance[k], row + 6);
        row[6 + ScientificWidth] = ',';
        scientificField(transmittance[k], row + 7 + ScientificWidth);
        row[rowBytes - 2] = '\r';
        row[rowBytes - 1] = '\n';
    }
}

// A text from the record on one report line: a control character (a line break from a damaged file or
// a roster's quoted field among them) shows as "?", so every line still ends with its CR LF.
std::string oneLine(std::string text)
{
    for (char& ch : text)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            ch = '?';
    return text;
}

void appendLine(std::string& out, std::string_view a, std::string_view b = {})
{
    out += a;
    out += b;
    out += Eol;
}
} // namespace

std::string_view FlaskVolumeText(std::int32_t index) { return volumeText(FlaskVolumeTexts, index); }
std::string_view PipetteVolumeText(std::int32_t index) { return volumeText(PipetteVolumeTexts, index); }

void AppendScientificText(std::string& out, float value)
{
    char field[ScientificWidth];
    scientificField(value, field);
    out.append(field, sizeof field);
}

void AppendWavelengthText(std::string& out, int k)
{
    char field[5];
    wavelengthField(std::clamp(k, 0, SpectrumPoints - 1), field);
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

std::string WeightText(float weightMg) { return FixedText(weightMg, 4, 2); }

namespace {
// The report into `out`; after each measurement's section `sectionDone(out)` may take the text so far.
template <class SectionDone>
void makeReport(const ExportSelection& selection, const SessionRecord& record, std::string_view dateTimeText,
                std::string& out, SectionDone sectionDone)
{

    appendLine(out, "Havermoor - Vistrel");
    appendLine(out, "");
    out += "Report  : ";
    out += dateTimeText;
    appendLine(out, ".");
    appendLine(out, "Session : ", oneLine(record.reference.str()));
    appendLine(out, "Student : ", oneLine(record.studentName.str()));
    appendLine(out, "");

    for (int material = 1; material <= MaterialCount; ++material) {
        const int m = material - 1;
        for (int slot = 1; slot <= SlotCount; ++slot) {
            if (!selection.chosen(material, slot))
                continue;
            const int s = slot - 1;
            out += MaterialName(material);
            out += ". Measurement number: ";
            appendLine(out, std::to_string(slot));
            appendLine(out, "Solute weight (mg),", WeightText(record.stockWeight[m]));
            appendLine(out, "Flask 1 volume (ml),", FlaskVolumeText(record.stockFlask[m]));
            appendLine(out, "Pipette volume (ul),", PipetteVolumeText(record.pipette[m][s]));
            appendLine(out, "Flask 2 volume (ml),", FlaskVolumeText(record.dilutionFlask[m][s]));
            appendLine(out, ColumnLine);
            appendRows(out, record.scanStart[m][s], record.scanEnd[m][s], record.absorbance[m][s],
                       record.transmittance[m][s]);
            appendLine(out, "");
            sectionDone(out);
        }
    }

    if (selection.unknownMixture) {
        appendLine(out, "Unknown Mixture.");
        appendLine(out, ColumnLine);
        appendRows(out, record.unknownScanStart, record.unknownScanEnd, record.unknownAbsorbance,
                   record.unknownTransmittance);
        appendLine(out, "");
    }
}
} // namespace

std::string ReportText(const ExportSelection& selection, const SessionRecord& record, std::string_view dateTimeText)
{
    std::size_t rows = 0;
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            rows += selection.measurement[m][s] ? SpectrumPoints : 0;
    std::string out;
    out.reserve(512 + (rows + (selection.unknownMixture ? SpectrumPoints : 0)) * 42);
    makeReport(selection, record, dateTimeText, out, [](std::string&) {});
    return out;
}

namespace {
bool writeReportFile(const std::string& fileName, const ContentMaker& content)
{
    // A NUL cannot be part of a file name: the name would silently end there and name another file.
    // A report never replaces a session file: the student's work would be gone.
    WriteOutcome written;
    if (fileName.find('\0') == std::string::npos && !HoldsSessionRecord(fileName))
        written = WriteFileAtomically(fileName, content);
    if (!written)
        NoticeBox(FileCreationFailedNotice(written.problem));
    return written.written;
}
} // namespace

bool WriteReportFile(const std::string& fileName, std::string_view text)
{
    return writeReportFile(fileName, [text](const PieceSink& put) { put(text); });
}

bool WriteReport(const std::string& fileName, const ExportSelection& selection, const SessionRecord& record,
                 std::string_view dateTimeText)
{
    // Written a section at a time, so the disc writes the first sections while the others are made.
    return writeReportFile(fileName, [&](const PieceSink& put) {
        std::string text;
        makeReport(selection, record, dateTimeText, text, [&put](std::string& done) {
            put(done);
            done.clear();
        });
        put(text);
    });
}
