// Shared test helpers: a dialog recorder and a scratch working directory holding Sessions.
#pragma once

#include "session/dialogs.h"
#include "session/session_record.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Records every notice and question; questions are answered from a queue (No when it runs dry).
class RecordingDialogs : public Dialogs {
public:
    RecordingDialogs() { InstallDialogs(this); }
    ~RecordingDialogs() override { InstallDialogs(nullptr); }

    void notice(std::string_view text) override { notices.emplace_back(text); }
    bool confirm(std::string_view text) override
    {
        questions.emplace_back(text);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void answer(bool yes) { answers.push_back(yes); }
    void clear()
    {
        notices.clear();
        questions.clear();
        answers.clear();
    }

    std::vector<std::string> notices;
    std::vector<std::string> questions;
    std::deque<bool> answers;
};

// Makes a fresh temporary folder the working directory (with an empty Sessions folder unless told
// otherwise), with the user's data folder in it too (XDG_DATA_HOME is its "data"), and goes back on
// destruction.
class ScratchDirectory {
public:
    explicit ScratchDirectory(bool withSessions = true);
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path sessions() const { return dir_ / SessionsFolder; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
    std::optional<std::string> previousDataHome_;
};

// The recovery files in the user's data folder ($XDG_DATA_HOME/vistrel/Recovered), sorted.
std::vector<std::filesystem::path> RecoveryFiles();
// The notice of a failed save while a student is logged in, when the work went to `recovered`.
std::string WorkKeptNotice(const std::filesystem::path& recovered);

// The whole Record to zero bytes and the program-wide values to their start values; no session
// file read or written yet, no recovery file made.
void ResetProgramState();

// One test's fresh start: a scratch working folder, the program's state and measurements as at start,
// and a recorder answering every message box. Ends in reverse: the recorder, then the folder.
struct FreshStart {
    FreshStart()
    {
        ResetProgramState();
        ResetMeasurements();
    }
    ScratchDirectory dir;
    RecordingDialogs dialogs;
};

// Reads a whole file as bytes ("" when missing).
std::string ReadFileBytes(const std::filesystem::path& path);
// Writes bytes to a file, replacing it.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
// How often `what` occurs in `text`, not overlapping.
std::size_t Occurrences(const std::string& text, const std::string& what);
// A text's lines, each ended by CR LF; a last line without one is marked "<no CR LF>".
std::vector<std::string> CrLfLines(const std::string& text);
