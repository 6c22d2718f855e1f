// What a session file holds of a student's work, so that generation never replaces it unasked.
#pragma once

#include "session/session_record.h"

#include <optional>
#include <string>

// The work of a record in words: "1 stock solution, 2 dilutions, 1 spectrum and the Unknown's
// spectrum"; empty when it holds none (no stock, dilution or spectrum saved).
std::string WorkSummary(const SessionRecord& record);

// A session file that generation would replace and that holds work, or cannot be read to tell.
struct ExistingSession {
    bool readable = true;
    std::string work;      // WorkSummary of the file, when it is readable
    std::string question;  // to ask before it is replaced: names the reference and the work, CR LF breaks
};
// The session file of `reference` when it is there and holds work, or is a plain file that cannot be
// read as a session; nothing when there is no such file, it holds no work, or it is no plain file (a
// folder): such a file is replaced without a question, or the save fails as always.
std::optional<ExistingSession> ExistingSessionWork(const std::string& reference);
