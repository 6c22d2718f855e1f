// A class folder used by several Unix users at once, as the README sets it up (a setgid group folder,
// sticky or taking no new file from students): the teacher generates and reads with the admin tool,
// Bob saves from two computers (two homes, two data folders), Eve is a classmate who plants links. Each
// row goes through the writer, SaveSession, the login and the admin readers, each user in a process of
// its own. It needs root to become those users; run as anyone else it is skipped, as one user cannot
// show what another may do.
#include "model/session_control.h"
#include "model/session_generation.h"
#include "session/file_io.h"
#include "session/session_conflict.h"
#include "session/session_record.h"
#include "session/session_recovery.h"
#include "tests/support/other_user.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_support.h"
#include "tests/tools/admin_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

constexpr uid_t BobId = 4245;

// The work block of generation `id`: every byte from the id's four, so a mix of two shows.
void setWork(std::uint32_t id)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&Record);
    for (std::size_t i = WorkBlockOffset; i < sizeof Record; ++i)
        bytes[i] = static_cast<unsigned char>(id >> (8 * (i % 4)));
}
// The generation a record's work block holds, or -1 when it is a mix (or the wrong length).
std::int64_t workOf(const std::string& bytes)
{
    if (bytes.size() != sizeof(SessionRecord))
        return -1;
    static_assert(WorkBlockOffset % 4 == 0);
    std::uint32_t id = 0;
    std::memcpy(&id, bytes.data() + WorkBlockOffset, sizeof id);
    for (std::size_t i = WorkBlockOffset; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != static_cast<unsigned char>(id >> (8 * (i % 4))))
            return -1;
    return id;
}
std::string recordBytes() { return std::string(reinterpret_cast<const char*>(&Record), sizeof Record); }
std::int64_t fileWork(const fs::path& file) { return workOf(ReadFileBytes(file)); }

// What the folder's rows share: the users, their homes, the class folder with its Sessions.
struct ClassFolder {
    fs::path top, folder, sessions;
    ClassUser teacherUser, bob1, bob2, eve;

    explicit ClassFolder(mode_t sessionsMode)
    {
        top = MakeScratchFolder("class");
        ::chmod(top.c_str(), 0755);
        folder = top / "class";
        sessions = folder / "Sessions";
        fs::create_directories(sessions);
        for (const fs::path& f : {folder, sessions}) {
            GiveTo(f, Teacher, ClassGroup);
            ::chmod(f.c_str(), 02775);
        }
        ::chmod(sessions.c_str(), sessionsMode);
        teacherUser = {Teacher, {Teacher, ClassGroup}, top / "home-teacher"};
        bob1 = {BobId, {BobId, ClassGroup}, top / "home-bob-pc1"};
        bob2 = {BobId, {BobId, ClassGroup}, top / "home-bob-pc2"};
        eve = {Eve, {Eve, ClassGroup}, top / "home-eve"};
    }
    ~ClassFolder()
    {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
    // Runs `body` as `user` in the class folder with a fresh program state and message box recorder.
    std::string as(const ClassUser& user, const std::function<std::string()>& body) const
    {
        return RunAs(user, folder, [&] {
            RecordingDialogs dialogs;
            ResetProgramState();
            ResetMeasurements();
            return body();
        });
    }
    fs::path dataFolder(const ClassUser& user) const { return user.home / ".local/share/vistrel"; }
};

std::string generate(const std::string& reference, const std::string& password)
{
    ResetMeasurements();
    const GenerationResult result =
        GenerateSession({reference, password, "Student " + reference, {"1.00", "2.00", "3.00"}}, {}, ExistingWork::Replace);
    return result.message == "Session file created." ? "" : "generation of " + reference + " failed; ";
}

std::string login(const std::string& reference, const std::string& password)
{
    return StudentLogin(reference, password) ? "" : "login to " + reference + " failed; ";
}

// Bob's save of generation `id` killed halfway; says what went wrong.
std::string killedSave(std::uint32_t id)
{
    setWork(id);
    if (!KillWriteHalfway("Sessions/BOB.kvl", [] { SaveSession(); }))
        return "the save was not killed halfway; ";
    return fileWork("Sessions/BOB.kvl") == -1 ? "" : "the killed save left no torn file; ";
}

// Bob's login and then his save of generation `id`, killed halfway when `killed`.
std::string bobSaves(const char* password, std::uint32_t id, bool killed = false)
{
    std::string g = login("BOB", password);
    if (killed)
        return g + killedSave(id);
    setWork(id);
    return g + (SaveSession() ? "" : "Bob's save of " + std::to_string(id) + " failed; ");
}

std::vector<fs::path> entries(const fs::path& folder, const std::string& containing)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(containing) != std::string::npos)
            found.push_back(it->path());
    return found;
}

