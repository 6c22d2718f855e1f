// Write faults on every writer. Each platform step of the one writer (opening the file, creating the
// temporary file, writing, syncing, closing, renaming) fails with ENOSPC or EIO, at its first occurrence
// and, for the roster, at each file's, for the session save, the text record, the report, the roster and
// the admin tool's outputs. Every time: the old file stays byte for byte (the roster's other files are
// each old or wholly new), the caller says so in its message and its result or exit status, and no
// temporary file is left. The same on the in-place road (the files' folders read-only, so each file is
// rewritten in place with a journal in the user's data folder): every occurrence of each of its steps
// (reading the old content, making, writing, syncing and publishing the journal, writing, cutting,
// syncing and closing the file, removing the journal) fails in turn, and no journal is left either. And
// the same on files not yet there (the new-file road, its folder's sync included): no file is left.
#include "model/report_writer.h"
#include "model/session_generation.h"
#include "session/file_io.h"
#include "session/session_record.h"
#include "tests/support/other_user.h"
#include "tests/support/test_support.h"
#include "tools/admin/admin.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Outcome {
    bool failed = false;
    std::string said;  // the notices shown, or what the admin tool wrote on its standard error
};

// Runs an admin command with its standard error caught (standard output goes nowhere).
Outcome runAdmin(int (*command)(const AdminArgs&), const AdminArgs& args)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = ::dup(1), err = ::dup(2);
    std::FILE* caught = std::tmpfile();
    std::FILE* null = std::fopen("/dev/null", "w");
    ::dup2(fileno(null), 1);
    ::dup2(fileno(caught), 2);
    const int status = command(args);
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(out);
    ::close(err);
    std::fclose(null);
    std::rewind(caught);
    Outcome o;
    o.failed = status != 0;
    for (int c; (c = std::fgetc(caught)) != EOF;)
        o.said += static_cast<char>(c);
    std::fclose(caught);
    return o;
}

Outcome notices(bool ok, const RecordingDialogs& dialogs)
{
    Outcome o;
    o.failed = !ok;
    for (const std::string& n : dialogs.notices)
        o.said += n + "\n";
    return o;
}

// A stored measurement for the report and the admin tool's outputs to work on.
void measuredRecord(const char* reference)
{
    ResetMeasurements();
    Record.reference.assign(reference);
    Record.studentName.assign("Fault Student");
    Record.stockPrepared[0] = Record.dilutionPrepared[0][0] = Record.measured[0][0] = 1;
    Record.scanStart[0][0] = 300;
    Record.scanEnd[0][0] = 320;
    Record.unknownMeasured = 1;
}

constexpr const char* Old = "the old content\n";

struct Writer {
    const char* name;
    std::vector<std::string> targets;  // files that exist with Old before the write
    int occurrences;                   // how many times each step comes round in one run
    const char* message;               // what the caller must say
    std::function<Outcome(RecordingDialogs&)> run;
    std::function<void()> prepare = [] {};
};

std::vector<Writer> writers()
{
    const auto sessionForAdmin = [] {
        measuredRecord("EXP");
        WriteFileBytes("Sessions/EXP.kvl", std::string(reinterpret_cast<const char*>(&Record), sizeof Record));
    };
    return {
        {"session save", {"Sessions/FAULT.kvl"}, 1, "File creation failed.",
         [](RecordingDialogs& d) { return notices(SaveSession(), d); },
         [] { measuredRecord("FAULT"); }},
        {"text record", {"Sessions/FAULT.txt"}, 1, "File creation failed.",
         [](RecordingDialogs& d) {
             return notices(WriteTextRecord({"FAULT", "pw", "Fault Student", {"1.00", "2.00", "3.00"}}), d);
         }},
        {"report", {"report.csv"}, 1, "File creation failed.",
         [](RecordingDialogs& d) {
             ExportSelection sel;
             sel.choose(1, 1);
             sel.unknownMixture = true;
             return notices(WriteReport("report.csv", sel, Record, "1/1/2026 12:00:00"), d);
         },
         [] { measuredRecord("FAULT"); }},
        {"roster", {"Sessions/R1.kvl", "Sessions/R2.kvl", "Sessions/R3.kvl"}, 3, "File creation failed.",
         [](RecordingDialogs&) { return runAdmin(AdminGenerate, {"--roster", "class.csv", "--overwrite"}); },
         [] {
             WriteFileBytes("class.csv", "reference,password,student name,acenaphthene,anthracene,perylene\r\n"
                                         "R1,a,Ann,1.00,2.00,3.00\r\nR2,b,Ben,4.00,5.00,6.00\r\n"
                                         "R3,c,Cat,7.00,8.00,9.00\r\n");
         }},
        {"admin export", {"out.csv"}, 1, "File creation failed.",
         [](RecordingDialogs&) { return runAdmin(AdminExport, {"--all", "--output", "out.csv", "Sessions/EXP.kvl"}); },
         sessionForAdmin},
        {"admin export --wide", {"wide.csv"}, 1, "File creation failed.",
         [](RecordingDialogs&) {
             return runAdmin(AdminExport, {"--all", "--wide", "--output", "wide.csv", "Sessions/EXP.kvl"});
         },
         sessionForAdmin},
        {"admin grade --output", {"grades.csv"}, 1, "cannot write /",  // the file named in full
         [](RecordingDialogs&) { return runAdmin(AdminGrade, {"--output", "grades.csv", "Sessions/EXP.kvl"}); },
         sessionForAdmin},
        {"admin grade --html", {"class.html"}, 1, "cannot write /",
         [](RecordingDialogs&) { return runAdmin(AdminGrade, {"--html", "class.html", "Sessions/EXP.kvl"}); },
         sessionForAdmin},
    };
}

