#include "session/file_io.h"
#include "session/session_record.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <fcntl.h>
#include <sys/stat.h>

std::size_t WriteFaultAfterBytes = NoWriteFault;

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return false;
    namespace fs = std::filesystem;
    const fs::path target(path);
    fs::path dir = target.parent_path();
    if (dir.empty())
        dir = ".";
    // The temporary file lies beside the target so that the rename stays on one file system.
    // A name near the file system's limit leaves no room for the usual suffix: use a short one then.
    std::string tmpName = "." + target.filename().string() + ".XXXXXX";
    if (tmpName.size() > 255)
        tmpName = ".vistrel.XXXXXX";
    std::string tmpl = (dir / tmpName).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644);

    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 65536);
        if (WriteFaultAfterBytes != NoWriteFault) {
            if (done >= WriteFaultAfterBytes) {
                ok = false;
                break;
            }
            chunk = std::min(chunk, WriteFaultAfterBytes - done);
        }
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (ok && ::fsync(fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(tmpl.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok)
        ::unlink(tmpl.c_str());
    return ok;
}
