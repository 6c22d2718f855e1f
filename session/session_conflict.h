// Conflict copies: when a session file was changed elsewhere (another computer, another copy of the
// program) since this program last read or wrote it, a save first keeps that other version beside it.
#pragma once

#include "session/file_io.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// "<session file>.conflict-YYYYMMDD-HHMMSS" in local time, "-N" added for the N-th name of one second
// (N >= 2). The loader opens only names ending in ".kvl", so it never takes a conflict copy for a session.
std::string ConflictCopyName(const std::string& sessionFile, std::time_t when, int attempt = 1);

struct ConflictCopyInfo {
    std::string sessionFile;  // the file name it is a copy of, "ANN.kvl"
    std::string keptAt;       // "2026-12-16 04:31:00"
};
// What a file name (without folder) is a conflict copy of; nothing for any other name, and nothing for
// every name the loader opens.
std::optional<ConflictCopyInfo> ParseConflictCopyName(std::string_view fileName);

// Remembers the content this program just read from or wrote to the session file `path`: the bytes
// themselves.
void RememberSessionFile(const std::string& path, std::string_view bytes);
// Remembers the version of `path` this program just read by its stamp alone, when that stamp is settled
// (see below): a later change gives the file another inode, length or modification time.
void RememberSessionFileStamp(const std::string& path, const FileStamp& stamp);
// True when a file's modification time lies at least a few seconds back by this computer's clock. A
// change made in the same tick of the file system's clock as the version read (two seconds on some
// network folders) might leave the time as it was; such a version is remembered by its bytes instead.
// A time ahead of this clock (a server whose clock runs fast) is not settled either.
bool StampIsSettled(const FileStamp& stamp, std::time_t now);
// As at program start: no session file read or written yet.
void ForgetSessionFile();

// What a save may do with the file it is about to replace.
enum class SavePreparation {
    Ready,        // replace it (a conflict copy of another version has been kept where there was one)
    Unreadable,   // it is there but could not be read to compare: it must not be replaced
    CopyNotMade,  // it holds another version that could not be kept beside it: it must not be replaced
};
// Before a save to `path`: when the file there is not what this program last read or wrote of it,
// keeps it as a conflict copy with the file's own mode and group. A file this program never read or
// wrote is replaced as before (the supervisor's generation); one that is gone is nothing to lose. The
// file is compared only when no rewrite of it is under way (a killed one is mended first, a running one
// waited for and kept out during the read), so a conflict copy is always one save's whole version.
SavePreparation PrepareSessionSave(const std::string& path);
// After a successful save of `bytes` to `path`: remembers them, and gives the notice that names a
// conflict copy kept for this file and not yet told.
std::optional<std::string> FinishSessionSave(const std::string& path, std::string_view bytes);
