// The notes of one session condensed to one line for the class page: each kind of note once, counts
// instead of lists ("Fast scans: 13 of 13 measurements").
#pragma once

#include "model/unknown_analysis.h"

#include <string>

// The session's notes in one line, "; " between them; "" when there is nothing to say.
std::string SessionNotesLine(const UnknownAnalysis& analysis);
