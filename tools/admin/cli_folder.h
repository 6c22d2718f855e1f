// Where vistrel-admin works, and where the paths a teacher types are taken from.
#pragma once

#include "appcore/working_folder.h"

#include <string>

// Where the options before the command say to work (main sets it; nothing is entered yet).
void SetFolderChoice(const WorkingFolderChoice& choice);

// Enters the working folder chosen exactly as the program chooses it (-C DIR; else the current folder
// when it holds Sessions; else the per-user folder, which the admin tool never makes: a missing one has
// no Sessions), remembers the folder the command was started in, saying on standard error which it is
// when it is not the current one.
// A command calls it once its arguments are known to be right. False (reported) when it cannot be
// entered.
bool EnterWorkingFolder();

// For init: enters the folder -C names (made first when it does not exist and its parent does), else
// stays in the current folder. A class folder is made where
// the teacher says, never in a folder chosen for them. False (reported) when it cannot be entered.
bool EnterFolderToMake();

// A path typed on the command line as an absolute path: a relative one is taken from the folder the
// command was started in (not the working folder). "-" stays "-".
std::string CommandLinePath(const std::string& arg);

// True when the working folder holds Sessions; otherwise says so once, first, with the command that
// makes it, and gives false.
bool SessionsFolderReady();
