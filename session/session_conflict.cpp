#include "session/session_conflict.h"

#include "session/file_io.h"

#include <cctype>
#include <cerrno>
#include <optional>
#include <utility>

namespace {
constexpr std::string_view Marker = ".conflict-";

// Absolute, so that a later working folder with the same relative name is never mistaken for it. The
// names compared are all made by SessionFileName, so the working folder put before them is enough.
std::string absoluteName(const std::string& path) { return InWorkingFolder(path); }

struct Memory {
    std::string file;        // absolute name of the session file last read or written
    std::string content;     // every byte it held then (when no stamp is remembered)
    std::optional<FileStamp> stamp;  // or the settled stamp of the version read
    std::string untoldCopy;  // a conflict copy kept for it and not yet named in a notice
};
Memory memory;
std::string current;  // what a save finds in the file; kept so that its buffer is reused

bool allDigits(std::string_view text)
{
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return !text.empty();
}
} // namespace

std::string ConflictCopyName(const std::string& sessionFile, std::time_t when, int attempt)
{
    char stamp[32] = "00000000-000000";
    if (const std::tm* local = std::localtime(&when))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", local);
    std::string name = sessionFile + std::string(Marker) + stamp;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name;
}

std::optional<ConflictCopyInfo> ParseConflictCopyName(std::string_view fileName)
{
    const std::size_t at = fileName.rfind(Marker);
    // "<reference>.kvl" with a reference of 1 to 32 bytes, as every stored reference is. A name the loader
    // makes is never one: it ends in ".kvl", or it was cut at 255 characters and is far longer.
    if (at == std::string_view::npos || at < 5 || at > 36 || fileName.substr(at - 4, 4) != ".kvl")
        return std::nullopt;
    const std::string_view stamp = fileName.substr(at + Marker.size());
    // YYYYMMDD-HHMMSS, then an optional -N
    if (stamp.size() < 15 || !allDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !allDigits(stamp.substr(9, 6)))
        return std::nullopt;
    if (stamp.size() > 15 && (stamp[15] != '-' || !allDigits(stamp.substr(16))))
        return std::nullopt;
    ConflictCopyInfo info;
    info.sessionFile = std::string(fileName.substr(0, at));
    const std::string s(stamp);
    info.keptAt = s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " + s.substr(9, 2) + ":"
        + s.substr(11, 2) + ":" + s.substr(13, 2);
    return info;
}

namespace {
void rememberFile(const std::string& path)
{
    std::string file = absoluteName(path);
    if (file != memory.file)
        memory.untoldCopy.clear();
    memory.file = std::move(file);
}
} // namespace

void RememberSessionFile(const std::string& path, std::string_view bytes)
{
    rememberFile(path);
    memory.content.assign(bytes);
    memory.stamp.reset();
}

void RememberSessionFileStamp(const std::string& path, const FileStamp& stamp)
{
    rememberFile(path);
    memory.content.clear();
    memory.stamp = stamp;
}

bool StampIsSettled(const FileStamp& stamp, std::time_t now)
{
    constexpr std::time_t SettledAfterSeconds = 3;
    return stamp.modifiedSeconds <= static_cast<std::int64_t>(now) - SettledAfterSeconds;
}

void ForgetSessionFile() { memory = Memory{}; }

SavePreparation PrepareSessionSave(const std::string& path)
{
    if (memory.file.empty() || absoluteName(path) != memory.file)
        return SavePreparation::Ready;
    // Compared only when no rewrite of it is under way: a killed one is mended first, and a running
    // one is waited for and then kept out while the file is read, so a conflict copy is one whole version.
    if (MayHaveJournal(path)) {
        const RollBack rollBack = RollBackInterruptedRewrite(path);
        if (rollBack == RollBack::Busy || rollBack == RollBack::Failed)
            return SavePreparation::Unreadable;
    }
    FileForReading file(path);
    if (!file.IsOpen())
        return file.OpenError() == ENOENT ? SavePreparation::Ready : SavePreparation::Unreadable;
    if (!file.WaitForWriters())
        return SavePreparation::Unreadable;
    if (memory.stamp && file.Stamp() == *memory.stamp)
        return SavePreparation::Ready;  // the very version read
    // Only a plain file holds a version to keep: a folder, device or pipe under that name is left to the
    // writer, which refuses it. A network error while reading is no proof that nothing changed.
    if (!file.Stamp().regular)
        return SavePreparation::Ready;
    if (!file.ReadRest(current))
        return SavePreparation::Unreadable;
    // Known by its stamp only, a version with another stamp is taken as changed, even when a save
    // elsewhere wrote the same bytes again: one copy too many rather than one lost.
    if (!memory.stamp && current == memory.content)
        return SavePreparation::Ready;
    std::string copy;
    const std::time_t when = std::time(nullptr);
    for (int attempt = 1; attempt <= 1000 && copy.empty(); ++attempt)
        if (const std::string name = ConflictCopyName(path, when, attempt); !NameIsTaken(name))
            copy = name;
    // As private as the session file: whoever may not read it may not read its copy either.
    WriteOptions sameAccess;
    sameAccess.plainFileOnly = true;
    sameAccess.exactMode = file.Access().mode & 0777;
    sameAccess.group = file.Access().group;
    if (copy.empty() || !WriteFileAtomically(copy, current, sameAccess))
        return SavePreparation::CopyNotMade;
    // That version is safe now: only a change after this one makes another copy.
    memory.content.swap(current);
    memory.stamp.reset();
    memory.untoldCopy = copy;
    return SavePreparation::Ready;
}

std::optional<std::string> FinishSessionSave(const std::string& path, std::string_view bytes)
{
    RememberSessionFile(path, bytes);
    if (memory.untoldCopy.empty())
        return std::nullopt;
    const std::string copy = std::exchange(memory.untoldCopy, {});
    return "This session was changed elsewhere (another computer or another window) since it was opened "
           "here.\r\nYour work has been saved; the other version was kept as:\r\n" + copy;
}
