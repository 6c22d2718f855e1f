// Session-file generation and the session text record, as the supervisor screen and vistrel-admin
// use them. Window-free: the caller shows the message, puts the texts back and moves the focus.
#pragma once

#include "model/session_check.h"  // GenerationTexts, ParseConcentration

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class GenerationOutcome {
    EmptyReference,
    InvalidConcentration1,
    InvalidConcentration2,
    InvalidConcentration3,
    Saved,
    SaveFailed,
    KeptExisting,  // the session file holds work (or cannot be read) and was not to be replaced
};

// What generation does with a session file of the reference that holds work or cannot be read.
enum class ExistingWork {
    Ask,      // ConfirmBox with the question naming the reference and the work; kept unless Yes
    Replace,  // replaced without a question (the admin tool's --overwrite)
};

// The edit that is to receive the focus after generation.
enum class GenerationFocus { Unchanged, Reference, Concentration1, Concentration2, Concentration3 };

struct GenerationResult {
    GenerationOutcome outcome = GenerationOutcome::EmptyReference;
    // The message the caller shows: "Invalid filename.", "Invalid value.", "Session file created.", or
    // empty when the save failed (SaveSession has shown "File creation failed." itself) or the file was kept.
    std::string message;
    // For KeptExisting: the work the kept file holds, in words ("" when it cannot be read).
    std::string keptWork;
    GenerationFocus focus = GenerationFocus::Unchanged;
    // Texts to put back into the edits; unset means "leave the edit as it is".
    std::optional<std::string> reference, password, studentName;
    std::array<std::optional<std::string>, 3> concentrations;

    bool fileWritten() const { return outcome == GenerationOutcome::Saved; }
    // Generation got as far as the save (the text record is then written when asked for).
    bool reachedSave() const { return outcome == GenerationOutcome::Saved || outcome == GenerationOutcome::SaveFailed; }
};

// Fills the identity block of Record from the texts and saves it as Sessions/<reference>.kvl. The work
// block is left as it is: the caller has put it to its defaults with ResetMeasurements beforehand.
// beforeSave, when given, receives the texts to show back just before the save, so a screen shows them
// before a failed save (or the question) comes up. A session file of that reference that holds work is
// never replaced unasked: `existing` says what to do with it (an empty one is replaced as always).
GenerationResult GenerateSession(const GenerationTexts& texts,
                                 const std::function<void(const GenerationResult&)>& beforeSave = {},
                                 ExistingWork existing = ExistingWork::Ask);

// Writes the twelve-line text record Sessions/<reference>.txt (CR LF line ends, replacing an earlier one)
// from the texts as the edits now show them. Shows "File creation failed." when it cannot be written. It
// is created 0600 and an earlier one of the user's loses any group and other rights: it holds the password.
bool WriteTextRecord(const GenerationTexts& texts);
// The bytes of the text record, as WriteTextRecord writes them.
std::string TextRecordContent(const GenerationTexts& texts);