struct Step {
    WriteStep step;
    const char* name;
};
constexpr Step Steps[] = {{WriteStep::OpenTarget, "open of the file"},  {WriteStep::CreateTemporary, "create"},
                          {WriteStep::Write, "write"},                  {WriteStep::Sync, "fsync"},
                          {WriteStep::Close, "close"},                  {WriteStep::Rename, "rename"}};
constexpr int Errors[] = {ENOSPC, EIO};

// Names in the folder (and Sessions) that no caller asked for: temporary files and conflict copies.
std::vector<std::string> strayFiles(const fs::path& dir)
{
    std::vector<std::string> stray;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' || name.find(".conflict-") != std::string::npos)
            stray.push_back(entry.path().string());
    }
    return stray;
}

// A target after a failed run: the old content, or (for the roster's other files) a whole new record.
bool oldOrWhole(const std::string& bytes, bool rosterFile)
{
    return bytes == Old || (rosterFile && bytes.size() == sizeof(SessionRecord));
}
} // namespace

namespace {
// Every writer with each of `steps` failing in turn at each of its occurrences. `targetsThere`: the
// targets hold Old before (each must keep it, or for the roster's other files be wholly new); otherwise
// there is nothing at their names (each must stay absent, or be a whole new record). How many cases ran.
int runFaultTable(const std::vector<Step>& steps, bool targetsThere)
{
    int cases = 0;
    for (const Writer& w : writers())
        for (const Step& step : steps)
            for (const int error : Errors)
                for (int occurrence = 1; occurrence <= w.occurrences; ++occurrence) {
                    SCOPED_TRACE(std::string(w.name) + ", " + step.name + " #" + std::to_string(occurrence) + ", "
                                 + (error == ENOSPC ? "ENOSPC" : "EIO") + (targetsThere ? "" : ", a new file"));
                    ScratchDirectory dir;
                    RecordingDialogs dialogs;
                    ResetProgramState();
                    w.prepare();
                    if (targetsThere)
                        for (const std::string& t : w.targets)
                            WriteFileBytes(t, Old);

                    int seen = 0;
                    WriteFaultProbe = [&](WriteStep s) { return s == step.step && ++seen == occurrence ? error : 0; };
                    const Outcome outcome = w.run(dialogs);
                    WriteFaultProbe = nullptr;

                    if (seen < occurrence) {
                        ADD_FAILURE() << "the step never came round: the case tests nothing";
                        continue;
                    }
                    ++cases;
                    EXPECT_TRUE(outcome.failed);
                    EXPECT_NE(outcome.said.find(w.message), std::string::npos) << outcome.said;
                    int kept = 0;
                    for (const std::string& t : w.targets) {
                        const std::string bytes = ReadFileBytes(t);
                        const bool wholeNew = w.targets.size() > 1 && bytes.size() == sizeof(SessionRecord);
                        const bool asBefore = targetsThere ? bytes == Old : !fs::exists(t);
                        EXPECT_TRUE(asBefore || wholeNew) << t << " holds " << bytes.size() << " bytes";
                        kept += asBefore;
                    }
                    EXPECT_GE(kept, 1) << "the file whose write failed is not as it was";
                    EXPECT_EQ(strayFiles(dir.path()), std::vector<std::string>{});
                }
    return cases;
}
} // namespace

