// POSIX implementation of the writer. A port to another desktop system replaces this file.
#include "session/file_io.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

std::size_t WriteFaultAfterBytes = NoWriteFault;
std::size_t ReadFaultAfterBytes = NoReadFault;
std::function<int(WriteStep)> WriteFaultProbe;

namespace {

#ifdef O_PATH
constexpr int FolderOnly = O_PATH;  // enough to look names up in a folder the user may only search
#else
constexpr int FolderOnly = O_RDONLY;
#endif

// The errno a test wants this step to fail with, or 0.
int injected(WriteStep step) { return WriteFaultProbe ? WriteFaultProbe(step) : 0; }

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
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

int openAt(int folder, const char* name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::openat(folder, name, flags | O_CLOEXEC | O_NOCTTY, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int openStep(WriteStep step, int folder, const char* name, int flags, mode_t mode = 0)
{
    if (const int e = injected(step)) {
        errno = e;
        return -1;
    }
    return openAt(folder, name, flags, mode);
}

// Closes, as a step that may fail; the descriptor is released whatever happens.
bool closeStep(Fd& fd)
{
    const int e = injected(WriteStep::Close);
    // A close interrupted by a signal has still released the descriptor on Linux: never retry it.
    const bool ok = ::close(fd.release()) == 0 || errno == EINTR;
    if (e)
        errno = e;
    return ok && !e;
}

bool syncStep(int fd)
{
    if (const int e = injected(WriteStep::Sync)) {
        errno = e;
        return false;
    }
    return ::fsync(fd) == 0;
}

bool failStep(WriteStep step)
{
    if (const int e = injected(step)) {
        errno = e;
        return true;
    }
    return false;
}

// Writes all bytes at the file offset `at` on (pwrite, so the descriptor's own offset does not matter),
// or for `at` = -1 where the descriptor stands (a stream has no offsets of its own). `before`: bytes of
// this content written already; `counted`: whether WriteFaultAfterBytes applies (the content, not a backup).
bool writeAll(int fd, std::string_view bytes, off_t at, std::size_t before = 0, bool counted = true)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 65536);
        if (counted && WriteFaultAfterBytes != NoWriteFault) {
            if (before + done >= WriteFaultAfterBytes) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, WriteFaultAfterBytes - before - done);
        }
        if (failStep(WriteStep::Write))
            return false;
        const ssize_t n = at < 0 ? ::write(fd, bytes.data() + done, chunk)
                                 : ::pwrite(fd, bytes.data() + done, chunk, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes the content's pieces one after the other from the start of the file (or, for a stream, where
// it stands). Once half a megabyte waits for the disc, it is sent on before the next piece is made, so
// the disc works while the program makes the rest. The number of bytes written, or nothing on failure.
std::optional<std::size_t> writeContent(int fd, const ContentMaker& make, bool regularFile)
{
    constexpr std::size_t SendOnAfter = 512 * 1024;
    std::size_t written = 0, sent = 0;
    bool ok = true;
    make([&](std::string_view piece) {
        if (!ok || piece.empty())
            return;
#ifdef SYNC_FILE_RANGE_WRITE
        if (regularFile && written - sent >= SendOnAfter) {
            ::sync_file_range(fd, static_cast<off_t>(sent), static_cast<off_t>(written - sent), SYNC_FILE_RANGE_WRITE);
            sent = written;
        }
#endif
        ok = writeAll(fd, piece, regularFile ? static_cast<off_t>(written) : -1, written);
        written += piece.size();
    });
    if (!ok)
        return std::nullopt;
    return written;
}

// Reads a whole open file from its start, at most `limit` bytes (pread: the offset stays).
bool readAllAt(int fd, std::string& into, std::size_t limit)
{
    into.clear();
    char buffer[65536];
    while (true) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(into.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (into.size() + static_cast<std::size_t>(n) > limit) {
            errno = EFBIG;
            return false;
        }
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string joinName(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string workingFolder()
{
    char folder[PATH_MAX];
    return ::getcwd(folder, sizeof folder) ? std::string(folder) : std::string(".");
}

std::string parentName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a name ends up: the folder that holds it, open, and its name there.
struct Place {
    Fd folder;
    std::string name;
    std::string path;      // absolute and without links, for messages and the key of a data-folder backup
    bool exists = false;
    struct stat st {};     // of the file itself when it exists (never of a link)
};

std::deque<std::string> nameParts(const std::string& path)
{
    std::deque<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t slash = std::min(path.find('/', from), path.size());
        if (slash > from)
            parts.emplace_back(path, from, slash - from);
        from = slash + 1;
    }
    return parts;
}

// Looks `path` up part by part as the kernel would, following a symbolic link only when it belongs to
// the user or to the owner of the folder holding it. Nothing when the name leads nowhere usable: errno
// is set, and `problem` names a link that was not followed.
std::optional<Place> findPlace(const std::string& path, std::string& problem)
{
    if (path.empty() || path.find('\0') != std::string::npos || path.back() == '/') {
        errno = path.empty() || path.back() != '/' ? ENOENT : EISDIR;
        return std::nullopt;
    }
    std::deque<std::string> parts = nameParts(path);
    const bool absolute = path.front() == '/';
    Fd folder(openAt(AT_FDCWD, absolute ? "/" : ".", FolderOnly | O_DIRECTORY));
    std::string shown = absolute ? "/" : workingFolder();
    if (!folder)
        return std::nullopt;
    int hops = 0;
    std::string danglingLink;  // the link that gave the last part its name, if one did
    while (!parts.empty()) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        if (part == ".")
            continue;
        if (part == "..") {
            Fd up(openAt(folder.get(), "..", FolderOnly | O_DIRECTORY));
            if (!up)
                return std::nullopt;
            folder = std::move(up);
            shown = parentName(shown);
            continue;
        }
        const bool last = parts.empty();
        Place place;
        if (::fstatat(folder.get(), part.c_str(), &place.st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last)
                return std::nullopt;
            if (!danglingLink.empty()) {
                problem = "the link " + danglingLink + " leads to no file, and nothing is made through a link";
                return std::nullopt;
            }
            place.folder = std::move(folder);
            place.name = part;
            place.path = joinName(shown, part);
            return place;
        }
        if (S_ISLNK(place.st.st_mode)) {
            const std::string linkName = joinName(shown, part);
            struct stat holder {};
            if (::fstat(folder.get(), &holder) != 0)
                return std::nullopt;
            if (place.st.st_uid != ::geteuid() && place.st.st_uid != holder.st_uid) {
                problem = "the link " + linkName + " belongs to another user, so nothing was written through it";
                errno = EACCES;
                return std::nullopt;
            }
            if (++hops > 40) {
                errno = ELOOP;
                return std::nullopt;
            }
            std::string target(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(folder.get(), part.c_str(), target.data(), target.size());
            if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
                return std::nullopt;
            target.resize(static_cast<std::size_t>(n));
            if (last && danglingLink.empty())
                danglingLink = linkName;
            std::deque<std::string> more = nameParts(target);
            if (target.back() == '/' && last) {
                errno = EISDIR;
                return std::nullopt;
            }
            parts.insert(parts.begin(), more.begin(), more.end());
            if (target.front() == '/') {
                folder = Fd(openAt(AT_FDCWD, "/", FolderOnly | O_DIRECTORY));
                shown = "/";
                if (!folder)
                    return std::nullopt;
            }
            continue;
        }
        if (last) {
            place.folder = std::move(folder);
            place.name = part;
            place.path = joinName(shown, part);
            place.exists = true;
            return place;
        }
        if (!S_ISDIR(place.st.st_mode)) {
            errno = ENOTDIR;
            return std::nullopt;
        }
        Fd next(openAt(folder.get(), part.c_str(), FolderOnly | O_DIRECTORY | O_NOFOLLOW));
        if (!next)
            return std::nullopt;
        folder = std::move(next);
        shown = joinName(shown, part);
    }
    errno = EISDIR;  // the name is a folder ("/", ".", "a/..")
    return std::nullopt;
}

// The descriptor a stream name stands for, or -1: "-", /dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N, and any name of the very file that standard output or error is.
int streamDescriptor(const std::string& path)
{
    if (path == "-" || path == "/dev/stdout")
        return STDOUT_FILENO;
    if (path == "/dev/stderr")
        return STDERR_FILENO;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        const std::string_view p(prefix);
        if (path.size() > p.size() && path.compare(0, p.size(), p) == 0
            && path.find_first_not_of("0123456789", p.size()) == std::string::npos && path.size() - p.size() < 6) {
            const int fd = std::atoi(path.c_str() + p.size());
            if (::fcntl(fd, F_GETFD) >= 0)
                return fd;
        }
    }
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        return -1;
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino)
            return fd;
    }
    return -1;
}

// Writes the content to a stream where it stands; what this program wrote to it before goes first.
bool writeStream(int fd, const ContentMaker& content)
{
    std::fflush(fd == STDERR_FILENO ? stderr : stdout);
    return writeContent(fd, content, false).has_value();
}

// Creates a new, empty file with an unused name beside `name` in `folder`, with `mode` under the umask
// as a plain create would, open for reading and writing. The descriptor, or -1 with errno set.
int createTemporary(int folder, const std::string& name, mode_t mode, std::string& temporary)
{
    std::string stem = "." + name;
    // A name near the file system's limit leaves no room for the suffix: use a short one then.
    if (stem.size() + 8 > 255)
        stem = ".vistrel";
    static unsigned counter = 0;
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ (static_cast<unsigned long long>(::getpid()) << 32);
    for (int attempt = 0; attempt < 100; ++attempt) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL + ++counter;
        std::string suffix = ".";
        for (int i = 0; i < 6; ++i)
            suffix += digits[(seed >> (10 + 5 * i)) % 36];
        temporary = stem + suffix;
        const int fd = openStep(WriteStep::CreateTemporary, folder, temporary.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives a new file the mode and group `options` ask for exactly (nothing when they ask for none).
bool applyExactAccess(int fd, const WriteOptions& options)
{
    bool groupSet = !options.group;
    if (options.group)
        groupSet = ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(*options.group)) == 0;
    if (!options.exactMode)
        return true;
    const mode_t mode = static_cast<mode_t>(*options.exactMode & 0777);
    return ::fchmod(fd, groupSet ? mode : (mode & ~static_cast<mode_t>(S_IRWXG))) == 0;
}

// --- Backups of the in-place road -------------------------------------------------------------

std::string besideBackupName(const std::string& name) { return "." + name + ".backup"; }

// The backup's name in the user's data folder: the file's name and a hash of its whole name, so that
// files of one name in different folders never share one.
std::string dataBackupName(const Place& place)
{
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (const char c : place.path) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return place.name.substr(0, 200) + "." + hex + ".backup";
}

std::string dataBackupFolder()
{
    const std::string data = UserDataFolder();
    return data.empty() ? data : data + "/Backups";
}

// Locks a backup for as long as its descriptor is open, so that a reader sees the rewrite is alive.
void lockWhileOpen(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    ::fcntl(fd, F_OFD_SETLK, &lock);
#else
    ::fcntl(fd, F_SETLK, &lock);
#endif
}

bool lockedByAnother(int fd)
{
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_GETLK
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return false;
#else
    if (::fcntl(fd, F_GETLK, &lock) != 0)
        return false;
#endif
    return lock.l_type != F_UNLCK;
}

// Gives `temporary` the name `name` in `folder`, never replacing a file of that name.
bool publishUnder(int folder, const std::string& temporary, const std::string& name)
{
    if (failStep(WriteStep::Rename))
        return false;
#ifdef RENAME_NOREPLACE
    if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0)
        return false;
    ::unlinkat(folder, temporary.c_str(), 0);
    return true;
}

struct Backup {
    Fd fd;      // open, and locked while open
    Fd folder;
    std::string name;
};

// Why a backup could not go beside the file: the folder takes no new file there, or one of that name
// (another user's) is in the way. Anything else (a full disc, a disc error) fails the write.
bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EEXIST || error == ENAMETOOLONG;
}

