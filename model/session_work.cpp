/*
 * Finds out whether a session file holds work that a new session would replace, and words the
 * question to ask. ExistingSessionWork probes the file, loads it into a separate record rather
 * than the global one, which GenerateSession has already filled, and hands it to WorkSummary. An
 * empty summary means there is nothing to ask about.
 */
#include "model/session_work.h"

#include "session/file_io.h"

#include <cerrno>
#include <memory>
#include <vector>

namespace {
std::string counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
} // namespace

std::string WorkSummary(const SessionRecord& record)
{
    int stocks = 0, dilutions = 0, spectra = 0;
    for (int m = 0; m < MaterialCount; ++m) {
        // A flag counts as one whatever non-zero value the file holds.
        stocks += record.stockPrepared[m] != 0;
        for (int s = 0; s < SlotCount; ++s) {
            dilutions += record.dilutionPrepared[m][s] != 0;
            spectra += record.measured[m][s] != 0;
        }
    }
    std::vector<std::string> parts;
    if (stocks)
        parts.push_back(counted(stocks, "stock solution", "stock solutions"));
    if (dilutions)
        parts.push_back(counted(dilutions, "dilution", "dilutions"));
    if (spectra)
        parts.push_back(counted(spectra, "spectrum", "spectra"));
    if (record.unknownMeasured)
        parts.push_back("the Unknown's spectrum");
    std::string text;
    // With four parts, the first gets no separator, the second and third a comma and the last "
    // and ". A single part takes the first branch, so no "and" precedes it.
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

std::optional<ExistingSession> ExistingSessionWork(const std::string& reference)
{
    const std::string file = SessionFileName(reference);
    if (file.empty())
        return std::nullopt;
    {
        // Nothing there, or something that never holds a record (a folder, a device): the save decides.
        FileForReading there(file);
        // Other open errors, such as a denied access, go on to the load below, so that a file that
        // is there but cannot be opened leads to a question and is not silently replaced.
        if (there.OpenError() == ENOENT || there.OpenError() == ENOTDIR || (there.IsOpen() && !there.Stamp().regular))
            return std::nullopt;
    }
    ExistingSession existing;
    auto record = std::make_unique<SessionRecord>();
    if (!LoadRecordFile(file, *record)) {
        // work stays empty here, which is how GenerationResult::keptWork marks an unreadable file.
        existing.readable = false;
        existing.question = "Session " + reference + " already has a session file, which cannot be read.\r\n"
                            "Replace it with a new, empty session?";
        return existing;
    }
    existing.work = WorkSummary(*record);
    if (existing.work.empty())
        return std::nullopt;
    existing.question = "Session " + reference + " already holds work:\r\n" + existing.work
        + ".\r\nReplace it with a new, empty session and lose that work?";
    return existing;
}
