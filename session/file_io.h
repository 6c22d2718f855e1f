// The one writer of every file the system writes (session file, text record, report, the admin
// tool's outputs), and the reads that go with it. Platform file calls live in the file_io_posix_*.cpp
// files (the write roads, the journal, the reads, the names and folders); a port replaces exactly those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Who may do what with a file: its permission bits (set-id bits included), owner and group.
struct FileAccess {
    unsigned mode = 0;
    unsigned owner = 0, group = 0;
};

// What a new file is given.
struct WriteOptions {
    unsigned newFileMode = 0666;  // a plain create's mode, under the umask
    // Instead: exactly this mode (0777 bits) and, where the user may set it, this group; where the group
    // cannot be set, the group's permission bits are left out, so the file is never more open than asked.
    std::optional<unsigned> exactMode;
    std::optional<unsigned> group;
    // A session file or a copy of one: a named pipe or a device under the name is refused (and never
    // opened, so a pipe nobody reads cannot hold the program), with `problem` naming it.
    bool plainFileOnly = false;
    // A file for its owner's eyes alone (a text record's password): a new file exactly 0600, and a
    // replaced file of the user's loses any rights of its group and of others.
    bool ownerOnly = false;
};

// The result of a write: whether it was written, and when it was not, why, in words for a message
// where the user can act on it (a link that was not followed); empty otherwise.
struct WriteOutcome {
    bool written = false;
    std::string problem;
    explicit operator bool() const { return written; }
};

// "File creation failed.", and on a second line the problem as a sentence when there is one.
std::string FileCreationFailedNotice(std::string_view problem);

// Writes `bytes` as the whole content of the file `path`. Its promises:
// - Streams: "-", /dev/stdout, /dev/stderr, /dev/fd/N, and every name of the file this process has open
//   as its standard output or error, are written to that descriptor where it stands, never truncated or
//   replaced: a shell's ">>" appends, ">" and a pipe get the content as it comes. Another device or a
//   named pipe is written as such, unless the options ask for a plain file only.
// - Links: a symbolic link, in any part of the name, is followed only when it belongs to the user writing
//   or to the owner of the folder that holds it (the kernel's rule in shared sticky folders); otherwise
//   nothing is written anywhere and `problem` names the link. A link that leads to no file is not
//   followed either: nothing is ever created through it.
// - Refusals: it fails, with the old file untouched, exactly when a plain open of the existing file for
//   writing would fail (a read-only file, a folder).
// - Modes: a new file gets the mode a plain create with newFileMode gives under the umask (and the
//   folder's group and default ACL), or exactly what `options` say. A replaced file keeps its owner,
//   group and mode, set-id bits included.
// - The rename road: where the user can give a new file the old one's owner and group (the owner in
//   one of the file's groups, or root), the content goes to a temporary file beside it (one with no name
//   until it is complete, where the file system has such files; otherwise a hidden name readable by the
//   user alone), is synced and renamed over it, so a crash leaves the old content or the new. A new file
//   is made the same way, and it and its folder are synced before the write is said to be done.
// - The in-place road: otherwise (the user is not the owner, or the folder takes no temporary file or
//   refuses the rename: sticky and read-only folders) the file is rewritten in place. A journal is made
//   first (beside the file as ".<name>.journal" where the folder takes it, otherwise in the user's data
//   folder): created anew, mode 0600, holding a header that names the file (device, inode, name), the
//   old and new contents' lengths and checks and its writer, and then the old content. It and its
//   folder are synced before the first byte of the file changes; the old content is put back when any
//   later step fails; it is removed once the new content is synced.
// - Locks: a write holds the existing file locked for writing from before its first look at a journal
//   until it is done; a reader that takes the file for reading (FileForReading::WaitForWriters) never
//   reads a rewrite halfway. A write waits at most two seconds for another, then fails.
// - Every write of an existing file first runs RollBackInterruptedRewrite. It removes the user's own
//   stale temporaries of that file too (the ones of no name need none).
// - After a failure the old file is byte for byte as it was and nothing is left beside it, except where
//   the old content could not be put back either: its journal then stays for RollBackInterruptedRewrite.
WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteOptions& options = {});
WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned newFileMode);

