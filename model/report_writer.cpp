#include "model/report_writer.h"

#include "model/glassware.h"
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
template <class Glass, std::size_t N>
std::string_view volumeText(const std::array<Glass, N>& table, std::int32_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)].reportText
                                                              : std::string_view{};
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
        WavelengthField(k, row);
        row[5] = ',';
        ScientificField(absorbance[k], row + 6);
        row[6 + ScientificWidth] = ',';
        ScientificField(transmittance[k], row + 7 + ScientificWidth);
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

std::string_view FlaskVolumeText(std::int32_t index) { return volumeText(Flasks, index); }
std::string_view PipetteVolumeText(std::int32_t index) { return volumeText(Pipettes, index); }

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
