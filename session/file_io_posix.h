// What the POSIX files of the writer share (file_io_posix_*.cpp): descriptors, the test seam's steps,
// where a name ends up, temporaries and locks. Not for use outside session/file_io_*.
#pragma once

#include "session/file_io.h"

#include <deque>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace file_io_detail {

#ifdef O_PATH
inline constexpr int FolderOnly = O_PATH;  // enough to look names up in a folder the user may only search
#else
inline constexpr int FolderOnly = O_RDONLY;
#endif

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }
    void reset();

private:
    int fd_;
};

// The errno a test wants this step to fail with (setting errno), or 0.
int injected(WriteStep step);
bool failStep(WriteStep step);
int openAt(int folder, const char* name, int flags, mode_t mode = 0);
int openStep(WriteStep step, int folder, const char* name, int flags, mode_t mode = 0);
bool closeStep(Fd& fd);
bool syncStep(int fd);
// Syncs a folder, so that a name made or removed in it survives a crash.
bool syncFolder(int folder);

// Writes all bytes at offset `at` (or where the descriptor stands for -1); `before`: bytes of this
// content written already; `counted`: whether WriteFaultAfterBytes applies (the content, not a journal).
bool writeAll(int fd, std::string_view bytes, off_t at, std::size_t before = 0, bool counted = true);
// Writes the content's pieces from the start of the file (or where a stream stands); how many bytes.
std::optional<std::size_t> writeContent(int fd, const ContentMaker& make, bool regularFile);
// A whole open file from its start, at most `limit` bytes (pread: the offset stays).
bool readAllAt(int fd, std::string& into, std::size_t limit);

std::string joinName(const std::string& folder, const std::string& name);
std::string workingFolder();
std::string parentName(const std::string& path);
std::deque<std::string> nameParts(const std::string& path);

// Where a name ends up: the folder that holds it, open, and its name there.
struct Place {
    Fd folder;
    std::string name;
    std::string path;   // absolute and without links, for messages and the key of a data-folder journal
    bool exists = false;
    struct stat st {};  // of the file itself when it exists (never of a link)
};
// Looks `path` up part by part as the kernel would, following a symbolic link only when it belongs to
// the user or to the owner of the folder holding it. Nothing when the name leads nowhere usable: errno
// is set, and `problem` names a link that was not followed.
std::optional<Place> findPlace(const std::string& path, std::string& problem);
// The descriptor a stream name stands for, or -1.
int streamDescriptor(const std::string& path);

// A new file of no name yet (where the file system can) or of an unused name beside `name` in `folder`,
// mode `mode` under the umask, open for reading and writing and locked while open. `temporary` is its
// name, empty while it has none.
int createTemporary(int folder, const std::string& name, mode_t mode, std::string& temporary);
// Gives the temporary its place, closing it on the way (a failed close fails it): renamed over `name`
// (`replace`), or put there only when nothing has that name; `modeAfter`, when given, once it is there
// (so that until then it is the user's alone). Removes it on failure.
bool publishTemporary(int folder, Fd& fd, const std::string& temporary, const std::string& name, bool replace,
                      std::optional<mode_t> modeAfter);
// Whether a name is one of the temporaries of the file `name`: made under that name, or a file of no
// name that got it for its rename.
enum class TemporaryKind { None, Named, ForRename };
TemporaryKind temporaryKind(const std::string& candidate, const std::string& name);

// Locks: a writer holds the file (or its journal) for writing while it works; a reader of the file
// takes it for reading, so it never reads a rewrite halfway. Each waits at most two seconds.
bool lockForWriting(int fd);
bool lockForReading(int fd);
bool lockedByAnother(int fd);
// Locks a file just made (a temporary, a journal) for as long as it is open, so that a cleaner or a
// reader sees its writer is alive.
void holdWhileOpen(int fd);

// The journal's names: beside the file, and in the user's data folder.
std::string besideJournalName(const std::string& name);
std::string dataJournalFolder();
std::string dataJournalName(const Place& place);

// What RollBackInterruptedRewrite does, on a place already found (every write of an existing file runs
// it first, holding the file's lock).
RollBack rollBackAt(const Place& place);
// The in-place road (file_io_posix_journal.cpp).
bool rewriteInPlace(const Place& place, Fd target, const ContentMaker& content);
// Removes the user's own stale temporaries of the file `name` in `folder`; how many of others are there.
int clearLeftovers(int folder, const std::string& name);

} // namespace file_io_detail
