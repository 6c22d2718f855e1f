// POSIX: the reads. A file opened without waiting, read into the caller's memory, and the locks that
// keep a reader and a writer of one file apart.
#include "session/file_io_posix.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>

namespace file_io_detail {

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

namespace {
// Takes an open file description's lock (so two windows of one program are kept apart as well as two
// programs), trying for two seconds while another holds it.
// How many times it had to wait (0: at once), or -1 when it gave up.
int lockFor(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    for (int wait = 0;; ++wait) {
#ifdef F_OFD_SETLK
        if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
#else
        if (::fcntl(fd, F_SETLK, &lock) == 0)
#endif
            return wait;
        // A file system without locks keeps nobody out: the reader and writer go on as before.
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return wait;
        // Looked at often, so that a waiting program comes next rather than the same writer again.
        if (wait == 1000)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
} // namespace

bool lockForWriting(int fd) { return lockFor(fd, F_WRLCK) >= 0; }
bool lockForReading(int fd) { return lockFor(fd, F_RDLCK) >= 0; }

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

} // namespace file_io_detail

using namespace file_io_detail;

FileForReading::FileForReading(const std::string& path, bool followLastLink)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        openError_ = ENOENT;
        return;
    }
    // Without waiting: a named pipe would otherwise hold the program until someone writes to it.
    fd_ = openAt(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK | (followLastLink ? 0 : O_NOFOLLOW));
    path_ = path;
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    takeStamp();
}

void FileForReading::takeStamp()
{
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

bool FileForReading::ReadExactly(void* into, std::size_t size)
{
    if (ReadFaultAfterBytes != NoReadFault) {
        char oneMore = 0;
        return ReadInto(into, size) == size && ReadInto(&oneMore, 1) == 0;
    }
    // The bytes and one more in one call: a read that stops short of the spare byte met the end.
    char spare = 0;
    std::size_t have = 0;
    while (fd_ >= 0) {
        struct iovec parts[2];
        int count = 0;
        if (have < size)
            parts[count++] = {static_cast<char*>(into) + have, size - have};
        parts[count++] = {&spare, 1};
        const std::size_t asked = (size - have) + 1;
        const ssize_t n = ::readv(fd_, parts, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += static_cast<std::size_t>(n);
        if (have > size)
            break;  // longer than that
        if (have == size && static_cast<std::size_t>(n) < asked)
            break;  // it stopped before the spare byte: the end
    }
    readSoFar_ += have;
    return have == size;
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

bool FileForReading::WaitForWriters()
{
    if (fd_ < 0)
        return true;
    for (int reopened = 0;; ++reopened) {
        const int waited = lockFor(fd_, F_RDLCK);
        if (waited <= 0)
            return waited == 0;
        takeStamp();  // a rewrite that finished while this waited changed it
        // One that put a new file in its place: that one is what its writer wrote.
        struct stat named {};
        if (reopened == 3 || ::stat(path_.c_str(), &named) != 0
            || (static_cast<std::uint64_t>(named.st_dev) == stamp_.device && static_cast<std::uint64_t>(named.st_ino) == stamp_.inode))
            return true;
        const int next = openAt(AT_FDCWD, path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (next < 0)
            return true;  // gone meanwhile: the version held is still whole
        ::close(fd_);
        fd_ = next;
        takeStamp();
    }
}
