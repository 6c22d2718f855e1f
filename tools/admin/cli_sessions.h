// Session files named on the admin tool's command line.
#pragma once

#include <string>

// The file a SESSION argument names, as an absolute path: the path itself (taken from the folder the
// command was started in), or Sessions/<REFERENCE>.kvl of the working folder for a bare reference.
std::string SessionPath(const std::string& arg);
// Why a session file could not be loaded, in a few words.
std::string UnreadableReason(const std::string& path);
// When an in-place save of the session file is under way or was cut short (so it is not read as sound):
// why, naming its journal; empty otherwise.
std::string InterruptedSaveReason(const std::string& path);