mode_t modeOf(const fs::path& p)
{
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// --- The rows ---------------------------------------------------------------------------------

// pc1's save is killed where Sessions takes no new file (the journal in pc1's data folder); pc2 is
// given the torn file, works and saves; at the next login on pc1 the newer work stays and the journal's
// old version is kept aside in a recovery file.
std::string newerWorkFromAnotherDataFolder()
{
    ClassFolder c(02755);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    const std::string generated = ReadFileBytes(c.sessions / "BOB.kvl");
    f += c.as(c.bob1, [] { return bobSaves("pw1", 1, true); });
    if (entries(c.dataFolder(c.bob1) / "Backups", ".journal").empty())
        f += "no journal in pc1's data folder; ";
    f += c.as(c.bob2, [] { return bobSaves("pw1", 2); });
    f += c.as(c.bob1, [] {
        const std::string g = login("BOB", "pw1");
        return g + (workOf(recordBytes()) == 2 ? "" : "pc2's newer work is gone at pc1's login; ");
    });
    if (fileWork(c.sessions / "BOB.kvl") != 2)
        f += "the file no longer holds pc2's work; ";
    if (!entries(c.dataFolder(c.bob1) / "Backups", ".journal").empty())
        f += "the journal is still there to be applied later; ";
    const std::vector<fs::path> kept = entries(c.dataFolder(c.bob1) / "Recovered", "BOB");
    if (kept.size() != 1 || ReadFileBytes(kept[0]) != generated || modeOf(kept[0]) != 0600)
        f += "the journal's old version was not kept aside, whole and private; ";
    return f;
}

// Bob's save is killed beside the file (a sticky folder); the teacher generates BOB again with a new
// password ("Session file created."); at Bob's next login the new password holds.
std::string regenerationAfterAKilledSave()
{
    ClassFolder c(03775);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    const std::string generated = ReadFileBytes(c.sessions / "BOB.kvl");
    f += c.as(c.bob1, [] { return bobSaves("pw1", 1, true); });
    f += c.as(c.teacherUser, [] { return generate("BOB", "pw2"); });
    f += c.as(c.bob1, [] {
        std::string g = login("BOB", "pw2");
        if (Record.password.str() != "pw2")
            g += "the teacher's reset was undone; ";
        return g;
    });
    const std::vector<fs::path> kept = entries(c.sessions, "BOB.kvl.conflict-");
    if (kept.size() != 1 || ReadFileBytes(kept[0]) != generated)
        f += "the old version was not kept as a conflict copy; ";
    if (!entries(c.sessions, ".BOB.kvl.journal").empty())
        f += "the journal stayed; ";
    return f;
}

// Eve links her session file at the names of Bob's journal: Bob's login and save never use it.
std::string hardLinkAtTheJournalsName()
{
    ClassFolder c(03775);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1") + generate("EVE", "pwE"); });
    f += c.as(c.bob1, [] { return bobSaves("pw1", 1); });
    f += c.as(c.eve, [] {
        std::string g;
        for (const char* name : {"Sessions/.BOB.kvl.journal", "Sessions/.BOB.kvl.backup"})
            if (::link("Sessions/EVE.kvl", name) != 0)
                g += std::string("Eve could not link ") + name + ": " + std::strerror(errno) + "; ";
        return g;
    });
    const std::string eve = ReadFileBytes(c.sessions / "EVE.kvl");
    f += c.as(c.bob1, [] {
        std::string g = login("BOB", "pw1");
        if (Record.studentName.str() != "Student BOB" || workOf(recordBytes()) != 1)
            g += "Bob's login took Eve's file for his; ";
        setWork(2);
        return g + (SaveSession() ? "" : "Bob's next save failed; ");
    });
    if (fileWork(c.sessions / "BOB.kvl") != 2)
        f += "Bob's file does not hold his last save; ";
    if (ReadFileBytes(c.sessions / "EVE.kvl") != eve)
        f += "Eve's file changed; ";
    struct stat st {};
    if (::stat((c.sessions / "EVE.kvl").c_str(), &st) != 0 || st.st_nlink != 3)
        f += "the planted links were removed or used; ";
    return f;
}

// After Bob's killed save the teacher's status names the cut-short file and fails; grade and export
// refuse it and say why.
std::string readersOnACutShortFile()
{
    ClassFolder c(03775);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    f += c.as(c.bob1, [] { return bobSaves("pw1", 1, true); });
    f += c.as(c.teacherUser, [] {
        std::string g;
        const AdminRun status = RunAdmin({"status"});
        if (status.status != 1 || status.out.find("BOB.kvl: damaged (a save of it was cut short") == std::string::npos
            || status.out.find(".BOB.kvl.journal") == std::string::npos)
            g += "status: " + std::to_string(status.status) + " " + status.out + "; ";
        const AdminRun exported = RunAdmin({"export", "--all", "--output", "-", "BOB"});
        if (exported.status == 0 || exported.err.find("cut short") == std::string::npos)
            g += "export: " + std::to_string(exported.status) + " " + exported.err + "; ";
        const AdminRun graded = RunAdmin({"grade", "BOB"});
        if (graded.status == 0 || graded.err.find("cut short") == std::string::npos)
            g += "grade: " + std::to_string(graded.status) + " " + graded.err + "; ";
        return g;
    });
    return f;
}

// A folder under a session file's name is counted as damaged.
std::string aFolderUnderASessionFilesName()
{
    ClassFolder c(03775);
    return c.as(c.teacherUser, [] {
        std::string g = generate("BOB", "pw1");
        fs::create_directory("Sessions/ANN.kvl");
        const AdminRun status = RunAdmin({"status"});
        if (status.status != 1 || status.out.find("ANN.kvl: damaged (a folder") == std::string::npos
            || status.out.find("2 session files, 1 damaged") == std::string::npos)
            g += "status: " + std::to_string(status.status) + " " + status.out + "; ";
        return g;
    });
}

// 100 saves killed at random moments on each road: what is left beside the file and in the data folder
// is never readable by the group or others, and no more than a handful.
std::string leftoversAfterAHundredKills()
{
    ClassFolder c(03775);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    f += c.as(c.bob1, [] {
        std::string g;
        // Ann's own file (the rename road) beside the teacher's BOB.kvl (the in-place road).
        Record.reference.assign("ANN");
        Record.password.assign("pwA");
        if (!SaveSession())
            return std::string("Ann's file could not be made; ");
        std::mt19937 rng(28);
        std::uniform_int_distribution<int> delayUs(0, 4000);
        for (const auto& [reference, password] : {std::pair{"ANN", "pwA"}, std::pair{"BOB", "pw1"}})
            for (int round = 1; round <= 100; ++round) {
                int done[2];
                if (::pipe(done) != 0)
                    return g + "no pipe; ";
                std::fflush(nullptr);
                const pid_t child = ::fork();
                if (child == 0) {
                    ::close(done[0]);
                    ForgetSessionFile();
                    if (!StudentLogin(reference, password))
                        ::_exit(6);
                    for (std::uint32_t k = 1;; ++k) {
                        setWork(static_cast<std::uint32_t>(round) * 1000 + k);
                        if (!SaveSession())
                            ::_exit(5);
                        [[maybe_unused]] const auto n = ::write(done[1], "s", 1);
                    }
                }
                ::close(done[1]);
                char byte;
                if (::read(done[0], &byte, 1) != 1)
                    g += std::string("a save of ") + reference + " failed; ";
                std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
                ::kill(child, SIGKILL);
                ::waitpid(child, nullptr, 0);
                ::close(done[0]);
            }
        // One more login of each, as the students' next one: it mends what the last kill left.
        g += login("ANN", "pwA") + login("BOB", "pw1");
        return g;
    });
    std::vector<fs::path> left = entries(c.sessions, ".");
    std::erase_if(left, [](const fs::path& p) { return p.filename().string().front() != '.'; });
    for (const fs::path& sub : {c.dataFolder(c.bob1) / "Backups", c.dataFolder(c.bob1) / "Recovered"})
        for (const fs::path& p : entries(sub, ""))
            left.push_back(p);
    for (const fs::path& p : left)
        if (modeOf(p) & 077)
            f += p.filename().string() + " is readable by others (mode " + std::to_string(modeOf(p)) + "); ";
    std::printf("after 200 killed saves: %zu leftovers\n", left.size());
    if (left.size() > 5)
        f += std::to_string(left.size()) + " leftovers after 200 kills; ";
    if (fileWork(c.sessions / "ANN.kvl") == -1 || fileWork(c.sessions / "BOB.kvl") == -1)
        f += "a session file is torn; ";
    return f;
}

// Hidden temporaries of killed saves: Bob's save removes his own stale one (not a fresh one, nor
// Eve's); the teacher's status counts those it leaves.
std::string leftoversRemovedByTheirOwner()
{
    ClassFolder c(03775);
    auto plant = [](const char* name, bool stale) {
        WriteFileBytes(name, "a copy of a session, password and all");
        ::chmod(name, 0600);
        if (stale) {
            const struct timespec aMinuteAgo[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
            ::utimensat(AT_FDCWD, name, aMinuteAgo, 0);
        }
        return std::string();
    };
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    f += c.as(c.bob1, [&] { return plant("Sessions/.BOB.kvl.aaaaaa", true) + plant("Sessions/.BOB.kvl.bbbbbb", false); });
    f += c.as(c.eve, [&] { return plant("Sessions/.BOB.kvl.cccccc", true); });
    f += c.as(c.bob1, [] { return bobSaves("pw1", 1); });
    if (fs::exists(c.sessions / ".BOB.kvl.aaaaaa"))
        f += "Bob's stale leftover stayed; ";
    if (!fs::exists(c.sessions / ".BOB.kvl.bbbbbb") || !fs::exists(c.sessions / ".BOB.kvl.cccccc"))
        f += "a fresh leftover or another user's was removed; ";
    f += c.as(c.teacherUser, [] {
        const AdminRun status = RunAdmin({"status"});
        return status.out.find(", 2 leftovers of saves that did not finish.") == std::string::npos
            ? "status: " + status.out + "; "
            : std::string();
    });
    return f;
}

// Bob saves from two computers at once on a slow share, each save comparing against the file: every
// conflict copy is one save's whole record.
std::string twoSaversAtOnce()
{
    ClassFolder c(03775);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    std::vector<std::thread> savers;
    std::string reports[2];
    // Both start saving at one moment, each after its login.
    const auto start = std::chrono::system_clock::now() + std::chrono::milliseconds(300);
    for (int pc = 0; pc < 2; ++pc)
        savers.emplace_back([&, pc] {
            reports[pc] = c.as(pc == 0 ? c.bob1 : c.bob2, [pc, start] {
                std::string g = login("BOB", "pw1");
                std::this_thread::sleep_until(start);
                std::mt19937 rng(static_cast<unsigned>(pc));
                // A network share: each piece of a write takes a moment to go out.
                WriteFaultProbe = [](WriteStep step) {
                    if (step == WriteStep::Write)
                        std::this_thread::sleep_for(std::chrono::microseconds(300));
                    return 0;
                };
                for (std::uint32_t k = 1; k <= 40; ++k) {
                    setWork(static_cast<std::uint32_t>(pc + 1) * 1000 + k);
                    SaveSession();  // one that waited too long fails and keeps a recovery file: nothing torn
                    // A student's next step takes a moment: the other computer's save may come between.
                    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 4000));
                }
                return g;
            });
        });
    for (std::thread& t : savers)
        t.join();
    f += reports[0] + reports[1];
    const std::vector<fs::path> copies = entries(c.sessions, ".conflict-");
    int torn = 0;
    for (const fs::path& copy : copies)
        torn += fileWork(copy) == -1;
    std::printf("two savers: %zu conflict copies, %d torn\n", copies.size(), torn);
    if (copies.empty())
        f += "the savers never met; ";
    if (torn)
        f += std::to_string(torn) + " of " + std::to_string(copies.size()) + " conflict copies torn; ";
    if (fileWork(c.sessions / "BOB.kvl") == -1)
        f += "the session file is torn; ";
    return f;
}

