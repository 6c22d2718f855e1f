#include "tools/admin/output_guard.h"

#include "session/file_io.h"
#include "session/session_record.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string ReportOutputRefusal(const std::string& output, const std::vector<std::string>& inputs)
{
    namespace fs = std::filesystem;
    for (const std::string& input : inputs) {
        // The same file under another spelling, through a link or a second hard link, or the file that
        // standard output is redirected to.
        if (NameTheSameFile(output, input))
            return "it is the session file " + input + " being exported";
    }
    if (HoldsSessionRecord(output == "-" ? "/dev/stdout" : output))
        return "it holds a session record";
    std::string tail = fs::path(output).filename().string();
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    if (tail.size() >= 4 && tail.compare(tail.size() - 4, 4, ".kvl") == 0)
        return "its name ends in .kvl, as a session file's does";
    return {};
}
