// Session files named on the admin tool's command line.
#pragma once

#include <string>

// The file a SESSION argument names: the path itself, or Sessions/<REFERENCE>.kvl for a bare reference.
std::string SessionPath(const std::string& arg);
// Why a session file could not be loaded, in a few words.
std::string UnreadableReason(const std::string& path);
