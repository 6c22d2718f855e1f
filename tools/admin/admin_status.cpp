// vistrel-admin status: a teacher's view of the class, one line per session file in Sessions.
#include "tools/admin/admin.h"

#include "session/file_io.h"
#include "session/session_conflict.h"
#include "session/session_record.h"
#include "tools/admin/cli_console.h"
#include "tools/admin/cli_folder.h"
#include "tools/admin/cli_sessions.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

void usage(std::FILE* to)
{
    std::fputs("Usage: vistrel-admin [-C DIR] status\n"
               "\n"
               "Lists every session file in the working folder's Sessions, one line each: the reference, the\n"
               "student name, and per compound the stock solution, how many dilutions are prepared and how\n"
               "many spectra are measured, then whether the Unknown is measured. A file that is no session\n"
               "file is listed as damaged, and so is one whose save was cut short or is under way (its journal is\n"
               "named). Conflict copies (another computer's version of a session, kept by\n"
               "the program when two saved the same session) are listed under their session file.\n"
               "\n"
               "Exit status: 0 when every session file could be read, 1 when one is damaged or unreadable (or\n"
               "there is no Sessions to list), 2 for wrong usage.\n",
               to);
}


// Builds the part of a line that session files and conflict copies share. Each compound ends with
// " | ", so the Unknown can follow directly, as in "stock, 1 dilution, 0 measured | Unknown: not
// measured".
std::string progress(const SessionRecord& r)
{
    std::string out;
    for (int m = 0; m < MaterialCount; ++m) {
        // MaterialName counts from 1, the record's arrays from 0.
        out += MaterialName(m + 1);
        out += ": ";
        // Without a stock the slots are not counted at all, even if some of them are marked.
        if (!r.stockPrepared[m]) {
            out += "no stock";
        } else {
            int dilutions = 0, measured = 0;
            for (int s = 0; s < SlotCount; ++s) {
                // The comparison turns each flag into 0 or 1, so any non-zero value counts as one
                // slot.
                dilutions += r.dilutionPrepared[m][s] != 0;
                measured += r.measured[m][s] != 0;
            }
            out += "stock, " + std::to_string(dilutions) + (dilutions == 1 ? " dilution, " : " dilutions, ")
                + std::to_string(measured) + " measured";
        }
        out += " | ";
    }
    out += r.unknownMeasured ? "Unknown: measured" : "Unknown: not measured";
    return out;
}
// A copy found in Sessions, with the time text that was taken from its file name.
struct ConflictCopy {
    fs::path file;
    std::string keptAt;
};
using ConflictCopies = std::map<std::string, std::vector<ConflictCopy>>;  // by session file name

// The conflict copies of one session file, indented under it, oldest first, each with its progress
// so that the teacher can see which version holds what. `scratch` is overwritten.
void printConflictCopies(ConflictCopies& copies, const std::string& sessionFile, SessionRecord& scratch)
{
    // find leaves the map as it is, whereas operator[] would add an empty list for each session
    // file without copies.
    const auto it = copies.find(sessionFile);
    if (it == copies.end())
        return;
    // The order rests on the file names alone; keptAt is not compared.
    std::sort(it->second.begin(), it->second.end(),
              [](const ConflictCopy& a, const ConflictCopy& b) { return a.file < b.file; });
    for (const ConflictCopy& copy : it->second) {
        const std::string name = PrintableText(copy.file.filename().string());
        // A damaged copy is shown but not counted, so it has no effect on the closing line's
        // number of damaged files or on the exit status.
        if (LoadRecordFile(copy.file.string(), scratch))
            std::printf("  conflict copy %s (kept %s): %s\n", name.c_str(), copy.keptAt.c_str(), progress(scratch).c_str());
        else
            std::printf("  conflict copy %s (kept %s): damaged\n", name.c_str(), copy.keptAt.c_str());
    }
}
} // namespace

