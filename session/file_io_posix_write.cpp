// POSIX: the write roads. A stream where it stands; a new file made under no name (or a private
// temporary one) and put in place once synced; an existing file replaced by rename where its owner and
// group can be kept, otherwise rewritten in place under its journal (file_io_posix_journal.cpp).
#include "session/file_io_posix.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace file_io_detail {

int injected(WriteStep step) { return WriteFaultProbe ? WriteFaultProbe(step) : 0; }

int openStep(WriteStep step, int folder, const char* name, int flags, mode_t mode)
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
bool writeAll(int fd, std::string_view bytes, off_t at, std::size_t before, bool counted)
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

bool syncFolder(int folder)
{
    if (failStep(WriteStep::SyncFolder))
        return false;
    // A folder opened only to look names up cannot be synced: open it for reading.
    Fd readable(openAt(folder, ".", O_RDONLY | O_DIRECTORY));
    if (!readable)
        return errno == EACCES;  // a folder the user may only search: its owner's file system decides
    return ::fsync(readable.get()) == 0 || errno == EINVAL || errno == EROFS;
}

void holdWhileOpen(int fd)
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

namespace {
constexpr std::string_view TemporaryDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporarySuffix = 6;

std::string temporaryStem(const std::string& name)
{
    // A name near the file system's limit leaves no room for the suffix: use a short one then.
    std::string stem = "." + name;
    return stem.size() + 8 > 255 ? std::string(".vistrel") : stem;
}

// An unused name for a temporary of `name`: its stem, a dot and six random letters or digits; a file
// of no name that gets one only for its rename has a "~" before them (it is held locked from before it
// has the name, so one that is not held is a killed writer's).
std::string randomTemporaryName(const std::string& name, bool forRename)
{
    static unsigned counter = 0;
    static auto seed = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ (static_cast<unsigned long long>(::getpid()) << 32);
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL + ++counter;
    std::string suffix = forRename ? ".~" : ".";
    for (std::size_t i = 0; i < TemporarySuffix; ++i)
        suffix += TemporaryDigits[(seed >> (10 + 5 * i)) % TemporaryDigits.size()];
    return temporaryStem(name) + suffix;
}

#ifdef O_TMPFILE
// Files of no name are linked in through /proc/self/fd, which needs no privilege.
bool canLinkUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}
#endif

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
} // namespace

int createTemporary(int folder, const std::string& name, mode_t mode, std::string& temporary)
{
    temporary.clear();
    if (const int e = injected(WriteStep::CreateTemporary)) {
        errno = e;
        return -1;
    }
#ifdef O_TMPFILE
    // No name at all until it is complete: a save killed halfway leaves nothing anyone can read.
    if (canLinkUnnamedFiles()) {
        const int fd = openAt(folder, ".", O_RDWR | O_TMPFILE, mode);
        if (fd >= 0)
            return fd;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            return -1;  // the folder refuses it (rights, a full disc): a named one would be refused too
    }
#endif
    // A hidden name, readable by the user alone while the content is written; the mode asked for is
    // given when it is complete (applyFinalMode).
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = randomTemporaryName(name, false);
        const int fd = openAt(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            holdWhileOpen(fd);
            return fd;
        }
        if (errno != EEXIST) {
            temporary.clear();
            return -1;
        }
    }
    temporary.clear();
    errno = EEXIST;
    return -1;
}

TemporaryKind temporaryKind(const std::string& candidate, const std::string& name)
{
    const std::string stem = temporaryStem(name);
    if (candidate.compare(0, stem.size(), stem) != 0 || candidate.size() <= stem.size() || candidate[stem.size()] != '.')
        return TemporaryKind::None;
    const bool forRename = candidate.size() > stem.size() + 1 && candidate[stem.size() + 1] == '~';
    const std::size_t digitsAt = stem.size() + (forRename ? 2 : 1);
    if (candidate.size() != digitsAt + TemporarySuffix
        || candidate.find_first_not_of(TemporaryDigits, digitsAt) != std::string::npos)
        return TemporaryKind::None;
    return forRename ? TemporaryKind::ForRename : TemporaryKind::Named;
}