// Text records hold passwords: 0600 in a setgid group folder, from the Supervisor screen's writer and
// from generate --text-records, also over an earlier one that was group-readable.
std::string textRecordModes()
{
    ClassFolder c(02775);
    std::string f = c.as(c.teacherUser, [] {
        WriteFileBytes("Sessions/ANN.txt", "an earlier text record\r\n");
        ::chmod("Sessions/ANN.txt", 0664);
        std::string g;
        for (const char* reference : {"ANN", "BOB"})
            if (!WriteTextRecord({reference, "pw", "Student", {"1.00", "2.00", "3.00"}}))
                g += "the text record could not be written; ";
        WriteFileBytes("class.csv", "reference,password,student name,acenaphthene,anthracene,perylene\r\n"
                                    "R1,a,Ann,1.00,2.00,3.00\r\n");
        if (RunAdmin({"generate", "--roster", "class.csv", "--text-records"}).status != 0)
            g += "generate --text-records failed; ";
        return g;
    });
    for (const char* name : {"ANN.txt", "BOB.txt", "R1.txt"}) {
        struct stat st {};
        if (::stat((c.sessions / name).c_str(), &st) != 0 || (st.st_mode & 07777) != 0600 || st.st_gid != ClassGroup)
            f += std::string(name) + " has mode " + std::to_string(st.st_mode & 07777) + "; ";
    }
    return f;
}

