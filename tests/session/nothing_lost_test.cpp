// Nothing lost, nobody in: the one writer and SaveSession tried the way a class uses them, each case as
// another user where permissions matter (a teacher's files, a planted link of another student's, sticky
// and read-only folders, redirects of standard output), each row saying what the user ends up with.
#include "model/session_control.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Both texts are 17 bytes long, so a file's size cannot tell them apart; the checks compare the
// bytes themselves.
const std::string OldText = "the old content\r\n";
const std::string NewText = "the new content\r\n";

// Picks the half of runRow a row takes. Writer needs no login and reports through Result's
// problem; Student goes through SaveSession and reports through its notices.
enum class Saver {
    Writer,   // WriteFileAtomically of NewText to `target`, as the admin tool's outputs and reports go
    Student,  // a logged-in student's SaveSession of the session `target`
};

// runRow fills this and hands it to the row's check. A Writer row leaves notices empty and a
// Student row leaves problem empty, so a check must look at the one its saver fills.
struct Result {
    bool written = false;
    std::string problem;               // the writer's
    std::vector<std::string> notices;  // what the student was shown
};

// Rows are initialised by position, which is why the fields with defaults come last: a row that
// needs a second group must also write out the two before it, as in "{}, true, true". For a
// Student row the order of the user's steps is prepare, login, afterLogin, save, check. An empty
// afterLogin is skipped, while prepare and check are called without a test and must be set.
struct Row {
    const char* name;
    const char* endsUpWith;  // what the user ends up with, in words
    Saver saver;
    std::string target;                              // the name written, or the session reference
    std::function<void()> asRoot;                    // other users' files, made by root first
    std::function<void()> prepare;                   // as the user, before the login and the save
    std::function<std::string(const Result&)> check;  // "" when the user ends up with endsUpWith
    std::function<void()> afterLogin = {};           // as the user, between the login and the save
    bool login = true;                               // Student: log in first (else the record is set directly)
    bool needsSecondGroup = false;                   // the user must be in a second group (ClassGroup as nobody)
};

// --- What the rows look at ---------------------------------------------------------------------

struct stat statOf(const fs::path& path)
{
    // Zeroed first, so that a path lstat cannot find reads as mode 0 and inode 0 instead of stack
    // garbage. lstat describes a link itself and does not open the file, so this also works on
    // links and named pipes.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// The mask drops the file type and keeps the set-id and sticky bits: 0100644 gives "0644" and
// 0102660 gives "2660". That is at most four digits and the terminating zero, within the eight
// bytes.
std::string octal(unsigned mode)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04o", mode & 07777);
    return text;
}

// A folder that is missing or cannot be read gives an empty list, not an exception, so callers see
// no difference between "no folder" and "nothing in it". Hidden names are listed too, so a
// leftover ".ANN.kvl.backup" shows up in every comparison with an expected list.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // The order in which a directory is read is unspecified. Comparing whole lists, and taking
    // names[1] as the conflict copy, both depend on this sort.
    std::sort(names.begin(), names.end());
    return names;
}

fs::path dataFolder() { return DataFolderOfChild() / "vistrel"; }
std::vector<std::string> backupsInDataFolder() { return namesIn(dataFolder() / "Backups"); }
std::vector<fs::path> recoveryFiles()
{
    std::vector<fs::path> files;
    for (const std::string& name : namesIn(dataFolder() / "Recovered"))
        files.push_back(dataFolder() / "Recovered" / name);
    return files;
}

// Collects what does not hold: `expect(condition, what)`.
struct Checks {
    // Empty means everything held, the same convention as a row's check and runRow's return value.
    // Failures are gathered rather than stopping at the first, so one run tells the whole story.
    std::string failures;
    // The text for `what` is built even when the condition holds, so an argument that uses
    // notices[0] must guard against an empty list itself.
    void expect(bool condition, const std::string& what)
    {
        if (!condition)
            failures += what + "; ";
    }
};

// --- Files and records --------------------------------------------------------------------------

void writeAs(const fs::path& path, const std::string& bytes, mode_t mode)
{
    // A bare name such as "s.kvl" has an empty parent path, and there is no folder to make for it.
    if (!path.parent_path().empty())
        fs::create_directories(path.parent_path());
    // The mode is set by chmod after the write because a mode given at creation is cut by the
    // umask: under 022 a wished 0666 would come out as 0644.
    WriteFileBytes(path, bytes);
    ::chmod(path.c_str(), mode);
}

// Overwrites a file's content through a plain open, as another program would (its owner stays).
void overwrite(const fs::path& path, const std::string& bytes)
{
    // There is no O_CREAT, so a missing file throws instead of being made with the wrong owner.
    // Truncating keeps the inode, owner and mode, which the in-place checks compare. A short write
    // counts as a failure as well.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot overwrite " + path.string());
    ::close(fd);
}

