// A fresh, private, empty folder under the system's temporary folder, for tests and benchmarks:
// <base>/vistrel-<stem>-XXXXXX, base the temporary folder unless given. Header only, so benchmarks built without the tests can use it too.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

inline std::filesystem::path MakeScratchFolder(std::string_view stem,
                                               const std::filesystem::path& base = std::filesystem::temp_directory_path())
{
    std::string tmpl = (base / ("vistrel-" + std::string(stem) + "-XXXXXX")).string();
    if (!::mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot make a scratch folder " + tmpl);
    return tmpl;
}
