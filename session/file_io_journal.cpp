/*
 * Turns the record of an in-place rewrite into bytes, reads it back, and judges a file's content
 * against it. A header is filled from the old and new contents, then written out field by field
 * with the old content behind it. Parsing takes the fields in that same order and yields nothing
 * unless both checks agree. The comparison then needs only the parsed journal and the file's
 * bytes, since the new content is known by its checks alone.
 */
#include "session/file_io_journal.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace file_io_detail {
namespace {
constexpr std::string_view Magic = "VISTREL JOURNAL\n";  // what it is, at its start
// The parser accepts this number only, so a change to the field order or to contentCheck needs a
// new one.
constexpr std::uint32_t Version = 1;

// Every step can be undone (a shift-xor, an odd multiplier), so two different inputs never give
// the same result.
std::uint64_t mix(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

// Lowest byte first whatever the machine's own order: 1 becomes 01 00 00 00, which Reader::take
// puts together again.
void put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(v >> (8 * i));
}
void put64(std::string& out, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>(v >> (8 * i));
}

// Reads fields from the front of the bytes; `ok` false once one was not there.
struct Reader {
    std::string_view rest;
    bool ok = true;
    // A field that is not there gives 0 and consumes nothing, and a later, smaller field may still
    // succeed. Callers must therefore test `ok`, which stays false, and not the value.
    std::uint64_t take(int size)
    {
        if (rest.size() < static_cast<std::size_t>(size)) {
            ok = false;
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(rest[static_cast<std::size_t>(i)])) << (8 * i);
        rest.remove_prefix(static_cast<std::size_t>(size));
        return v;
    }
    std::string_view bytes(std::uint64_t size)
    {
        if (rest.size() < size) {
            ok = false;
            return {};
        }
        const std::string_view part = rest.substr(0, static_cast<std::size_t>(size));
        rest.remove_prefix(static_cast<std::size_t>(size));
        return part;
    }
};

// Rounds up: 0 bytes need 0 blocks, 512 need 1 and 513 need 2.
std::size_t blocksOf(std::uint64_t length) { return static_cast<std::size_t>((length + JournalBlock - 1) / JournalBlock); }
} // namespace

std::uint64_t contentCheck(std::string_view bytes)
{
    // Four lanes of eight bytes each, so the multiplications of one round run side by side.
    std::uint64_t lane[4] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                             0x27D4EB2F165667C5ULL ^ bytes.size()};
    const char* p = bytes.data();
    std::size_t n = bytes.size();
    while (n >= 32) {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t w;
            std::memcpy(&w, p + 8 * i, 8);
            lane[i] = std::rotl(lane[i] ^ (w * 0x9FB21C651E98DF25ULL), 31) * 0xff51afd7ed558ccdULL;
        }
        p += 32;
        n -= 32;
    }
    // The last 0 to 31 bytes, too few for a round, are folded in singly: 70 bytes make two rounds
    // and leave 6 here.
    std::uint64_t tail = 0;
    for (std::size_t i = 0; i < n; ++i)
        tail = (tail << 8 | static_cast<unsigned char>(p[i])) * 0x100000001B3ULL;
    std::uint64_t h = tail ^ n;
    for (const std::uint64_t l : lane)
        h = mix(h ^ l) + 0x9E3779B97F4A7C15ULL;
    return h;
}

JournalHeader journalFor(std::uint32_t writer, std::uint64_t device, std::uint64_t inode, std::string fileName,
                         std::string_view oldContent, std::string_view newContent)
{
    JournalHeader h;
    h.writer = writer;
    h.device = device;
    h.inode = inode;
    h.fileName = std::move(fileName);
    h.oldLength = oldContent.size();
    h.oldCheck = contentCheck(oldContent);
    h.newLength = newContent.size();
    h.newCheck = contentCheck(newContent);
    // One check per block lets a torn file be recognised without storing the new content. 1300
    // bytes give three checks, the last over 276 bytes; empty content gives none.
    for (std::size_t at = 0; at < newContent.size(); at += JournalBlock)
        h.newBlockChecks.push_back(contentCheck(newContent.substr(at, JournalBlock)));
    return h;
}

