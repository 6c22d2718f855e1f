// POSIX: names and folders. How a name is looked up (links followed only when trusted), which names are
// streams, the data folder, folders made like their parent, and the journal's names.
#include "session/file_io_posix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace file_io_detail {

// Forgets the number after closing it, so a second call or the destructor cannot close a
// descriptor that has since been given out again.
void Fd::reset()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// Adds two flags to each open: O_CLOEXEC keeps the descriptor out of programs started by exec, and
// O_NOCTTY keeps a terminal opened by name from becoming the controlling one.
int openAt(int folder, const char* name, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::openat(folder, name, flags | O_CLOEXEC | O_NOCTTY, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

std::string joinName(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// Falls back to "." when the folder cannot be named, so the result is not always absolute.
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
    // "a/b" gives "a" and "/a" gives "/". The root is its own parent, as ".." at "/" is for the
    // kernel.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Empty parts are dropped: "/a//b/" gives "a" and "b". A leading or trailing slash leaves no
// trace, so callers that care must look at the path itself.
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
    // A zero byte would end the name early at c_str(), and another file would be looked up.
    if (path.empty() || path.find('\0') != std::string::npos || path.back() == '/') {
        errno = path.empty() || path.back() != '/' ? ENOENT : EISDIR;
        return std::nullopt;
    }
    std::deque<std::string> parts = nameParts(path);
    const bool absolute = path.front() == '/';
    // The walk goes from one open folder to the next, so renaming a folder already reached does
    // not divert the later steps. The text in `shown` only follows along; no lookup here uses it.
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
            // Asked of the folder really reached, not cut from the text given. With /a/l a link to
            // /x/y, "/a/l/../f" ends at /x/f. Cutting `shown` agrees, because link names never
            // enter it.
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
            // Only the final name may be missing, as that is where a new file can go; a missing
            // folder on the way fails.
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
            // Each link puts new parts in the queue, so a link to itself would keep the loop going
            // for ever. The 41st link fails.
            if (++hops > 40) {
                errno = ELOOP;
                return std::nullopt;
            }
            std::string target(PATH_MAX, '\0');
            const ssize_t n = ::readlinkat(folder.get(), part.c_str(), target.data(), target.size());
            // readlinkat adds no terminator and cuts a long target silently, so a result that
            // fills the buffer may be incomplete and is refused.
            if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
                return std::nullopt;
            target.resize(static_cast<std::size_t>(n));
            // Only the first link in the final position is kept, so the message names the one the
            // caller's path ended in. A link to a folder earlier in the path is not recorded, and
            // new files can be made in that folder.
            if (last && danglingLink.empty())
                danglingLink = linkName;
            std::deque<std::string> more = nameParts(target);
            if (target.back() == '/' && last) {
                errno = EISDIR;
                return std::nullopt;
            }
            // The target's parts go before those still waiting: "l/c" with l leading to "a/b"
            // becomes a, b, c. A relative target starts from the folder holding the link, which is
            // still `folder`.
            parts.insert(parts.begin(), more.begin(), more.end());
            if (target.front() == '/') {
                folder = Fd(openAt(AT_FDCWD, "/", FolderOnly | O_DIRECTORY));
                shown = "/";
                if (!folder)
                    return std::nullopt;
            }
            continue;
        }
        // The final name is returned whatever its kind, a folder or a pipe included, so callers
        // must check `st` themselves.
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
        // O_NOFOLLOW makes this fail if the folder was swapped for a link since the look above,
        // whose owner nobody has checked.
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
        // At least one digit and at most five, so atoi stays within an int. A number that is not
        // open falls through to the comparison below.
        if (path.size() > p.size() && path.compare(0, p.size(), p) == 0
            && path.find_first_not_of("0123456789", p.size()) == std::string::npos && path.size() - p.size() < 6) {
            const int fd = std::atoi(path.c_str() + p.size());
            if (::fcntl(fd, F_GETFD) >= 0)
                return fd;
        }
    }
    // With output redirected to out.txt, the path "out.txt" gives standard output's descriptor.
    // stat follows links, so a link to that file does too.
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

std::string besideJournalName(const std::string& name) { return "." + name + ".journal"; }

std::string dataJournalFolder()
{
    const std::string data = UserDataFolder();
    // Empty when there is no data folder; callers test for that before using it.
    return data.empty() ? data : data + "/Backups";
}

// The journal's name in the user's data folder: the file's name and a hash of its whole name, so that
// files of one name in different folders never share one.
std::string dataJournalName(const Place& place)
{
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    for (const char c : place.path) {
        // Through unsigned char, since a signed char above 127 would be sign-extended and change
        // the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    // At most 200 + 1 + 16 + 8 = 225 bytes, within the 255 that makeJournalIn accepts. A journal
    // is found again only by this name, so a change of its form leaves existing ones unfound.
    return place.name.substr(0, 200) + "." + hex + ".journal";
}

} // namespace file_io_detail

using namespace file_io_detail;

bool IsStandardOutput(const std::string& path) { return streamDescriptor(path) == STDOUT_FILENO; }

// True for output appended to a file that already holds something; a pipe, a terminal or an empty
// file gives false.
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
    // Device and inode decide, so hard links and symbolic links to one file count as the same.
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
            // Removed by text alone, without following links: "/a/../b" becomes "/b", and a ".."
            // above the root is dropped.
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
    // The tests for empty come first because `absolute` reads the first character.
    return !a.empty() && !b.empty() && absolute(a) == absolute(b);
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
    // lstat sees a link that leads nowhere as taken. An error other than ENOENT counts as taken
    // too, so a name is free only when that is certain.
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

std::string UserDataFolder()
{
    // A relative value is ignored, as the folder would otherwise move with the working folder.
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
        // An existing name is accepted at each step and keeps its mode; this also covers another
        // program making the folder at the same moment. The stat at the end catches a plain file
        // in the last place.
        if (::mkdir(sofar.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolderLikeItsParent(const std::string& path)
{
    struct stat parent {};
    // Unlike MakeFolders, this fails when the folder is already there, so the rights changed below
    // are those of a folder just made.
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
    // Group rights are added whatever the umask took away: a folder made 0755 under a 02775 parent
    // becomes 02775. The set-group-ID bit passes the group on to what is made inside.
    const mode_t mode = (made.st_mode & 07777) | S_IRWXG | (parent.st_mode & S_ISGID);
    return ::chmod(path.c_str(), mode) == 0;
}