std::optional<Backup> makeBackupIn(Fd folder, const std::string& name, std::string_view old)
{
    if (name.size() > 255) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    std::string temporary;
    Fd fd(createTemporary(folder.get(), name, 0600, temporary));
    if (!fd)
        return std::nullopt;
    lockWhileOpen(fd.get());
    if (!writeAll(fd.get(), old, 0, 0, false) || !syncStep(fd.get()) || !publishUnder(folder.get(), temporary, name)) {
        const int why = errno;
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        errno = why;
        return std::nullopt;
    }
    return Backup{std::move(fd), std::move(folder), name};
}

// A synced backup of `old` for the rewrite of `place`: beside it where the folder takes one, otherwise
// in the user's data folder.
std::optional<Backup> makeBackup(const Place& place, std::string_view old)
{
    if (Fd beside(::fcntl(place.folder.get(), F_DUPFD_CLOEXEC, 0)); beside) {
        if (auto backup = makeBackupIn(std::move(beside), besideBackupName(place.name), old))
            return backup;
        if (!folderRefuses(errno))
            return std::nullopt;
    }
    const std::string data = dataBackupFolder();
    if (data.empty() || !MakeFolders(data, 0700))
        return std::nullopt;
    Fd folder(openAt(AT_FDCWD, data.c_str(), FolderOnly | O_DIRECTORY));
    if (!folder)
        return std::nullopt;
    return makeBackupIn(std::move(folder), dataBackupName(place), old);
}