int AdminStatus(const AdminArgs& args)
{
    CLI::App app;
    PrepareCommand(app);
    if (const auto status = ParseCommand(app, args, "status", usage))
        return *status;
    if (!EnterWorkingFolder())
        return 2;
    if (!SessionsFolderReady())
        return 1;

    std::error_code ec;
    std::vector<fs::path> files;
    ConflictCopies copies;
    // Both the start and each step report through ec instead of throwing. A failed step also ends
    // the loop, so ec has to be tested afterwards to tell a complete listing from one cut short.
    for (fs::directory_iterator it(fs::path(SessionsFolder), ec), end; !ec && it != end; it.increment(ec)) {
        // A folder under a session file's name is listed as damaged; other folders are no business here.
        if (it->path().extension() == ".kvl")
            files.push_back(it->path());
        else if (auto info = ParseConflictCopyName(it->path().filename().string()))
            copies[info->sessionFile].push_back({it->path(), info->keptAt});
    }
    if (ec) {
        std::fprintf(stderr, "vistrel-admin status: cannot list Sessions in %s: %s\n",
                     fs::current_path().string().c_str(), ec.message().c_str());
        return 1;
    }
    // Directory iteration has no defined order; sorting keeps the output the same from run to run.
    std::sort(files.begin(), files.end());

    auto record = std::make_unique<SessionRecord>();
    std::size_t damaged = 0;
    int leftovers = 0;
    for (const fs::path& file : files) {
        const std::string name = PrintableText(file.filename().string());
        // Called for damaged files too, since it comes before the load. The counts it returns are
        // added up for the closing line.
        leftovers += ClearStaleLeftovers(file.string());
        if (!LoadRecordFile(file.string(), *record)) {
            std::error_code sizeError;
            const auto size = fs::file_size(file, sizeError);
            // The more specific reasons come first: a folder, then a save that was interrupted,
            // and the plain size comparison only when neither applies.
            if (fs::is_directory(file, sizeError))
                std::printf("%s: damaged (a folder, not a session file)\n", name.c_str());
            else if (const std::string interrupted = InterruptedSaveReason(file.string()); !interrupted.empty())
                std::printf("%s: damaged (%s)\n", name.c_str(), PrintableText(interrupted).c_str());
            else if (sizeError)
                std::printf("%s: damaged (cannot be read)\n", name.c_str());
            else
                std::printf("%s: damaged (%ju bytes, a session file has %zu)\n", name.c_str(),
                            static_cast<std::uintmax_t>(size), SessionRecordSize);
            ++damaged;
            continue;
        }
        const std::string reference = PrintableText(record->reference.str());
        std::string line = reference.empty() ? "(no reference)" : reference;
        // The file name is added only when it disagrees with the reference inside. A file BEN.kvl
        // that holds ANN1 is shown as ANN1 [file BEN.kvl].
        if (file.stem().string() != record->reference.str())
            line += " [file " + name + "]";
        line += " \"" + PrintableText(record->studentName.str()) + "\" " + progress(*record);
        std::printf("%s\n", line.c_str());
        // The record is given away as scratch space here, which is possible because the session's
        // own line has already been printed.
        printConflictCopies(copies, file.filename().string(), *record);
    }
    // Copies whose session file is gone still hold a student's work.
    std::size_t copyCount = 0;
    for (const auto& [sessionFile, list] : copies) {
        copyCount += list.size();
        // The path is put together from SessionsFolder in the same way as the iterator's entries,
        // because the comparison is by spelling and not by the file on disk.
        if (std::find(files.begin(), files.end(), fs::path(SessionsFolder) / sessionFile) == files.end()) {
            std::printf("%s: missing, but it has conflict copies\n", PrintableText(sessionFile).c_str());
            printConflictCopies(copies, sessionFile, *record);
        }
    }
    // The first number includes the damaged files: ten readable and two damaged ones give "12
    // session files, 2 damaged".
    std::printf("%zu session file%s, %zu damaged", files.size(), files.size() == 1 ? "" : "s", damaged);
    if (copyCount)
        std::printf(", %zu conflict cop%s", copyCount, copyCount == 1 ? "y" : "ies");
    // Hidden copies of saves that were killed, of other users (this user's stale ones were removed).
    if (leftovers)
        std::printf(", %d leftover%s of saves that did not finish", leftovers, leftovers == 1 ? "" : "s");
    std::printf(".\n");
    // Conflict copies and leftovers are information only; damaged session files alone turn the
    // status to 1.
    return damaged == 0 ? 0 : 1;
}
