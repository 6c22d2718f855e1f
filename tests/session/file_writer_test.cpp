// The writer's rules, tried as an ordinary user: when the test runs as root, every case runs in a child
// process that has dropped to the user nobody, as permissions mean nothing to root.
#include "session/file_io.h"
#include "tests/support/other_user.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Whole lines are added until the size reaches 3000, so the text ends with a complete line: 10
// lines of 12 bytes, 90 of 13 and 123 of 14 make 3012 bytes.
const std::string OldContent = [] {
    std::string s;
    for (int i = 0; s.size() < 3000; ++i)
        s += "old line " + std::to_string(i) + "\r\n";
    return s;
}();
// Shorter than OldContent, so a rewrite in place must also cut the file; otherwise old lines would
// remain after byte 1000.
const std::string NewContent(1000, 'n');
// Longer than OldContent, for the case where a file must grow in place from 3012 to 5000 bytes.
const std::string LongContent(5000, 'L');

// Everything a refused write must leave as it was: names, kinds, bytes, modes, groups, inodes, links.
struct Entry {
    // The full st_mode, kind bits included, so a file turned into a link or folder compares as
    // different even with equal permissions.
    mode_t mode = 0;
    gid_t group = 0;
    // Shows a file swapped for another one with the same bytes and mode, which the other fields
    // would miss.
    ino_t inode = 0;
    std::string bytes;  // content of a file, target of a link
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;

std::string readAll(const fs::path& path)
{
    // A failed read becomes a marker text, so it shows up as a mismatch in a comparison instead of
    // ending the case.
    return ReadWholeFile(path.string()).value_or("<unreadable>");
}

// Links are recorded, never followed (one may go round in circles).
void walk(const fs::path& root, const fs::path& dir, Tree& tree)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        // lstat describes the link itself. The S_ISDIR test below is therefore false for a link to
        // a folder, which keeps the recursion out of loops.
        struct stat st {};
        ::lstat(entry.path().c_str(), &st);
        Entry e{st.st_mode, st.st_gid, st.st_ino, {}};
        if (S_ISLNK(st.st_mode))
            e.bytes = fs::read_symlink(entry.path()).string();
        else if (S_ISREG(st.st_mode))
            e.bytes = readAll(entry.path());
        // Keys are relative to the root, such as "Sessions/s.kvl", so two snapshots of the same
        // folder can be compared entry by entry.
        tree[entry.path().lexically_relative(root).string()] = e;
        if (S_ISDIR(st.st_mode))
            walk(root, entry.path(), tree);
    }
}

Tree snapshot(const fs::path& root)
{
    Tree tree;
    walk(root, root, tree);
    return tree;
}

std::string octal(mode_t mode)
{
    // The mask leaves at most four octal digits, so the text and its closing null fit: 0100640
    // gives "0640".
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Helpers for the cases' preparations, relative to the scratch folder.
void file(const fs::path& path, mode_t mode, const std::string& bytes = OldContent)
{
    // A bare name such as "s.kvl" has an empty parent path, and there is no folder to create for
    // it.
    if (!path.parent_path().empty())
        fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // chmod may take write permission away. Using chmod also gives the exact mode, whatever the
    // case's umask is.
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}
// Call this after the files inside have been made: once the folder is 0555 or 0500, an ordinary
// user can add nothing to it.
void folderMode(const fs::path& path, mode_t mode)
{
    fs::create_directories(path);
    ::chmod(path.c_str(), mode);
}
// The text of the target is stored as given and is resolved from the link's own folder, not from
// the current one.
void link(const std::string& to, const fs::path& at) { fs::create_symlink(to, at); }

// The inode tells two of these apart: Replaced needs a new one, RewrittenInPlace the same one.
// Created has no old file to compare with, and Refused needs the whole tree unchanged.
enum class Expect { Refused, Replaced, RewrittenInPlace, Created };

struct WriterCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only characters
    // that GoogleTest accepts there.
    const char* name;
    mode_t umask;
    std::function<void()> prepare;  // runs in the scratch folder as the user
    std::string target;             // the name written
    Expect expect;
    // Left empty, the mode is not checked.
    std::optional<mode_t> mode = {};  // of the file written (through links)
    unsigned newFileMode = 0666;
    // Only the address is kept, so the string must outlive the case; the ones used here live at
    // namespace scope.
    const std::string* content = &NewContent;
    std::size_t faultAfterBytes = NoWriteFault;
    // Set for the case that hands its file to another group, as an ordinary owner may only choose
    // a group they belong to.
    bool needsSecondGroup = false;
};