// An existing folder is kept and only its mode changes. Parents made on the way get the default
// mode; the chmod touches the last folder alone and gives it the exact bits, the sticky and
// set-group-id bits included, whatever the umask.
void folder(const fs::path& path, mode_t mode)
{
    fs::create_directories(path);
    ::chmod(path.c_str(), mode);
}

// Takes the record's whole memory image, padding included, which is also how the session file is
// compared, so two records are equal here only if every byte is.
std::string bytesOf(const SessionRecord& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); }

// The session ANN as generated (password "pw"); `variant` marks versions apart: 0 as generated, 1 the
// student's work in this program, 2 another computer's.
std::string annRecord(int variant)
{
    auto r = std::make_unique<SessionRecord>();
    std::memset(r.get(), 0, sizeof *r);
    // ResetMeasurements works on the global Record, so its content is set aside and put back. The
    // first call of OwnWork() may come in the middle of a row, after a login, and must not disturb
    // the record that login loaded.
    const SessionRecord kept = Record;
    ResetMeasurements();
    *r = Record;
    Record = kept;
    r->reference.assign("ANN");
    r->password.assign("pw");
    r->studentName.assign("Ann Lee");
    // The two variants touch different fields, so a save that mixed them would match neither. Any
    // other number leaves the record as generated.
    if (variant == 1) {
        r->stockPrepared[0] = 1;
        r->stockWeight[0] = 4.25f;
    } else if (variant == 2) {
        r->unknownMeasured = 1;
    }
    return bytesOf(*r);
}
// Each of the three is built at its first call and then kept. Building them at program start would
// run annRecord while globals of other source files, such as Record, might not be set up yet.
const std::string& Generated() { static const std::string b = annRecord(0); return b; }
const std::string& OwnWork() { static const std::string b = annRecord(1); return b; }
const std::string& ElsewhereWork() { static const std::string b = annRecord(2); return b; }

// The teacher's session file ANN in Sessions, made by root: owner Teacher, group ClassGroup.
void teachersSession(mode_t folderMode, mode_t fileMode)
{
    // Must run as root, since an ordinary user cannot give files away. The mode of the folder
    // decides the row: 01777 lets the student create files but not replace the teacher's, 02775
    // works through the class group.
    folder("Sessions", folderMode);
    GiveTo("Sessions", Teacher, ClassGroup);
    ::chmod("Sessions", folderMode);
    writeAs("Sessions/ANN.kvl", Generated(), fileMode);
    GiveTo("Sessions/ANN.kvl", Teacher, ClassGroup);
    ::chmod("Sessions/ANN.kvl", fileMode);  // after the owner: a change of owner clears set-id bits
}

// The user's own session file ANN, in a Sessions folder of `folderMode` (set after the file is made).
void ownSession(mode_t folderMode, mode_t fileMode)
{
    // The folder starts out writable because the user could not create the file in a 0555 folder;
    // the wanted mode comes only once the file is there.
    folder("Sessions", 0755);
    writeAs("Sessions/ANN.kvl", Generated(), fileMode);
    ::chmod("Sessions", folderMode);
}

// Redirects standard output to `file`, which holds an earlier line, as a shell's ">>" would.
void appendStdoutTo(const fs::path& file)
{
    // The earlier line is 14 bytes. It is what shows a redirect being truncated, replaced or
    // written from the start, since any of these would lose it.
    WriteFileBytes(file, "earlier line\r\n");
    // O_APPEND belongs to the open file description, which dup2 shares, so standard output keeps
    // appending after fd is closed. This changes the standard output of the whole process and is
    // meant to be called inside the child.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
}

// The lambdas in Rows capture nothing, so prepare hands the pipe to check through this global.
// Both run in one runRow call and so in one process.
int pipeReadEnd = -1;

// The file must hold exactly 14 + 17 = 31 bytes, the earlier line first. The name all.csv is fixed
// here, so a row using this check must redirect to that file.
std::string appendedAfterTheEarlierLine(const Result& r)
{
    Checks c;
    c.expect(r.written, "not written");
    c.expect(ReadFileBytes("all.csv") == "earlier line\r\n" + NewText, "all.csv holds " + ReadFileBytes("all.csv"));
    return c.failures;
}

