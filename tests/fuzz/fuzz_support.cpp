#include "tests/fuzz/fuzz_support.h"

#include "session/session_record.h"
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t headerBytes = offsetof(SessionRecord, absorbance);
constexpr std::size_t unknownFieldsBytes =
    offsetof(SessionRecord, unknownAbsorbance) - offsetof(SessionRecord, unknownMeasured);
} // namespace

const std::string& RecordBytesFromInput(const std::uint8_t* data, std::size_t size)
{
    static std::string bytes;
    if (size >= sizeof(SessionRecord)) {
        bytes.assign(reinterpret_cast<const char*>(data), sizeof(SessionRecord));
        return bytes;
    }
    // A valid record: zero identity, the work block as ResetMeasurements leaves it (made once).
    static const std::string defaults = [] {
        std::memset(&Record, 0, sizeof Record);
        ResetMeasurements();
        return std::string(reinterpret_cast<const char*>(&Record), sizeof(SessionRecord));
    }();
    bytes = defaults;

    const std::size_t head = std::min(size, headerBytes);
    std::memcpy(bytes.data(), data, head);
    std::size_t at = head;
    if (at < size) {
        const std::size_t n = std::min(size - at, unknownFieldsBytes);
        std::memcpy(bytes.data() + offsetof(SessionRecord, unknownMeasured), data + at, n);
        at += n;
    }
    if (at < size) {
        const std::size_t tileBytes = size - at;
        // One tile, then ever longer copies of what is already there: few copies even for a tiny tile.
        auto fill = [&](std::size_t from, std::size_t to) {
            std::memcpy(bytes.data() + from, data + at, std::min(tileBytes, to - from));
            for (std::size_t done = tileBytes; from + done < to; done *= 2)
                std::memcpy(bytes.data() + from + done, bytes.data() + from, std::min(done, to - from - done));
        };
        fill(offsetof(SessionRecord, absorbance), offsetof(SessionRecord, unknownMeasured));
        fill(offsetof(SessionRecord, unknownAbsorbance), sizeof(SessionRecord));
    }
    return bytes;
}

void WriteFuzzFile(const char* path, const std::uint8_t* data, std::size_t size)
{
    // Written over in place and then cut to its length: a file of the same size as before keeps its
    // pages instead of giving them back and taking them again.
    const int fd = ::open(path, O_WRONLY | O_CREAT, 0644);
    if (fd < 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size) || ::ftruncate(fd, static_cast<off_t>(size)) != 0
        || ::close(fd) != 0)
        std::abort();
}

void AgeFuzzFile(const char* path)
{
    const struct timespec anHourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    if (::utimensat(AT_FDCWD, path, anHourAgo, 0) != 0)
        std::abort();
}

void EnterFuzzScratchFolder()
{
    // A memory file system where there is one: the harness rewrites a 300 kB file for every input.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
        ? std::filesystem::path("/dev/shm")
        : std::filesystem::temp_directory_path();
    const std::filesystem::path tmpl = MakeScratchFolder("fuzz", base);
    std::filesystem::current_path(tmpl);
    std::filesystem::create_directory("Sessions");
    // Gone again when the process ends normally.
    static const std::filesystem::path folder = tmpl;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    });
}

void SilenceStandardOutput()
{
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
}

int ForEachReplayInput(const std::string& corpusFolder, Replay which,
                       const std::function<void(const std::string&)>& run)
{
    std::vector<std::filesystem::path> seeds, found;
    for (const auto& entry : std::filesystem::directory_iterator(corpusFolder))
        if (entry.is_regular_file())
            (entry.path().has_extension() ? seeds : found).push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    std::sort(found.begin(), found.end());
    const auto bytesOf = [](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    int inputs = 0;
    if (which == Replay::SeedsAndFound)
        for (const auto& path : found) {
            run(bytesOf(path));
            ++inputs;
        }
    std::mt19937 rng(1215);
    for (const auto& path : seeds) {
        const std::string seed = bytesOf(path);
        run(seed);
        run(seed.substr(0, seed.size() / 2));
        inputs += 2;
        if (seed.empty())
            continue;
        for (int variant = 0; variant < 40; ++variant) {
            std::string bytes = seed;
            std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
            const int changes = 1 + variant % 8;
            for (int c = 0; c < changes; ++c) {
                const std::size_t i = at(rng);
                switch (variant % 4) {
                case 0: bytes[i] = static_cast<char>(bytes[i] ^ (1 << (rng() % 8))); break;
                case 1: bytes[i] = static_cast<char>(rng()); break;
                case 2:  // a word of all ones: -1 as an int32, NaN as a single
                    for (std::size_t k = 0; k < 4 && i + k < bytes.size(); ++k)
                        bytes[i + k] = static_cast<char>(0xFF);
                    break;
                default:  // +Inf as a single, huge as an int32
                    if (i + 4 <= bytes.size())
                        bytes.replace(i, 4, std::string("\x00\x00\x80\x7F", 4));
                }
            }
            run(bytes);
            ++inputs;
        }
    }
    return inputs;
}