// GoogleTest finds this by argument lookup and prints the name; without it, a failure would show
// the struct's raw bytes.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

// The file a name ends at, through links.
fs::path resolved(const fs::path& name)
{
    std::error_code ec;
    const fs::path p = fs::canonical(name, ec);
    // canonical needs the whole path to exist; weakly_canonical resolves as much as exists and
    // keeps the rest as written.
    return ec ? fs::weakly_canonical(name) : p;
}

// Runs one case in the current folder; "" when every rule held, otherwise what did not.
std::string runCase(const WriterCase& c)
{
    std::string failures;
    // Failures are gathered instead of stopping at the first, so one run reports each rule that
    // was broken.
    auto fail = [&failures](const std::string& what) { failures += what + "; "; };

    ::umask(c.umask);
    c.prepare();
    const fs::path root = fs::current_path();
    // Taken after the preparation, so only what the write itself does can show as a difference.
    const Tree before = snapshot(root);
    struct stat old {};
    // stat follows links, so a dangling link or a loop counts as no existing file and skips the
    // plain open below.
    const bool existed = ::stat(c.target.c_str(), &old) == 0;
    // The rule: refused exactly when a plain open of the existing file for writing fails.
    if (existed && !S_ISDIR(old.st_mode)) {
        // A case with an injected fault is refused although its file is writable.
        // WriteFailingHalfwayLeavesTheOldFile expects Refused with a fault at 500 bytes, yet the
        // plain open must succeed.
        const bool permitted = c.expect != Expect::Refused || c.faultAfterBytes != NoWriteFault;
        // Without O_TRUNC the open leaves the content alone, so the probe does not disturb the old
        // file before the real write.
        const int fd = ::open(c.target.c_str(), O_WRONLY);
        if ((fd >= 0) != permitted)
            fail(std::string("a plain open for writing ") + (fd >= 0 ? "succeeds" : "fails") + " here");
        if (fd >= 0)
            ::close(fd);
    }
    const bool wasLink = fs::is_symlink(c.target);
    const std::string linkTarget = wasLink ? fs::read_symlink(c.target).string() : "";

    // The fault setting is shared by the whole process, so it is set just before the write and
    // cleared right after it.
    WriteFaultAfterBytes = c.faultAfterBytes;
    const bool written = WriteFileAtomically(c.target, *c.content, c.newFileMode).written;
    WriteFaultAfterBytes = NoWriteFault;

    if (c.expect == Expect::Refused) {
        if (written)
            fail("written, though it should be refused");
        if (snapshot(root) != before)
            fail("the folder changed after a refusal (old file not byte-identical, or a file left behind)");
        return failures;
    }
    if (!written)
        return "refused (" + std::string(std::strerror(errno)) + "), though it should be written";
    const fs::path file = resolved(c.target);
    if (readAll(file) != *c.content)
        fail("the file does not hold the new content");
    if (wasLink && (!fs::is_symlink(c.target) || fs::read_symlink(c.target).string() != linkTarget))
        fail("the link was not kept");
    struct stat now {};
    ::stat(file.c_str(), &now);
    if (c.mode && (now.st_mode & 07777) != *c.mode)
        fail("mode " + octal(now.st_mode) + ", expected " + octal(*c.mode));
    if (c.expect == Expect::Replaced || c.expect == Expect::RewrittenInPlace) {
        // Fails when "same inode" and "expected in place" disagree, which covers both directions
        // with one test.
        if ((now.st_ino == old.st_ino) != (c.expect == Expect::RewrittenInPlace))
            fail(c.expect == Expect::Replaced ? "rewritten in place, not replaced atomically" : "not rewritten in place");
        if (now.st_gid != old.st_gid)
            fail("group " + std::to_string(now.st_gid) + ", expected " + std::to_string(old.st_gid));
    }
    // Nothing else appeared: no temporary file left behind.
    Tree after = snapshot(root);
    // A new name is accepted only if it is the resolved file or the name written, so a temporary
    // file in a subfolder is reported too.
    for (const auto& [name, entry] : after)
        if (!before.count(name) && fs::path(name) != fs::relative(file, root) && fs::path(name) != c.target)
            fail("left behind: " + name);
    return failures;
}

