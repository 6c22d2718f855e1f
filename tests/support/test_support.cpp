/*
 * Gives each test a known start and ways to look at what it left on disk. ScratchDirectory
 * redirects the working folder and XDG_DATA_HOME, which belong to the whole process, and its
 * destructor puts both back. RecoveryFiles reads that variable at each call, so it looks into the
 * scratch folder while one is alive.
 */
#include "tests/support/test_support.h"

#include "session/session_conflict.h"
#include "session/session_recovery.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

ScratchDirectory::ScratchDirectory(bool withSessions)
{
    previous_ = std::filesystem::current_path();
    dir_ = MakeScratchFolder("test");
    if (withSessions)
        std::filesystem::create_directory(dir_ / SessionsFolder);
    std::filesystem::current_path(dir_);
    if (const char* data = std::getenv("XDG_DATA_HOME"))
        previousDataHome_ = data;
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
}

ScratchDirectory::~ScratchDirectory()
{
    // Errors go into ec and are ignored, as an exception leaving a destructor would end the test
    // program.
    std::error_code ec;
    // Leaves the folder before it is removed, so the process is not left in a deleted working
    // folder.
    std::filesystem::current_path(previous_, ec);
    if (previousDataHome_)
        ::setenv("XDG_DATA_HOME", previousDataHome_->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    // A test may have taken rights away to make saves fail; without them remove_all could not
    // empty the folders.
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    if (std::filesystem::exists(dir_ / SessionsFolder, ec))
        std::filesystem::permissions(dir_ / SessionsFolder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
}

void ResetProgramState()
{
    std::memset(&Record, 0, sizeof Record);
    LoggedIn = false;
    BenchMode = 0;
    LastScanStart = 200;
    LastScanEnd = 800;
    ForgetSessionFile();
    ForgetRecoveryFile();
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // The search resumes behind each hit: "aa" is found twice in "aaaa", not three times.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

std::vector<std::string> CrLfLines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    // "a\r\nb" gives "a" and "b<no CR LF>". A text ending in CR LF adds no empty last line, and an
    // empty text gives no lines.
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) {
            out.push_back(text.substr(from) + "<no CR LF>");
            break;
        }
        out.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

std::vector<std::filesystem::path> RecoveryFiles()
{
    std::vector<std::filesystem::path> files;
    const char* data = std::getenv("XDG_DATA_HOME");
    std::error_code ec;
    // A missing folder sets ec, so the loop is skipped and the list is empty.
    for (std::filesystem::directory_iterator it(std::filesystem::path(data ? data : "") / "vistrel" / "Recovered", ec), end;
         !ec && it != end; it.increment(ec))
        files.push_back(it->path());
    // Directory order is unspecified; sorting lets tests compare two lists directly.
    std::sort(files.begin(), files.end());
    return files;
}

std::string WorkKeptNotice(const std::filesystem::path& recovered)
{
    return "File creation failed.\r\nYour work has been kept in:\r\n" + recovered.string();
}
