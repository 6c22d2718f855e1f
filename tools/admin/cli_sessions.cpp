/*
 * Turns a session argument into a path and words the reason a session file would not load. In
 * both, the first check that matches decides the answer, so their order matters.
 */
#include "tools/admin/cli_sessions.h"

#include "session/file_io.h"
#include "session/session_record.h"
#include "tools/admin/cli_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string SessionPath(const std::string& arg)
{
    std::error_code ec;
    const std::string typed = CommandLinePath(arg);
    if (fs::exists(typed, ec))
        return typed;
    // The name is tested as it stands, against the current folder, so the working folder must be
    // entered before this call.
    const std::string byReference = SessionFileName(arg);
    if (!byReference.empty() && fs::exists(byReference, ec))
        return fs::absolute(byReference, ec).string();
    // Neither exists: the typed path goes back, for which UnreadableReason gives "no such file".
    return typed;
}

std::string InterruptedSaveReason(const std::string& path)
{
    const RewriteLook look = LookForInterruptedRewrite(path);
    switch (look.state) {
    case RewriteState::UnderWay:
        return "being saved right now (its journal " + look.journal + " is in use); try again in a moment";
    case RewriteState::CutShort:
        return "a save of it was cut short, so it may be torn: its journal " + look.journal
            + " holds the version before, and the next login or save of its student on that computer puts it back";
    case RewriteState::None:
    case RewriteState::Stale:
        break;
    }
    return {};
}

std::string UnreadableReason(const std::string& path)
{
    std::error_code ec;
    if (!fs::exists(path, ec))
        return "no such file";
    if (fs::is_directory(path, ec))
        return "a folder, not a session file";
    if (std::string interrupted = InterruptedSaveReason(path); !interrupted.empty())
        return interrupted;
    const auto size = fs::file_size(path, ec);
    // A file of full size or more gets no closer cause; only a shorter one is called damaged, with
    // its size.
    if (ec || size >= SessionRecordSize)
        return "cannot be read";
    return "damaged: " + std::to_string(size) + " bytes, a session file has " + std::to_string(SessionRecordSize);
}
