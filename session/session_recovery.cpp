#include "session/session_recovery.h"

#include "session/file_io.h"

namespace {
struct Made {
    std::string sessionFile;   // absolute name of the session file whose record was kept
    std::string reference;     // and the session's reference: a reference that names no file has none
    std::string recoveryFile;  // where
};
Made made;
} // namespace

std::string RecoveryFileName(std::string_view reference, std::time_t when, int attempt)
{
    std::string stem(reference.empty() ? std::string_view("session") : reference);
    for (char& c : stem) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is -61 and would pass the test for below
        // 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F)
            c = '_';
    }
    // Stays as the stamp when localtime returns null.
    char stamp[32] = "00000000-000000";
    if (const std::tm* local = std::localtime(&when))
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", local);
    std::string name = UserDataFolder() + "/Recovered/" + stem + "-" + stamp;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name + ".kvl";
}

std::optional<std::string> KeepRecoveredRecord(const std::string& sessionFile, std::string_view reference,
                                               std::string_view bytes)
{
    if (UserDataFolder().empty() || !MakeFolders(UserDataFolder() + "/Recovered", 0700))
        return std::nullopt;
    // One session's alone: the same session file and the same reference (two references that name no
    // file share the empty name).
    const std::string session = sessionFile.empty() ? std::string() : InWorkingFolder(sessionFile);
    std::string name;
    if (!made.recoveryFile.empty() && made.sessionFile == session && made.reference == reference) {
        name = made.recoveryFile;
    } else {
        const std::time_t now = std::time(nullptr);
        for (int attempt = 1; attempt <= 1000 && name.empty(); ++attempt)
            if (std::string candidate = RecoveryFileName(reference, now, attempt); !NameIsTaken(candidate))
                name = std::move(candidate);
    }
    WriteOptions privateFile;
    privateFile.exactMode = 0600;
    privateFile.plainFileOnly = true;
    if (name.empty() || !WriteFileAtomically(name, bytes, privateFile))
        return std::nullopt;
    made = {session, std::string(reference), name};
    return name;
}

void ForgetRecoveryFile() { made = Made{}; }