// Puts `old` back as the whole content of the file and syncs it.
bool putBack(const Place& place, std::string_view old)
{
    Fd fd(openAt(place.folder.get(), place.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK));
    return fd && writeAll(fd.get(), old, 0, 0, false) && ::ftruncate(fd.get(), static_cast<off_t>(old.size())) == 0
        && ::fsync(fd.get()) == 0;
}

bool removeBackup(const Backup& backup)
{
    return !failStep(WriteStep::RemoveBackup) && ::unlinkat(backup.folder.get(), backup.name.c_str(), 0) == 0;
}

// The in-place road: a synced backup of the old content, the new content over the old, cut to its length
// and synced, then the backup removed. The backup is put back when any step after it fails.
bool rewriteInPlace(const Place& place, Fd target, const ContentMaker& content)
{
    std::string old;
    if (failStep(WriteStep::ReadOld))
        return false;
    {
        Fd reading(openAt(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
        if (!reading || !readAllAt(reading.get(), old, std::numeric_limits<std::size_t>::max()))
            return false;
    }
    std::optional<Backup> backup = makeBackup(place, old);
    if (!backup)
        return false;
    std::optional<std::size_t> written = writeContent(target.get(), content, true);
    bool ok = written.has_value() && !failStep(WriteStep::Truncate)
        && ::ftruncate(target.get(), static_cast<off_t>(*written)) == 0 && syncStep(target.get());
    ok = closeStep(target) && ok;
    ok = ok && removeBackup(*backup);
    if (ok)
        return true;
    const int why = errno;
    // The backup goes only once the old content is whole again; otherwise it stays for the next reader.
    if (putBack(place, old))
        ::unlinkat(backup->folder.get(), backup->name.c_str(), 0);
    errno = why;
    return false;
}

// The rename road for an existing file; nothing (and no temporary file left) when the folder refuses
// the temporary file or the rename, or the new file cannot be given the old one's owner and group: the
// in-place road is taken then. False on any other failure.
std::optional<bool> replaceByRename(const Place& place, const ContentMaker& content)
{
    std::string temporary;
    Fd fd(createTemporary(place.folder.get(), place.name, 0600, temporary));
    if (!fd) {
        if (errno == EACCES || errno == EPERM)
            return std::nullopt;
        return false;
    }
    auto dropTemporary = [&] {
        const int why = errno;
        ::unlinkat(place.folder.get(), temporary.c_str(), 0);
        errno = why;
    };
    // Owner and group first: a change of owner can clear set-id bits, so the mode comes after.
    if (::fchown(fd.get(), place.st.st_uid, place.st.st_gid) != 0) {
        fd.reset();
        dropTemporary();
        return std::nullopt;
    }
    bool ok = ::fchmod(fd.get(), place.st.st_mode & 07777) == 0;
    ok = ok && writeContent(fd.get(), content, true) && syncStep(fd.get());
    ok = closeStep(fd) && ok;
    if (!ok) {
        dropTemporary();
        return false;
    }
    if (!failStep(WriteStep::Rename)
        && ::renameat(place.folder.get(), temporary.c_str(), place.folder.get(), place.name.c_str()) == 0)
        return true;
    const int why = errno;
    dropTemporary();
    // Refused by the folder (or a file system that renames no open file): the in-place road then.
    if (why == EACCES || why == EPERM || why == EBUSY || why == ETXTBSY)
        return std::nullopt;
    errno = why;
    return false;
}

// A new file: made beside under a temporary name and renamed to its own once complete.
bool createByRename(const Place& place, const ContentMaker& content, const WriteOptions& options)
{
    std::string temporary;
    Fd fd(createTemporary(place.folder.get(), place.name, static_cast<mode_t>(options.newFileMode), temporary));
    if (!fd)
        return false;
    bool ok = applyExactAccess(fd.get(), options);
    ok = ok && writeContent(fd.get(), content, true) && syncStep(fd.get());
    ok = closeStep(fd) && ok;
    ok = ok && !failStep(WriteStep::Rename)
        && ::renameat(place.folder.get(), temporary.c_str(), place.folder.get(), place.name.c_str()) == 0;
    if (!ok) {
        const int why = errno;
        ::unlinkat(place.folder.get(), temporary.c_str(), 0);
        errno = why;
    }
    return ok;
}

RollBack rollBackAt(const Place& place);

} // namespace

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteOptions& options)
{
    return WriteFileAtomically(path, [bytes](const PieceSink& put) { put(bytes); }, options);
}

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned newFileMode)
{
    WriteOptions options;
    options.newFileMode = newFileMode;
    return WriteFileAtomically(path, bytes, options);
}