// As root: a group-writable class folder of the teacher's, in which Eve has made `link` lead to the
// teacher's own grades (writable by the user, so that only the rule on links keeps them safe).
void evesLinkToTheTeachersGrades(const char* link)
{
    // Must run as root. The grades are 0666 so that file permissions would not stop a write
    // through the link; a refusal has to come from looking at the link.
    folder("teacher", 0755);
    writeAs("teacher/grades.txt", "grades\r\n", 0666);
    GiveTo("teacher", Teacher, Teacher);
    GiveTo("teacher/grades.txt", Teacher, Teacher);
    folder("Sessions", 02775);
    GiveTo("Sessions", Teacher, ClassGroup);
    ::chmod("Sessions", 02775);
    // A relative target is resolved from the link's own folder, Sessions, and not from the working
    // directory, hence the leading "..".
    fs::create_symlink("../teacher/grades.txt", link);
    // Eve is neither the user nor the owner of Sessions. That is the difference from
    // OwnLinkIsFollowed and FolderOwnersLinkIsFollowed, where the link belongs to one of those two
    // and is followed.
    GiveTo(link, Eve, ClassGroup);
}

// A recovery file holding the student's work, named in the one notice after "File creation failed.".
void expectWorkRecovered(Checks& c, const Result& r)
{
    // Counts every file in Recovered, so the folder must hold none from before the save;
    // faultAtEveryStep clears it before each run for this reason.
    const std::vector<fs::path> recovered = recoveryFiles();
    c.expect(recovered.size() == 1, std::to_string(recovered.size()) + " recovery files");
    c.expect(r.notices.size() == 1, std::to_string(r.notices.size()) + " notices");
    // The counts are already reported as failures above; returning here keeps the lines below from
    // indexing an empty list.
    if (recovered.size() != 1 || r.notices.size() != 1)
        return;
    const std::string& notice = r.notices[0];
    c.expect(notice.rfind("File creation failed.", 0) == 0, "the notice does not begin \"File creation failed.\"");
    c.expect(notice.find(recovered[0].string()) != std::string::npos, "the notice does not name the recovery file");
    c.expect(ReadFileBytes(recovered[0]) == OwnWork(), "the recovery file does not hold the student's work");
    // The recovered record is the student's alone, so the copy must be 0600 whatever mode the
    // session file had.
    c.expect((statOf(recovered[0]).st_mode & 07777) == 0600, "recovery file mode " + octal(statOf(recovered[0]).st_mode));
    c.expect(recovered[0].filename().string().rfind("ANN-", 0) == 0, "recovery file " + recovered[0].string());
}

// The session file's content, read by its owner or, when it may not be read, after a chmod.
std::string sessionBytes()
{
    // An empty first read is taken to mean "not readable". For a file of mode 0200 the owner then
    // gets it opened up to 0600 and read again. This changes the file's mode, so a check on the
    // mode has to come before this call. Someone else's file is left alone, as only the owner
    // could chmod it.
    std::string bytes = ReadFileBytes("Sessions/ANN.kvl");
    if (bytes.empty() && statOf("Sessions/ANN.kvl").st_uid == ::geteuid()) {
        ::chmod("Sessions/ANN.kvl", 0600);
        bytes = ReadFileBytes("Sessions/ANN.kvl");
    }
    return bytes;
}

// Saved in place: the teacher still owns the file, with its group, mode and inode, and no backup stays.
std::string savedInPlace(const Result& r, const struct stat& before, mode_t mode)
{
    // `before` must be taken after the row has finished setting owner and mode, and before the
    // save. An unchanged inode is what tells a rewrite in place from a rename over the old file.
    Checks c;
    // A plain save must also be silent: any notice fails the row, and the first one is quoted in
    // the report.
    c.expect(r.written && r.notices.empty(), "not saved: " + (r.notices.empty() ? std::string() : r.notices[0]));
    c.expect(ReadFileBytes("Sessions/ANN.kvl") == OwnWork(), "the file does not hold the student's work");
    const struct stat now = statOf("Sessions/ANN.kvl");
    c.expect(now.st_uid == before.st_uid, "owner " + std::to_string(now.st_uid));
    c.expect(now.st_gid == before.st_gid, "group " + std::to_string(now.st_gid));
    c.expect((now.st_mode & 07777) == mode, "mode " + octal(now.st_mode));
    c.expect(now.st_ino == before.st_ino, "replaced, not rewritten in place");
    c.expect(namesIn("Sessions") == std::vector<std::string>{"ANN.kvl"}, "left beside it: a backup or a temporary file");
    c.expect(backupsInDataFolder().empty(), "a backup left in the data folder");
    return c.failures;
}

// Filled by a row's prepare and read by its check, for the same reason as pipeReadEnd.
struct stat sessionBefore;

