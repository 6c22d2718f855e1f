// The writer's parts that are the same on every platform: its test seams, its notice, and the forms
// of its call. The platform's parts are the file_io_posix_*.cpp files.
#include "session/file_io.h"

#include <cctype>

std::size_t WriteFaultAfterBytes = NoWriteFault;
std::size_t ReadFaultAfterBytes = NoReadFault;
std::function<int(WriteStep)> WriteFaultProbe;

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, const WriteOptions& options)
{
    return WriteFileAtomically(path, [bytes](const PieceSink& put) { put(bytes); }, options);
}

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned newFileMode)
{
    WriteOptions options;
    options.newFileMode = newFileMode;
    return WriteFileAtomically(path, bytes, options);
}

std::string FileCreationFailedNotice(std::string_view problem)
{
    std::string notice = "File creation failed.";
    if (!problem.empty()) {
        std::string reason(problem);
        reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
        notice += "\r\n" + reason + ".";
    }
    return notice;
}
