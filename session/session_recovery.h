// Recovery files: a student's record that the session file could not take is kept in the user's data
// folder, so that the work is never only in memory when the program says a save failed.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// "<data folder>/Recovered/<REFERENCE>-YYYYMMDD-HHMMSS.kvl" in local time, "-N" added for the N-th name
// of one second (N >= 2). A character a file name cannot hold ("/", "\", ":", a control character)
// becomes "_"; an empty reference is written "session".
std::string RecoveryFileName(std::string_view reference, std::time_t when, int attempt = 1);

// Keeps `bytes`, the record meant for the session file `sessionFile`, in a recovery file of mode 0600
// (folders made 0700 where missing) and gives its name; nothing when it could not be kept. Later failed
// saves of the same session (the same session file and reference) in this run rewrite that same
// recovery file with the newer record; any other session's failed save gets a file of its own.
std::optional<std::string> KeepRecoveredRecord(const std::string& sessionFile, std::string_view reference,
                                               std::string_view bytes);

// As at program start: no recovery file made yet.
void ForgetRecoveryFile();
