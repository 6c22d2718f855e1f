// The one writer of every file the system writes (session file, text record, report, the admin
// tool's outputs), and the reads that go with it. Every platform file call lives in file_io.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Writes `bytes` as the whole content of the file `path`, respecting what the user set:
// - a new file gets the mode a plain create with `newFileMode` gives under the umask (and the folder's
//   default ACL); a replaced file keeps its mode, and its owner and group where the user may set them;
// - it fails, leaving the old file untouched, exactly when a plain open of the existing file for writing
//   would fail (a read-only file, a folder);
// - a symbolic link is written through: the link stays and the file it names gets the content;
// - the content goes to a temporary file beside the file, is synced and renamed over it, so a crash
//   leaves the old content or the new one; where the folder takes no temporary file but the file is
//   writable, the file is rewritten in place and synced instead.
// False on any failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned newFileMode = 0666);

// The same for content made piece by piece: `make` hands each piece, in order, to the function it is
// given. Pieces already written go on to the disc while the next ones are made, so a long text made as
// it is written takes little longer than writing it.
using PieceSink = std::function<void(std::string_view)>;
using ContentMaker = std::function<void(const PieceSink&)>;
bool WriteFileAtomically(const std::string& path, const ContentMaker& make, unsigned newFileMode = 0666);

// The whole content of a file; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The same into `into`, whose buffer is reused; false (and `into` empty) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& into);

// What tells one version of a file from another without reading it: which file it is, its length and
// when its content last changed (not the status change time, which a chmod moves).
struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool regular = false;  // a plain file (not a folder, device or pipe)
    bool operator==(const FileStamp&) const = default;
};

// A file opened for reading, with the stamp of the version it held when opened. Closed on destruction.
class FileForReading {
public:
    explicit FileForReading(const std::string& path);
    ~FileForReading();
    FileForReading(const FileForReading&) = delete;
    FileForReading& operator=(const FileForReading&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    const FileStamp& Stamp() const { return stamp_; }
    // Reads up to `size` bytes from the current position straight into `into`; how many came (fewer
    // only at the end of the file or on a read error).
    std::size_t ReadInto(void* into, std::size_t size);
    // Everything from the current position to the end into `into`, whose buffer is reused; false (and
    // `into` empty) on a read error.
    bool ReadRest(std::string& into);

private:
    int fd_ = -1;
    FileStamp stamp_;
    std::size_t readSoFar_ = 0;
};

// The name with the working folder put before it when it is relative (nothing else changed); the name
// itself when the working folder cannot be found.
std::string InWorkingFolder(const std::string& path);

// True when something (a file, a folder, a link) has that name.
bool NameIsTaken(const std::string& path);

// Test seams, left at their defaults in the program.
// A write fails once this many bytes have gone out, as a full disc would.
extern std::size_t WriteFaultAfterBytes;
inline constexpr std::size_t NoWriteFault = static_cast<std::size_t>(-1);
// A read into a caller's memory (FileForReading::ReadInto) fails once this many bytes have come in.
extern std::size_t ReadFaultAfterBytes;
inline constexpr std::size_t NoReadFault = NoWriteFault;
// The writer's platform steps; the probe, when set, is asked before each and may answer an errno
// value (ENOSPC, EIO, EACCES, ...) that the step then fails with, or 0 to let it run.
enum class WriteStep { OpenTarget, CreateTemporary, Write, Sync, Close, Rename };
extern std::function<int(WriteStep)> WriteFaultProbe;