bool publishTemporary(int folder, Fd& fd, const std::string& temporary, const std::string& name, bool replace,
                      std::optional<mode_t> modeAfter)
{
    std::string named = temporary;
    // Kept open past the close, so the rights are given once the file has its place.
    Fd kept(modeAfter ? ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0) : -1);
    auto fail = [&] {
        const int why = errno;
        fd.reset();
        if (!named.empty())
            ::unlinkat(folder, named.c_str(), 0);
        errno = why;
        return false;
    };
    if (modeAfter && !kept)
        return fail();
    auto giveMode = [&] { return !modeAfter || ::fchmod(kept.get(), *modeAfter) == 0; };
    if (named.empty()) {
        // A file of no name gets one: the final name when nothing may be replaced (linking never
        // replaces), else a hidden one for the rename, for as short a time as the calls take.
        const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
        if (!replace) {
            if (failStep(WriteStep::Rename) || ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
                return fail();
            named = name;
            if (!closeStep(fd))
                return fail();
            return giveMode();
        }
        holdWhileOpen(fd.get());
        for (int attempt = 0; attempt < 100 && named.empty(); ++attempt) {
            std::string candidate = randomTemporaryName(name, true);
            if (::linkat(AT_FDCWD, self.c_str(), folder, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0)
                named = std::move(candidate);
            else if (errno != EEXIST)
                return fail();
        }
        if (named.empty())
            return fail();
    }
    if (!closeStep(fd))
        return fail();
    if (failStep(WriteStep::Rename))
        return fail();
    if (replace) {
        if (::renameat(folder, named.c_str(), folder, name.c_str()) != 0)
            return fail();
        return giveMode();
    }
#ifdef RENAME_NOREPLACE
    if (::renameat2(folder, named.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0)
        return giveMode();
    if (errno != EINVAL && errno != ENOSYS)
        return fail();
#endif
    if (::linkat(folder, named.c_str(), folder, name.c_str(), 0) != 0)
        return fail();
    ::unlinkat(folder, named.c_str(), 0);
    return giveMode();
}

int clearLeftovers(int folder, const std::string& name)
{
    constexpr std::time_t StaleAfterSeconds = 10;
    Fd listing(openAt(folder, ".", O_RDONLY | O_DIRECTORY));
    if (!listing)
        return 0;
    DIR* dir = ::fdopendir(listing.get());
    if (!dir)
        return 0;
    listing.release();
    const std::time_t now = std::time(nullptr);
    int others = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        const TemporaryKind kind = temporaryKind(candidate, name);
        if (kind == TemporaryKind::None)
            continue;
        struct stat st {};
        if (::fstatat(folder, candidate.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const std::time_t changed = st.st_mtime;  // a writer that is alive writes on (and holds it)
        bool removed = false;
        // The user's own, of one name, held by no program (and, for one that was made under its name and
        // only then locked, untouched for a while): a killed save's.
        const bool oldEnough = kind == TemporaryKind::ForRename || now - changed >= StaleAfterSeconds;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 && oldEnough) {
            Fd look(openAt(folder, candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
            removed = look && !lockedByAnother(look.get()) && ::unlinkat(folder, candidate.c_str(), 0) == 0;
        }
        others += !removed;
    }
    ::closedir(dir);
    return others;
}

} // namespace file_io_detail

using namespace file_io_detail;

namespace {
// Writes the content to a stream where it stands; what this program wrote to it before goes first.
bool writeStream(int fd, const ContentMaker& content)
{
    std::fflush(fd == STDERR_FILENO ? stderr : stdout);
    return writeContent(fd, content, false).has_value();
}

// Gives a new file, once complete, the rights `options` ask for: exactly the mode and group asked, the
// owner's alone, or (for a named temporary, made private) what a plain create would have given.
bool applyFinalMode(int fd, const WriteOptions& options, bool named)
{
    bool groupSet = !options.group;
    if (options.group)
        groupSet = ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(*options.group)) == 0;
    if (options.ownerOnly)
        return ::fchmod(fd, 0600) == 0;
    if (options.exactMode) {
        const mode_t mode = static_cast<mode_t>(*options.exactMode & 0777);
        return ::fchmod(fd, groupSet ? mode : (mode & ~static_cast<mode_t>(S_IRWXG))) == 0;
    }
    if (named)
        return ::fchmod(fd, static_cast<mode_t>(options.newFileMode & 0777) & ~currentUmask()) == 0;
    return true;
}

// The rename road for an existing file; nothing (and no temporary file left) when the folder refuses
// the temporary file or the rename, or the new file cannot be given the old one's owner and group: the
// in-place road is taken then. False on any other failure.
std::optional<bool> replaceByRename(const Place& place, const ContentMaker& content, const WriteOptions& options)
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
        if (!temporary.empty())
            ::unlinkat(place.folder.get(), temporary.c_str(), 0);
        errno = why;
    };
    // Owner and group first: a change of owner can clear set-id bits, so the mode comes after. Until
    // then the file is the user's alone.
    if (::fchown(fd.get(), place.st.st_uid, place.st.st_gid) != 0) {
        fd.reset();
        dropTemporary();
        return std::nullopt;
    }
    mode_t mode = place.st.st_mode & 07777;
    if (options.ownerOnly)
        mode &= ~static_cast<mode_t>(077);
    // The user's alone until it has replaced the file: a copy left by a kill is nobody else's to read.
    bool ok = writeContent(fd.get(), content, true) && syncStep(fd.get());
    if (!ok) {
        fd.reset();
        dropTemporary();
        return false;
    }
    // Without a sync of the folder a crash leaves the old content or the new: both whole.
    if (publishTemporary(place.folder.get(), fd, temporary, place.name, true, mode))
        return true;
    const int why = errno;
    // Refused by the folder (or a file system that renames no open file): the in-place road then.
    if (why == EACCES || why == EPERM || why == EBUSY || why == ETXTBSY)
        return std::nullopt;
    errno = why;
    return false;
}

// A new file: made under no name (or a private temporary one), put in place once complete, and synced
// with its folder, so that a file said to be written is there after a crash.
bool createByRename(const Place& place, const ContentMaker& content, const WriteOptions& options)
{
    std::string temporary;
    const mode_t mode = options.ownerOnly || options.exactMode ? 0600 : static_cast<mode_t>(options.newFileMode);
    Fd fd(createTemporary(place.folder.get(), place.name, mode, temporary));
    if (!fd)
        return false;
    bool ok = writeContent(fd.get(), content, true) && syncStep(fd.get())
        && applyFinalMode(fd.get(), options, !temporary.empty());
    if (!ok) {
        const int why = errno;
        fd.reset();
        if (!temporary.empty())
            ::unlinkat(place.folder.get(), temporary.c_str(), 0);
        errno = why;
        return false;
    }
    if (!publishTemporary(place.folder.get(), fd, temporary, place.name, false, std::nullopt))
        return false;
    if (!syncFolder(place.folder.get())) {
        // Not said to be there unless it will be after a crash: it goes again.
        const int why = errno;
        ::unlinkat(place.folder.get(), place.name.c_str(), 0);
        errno = why;
        return false;
    }
    return true;
}

// Opens the existing file at `place` for writing and takes its lock. When the name was given to
// another file while this waited (a rename by another writer), `place` is looked up again.
Fd openAndLock(std::optional<Place>& place, const std::string& path, std::string& problem)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        Fd target(openStep(WriteStep::OpenTarget, place->folder.get(), place->name.c_str(), O_WRONLY | O_NOFOLLOW));
        if (!target)
            return target;
        if (!lockForWriting(target.get())) {
            errno = EBUSY;
            return Fd();
        }
        struct stat now {}, named {};
        if (::fstat(target.get(), &now) == 0 && ::fstatat(place->folder.get(), place->name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && now.st_dev == named.st_dev && now.st_ino == named.st_ino) {
            place->st = now;
            return target;
        }
        target.reset();
        place = findPlace(path, problem);
        if (!place || !place->exists || !S_ISREG(place->st.st_mode))
            break;
    }
    errno = EBUSY;
    return Fd();
}
} // namespace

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
    if (!S_ISREG(place->st.st_mode)) {
        // A device or a named pipe is written as such; renaming over it would replace it.
        Fd target(openStep(WriteStep::OpenTarget, place->folder.get(), place->name.c_str(), O_WRONLY | O_NOFOLLOW));
        outcome.written = target && writeContent(target.get(), content, false).has_value() && closeStep(target);
        return outcome;
    }
    // The same test a plain open for writing makes, without changing a byte: a read-only file is refused
    // here and stays as it was. Held locked from here to the end, so no reader or writer comes between.
    Fd target = openAndLock(place, path, outcome.problem);
    if (!target)
        return outcome;
    // What a killed rewrite left is put back first, so that its journal never stands in for this content.
    const RollBack before = rollBackAt(*place);
    if (before == RollBack::Busy || before == RollBack::Failed) {
        errno = EBUSY;
        return outcome;
    }
    if (before != RollBack::NothingToDo && ::fstat(target.get(), &place->st) != 0)
        return outcome;
    clearLeftovers(place->folder.get(), place->name);

    const bool canKeepOwner = ::geteuid() == 0 || place->st.st_uid == ::geteuid();
    if (canKeepOwner) {
        if (const std::optional<bool> replaced = replaceByRename(*place, content, options)) {
            outcome.written = *replaced;
            return outcome;
        }
    }
    // A file for its owner alone stops being readable by others before the new content goes in.
    if (options.ownerOnly && place->st.st_uid == ::geteuid())
        ::fchmod(target.get(), place->st.st_mode & 07700);
    outcome.written = rewriteInPlace(*place, std::move(target), content);
    return outcome;
}

int ClearStaleLeftovers(const std::string& path)
{
    std::string problem;
    const std::optional<Place> place = findPlace(path, problem);
    return place ? clearLeftovers(place->folder.get(), place->name) : 0;
}
