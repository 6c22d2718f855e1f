// Runs the real vistrel-admin program ($VISTREL_ADMIN) the way a supervisor's shell would.
#pragma once

#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Turns an argument list into one shell command, with standard input, output and errors redirected
// to files in a temporary folder, and hands back the exit status and both texts once the program
// has ended.
struct AdminRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs vistrel-admin with `args` in the current directory, `input` on standard input.
inline AdminRun RunAdmin(const std::vector<std::string>& args, const std::string& input = "")
{
    const char* admin = std::getenv("VISTREL_ADMIN");
    if (!admin) {
        ADD_FAILURE() << "VISTREL_ADMIN is not set";
        return {};
    }
    namespace fs = std::filesystem;
    // The process id keeps test programs running at the same time out of each other's files.
    const fs::path io = fs::temp_directory_path() / ("vistrel-admin-io-" + std::to_string(::getpid()));
    fs::create_directories(io);
    WriteFileBytes(io / "in", input);
    // Single quotes stop the shell from expanding anything; a quote inside closes the string, adds
    // an escaped one and reopens it, so it's becomes 'it'\''s'.
    auto quoted = [](const std::string& s) {
        std::string q = "'";
        for (char c : s)
            q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command = quoted(admin);
    for (const std::string& a : args)
        command += " " + quoted(a);
    command += " <" + quoted((io / "in").string()) + " >" + quoted((io / "out").string()) + " 2>"
        + quoted((io / "err").string());
    const int raw = std::system(command.c_str());
    AdminRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFileBytes(io / "out");
    run.err = ReadFileBytes(io / "err");
    fs::remove_all(io);
    return run;
}
