// The in-place road's journal as bytes, and what a file's content says about it. Plain C++, no
// platform calls: the POSIX files make, lock, apply and remove journals (file_io_posix_journal.cpp).
//
// A journal is a header and then the old content. The header proves what the journal belongs to: the
// file (device, inode and name), the old content's length and check, the new content's length, check
// and a check per block (so a file cut short over the old can be told from any other content), and
// who wrote it. It ends in a check of its own, so a journal cut short is never taken for a whole one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace file_io_detail {

// A 64-bit check of some bytes: tells content apart, not a secret.
std::uint64_t contentCheck(std::string_view bytes);

struct JournalHeader {
    std::uint32_t writer = 0;  // the user who wrote it
    std::uint64_t device = 0, inode = 0;
    std::string fileName;      // the file's name in its folder
    std::uint64_t oldLength = 0, oldCheck = 0;
    std::uint64_t newLength = 0, newCheck = 0;
    std::vector<std::uint64_t> newBlockChecks;
};
inline constexpr std::size_t JournalBlock = 512;

// The header for a rewrite of `oldContent` by `newContent`, with the checks filled in.
JournalHeader journalFor(std::uint32_t writer, std::uint64_t device, std::uint64_t inode, std::string fileName,
                         std::string_view oldContent, std::string_view newContent);
// The whole journal: header, then the old content.
std::string journalBytes(const JournalHeader& header, std::string_view oldContent);

struct Journal {
    JournalHeader header;
    std::string_view oldContent;  // into the bytes parsed
};
// The journal the bytes hold, when they are one whole journal (magic, header check, the old content
// of its length and check); nothing otherwise.
std::optional<Journal> parseJournal(std::string_view bytes);

// What a file holds, measured against a journal of its rewrite.
enum class FileAgainstJournal {
    Old,       // the old content, untouched
    New,       // the whole new content: the rewrite finished
    CutShort,  // this rewrite's new content cut short over the old: block by block one or the other
    Other,     // anything else: a later save elsewhere, a regeneration, a restored copy
};
FileAgainstJournal compareWithJournal(std::string_view file, const Journal& journal);

} // namespace file_io_detail
