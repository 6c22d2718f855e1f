// The admin tool never writes a report over a session file.
#pragma once

#include <string>
#include <vector>

// Why a report may not be written to `output`, or "" when it may: it is one of the session files
// read (`inputs`), it already holds a session record, or its name ends in ".kvl".
std::string ReportOutputRefusal(const std::string& output, const std::vector<std::string>& inputs);
