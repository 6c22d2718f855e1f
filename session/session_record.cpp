#include "session/session_record.h"

#include "session/dialogs.h"
#include "session/file_io.h"
#include "session/session_conflict.h"
#include "session/session_recovery.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

// On a cache line: a load copies a whole record into it at once.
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
    std::string name(SessionsFolder);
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

namespace {
// One whole record from an open file straight into `into` (no second copy of 300 kB), and then one
// more byte, so that a file that grew since it was opened is found too: never more than a record and a
// byte is read. False when the file is not a plain file of exactly one record or does not give all of
// it; `into` is then unchanged, or, where the read itself failed or the file changed while it was
// read, back to its state at program start: never a part of one record over another.
bool readOneRecord(FileForReading& file, SessionRecord& into)
{
    const FileStamp& stamp = file.Stamp();
    if (!file.IsOpen() || !stamp.regular || stamp.size != static_cast<std::int64_t>(sizeof(SessionRecord)))
        return false;
    if (!file.ReadExactly(&into, sizeof(SessionRecord))) {
        std::memset(static_cast<void*>(&into), 0, sizeof into);
        return false;
    }
    return true;
}
} // namespace

bool LoadRecordFile(const std::string& path, SessionRecord& into)
{
    if (path.empty())
        return false;
    FileForReading file(path);
    // Read only when no rewrite of it is under way or was cut short: as its writer would see it.
    if (!file.WaitForWriters())
        return false;
    if (MayHaveJournal(path)) {
        const RewriteState state = LookForInterruptedRewrite(path).state;
        if (state == RewriteState::UnderWay || state == RewriteState::CutShort)
            return false;
    }
    return readOneRecord(file, into);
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

LoadOutcome LoadSession(std::string_view typedReference)
{
    const std::string name = SessionFileName(typedReference);
    if (name.empty())
        return LoadOutcome::Missing;
    // Held for reading, so that no rewrite starts under this read; a rewrite killed halfway is undone
    // before the file is read (one that cannot be undone leaves a file that may be torn, which is never
    // taken for a session). Almost always a look at the journal's names says there is none.
    std::optional<FileForReading> file(std::in_place, name, false);
    bool mayHaveJournal = file->IsOpen();
    if (file->OpenError() == ELOOP)
        file.emplace(name);  // the name is a link: its journal is looked for the whole way
    else
        mayHaveJournal = mayHaveJournal && MayHaveJournal(name, true);
    if (file->IsOpen() && !file->WaitForWriters())
        return LoadOutcome::Damaged;
    if (file->IsOpen() && mayHaveJournal) {
        file.reset();  // its lock would keep out the roll-back
        const RollBack rollBack = RollBackInterruptedRewrite(name);
        if (rollBack == RollBack::Busy || rollBack == RollBack::Failed)
            return LoadOutcome::Damaged;
        file.emplace(name);
        if (file->IsOpen() && !file->WaitForWriters())
            return LoadOutcome::Damaged;
    }
    if (!file->IsOpen())
        return file->OpenError() == ENOENT || file->OpenError() == ENOTDIR ? LoadOutcome::Missing : LoadOutcome::Damaged;
    if (!readOneRecord(*file, Record))
        return LoadOutcome::Damaged;
    // A file last saved a while ago is known again by its stamp; one saved just now by its bytes, as a
    // change in the same tick of the file system's clock might leave the stamp as it was.
    const FileStamp& stamp = file->Stamp();
    if (StampIsSettled(stamp, std::time(nullptr)))
        RememberSessionFileStamp(name, stamp);
    else
        RememberSessionFile(name, std::string_view(reinterpret_cast<const char*>(&Record), sizeof Record));
    return LoadOutcome::Loaded;
}

bool SaveSession()
{
    const std::string name = SessionFileName(Record.reference.str());
    const std::string_view bytes(reinterpret_cast<const char*>(&Record), sizeof Record);
    std::string problem;
    if (!name.empty()) {
        // Another version found in the file is kept before it is replaced, or the save does not happen.
        switch (PrepareSessionSave(name)) {
        case SavePreparation::Ready: {
            WriteOptions sessionFile;
            sessionFile.plainFileOnly = true;
            const WriteOutcome written = WriteFileAtomically(name, bytes, sessionFile);
            if (written) {
                if (const std::optional<std::string> notice = FinishSessionSave(name, bytes))
                    NoticeBox(*notice);
                return true;
            }
            problem = written.problem;
            break;
        }
        case SavePreparation::Unreadable:
            problem = "the session file could not be read to compare it with your work, so it was not replaced";
            break;
        case SavePreparation::CopyNotMade:
            problem = "the session file was changed elsewhere and that version could not be kept beside it, so "
                      "it was not replaced";
            break;
        }
    }
    std::string notice = FileCreationFailedNotice(problem);
    // A student's work is never only in memory once a save has failed.
    if (LoggedIn) {
        if (const std::optional<std::string> kept = KeepRecoveredRecord(name, Record.reference.str(), bytes))
            notice += "\r\nYour work has been kept in:\r\n" + *kept;
        else
            notice += "\r\nYour work could not be kept anywhere else either: tell your supervisor before you log out.";
    }
    NoticeBox(notice);
    return false;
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