// The same for content made piece by piece: `make` hands each piece, in order, to the function it is
// given. Pieces already written go on to the disc while the next ones are made, so a long text made as
// it is written takes little longer than writing it.
using PieceSink = std::function<void(std::string_view)>;
using ContentMaker = std::function<void(const PieceSink&)>;
WriteOutcome WriteFileAtomically(const std::string& path, const ContentMaker& make, const WriteOptions& options = {});

// What RollBackInterruptedRewrite found.
enum class RollBack {
    NothingToDo,  // no journal of the file that its user may use, or one of a rewrite that finished
    PutBack,      // a killed rewrite's journal was put back and removed
    SetAside,     // a journal that is not of the file as it is now was kept as a copy and removed
    Busy,         // another program is writing the file and did not finish within two seconds
    Failed,       // a journal is there but could not be put back or removed: the file may be torn
};
// Before `path` is read or written: when an in-place rewrite of it was killed, puts the old content
// back from its journal and removes it, as a database rolls back a hot journal. A journal is used only
// when it is whole, has exactly one name, is a plain file of the user or of the file's owner, names
// this very file, and the file holds this rewrite's new content cut short over the old. When it holds
// the old content, the journal is removed (the file holds what it holds); when it holds the whole new
// content or anything else (a later save from another computer, a regeneration, a restored copy), the
// file is left as it is and the journal's old content is kept as a conflict copy beside the
// file ("<name>.conflict-YYYYMMDD-HHMMSS"), or where the folder takes none as a recovery file in the
// user's data folder, before the journal is removed: it is never applied later. A journal of another
// user is never used. Waits while another program is writing the file.
RollBack RollBackInterruptedRewrite(const std::string& path);

// What a reader that changes nothing (the admin tool) finds of a rewrite of `path`.
enum class RewriteState {
    None,      // no journal at the file's journal names (a name that is no usable journal, such as a
               // hard link, counts as none: it is never used)
    UnderWay,  // a program is rewriting it now
    CutShort,  // a rewrite was killed: the file may be torn, and its writer's next read or save mends it
    Stale,     // a journal of an earlier version of the file: the file is sound, the journal kept aside
               // at its writer's next read or save
};
struct RewriteLook {
    RewriteState state = RewriteState::None;
    std::string journal;  // its name, when there is one
    bool readable = false;  // whether this user could read the journal to check it (another user's
                            // journal cannot be: it is taken as cut short)
};
RewriteLook LookForInterruptedRewrite(const std::string& path);
// By a look at the names alone (no file opened): false when `path` surely has no journal.
// `nameIsNoLink`: the caller knows the name itself is no symbolic link (it opened it without following one).
bool MayHaveJournal(const std::string& path, bool nameIsNoLink = false);

// The leftovers of saves killed before they were done beside the file `path` (hidden temporaries):
// the user's own stale ones (by name, owner and age) are removed; how many others stay.
int ClearStaleLeftovers(const std::string& path);

// True when writing to `path` writes to this process's standard output (see Streams above).
bool IsStandardOutput(const std::string& path);
// True when writing to `path` continues a stream that already holds content in a file: standard output
// appended by a shell's ">>" to a file an earlier run wrote. A text's own heading (a byte-order mark)
// belongs only at the start of that file.
bool ContinuesAFile(const std::string& path);
// True when `a` and `b` name one file: the same stream, the same existing file under any name (links and
// hard links included), or, when neither exists yet, the same name.
bool NameTheSameFile(const std::string& a, const std::string& b);

// The whole content of a file, at most `limit` bytes; nothing when it cannot be opened or read, or is
// longer.
inline constexpr std::size_t DefaultReadLimit = 64u << 20;
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit = DefaultReadLimit);
// The same into `into`, whose buffer is reused; false (and `into` empty) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& into, std::size_t limit = DefaultReadLimit);