// Two sessions' failed saves in one run: each keeps its own recovery file.
std::string aRecoveryFilePerSession()
{
    ClassFolder c(03775);
    return c.as(c.bob1, [] {
        LoggedIn = true;
        std::string g;
        // References that name no file (a copied session whose stored reference holds a separator).
        for (const char* reference : {"A/B", "C:D"}) {
            Record.reference.assign(reference);
            setWork(reference[0]);
            if (SaveSession())
                g += "a save to no file succeeded; ";
        }
        const std::vector<fs::path> files = entries(UserDataFolder() + "/Recovered", ".kvl");
        if (files.size() != 2 || fileWork(files[0]) == fileWork(files[1]))
            g += std::to_string(files.size()) + " recovery file(s) for two sessions; ";
        for (const fs::path& file : files)
            if (fileWork(file) != 'A' && fileWork(file) != 'C')
                g += file.filename().string() + " holds neither session's work; ";
        return g;
    });
}

// The teacher's generation of a new session with each step of the new-file road failing: it says so,
// and leaves no file and nothing beside; a new file is said written only once it and its folder are synced.
std::string newFileRoadFaults()
{
    ClassFolder c(02775);
    return c.as(c.teacherUser, [] {
        std::string g;
        for (const WriteStep step : {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Sync, WriteStep::Close,
                                     WriteStep::Rename, WriteStep::SyncFolder})
            for (const int error : {ENOSPC, EIO}) {
                const std::string where = "step " + std::to_string(static_cast<int>(step)) + (error == EIO ? " EIO: " : " ENOSPC: ");
                int seen = 0;
                WriteFaultProbe = [&](WriteStep s) { return s == step && ++seen == 1 ? error : 0; };
                const bool made = generate("NEW", "pw").empty();
                WriteFaultProbe = nullptr;
                if (seen == 0)
                    g += where + "the step never came round; ";
                if (made)
                    g += where + "reported created; ";
                if (NameIsTaken("Sessions/NEW.kvl") || !entries("Sessions", ".NEW").empty())
                    g += where + "a file was left; ";
                fs::remove("Sessions/NEW.kvl");
            }
        return g;
    });
}

