// The working folder: the one that holds Sessions, chosen from the arguments at start and made ready on
// first use. The one place where vistrel and vistrel-admin learn where a class's files live.
#pragma once

#include <string>
#include <system_error>
#include <vector>

// Where the arguments say to work, or why they say nothing usable.
struct WorkingFolderChoice {
    std::string folder;   // the folder to work in; empty when refused
    bool named = false;   // named with -C DIR: it is to be a class folder already, never made one
    bool perUser = false; // the per-user data folder, made when missing
    std::string refusal;  // why the arguments give no folder; empty when they give one
};

// From the arguments after the program's name (for vistrel-admin, those before its command): the folder
// the first "-C DIR" (or "-CDIR") names; without -C, the current folder when it holds Sessions, else the per-user data
// folder. "-C" with no folder after it, or with an empty one (a launcher whose variable is unset), is
// refused: it never falls back to the per-user folder, where the students' work would not reach the
// teacher. Makes nothing.
WorkingFolderChoice ChooseWorkingFolder(const std::vector<std::string>& args);

// Moves into the chosen folder, first making the per-user folder when that is the one and it is missing
// (so a program started from the desktop can save). The error when it cannot; empty on success.
std::error_code EnterChosenFolder(const WorkingFolderChoice& choice);

// In the current folder: when there is no Sessions yet, makes it and puts the demonstration session
// DEMO in it, so the advice text's promise holds on a first start. A folder that already holds Sessions
// (a class folder) is left as it is. Reports what it did on standard output, a failure on standard error.
void PrepareSessionsFolder();