WriteOutcome WriteFileAtomically(const std::string& path, const ContentMaker& content, const WriteOptions& options)
{
    WriteOutcome outcome;
    if (path.empty() || path.find('\0') != std::string::npos)
        return outcome;
    if (const int stream = streamDescriptor(path); stream >= 0) {
        outcome.written = writeStream(stream, content);
        return outcome;
    }
    std::optional<Place> place = findPlace(path, outcome.problem);
    if (!place)
        return outcome;
    if (!place->exists) {
        outcome.written = createByRename(*place, content, options);
        return outcome;
    }
    if (S_ISDIR(place->st.st_mode)) {
        errno = EISDIR;
        return outcome;
    }
    if (!S_ISREG(place->st.st_mode) && options.plainFileOnly) {
        outcome.problem = place->path + " is a named pipe or a device, not a file, so nothing was written to it";
        errno = EINVAL;
        return outcome;
    }
    // The same test a plain open for writing makes, without changing a byte: a read-only file is refused
    // here and stays as it was.
    Fd target(openStep(WriteStep::OpenTarget, place->folder.get(), place->name.c_str(), O_WRONLY | O_NOFOLLOW));
    if (!target)
        return outcome;
    if (!S_ISREG(place->st.st_mode)) {
        // A device or a named pipe is written as such; renaming over it would replace it.
        outcome.written = writeContent(target.get(), content, false).has_value() && closeStep(target);
        return outcome;
    }
    // What a killed rewrite left is put back first, so that its backup never stands in for this content.
    const RollBack before = rollBackAt(*place);
    if (before == RollBack::Busy || before == RollBack::Failed) {
        errno = EBUSY;
        return outcome;
    }
    if (before == RollBack::PutBack && ::fstatat(place->folder.get(), place->name.c_str(), &place->st, AT_SYMLINK_NOFOLLOW) != 0)
        return outcome;

    const bool canKeepOwner = ::geteuid() == 0 || place->st.st_uid == ::geteuid();
    if (canKeepOwner) {
        if (const std::optional<bool> replaced = replaceByRename(*place, content)) {
            outcome.written = *replaced;
            return outcome;
        }
    }
    outcome.written = rewriteInPlace(*place, std::move(target), content);
    return outcome;
}

