#include "session/session_record.h"

#include "session/dialogs.h"
#include "session/file_io.h"
#include "session/session_conflict.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <type_traits>

// On a cache line: the kernel copies a file into it fastest so (a login reads 299,184 bytes straight in).
alignas(64) SessionRecord Record{};
bool LoggedIn = false;
std::int32_t BenchMode = 0;
std::int32_t LastScanStart = 200;
std::int32_t LastScanEnd = 800;

std::string_view MaterialName(std::int32_t material)
{
    switch (material) {
    case Acenaphthene: return "Acenaphthene";
    case Anthracene: return "Anthracene";
    case Perylene: return "Perylene";
    case Unknown: return "Unknown";
    default: return {};
    }
}

std::string ShortString32::str() const
{
    return std::string(bytes, std::min<std::size_t>(length, sizeof bytes));
}

void ShortString32::assign(std::string_view text)
{
    std::size_t n = std::min<std::size_t>(text.size(), sizeof bytes);
    // Never keep half a UTF-8 character: back off while the first byte left out continues one.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(bytes, text.data(), n);
    length = static_cast<std::uint8_t>(n);
}

std::string SessionFileNameWithExtension(std::string_view reference, std::string_view extension)
{
    // The reference is a plain name inside Sessions: separators, drive colons and control
    // characters would make it point elsewhere or at nothing, so such a reference names no file.
    for (char c : reference) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/' || c == ':' || u < 0x20 || u == 0x7F)
            return {};
    }
    std::string name = "Sessions";
    name += static_cast<char>(std::filesystem::path::preferred_separator);
    name += reference;
    name += extension;
    if (name.size() > 255)
        name.resize(255);
    return name;
}

std::string SessionFileName(std::string_view reference)
{
    return SessionFileNameWithExtension(reference, ".kvl");
}

bool LoadRecordFile(const std::string& path, SessionRecord& into)
{
    if (path.empty())
        return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    // Unbuffered: the record goes from the file straight into the scratch copy in one read.
    std::setvbuf(f, nullptr, _IONBF, 0);
    // Read into a scratch copy: a short or failing read must leave the record untouched. One copy
    // serves every load (the program has one thread), so no load allocates or clears 300 kB.
    static SessionRecord scratch;
    const std::size_t got = std::fread(&scratch, 1, sizeof(SessionRecord), f);
    std::fclose(f);
    if (got != sizeof(SessionRecord))
        return false;
    std::memcpy(&into, &scratch, sizeof(SessionRecord));
    return true;
}

bool HoldsSessionRecord(const std::string& path)
{
    // Only a plain file can be one: a device or pipe (/dev/stdout) is not read, as reading it would take
    // its input or wait for some.
    FileForReading file(path);
    const FileStamp& stamp = file.Stamp();
    if (!file.IsOpen() || !stamp.regular || stamp.size < static_cast<std::int64_t>(sizeof(SessionRecord)))
        return false;
    // A record holds NUL bytes and a text report none: read only as far as the first one.
    char chunk[65536];
    for (std::size_t left = sizeof(SessionRecord); left > 0;) {
        const std::size_t got = file.ReadInto(chunk, std::min(left, sizeof chunk));
        if (got == 0)
            return false;
        if (std::memchr(chunk, 0, got) != nullptr)
            return true;
        left -= got;
    }
    return false;
}