TEST(WriteFaultTable, EveryStepOfEveryWriterFailsCleanly)
{
    const int cases = runFaultTable(std::vector<Step>(std::begin(Steps), std::end(Steps)), true);
    std::printf("%d write-fault cases, every one failing cleanly\n", cases);
    RecordProperty("cases", cases);
    EXPECT_EQ(cases, (7 + 3) * 6 * 2);
}

TEST(WriteFaultTable, EveryStepOfEveryWriterOnAFileNotYetThereFailsCleanly)
{
    // The new-file road: nothing at the target's name before. Its folder's sync is a step too, so a new
    // file is never said written while a crash could still take it away.
    const int cases = runFaultTable({{WriteStep::CreateTemporary, "create"}, {WriteStep::Write, "write"},
                                     {WriteStep::Sync, "fsync"}, {WriteStep::Close, "close"},
                                     {WriteStep::Rename, "rename"}, {WriteStep::SyncFolder, "folder fsync"}},
                                    false);
    std::printf("%d write-fault cases on files not yet there, every one failing cleanly\n", cases);
    EXPECT_EQ(cases, (7 + 3) * 6 * 2);
}

TEST(WriteFaultTable, EveryStepOfTheInPlaceRoadFailsCleanly)
{
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        const std::string report = InChildAsUser([&w] {
            std::string failures;
            int attempt = 0;
            // Runs the writer once in a fresh folder whose target folders take no new file.
            auto run = [&](const std::function<int(WriteStep)>& probe, RecordingDialogs& dialogs) {
                const fs::path folder = fs::absolute("attempt-" + std::to_string(++attempt));
                fs::create_directories(folder / "Sessions");
                fs::current_path(folder);
                ResetProgramState();
                w.prepare();
                for (const std::string& t : w.targets)
                    WriteFileBytes(t, Old);
                ::chmod("Sessions", 0555);
                ::chmod(".", 0555);
                WriteFaultProbe = probe;
                const Outcome outcome = w.run(dialogs);
                WriteFaultProbe = nullptr;
                ::chmod(".", 0755);
                ::chmod("Sessions", 0755);
                return outcome;
            };
            std::map<WriteStep, int> counts;
            {
                RecordingDialogs dialogs;
                const Outcome clean = run(
                    [&counts](WriteStep s) {
                        ++counts[s];
                        return 0;
                    },
                    dialogs);
                fs::current_path("..");
                if (clean.failed || !counts.count(WriteStep::ReadOld))
                    return "the clean run failed or did not take the in-place road: " + clean.said;
            }
            for (const auto& [step, times] : counts)
                for (int occurrence = 1; occurrence <= times; ++occurrence)
                    for (const int error : Errors) {
                        RecordingDialogs dialogs;
                        int seen = 0;
                        const Outcome outcome =
                            run([&, step = step](WriteStep s) { return s == step && ++seen == occurrence ? error : 0; },
                                dialogs);
                        const std::string where = "step " + std::to_string(static_cast<int>(step)) + " #"
                            + std::to_string(occurrence) + (error == EIO ? " EIO: " : " ENOSPC: ");
                        if (!outcome.failed || outcome.said.find(w.message) == std::string::npos)
                            failures += where + "not reported as failed: " + outcome.said + "; ";
                        int keptOld = 0;
                        for (const std::string& t : w.targets) {
                            const std::string bytes = ReadFileBytes(t);
                            if (!oldOrWhole(bytes, w.targets.size() > 1))
                                failures += where + t + " holds " + std::to_string(bytes.size()) + " bytes; ";
                            keptOld += bytes == Old;
                        }
                        if (keptOld == 0)
                            failures += where + "the file whose write failed was not kept; ";
                        if (!strayFiles(fs::current_path()).empty())
                            failures += where + "left beside: " + strayFiles(fs::current_path())[0] + "; ";
                        const fs::path backups = DataFolderOfChild() / "vistrel" / "Backups";
                        if (fs::exists(backups) && !fs::is_empty(backups))
                            failures += where + "a backup left in the data folder; ";
                        fs::current_path("..");
                    }
            return failures;
        });
        EXPECT_EQ(report, "");
    }
}