// Values are positional, in the order of WriterCase. A new file gets the requested mode less the
// umask: 0666 under 022 gives 0644, under 077 gives 0600, under 002 gives 0664. A replaced file
// keeps its old mode whatever the umask.
const WriterCase Cases[] = {
    {"NewFileUnderUmask022", 022, [] {}, "new.kvl", Expect::Created, 0644},
    {"NewFileUnderUmask077", 077, [] {}, "new.kvl", Expect::Created, 0600},
    {"NewFileUnderUmask002", 002, [] {}, "new.kvl", Expect::Created, 0664},
    {"NewPrivateFileUnderUmask022", 022, [] {}, "vistrel.ini", Expect::Created, 0600, 0600},
    {"ReplacedFileKeepsMode0640UnderUmask077", 077, [] { file("s.kvl", 0640); }, "s.kvl", Expect::Replaced, 0640},
    {"ReplacedFileKeepsMode0666UnderUmask022", 022, [] { file("s.kvl", 0666); }, "s.kvl", Expect::Replaced, 0666},
    {"ReplacedFileKeepsModeUnderUmask000", 0, [] { file("s.kvl", 0600); }, "s.kvl", Expect::Replaced, 0600},
    {"ReplacedFileKeepsItsGroup", 022,
     [] {
         file("s.kvl", 0660);
         // An owner of -1 leaves the user unchanged and sets only the group.
         if (::chown("s.kvl", static_cast<uid_t>(-1), SecondGroup()) != 0)
             throw std::runtime_error("chgrp failed");
     },
     "s.kvl", Expect::Replaced, 0660, 0666, &NewContent, NoWriteFault, true},
    {"ReadOnlyFileRefused", 022, [] { file("s.kvl", 0444); }, "s.kvl", Expect::Refused},
    {"ReadOnlyFileInReadOnlyFolderRefused", 022,
     [] {
         file("Sessions/s.kvl", 0400);
         folderMode("Sessions", 0500);
     },
     "Sessions/s.kvl", Expect::Refused},
    {"WritableFileInReadOnlyFolderRewrittenInPlace", 022,
     [] {
         file("Sessions/s.kvl", 0640);
         folderMode("Sessions", 0555);
     },
     "Sessions/s.kvl", Expect::RewrittenInPlace, 0640},
    {"WritableFileInReadOnlyFolderGrowsInPlace", 022,
     [] {
         file("Sessions/s.kvl", 0600);
         folderMode("Sessions", 0555);
     },
     "Sessions/s.kvl", Expect::RewrittenInPlace, 0600, 0666, &LongContent},
    {"NewFileInReadOnlyFolderRefused", 022, [] { folderMode("Sessions", 0555); }, "Sessions/new.kvl",
     Expect::Refused},
    {"MissingFolderRefused", 022, [] {}, "missing/new.kvl", Expect::Refused},
    {"FolderRefused", 022, [] { folderMode("s.kvl", 0755); }, "s.kvl", Expect::Refused},
    {"SymlinkWrittenThroughAtomically", 022,
     [] {
         file("real/s.kvl", 0640);
         fs::create_directory("Sessions");
         // Read from inside Sessions, "../real/s.kvl" leads to the file made above.
         link("../real/s.kvl", "Sessions/s.kvl");
     },
     "Sessions/s.kvl", Expect::Replaced, 0640},
    {"ChainOfSymlinksWrittenThrough", 022,
     [] {
         file("real/s.kvl", 0600);
         link("real/s.kvl", "first");
         link("first", "second");
     },
     "second", Expect::Replaced, 0600},
    {"DanglingSymlinkRefusedAndCreatesNothing", 077,
     [] {
         // The folder exists and takes new files, so creating real/s.kvl through the link would be
         // possible; the refusal comes from the rule, not from a missing folder.
         fs::create_directory("real");
         link("real/s.kvl", "s.kvl");
     },
     "s.kvl", Expect::Refused},
    {"SymlinkToReadOnlyFileRefused", 022,
     [] {
         file("real/s.kvl", 0444);
         link("real/s.kvl", "s.kvl");
     },
     "s.kvl", Expect::Refused},
    {"SymlinkIntoReadOnlyFolderRewrittenInPlace", 022,
     [] {
         file("real/s.kvl", 0664);
         // Only the folder of the real file is closed. The link's own folder still takes new
         // files, so the case shows that the target's folder decides the road.
         folderMode("real", 0555);
         link("real/s.kvl", "s.kvl");
     },
     "s.kvl", Expect::RewrittenInPlace, 0664},
    {"SymlinkLoopRefused", 022,
     [] {
         // A link may name something that does not exist yet, so the pair can be made in either
         // order.
         link("b", "a");
         link("a", "b");
     },
     "a", Expect::Refused},
    {"WriteFailingHalfwayLeavesTheOldFile", 022, [] { file("s.kvl", 0640); }, "s.kvl", Expect::Refused, {}, 0666,
     &NewContent, 500},
    {"WriteFailingAtOnceLeavesNoNewFile", 022, [] {}, "new.kvl", Expect::Refused, {}, 0666, &NewContent, 0},
};