// Saved, with the other computer's version kept beside as a copy of `mode` in the session file's group.
std::string savedWithAConflictCopy(const Result& r, mode_t mode)
{
    // Unlike savedInPlace, this does not ask for an empty list of notices.
    Checks c;
    c.expect(r.written, "not saved");
    c.expect(ReadFileBytes("Sessions/ANN.kvl") == OwnWork(), "the file does not hold the student's work");
    const std::vector<std::string> names = namesIn("Sessions");
    c.expect(names.size() == 2, std::to_string(names.size()) + " files in Sessions");
    if (names.size() == 2) {
        // The names are sorted, so this is the copy only while its name sorts after "ANN.kvl". A
        // name going on with a space or a hyphen after "ANN" would come first, as both sort before
        // the dot, and the session file would then be checked as if it were the copy.
        const fs::path copy = fs::path("Sessions") / names[1];
        c.expect(ReadFileBytes(copy) == ElsewhereWork(), "the copy does not hold the other version");
        c.expect((statOf(copy).st_mode & 07777) == mode, "copy mode " + octal(statOf(copy).st_mode));
        c.expect(statOf(copy).st_gid == statOf("Sessions/ANN.kvl").st_gid,
                 "copy group " + std::to_string(statOf(copy).st_gid));
    }
    return c.failures;
}

// The in-place road with each of its steps failing in turn (every occurrence, ENOSPC and EIO): the old
// record stays byte for byte, no backup stays anywhere, and the student's record is in a recovery file.
std::string faultAtEveryStep(const std::function<void()>& makeOld)
{
    // Filled by the clean save alone: how often each step comes round. The faulty saves use
    // another probe, so the map does not change while the loop walks it.
    std::map<WriteStep, int> counts;
    // One full round from the old content. makeOld comes before the login so that the login loads
    // what the file now holds; a file changed after the login would be a conflict, which other
    // rows test.
    auto save = [&](const std::function<int(WriteStep)>& probe) {
        makeOld();
        ResetProgramState();
        RecordingDialogs dialogs;
        if (!StudentLogin("ANN", "pw"))
            throw std::runtime_error("login failed");
        std::memcpy(&Record, OwnWork().data(), sizeof Record);
        // The probe is in place only around SaveSession, so steps taken during the login are
        // neither counted nor made to fail.
        WriteFaultProbe = probe;
        const bool ok = SaveSession();
        WriteFaultProbe = nullptr;
        // The notices are copied out because the dialogs object ends with this call.
        return std::make_pair(ok, dialogs.notices);
    };
    // A clean save first: which steps come round, how often, and that it takes the in-place road.
    const auto [cleanOk, cleanNotices] = save([&](WriteStep s) { ++counts[s]; return 0; });
    Checks c;
    c.expect(cleanOk && cleanNotices.empty(), "the clean save failed");
    // These two steps mark the in-place road. Without this check the loop could go through the
    // faults of the rename road and pass without having tried what the row is about.
    c.expect(counts.count(WriteStep::ReadOld) && counts.count(WriteStep::RemoveBackup), "not the in-place road");
    // A step seen twice in the clean save gives 2 occurrences x 2 errors = 4 faulty saves.
    for (const auto& [step, times] : counts)
        for (int occurrence = 1; occurrence <= times; ++occurrence)
            for (const int error : {ENOSPC, EIO}) {
                fs::remove_all(dataFolder() / "Recovered");
                // Counts the calls for the chosen step only, since the comparison before it stops
                // the increment for other steps. With occurrence 2 the first call gives 0, the
                // second the error and the third 0 again, so the steps that put the old content
                // back can succeed. The probe captures step by an initialiser because C++17 does
                // not let a lambda capture a structured binding directly.
                int seen = 0;
                const auto [ok, notices] =
                    save([&, step = step](WriteStep s) { return s == step && ++seen == occurrence ? error : 0; });
                const std::string where = "step " + std::to_string(static_cast<int>(step)) + " #"
                    + std::to_string(occurrence) + (error == EIO ? " EIO" : " ENOSPC") + ": ";
                c.expect(!ok, where + "reported saved");
                // A rollback that left even one changed or missing byte fails here.
                c.expect(sessionBytes() == Generated(), where + "the old record is not byte for byte as it was");
                c.expect(namesIn("Sessions") == std::vector<std::string>{"ANN.kvl"}, where + "left beside the file");
                c.expect(backupsInDataFolder().empty(), where + "a backup left in the data folder");
                // Only the notices are filled in, as expectWorkRecovered reads nothing else.
                Result r;
                r.notices = notices;
                expectWorkRecovered(c, r);
            }
    return c.failures;
}

