// What both fuzz harnesses share: fuzzer input as the bytes of a session file, and the scratch folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// A short input is spread over a valid record: its first bytes are the record's scalar fields, the
// next ones the Unknown's fields, and the rest is tiled over every spectrum, so a few kilobytes reach
// every field kind. An input of a whole record or more is taken as it stands (its first record).
// Uses Record as scratch space on the first call; the bytes stay valid until the next call.
const std::string& RecordBytesFromInput(const std::uint8_t* data, std::size_t size);

// Writes bytes to a file, replacing it; aborts when the file cannot be written (the harness's own fault).
void WriteFuzzFile(const char* path, const std::uint8_t* data, std::size_t size);
// Puts the file's modification time an hour back, as for a session saved before the login.
void AgeFuzzFile(const char* path);

// Makes a fresh temporary folder holding an empty Sessions the working directory; aborts when it cannot.
void EnterFuzzScratchFolder();
// Sends standard output nowhere (the admin tool's status lines would slow the fuzzer down).
void SilenceStandardOutput();

// The corpus holds the hand-made seeds (named with an extension: worked.kvl, unknown_compact.bin) and the
// inputs the fuzzer found and merged in (named by their hash, no extension).
enum class Replay { Seeds, SeedsAndFound };
// Calls `run` with every input a build replays: each seed as it stands, its first half, and 40 damaged
// variants of it (flipped bits, random bytes, words of all ones and +Inf) made from a fixed seed; and,
// when asked, every found input as it stands. Returns the number of inputs.
int ForEachReplayInput(const std::string& corpusFolder, Replay which,
                       const std::function<void(const std::string&)>& run);
