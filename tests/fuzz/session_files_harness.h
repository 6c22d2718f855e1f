// Drives every window-free reader of the session record with bytes taken as a session file.
#pragma once

#include <cstddef>
#include <cstdint>

// One input: the bytes as they stand and spread over a valid record (see fuzz_support.h) are loaded
// as a session file; then the step rules, the scan engine opening the stored measurement through a
// checking panel (and scanning a sample made from the record), the bench's view modes with their
// readouts and flask geometry, the report text and its wide form, the grading analysis and the admin
// tool's status line read it. Each checks
// what must hold whatever the file says, and aborts when it does not; none may change the record.
void FuzzSessionFileReaders(const std::uint8_t* data, std::size_t size);