// What tells one version of a file from another without reading it: which file it is, its length and
// when its content last changed (not the status change time, which a chmod moves).
struct FileStamp {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    bool regular = false;  // a plain file (not a folder, device or pipe)
    bool operator==(const FileStamp&) const = default;
};

// A file opened for reading, with the stamp of the version it held when opened. It is opened without
// waiting: a named pipe nobody writes to opens at once (and reads nothing). Closed on destruction.
class FileForReading {
public:
    // `followLastLink` false: a name that is itself a symbolic link is not opened (OpenError ELOOP).
    explicit FileForReading(const std::string& path, bool followLastLink = true);
    ~FileForReading();
    FileForReading(const FileForReading&) = delete;
    FileForReading& operator=(const FileForReading&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    // Why it could not be opened (an errno value: ENOENT when there is no such file); 0 when open.
    int OpenError() const { return openError_; }
    const FileStamp& Stamp() const { return stamp_; }
    const FileAccess& Access() const { return access_; }
    // Reads up to `size` bytes from the current position straight into `into`; how many came (fewer
    // only at the end of the file or on a read error).
    std::size_t ReadInto(void* into, std::size_t size);
    // Exactly `size` bytes from the current position straight into `into`, and the end of the file right
    // after them (a file that grew since it was opened is found too); false otherwise. One read where the
    // file system gives it all at once.
    bool ReadExactly(void* into, std::size_t size);
    // Everything from the current position to the end into `into`, whose buffer is reused; false (and
    // `into` empty) on a read error or when more than `limit` bytes are there.
    bool ReadRest(std::string& into, std::size_t limit = DefaultReadLimit);
    // Waits (at most two seconds) while a program writes the file, then holds it for reading until
    // closed, so that no rewrite starts halfway through this read; the stamp is then taken again, and
    // where that writer put a new file under the name, the new file is opened instead. False when the
    // wait ran out.
    bool WaitForWriters();

private:
    void takeStamp();
    std::string path_;
    int fd_ = -1;
    int openError_ = 0;
    FileStamp stamp_;
    FileAccess access_;
    std::size_t readSoFar_ = 0;
};

// The name with the working folder put before it when it is relative (nothing else changed); the name
// itself when the working folder cannot be found.
std::string InWorkingFolder(const std::string& path);

// True when something (a file, a folder, a link) has that name.
bool NameIsTaken(const std::string& path);

// The user's data folder for this program: $XDG_DATA_HOME/vistrel, else ~/.local/share/vistrel; empty
// when neither can be found.
std::string UserDataFolder();
// Makes the folder and any missing folders above it, each new one with `mode` under the umask. True
// when it is there afterwards.
bool MakeFolders(const std::string& path, unsigned mode);
// Makes the folder `path` (its parent must exist) as a class folder's Sessions: where the parent is
// group-writable it takes the parent's group and is group-writable too, and where the parent passes its
// group on (set-group-ID) so does it. False, with errno set, when it cannot be made (or is there).
bool MakeFolderLikeItsParent(const std::string& path);

// Test seams, left at their defaults in the program.
// A write fails once this many bytes of the content have gone out, as a full disc would.
extern std::size_t WriteFaultAfterBytes;
inline constexpr std::size_t NoWriteFault = static_cast<std::size_t>(-1);
// A read into a caller's memory (FileForReading::ReadInto) fails once this many bytes have come in.
extern std::size_t ReadFaultAfterBytes;
inline constexpr std::size_t NoReadFault = NoWriteFault;
// The writer's platform steps; the probe, when set, is asked before each and may answer an errno
// value (ENOSPC, EIO, EACCES, ...) that the step then fails with, or 0 to let it run. ReadOld, Truncate
// and RemoveBackup come only on the in-place road: reading the old content for the journal, cutting the
// rewritten file to its new length, and removing the journal. SyncFolder: a folder synced after a name
// was made in it (a new file's, a journal's).
enum class WriteStep { OpenTarget, CreateTemporary, Write, Sync, Close, Rename, ReadOld, Truncate, RemoveBackup, SyncFolder };
extern std::function<int(WriteStep)> WriteFaultProbe;