// A new case needs only a new row. Each runs in its own child, so it may change standard output,
// the global record or the working files without touching the next.
const Row Rows[] = {
    // Outputs that are streams.
    {"AppendRedirectToDevStdout", "all.csv holds its earlier line, then the new content", Saver::Writer,
     "/dev/stdout", {},
     [] { appendStdoutTo("all.csv"); },
     appendedAfterTheEarlierLine},
    {"DashAppendsToStandardOutput", "all.csv holds its earlier line, then the new content", Saver::Writer, "-", {},
     [] { appendStdoutTo("all.csv"); },
     [](const Result& r) {
         // Checks that the dash was understood as a stream as well as that the content arrived,
         // since a writer could do both.
         const std::string appended = appendedAfterTheEarlierLine(r);
         return fs::exists("-") ? appended + "a file named - was made" : appended;
     }},
    {"OutputNamedAsTheFileStandardOutputAppendsTo", "all.csv holds its earlier line, then the new content",
     Saver::Writer, "all.csv", {},
     [] { appendStdoutTo("all.csv"); },
     appendedAfterTheEarlierLine},
    {"DevFdOneIsStandardOutput", "all.csv holds its earlier line, then the new content", Saver::Writer, "/dev/fd/1",
     {}, [] { appendStdoutTo("all.csv"); }, appendedAfterTheEarlierLine},
    {"DevStderrAppendsToStandardError", "all.csv, where standard error goes, holds its earlier line, then the new "
     "content", Saver::Writer, "/dev/stderr", {},
     [] {
         // The order matters: standard error takes over the append to all.csv first, and then
         // standard output is turned to /dev/null. A writer that sent /dev/stderr to standard
         // output would leave all.csv with its earlier line alone.
         appendStdoutTo("all.csv");
         ::dup2(STDOUT_FILENO, STDERR_FILENO);
         const int null = ::open("/dev/null", O_WRONLY);
         ::dup2(null, STDOUT_FILENO);
         ::close(null);
     },
     appendedAfterTheEarlierLine},
    {"PipeOnStandardOutput", "the reader of the pipe gets the new content", Saver::Writer, "/dev/stdout", {},
     [] {
         int ends[2];
         if (::pipe(ends) != 0)
             throw std::runtime_error("no pipe");
         ::dup2(ends[1], STDOUT_FILENO);
         ::close(ends[1]);
         // The write end was closed once standard output had taken it over, so standard output is
         // now the only writer.
         pipeReadEnd = ends[0];
     },
     [](const Result& r) {
         Checks c;
         c.expect(r.written, "not written");
         ::close(STDOUT_FILENO);
         // With standard output closed, no write end is left and read returns 0 after the last
         // byte; otherwise this loop would wait for ever on its own process. The 17 bytes fit in
         // the pipe's buffer, so the writer did not need a reader at the time.
         std::string got;
         char buffer[256];
         for (ssize_t n; (n = ::read(pipeReadEnd, buffer, sizeof buffer)) > 0;)
             got.append(buffer, static_cast<std::size_t>(n));
         c.expect(got == NewText, "the pipe gave " + got);
         return c.failures;
     }},

    // Links followed only when they can be trusted.
    {"PlantedLinkOfAnotherUserIsNotFollowed",
     "the teacher's grades untouched, nothing new anywhere, a message naming the link", Saver::Writer,
     "Sessions/EVE.kvl",
     [] { evesLinkToTheTeachersGrades("Sessions/EVE.kvl"); },
     [] {},
     [](const Result& r) {
         Checks c;
         c.expect(!r.written, "written through Eve's link");
         c.expect(ReadFileBytes("teacher/grades.txt") == "grades\r\n", "the teacher's file changed");
         c.expect(r.problem.find("Sessions/EVE.kvl") != std::string::npos, "the problem does not name the link: " + r.problem);
         // The list must be exact, so a temporary file or a backup left in Sessions fails the row
         // too.
         c.expect(namesIn("Sessions") == std::vector<std::string>{"EVE.kvl"}, "something new in Sessions");
         c.expect(namesIn("teacher") == std::vector<std::string>{"grades.txt"}, "something new in teacher");
         return c.failures;
     }},
    {"PlantedLinkAtTheStudentsSession",
     "the teacher's grades untouched; the student's work in a recovery file, the notice naming the link",
     Saver::Student, "ANN",
     [] { evesLinkToTheTeachersGrades("Sessions/ANN.kvl"); },
     [] {},
     [](const Result& r) {
         Checks c;
         c.expect(!r.written, "saved through Eve's link");
         c.expect(ReadFileBytes("teacher/grades.txt") == "grades\r\n", "the teacher's file changed");
         expectWorkRecovered(c, r);
         c.expect(!r.notices.empty() && r.notices[0].find("Sessions/ANN.kvl") != std::string::npos,
                  "the notice does not name the link");
         return c.failures;
     },
     {}, false},
    {"DanglingLinkCreatesNothing", "no file at the link's target, a message naming the link", Saver::Writer,
     "Sessions/NEW.kvl", {},
     [] {
         // The link is the user's own, so the refusal must come from its missing target and not
         // from who owns it.
         folder("Sessions", 0755);
         folder("elsewhere", 0755);
         fs::create_symlink("../elsewhere/new.kvl", "Sessions/NEW.kvl");
     },
     [](const Result& r) {
         Checks c;
         c.expect(!r.written, "written");
         c.expect(namesIn("elsewhere").empty(), "a file was made through the link");
         c.expect(fs::is_symlink("Sessions/NEW.kvl"), "the link is gone");
         c.expect(r.problem.find("Sessions/NEW.kvl") != std::string::npos, "the problem does not name the link: " + r.problem);
         return c.failures;
     }},
    {"OwnLinkIsFollowed", "the file the user's link names holds the new content; the link stays", Saver::Writer,
     "Sessions/S.kvl", {},
     [] {
         folder("Sessions", 0755);
         writeAs("real/s.kvl", OldText, 0640);
         fs::create_symlink("../real/s.kvl", "Sessions/S.kvl");
     },
     [](const Result& r) {
         Checks c;
         c.expect(r.written, "not written: " + r.problem);
         c.expect(ReadFileBytes("real/s.kvl") == NewText, "real/s.kvl holds the old content");
         c.expect(fs::is_symlink("Sessions/S.kvl"), "the link was replaced");
         return c.failures;
     }},
    {"FolderOwnersLinkIsFollowed", "the file the teacher's link names holds the new content", Saver::Writer,
     "Sessions/ANN.kvl",
     [] {
         // The folder is open to everyone and has no sticky bit, and both it and the link go to
         // Teacher: the link is followed because its owner is the folder's owner. The real folder
         // and file go to Nobody, so that 0755 and 0644 let that user write there.
         folder("Sessions", 0777);
         GiveTo("Sessions", Teacher, Teacher);
         folder("real", 0755);
         writeAs("real/ANN.kvl", OldText, 0644);
         GiveTo("real", Nobody, NoGroup);
         GiveTo("real/ANN.kvl", Nobody, NoGroup);
         fs::create_symlink("../real/ANN.kvl", "Sessions/ANN.kvl");
         GiveTo("Sessions/ANN.kvl", Teacher, Teacher);
     },
     [] {},
     [](const Result& r) {
         Checks c;
         c.expect(r.written, "not written: " + r.problem);
         c.expect(ReadFileBytes("real/ANN.kvl") == NewText, "real/ANN.kvl holds the old content");
         return c.failures;
     }},

    // The owner kept, the old content kept.
    {"StickyFolderWithTheTeachersFile", "the student's work saved; the file still the teacher's, 0666",
     Saver::Student, "ANN",
     [] { teachersSession(01777, 0666); },
     [] { sessionBefore = statOf("Sessions/ANN.kvl"); },
     [](const Result& r) { return savedInPlace(r, sessionBefore, 0666); }},
    {"SharedFolderKeepsTheTeacherAsOwner",
     "the student's work saved; the teacher still owns the file, so a chmod a-w after the deadline works",
     Saver::Student, "ANN",
     [] { teachersSession(02775, 0664); },
     [] { sessionBefore = statOf("Sessions/ANN.kvl"); },
     [](const Result& r) { return savedInPlace(r, sessionBefore, 0664); }},
    {"SetIdBitsKeptInPlace", "the student's work saved; the teacher's 02660 file keeps owner, group and mode",
     Saver::Student, "ANN",
     [] { teachersSession(02775, 02660); },
     [] { sessionBefore = statOf("Sessions/ANN.kvl"); },
     [](const Result& r) { return savedInPlace(r, sessionBefore, 02660); }},
    {"SetIdBitsKeptOnTheRenameRoad", "the user's 02660 file replaced whole, mode and group kept", Saver::Writer,
     "s.kvl", {},
     [] {
         // The chmod to 02660 has to follow the chown, because a change of group by an ordinary
         // user can clear the set-group-id bit. The state to compare with is read last of all.
         writeAs("s.kvl", OldText, 0660);
         if (::chown("s.kvl", static_cast<uid_t>(-1), SecondGroup()) != 0)
             throw std::runtime_error("chgrp failed");
         ::chmod("s.kvl", 02660);
         sessionBefore = statOf("s.kvl");
     },
     [](const Result& r) {
         Checks c;
         c.expect(r.written, "not written");
         const struct stat now = statOf("s.kvl");
         c.expect(ReadFileBytes("s.kvl") == NewText, "old content");
         c.expect((now.st_mode & 07777) == 02660, "mode " + octal(now.st_mode));
         c.expect(now.st_gid == sessionBefore.st_gid, "group changed");
         // The opposite of savedInPlace: here a new inode is wanted, as the user owns both the
         // file and its folder and the whole file can be swapped by a rename.
         c.expect(now.st_ino != sessionBefore.st_ino, "rewritten in place, not replaced whole");
         return c.failures;
     },
     {}, true, true},
    {"ReadOnlyFolderRewrittenInPlace", "the student's work saved in place; no backup left anywhere",
     Saver::Student, "ANN", {},
     [] {
         // The folder refuses new names, so neither a temporary file nor a backup fits beside the
         // session, but the 0644 file itself can still be written by its owner.
         ownSession(0555, 0644);
         sessionBefore = statOf("Sessions/ANN.kvl");
     },
     [](const Result& r) { return savedInPlace(r, sessionBefore, 0644); }},
    {"InPlaceFaultAtEveryStepWithTheBackupInTheDataFolder",
     "after every fault the old record byte for byte, no backup anywhere, the work in a recovery file",
     Saver::Student, "ANN", {},
     [] { ownSession(0555, 0644); },
     [](const Result&) { return faultAtEveryStep([] { overwrite("Sessions/ANN.kvl", Generated()); }); }},
    {"InPlaceFaultAtEveryStepWithTheBackupBeside",
     "after every fault the teacher's old record byte for byte, no backup anywhere, the work in a recovery file",
     Saver::Student, "ANN",
     [] { teachersSession(01777, 0666); },
     [] {},
     [](const Result&) { return faultAtEveryStep([] { overwrite("Sessions/ANN.kvl", Generated()); }); }},

    // A save that cannot land is never lost.
    {"ConflictInAReadOnlyFolder",
     "the other computer's version stays in the file; the student's work in a recovery file, named",
     Saver::Student, "ANN", {},
     [] { ownSession(0555, 0666); },
     [](const Result& r) {
         // afterLogin puts another version in the file, so the save finds something other than
         // what the login loaded. A 0555 folder has no room for a conflict copy, and overwriting
         // would lose the other version, so the save has to be refused.
         Checks c;
         c.expect(!r.written, "reported saved");
         c.expect(ReadFileBytes("Sessions/ANN.kvl") == ElsewhereWork(), "the other version was replaced");
         c.expect(namesIn("Sessions") == std::vector<std::string>{"ANN.kvl"}, "something new in Sessions");
         expectWorkRecovered(c, r);
         return c.failures;
     },
     [] { overwrite("Sessions/ANN.kvl", ElsewhereWork()); }},
    {"ConflictCopyAsPrivateAsA0600File", "the other version kept beside as a 0600 copy, the work saved",
     Saver::Student, "ANN", {},
     [] { ownSession(0755, 0600); },
     [](const Result& r) { return savedWithAConflictCopy(r, 0600); },
     [] { overwrite("Sessions/ANN.kvl", ElsewhereWork()); }},
    {"ConflictCopyKeepsModeAndGroup", "the other version kept beside with the file's 0640 and its group",
     Saver::Student, "ANN", {},
     [] {
         // Mode 0640 has no set-id bit for the chown to clear, so no second chmod is needed here,
         // unlike in SetIdBitsKeptOnTheRenameRoad.
         ownSession(0755, 0640);
         if (::chown("Sessions/ANN.kvl", static_cast<uid_t>(-1), SecondGroup()) != 0)
             throw std::runtime_error("chgrp failed");
     },
     [](const Result& r) { return savedWithAConflictCopy(r, 0640); },
     [] { overwrite("Sessions/ANN.kvl", ElsewhereWork()); }, true, true},
    {"ConflictCopyOfAFileInAGroupTheStudentIsNotIn",
     "the other version kept beside, its group's rights left out as the copy cannot have the file's group",
     Saver::Student, "ANN",
     [] {
         // The folder has no sticky bit and is open to everyone, so the copy can be made; only the
         // group, Teacher, is out of the student's reach.
         folder("Sessions", 0777);
         writeAs("Sessions/ANN.kvl", Generated(), 0666);
         GiveTo("Sessions/ANN.kvl", Teacher, Teacher);
         ::chmod("Sessions/ANN.kvl", 0666);
     },
     [] {},
     [](const Result& r) {
         Checks c;
         c.expect(r.written, "not saved");
         const std::vector<std::string> names = namesIn("Sessions");
         c.expect(names.size() == 2, std::to_string(names.size()) + " files in Sessions");
         if (names.size() == 2) {
             const fs::path copy = fs::path("Sessions") / names[1];
             // 0666 without the group digit is 0606. The copy lands in a group other than the
             // file's, whose members must not receive rights that were given to the file's group.
             c.expect((statOf(copy).st_mode & 07777) == 0606, "copy mode " + octal(statOf(copy).st_mode));
             c.expect(ReadFileBytes(copy) == ElsewhereWork(), "the copy does not hold the other version");
         }
         return c.failures;
     },
     [] { overwrite("Sessions/ANN.kvl", ElsewhereWork()); }},
    {"FileThatCannotBeReadIsNotReplaced", "the file as it was; the student's work in a recovery file, named",
     Saver::Student, "ANN", {},
     [] { ownSession(0755, 0600); },
     [](const Result& r) {
         // The file becomes 0200 after the login: it can be written but not compared with what was
         // loaded, so another computer's work in it would go unnoticed if it were replaced.
         Checks c;
         c.expect(!r.written, "reported saved");
         // Goes through sessionBytes, which makes the file readable first; a plain read would give
         // nothing to compare.
         c.expect(sessionBytes() == Generated(), "the unreadable file was replaced");
         expectWorkRecovered(c, r);
         return c.failures;
     },
     [] { ::chmod("Sessions/ANN.kvl", 0200); }},
    {"NamedPipeAtTheSessionNameIsNeverOpened",
     "no wait: the pipe left alone, the student's work in a recovery file, the notice naming the pipe",
     Saver::Student, "ANN", {},
     [] {
         // The row also skips the login, which would have to read the session under this same
         // name.
         folder("Sessions", 0755);
         ::mkfifo("Sessions/ANN.kvl", 0666);
         ::alarm(20);  // a save that opened the pipe would wait for a reader for ever: end it then
     },
     [](const Result& r) {
         ::alarm(0);
         Checks c;
         c.expect(!r.written, "reported saved");
         // statOf does not open the pipe, so the check itself cannot hang now that the alarm is
         // off.
         c.expect(S_ISFIFO(statOf("Sessions/ANN.kvl").st_mode), "the pipe was replaced");
         expectWorkRecovered(c, r);
         c.expect(!r.notices.empty() && r.notices[0].find("Sessions/ANN.kvl is a named pipe") != std::string::npos,
                  "the notice does not name the pipe");
         return c.failures;
     },
     {}, false},
    {"ReadOnlySessionFileRefusedWorkKept", "the read-only file as it was; the student's work in a recovery file",
     Saver::Student, "ANN", {},
     [] { ownSession(0755, 0444); },
     [](const Result& r) {
         // The folder is writable, so a rename over the 0444 file would be allowed by the system.
         // The refusal has to come from the file's own mode.
         Checks c;
         c.expect(!r.written, "reported saved");
         c.expect(ReadFileBytes("Sessions/ANN.kvl") == Generated(), "the read-only file was replaced");
         expectWorkRecovered(c, r);
         return c.failures;
     }},
};