namespace {
// Puts back the backup of a killed rewrite of the file at `place` (see RollBackInterruptedRewrite).
RollBack rollBackAt(const Place& place)
{
    RollBack result = RollBack::NothingToDo;
    struct Where {
        int folder;
        std::string name;
    };
    // Almost always there is no backup: a look at each name, before anything is opened, says so.
    std::vector<Where> places;
    struct stat seen {};
    if (std::string beside = besideBackupName(place.name);
        ::fstatat(place.folder.get(), beside.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0)
        places.push_back({place.folder.get(), std::move(beside)});
    Fd dataFolder;
    if (const std::string data = dataBackupFolder(); !data.empty()) {
        std::string name = dataBackupName(place);
        if (::fstatat(AT_FDCWD, (data + "/" + name).c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
            dataFolder = Fd(openAt(AT_FDCWD, data.c_str(), FolderOnly | O_DIRECTORY));
            if (dataFolder)
                places.push_back({dataFolder.get(), std::move(name)});
        }
    }
    for (const Where& where : places) {
        Fd backup(openAt(where.folder, where.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
        struct stat st {};
        if (!backup || ::fstat(backup.get(), &st) != 0 || !S_ISREG(st.st_mode)
            || (st.st_uid != ::geteuid() && st.st_uid != place.st.st_uid))
            continue;  // none, or another user's: never used
        // A rewrite still running holds its backup locked; give it a moment to finish.
        for (int wait = 0; lockedByAnother(backup.get()); ++wait) {
            if (wait == 100)
                return RollBack::Busy;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (::fstat(backup.get(), &st) != 0 || st.st_nlink == 0)
            continue;  // that rewrite finished and removed it
        std::string old;
        if (!readAllAt(backup.get(), old, std::numeric_limits<std::size_t>::max()) || !putBack(place, old)
            || ::unlinkat(where.folder, where.name.c_str(), 0) != 0)
            return RollBack::Failed;
        result = RollBack::PutBack;
    }
    return result;
}
} // namespace

namespace {
// Whether `path` may have the backup of a killed rewrite, by a look at the names alone: there almost
// never is one, and a login then opens nothing more than the session file. A name that is a link, or
// a data folder that holds backups, sends the caller the whole way.
bool mayHaveBackup(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
        return S_ISLNK(st.st_mode);
    const std::size_t slash = path.rfind('/');
    const std::string beside = slash == std::string::npos
        ? besideBackupName(path)
        : path.substr(0, slash + 1) + besideBackupName(path.substr(slash + 1));
    if (::lstat(beside.c_str(), &st) == 0)
        return true;
    const std::string data = dataBackupFolder();
    return !data.empty() && ::stat(data.c_str(), &st) == 0;
}
} // namespace

RollBack RollBackInterruptedRewrite(const std::string& path)
{
    if (!mayHaveBackup(path))
        return RollBack::NothingToDo;
    std::string problem;
    const std::optional<Place> place = findPlace(path, problem);
    if (!place || !place->exists || !S_ISREG(place->st.st_mode))
        return RollBack::NothingToDo;
    return rollBackAt(*place);
}

std::string FileCreationFailedNotice(std::string_view problem)
{
    std::string notice = "File creation failed.";
    if (!problem.empty()) {
        std::string reason(problem);
        reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
        notice += "\r\n" + reason + ".";
    }
    return notice;
}

bool IsStandardOutput(const std::string& path) { return streamDescriptor(path) == STDOUT_FILENO; }

bool ContinuesAFile(const std::string& path)
{
    const int stream = streamDescriptor(path);
    struct stat st {};
    return stream >= 0 && ::fstat(stream, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}

bool NameTheSameFile(const std::string& a, const std::string& b)
{
    const int streamA = streamDescriptor(a), streamB = streamDescriptor(b);
    if (streamA >= 0 || streamB >= 0)
        return streamA == streamB;
    struct stat sa {}, sb {};
    const bool hasA = ::stat(a.c_str(), &sa) == 0, hasB = ::stat(b.c_str(), &sb) == 0;
    if (hasA && hasB)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (hasA || hasB)
        return false;
    // Neither is there yet: the same name, spelled the same from the root.
    auto absolute = [](const std::string& p) {
        std::string whole = p.front() == '/' ? p : joinName(workingFolder(), p);
        std::deque<std::string> kept;
        for (std::string& part : nameParts(whole)) {
            if (part == ".")
                continue;
            if (part == "..") {
                if (!kept.empty())
                    kept.pop_back();
                continue;
            }
            kept.push_back(std::move(part));
        }
        std::string out;
        for (const std::string& part : kept)
            out += "/" + part;
        return out;
    };
    return !a.empty() && !b.empty() && absolute(a) == absolute(b);
}

FileForReading::FileForReading(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        openError_ = ENOENT;
        return;
    }
    // Without waiting: a named pipe would otherwise hold the program until someone writes to it.
    fd_ = openAt(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    // Taken after the open: on a network folder the open is what fetches the file's present state.
    struct stat st {};
    if (::fstat(fd_, &st) == 0) {
        stamp_.device = st.st_dev;
        stamp_.inode = st.st_ino;
        stamp_.size = st.st_size;
        stamp_.modifiedSeconds = st.st_mtim.tv_sec;
        stamp_.modifiedNanoseconds = st.st_mtim.tv_nsec;
        stamp_.regular = S_ISREG(st.st_mode);
        access_.mode = st.st_mode & 07777;
        access_.owner = st.st_uid;
        access_.group = st.st_gid;
    }
}

FileForReading::~FileForReading()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t FileForReading::ReadInto(void* into, std::size_t size)
{
    auto* bytes = static_cast<char*>(into);
    if (ReadFaultAfterBytes != NoReadFault)
        size = std::min(size, ReadFaultAfterBytes - std::min(ReadFaultAfterBytes, readSoFar_));
    std::size_t have = 0;
    while (fd_ >= 0 && have < size) {
        const ssize_t n = ::read(fd_, bytes + have, size - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    readSoFar_ += have;
    return have;
}

bool FileForReading::ReadRest(std::string& into, std::size_t limit)
{
    if (fd_ < 0) {
        into.clear();
        return false;
    }
    // Room for the whole file and one byte more, so that the end is found by the next read. A buffer
    // that is already large enough is only written over, not cleared first.
    const std::size_t expected = stamp_.regular ? static_cast<std::size_t>(stamp_.size) : 65536;
    const std::size_t room = std::min(expected, limit) + 1;
    if (into.size() < room)
        into.resize(room);
    std::size_t have = 0;
    bool ok = true;
    while (true) {
        if (have > limit) {
            ok = false;  // longer than anything this reader takes (a device that never ends)
            break;
        }
        if (have == into.size())
            into.resize(std::min(into.size() * 2, limit + 1));  // the file grew while being read
        const ssize_t n = ::read(fd_, into.data() + have, into.size() - have);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        have += static_cast<std::size_t>(n);
    }
    into.resize(ok ? have : 0);
    return ok;
}

bool ReadWholeFile(const std::string& path, std::string& into, std::size_t limit)
{
    FileForReading file(path);
    return file.ReadRest(into, limit);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t limit)
{
    std::string content;
    if (!ReadWholeFile(path, content, limit))
        return std::nullopt;
    return content;
}

std::string InWorkingFolder(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder) == nullptr)
        return path;
    return joinName(folder, path);
}

bool NameIsTaken(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::string UserDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return joinName(data, "vistrel");
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return joinName(home, ".local/share/vistrel");
    return {};
}

bool MakeFolders(const std::string& path, unsigned mode)
{
    if (path.empty())
        return false;
    std::string sofar = path.front() == '/' ? "" : ".";
    for (const std::string& part : nameParts(path)) {
        sofar += "/" + part;
        if (::mkdir(sofar.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolderLikeItsParent(const std::string& path)
{
    struct stat parent {};
    if (::stat(parentName(path).c_str(), &parent) != 0 || ::mkdir(path.c_str(), 0777) != 0)
        return false;
    if (!(parent.st_mode & S_IWGRP))
        return true;
    struct stat made {};
    if (::stat(path.c_str(), &made) != 0)
        return false;
    // The class's group, then its rights: a change of group may clear the set-group-ID bit.
    if (made.st_gid != parent.st_gid && ::chown(path.c_str(), static_cast<uid_t>(-1), parent.st_gid) != 0)
        return false;  // not a member of the class's group: its members could not write here
    const mode_t mode = (made.st_mode & 07777) | S_IRWXG | (parent.st_mode & S_ISGID);
    return ::chmod(path.c_str(), mode) == 0;
}