void LoadSession(std::string_view typedReference)
{
    const std::string name = SessionFileName(typedReference);
    if (name.empty())
        return;
    FileForReading file(name);
    if (!file.IsOpen())
        return;
    const FileStamp& stamp = file.Stamp();
    // The usual session file: one record long and last saved a while ago. It is read straight into the
    // record, and its stamp tells the next save whether it changed since.
    if (stamp.regular && stamp.size == static_cast<std::int64_t>(sizeof(SessionRecord))
        && StampIsSettled(stamp, std::time(nullptr))) {
        if (file.ReadInto(&Record, sizeof Record) == sizeof Record) {
            RememberSessionFileStamp(name, stamp);
        } else {
            // Cut short or a disc error while being read: a half-read record is never taken for a
            // session, so the record goes back to its state at program start (and no login matches it).
            static_assert(std::is_trivially_copyable_v<SessionRecord>);
            std::memset(&Record, 0, sizeof Record);
        }
        return;
    }
    // Any other file (just written, or longer than a record) is read whole, and its exact bytes are
    // remembered; a shorter one leaves the record as it was.
    static std::string content;  // kept between loads so that its buffer is reused
    if (!file.ReadRest(content) || content.size() < sizeof(SessionRecord))
        return;
    std::memcpy(&Record, content.data(), sizeof(SessionRecord));
    RememberSessionFileTaking(name, content);
}

bool SaveSession()
{
    const std::string name = SessionFileName(Record.reference.str());
    const std::string_view bytes(reinterpret_cast<const char*>(&Record), sizeof Record);
    // Another version found in the file is kept before it is replaced, or the save does not happen.
    if (name.empty() || !PrepareSessionSave(name) || !WriteFileAtomically(name, bytes)) {
        NoticeBox("File creation failed.");
        return false;
    }
    if (const std::optional<std::string> notice = FinishSessionSave(name, bytes))
        NoticeBox(*notice);
    return true;
}

namespace {
void resetSlot(int m, int s, std::int32_t speedAndMode)
{
    Record.dilutionPrepared[m][s] = 0;
    Record.measured[m][s] = 0;
    Record.pipette[m][s] = 0;
    Record.dilutionFlask[m][s] = 0;
    Record.dilutionVolume[m][s] = 0.0f;
    Record.dilutionFactor[m][s] = 0.0f;
    Record.scanStart[m][s] = 200;
    Record.scanEnd[m][s] = 800;
    Record.scanSpeed[m][s] = speedAndMode;
    Record.measurementMode[m][s] = speedAndMode;
    std::fill_n(Record.absorbance[m][s], SpectrumPoints, 0.0f);
    std::fill_n(Record.transmittance[m][s], SpectrumPoints, 1.0f);
}
} // namespace

void ClearStock(int material)
{
    if (!IsCompound(material))
        return;
    const int m = material - 1;
    Record.currentSlot[m] = 1;
    Record.stockPrepared[m] = 0;
    Record.stockWeight[m] = 0.0f;
    Record.stockFlask[m] = 0;
    Record.stockVolume[m] = 0.0f;
    Record.stockConcentration[m] = 0.0f;
    for (int s = 0; s < SlotCount; ++s)
        resetSlot(m, s, 1);
}

void ClearDilution(int material, int slot)
{
    if (!IsCompound(material) || !IsSlot(slot))
        return;
    // Speed and mode go to 0 here; the next saved measurement writes both.
    resetSlot(material - 1, slot - 1, 0);
}

void ClearMeasurement(int material, int slot)
{
    if (!IsCompound(material) || !IsSlot(slot))
        return;
    const int m = material - 1, s = slot - 1;
    Record.measured[m][s] = 0;
    Record.scanStart[m][s] = 200;
    Record.scanEnd[m][s] = 800;
    Record.scanSpeed[m][s] = 1;
    Record.measurementMode[m][s] = 1;
    std::fill_n(Record.absorbance[m][s], SpectrumPoints, 0.0f);
    std::fill_n(Record.transmittance[m][s], SpectrumPoints, 1.0f);
}

void ClearUnknownMeasurement()
{
    Record.unknownMeasured = 0;
    Record.unknownScanStart = 200;
    Record.unknownScanEnd = 800;
    Record.unknownScanSpeed = 1;
    Record.unknownMeasurementMode = 1;
    std::fill_n(Record.unknownAbsorbance, SpectrumPoints, 0.0f);
    std::fill_n(Record.unknownTransmittance, SpectrumPoints, 1.0f);
}

void ResetMeasurements()
{
    Record.currentMaterial = 1;
    for (int m = 1; m <= MaterialCount; ++m)
        ClearStock(m);
    ClearUnknownMeasurement();
}