// Runs inside the child and returns "" when the row holds, otherwise what failed. The umask is
// fixed first so that the modes the rows expect do not depend on the shell the tests were started
// from.
std::string runRow(const Row& row)
{
    ::umask(022);
    ResetProgramState();
    row.prepare();
    Result result;
    if (row.saver == Saver::Writer) {
        // An exception from the row's own steps is not caught here, so a broken setup is not
        // mistaken for a result of the save.
        const WriteOutcome outcome = WriteFileAtomically(row.target, NewText);
        result.written = outcome.written;
        result.problem = outcome.problem;
        return row.check(result);
    }
    // Must exist before the login and live until the notices are copied. Notices shown during the
    // login land in the same list, so a row that expects exactly one notice also expects a quiet
    // login.
    RecordingDialogs dialogs;
    if (row.login) {
        if (!StudentLogin(row.target, "pw"))
            return "the login failed: " + (dialogs.notices.empty() ? std::string() : dialogs.notices[0]);
    } else {
        // Taken too by the row with the named pipe.
        LoggedIn = true;  // logged in before Eve planted her link
    }
    if (row.afterLogin)
        row.afterLogin();
    // Comes after the login and afterLogin, since the login fills Record from the file. OwnWork
    // keeps the reference ANN, so the save goes to the session the row has set up.
    std::memcpy(&Record, OwnWork().data(), sizeof Record);
    result.written = SaveSession();
    result.notices = dialogs.notices;
    return row.check(result);
}

// googletest finds this by its name and uses it to print a parameter; without it a failure would
// show the raw bytes of the Row.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class NothingLost : public testing::TestWithParam<Row> {};

TEST_P(NothingLost, TheUserEndsUpWithWhatTheRowSays)
{
    const Row& row = GetParam();
    // The row's asRoot may be empty, which means no other user's files are needed.
    const std::string report = InChildAsUser([&row] { return runRow(row); }, row.asRoot, row.needsSecondGroup);
    // A report beginning with "SKIP: " says the case could not be run here, which is not a
    // failure. The prefix is six characters, and the rest is the reason.
    if (report.rfind("SKIP: ", 0) == 0)
        GTEST_SKIP() << report.substr(6);
    EXPECT_EQ(report, "") << row.name << ": the user should end up with: " << row.endsUpWith;
}

// The row's name becomes part of the test's name, so it must be unique in Rows and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, NothingLost, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });
} // namespace