class WriterRules : public testing::TestWithParam<WriterCase> {};

TEST_P(WriterRules, HoldForAnOrdinaryUser)
{
    const WriterCase& c = GetParam();
    // The result travels back as text, because a GoogleTest check that failed inside a child
    // process would not reach this one.
    const std::string report = InChildAsUser([&c] { return runCase(c); }, {}, c.needsSecondGroup);
    // Searching back from position 0 tests only the start of the report; substr(6) then drops the
    // prefix and leaves the reason.
    if (report.rfind("SKIP: ", 0) == 0)
        GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, "") << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WriterRules, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<WriterCase>& info) { return info.param.name; });

// Content made piece by piece (a report a section at a time) lands whole and in order, with pieces of
// every size; a disc that fills up partway through leaves the old file and no temporary one.
TEST(WriterPieces, MadePieceByPieceLandsWholeOrNotAtAll)
{
    const fs::path dir = MakeScratchFolder("pieces");
    const std::string target = (dir / "report.csv").string();
    ASSERT_TRUE(WriteFileAtomically(target, OldContent));

    std::vector<std::string> pieces;
    std::string whole;
    for (std::size_t i = 0; whole.size() < 3'000'000; ++i) {
        // The first piece is empty, the second has 7919 bytes, and sizes wrap below 200000: piece
        // 26 has 5894. The changing letter makes swapped or lost pieces visible.
        pieces.push_back(std::string((i * 7919) % 200'000, static_cast<char>('a' + i % 26)));
        whole += pieces.back();
    }
    // Starts from the first piece at each call, so the same maker serves the three failing writes
    // and the final one.
    const ContentMaker make = [&pieces](const PieceSink& put) {
        for (const std::string& piece : pieces)
            put(piece);
    };
    // Fails at the first byte, partway through, and one byte short of the end, where nearly
    // everything has already been written.
    for (std::size_t failAt : {std::size_t{1}, std::size_t{700'000}, whole.size() - 1}) {
        WriteFaultAfterBytes = failAt;
        EXPECT_FALSE(WriteFileAtomically(target, make)) << failAt;
        WriteFaultAfterBytes = NoWriteFault;
        EXPECT_EQ(readAll(target), OldContent) << failAt;
        // One entry means that only report.csv is in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << failAt;
    }
    ASSERT_TRUE(WriteFileAtomically(target, make));
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(readAll(target) == whole);
    fs::remove_all(dir);
}

// The child really runs as someone the permissions apply to.
TEST(WriterRulesUser, CasesRunAsAnUnprivilegedUser)
{
    const std::string report = InChildAsUser(
        [] {
            // The mode given at creation binds later opens, not this one, so the file can be
            // created for writing although it is read-only.
            const int fd = ::open("probe", O_WRONLY | O_CREAT, 0444);
            ::close(fd);
            // Root would pass this open despite mode 0444, so success here means the child kept
            // its privileges and the permission cases would prove nothing.
            return ::open("probe", O_WRONLY) < 0 ? std::string() : std::string("a read-only file opened for writing");
        });
    EXPECT_EQ(report, "");
}
} // namespace

// A read never takes more than its limit: a device that never ends, or a file longer than the limit,
// gives nothing, at once and in bounded memory; a file of exactly the limit is read whole.
TEST(ReadWholeFileLimit, NothingBeyondTheLimit)
{
    const fs::path dir = MakeScratchFolder("limit");
    const std::string exactly(4096, 'x');
    ASSERT_TRUE(WriteFileAtomically((dir / "exactly").string(), exactly));
    // One byte over the limit, 4097 against 4096, to pin the boundary from the other side.
    ASSERT_TRUE(WriteFileAtomically((dir / "longer").string(), exactly + "y"));
    EXPECT_EQ(ReadWholeFile((dir / "exactly").string(), 4096), exactly);
    EXPECT_EQ(ReadWholeFile((dir / "longer").string(), 4096), std::nullopt);
    EXPECT_EQ(ReadWholeFile("/dev/zero", 1 << 20), std::nullopt);
    fs::remove_all(dir);
}
