// POSIX implementation of the writer. A port to another desktop system replaces this file.
#include "session/file_io.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

std::size_t WriteFaultAfterBytes = NoWriteFault;
std::size_t ReadFaultAfterBytes = NoReadFault;
std::function<int(WriteStep)> WriteFaultProbe;

namespace {
namespace fs = std::filesystem;

// The errno a test wants this step to fail with, or 0.
int injected(WriteStep step) { return WriteFaultProbe ? WriteFaultProbe(step) : 0; }

int openFile(WriteStep step, const char* name, int flags, mode_t mode = 0)
{
    if (const int e = injected(step)) {
        errno = e;
        return -1;
    }
    int fd;
    do
        fd = ::open(name, flags | O_CLOEXEC | O_NOCTTY, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool closeFile(int fd)
{
    const int e = injected(WriteStep::Close);
    // A close interrupted by a signal has still released the descriptor on Linux: never retry it.
    const bool ok = ::close(fd) == 0 || errno == EINTR;
    if (e)
        errno = e;
    return ok && !e;
}

bool syncFile(int fd)
{
    if (const int e = injected(WriteStep::Sync)) {
        errno = e;
        return false;
    }
    return ::fsync(fd) == 0;
}

// Writes all bytes at the file offset `at` on (pwrite, so the descriptor's own offset does not matter),
// or for `at` = -1 where the descriptor stands (a pipe has no offsets). `before`: bytes of this content
// written already.
bool writeAll(int fd, std::string_view bytes, off_t at, std::size_t before = 0)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 65536);
        if (WriteFaultAfterBytes != NoWriteFault) {
            if (before + done >= WriteFaultAfterBytes) {
                errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, WriteFaultAfterBytes - before - done);
        }
        if (const int e = injected(WriteStep::Write)) {
            errno = e;
            return false;
        }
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

// The file a plain open of `path` would write: symbolic links followed to the end, relative ones
// from the folder of the link. Empty when the links go round in circles.
std::string followLinks(const std::string& path)
{
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current.string();  // a file, a folder, or nothing yet: this is the name
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return current.string();  // unreadable link: let the open below fail on it
        target.resize(static_cast<std::size_t>(n));
        const fs::path next(target);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    errno = ELOOP;
    return {};
}

// Creates a new, empty file with an unused name beside `target`, with `mode` under the umask as
// a plain create would. The descriptor, or -1 with errno set.
int createTemporary(const fs::path& target, mode_t mode, std::string& name)
{
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    std::string stem = "." + target.filename().string();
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
        name = (dir / (stem + suffix)).string();
        const int fd = openFile(WriteStep::CreateTemporary, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes the content's pieces one after the other from the start of the file (or, for a pipe, where it
// stands). Once half a megabyte waits for the disc, it is sent on before the next piece is made, so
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

// Rewrites an open file in place: new content from the start, then cut to its length, then synced.
bool rewriteInPlace(int fd, const ContentMaker& make, bool regularFile)
{
    const std::optional<std::size_t> written = writeContent(fd, make, regularFile);
    if (!written)
        return false;
    if (regularFile && ::ftruncate(fd, static_cast<off_t>(*written)) != 0)
        return false;
    // A device or pipe may not sync; that is no failure of the write.
    return syncFile(fd) || !regularFile;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned newFileMode)
{
    return WriteFileAtomically(path, [bytes](const PieceSink& put) { put(bytes); }, newFileMode);
}

bool WriteFileAtomically(const std::string& path, const ContentMaker& content, unsigned newFileMode)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return false;
    // A device or pipe (/dev/stdout, /dev/null) is written as such, opened by its own name: a link to
    // a pipe (/dev/stdout -> /proc/self/fd/1 -> "pipe:[...]") names nothing that could be followed.
    if (struct stat st {}; ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        const int fd = openFile(WriteStep::OpenTarget, path.c_str(), O_WRONLY);
        if (fd < 0)
            return false;
        const bool ok = rewriteInPlace(fd, content, false);
        return closeFile(fd) && ok;
    }
    const std::string target = followLinks(path);
    if (target.empty())
        return false;

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;  // the folder cannot be searched, a path part is no folder, the name is too long
    int targetFd = -1;
    if (exists) {
        if (S_ISDIR(old.st_mode))
            return false;
        // The same test a plain open for writing makes, without changing a byte: a read-only file
        // is refused here and stays as it was.
        targetFd = openFile(WriteStep::OpenTarget, target.c_str(), O_WRONLY);
        if (targetFd < 0)
            return false;
        if (!S_ISREG(old.st_mode)) {
            // A device or a pipe (/dev/stdout) is written as such; renaming over it would replace it.
            const bool ok = rewriteInPlace(targetFd, content, false);
            return closeFile(targetFd) && ok;
        }
    }

    std::string temporary;
    const int fd = createTemporary(target, exists ? 0600 : static_cast<mode_t>(newFileMode), temporary);
    if (fd < 0) {
        const int why = errno;
        if (exists && (why == EACCES || why == EPERM)) {
            // The folder takes no new file but the file itself is writable: rewrite it in place.
            const bool ok = rewriteInPlace(targetFd, content, true);
            return closeFile(targetFd) && ok;
        }
        if (targetFd >= 0)
            ::close(targetFd);
        return false;
    }

    bool ok = true;
    if (exists) {
        // Keep owner and group where the user may set them (the group of a member, anything for root);
        // the mode is set after, as a change of owner can clear set-id bits.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
            // Neither may be set: the new file keeps the user's own, as any program's save would.
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
        ::close(targetFd);
    }
    ok = ok && writeContent(fd, content, true) && syncFile(fd);
    ok = closeFile(fd) && ok;
    if (ok) {
        if (const int e = injected(WriteStep::Rename)) {
            errno = e;
            ok = false;
        } else {
            ok = std::rename(temporary.c_str(), target.c_str()) == 0;
        }
    }
    if (!ok)
        ::unlink(temporary.c_str());
    // The folder is not synced after the rename: either content is whole at any moment, and a sync of the
    // folder would double the time of every save (and some network file systems refuse it).
    return ok;
}

FileForReading::FileForReading(const std::string& path)
{
    if (path.empty() || path.find('\0') != std::string::npos)
        return;
    do
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (fd_ < 0 && errno == EINTR);
    // Taken after the open: on a network folder the open is what fetches the file's present state.
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0) {
        stamp_.device = st.st_dev;
        stamp_.inode = st.st_ino;
        stamp_.size = st.st_size;
        stamp_.modifiedSeconds = st.st_mtim.tv_sec;
        stamp_.modifiedNanoseconds = st.st_mtim.tv_nsec;
        stamp_.regular = S_ISREG(st.st_mode);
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

bool FileForReading::ReadRest(std::string& into)
{
    if (fd_ < 0) {
        into.clear();
        return false;
    }
    // Room for the whole file and one byte more, so that the end is found by the next read. A buffer
    // that is already large enough is only written over, not cleared first.
    const std::size_t room = stamp_.regular ? static_cast<std::size_t>(stamp_.size) + 1 : 65536;
    if (into.size() < room)
        into.resize(room);
    std::size_t have = 0;
    bool ok = true;
    while (true) {
        if (have == into.size())
            into.resize(into.size() * 2);  // the file grew while being read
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

bool ReadWholeFile(const std::string& path, std::string& into)
{
    FileForReading file(path);
    return file.ReadRest(into);
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::string content;
    if (!ReadWholeFile(path, content))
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
    std::string name = folder;
    if (name.back() != '/')
        name += '/';
    return name += path;
}

bool NameIsTaken(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}
