/*
 * Runs test code in forked children, so that a changed user, group list, working folder,
 * environment or write probe ends with the child and never reaches the test process. InChildAsUser
 * and RunAs hand their body to inChild, which carries the resulting string back over a pipe.
 * KillWriteHalfway forks for itself, because its answer is the way the child died. Only that text
 * or exit status comes back: variables a body changes stay in the child.
 */
#include "tests/support/other_user.h"
#include "tests/support/scratch_folder.h"

#include "session/file_io.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Every folder back to rwx for its owner, so that root (or the user) can remove the tree.
void openUp(const fs::path& root)
{
    std::error_code ec;
    ::chmod(root.c_str(), 0700);
    // A folder gets its rights before increment descends into it, so even one left without any can
    // be entered. Links are passed over because chmod would follow them out of the tree.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            ::chmod(it->path().c_str(), 0700);
}

// Runs `body` in a child process and gives back what it returned (or the exception it threw), with a
// word when the child died instead.
std::string inChild(const std::function<std::string()>& body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    std::fflush(nullptr);  // nothing of this process's buffers may come out again in the child
    const pid_t child = ::fork();
    if (child < 0)
        return "no fork";
    if (child == 0) {
        ::close(channel[0]);
        std::string text;
        // An exception must not leave this block: it would unwind into the child's copy of the
        // test runner, which would then carry on with the tests a second time.
        try {
            text = body();
        } catch (const std::exception& e) {
            text = std::string("exception: ") + e.what();
        }
        // _exit skips the destructors and exit handlers inherited from the parent; otherwise the
        // child could, for example, delete a scratch folder the parent still uses.
        [[maybe_unused]] const ssize_t n = ::write(channel[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    ssize_t n;
    // Read to the end before waiting: a child with more text than the pipe holds blocks in write
    // until someone reads. The end is seen only because the parent has closed its own writing end.
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += " (the child process died)";
    return report;
}
} // namespace

fs::path DataFolderOfChild()
{
    const char* data = std::getenv("XDG_DATA_HOME");
    return data ? fs::path(data) : fs::path();
}

gid_t SecondGroup()
{
    // With more than 64 groups getgroups returns -1, the loop does not run and the primary group
    // is the answer.
    gid_t groups[64];
    const int n = ::getgroups(64, groups);
    for (int i = 0; i < n; ++i)
        if (groups[i] != ::getegid())
            return groups[i];
    return ::getegid();
}

void GiveTo(const fs::path& path, uid_t owner, gid_t group)
{
    if (::lchown(path.c_str(), owner, group) != 0)
        throw std::runtime_error("cannot give " + path.string() + " away: " + std::strerror(errno));
}

std::string InChildAsUser(const std::function<std::string()>& body, const std::function<void()>& asRoot,
                          bool needsSecondGroup)
{
    const bool root = ::geteuid() == 0;
    if (asRoot && !root)
        return "SKIP: making another user's files (the teacher's, a planted link) needs root";
    // The scratch folder is made with mode 0700, so top is widened to 0755 below; without that,
    // nobody could not reach work or data inside it.
    const fs::path top = MakeScratchFolder("user"), work = top / "work", data = top / "data";
    fs::create_directories(work);
    fs::create_directories(data);
    ::chmod(top.c_str(), 0755);
    if (root) {
        ::chown(work.c_str(), Nobody, NoGroup);
        ::chown(data.c_str(), Nobody, NoGroup);
    }
    const std::string report = inChild([&] {
        if (::chdir(work.c_str()) != 0)
            return std::string("cannot work in the scratch folder");
        ::setenv("XDG_DATA_HOME", data.c_str(), 1);
        // Runs after the chdir and before the change of user, so relative paths land in work and
        // the files can still be given to other owners.
        if (asRoot)
            asRoot();
        if (root) {
            // The order matters: once setuid has given up root, setgroups and setgid would be
            // refused. Replacing the list also drops root's own supplementary groups, which would
            // otherwise still open files to the body.
            const gid_t groups[] = {ClassGroup};
            if (::setgroups(1, groups) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
                return std::string("cannot become the user nobody: ") + std::strerror(errno);
            if (::geteuid() == 0)
                return std::string("still root");
        } else if (needsSecondGroup && SecondGroup() == ::getegid()) {
            return std::string("SKIP: the user has no second group");
        }
        return body();
    });
    // Reached after the child has ended, so nothing is using the tree. A body may have taken
    // rights away from its folders, and a user other than root could not empty those.
    openUp(top);
    std::error_code ec;
    fs::remove_all(top, ec);
    return report;
}

std::string RunAs(const ClassUser& user, const fs::path& folder, const std::function<std::string()>& body)
{
    // Made before the fork, while a root caller still has the right to create it and give it away.
    // As root, user.groups must not be empty, since its first entry is used as the primary group.
    fs::create_directories(user.home);
    if (::geteuid() == 0)
        GiveTo(user.home, user.uid, user.groups.front());
    return inChild([&] {
        if (::geteuid() == 0) {
            // Real, effective and saved IDs are all set, so the body cannot switch back to root.
            // When the test does not run as root this is skipped, and the body keeps the current
            // user with only HOME, umask and folder changed.
            const gid_t primary = user.groups.front();
            if (::setgroups(user.groups.size(), user.groups.data()) != 0 || ::setresgid(primary, primary, primary) != 0
                || ::setresuid(user.uid, user.uid, user.uid) != 0)
                return std::string("cannot become the user: ") + std::strerror(errno);
        }
        ::setenv("HOME", user.home.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::umask(002);  // a class's members share what they make with the group
        // Done after the change of user, so the folder's permissions are tested against that user
        // and not against root.
        if (::chdir(folder.c_str()) != 0)
            return "cannot work in " + folder.string();
        return body();
    });
}

bool KillWriteHalfway(const std::string& path, const std::function<void()>& write, bool refuseRenameRoad)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::string before;
        {
            // The file must exist already, as its present bytes are the yardstick for "has begun
            // to change". If it cannot be opened the child exits with 3, which the parent reports
            // as false.
            std::FILE* f = std::fopen(path.c_str(), "rb");
            if (!f)
                ::_exit(3);
            char buffer[4096];
            before.assign(buffer, std::fread(buffer, 1, sizeof buffer, f));
            std::fclose(f);
        }
        // Counts the temporary files asked for, so that only the first is refused with EACCES and
        // later ones are let through.
        int temporaries = 0;
        WriteFaultProbe = [&](WriteStep step) {
            if (step == WriteStep::CreateTemporary && refuseRenameRoad && ++temporaries == 1)
                return EACCES;
            if (step == WriteStep::Write || step == WriteStep::Truncate) {
                // Reads the file afresh through its path at each write or truncate step. While the
                // first 4096 bytes still equal the old ones the step goes on; at the first
                // difference SIGKILL stops the child with no cleanup, leaving everything on disk
                // as it stands.
                std::FILE* f = std::fopen(path.c_str(), "rb");
                char buffer[4096];
                const std::size_t got = f ? std::fread(buffer, 1, sizeof buffer, f) : 0;
                if (f)
                    std::fclose(f);
                if (std::string(buffer, got) != before)
                    ::raise(SIGKILL);
            }
            return 0;
        };
        write();
        ::_exit(4);  // finished without the file changing halfway
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A write that ran to its end (exit 4) or a child killed by another signal counts as false, so
    // a test cannot take a completed write for an interrupted one.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
