#include "model/report_writer.h"

#include "model/number_text.h"
#include "session/dialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// Writes the 16-character form of a finite value into out.
void scientificInto(float value, char* out)
{
    // Eleven exact significant digits decide the rounding. 25 digits from the library are exact up to
    // the 11th unless its own rounding carried into it, which can only happen when digits 12 to 25
    // come out all zero; then take the full exact expansion (a float never needs more than 112
    // significant digits, so 150 leave nothing to the library's rounding).
    char exact[200];
    const double magnitude = std::fabs(static_cast<double>(value));
    auto res = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 24);
    if (std::all_of(exact + 2 + SignificantDigits, exact + 26, [](char c) { return c == '0'; }))
        res = std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific, 150);
    // exact: d "." 150 digits "e" sign exponent
    char digits[SignificantDigits];
    digits[0] = exact[0];
    for (int i = 1; i < SignificantDigits; ++i)
        digits[i] = exact[1 + i];
    const char* ePos = std::find(exact, res.ptr, 'e');
    int exponent = 0;
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), res.ptr, exponent);

    if (exact[1 + SignificantDigits] >= '5') {  // round half up on the first digit left out
        int i = SignificantDigits - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else {
            digits[0] = '1';
            ++exponent;
        }
    }

    out[0] = std::signbit(value) && value != 0.0f ? '-' : ' ';
    out[1] = digits[0];
    out[2] = '.';
    std::copy(digits + 1, digits + SignificantDigits, out + 3);
    out[12] = 'E';
    out[13] = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);  // a float's exponent lies within -45..38
    out[14] = static_cast<char>('0' + e / 10);
    out[15] = static_cast<char>('0' + e % 10);
}

void appendScientific(std::string& out, float value)
{
    if (std::isfinite(value)) {
        char buf[ScientificWidth];
        scientificInto(value, buf);
        out.append(buf, ScientificWidth);
        return;
    }
    const std::string_view word = std::isnan(value) ? "Nan" : (value > 0 ? "+Inf" : "-Inf");
    out.append(ScientificWidth - word.size(), ' ');
    out.append(word);
}

void appendWavelength(std::string& out, int k)
{
    // k is 0..1200, so 200.0 .. 800.0 always fills the five characters exactly.
    const int tenths = 2000 + 5 * k;
    const int nm = tenths / 10;
    const char text[5] = {static_cast<char>('0' + nm / 100), static_cast<char>('0' + nm / 10 % 10),
                          static_cast<char>('0' + nm % 10), '.', static_cast<char>('0' + tenths % 10)};
    out.append(text, sizeof text);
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
    for (int k = first; k <= last; ++k) {  // an end below the start gives no rows
        appendWavelength(out, k);
        out += ',';
        appendScientific(out, absorbance[k]);
        out += ',';
        appendScientific(out, transmittance[k]);
        out += Eol;
    }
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

std::string ScientificText(float value)
{
    std::string text;
    appendScientific(text, value);
    return text;
}

std::string WavelengthText(int k)
{
    std::string text;
    appendWavelength(text, std::clamp(k, 0, SpectrumPoints - 1));
    return text;
}

std::string WeightText(float weightMg) { return FixedText(weightMg, 4, 2); }

std::string ReportText(const ExportSelection& selection, const SessionRecord& record, std::string_view dateTimeText)
{
    std::string out;
    std::size_t rows = 0;
    for (int m = 0; m < MaterialCount; ++m)
        for (int s = 0; s < SlotCount; ++s)
            rows += selection.measurement[m][s] ? SpectrumPoints : 0;
    out.reserve(512 + (rows + (selection.unknownMixture ? SpectrumPoints : 0)) * 42);

    appendLine(out, "Havermoor - Vistrel");
    appendLine(out, "");
    out += "Report  : ";
    out += dateTimeText;
    appendLine(out, ".");
    appendLine(out, "Session : ", record.reference.str());
    appendLine(out, "Student : ", record.studentName.str());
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
        }
    }

    if (selection.unknownMixture) {
        appendLine(out, "Unknown Mixture.");
        appendLine(out, ColumnLine);
        appendRows(out, record.unknownScanStart, record.unknownScanEnd, record.unknownAbsorbance,
                   record.unknownTransmittance);
        appendLine(out, "");
    }
    return out;
}

bool WriteReportFile(const std::string& fileName, std::string_view text)
{
    // A NUL cannot be part of a file name: the name would silently end there and name another file.
    // A report never replaces a session file: the student's work would be gone.
    if (fileName.find('\0') == std::string::npos && !HoldsSessionRecord(fileName)
        && WriteFileAtomically(fileName, text))
        return true;
    NoticeBox("File creation failed.");
    return false;
}

bool WriteReport(const std::string& fileName, const ExportSelection& selection, const SessionRecord& record,
                 std::string_view dateTimeText)
{
    return WriteReportFile(fileName, ReportText(selection, record, dateTimeText));
}