// Bob's save on one computer is slowed halfway (the file torn, its journal held); his login elsewhere
// and the teacher's reader wait for it and then read its whole new record; nothing undoes it.
std::string aRewriteFinishingWhileAnotherWaits()
{
    ClassFolder c(03775);
    std::string f = c.as(c.teacherUser, [] { return generate("BOB", "pw1"); });
    // Bob's save in place paused halfway, waited for by his login elsewhere and by the teacher's
    // reader; then the teacher's generation (the rename road) paused before its rename, waited for by
    // Bob's login, which then reads the new file.
    enum class Waiter { BobsLogin, TeachersReader, BobsLoginAfterGeneration };
    for (const Waiter waiter : {Waiter::BobsLogin, Waiter::TeachersReader, Waiter::BobsLoginAfterGeneration}) {
        const bool generation = waiter == Waiter::BobsLoginAfterGeneration;
        const std::uint32_t work = waiter == Waiter::BobsLogin ? 7 : 8;
        int paused[2];
        if (::pipe(paused) != 0)
            return f + "no pipe; ";
        std::fflush(nullptr);
        const pid_t slow = ::fork();
        if (slow == 0) {
            ::close(paused[0]);
            const std::string r = c.as(generation ? c.teacherUser : c.bob1, [&] {
                std::string g = generation ? std::string() : login("BOB", "pw1");
                setWork(work);
                const std::string before = ReadFileBytes("Sessions/BOB.kvl");
                bool told = false;
                WriteFaultProbe = [&](WriteStep step) {
                    const bool halfway = generation ? step == WriteStep::Rename
                                                    : step == WriteStep::Write && ReadFileBytes("Sessions/BOB.kvl") != before;
                    if (halfway && !told) {
                        told = true;
                        [[maybe_unused]] const auto n = ::write(paused[1], "p", 1);
                        std::this_thread::sleep_for(std::chrono::milliseconds(600));
                    }
                    return 0;
                };
                if (generation)
                    return generate("BOB", "pw3");
                return g + (SaveSession() ? "" : "the slow save failed; ");
            });
            ::_exit(r.empty() ? 0 : 1);
        }
        ::close(paused[1]);
        char byte;
        if (::read(paused[0], &byte, 1) != 1)
            f += "the slow save never paused; ";
        ::close(paused[0]);
        if (waiter == Waiter::TeachersReader) {
            f += c.as(c.teacherUser, [] {
                auto record = std::make_unique<SessionRecord>();
                if (!LoadRecordFile("Sessions/BOB.kvl", *record))
                    return std::string("the reader could not read it; ");
                return workOf(std::string(reinterpret_cast<const char*>(record.get()), sizeof *record)) == 8
                    ? std::string()
                    : std::string("the admin reader read something else than the finished save; ");
            });
        } else {
            f += c.as(c.bob2, [generation, work] {
                std::string g = login("BOB", generation ? "pw3" : "pw1");
                if (!generation && workOf(recordBytes()) != work)
                    g += "the login did not get the finished save; ";
                return g;
            });
        }
        int status = 0;
        ::waitpid(slow, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            f += "the slow save failed; ";
        if (!generation && fileWork(c.sessions / "BOB.kvl") != work)
            f += "the finished save was undone; ";
    }
    return f;
}

struct Row {
    const char* name;
    std::string (*run)();
};
const Row Rows[] = {
    {"KilledRewriteThenNewerWorkFromAnotherDataFolder", newerWorkFromAnotherDataFolder},
    {"KilledRewriteThenRegeneration", regenerationAfterAKilledSave},
    {"HardLinkAtTheJournalsName", hardLinkAtTheJournalsName},
    {"StatusExportGradeOnACutShortFile", readersOnACutShortFile},
    {"AFolderUnderASessionFilesName", aFolderUnderASessionFilesName},
    {"LeftoversAfterAHundredKillsOnEachRoad", leftoversAfterAHundredKills},
    {"LeftoversRemovedByTheirOwnerAndCountedByStatus", leftoversRemovedByTheirOwner},
    {"TwoSaversAtOnce", twoSaversAtOnce},
    {"TextRecordModesInASetgidGroupFolder", textRecordModes},
    {"ARecoveryFilePerSession", aRecoveryFilePerSession},
    {"TheNewFileRoadInTheFaultTable", newFileRoadFaults},
    {"ARewriteFinishingWhileAnotherWaits", aRewriteFinishingWhileAnotherWaits},
};

class ClassFolderUsers : public testing::TestWithParam<Row> {};
} // namespace

TEST_P(ClassFolderUsers, EveryUserSeesWhatTheWriterWrote)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "becoming the teacher, Bob and Eve needs root";
    EXPECT_EQ(GetParam().run(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ClassFolderUsers, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });
