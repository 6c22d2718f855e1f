// POSIX: the in-place road and its journal. The journal is made (created anew, 0600, synced with its
// folder) before the first byte of the file changes, and removed once the new content is synced; a
// journal a killed rewrite left is put back only when it proves it is this file's and this moment's.
#include "session/file_io_journal.h"
#include "session/file_io_posix.h"
#include "session/session_conflict.h"
#include "session/session_recovery.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace file_io_detail {
namespace {

struct MadeJournal {
    Fd fd;  // open, and locked while open: its rewrite is under way
    Fd folder;
    std::string name;
    bool inDataFolder = false;
};

// Why a journal could not go beside the file: the folder takes no new file there, or one of that name
// (another user's, a planted link) is in the way. Anything else (a full disc, a disc error) fails the write.
bool folderRefuses(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EEXIST || error == ENAMETOOLONG;
}

std::optional<MadeJournal> makeJournalIn(Fd folder, const std::string& name, std::string_view bytes, bool inDataFolder)
{
    if (name.size() > 255) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    std::string temporary;
    Fd fd(createTemporary(folder.get(), name, 0600, temporary));
    if (!fd)
        return std::nullopt;
    // A second descriptor keeps it open (and locked) once the first is closed on its way to its name.
    Fd held(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!held)
        return std::nullopt;
    holdWhileOpen(held.get());
    if (::fchmod(fd.get(), 0600) != 0 || !writeAll(fd.get(), bytes, 0, 0, false) || !syncStep(fd.get())) {
        const int why = errno;
        fd.reset();
        if (!temporary.empty())
            ::unlinkat(folder.get(), temporary.c_str(), 0);
        errno = why;
        return std::nullopt;
    }
    if (!publishTemporary(folder.get(), fd, temporary, name, false, std::nullopt))
        return std::nullopt;
    if (!syncFolder(folder.get())) {
        const int why = errno;
        ::unlinkat(folder.get(), name.c_str(), 0);
        errno = why;
        return std::nullopt;
    }
    return MadeJournal{std::move(held), std::move(folder), name, inDataFolder};
}

// A synced journal for the rewrite of `place`: beside it where the folder takes one, otherwise in the
// user's data folder.
std::optional<MadeJournal> makeJournal(const Place& place, std::string_view bytes)
{
    if (Fd beside(::fcntl(place.folder.get(), F_DUPFD_CLOEXEC, 0)); beside) {
        if (auto journal = makeJournalIn(std::move(beside), besideJournalName(place.name), bytes, false))
            return journal;
        if (!folderRefuses(errno))
            return std::nullopt;
    }
    const std::string data = dataJournalFolder();
    // Twice: another program of the user may remove the folder as it empties, just as it is made.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (data.empty() || !MakeFolders(data, 0700))
            return std::nullopt;
        Fd folder(openAt(AT_FDCWD, data.c_str(), FolderOnly | O_DIRECTORY));
        if (!folder)
            return std::nullopt;
        if (auto journal = makeJournalIn(std::move(folder), dataJournalName(place), bytes, true); journal || errno != ENOENT)
            return journal;
    }
    return std::nullopt;
}

// Puts `old` back as the whole content of the file and syncs it.
bool putBack(const Place& place, std::string_view old)
{
    Fd fd(openAt(place.folder.get(), place.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK));
    return fd && writeAll(fd.get(), old, 0, 0, false) && ::ftruncate(fd.get(), static_cast<off_t>(old.size())) == 0
        && ::fsync(fd.get()) == 0;
}

// Removes a journal's name and, when the data folder's journals are all gone, their folder, so that a
// reader's look by name finds nothing again.
bool removeJournalName(int folder, const std::string& name, bool inDataFolder)
{
    if (::unlinkat(folder, name.c_str(), 0) != 0)
        return false;
    // Synced as well, though a journal that comes back after a crash is found to be done and removed.
    if (Fd readable(openAt(folder, ".", O_RDONLY | O_DIRECTORY)); readable)
        ::fsync(readable.get());
    if (inDataFolder)
        ::rmdir(dataJournalFolder().c_str());
    return true;
}

bool removeJournal(const MadeJournal& journal)
{
    return !failStep(WriteStep::RemoveBackup) && removeJournalName(journal.folder.get(), journal.name, journal.inDataFolder);
}

// Where a journal of the file at `place` may be, found by a look at each name.
struct Candidate {
    int folder;
    std::string name;
    std::string shown;  // its whole name, for a message
    bool inDataFolder;
};
std::vector<Candidate> candidatesFor(const Place& place, Fd& dataFolder)
{
    std::vector<Candidate> found;
    struct stat seen {};
    if (std::string beside = besideJournalName(place.name);
        ::fstatat(place.folder.get(), beside.c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
        std::string shown = joinName(parentName(place.path), beside);
        found.push_back({place.folder.get(), std::move(beside), std::move(shown), false});
    }
    if (const std::string data = dataJournalFolder(); !data.empty()) {
        std::string name = dataJournalName(place);
        if (::fstatat(AT_FDCWD, (data + "/" + name).c_str(), &seen, AT_SYMLINK_NOFOLLOW) == 0) {
            dataFolder = Fd(openAt(AT_FDCWD, data.c_str(), FolderOnly | O_DIRECTORY));
            if (dataFolder)
                found.push_back({dataFolder.get(), name, data + "/" + name, true});
        }
    }
    return found;
}

// A candidate opened: a plain file of exactly one name (a hard link planted at the name is never a
// journal), or nothing.
Fd openCandidate(const Candidate& c, struct stat& st)
{
    Fd fd(openAt(c.folder, c.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
        return Fd();
    return fd;
}

// Waits while a live rewrite holds the journal; false when it did not let go within two seconds.
bool waitWhileHeld(int fd)
{
    for (int wait = 0; lockedByAnother(fd); ++wait) {
        if (wait == 100)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool namesThisFile(const JournalHeader& h, const Place& place)
{
    return h.device == static_cast<std::uint64_t>(place.st.st_dev) && h.inode == static_cast<std::uint64_t>(place.st.st_ino)
        && h.fileName == place.name;
}

// The file's content, for comparing with a journal (a little more than the longer of its versions).
std::optional<std::string> fileContent(const Place& place, const JournalHeader& h)
{
    Fd fd(openAt(place.folder.get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
    std::string content;
    if (!fd || !readAllAt(fd.get(), content, static_cast<std::size_t>(std::max(h.oldLength, h.newLength)) + 1)) {
        if (errno == EFBIG)
            return std::string(static_cast<std::size_t>(std::max(h.oldLength, h.newLength)) + 1, '\0');  // longer: other
        return std::nullopt;
    }
    return content;
}

// Keeps a journal's old content where nothing is lost: a conflict copy beside the file, with the
// file's mode and group, or a recovery file in the user's data folder.
bool keepAside(const Place& place, std::string_view old)
{
    const std::time_t now = std::time(nullptr);
    WriteOptions sameAccess;
    sameAccess.plainFileOnly = true;
    sameAccess.exactMode = place.st.st_mode & 0777;
    sameAccess.group = place.st.st_gid;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string copy = ConflictCopyName(place.path, now, attempt);
        if (NameIsTaken(copy))
            continue;
        if (WriteFileAtomically(copy, old, sameAccess))
            return true;
        break;
    }
    WriteOptions privateFile;
    privateFile.exactMode = 0600;
    privateFile.plainFileOnly = true;
    const std::string stem = place.name.size() > 4 && place.name.compare(place.name.size() - 4, 4, ".kvl") == 0
        ? place.name.substr(0, place.name.size() - 4)
        : place.name;
    if (UserDataFolder().empty() || !MakeFolders(UserDataFolder() + "/Recovered", 0700))
        return false;
    for (int attempt = 1; attempt <= 100; ++attempt)
        if (const std::string name = RecoveryFileName(stem, now, attempt); !NameIsTaken(name))
            return WriteFileAtomically(name, old, privateFile).written;
    return false;
}

} // namespace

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
    // The whole new content first: the journal holds its length and checks.
    std::string fresh;
    content([&fresh](std::string_view piece) { fresh += piece; });
    const JournalHeader header = journalFor(static_cast<std::uint32_t>(::geteuid()), place.st.st_dev, place.st.st_ino,
                                            place.name, old, fresh);
    std::optional<MadeJournal> journal = makeJournal(place, journalBytes(header, old));
    if (!journal)
        return false;
    // The file stays locked once `target` is closed, until the journal is gone.
    Fd held(::fcntl(target.get(), F_DUPFD_CLOEXEC, 0));
    bool ok = held && writeAll(target.get(), fresh, 0) && !failStep(WriteStep::Truncate)
        && ::ftruncate(target.get(), static_cast<off_t>(fresh.size())) == 0 && syncStep(target.get());
    ok = closeStep(target) && ok;
    ok = ok && removeJournal(*journal);
    if (ok)
        return true;
    const int why = errno;
    // The journal goes only once the old content is whole again; otherwise it stays for the next reader.
    if (putBack(place, old))
        removeJournalName(journal->folder.get(), journal->name, journal->inDataFolder);
    errno = why;
    return false;
}

RollBack rollBackAt(const Place& place)
{
    RollBack result = RollBack::NothingToDo;
    Fd dataFolder;
    for (const Candidate& c : candidatesFor(place, dataFolder)) {
        struct stat st {};
        Fd fd = openCandidate(c, st);
        if (!fd)
            continue;
        const bool own = st.st_uid == ::geteuid();
        if (!own && st.st_uid != place.st.st_uid)
            continue;  // another user's: never used
        // A rewrite still running holds its journal; give it a moment to finish.
        if (!waitWhileHeld(fd.get()))
            return RollBack::Busy;
        if (::fstat(fd.get(), &st) != 0 || st.st_nlink != 1)
            continue;  // that rewrite finished and removed it
        std::string bytes;
        if (!readAllAt(fd.get(), bytes, 2 * DefaultReadLimit + (1u << 20)))
            continue;
        const std::optional<Journal> journal = parseJournal(bytes);
        if (!journal || journal->header.writer != st.st_uid)
            continue;  // not a whole journal of its owner's: never used
        FileAgainstJournal against = FileAgainstJournal::Other;
        if (namesThisFile(journal->header, place)) {
            const std::optional<std::string> content = fileContent(place, journal->header);
            if (!content)
                return RollBack::Failed;
            against = compareWithJournal(*content, *journal);
        }
        switch (against) {
        case FileAgainstJournal::CutShort:
            if (!putBack(place, journal->oldContent))
                return RollBack::Failed;
            // The file is whole again; a journal that cannot be removed now holds what the file holds.
            removeJournalName(c.folder, c.name, c.inDataFolder);
            result = RollBack::PutBack;
            break;
        case FileAgainstJournal::Old:
            removeJournalName(c.folder, c.name, c.inDataFolder);  // it holds what the file holds
            break;
        case FileAgainstJournal::New:  // done, but its writer never said so: the old version is kept too
        case FileAgainstJournal::Other:
            // Not this file as it is now: its old content is kept, and the journal never used again.
            if (own && keepAside(place, journal->oldContent) && removeJournalName(c.folder, c.name, c.inDataFolder)
                && result == RollBack::NothingToDo)
                result = RollBack::SetAside;
            break;
        }
    }
    return result;
}

} // namespace file_io_detail

using namespace file_io_detail;

bool MayHaveJournal(const std::string& path, bool nameIsNoLink)
{
    // A name that is a link has its journal beside the file it leads to: the whole way then.
    struct stat st {};
    if (!nameIsNoLink && (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)))
        return S_ISLNK(st.st_mode);
    const std::size_t slash = path.rfind('/');
    const std::string beside = slash == std::string::npos
        ? besideJournalName(path)
        : path.substr(0, slash + 1) + besideJournalName(path.substr(slash + 1));
    if (::lstat(beside.c_str(), &st) == 0)
        return true;
    const std::string data = dataJournalFolder();
    return !data.empty() && ::stat(data.c_str(), &st) == 0;
}

RollBack RollBackInterruptedRewrite(const std::string& path)
{
    if (!MayHaveJournal(path))
        return RollBack::NothingToDo;
    std::string problem;
    std::optional<Place> place = findPlace(path, problem);
    if (!place || !place->exists || !S_ISREG(place->st.st_mode))
        return RollBack::NothingToDo;
    // Held for writing while the journal is looked at: a rewrite under way finishes first, and one that
    // finished while this waited has removed its journal.
    Fd target(openAt(place->folder.get(), place->name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK));
    if (!target)
        return rollBackAt(*place);  // a file the user may not write: a journal of it cannot be put back
    if (!lockForWriting(target.get()))
        return RollBack::Busy;
    if (::fstat(target.get(), &place->st) != 0)
        return RollBack::Failed;
    return rollBackAt(*place);
}

RewriteLook LookForInterruptedRewrite(const std::string& path)
{
    RewriteLook look;
    std::string problem;
    const std::optional<Place> place = findPlace(path, problem);
    if (!place || !place->exists || !S_ISREG(place->st.st_mode))
        return look;
    Fd dataFolder;
    for (const Candidate& c : candidatesFor(*place, dataFolder)) {
        struct stat st {};
        if (::fstatat(c.folder, c.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            continue;
        look.journal = c.shown;
        Fd fd(openAt(c.folder, c.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
        if (!fd) {
            // Another user's journal, private to its writer: it may be a rewrite cut short.
            look.state = RewriteState::CutShort;
            return look;
        }
        look.readable = true;
        if (lockedByAnother(fd.get())) {
            look.state = RewriteState::UnderWay;
            return look;
        }
        std::string bytes;
        std::optional<Journal> journal;
        if (readAllAt(fd.get(), bytes, 2 * DefaultReadLimit + (1u << 20)))
            journal = parseJournal(bytes);
        if (!journal || journal->header.writer != st.st_uid) {
            look.journal.clear();  // no journal: never used
            look.readable = false;
            continue;
        }
        look.state = RewriteState::Stale;
        if (namesThisFile(journal->header, *place)) {
            const std::optional<std::string> content = fileContent(*place, journal->header);
            if (!content || compareWithJournal(*content, *journal) == FileAgainstJournal::CutShort) {
                look.state = RewriteState::CutShort;
                return look;
            }
        }
    }
    return look;
}