std::string journalBytes(const JournalHeader& h, std::string_view oldContent)
{
    std::string out(Magic);
    put32(out, Version);
    put32(out, h.writer);
    put64(out, h.device);
    put64(out, h.inode);
    put32(out, static_cast<std::uint32_t>(h.fileName.size()));
    out += h.fileName;
    put64(out, h.oldLength);
    put64(out, h.oldCheck);
    put64(out, h.newLength);
    put64(out, h.newCheck);
    for (const std::uint64_t c : h.newBlockChecks)
        put64(out, c);
    // Covers everything from the magic on, so it must follow the last header field and come before
    // the old content, which has its own check.
    put64(out, contentCheck(out));
    out.reserve(out.size() + oldContent.size());
    out += oldContent;
    return out;
}

std::optional<Journal> parseJournal(std::string_view bytes)
{
    if (bytes.substr(0, Magic.size()) != Magic)
        return std::nullopt;
    Reader r{bytes.substr(Magic.size())};
    Journal j;
    JournalHeader& h = j.header;
    if (r.take(4) != Version)
        return std::nullopt;
    h.writer = static_cast<std::uint32_t>(r.take(4));
    h.device = r.take(8);
    h.inode = r.take(8);
    const std::uint64_t nameLength = r.take(4);
    if (!r.ok || nameLength > 4096)
        return std::nullopt;
    h.fileName = std::string(r.bytes(nameLength));
    h.oldLength = r.take(8);
    h.oldCheck = r.take(8);
    h.newLength = r.take(8);
    h.newCheck = r.take(8);
    // A length no journal of this writer holds is a damaged header, not a reason to reserve memory.
    if (!r.ok || h.newLength > (std::uint64_t{1} << 40) || blocksOf(h.newLength) * 8 > r.rest.size())
        return std::nullopt;
    // The test above made sure these bytes are there: a new length of 1300 means 3 checks, so at
    // least 24 bytes remain.
    for (std::size_t i = 0; i < blocksOf(h.newLength); ++i)
        h.newBlockChecks.push_back(r.take(8));
    // Measured before the check is taken, because the check does not cover itself.
    const std::size_t headerLength = bytes.size() - r.rest.size();
    const std::uint64_t headerCheck = r.take(8);
    if (!r.ok || headerCheck != contentCheck(bytes.substr(0, headerLength)))
        return std::nullopt;
    // The length must match exactly, so extra bytes after the old content are refused as well as
    // missing ones.
    if (r.rest.size() != h.oldLength || contentCheck(r.rest) != h.oldCheck)
        return std::nullopt;
    j.oldContent = r.rest;
    return j;
}

FileAgainstJournal compareWithJournal(std::string_view file, const Journal& journal)
{
    const JournalHeader& h = journal.header;
    const std::string_view old = journal.oldContent;
    // Tested first, so a rewrite whose old and new contents are equal counts as Old.
    if (file == old)
        return FileAgainstJournal::Old;
    if (file.size() == h.newLength && contentCheck(file) == h.newCheck)
        return FileAgainstJournal::New;
    // The rewrite writes the new content from the start over the old, then cuts the file to the new
    // length: the length lies between the two. Block by block (in whatever order a crash kept them),
    // each holds the old bytes or the new bytes, a block across the new content's end the new bytes
    // and then the old.
    const std::uint64_t shortest = std::min(h.oldLength, h.newLength), longest = std::max(h.oldLength, h.newLength);
    if (file.size() < shortest || file.size() > longest)
        return FileAgainstJournal::Other;
    for (std::size_t start = 0, block = 0; start < file.size(); start += JournalBlock, ++block) {
        const std::size_t end = std::min(file.size(), start + JournalBlock);
        const std::string_view here = file.substr(start, end - start);
        // An old block is compared byte for byte; only a block that differs has to prove itself
        // new.
        if (end <= old.size() && here == old.substr(start, end - start))
            continue;
        if (start >= h.newLength)
            return FileAgainstJournal::Other;
        // With old 1300, new 700 and a file of 1300 bytes, block 1 has newEnd 700: bytes 512 to
        // 699 must match its check and 700 to 1023 the old content. Block 2 starts past 700, so it
        // can only be old.
        const std::size_t newEnd = static_cast<std::size_t>(std::min<std::uint64_t>(start + JournalBlock, h.newLength));
        // The check covers the block's new bytes as a whole, so a file ending inside them cannot
        // be matched and counts as Other.
        if (end < newEnd || contentCheck(file.substr(start, newEnd - start)) != h.newBlockChecks[block])
            return FileAgainstJournal::Other;
        if (end > newEnd && (end > old.size() || file.substr(newEnd, end - newEnd) != old.substr(newEnd, end - newEnd)))
            return FileAgainstJournal::Other;
    }
    return FileAgainstJournal::CutShort;
}

} // namespace file_io_detail
